//===- IRLoopRecords.h - Loop records of IR loops ---------------*- C++ -*-===//
//
// The loop records (LoopRecords) of a function's LoopInfo, the IR
// counterpart of MachineLoopRecords: an analysis that holds LoopInfo
// transitively and empties its records whenever it runs again or releases
// its memory, so that no record outlives the loop it names.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_ANALYSIS_IRLOOPRECORDS_H
#define VELMOR_ANALYSIS_IRLOOPRECORDS_H

#include "velmor/CodeGen/MachineIR/LoopRecords.h"

#include "llvm/Analysis/LoopInfo.h"
#include "llvm/Pass.h"

namespace llvm {
void initializeIRLoopRecordsPass(llvm::PassRegistry &);
} // namespace llvm

namespace velmor {

class IRLoopRecords : public llvm::FunctionPass {
  LoopRecords<llvm::Loop> Records;

public:
  static char ID;
  IRLoopRecords();

  LoopRecords<llvm::Loop> &getRecords() { return Records; }

  void getAnalysisUsage(llvm::AnalysisUsage &AU) const override;
  bool runOnFunction(llvm::Function &F) override;
  void releaseMemory() override { Records.releaseMemory(); }
};

} // namespace velmor

#endif // VELMOR_ANALYSIS_IRLOOPRECORDS_H
