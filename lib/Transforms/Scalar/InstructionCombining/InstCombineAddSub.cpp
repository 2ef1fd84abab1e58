//===- InstCombineAddSub.cpp - Rules for add and sub ----------------------===//
//
// Integer and floating-point additions and subtractions share these rules;
// an integer-only rule tests the type. Rules that hold back a fold unless
// -instcombine-enable-optimize is given stop the visit when their pattern
// is present.
//
//===----------------------------------------------------------------------===//

#include "InstCombiner.h"
#include "InstCombineHelpers.h"
#include "InstCombineOptions.h"

#include "llvm/Analysis/ValueTracking.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/PatternMatch.h"

using namespace llvm;
using namespace llvm::PatternMatch;
using namespace velmor;

/// (X xor K) + R with X's high bits known zero is a sign extension of X's
/// low S bits when K and R are 2^(S-1) and -2^(S-1) in either order; S or
/// 0 when there is no such S.
static unsigned signExtensionWidth(InstCombiner &IC, Value *X,
                                   const APInt &K, const APInt &R) {
  unsigned W = K.getBitWidth();
  unsigned S = W / 2;
  if (S == 0)
    return 0;
  APInt P = APInt::getOneBitSet(W, S - 1);
  APInt N = -P;
  for (; S >= 1; S >>= 1, P.lshrInPlace(S), N.ashrInPlace(S)) {
    if ((R == N && K == P) || (R == P && K == N))
      return IC.MaskedValueIsZero(X, APInt::getHighBitsSet(W, W - S)) ? S : 0;
  }
  return 0;
}

Instruction *InstCombiner::visitAdd(BinaryOperator &I) {
  bool Changed = SimplifyCommutative(I);
  Value *L = I.getOperand(0), *R = I.getOperand(1);
  Type *Ty = I.getType();
  bool IsFP = Ty->isFPOrFPVectorTy();

  if (auto *RC = dyn_cast<Constant>(R)) {
    if (isa<UndefValue>(RC) && !InstCombineDisableUndefOpt)
      return ReplaceInstUsesWith(I, RC);
    if (!IsFP && RC->isNullValue())
      return ReplaceInstUsesWith(I, L);
    if (auto *CFP = dyn_cast<ConstantFP>(RC))
      if (CFP->isExactlyValue(-0.0))
        return ReplaceInstUsesWith(I, L);
    if (auto *CI = dyn_cast<ConstantInt>(RC)) {
      if (CI->getValue().isSignMask())
        return BinaryOperator::CreateXor(L, R);
      if (!Ty->isVectorTy() && SimplifyDemandedInstructionBits(I))
        return &I;
    }
    if (isa<PHINode>(L))
      if (Instruction *NV = FoldOpIntoPhi(I))
        return NV;
    // (X xor K) + R forming a sign extension, held back by default.
    Value *X;
    ConstantInt *K;
    if (isa<ConstantInt>(RC) &&
        match(L, m_Xor(m_Value(X), m_ConstantInt(K)))) {
      unsigned S = signExtensionWidth(*this, X, K->getValue(),
                                      cast<ConstantInt>(RC)->getValue());
      if (S == 8 || S == 16 || S == 32) {
        if (!InstCombineEnableOpt)
          return nullptr;
        Instruction *Trunc = InsertNewInstBefore(
            new TruncInst(X, IntegerType::get(I.getContext(), S), "sext"), I);
        return new SExtInst(Trunc, Ty);
      }
    }
  }

  if (Ty->isIntegerTy() && !Ty->isIntegerTy(1)) {
    // X + X is X << 1, also with X further up a chain of additions.
    if (AssociativeOpt(I, [&](Value *V) { return V == R; }))
      return BinaryOperator::CreateShl(I.getOperand(0),
                                       ConstantInt::get(Ty, 1));
    L = I.getOperand(0);
    Value *B;
    if (match(R, m_Sub(m_Value(B), m_Specific(L))) ||
        match(L, m_Sub(m_Value(B), m_Specific(R))))
      return ReplaceInstUsesWith(I, B);
  }

  // -A + B is B - A; for integers -A + -C is -(A + C).
  if (!isa<Constant>(L))
    if (Value *A = dyn_castNegVal(L)) {
      if (Ty->isIntOrIntVectorTy())
        if (Value *C = dyn_castNegVal(R)) {
          Instruction *Sum =
              InsertNewInstBefore(BinaryOperator::CreateAdd(A, C, "sum"), I);
          return BinaryOperator::CreateNeg(Sum);
        }
      return IsFP ? BinaryOperator::CreateFSub(R, A)
                  : BinaryOperator::CreateSub(R, A);
    }
  if (!isa<Constant>(R))
    if (Value *B = dyn_castNegVal(R))
      return IsFP ? BinaryOperator::CreateFSub(L, B)
                  : BinaryOperator::CreateSub(L, B);

  if (!IsFP) {
    ConstantInt *C1 = nullptr, *C2 = nullptr;
    if (Value *X = dyn_castFoldableMul(L, C1)) {
      if (X == R)
        return BinaryOperator::CreateMul(R, AddOne(C1));
      if (Value *Y = dyn_castFoldableMul(R, C2))
        if (X == Y)
          return BinaryOperator::CreateMul(
              X, ConstantInt::get(I.getContext(), C1->getValue() + C2->getValue()));
    }
    if (Value *X = dyn_castFoldableMul(R, C2))
      if (X == L)
        return BinaryOperator::CreateMul(L, AddOne(C2));
  }

  // X + ~X is -1, held back by default.
  if (Ty->isIntOrIntVectorTy() &&
      (match(L, m_Not(m_Specific(R))) || match(R, m_Not(m_Specific(L))))) {
    if (!InstCombineEnableOpt)
      return nullptr;
    return ReplaceInstUsesWith(I, Constant::getAllOnesValue(Ty));
  }

  // (A and C1) + (B and C2) with disjoint masks is an or, also with the
  // first term further up a chain of additions.
  ConstantInt *C2;
  if (match(R, m_And(m_Value(), m_ConstantInt(C2))) &&
      AssociativeOpt(I, [&](Value *V) {
        ConstantInt *C1;
        return match(V, m_And(m_Value(), m_ConstantInt(C1))) &&
               (C1->getValue() & C2->getValue()).isZero();
      }))
    return BinaryOperator::CreateOr(I.getOperand(0), R);
  L = I.getOperand(0);

  // W*X + W*Z is W*(X + Z).
  if (Ty->isIntOrIntVectorTy()) {
    Value *W, *X, *Y, *Z;
    if (match(L, m_Mul(m_Value(W), m_Value(X))) &&
        match(R, m_Mul(m_Value(Y), m_Value(Z)))) {
      if (W != Y) {
        if (W == Z) {
          std::swap(Y, Z);
        } else if (X == Y) {
          std::swap(W, X);
        } else if (X == Z) {
          std::swap(W, X);
          std::swap(Y, Z);
        }
      }
      if (W == Y) {
        Instruction *Sum = InsertNewInstBefore(
            BinaryOperator::CreateAdd(X, Z, L->getName()), I);
        return BinaryOperator::CreateMul(W, Sum);
      }
    }
  }

  if (auto *CRHS = dyn_cast<ConstantInt>(R)) {
    Value *X;
    if (match(L, m_Not(m_Value(X))))
      return BinaryOperator::CreateSub(SubOne(CRHS), X);
    // (X and M) + C is (X + C) and M when C lies in M and M holds every
    // bit from C's lowest set bit up: no bit below it changes.
    ConstantInt *M;
    const APInt &C = CRHS->getValue();
    if (L->hasOneUse() && !C.isZero() &&
        match(L, m_And(m_Value(X), m_ConstantInt(M))) &&
        (C & M->getValue()) == C) {
      APInt High = APInt::getBitsSetFrom(C.getBitWidth(), C.countTrailingZeros());
      if ((High & M->getValue()) == High) {
        Instruction *Sum = InsertNewInstBefore(
            BinaryOperator::CreateAdd(X, CRHS, L->getName()), I);
        return BinaryOperator::CreateAnd(Sum, M);
      }
    }
    if (auto *Sel = dyn_cast<SelectInst>(L))
      if (Instruction *NV = FoldOpIntoSelect(I, Sel))
        return NV;
  }

  // ptrtoint P + O is the address P + O, outside address space 1.
  if (Ty->isIntegerTy()) {
    auto *Cast = dyn_cast<PtrToIntInst>(L);
    Value *O = R;
    if (!Cast) {
      Cast = dyn_cast<PtrToIntInst>(R);
      O = L;
    }
    if (Cast && Ty->getIntegerBitWidth() ==
                    TD->getPointerSizeInBits(Cast->getPointerAddressSpace())) {
      Value *P = Cast->getPointerOperand();
      unsigned AS = Cast->getPointerAddressSpace();
      if (AS == 1)
        return nullptr;
      Type *I8 = Type::getInt8Ty(I.getContext());
      Value *Base = InsertCastBefore(Instruction::BitCast, P,
                                     PointerType::get(I8, AS), I);
      Instruction *GEP = InsertNewInstBefore(
          GetElementPtrInst::Create(I8, Base, O, "ctg2"), I);
      return new PtrToIntInst(GEP, Ty);
    }
  }

  // select(c, N - O, 0) + O is select(c, N, O), and the mirrored form.
  {
    auto *Sel = dyn_cast<SelectInst>(L);
    Value *O = R;
    if (!Sel) {
      Sel = dyn_cast<SelectInst>(R);
      O = L;
    }
    Value *N;
    if (Sel && Sel->hasOneUse()) {
      Value *T = Sel->getTrueValue(), *F = Sel->getFalseValue();
      if (match(T, m_Sub(m_Value(N), m_Specific(O))) && match(F, m_Zero()))
        return SelectInst::Create(Sel->getCondition(), N, O);
      if (match(F, m_Sub(m_Value(N), m_Specific(O))) && match(T, m_Zero()))
        return SelectInst::Create(Sel->getCondition(), O, N);
    }
  }

  // Sum of right-shifted values.
  if (!InstCombineDisableSumOfLShr && Ty->isIntegerTy()) {
    Value *SL = L, *SR = R;
    if (match(SR, m_LShr(m_Value(), m_ConstantInt())))
      std::swap(SL, SR);
    Value *Q;
    ConstantInt *C;
    if (match(SL, m_LShr(m_Value(Q), m_ConstantInt(C)))) {
      unsigned W = C->getBitWidth();
      unsigned S = C->getValue().getLimitedValue(W);
      APInt M = unsignedMax(Q);
      APInt Low = APInt::getLowBitsSet(W, S);
      Value *Rest = transformSumOfShiftedValues(SR, C, M, M & Low, 0);
      if (Rest != SR) {
        Instruction *Sum = InsertNewInstBefore(
            BinaryOperator::CreateAdd(Q, SR, SL->getName()), I);
        if (isa<Constant>(Rest) && cast<Constant>(Rest)->isNullValue())
          return BinaryOperator::CreateLShr(Sum, C);
        Instruction *Shift = InsertNewInstBefore(
            BinaryOperator::CreateLShr(Sum, C, I.getName()), I);
        return BinaryOperator::CreateAdd(Shift, Rest);
      }
    }
  }

  // X + 0.0 is X when X is never -0.0, held back by default.
  if (auto *CFP = dyn_cast<ConstantFP>(R))
    if (InstCombineEnableOpt && CFP->isZero() && !CFP->isNegative() &&
        CannotBeNegativeZero(L))
      return ReplaceInstUsesWith(I, L);

  return Changed ? &I : nullptr;
}

/// The maximum and low-part maximum of a shifted term \p V (X lshr C with
/// one use) that can join a merged sum with bounds \p A and \p B; null when
/// it cannot.
static Value *qualifyingShiftedTerm(InstCombiner &IC, Value *V, ConstantInt *C,
                                    const APInt &A, const APInt &B,
                                    APInt &MX) {
  Value *X;
  ConstantInt *C2;
  if (!V->hasOneUse() || !match(V, m_LShr(m_Value(X), m_ConstantInt(C2))) ||
      C2 != C)
    return nullptr;
  unsigned W = C->getBitWidth();
  unsigned S = C->getValue().getLimitedValue(W);
  APInt Low = APInt::getLowBitsSet(W, S);
  MX = IC.unsignedMax(X);
  // The merged sum must fit W bits and the low parts must not carry into
  // bit S.
  APInt WideSum = A.zext(W + 1) + MX.zext(W + 1);
  if (!APInt::getLowBitsSet(W + 1, W).ugt(WideSum))
    return nullptr;
  if (!Low.ugt(B + (MX & Low)))
    return nullptr;
  return X;
}

Value *InstCombiner::transformSumOfShiftedValues(Value *V, ConstantInt *C,
                                                 APInt A, APInt B,
                                                 unsigned Depth) {
  if (Depth >= InstCombineSumOfLShrMaxRecursiveCount || !V->hasOneUse())
    return V;
  unsigned W = C->getBitWidth();
  unsigned S = C->getValue().getLimitedValue(W);
  APInt Low = APInt::getLowBitsSet(W, S);
  APInt MX(W, 0);
  auto *BO = dyn_cast<BinaryOperator>(V);
  if (BO && BO->getOpcode() == Instruction::Add) {
    for (unsigned Idx = 0; Idx != 2; ++Idx) {
      Value *Term = BO->getOperand(Idx);
      Value *Other = BO->getOperand(1 - Idx);
      Value *X = qualifyingShiftedTerm(*this, Term, C, A, B, MX);
      if (!X)
        continue;
      auto *Shift = cast<Instruction>(Term);
      BO->setOperand(Idx, X);
      AddToWorkList(Shift);
      AddToWorkList(BO);
      Value *Rest = transformSumOfShiftedValues(Other, C, A + MX,
                                                B + (MX & Low), Depth + 1);
      if (Rest == Other)
        BO->setOperand(1 - Idx, ConstantInt::get(C->getType(), 0));
      return Rest;
    }
    return V;
  }
  if (qualifyingShiftedTerm(*this, V, C, A, B, MX)) {
    auto *Shift = cast<Instruction>(V);
    Shift->setOperand(1, ConstantInt::get(C->getType(), 0));
    AddToWorkList(Shift);
    return Constant::getNullValue(V->getType());
  }
  return V;
}

Instruction *InstCombiner::visitSub(BinaryOperator &I) {
  Value *L = I.getOperand(0), *R = I.getOperand(1);
  Type *Ty = I.getType();
  bool IsFP = Ty->isFPOrFPVectorTy();

  if (L == R && !IsFP)
    return ReplaceInstUsesWith(I, Constant::getNullValue(Ty));

  if (Value *A = dyn_castNegVal(R)) {
    if (IsFP)
      return BinaryOperator::CreateFAdd(L, A);
    // No unsigned wrap of L - R says nothing about L + A; no signed wrap
    // carries over only when A is -R exactly (R a constant other than the
    // signed minimum), not when the negation itself may wrap.
    auto *Add = BinaryOperator::CreateAdd(L, A);
    auto *RC = dyn_cast<ConstantInt>(R);
    Add->setHasNoSignedWrap(I.hasNoSignedWrap() && RC &&
                            !RC->getValue().isMinSignedValue());
    return Add;
  }

  if (!InstCombineDisableUndefOpt) {
    if (isa<UndefValue>(L))
      return ReplaceInstUsesWith(I, L);
    if (isa<UndefValue>(R))
      return ReplaceInstUsesWith(I, R);
  }

  if (auto *C = dyn_cast<ConstantInt>(L)) {
    Value *X;
    if (C->isMinusOne())
      return BinaryOperator::CreateNot(R);
    if (match(R, m_Not(m_Value(X))))
      return BinaryOperator::CreateAdd(X, AddOne(C));
    ConstantInt *K;
    unsigned W = C->getBitWidth();
    if (C->isZero() && match(R, m_LShr(m_Value(X), m_ConstantInt(K))) &&
        K->getValue() == W - 1)
      return BinaryOperator::CreateAShr(X, K, R->getName());
    if (C->isZero() && match(R, m_AShr(m_Value(X), m_ConstantInt(K))) &&
        K->getValue() == W - 1)
      return BinaryOperator::CreateLShr(X, K, R->getName());
    if (auto *Sel = dyn_cast<SelectInst>(R))
      if (Instruction *NV = FoldOpIntoSelect(I, Sel))
        return NV;
  }

  if (auto *RB = dyn_cast<BinaryOperator>(R)) {
    Value *Y;
    if (!IsFP && (match(RB, m_Add(m_Specific(L), m_Value(Y))) ||
                  match(RB, m_Add(m_Value(Y), m_Specific(L)))))
      return BinaryOperator::CreateNeg(Y, I.getName());
    ConstantInt *C1, *C2;
    Value *X;
    if (match(L, m_ConstantInt(C1)) &&
        match(RB, m_Add(m_Value(X), m_ConstantInt(C2))))
      return BinaryOperator::CreateSub(Subtract(C1, C2), X);
    if (RB->hasOneUse()) {
      Value *Z;
      if (!IsFP && match(RB, m_Sub(m_Value(Y), m_Value(Z)))) {
        // L - (Y - Z) is L + (Z - Y); the wrap flags of Y - Z do not carry
        // over to Z - Y.
        RB->setOperand(0, Z);
        RB->setOperand(1, Y);
        RB->setHasNoSignedWrap(false);
        RB->setHasNoUnsignedWrap(false);
        AddToWorkList(RB);
        return BinaryOperator::CreateAdd(L, RB);
      }
      if (match(RB, m_c_And(m_Specific(L), m_Value(Y)))) {
        Value *NotY = InsertNewInstBefore(BinaryOperator::CreateNot(Y, "B.not"), I);
        return BinaryOperator::CreateAnd(L, NotY);
      }
      // 0 - (X sdiv C) is X sdiv -C, held back by default. C the signed
      // minimum is left alone: its negation is itself.
      ConstantInt *K;
      if (match(RB, m_SDiv(m_Value(X), m_ConstantInt(K))) && match(L, m_Zero())) {
        if (!InstCombineEnableOpt || K->getValue().isMinSignedValue())
          return nullptr;
        return BinaryOperator::CreateSDiv(X, ConstantExpr::getNeg(K));
      }
      ConstantInt *MC;
      if (Value *MX = dyn_castFoldableMul(RB, MC))
        if (MX == L)
          return BinaryOperator::CreateMul(
              L, ConstantInt::get(I.getContext(), 1 - MC->getValue()));
      // X - (X div Y) * Y is the remainder, held back by default.
      if (match(RB, m_c_Mul(m_SDiv(m_Specific(L), m_Value(Y)), m_Deferred(Y))))
        return InstCombineEnableOpt ? BinaryOperator::CreateSRem(L, Y) : nullptr;
      if (match(RB, m_c_Mul(m_UDiv(m_Specific(L), m_Value(Y)), m_Deferred(Y))))
        return InstCombineEnableOpt ? BinaryOperator::CreateURem(L, Y) : nullptr;
    }
  }

  if (!IsFP) {
    Value *X, *Y;
    // (Y + X) - Y is X and (X - Y) - X is -Y, held back by default.
    if (match(L, m_c_Add(m_Specific(R), m_Value(X)))) {
      if (!InstCombineEnableOpt)
        return nullptr;
      return ReplaceInstUsesWith(I, X);
    }
    if (match(L, m_Sub(m_Specific(R), m_Value(Y)))) {
      if (!InstCombineEnableOpt)
        return nullptr;
      return BinaryOperator::CreateNeg(Y, I.getName());
    }
    ConstantInt *C1, *C2;
    if (Value *A = dyn_castFoldableMul(L, C1)) {
      if (A == R)
        return BinaryOperator::CreateMul(R, SubOne(C1));
      if (Value *B = dyn_castFoldableMul(R, C2))
        if (A == B)
          return BinaryOperator::CreateMul(A, Subtract(C1, C2));
    }
  }
  return nullptr;
}
