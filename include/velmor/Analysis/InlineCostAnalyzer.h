//===- InlineCostAnalyzer.h - Sizes of functions for inlining ---*- C++ -*-===//
//
// What the inliner knows of a callee: its instruction count (debug marker
// calls, lossless casts and GEPs with constant indices left out), its block
// and vector-instruction counts, and for each formal argument how much code
// a constant or a stack object passed there would let the callee shed. The
// record of a function is computed on its first request and kept.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_ANALYSIS_INLINECOSTANALYZER_H
#define VELMOR_ANALYSIS_INLINECOSTANALYZER_H

#include <map>
#include <utility>
#include <vector>

namespace llvm {
class Function;
class Value;
} // namespace llvm

namespace velmor {

class InlineCostAnalyzer {
public:
  /// The measurements of one function. A record whose block count is 0 has
  /// not been computed (a declaration's never is).
  struct FunctionInfo {
    unsigned NumInsts = 0;
    unsigned NumBlocks = 0;
    unsigned NumVectorInsts = 0;
    /// Per formal argument: the code saved when it is a constant, and when
    /// it is a stack object of the caller.
    std::vector<std::pair<int, int>> ArgumentWeights;

    /// Fills the record from \p F's body.
    void analyzeFunction(const llvm::Function &F);

    /// The code saved in the users of \p V when \p V is a constant.
    static int CountCodeReductionForConstant(const llvm::Value *V);
    /// The code saved in the users of \p V when \p V is a stack object.
    static int CountCodeReductionForAlloca(const llvm::Value *V);
  };

  /// The instruction count of \p F; 0 for a declaration.
  unsigned getInlineSize(const llvm::Function &F);

  /// The record of \p F, computed on the first request.
  const FunctionInfo &getFunctionInfo(const llvm::Function &F);

private:
  std::map<const llvm::Function *, FunctionInfo> CachedFunctionInfo;
};

} // namespace velmor

#endif // VELMOR_ANALYSIS_INLINECOSTANALYZER_H
