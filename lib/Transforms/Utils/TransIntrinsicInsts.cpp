//===- TransIntrinsicInsts.cpp - Base of intrinsic-replacing passes -------===//

#include "velmor/Transforms/Utils/TransIntrinsicInsts.h"

#include "velmor/IR/Intrinsics.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"

#include <utility>

using namespace llvm;
using namespace velmor;

void TransIntrinsicInsts::getAnalysisUsage(AnalysisUsage &AU) const {
  AU.setPreservesCFG();
}

/// Whether \p Callee is an intrinsic of our catalogue or of LLVM's.
static bool isIntrinsicFunction(const Function *Callee) {
  return Callee && (Callee->isIntrinsic() ||
                    velmor::getIntrinsicID(*Callee, /*Quiet=*/true) !=
                        velmor::Intrinsic::not_intrinsic);
}

bool TransIntrinsicInsts::runOnFunction(Function &F) {
  // Calls are only collected during the walk: the subclass inserts its
  // instructions before the call, and the walk is already past them.
  SmallVector<std::pair<CallInst *, Value *>, 16> Replaced;
  for (BasicBlock &BB : F)
    for (auto It = BB.begin(); It != BB.end();) {
      auto *CI = dyn_cast<CallInst>(&*It++);
      if (!CI || !isIntrinsicFunction(CI->getCalledFunction()))
        continue;
      if (Value *V = getTransformedInstructions(CI))
        Replaced.push_back({CI, V});
    }

  SmallPtrSet<Function *, 4> Declarations;
  for (auto &[CI, V] : Replaced) {
    Declarations.insert(CI->getCalledFunction());
    CI->replaceAllUsesWith(V);
    if (!CI->use_empty())
      VELMOR_INTERNAL_ERROR("Not supposed");
    CI->eraseFromParent();
  }
  for (Function *D : Declarations)
    if (D->use_empty())
      D->eraseFromParent();
  return !Replaced.empty();
}
