//===- DominatorTreeOnDemand.cpp - A dominator tree built on first use ----===//

#include "velmor/Transforms/Utils/DominatorTreeOnDemand.h"

using namespace llvm;
using namespace velmor;

bool DominatorTreeOnDemand::dominates(const BasicBlock *A,
                                      const BasicBlock *B) {
  if (A == B)
    return true;
  if (!Supplied && !Owned)
    Owned = std::make_unique<DominatorTree>(
        *const_cast<Function *>(A->getParent()));
  return (Supplied ? Supplied : Owned.get())->dominates(A, B);
}
