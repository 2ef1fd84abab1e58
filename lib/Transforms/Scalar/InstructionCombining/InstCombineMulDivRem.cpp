//===- InstCombineMulDivRem.cpp - Rules for division and remainder --------===//
//
// Division and remainder of integers and floating-point values. Quotients
// are never folded for a zero divisor, and the rules that turn signed into
// unsigned operations check that the operands cannot reach the sign bit.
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

/// An undefined operand of a division or remainder: undef op X is 0 (for
/// floating point undef), X op undef is undef.
static Instruction *foldUndefOperand(InstCombiner &IC, BinaryOperator &I) {
  Value *L = I.getOperand(0), *R = I.getOperand(1);
  if (InstCombineDisableUndefOpt)
    return nullptr;
  if (isa<UndefValue>(L))
    return IC.ReplaceInstUsesWith(I, I.getType()->isFPOrFPVectorTy()
                                         ? L
                                         : Constant::getNullValue(I.getType()));
  if (isa<UndefValue>(R))
    return IC.ReplaceInstUsesWith(I, R);
  return nullptr;
}

/// True when the sign bits of both operands of \p I are known zero.
static bool signBitsKnownZero(InstCombiner &IC, BinaryOperator &I) {
  Type *Ty = I.getType();
  if (!Ty->isIntegerTy())
    return false;
  APInt SignBit = APInt::getSignMask(Ty->getIntegerBitWidth());
  return IC.MaskedValueIsZero(I.getOperand(1), SignBit) &&
         IC.MaskedValueIsZero(I.getOperand(0), SignBit);
}

Instruction *InstCombiner::commonDivTransforms(BinaryOperator &I) {
  return foldUndefOperand(*this, I);
}

Instruction *InstCombiner::commonIDivTransforms(BinaryOperator &I) {
  if (Instruction *Common = commonDivTransforms(I))
    return Common;
  Value *L = I.getOperand(0);
  bool Signed = I.getOpcode() == Instruction::SDiv;
  if (auto *C = dyn_cast<ConstantInt>(I.getOperand(1))) {
    if (C->isOne())
      return ReplaceInstUsesWith(I, L);
    Value *X;
    ConstantInt *C1;
    auto *LB = dyn_cast<BinaryOperator>(L);
    if (LB && LB->getOpcode() == I.getOpcode() &&
        match(LB, m_BinOp(m_Value(X), m_ConstantInt(C1)))) {
      if (MultiplyOverflows(C->getValue(), C1->getValue(), Signed)) {
        if (!InstCombineEnableOpt)
          return nullptr;
        return ReplaceInstUsesWith(I, Constant::getNullValue(I.getType()));
      }
      return BinaryOperator::Create(
          I.getOpcode(), X,
          ConstantInt::get(I.getContext(), C->getValue() * C1->getValue()));
    }
    if (C->isZero())
      return nullptr;
    if (Instruction *NV = foldIntoSelectOrPhi(I))
      return NV;
  }
  if (match(L, m_Zero()))
    return ReplaceInstUsesWith(I, Constant::getNullValue(I.getType()));
  return nullptr;
}

/// True when \p V is a zero extension from at most \p MaxBits bits.
static bool isZExtFrom(Value *V, unsigned &Bits) {
  auto *Z = dyn_cast<ZExtInst>(V);
  if (!Z)
    return false;
  Bits = Z->getSrcTy()->getScalarSizeInBits();
  return true;
}

/// True when (zext a * zext b) div zext b equals zext a: the product of the
/// extended values cannot wrap in the wide type.
static bool productOfExtensionsFits(Instruction *X, Instruction *Y,
                                    unsigned Width) {
  auto SrcBits = [](Instruction *E) {
    return cast<CastInst>(E)->getSrcTy()->getScalarSizeInBits();
  };
  return SrcBits(X) + SrcBits(Y) <= Width;
}

/// For a divisor \p R of 2^k << N with a constant 2^k: N, with k in \p K.
static Value *shiftedPowerOfTwo(Value *R, unsigned &K) {
  ConstantInt *C;
  Value *N;
  if (!match(R, m_Shl(m_ConstantInt(C), m_Value(N))) ||
      !C->getValue().isPowerOf2())
    return nullptr;
  K = C->getValue().logBase2();
  return N;
}

/// For a divisor \p R that selects between two constant powers of two:
/// the select, with the constants in \p T and \p F.
static SelectInst *selectOfPowersOfTwo(Value *R, ConstantInt *&T,
                                       ConstantInt *&F) {
  auto *Sel = dyn_cast<SelectInst>(R);
  if (!Sel)
    return nullptr;
  T = dyn_cast<ConstantInt>(Sel->getTrueValue());
  F = dyn_cast<ConstantInt>(Sel->getFalseValue());
  if (!T || !F || !T->getValue().isPowerOf2() || !F->getValue().isPowerOf2())
    return nullptr;
  return Sel;
}

/// The unsigned division or remainder \p I by a power of two: a constant
/// one, 2^k << N, or a select between two constant ones. \p ByConstant
/// builds the result for a constant divisor (not yet inserted, named as
/// given), \p ByShifted the one for 2^k << N from N and k.
template <typename ByConstantT, typename ByShiftedT>
static Instruction *divideByPowerOfTwo(InstCombiner &IC, BinaryOperator &I,
                                       ByConstantT ByConstant,
                                       ByShiftedT ByShifted) {
  Value *R = I.getOperand(1);
  if (auto *C = dyn_cast<ConstantInt>(R))
    return C->getValue().isPowerOf2() ? ByConstant(C, "") : nullptr;
  unsigned K;
  if (Value *N = shiftedPowerOfTwo(R, K))
    return ByShifted(N, K);
  ConstantInt *T, *F;
  SelectInst *Sel = selectOfPowersOfTwo(R, T, F);
  if (!Sel)
    return nullptr;
  Instruction *TV =
      IC.InsertNewInstBefore(ByConstant(T, Sel->getName() + ".t"), I);
  Instruction *FV =
      IC.InsertNewInstBefore(ByConstant(F, Sel->getName() + ".f"), I);
  return SelectInst::Create(Sel->getCondition(), TV, FV, Sel->getName());
}

Instruction *InstCombiner::visitUDiv(BinaryOperator &I) {
  if (Instruction *Common = commonIDivTransforms(I))
    return Common;
  Value *L = I.getOperand(0), *R = I.getOperand(1);
  Type *Ty = I.getType();
  auto ShiftRight = [&](ConstantInt *C, const Twine &Name) {
    return BinaryOperator::CreateLShr(
        L, ConstantInt::get(Ty, C->getValue().logBase2()), Name);
  };
  auto ShiftRightBy = [&](Value *N, unsigned K) {
    if (K != 0)
      N = InsertNewInstBefore(
          BinaryOperator::CreateAdd(N, ConstantInt::get(Ty, K), "tmp"), I);
    return BinaryOperator::CreateLShr(L, N);
  };
  if (Instruction *NV = divideByPowerOfTwo(*this, I, ShiftRight, ShiftRightBy))
    return NV;
  if (L == R)
    return ReplaceInstUsesWith(I, ConstantInt::get(I.getType(), 1));
  Value *X;
  unsigned Width = I.getType()->getScalarSizeInBits();
  if (match(L, m_Mul(m_Value(X), m_Specific(R))) && isa<ZExtInst>(R) &&
      isa<ZExtInst>(X) && (Width == 32 || Width == 16) &&
      productOfExtensionsFits(cast<Instruction>(X), cast<Instruction>(R), Width))
    return ReplaceInstUsesWith(I, X);
  return nullptr;
}

Instruction *InstCombiner::visitSDiv(BinaryOperator &I) {
  if (Instruction *Common = commonIDivTransforms(I))
    return Common;
  Value *L = I.getOperand(0), *R = I.getOperand(1);
  Type *Ty = I.getType();
  if (auto *C = dyn_cast<ConstantInt>(R)) {
    if (C->isMinusOne())
      return BinaryOperator::CreateNeg(L);
    Value *Y;
    if (!InstCombineDisableNSWOpt && !C->getValue().isMinSignedValue() &&
        match(L, m_NSWSub(m_Zero(), m_Value(Y))))
      return BinaryOperator::CreateSDiv(Y, ConstantExpr::getNeg(C));
  }
  if (signBitsKnownZero(*this, I))
    return BinaryOperator::CreateUDiv(L, R, I.getName());
  if (Ty->isIntegerTy()) {
    // A sum of zero extensions (or of one and a constant that fits its
    // source width) divided by a positive constant, when the largest sum
    // stays below the sign bit.
    auto *C = dyn_cast<ConstantInt>(R);
    Value *P, *Q;
    if (!InstCombineDisableTransSDivToUDiv && C && C->getValue().isStrictlyPositive() &&
        match(L, m_Add(m_Value(P), m_Value(Q)))) {
      unsigned W = Ty->getIntegerBitWidth();
      auto MaxOf = [&](Value *Term, Value *Ext, bool &Ok) -> APInt {
        unsigned Bits;
        if (isZExtFrom(Term, Bits))
          return APInt::getLowBitsSet(W, Bits);
        unsigned ExtBits;
        auto *K = dyn_cast<ConstantInt>(Term);
        if (K && isZExtFrom(Ext, ExtBits) &&
            K->getValue().getActiveBits() <= ExtBits)
          return K->getValue();
        Ok = false;
        return APInt(W, 0);
      };
      bool Ok = isa<ZExtInst>(P) || isa<ZExtInst>(Q);
      APInt MP = MaxOf(P, Q, Ok), MQ = MaxOf(Q, P, Ok);
      bool Overflow;
      APInt Sum = MP.uadd_ov(MQ, Overflow);
      if (Ok && !Overflow && !Sum.isSignBitSet())
        return BinaryOperator::CreateUDiv(L, R, I.getName());
    }
  }
  if (L == R)
    return ReplaceInstUsesWith(I, ConstantInt::get(Ty, 1));
  Value *A, *B;
  if (match(L, m_NSWSub(m_Zero(), m_Value(A))) &&
      match(R, m_NSWSub(m_Zero(), m_Value(B))))
    return BinaryOperator::CreateSDiv(A, B, I.getName());
  Value *X;
  unsigned Width = Ty->getScalarSizeInBits();
  if (match(L, m_Mul(m_Value(X), m_Specific(R))) && isa<SExtInst>(R) &&
      isa<SExtInst>(X) && (Width == 32 || Width == 16) &&
      productOfExtensionsFits(cast<Instruction>(X), cast<Instruction>(R), Width))
    return ReplaceInstUsesWith(I, X);
  return nullptr;
}

/// True when the reciprocal of \p C is exact, or, when approximation is
/// allowed, \p C and its reciprocal are normal; the reciprocal in \p Inv.
static bool reciprocal(const APFloat &C, APFloat &Inv) {
  Inv = APFloat(C.getSemantics(), 1);
  if (Inv.divide(C, APFloat::rmNearestTiesToEven) != APFloat::opOK &&
      (InstCombineApproxdiv == ApproxdivNone || !C.isNormal()))
    return false;
  return Inv.isNormal();
}

Instruction *InstCombiner::visitFDiv(BinaryOperator &I) {
  Value *L = I.getOperand(0), *R = I.getOperand(1);
  Value *X, *Y;
  if (match(L, m_FNeg(m_Value(X))) && match(R, m_FNeg(m_Value(Y))) &&
      X->getType() == I.getType() && Y->getType() == I.getType())
    return BinaryOperator::CreateFDiv(X, Y, I.getName());
  if (Instruction *NV = approximateDivision(I))
    return NV;
  if (auto *C = dyn_cast<ConstantFP>(R)) {
    APFloat Inv(0.0);
    if (reciprocal(C->getValueAPF(), Inv))
      return BinaryOperator::CreateFMul(L, ConstantFP::get(I.getType(), Inv),
                                        I.getName());
  }
  return commonDivTransforms(I);
}

Instruction *InstCombiner::commonRemTransforms(BinaryOperator &I) {
  Value *L = I.getOperand(0), *R = I.getOperand(1);
  // 0 % X is 0 for integers; a floating-point 0 % X is NaN for X zero or
  // NaN, so it stays.
  if (I.getType()->isIntOrIntVectorTy() && isa<Constant>(L) &&
      cast<Constant>(L)->isNullValue() &&
      !(isa<Constant>(R) && cast<Constant>(R)->isNullValue()))
    return ReplaceInstUsesWith(I, Constant::getNullValue(I.getType()));
  return foldUndefOperand(*this, I);
}

Instruction *InstCombiner::commonIRemTransforms(BinaryOperator &I) {
  if (Instruction *Common = commonRemTransforms(I))
    return Common;
  if (auto *C = dyn_cast<ConstantInt>(I.getOperand(1))) {
    if (C->isZero())
      return nullptr;
    if (C->isOne())
      return ReplaceInstUsesWith(I, Constant::getNullValue(I.getType()));
    if (Instruction *NV = foldIntoSelectOrPhi(I))
      return NV;
    if (isa<Instruction>(I.getOperand(0)) && !I.getType()->isVectorTy() &&
        SimplifyDemandedInstructionBits(I))
      return &I;
  }
  return nullptr;
}

Instruction *InstCombiner::visitURem(BinaryOperator &I) {
  if (Instruction *Common = commonIRemTransforms(I))
    return Common;
  Value *L = I.getOperand(0), *R = I.getOperand(1);
  Type *Ty = I.getType();
  auto MaskBelow = [&](ConstantInt *C, const Twine &Name) {
    return BinaryOperator::CreateAnd(L, SubOne(C), Name);
  };
  auto MaskBelowShifted = [&](Value *, unsigned) {
    Instruction *Mask = InsertNewInstBefore(
        BinaryOperator::CreateAdd(R, Constant::getAllOnesValue(Ty), "tmp"), I);
    return BinaryOperator::CreateAnd(L, Mask);
  };
  if (Instruction *NV = divideByPowerOfTwo(*this, I, MaskBelow, MaskBelowShifted))
    return NV;
  if (L == R)
    return ReplaceInstUsesWith(I, Constant::getNullValue(I.getType()));
  return nullptr;
}

Instruction *InstCombiner::visitSRem(BinaryOperator &I) {
  if (Instruction *Common = commonIRemTransforms(I))
    return Common;
  Value *L = I.getOperand(0), *R = I.getOperand(1);
  Type *Ty = I.getType();
  if (signBitsKnownZero(*this, I))
    return BinaryOperator::CreateURem(L, R, I.getName());
  if (L == R)
    return ReplaceInstUsesWith(I, Constant::getNullValue(Ty));
  return nullptr;
}

Instruction *InstCombiner::visitFRem(BinaryOperator &I) {
  return commonRemTransforms(I);
}
