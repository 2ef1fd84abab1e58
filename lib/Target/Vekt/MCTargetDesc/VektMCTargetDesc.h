//===- VektMCTargetDesc.h - Vekt register, instruction and CPU tables -*- C++ -*-===//
//
// The generated enumerations of the Vekt registers, register classes,
// opcodes and subtarget features, and the MC-level descriptions that LLVM
// 14 needs for every target.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_MCTARGETDESC_VEKTMCTARGETDESC_H
#define VELMOR_TARGET_VEKT_MCTARGETDESC_VEKTMCTARGETDESC_H

#include <cstdint>

namespace llvm {
class Target;
} // namespace llvm

namespace velmor {
/// Registers the MC-level descriptions of the Vekt target with \p T.
void registerVektMCTargetDesc(llvm::Target &T);
} // namespace velmor

// The generated tables live in namespace llvm::Vekt, where TableGen puts
// them; velmor::Vekt names the same things.
#define GET_REGINFO_ENUM
#include "VektGenRegisterInfo.inc"

#define GET_INSTRINFO_ENUM
#include "VektGenInstrInfo.inc"

#define GET_SUBTARGETINFO_ENUM
#include "VektGenSubtargetInfo.inc"

namespace velmor {
namespace Vekt {
using namespace llvm::Vekt;
} // namespace Vekt
} // namespace velmor

#endif // VELMOR_TARGET_VEKT_MCTARGETDESC_VEKTMCTARGETDESC_H
