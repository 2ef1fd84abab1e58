//===- MachineLoopRecords.h - Loop records of machine loops -----*- C++ -*-===//
//
// The loop records (LoopRecords) of a function's MachineLoopInfo, kept by an
// analysis that lives exactly as long as the loop information it depends
// on: it holds MachineLoopInfo transitively, is preserved and dropped with
// the CFG like the loop information, and empties its records when it
// releases its memory, so that no record outlives its loop.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_MACHINEIR_MACHINELOOPRECORDS_H
#define VELMOR_CODEGEN_MACHINEIR_MACHINELOOPRECORDS_H

#include "velmor/CodeGen/MachineIR/LoopRecords.h"

#include "llvm/CodeGen/MachineFunctionPass.h"
#include "llvm/CodeGen/MachineLoopInfo.h"

namespace llvm {
void initializeMachineLoopRecordsPass(llvm::PassRegistry &);
} // namespace llvm

namespace velmor {

class MachineLoopRecords : public llvm::MachineFunctionPass {
  LoopRecords<llvm::MachineLoop> Records;

public:
  static char ID;
  MachineLoopRecords();

  LoopRecords<llvm::MachineLoop> &getRecords() { return Records; }

  void getAnalysisUsage(llvm::AnalysisUsage &AU) const override;
  bool runOnMachineFunction(llvm::MachineFunction &MF) override;
  void releaseMemory() override { Records.releaseMemory(); }
};

} // namespace velmor

#endif // VELMOR_CODEGEN_MACHINEIR_MACHINELOOPRECORDS_H
