//===- VektTailCallSelector.h - Tail jumps through R5 -----------*- C++ -*-===//
//
// A tail call without a limit on its distance jumps through R5, which is
// free at that point: the callee's address is loaded into it right before
// the jump.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTTAILCALLSELECTOR_H
#define VELMOR_TARGET_VEKT_VEKTTAILCALLSELECTOR_H

namespace llvm {
class MachineInstr;
class TargetInstrInfo;
} // namespace llvm

namespace velmor {

class VektTailCallSelector {
  const llvm::TargetInstrInfo *TII;
  /// The jump through a register that replaces the pseudo.
  unsigned BranchOpcode;
  /// The load of the callee's address into R5.
  unsigned AddressLoadOpcode;

public:
  VektTailCallSelector(const llvm::TargetInstrInfo &TII, unsigned BranchOpcode,
                       unsigned AddressLoadOpcode)
      : TII(&TII), BranchOpcode(BranchOpcode),
        AddressLoadOpcode(AddressLoadOpcode) {}

  /// Rewrites the tail-call pseudo \p MI (operand 0 the callee, an implicit
  /// dead definition of R5) into the address load and the jump through R5.
  /// Returns true.
  bool rewrite(llvm::MachineInstr &MI) const;
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTTAILCALLSELECTOR_H
