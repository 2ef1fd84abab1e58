//===- DominatorTreeOnDemand.h - A dominator tree built on first use -*- C++ -*-===//
//
// One CFG operation's dominance questions. The forward dominator tree over
// the function is computed at the first question and never updated, so a
// holder serves one operation and answers for the CFG as it was then. A
// caller with an up-to-date tree hands it in and keeps it.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TRANSFORMS_UTILS_DOMINATORTREEONDEMAND_H
#define VELMOR_TRANSFORMS_UTILS_DOMINATORTREEONDEMAND_H

#include "llvm/IR/Dominators.h"

#include <memory>

namespace velmor {

class DominatorTreeOnDemand {
public:
  DominatorTreeOnDemand() = default;
  /// Answers from \p DT, which the caller owns and keeps up to date.
  explicit DominatorTreeOnDemand(llvm::DominatorTree &DT) : Supplied(&DT) {}

  /// Whether block \p A dominates block \p B (a block dominates itself).
  bool dominates(const llvm::BasicBlock *A, const llvm::BasicBlock *B);

private:
  llvm::DominatorTree *Supplied = nullptr;
  std::unique_ptr<llvm::DominatorTree> Owned;
};

} // namespace velmor

#endif // VELMOR_TRANSFORMS_UTILS_DOMINATORTREEONDEMAND_H
