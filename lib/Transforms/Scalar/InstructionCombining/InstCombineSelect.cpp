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

#include "llvm/Analysis/ValueTracking.h"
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

/// \p I applied to \p V in place of its first operand: a constant for a
/// constant \p V, else a new instruction named "phitmp", not inserted.
static Value *applyToIncoming(Instruction &I, Value *V) {
  if (auto *C = dyn_cast<Constant>(V)) {
    if (auto *Cast = dyn_cast<CastInst>(&I))
      return ConstantExpr::getCast(Cast->getOpcode(), C, I.getType());
    auto *Other = cast<Constant>(I.getOperand(1));
    if (auto *Cmp = dyn_cast<CmpInst>(&I))
      return ConstantExpr::getCompare(Cmp->getPredicate(), C, Other);
    return ConstantExpr::get(I.getOpcode(), C, Other);
  }
  Instruction *New = I.clone();
  New->setOperand(0, V);
  New->setName("phitmp");
  return New;
}

Instruction *InstCombiner::FoldOpIntoPhi(Instruction &I) {
  auto *PN = cast<PHINode>(I.getOperand(0));
  unsigned N = PN->getNumIncomingValues();
  if (!PN->hasOneUse() || N == 0)
    return nullptr;
  if (!isa<CastInst>(&I) && !isa<Constant>(I.getOperand(1)))
    return nullptr;
  // The operation runs at the end of a predecessor now, also on paths
  // that leave before reaching I.
  if (!isSafeToSpeculativelyExecute(&I))
    return nullptr;
  int NonConst = -1;
  for (unsigned Idx = 0; Idx != N; ++Idx) {
    Value *In = PN->getIncomingValue(Idx);
    if (isa<Constant>(In))
      continue;
    if (NonConst != -1 || isa<PHINode>(In))
      return nullptr;
    BasicBlock *B = PN->getIncomingBlock(Idx);
    auto *Br = dyn_cast<BranchInst>(B->getTerminator());
    if (B == I.getParent() || !Br || Br->isConditional())
      return nullptr;
    NonConst = Idx;
  }
  PHINode *NewPN = PHINode::Create(I.getType(), N);
  NewPN->takeName(PN);
  InsertNewInstBefore(NewPN, *PN);
  for (unsigned Idx = 0; Idx != N; ++Idx) {
    BasicBlock *B = PN->getIncomingBlock(Idx);
    Value *V = applyToIncoming(I, PN->getIncomingValue(Idx));
    if (auto *New = dyn_cast<Instruction>(V))
      if (!New->getParent())
        InsertNewInstBefore(New, *B->getTerminator());
    NewPN->addIncoming(V, B);
  }
  return ReplaceInstUsesWith(I, NewPN);
}

Instruction *InstCombiner::foldIntoSelectOrPhi(BinaryOperator &I) {
  Value *L = I.getOperand(0);
  if (auto *Sel = dyn_cast<SelectInst>(L))
    return FoldOpIntoSelect(I, Sel);
  if (isa<PHINode>(L))
    return FoldOpIntoPhi(I);
  return nullptr;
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
