//===- StackObjectAddressOffsetAdjuster.h - SP moves in offsets -*- C++ -*-===//
//
// On a target that addresses stack objects from the stack pointer, the
// offset of a stack-object reference depends on how far the stack pointer
// has moved at that instruction (pushes, call-frame set-up). This pass
// folds that displacement into the offset immediates before frame layout,
// so that frame-index replacement needs no stack-pointer adjustment of its
// own. Each corrected instruction also gets an implicit use of the frame
// register, which ties it to the stack-pointer position it was corrected
// for; the target's frame-index elimination removes that use again with
// eliminateDependenceToStackPointer.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_AROUNDALLOCATION_STACKOBJECTADDRESSOFFSETADJUSTER_H
#define VELMOR_CODEGEN_AROUNDALLOCATION_STACKOBJECTADDRESSOFFSETADJUSTER_H

#include "llvm/ADT/SmallVector.h"
#include "llvm/CodeGen/MachineFunctionPass.h"

namespace velmor {

/// Each target derives its own adjuster and names the operands to correct.
class StackObjectAddressOffsetAdjuster : public llvm::MachineFunctionPass {
public:
  explicit StackObjectAddressOffsetAdjuster(char &PassID)
      : llvm::MachineFunctionPass(PassID) {}

  llvm::StringRef getPassName() const override {
    return "Stack Pointer Offset Adjuster";
  }
  void getAnalysisUsage(llvm::AnalysisUsage &AU) const override;
  /// Does nothing for a function without blocks, with a frame pointer or
  /// with a reserved call frame.
  bool runOnMachineFunction(llvm::MachineFunction &MF) override;

  /// Appends to \p Ops the immediate operands of \p MI to correct.
  virtual void
  getOffsetOperands(llvm::MachineInstr &MI,
                    llvm::SmallVectorImpl<llvm::MachineOperand *> &Ops) = 0;

  /// Removes the frame-register use the pass gave \p MI; an instruction
  /// without one is an internal error. Does nothing where the pass corrects
  /// nothing.
  static void eliminateDependenceToStackPointer(llvm::MachineInstr &MI);
};

} // namespace velmor

#endif // VELMOR_CODEGEN_AROUNDALLOCATION_STACKOBJECTADDRESSOFFSETADJUSTER_H
