//===- MachineLoopPass.h - Machine passes over every loop -------*- C++ -*-===//

#ifndef VELMOR_CODEGEN_MACHINEIR_MACHINELOOPPASS_H
#define VELMOR_CODEGEN_MACHINEIR_MACHINELOOPPASS_H

#include "llvm/CodeGen/MachineFunctionPass.h"

namespace llvm {
class MachineLoop;
class MachineLoopInfo;
} // namespace llvm

namespace velmor {

/// Calls runOnMachineLoop on every loop of a function, outer loops first:
/// the top-level loops, then breadth first the sub-loops of each loop
/// visited. The list is complete before the first call, so loops that a call
/// creates or deletes are not reflected.
class MachineLoopPass : public llvm::MachineFunctionPass {
protected:
  /// The loop information of the function being run.
  llvm::MachineLoopInfo *MLI = nullptr;

public:
  explicit MachineLoopPass(char &ID) : llvm::MachineFunctionPass(ID) {}

  /// Requires MachineLoopInfo and preserves nothing.
  void getAnalysisUsage(llvm::AnalysisUsage &AU) const override;
  /// True when any runOnMachineLoop call returned true.
  bool runOnMachineFunction(llvm::MachineFunction &MF) override;

  virtual bool runOnMachineLoop(llvm::MachineLoop &L) = 0;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_MACHINEIR_MACHINELOOPPASS_H
