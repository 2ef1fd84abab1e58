//===- VektMCAsmInfo.h - Assembler properties of Vekt -----------*- C++ -*-===//
//
// LLVM 14 requires assembler information for every target machine. Vekt
// assembly source is written by the target's own printer; this only states
// the basic properties LLVM's code generator reads.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_MCTARGETDESC_VEKTMCASMINFO_H
#define VELMOR_TARGET_VEKT_MCTARGETDESC_VEKTMCASMINFO_H

#include "llvm/MC/MCAsmInfoELF.h"

namespace velmor {

class VektMCAsmInfo : public llvm::MCAsmInfoELF {
public:
  VektMCAsmInfo();
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_MCTARGETDESC_VEKTMCASMINFO_H
