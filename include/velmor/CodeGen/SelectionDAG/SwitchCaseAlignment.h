//===- SwitchCaseAlignment.h - Alignment of switch destinations -*- C++ -*-===//
//
// Switch lowering may ask that the blocks a switch branches to be aligned.
// It marks each such IR block; after instruction selection this pass gives
// the machine block that starts the IR block that alignment.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_SELECTIONDAG_SWITCHCASEALIGNMENT_H
#define VELMOR_CODEGEN_SELECTIONDAG_SWITCHCASEALIGNMENT_H

#include "llvm/CodeGen/MachineFunctionPass.h"

namespace llvm {
class BasicBlock;
} // namespace llvm

namespace velmor {

/// Asks that the code of \p BB start at a multiple of \p Alignment bytes.
void setSwitchCaseAlignmentMark(llvm::BasicBlock &BB, unsigned Alignment);
/// The alignment asked for \p BB, 0 when none.
unsigned getSwitchCaseAlignmentMark(const llvm::BasicBlock &BB);

class SwitchCaseAlignment : public llvm::MachineFunctionPass {
public:
  static char ID;
  SwitchCaseAlignment() : MachineFunctionPass(ID) {}

  llvm::StringRef getPassName() const override {
    return "Switch case block alignment";
  }
  void getAnalysisUsage(llvm::AnalysisUsage &AU) const override;
  bool runOnMachineFunction(llvm::MachineFunction &MF) override;
};

llvm::MachineFunctionPass *createSwitchCaseAlignmentPass();

} // namespace velmor

#endif // VELMOR_CODEGEN_SELECTIONDAG_SWITCHCASEALIGNMENT_H
