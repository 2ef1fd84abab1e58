//===- InstCombineSelect.cpp - Rules for select ---------------------------===//
//
// Besides the folds of a select itself, a select may become one of the
// family's maximum, minimum or absolute-value intrinsics, and an operation
// with a constant folds into a select of two constants.
//
//===----------------------------------------------------------------------===//

#include "InstCombiner.h"
#include "InstCombineOptions.h"

#include "velmor/Support/ErrorHandling.h"
#include "velmor/Transforms/Utils/SelectUtils.h"

#include "llvm/Analysis/ValueTracking.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/PatternMatch.h"

using namespace llvm;
using namespace llvm::PatternMatch;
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

/// \p BO, whose other operand is a constant, applied to \p Arm in place of
/// its select operand: a constant for a constant arm, else a new
/// instruction named after the arm with ".op".
static Value *FoldOperationIntoSelectOperand(InstCombiner &IC,
                                             BinaryOperator &BO, Value *Arm,
                                             bool SelectFirst) {
  Value *Other = BO.getOperand(SelectFirst ? 1 : 0);
  Value *L = SelectFirst ? Arm : Other, *R = SelectFirst ? Other : Arm;
  if (auto *C = dyn_cast<Constant>(Arm))
    return ConstantExpr::get(BO.getOpcode(), SelectFirst ? C : cast<Constant>(L),
                             SelectFirst ? cast<Constant>(R) : C);
  return IC.InsertNewInstBefore(
      BinaryOperator::Create(BO.getOpcode(), L, R, Arm->getName() + ".op"),
      BO);
}

Instruction *InstCombiner::FoldOpIntoSelect(Instruction &I, SelectInst *SI) {
  if (!SI->hasOneUse() || isIntrinsicCandidate(SI))
    return nullptr;
  Value *TV = SI->getTrueValue(), *FV = SI->getFalseValue();
  auto *BO = dyn_cast<BinaryOperator>(&I);
  if ((!isa<Constant>(TV) && !isa<Constant>(FV)) || !BO ||
      SI->getType()->isIntegerTy(1))
    return nullptr;
  bool SelectFirst = BO->getOperand(0) == SI;
  if (!isa<Constant>(BO->getOperand(SelectFirst ? 1 : 0)))
    return nullptr;
  // The operation then runs on the arm that is not taken too.
  if (!isSafeToSpeculativelyExecute(BO))
    return nullptr;
  Value *T = FoldOperationIntoSelectOperand(*this, *BO, TV, SelectFirst);
  Value *F = FoldOperationIntoSelectOperand(*this, *BO, FV, SelectFirst);
  return SelectInst::Create(SI->getCondition(), T, F);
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

/// The identity constant of \p Opc for \p Ty: X op it is X.
static Constant *GetSelectFoldableConstant(Instruction::BinaryOps Opc,
                                           Type *Ty) {
  switch (Opc) {
  case Instruction::Add:
  case Instruction::Sub:
  case Instruction::Or:
  case Instruction::Xor:
  case Instruction::Shl:
  case Instruction::LShr:
  case Instruction::AShr:
    return Constant::getNullValue(Ty);
  case Instruction::And:
    return Constant::getAllOnesValue(Ty);
  case Instruction::Mul:
    return ConstantInt::get(Ty, 1);
  default:
    VELMOR_INTERNAL_ERROR("This cannot happen!");
  }
}

/// The operand of \p Op that the other arm \p V may stand in for: either
/// operand of a commutative operation, only the first of sub and shifts.
static int foldableOperand(BinaryOperator *Op, Value *V) {
  switch (Op->getOpcode()) {
  case Instruction::Add:
  case Instruction::Mul:
  case Instruction::And:
  case Instruction::Or:
  case Instruction::Xor:
    if (Op->getOperand(1) == V)
      return 1;
    LLVM_FALLTHROUGH;
  case Instruction::Sub:
  case Instruction::Shl:
  case Instruction::LShr:
  case Instruction::AShr:
    return Op->getOperand(0) == V ? 0 : -1;
  default:
    return -1;
  }
}

/// select C, (X op A), (X op B) is X op (select C, A, B) for two operations
/// of one opcode used once that share an operand; two casts from one type
/// are a cast of a select. The new select is named after \p SI with ".v".
static Instruction *foldSelectOfSameOps(InstCombiner &IC, SelectInst &SI) {
  auto *TI = dyn_cast<Instruction>(SI.getTrueValue());
  auto *FI = dyn_cast<Instruction>(SI.getFalseValue());
  if (!TI || !FI || !TI->hasOneUse() || !FI->hasOneUse() ||
      TI->getOpcode() != FI->getOpcode())
    return nullptr;
  Value *Cond = SI.getCondition();
  if (auto *TC = dyn_cast<CastInst>(TI)) {
    Value *A = TC->getOperand(0), *B = FI->getOperand(0);
    if (A->getType() != B->getType() || TC->getType() != FI->getType())
      return nullptr;
    // A vector condition would need arms of its element count.
    if (Cond->getType()->isVectorTy())
      return nullptr;
    Instruction *Sel = IC.InsertNewInstBefore(
        SelectInst::Create(Cond, A, B, SI.getName() + ".v"), SI);
    return CastInst::Create(TC->getOpcode(), Sel, SI.getType());
  }
  auto *TB = dyn_cast<BinaryOperator>(TI);
  auto *FB = dyn_cast<BinaryOperator>(FI);
  if (!TB || !FB)
    return nullptr;
  Value *Shared = nullptr, *A = nullptr, *B = nullptr;
  bool SharedFirst = true;
  if (TB->getOperand(0) == FB->getOperand(0)) {
    Shared = TB->getOperand(0), A = TB->getOperand(1), B = FB->getOperand(1);
  } else if (TB->getOperand(1) == FB->getOperand(1)) {
    Shared = TB->getOperand(1), A = TB->getOperand(0), B = FB->getOperand(0);
    SharedFirst = false;
  } else if (TB->isCommutative() && TB->getOperand(0) == FB->getOperand(1)) {
    Shared = TB->getOperand(0), A = TB->getOperand(1), B = FB->getOperand(0);
  } else if (TB->isCommutative() && TB->getOperand(1) == FB->getOperand(0)) {
    Shared = TB->getOperand(1), A = TB->getOperand(0), B = FB->getOperand(1);
  } else {
    return nullptr;
  }
  // A divisor chosen by the select would be divided by on either way;
  // a dividend chosen by it leaves the divisor as it was.
  Instruction *Sel = IC.InsertNewInstBefore(
      SelectInst::Create(Cond, A, B, SI.getName() + ".v"), SI);
  return SharedFirst ? BinaryOperator::Create(TB->getOpcode(), Shared, Sel)
                     : BinaryOperator::Create(TB->getOpcode(), Sel, Shared);
}

/// An i1 select with a constant arm, or with its condition as an arm, as an
/// or or an and of the condition (or of its negation, named "not." and the
/// condition's name) with the other arm; null otherwise. The select hides
/// the other arm's poison whenever it is not chosen, the or and the and do
/// not, so the other arm must be free of poison or poison only along with
/// the condition.
static Instruction *foldBooleanSelect(InstCombiner &IC, SelectInst &SI) {
  Value *C = SI.getCondition(), *T = SI.getTrueValue(), *F = SI.getFalseValue();
  if (!SI.getType()->isIntegerTy(1))
    return nullptr;
  // Which arm survives, whether the rest becomes an or, and whether the
  // condition is negated.
  Value *Other;
  bool IsOr, Negate;
  if (auto *TC = dyn_cast<ConstantInt>(T)) {
    Other = F, IsOr = TC->isOne(), Negate = !IsOr;
  } else if (auto *FC = dyn_cast<ConstantInt>(F)) {
    Other = T, IsOr = FC->isOne(), Negate = IsOr;
  } else if (C == T) {
    Other = F, IsOr = true, Negate = false;
  } else if (C == F) {
    Other = T, IsOr = false, Negate = false;
  } else {
    return nullptr;
  }
  if (!isGuaranteedNotToBePoison(Other) && !impliesPoison(Other, C))
    return nullptr;
  Value *Cond = C;
  if (Negate)
    Cond = IC.InsertNewInstBefore(
        BinaryOperator::CreateNot(C, "not." + C->getName()), SI);
  return IsOr ? BinaryOperator::CreateOr(Cond, Other)
              : BinaryOperator::CreateAnd(Cond, Other);
}

Instruction *InstCombiner::visitSelectInst(SelectInst &SI) {
  Value *C = SI.getCondition(), *T = SI.getTrueValue(), *F = SI.getFalseValue();
  Type *Ty = SI.getType();
  if (auto *CI = dyn_cast<ConstantInt>(C))
    return ReplaceInstUsesWith(SI, CI->isOne() ? T : F);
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
  if (Instruction *NV = foldBooleanSelect(*this, SI))
    return NV;

  auto *TC = dyn_cast<ConstantInt>(T), *FC = dyn_cast<ConstantInt>(F);
  bool ScalarCond = !C->getType()->isVectorTy();
  if (TC && FC && ScalarCond) {
    // c ? 1 : 0 is zext c; c ? 0 : 1 is zext ~c.
    if (FC->isZero() && TC->isOne())
      return Ty->isIntegerTy(1) ? ReplaceInstUsesWith(SI, C)
                                : new ZExtInst(C, Ty);
    if (TC->isZero() && FC->isOne()) {
      Instruction *Not = InsertNewInstBefore(
          BinaryOperator::CreateNot(C, "not." + C->getName()), SI);
      return Ty->isIntegerTy(1) ? ReplaceInstUsesWith(SI, Not)
                                : new ZExtInst(Not, Ty);
    }
    if (auto *Cmp = dyn_cast<ICmpInst>(C)) {
      Value *X;
      // (X s< 0) ? -1 : 0 is the sign of X spread, held back by default.
      if (TC->isMinusOne() && FC->isZero() &&
          Cmp->getPredicate() == ICmpInst::ICMP_SLT &&
          match(Cmp->getOperand(1), m_Zero()) &&
          isa<ConstantInt>(Cmp->getOperand(1))) {
        if (!InstCombineEnableOpt)
          return nullptr;
        X = Cmp->getOperand(0);
        unsigned XW = X->getType()->getIntegerBitWidth();
        Instruction *Ones = InsertNewInstBefore(
            BinaryOperator::CreateAShr(X, ConstantInt::get(X->getType(), XW - 1),
                                       "ones"),
            SI);
        if (Ones->getType() == Ty)
          return ReplaceInstUsesWith(SI, Ones);
        return CastInst::CreateIntegerCast(Ones, Ty, true);
      }
      // ((X & P) == 0) ? 0 : P is X & P, and ? P : 0 is (X & P) ^ P, for a
      // power of two P; the same with != and the arms swapped.
      ConstantInt *P;
      if (Cmp->isEquality() && match(Cmp->getOperand(1), m_Zero()) &&
          match(Cmp->getOperand(0), m_And(m_Value(X), m_ConstantInt(P))) &&
          P->getValue().isPowerOf2() && P->getType() == Ty &&
          (TC->isZero() || FC->isZero()) && (TC == P || FC == P)) {
        bool ZeroOnEqual = (Cmp->getPredicate() == ICmpInst::ICMP_EQ) ==
                           TC->isZero();
        if (ZeroOnEqual)
          return ReplaceInstUsesWith(SI, Cmp->getOperand(0));
        return BinaryOperator::CreateXor(Cmp->getOperand(0), P);
      }
    }
  }

  // (T oeq F) ? T : F is F when an arm is a nonzero constant (so that +0.0
  // and -0.0 cannot meet), held back by default. (T one F) ? T : F is left:
  // a NaN in T makes it F, not T.
  if (auto *FCmp = dyn_cast<FCmpInst>(C)) {
    Value *A = FCmp->getOperand(0), *B = FCmp->getOperand(1);
    auto NonZeroConstant = [](Value *V) {
      auto *CF = dyn_cast<ConstantFP>(V);
      return CF && !CF->isZero();
    };
    if (((A == T && B == F) || (A == F && B == T)) &&
        FCmp->getPredicate() == FCmpInst::FCMP_OEQ &&
        (NonZeroConstant(T) || NonZeroConstant(F))) {
      if (!InstCombineEnableOpt)
        return nullptr;
      return ReplaceInstUsesWith(SI, F);
    }
  }

  // (T == F) ? T : F is F; (T != F) ? T : F is T.
  if (auto *ICmp = dyn_cast<ICmpInst>(C)) {
    Value *A = ICmp->getOperand(0), *B = ICmp->getOperand(1);
    if ((A == T && B == F) || (A == F && B == T)) {
      if (ICmp->getPredicate() == ICmpInst::ICMP_EQ)
        return ReplaceInstUsesWith(SI, F);
      if (ICmp->getPredicate() == ICmpInst::ICMP_NE)
        return ReplaceInstUsesWith(SI, T);
    }
  }

  if (Instruction *NV = foldSelectOfSameOps(*this, SI))
    return NV;

  // An arm that is an operand of the other arm's operation: that operation
  // of a select between its other operand and the operation's identity.
  if (Ty->isIntegerTy() && ScalarCond) {
    for (unsigned Idx = 0; Idx != 2; ++Idx) {
      Value *OpArm = Idx ? F : T, *Other = Idx ? T : F;
      auto *Op = dyn_cast<BinaryOperator>(OpArm);
      if (!Op || !Op->hasOneUse() || isa<Constant>(Other))
        continue;
      int Pos = foldableOperand(Op, Other);
      if (Pos < 0)
        continue;
      Value *Rest = Op->getOperand(1 - Pos);
      Constant *Id = GetSelectFoldableConstant(Op->getOpcode(), Ty);
      auto *Sel = Idx ? SelectInst::Create(C, Id, Rest)
                      : SelectInst::Create(C, Rest, Id);
      Sel->takeName(Op);
      InsertNewInstBefore(Sel, SI);
      return Pos == 0 ? BinaryOperator::Create(Op->getOpcode(), Other, Sel)
                      : BinaryOperator::Create(Op->getOpcode(), Sel, Other);
    }
  }

  // select ~X, T, F is select X, F, T.
  Value *X;
  if (match(C, m_Not(m_Value(X)))) {
    SI.setOperand(0, X);
    SI.swapValues();
    return &SI;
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
