//===- VektSmovu0Selector.h - Late expansion of SMOVU_0 ---------*- C++ -*-===//
//
// SMOVU_0, the copy of the string at R2 to R1, terminator included: single
// bytes until the source is aligned, then SMOVU with a count of all ones.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTSMOVU0SELECTOR_H
#define VELMOR_TARGET_VEKT_VEKTSMOVU0SELECTOR_H

#include "velmor/CodeGen/InstructionSelection/InstructionSelector.h"

namespace llvm {
class MachineInstr;
class TargetInstrInfo;
} // namespace llvm

namespace velmor {

class VektSmovu0Selector : public InstructionSelector {
  const llvm::TargetInstrInfo *TII;

public:
  explicit VektSmovu0Selector(const llvm::TargetInstrInfo &TII) : TII(&TII) {}

  /// Expands the pseudo \p MI in place and behind it. Returns true.
  bool rewrite(llvm::MachineInstr &MI) override;
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTSMOVU0SELECTOR_H
