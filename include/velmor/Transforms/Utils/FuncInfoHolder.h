//===- FuncInfoHolder.h - Function sizes and loop depths for inlining -*- C++ -*-===//
//
// A module analysis that records every function's size, the sizes summed
// over the module, the size taken in by inlining small functions and, while
// -not-inline-adjust-condition is on, per-function counts of calls, loads,
// PHI nodes and blocks. It also keeps the deepest loop nesting of each
// function, which the function-information setter fills and which survives
// reruns of the analysis.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TRANSFORMS_UTILS_FUNCINFOHOLDER_H
#define VELMOR_TRANSFORMS_UTILS_FUNCINFOHOLDER_H

#include "llvm/Pass.h"

#include <map>

namespace velmor {

class FuncInfoHolder : public llvm::ModulePass {
public:
  /// Instruction counts of one function.
  struct AdjustInfoTy {
    int Calls = 0; ///< Calls of debug markers are not counted.
    int Loads = 0;
    int PHINodes = 0;
    int Blocks = 0;
  };

  using SizeMap = std::map<const llvm::Function *, int>;
  using AdjustMap = std::map<const llvm::Function *, AdjustInfoTy>;
  using LoopNestMap = std::map<const llvm::Function *, int>;

  static char ID;
  FuncInfoHolder() : llvm::ModulePass(ID) {}

  void getAnalysisUsage(llvm::AnalysisUsage &AU) const override {
    AU.setPreservesAll();
  }

  /// Measures every function of \p M afresh; the loop depths stay.
  bool runOnModule(llvm::Module &M) override;

  int getSumTotalOfFunctionSize() const { return SizeTotal; }
  int getInlinedSmallFuncSize() const { return InlinedSmallTotal; }

  /// Adds the size of \p F less \p Amount to the inlined small total; \p F
  /// must have been measured.
  void addInlinedSmallFunction(const llvm::Function *F, int Amount);

  /// Forgets everything recorded of \p F; the totals stay.
  void removeFuncInfo(const llvm::Function *F);

  /// Records \p Depth as \p F's deepest loop nesting unless \p F has one.
  void setMaxLoopNest(const llvm::Function *F, int Depth) {
    LoopNests.insert({F, Depth});
  }

  const SizeMap &getFunctionSizeMap() const { return Sizes; }
  /// Empty while -not-inline-adjust-condition is off.
  const AdjustMap &getAdjustInfoMap() const { return AdjustInfos; }
  const LoopNestMap &getMaxLoopNestMap() const { return LoopNests; }

private:
  SizeMap Sizes;
  int SizeTotal = 0;
  int InlinedSmallTotal = 0;
  AdjustMap AdjustInfos;
  LoopNestMap LoopNests;
};

} // namespace velmor

#endif // VELMOR_TRANSFORMS_UTILS_FUNCINFOHOLDER_H
