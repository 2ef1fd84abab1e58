//===- ExecuteCondSimplify.h - Fold compares decided on the way in -*- C++ -*-//
//
// Resolves the integer compares of one block to constants where their
// outcome follows from the arithmetic shape of their operands (X + C1
// against X + C2, read as not wrapping in the signed sense) or from the
// branch condition on the way into the block, replaces them by the constant
// and erases them. The loop unroller fills an object on its stack and calls
// run() for one block.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TRANSFORMS_UTILS_EXECUTECONDSIMPLIFY_H
#define VELMOR_TRANSFORMS_UTILS_EXECUTECONDSIMPLIFY_H

#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/IR/InstrTypes.h"

namespace llvm {
class BasicBlock;
class Constant;
class ICmpInst;
class Value;
} // namespace llvm

namespace velmor {

class ExecuteCondSimplify {
public:
  /// The block whose compares are simplified.
  llvm::BasicBlock *Block;
  /// Must be set and not an equality compare, else nothing is done.
  llvm::ICmpInst *GuardCmp;
  /// The value the compares test; must be set.
  llvm::Value *X;
  /// The name of the requesting pass.
  const char *Requester;

  ExecuteCondSimplify(llvm::BasicBlock *Block, llvm::ICmpInst *GuardCmp,
                      llvm::Value *X, const char *Requester)
      : Block(Block), GuardCmp(GuardCmp), X(X), Requester(Requester) {}

  /// Resolves what the two analyses decide and rewrites the block.
  void run();

private:
  /// Candidate compares; an entry becomes null once resolved.
  using TargetCmpList = llvm::SmallVector<llvm::ICmpInst *, 8>;
  /// Each resolved compare with the i1 constant that replaces it.
  using ReplaceMap = llvm::DenseMap<llvm::ICmpInst *, llvm::Constant *>;

  /// The compare of the branch into the block and the predicate that holds
  /// for it on the way in.
  struct PredCondInfo {
    llvm::ICmpInst *Cmp;
    llvm::CmpInst::Predicate Pred;
  };

  bool analyze(TargetCmpList &Targets, ReplaceMap &Replace);
  bool analyzeCommon(TargetCmpList &Targets);
  void analyzeByNoSignedWrap(TargetCmpList &Targets, ReplaceMap &Replace);
  void analyzeValueFromCFG(TargetCmpList &Targets, ReplaceMap &Replace);
  void analyzeValueWithEqualityCondition(TargetCmpList &Targets,
                                         ReplaceMap &Replace,
                                         const PredCondInfo *Info);
  void analyzeValueWithSignedCondition(TargetCmpList &Targets,
                                       ReplaceMap &Replace,
                                       const PredCondInfo *Info);
  void transform(ReplaceMap &Replace);
};

} // namespace velmor

#endif // VELMOR_TRANSFORMS_UTILS_EXECUTECONDSIMPLIFY_H
