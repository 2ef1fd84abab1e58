//===- LoopPassHarness.h - Loop utilities called from a pass ----*- C++ -*-===//

#ifndef VELMOR_UNITTESTS_TRANSFORMS_UTILS_LOOPPASSHARNESS_H
#define VELMOR_UNITTESTS_TRANSFORMS_UTILS_LOOPPASSHARNESS_H

#include "velmor/Analysis/DependenceAnalysis.h"
#include "velmor/Analysis/IRLoopRecords.h"

#include "llvm/Analysis/AliasAnalysis.h"
#include "llvm/Analysis/DominanceFrontier.h"
#include "llvm/Analysis/LoopInfo.h"
#include "llvm/Analysis/ScalarEvolution.h"
#include "llvm/IR/Dominators.h"
#include "llvm/IR/LegacyPassManager.h"
#include "llvm/InitializePasses.h"
#include "llvm/Pass.h"

#include <functional>

namespace velmor {
namespace testing {

/// A function pass that hands one function, with the analyses that the loop
/// utilities take from their calling pass, to a test body.
class LoopPassHarness : public llvm::FunctionPass {
public:
  using Body = std::function<void(llvm::Function &, LoopPassHarness &)>;
  static char ID;

  LoopPassHarness(llvm::StringRef Name, Body Run)
      : FunctionPass(ID), Name(Name), Run(std::move(Run)) {}

  void getAnalysisUsage(llvm::AnalysisUsage &AU) const override {
    AU.addRequired<llvm::AAResultsWrapperPass>();
    AU.addRequired<DependenceAnalysis>();
    AU.addRequired<llvm::DominatorTreeWrapperPass>();
    AU.addRequired<llvm::DominanceFrontierWrapperPass>();
    AU.addRequired<llvm::LoopInfoWrapperPass>();
    AU.addRequired<IRLoopRecords>();
    AU.addRequired<llvm::ScalarEvolutionWrapperPass>();
  }

  bool runOnFunction(llvm::Function &F) override {
    if (F.getName() == Name)
      Run(F, *this);
    return true;
  }

  llvm::LoopInfo &loops() {
    return getAnalysis<llvm::LoopInfoWrapperPass>().getLoopInfo();
  }
  llvm::DominatorTree &domTree() {
    return getAnalysis<llvm::DominatorTreeWrapperPass>().getDomTree();
  }
  llvm::DominanceFrontier &frontier() {
    return getAnalysis<llvm::DominanceFrontierWrapperPass>()
        .getDominanceFrontier();
  }
  LoopRecords<llvm::Loop> &records() {
    return getAnalysis<IRLoopRecords>().getRecords();
  }

private:
  llvm::StringRef Name;
  Body Run;
};

inline char LoopPassHarness::ID = 0;

/// Runs \p Run on function \p Name of \p M from inside a pass.
inline void runInPass(llvm::Module &M, llvm::StringRef Name,
                      LoopPassHarness::Body Run) {
  llvm::PassRegistry &R = *llvm::PassRegistry::getPassRegistry();
  llvm::initializeCore(R);
  llvm::initializeAnalysis(R);
  llvm::legacy::PassManager PM;
  PM.add(new LoopPassHarness(Name, std::move(Run)));
  PM.run(M);
}

} // namespace testing
} // namespace velmor

#endif // VELMOR_UNITTESTS_TRANSFORMS_UTILS_LOOPPASSHARNESS_H
