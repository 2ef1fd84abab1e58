//===- VektSmovuNSelector.h - Late expansion of SMOVU_N ---------*- C++ -*-===//
//
// SMOVU_N, the append of at most R3 bytes of the string at R2 to the string
// whose terminator lies just before R1, with a terminating zero byte.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTSMOVUNSELECTOR_H
#define VELMOR_TARGET_VEKT_VEKTSMOVUNSELECTOR_H

#include "velmor/CodeGen/InstructionSelection/InstructionSelector.h"

namespace llvm {
class MachineInstr;
class TargetInstrInfo;
} // namespace llvm

namespace velmor {

class VektSmovuNSelector : public InstructionSelector {
  const llvm::TargetInstrInfo *TII;

public:
  explicit VektSmovuNSelector(const llvm::TargetInstrInfo &TII) : TII(&TII) {}

  /// Expands the pseudo \p MI in place and behind it. Returns true.
  bool rewrite(llvm::MachineInstr &MI) override;
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTSMOVUNSELECTOR_H
