//===- FunctionAnalyses.h - Loop analyses of one test function --*- C++ -*-===//

#ifndef VELMOR_UNITTESTS_TESTSUPPORT_FUNCTIONANALYSES_H
#define VELMOR_UNITTESTS_TESTSUPPORT_FUNCTIONANALYSES_H

#include "velmor/Analysis/ScalarEvolutionAdditions.h"

#include "llvm/Analysis/AliasAnalysis.h"
#include "llvm/Analysis/AssumptionCache.h"
#include "llvm/Analysis/BasicAliasAnalysis.h"
#include "llvm/Analysis/LoopInfo.h"
#include "llvm/Analysis/ScalarEvolution.h"
#include "llvm/Analysis/TargetLibraryInfo.h"
#include "llvm/IR/Dominators.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Module.h"

namespace velmor {
namespace test {

/// Dominators, loops, scalar evolution and basic alias analysis of one
/// function, built as the pass manager would.
struct FunctionAnalyses {
  llvm::Function &F;
  llvm::TargetLibraryInfoImpl TLII;
  llvm::TargetLibraryInfo TLI{TLII};
  llvm::AssumptionCache AC;
  llvm::DominatorTree DT;
  llvm::LoopInfo LI;
  llvm::ScalarEvolution SE;
  llvm::BasicAAResult BAA;
  llvm::AAResults AA{TLI};

  explicit FunctionAnalyses(llvm::Function &F)
      : F(F), AC(F), DT(F), LI(DT), SE(F, TLI, AC, DT, LI),
        BAA(F.getParent()->getDataLayout(), F, TLI, AC, &DT) {
    AA.addAAResult(BAA);
  }
  // The side tables of our scalar-evolution additions must not outlive SE.
  ~FunctionAnalyses() { clearCache(SE, F); }

  /// The first outermost loop.
  llvm::Loop *loop() { return *LI.begin(); }
};

} // namespace test
} // namespace velmor

#endif // VELMOR_UNITTESTS_TESTSUPPORT_FUNCTIONANALYSES_H
