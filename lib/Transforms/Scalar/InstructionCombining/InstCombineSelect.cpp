//===- InstCombineSelect.cpp - Rules for select ---------------------------===//
//
// Besides the folds of a select itself, a select may become one of the
// family's maximum, minimum or absolute-value intrinsics, and an operation
// with a constant folds into a select of two constants.
//
//===----------------------------------------------------------------------===//

#include "InstCombiner.h"
#include "InstCombineOptions.h"

#include "velmor/Transforms/Utils/SelectUtils.h"

#include "llvm/IR/Constants.h"

using namespace llvm;
using namespace velmor;

/// True when the select-to-intrinsic rule would turn \p SI into a call.
static bool isIntrinsicCandidate(SelectInst *SI) {
  auto *Cmp = dyn_cast<ICmpInst>(SI->getCondition());
  if (!InstCombineEnableSelectToIntrinsic || !Cmp || !Cmp->hasOneUse())
    return false;
  Value *T = SI->getTrueValue(), *F = SI->getFalseValue();
  return isEffectiveConstantValue(*Cmp, *T, *F) &&
         (isMaxMin(Cmp, T, F) || isIntrinsicABS(Cmp, T, F));
}

Instruction *InstCombiner::FoldOpIntoSelect(Instruction &I, SelectInst *SI) {
  if (!SI->hasOneUse() || isIntrinsicCandidate(SI))
    return nullptr;
  auto *TV = dyn_cast<Constant>(SI->getTrueValue());
  auto *FV = dyn_cast<Constant>(SI->getFalseValue());
  auto *BO = dyn_cast<BinaryOperator>(&I);
  if (!TV || !FV || !BO)
    return nullptr;
  bool SelectFirst = BO->getOperand(0) == SI;
  auto *Other = dyn_cast<Constant>(BO->getOperand(SelectFirst ? 1 : 0));
  if (!Other)
    return nullptr;
  auto Fold = [&](Constant *Arm) {
    return SelectFirst ? ConstantExpr::get(BO->getOpcode(), Arm, Other)
                       : ConstantExpr::get(BO->getOpcode(), Other, Arm);
  };
  return SelectInst::Create(SI->getCondition(), Fold(TV), Fold(FV));
}

Instruction *InstCombiner::visitSelectInst(SelectInst &SI) {
  Value *C = SI.getCondition(), *T = SI.getTrueValue(), *F = SI.getFalseValue();
  if (T == F)
    return ReplaceInstUsesWith(SI, T);
  if (!InstCombineDisableUndefOpt) {
    if (isa<UndefValue>(T))
      return ReplaceInstUsesWith(SI, F);
    if (isa<UndefValue>(F))
      return ReplaceInstUsesWith(SI, T);
    if (isa<UndefValue>(C))
      return ReplaceInstUsesWith(SI, isa<Constant>(T) ? T : F);
  }
  if (InstCombineEnableSelectToIntrinsic && AllowSelectToIntrinsic &&
      (intrinsicMaxMin(&SI) || intrinsicABS(&SI))) {
    // The call went in just before SI and took over its uses.
    Instruction *Call = SI.getPrevNode();
    AddToWorkList(Call);
    AddUsersToWorkList(*Call);
    return &SI;
  }
  return nullptr;
}
