//===- MemDepInstsCounter.h - Memory-access counts of a function -*- C++ -*-===//
//
// Counts the loads, stores, frees and va_args of one function. Passes that
// eliminate loads across blocks compare the sum with their thresholds.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_ANALYSIS_MEMDEPINSTSCOUNTER_H
#define VELMOR_ANALYSIS_MEMDEPINSTSCOUNTER_H

#include "llvm/Pass.h"

namespace velmor {

class MemDepInstsCounter : public llvm::FunctionPass {
public:
  static char ID;

  unsigned NumLoads = 0;
  unsigned NumStores = 0;
  unsigned NumFrees = 0;
  unsigned NumVAArgs = 0;

  MemDepInstsCounter();

  void getAnalysisUsage(llvm::AnalysisUsage &AU) const override;
  bool runOnFunction(llvm::Function &F) override;

  /// Adds the loads, stores, frees and va_args of \p F to the counts.
  void countNumInsts(llvm::Function &F);
  /// Sets the four counts to zero.
  void initialize();

  /// The memory-access total (wraps like the unsigned counts).
  unsigned getTotal() const {
    return NumLoads + NumStores + NumFrees + NumVAArgs;
  }
};

llvm::FunctionPass *createMemDepInstsCounterPass();

} // namespace velmor

#endif // VELMOR_ANALYSIS_MEMDEPINSTSCOUNTER_H
