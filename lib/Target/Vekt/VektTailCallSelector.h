//===- VektTailCallSelector.h - Tail jumps through R5 -----------*- C++ -*-===//
//
// A tail call without a limit on its distance jumps through R5, which is
// free at that point: the callee's address is loaded into it right before
// the jump.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTTAILCALLSELECTOR_H
#define VELMOR_TARGET_VEKT_VEKTTAILCALLSELECTOR_H

#include "velmor/CodeGen/InstructionSelection/InstructionSelector.h"

namespace llvm {
class MachineInstr;
class TargetInstrInfo;
} // namespace llvm

namespace velmor {

class VektTailCallSelector : public InstructionSelector {
  const llvm::TargetInstrInfo *TII;
  /// The jump through a register that replaces the pseudo.
  unsigned BranchOpcode;
  /// The load of the callee's address into R5.
  unsigned AddressLoadOpcode;
  /// Whether the pseudo's operand 1, the instruction label of the branch,
  /// also goes to the address load, which then loads the callee's distance
  /// from that label.
  bool PIC;

public:
  VektTailCallSelector(const llvm::TargetInstrInfo &TII, unsigned BranchOpcode,
                       unsigned AddressLoadOpcode, bool PIC)
      : TII(&TII), BranchOpcode(BranchOpcode),
        AddressLoadOpcode(AddressLoadOpcode), PIC(PIC) {}

  /// Rewrites the tail-call pseudo \p MI (operand 0 the callee, an implicit
  /// dead definition of R5) into the address load and the jump through R5.
  /// Returns true.
  bool rewrite(llvm::MachineInstr &MI) override;
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTTAILCALLSELECTOR_H
