//===- VektSmovuASelector.h - Late expansion of SMOVU_A ---------*- C++ -*-===//
//
// SMOVU_A, the copy of the string at R2 to R1 of at most R3 bytes, leaving
// the count not used in R3: single bytes until the source is aligned, then
// SMOVU.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTSMOVUASELECTOR_H
#define VELMOR_TARGET_VEKT_VEKTSMOVUASELECTOR_H

#include "velmor/CodeGen/InstructionSelection/InstructionSelector.h"

namespace llvm {
class MachineInstr;
class TargetInstrInfo;
} // namespace llvm

namespace velmor {

class VektSmovuASelector : public InstructionSelector {
  const llvm::TargetInstrInfo *TII;

public:
  explicit VektSmovuASelector(const llvm::TargetInstrInfo &TII) : TII(&TII) {}

  /// Expands the pseudo \p MI in place and behind it. Returns true.
  bool rewrite(llvm::MachineInstr &MI) override;
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTSMOVUASELECTOR_H
