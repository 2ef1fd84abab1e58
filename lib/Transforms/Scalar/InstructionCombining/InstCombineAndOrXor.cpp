//===- InstCombineAndOrXor.cpp - Rules for and, or and xor ----------------===//
//
// Besides the folds of each operator, the or visitor forms byte swaps (only
// with -instcombine-enable-optimize) and removes a zero test that another
// compare of its chain implies; the and visitor removes a non-zero test the
// same way; both merge two zero tests of masks of one 8-bit value.
//
//===----------------------------------------------------------------------===//

#include "InstCombiner.h"
#include "InstCombineHelpers.h"
#include "InstCombineOptions.h"

#include "velmor/Support/VelmorOptions.h"
#include "velmor/Transforms/Utils/InstructionUtils.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/Intrinsics.h"
#include "llvm/IR/Module.h"
#include "llvm/IR/PatternMatch.h"

using namespace llvm;
using namespace llvm::PatternMatch;
using namespace velmor;

Instruction *InstCombiner::FoldLogOpOfMaskedICmps(ICmpInst *LHS, ICmpInst *RHS,
                                                  bool IsAnd, Instruction &I) {
  if (!areLogOpOfMaskedICmpsFoldable(LHS, RHS, IsAnd, false))
    return nullptr;
  // The masks must be and instructions to be rewritten.
  auto *LA = dyn_cast<BinaryOperator>(LHS->getOperand(0));
  auto *RA = dyn_cast<BinaryOperator>(RHS->getOperand(0));
  if (!LA || !RA)
    return nullptr;
  Value *X = LA->getOperand(0);
  Constant *Mask = ConstantExpr::getOr(cast<Constant>(LA->getOperand(1)),
                                       cast<Constant>(RA->getOperand(1)));
  Instruction *NewAnd = InsertNewInstBefore(
      BinaryOperator::CreateAnd(X, Mask, X->getName() + ".mask"), I);
  return new ICmpInst(LHS->getPredicate(), NewAnd, LHS->getOperand(1));
}

/// Enters the bytes that \p V contributes to a byte swap into \p Bytes
/// (entry k: the value whose mirrored byte lands in byte k); true when \p V
/// is no part of a byte swap.
static bool CollectBSwapParts(Value *V, SmallVectorImpl<Value *> &Bytes) {
  auto *I = dyn_cast<BinaryOperator>(V);
  if (!I)
    return true;
  if (I->getOpcode() == Instruction::Or)
    return CollectBSwapParts(I->getOperand(0), Bytes) ||
           CollectBSwapParts(I->getOperand(1), Bytes);
  unsigned N = Bytes.size();
  unsigned W = I->getType()->getIntegerBitWidth();
  auto Enter = [&](unsigned Slot, Value *X) {
    if (Bytes[Slot] && Bytes[Slot] != X)
      return true;
    Bytes[Slot] = X;
    return false;
  };
  Value *X;
  ConstantInt *Amount, *Mask;
  // X << 8(n-1) puts X's lowest byte on top, X >>u 8(n-1) its top byte
  // lowest; an arithmetic shift would fill the other bytes with sign bits.
  if (match(I, m_Shl(m_Value(X), m_ConstantInt(Amount))) ||
      match(I, m_LShr(m_Value(X), m_ConstantInt(Amount)))) {
    if (Amount->getValue().getLimitedValue(W) != 8 * (N - 1))
      return true;
    return Enter(I->getOpcode() == Instruction::Shl ? N - 1 : 0, X);
  }
  // (X shifted by 8m) and (0xFF << 8k): byte k when the shift brings
  // byte n-1-k there.
  auto *Shift = dyn_cast<BinaryOperator>(I->getOperand(0));
  if (!match(I, m_And(m_Value(), m_ConstantInt(Mask))) || !Shift ||
      !Shift->isShift() || !match(Shift->getOperand(1), m_ConstantInt(Amount)))
    return true;
  uint64_t S = Amount->getValue().getLimitedValue(W);
  if (S % 8 != 0 || S >= W)
    return true;
  const APInt &M = Mask->getValue();
  if (M.countPopulation() != 8 || M.countTrailingZeros() % 8 != 0 ||
      !M.lshr(M.countTrailingZeros()).isMask(8))
    return true;
  unsigned Dest = M.countTrailingZeros() / 8;
  unsigned Moved = S / 8;
  bool Left = Shift->getOpcode() == Instruction::Shl;
  if (Left ? Dest < Moved : Dest + Moved >= N)
    return true;
  unsigned Src = Left ? Dest - Moved : Dest + Moved;
  if (Src != N - 1 - Dest)
    return true;
  return Enter(Dest, Shift->getOperand(0));
}

/// The byte-swapped value of \p I's operands, or null.
static Value *matchBSwap(BinaryOperator &I) {
  auto *Ty = dyn_cast<IntegerType>(I.getType());
  if (!Ty || Ty->getBitWidth() % 16 != 0)
    return nullptr;
  SmallVector<Value *, 8> Bytes(Ty->getBitWidth() / 8, nullptr);
  if (CollectBSwapParts(I.getOperand(0), Bytes) ||
      CollectBSwapParts(I.getOperand(1), Bytes) || !Bytes[0])
    return nullptr;
  for (Value *B : Bytes)
    if (B != Bytes[0])
      return nullptr;
  return Bytes[0];
}

/// True when \p V is icmp \p Pred X, W or icmp swapped-\p Pred W, X (any W),
/// with X in \p X.
static bool isCompareOf(Value *V, ICmpInst::Predicate Pred, Value *&X) {
  auto *Cmp = dyn_cast<ICmpInst>(V);
  if (!Cmp)
    return false;
  if (Cmp->getPredicate() == Pred)
    X = Cmp->getOperand(0);
  else if (Cmp->getPredicate() == ICmpInst::getSwappedPredicate(Pred))
    X = Cmp->getOperand(1);
  else
    return false;
  return true;
}

/// True when \p V is icmp \p Pred X, 0 (the zero on the right).
static bool isZeroTest(Value *V, ICmpInst::Predicate Pred, Value *X) {
  auto *Cmp = dyn_cast<ICmpInst>(V);
  return Cmp && Cmp->getPredicate() == Pred && Cmp->getOperand(0) == X &&
         match(Cmp->getOperand(1), m_Zero()) &&
         isa<ConstantInt>(Cmp->getOperand(1));
}

Instruction *InstCombiner::removeImpliedZeroTest(BinaryOperator &I) {
  bool IsOr = I.getOpcode() == Instruction::Or;
  ICmpInst::Predicate ZeroPred = IsOr ? ICmpInst::ICMP_EQ : ICmpInst::ICMP_NE;
  // X == 0 implies X u<= W, so an or needs no zero test beside it; X u> W
  // implies X != 0, so an and needs no non-zero test beside it.
  ICmpInst::Predicate ImplyingPred =
      IsOr ? ICmpInst::ICMP_ULE : ICmpInst::ICMP_UGT;
  auto Implies = [ImplyingPred](Value *V, Value *&X) {
    return isCompareOf(V, ImplyingPred, X);
  };
  Value *R = I.getOperand(1);
  Value *X = nullptr;
  // Either the zero test is sought for the compare on the right, which is
  // kept, or the compare for the zero test on the right, which goes.
  std::function<bool(Value *)> IsPartner;
  bool KeepRight;
  if (Implies(R, X)) {
    IsPartner = [&](Value *V) { return isZeroTest(V, ZeroPred, X); };
    KeepRight = true;
  } else if (auto *Cmp = dyn_cast<ICmpInst>(R);
             Cmp && isZeroTest(Cmp, ZeroPred, Cmp->getOperand(0))) {
    X = Cmp->getOperand(0);
    IsPartner = [&](Value *V) {
      Value *Y;
      return Implies(V, Y) && Y == X;
    };
    KeepRight = false;
  } else {
    return nullptr;
  }
  if (!AssociativeOpt(I, IsPartner))
    return nullptr;
  return ReplaceInstUsesWith(I, KeepRight ? I.getOperand(1) : I.getOperand(0));
}

Instruction *InstCombiner::foldLogicOfCompares(BinaryOperator &I) {
  if (!isa<ICmpInst>(I.getOperand(1)))
    return nullptr;
  if (Instruction *NV = foldCompareOfSameOperands(I))
    return NV;
  if (Instruction *NV = removeImpliedZeroTest(I))
    return NV;
  return foldCompareConstantPair(I);
}

/// (cast A) op (cast B) is cast (A op B) for two casts of one kind from one
/// integer type, not both of compares, when each cast needs an instruction
/// of its own (its source is no constant and no cast it would merge with).
/// Two truncations stay under -instcombine-enable-trunc-optimize-for-and-or-xor;
/// \p Stop then tells the visitor to end.
static Instruction *foldLogicOfCasts(InstCombiner &IC, BinaryOperator &I,
                                     bool &Stop) {
  Stop = false;
  auto *LC = dyn_cast<CastInst>(I.getOperand(0));
  auto *RC = dyn_cast<CastInst>(I.getOperand(1));
  if (!LC || !RC || LC->getOpcode() != RC->getOpcode())
    return nullptr;
  Value *A = LC->getOperand(0), *B = RC->getOperand(0);
  if (A->getType() != B->getType() || !A->getType()->isIntegerTy() ||
      (isa<CmpInst>(A) && isa<CmpInst>(B)))
    return nullptr;
  for (Value *V : {A, B})
    if (!ValueRequiresCast(LC->getOpcode(), V, I.getType(),
                           &IC.getDataLayout()))
      return nullptr;
  if (InstCombineEnableTruncOptimizeForAndOrXor && isa<TruncInst>(LC)) {
    Stop = true;
    return nullptr;
  }
  Instruction *Op = IC.InsertNewInstBefore(
      BinaryOperator::Create(I.getOpcode(), A, B, I.getName()), I);
  return CastInst::Create(LC->getOpcode(), Op, I.getType());
}

/// (X shift Z) op (Y shift Z), one of the shifts used once, is
/// (X op Y) shift Z.
static Instruction *foldLogicOfShifts(InstCombiner &IC, BinaryOperator &I) {
  auto *LS = dyn_cast<BinaryOperator>(I.getOperand(0));
  auto *RS = dyn_cast<BinaryOperator>(I.getOperand(1));
  if (!LS || !RS || !LS->isShift() || LS->getOpcode() != RS->getOpcode() ||
      LS->getOperand(1) != RS->getOperand(1) ||
      (!LS->hasOneUse() && !RS->hasOneUse()))
    return nullptr;
  Instruction *Op = IC.InsertNewInstBefore(
      BinaryOperator::Create(I.getOpcode(), LS->getOperand(0),
                             RS->getOperand(0), LS->getName()),
      I);
  return BinaryOperator::Create(LS->getOpcode(), Op, LS->getOperand(1));
}

/// (A op B) & M, op an or or xor used only here, is A op (B & M) when A, no
/// constant, has no bit outside M; the same with A and B exchanged. The new
/// and is named after the operand it masks with ".masked".
static Instruction *pushMaskIntoOperand(InstCombiner &IC, BinaryOperator &I,
                                        ConstantInt *Mask) {
  auto *Op = dyn_cast<BinaryOperator>(I.getOperand(0));
  if (!Op || !Op->hasOneUse() || (Op->getOpcode() != Instruction::Or &&
                                  Op->getOpcode() != Instruction::Xor))
    return nullptr;
  APInt Outside = ~Mask->getValue();
  for (unsigned Idx = 0; Idx != 2; ++Idx) {
    Value *Kept = Op->getOperand(Idx), *Masked = Op->getOperand(1 - Idx);
    // Not for a constant: (B & M) op C is no simpler than (B op C) & M, and
    // with the constant on either side, as the or or xor may not have been
    // put in order yet, the result would depend on the order of visits.
    if (isa<Constant>(Kept) || !IC.MaskedValueIsZero(Kept, Outside))
      continue;
    Instruction *NewAnd = IC.InsertNewInstBefore(
        BinaryOperator::CreateAnd(Masked, Mask, Masked->getName() + ".masked"),
        I);
    return Idx == 0 ? BinaryOperator::Create(Op->getOpcode(), Kept, NewAnd)
                    : BinaryOperator::Create(Op->getOpcode(), NewAnd, Kept);
  }
  return nullptr;
}

/// (fcmp ord x, C1) & (fcmp ord y, C2) is fcmp ord x, y, and
/// (fcmp uno x, C1) | (fcmp uno y, C2) is fcmp uno x, y, for floating-point
/// constants C1 and C2: a constant is never a NaN unless it is one, and then
/// the pair is false (ord) or true (uno). \p Pred is ord for and, uno for
/// or. Only with -instcombine-enable-optimize.
static Instruction *foldNaNTestPair(InstCombiner &IC, BinaryOperator &I,
                                    FCmpInst::Predicate Pred) {
  if (!InstCombineEnableOpt)
    return nullptr;
  auto *LC = dyn_cast<FCmpInst>(I.getOperand(0));
  auto *RC = dyn_cast<FCmpInst>(I.getOperand(1));
  if (!LC || !RC || LC->getPredicate() != Pred ||
      RC->getPredicate() != Pred ||
      LC->getOperand(0)->getType() != RC->getOperand(0)->getType())
    return nullptr;
  auto *LK = dyn_cast<ConstantFP>(LC->getOperand(1));
  auto *RK = dyn_cast<ConstantFP>(RC->getOperand(1));
  if (!LK || !RK)
    return nullptr;
  if (LK->getValueAPF().isNaN() || RK->getValueAPF().isNaN())
    return IC.ReplaceInstUsesWith(
        I, ConstantInt::get(I.getType(), Pred == FCmpInst::FCMP_UNO));
  return new FCmpInst(Pred, LC->getOperand(0), RC->getOperand(0));
}

/// X op ~X is \p WithComplement; ~A op ~B, both nots used once, is
/// ~(A \p Dual B), named after \p I with ".demorgan".
static Instruction *foldComplements(InstCombiner &IC, BinaryOperator &I,
                                    Constant *WithComplement,
                                    Instruction::BinaryOps Dual) {
  Value *L = I.getOperand(0), *R = I.getOperand(1), *A, *B;
  if (match(L, m_Not(m_Specific(R))) || match(R, m_Not(m_Specific(L))))
    return IC.ReplaceInstUsesWith(I, WithComplement);
  if (!match(L, m_OneUse(m_Not(m_Value(A)))) ||
      !match(R, m_OneUse(m_Not(m_Value(B)))))
    return nullptr;
  Instruction *Inner = IC.InsertNewInstBefore(
      BinaryOperator::Create(Dual, A, B, I.getName() + ".demorgan"), I);
  return BinaryOperator::CreateNot(Inner);
}

/// The first rules of and and or: X op undef is \p UndefResult (unless
/// -instcombine-disable-undef-optimize), X op X is X, and a scalar goes
/// through the demanded bits with all bits demanded.
static Instruction *foldUndefSameOrDemanded(InstCombiner &IC,
                                           BinaryOperator &I,
                                           Constant *UndefResult) {
  Value *L = I.getOperand(0), *R = I.getOperand(1);
  if (isa<UndefValue>(R) && !InstCombineDisableUndefOpt)
    return IC.ReplaceInstUsesWith(I, UndefResult);
  if (L == R)
    return IC.ReplaceInstUsesWith(I, L);
  if (!I.getType()->isVectorTy() && IC.SimplifyDemandedInstructionBits(I))
    return &I;
  return nullptr;
}

Instruction *InstCombiner::visitAnd(BinaryOperator &I) {
  bool Changed = SimplifyCommutative(I);
  Value *L = I.getOperand(0), *R = I.getOperand(1);
  Type *Ty = I.getType();
  if (Instruction *NV =
          foldUndefSameOrDemanded(*this, I, Constant::getNullValue(Ty)))
    return NV;
  if (Ty->isVectorTy()) {
    if (match(R, m_Zero()))
      return ReplaceInstUsesWith(I, R);
    if (match(R, m_AllOnes()))
      return ReplaceInstUsesWith(I, L);
  }
  if (auto *Mask = dyn_cast<ConstantInt>(R)) {
    if (Instruction *NV = pushMaskIntoOperand(*this, I, Mask))
      return NV;
    if (Instruction *NV = foldAndWithConstant(I, Mask))
      return NV;
    if (Instruction *NV = foldIntoSelectOrPhi(I))
      return NV;
  }

  Value *B;
  // A & ~A is 0; ~A & ~B is ~(A | B).
  if (Instruction *NV = foldComplements(*this, I, Constant::getNullValue(Ty),
                                        Instruction::Or))
    return NV;
  // (A | B) & A is A.
  if (match(L, m_c_Or(m_Specific(R), m_Value())))
    return ReplaceInstUsesWith(I, R);
  if (match(R, m_c_Or(m_Specific(L), m_Value())))
    return ReplaceInstUsesWith(I, L);
  // (A | B) & ~(A & B) is A ^ B, in either order.
  for (unsigned Idx = 0; Idx != 2; ++Idx) {
    Value *A;
    if (match(I.getOperand(Idx), m_Or(m_Value(A), m_Value(B))) &&
        match(I.getOperand(1 - Idx),
              m_Not(m_c_And(m_Specific(A), m_Specific(B)))))
      return BinaryOperator::CreateXor(A, B);
  }
  // A & (A ^ B) is A & ~B. Not for a constant A: the demanded bits of
  // C & ~B shrink the not's all-ones to C, giving back C & (C ^ B), so the
  // two rules would undo each other for ever.
  for (unsigned Idx = 0; Idx != 2; ++Idx) {
    Value *Self = I.getOperand(Idx), *Other = I.getOperand(1 - Idx);
    if (!isa<Constant>(Self) &&
        match(Other, m_OneUse(m_c_Xor(m_Specific(Self), m_Value(B)))) &&
        !isa<Constant>(B)) {
      Instruction *NotB =
          InsertNewInstBefore(BinaryOperator::CreateNot(B, "tmp"), I);
      return BinaryOperator::CreateAnd(Self, NotB);
    }
  }

  if (Instruction *NV = foldLogicOfCompares(I))
    return NV;
  bool Stop;
  if (Instruction *NV = foldLogicOfCasts(*this, I, Stop))
    return NV;
  if (Stop)
    return Changed ? &I : nullptr;
  if (Instruction *NV = foldLogicOfShifts(*this, I))
    return NV;
  if (Instruction *NV = foldNaNTestPair(*this, I, FCmpInst::FCMP_ORD))
    return NV;
  return Changed ? &I : nullptr;
}

Instruction *InstCombiner::visitOr(BinaryOperator &I) {
  bool Changed = SimplifyCommutative(I);
  Value *L = I.getOperand(0), *R = I.getOperand(1);
  Type *Ty = I.getType();
  if (Instruction *NV =
          foldUndefSameOrDemanded(*this, I, Constant::getAllOnesValue(Ty)))
    return NV;
  if (Ty->isVectorTy() && (match(R, m_Zero()) || match(R, m_AllOnes()))) {
    // Held back by default: the visit stops.
    if (!InstCombineEnableOpt)
      return nullptr;
    return ReplaceInstUsesWith(I, match(R, m_Zero()) ? L : R);
  }

  Value *X, *A, *B;
  ConstantInt *C1;
  if (auto *C2 = dyn_cast<ConstantInt>(R)) {
    // (X & C1) | C2 is (X | C2) & (C1 | C2); (X ^ C1) | C2 is
    // (X | C2) ^ (C1 & ~C2).
    if (L->hasOneUse() && match(L, m_And(m_Value(X), m_ConstantInt(C1)))) {
      Instruction *Or = InsertNewInstBefore(
          BinaryOperator::CreateOr(X, C2, L->getName()), I);
      return BinaryOperator::CreateAnd(
          Or, ConstantInt::get(Ty, C1->getValue() | C2->getValue()));
    }
    if (L->hasOneUse() && match(L, m_Xor(m_Value(X), m_ConstantInt(C1)))) {
      Instruction *Or = InsertNewInstBefore(
          BinaryOperator::CreateOr(X, C2, L->getName()), I);
      return BinaryOperator::CreateXor(
          Or, ConstantInt::get(Ty, C1->getValue() & ~C2->getValue()));
    }
    if (Instruction *NV = foldIntoSelectOrPhi(I))
      return NV;
  }

  // (A & B) | A is A.
  if (match(L, m_c_And(m_Specific(R), m_Value())))
    return ReplaceInstUsesWith(I, R);
  if (match(R, m_c_And(m_Specific(L), m_Value())))
    return ReplaceInstUsesWith(I, L);

  // Byte swaps, held back by default.
  if (InstCombineEnableOpt &&
      (match(L, m_Or(m_Value(), m_Value())) ||
       match(R, m_Or(m_Value(), m_Value())) ||
       (isa<BinaryOperator>(L) && isa<BinaryOperator>(R))))
    if (Value *V = matchBSwap(I)) {
      Function *BSwap = Intrinsic::getDeclaration(
          I.getModule(), Intrinsic::bswap, {Ty});
      return CallInst::Create(BSwap, {V});
    }

  // (X ^ C) | Y is (X | Y) ^ C when Y has no bit of C.
  for (unsigned Idx = 0; Idx != 2; ++Idx) {
    Value *Op = I.getOperand(Idx), *Y = I.getOperand(1 - Idx);
    if (Op->hasOneUse() && match(Op, m_Xor(m_Value(X), m_ConstantInt(C1))) &&
        MaskedValueIsZero(Y, C1->getValue())) {
      Instruction *Or = InsertNewInstBefore(
          BinaryOperator::CreateOr(X, Y, L->getName()), I);
      return BinaryOperator::CreateXor(Or, C1);
    }
  }

  // (A & C) | (B & D): an addition above a low mask, or a common factor.
  Value *C, *D;
  if (match(L, m_And(m_Value(A), m_Value(C))) &&
      match(R, m_And(m_Value(B), m_Value(D)))) {
    ConstantInt *CA = dyn_cast<ConstantInt>(C), *CB = dyn_cast<ConstantInt>(D);
    if (CA && CB && CA->getValue() == ~CB->getValue()) {
      // ((V + N) & ~Low) | (V & Low) is V + N when N has no bit in Low.
      for (unsigned Idx = 0; Idx != 2; ++Idx) {
        Value *Sum = Idx ? B : A, *V = Idx ? A : B;
        const APInt &Low = (Idx ? CA : CB)->getValue();
        if (!Low.isMask() || !isa<BinaryOperator>(Sum) ||
            cast<BinaryOperator>(Sum)->getOpcode() != Instruction::Add)
          continue;
        auto *Add = cast<BinaryOperator>(Sum);
        for (unsigned Side = 0; Side != 2; ++Side)
          if (Add->getOperand(Side) == V &&
              MaskedValueIsZero(Add->getOperand(1 - Side), Low))
            return ReplaceInstUsesWith(I, Add);
      }
    }
    if (L->hasOneUse() || R->hasOneUse()) {
      Value *Common = nullptr, *P = nullptr, *Q = nullptr;
      if (A == B) {
        Common = A, P = C, Q = D;
      } else if (A == D) {
        Common = A, P = C, Q = B;
      } else if (C == B) {
        Common = C, P = A, Q = D;
      } else if (C == D) {
        Common = C, P = A, Q = B;
      }
      if (Common) {
        Instruction *Or =
            InsertNewInstBefore(BinaryOperator::CreateOr(P, Q, "tmp"), I);
        return BinaryOperator::CreateAnd(Common, Or);
      }
    }
  }

  if (Instruction *NV = foldLogicOfShifts(*this, I))
    return NV;

  // ~A | A is all ones; ~A | ~B is ~(A & B).
  if (Instruction *NV = foldComplements(
          *this, I, Constant::getAllOnesValue(Ty), Instruction::And))
    return NV;

  if (Instruction *NV = foldLogicOfCompares(I))
    return NV;

  bool Stop;
  if (Instruction *NV = foldLogicOfCasts(*this, I, Stop))
    return NV;
  if (Stop)
    return Changed ? &I : nullptr;
  if (Instruction *NV = foldNaNTestPair(*this, I, FCmpInst::FCMP_UNO))
    return NV;
  return Changed ? &I : nullptr;
}

Instruction *InstCombiner::visitXor(BinaryOperator &I) {
  bool Changed = SimplifyCommutative(I);
  Value *L = I.getOperand(0), *R = I.getOperand(1);
  Type *Ty = I.getType();
  if (isa<UndefValue>(R) && !InstCombineDisableUndefOpt) {
    if (isa<UndefValue>(L))
      return ReplaceInstUsesWith(I, Constant::getNullValue(Ty));
    return ReplaceInstUsesWith(I, R);
  }
  if (Ty->isVectorTy() && match(R, m_Zero())) {
    // Held back by default: the visit stops.
    if (!InstCombineEnableOpt)
      return nullptr;
    return ReplaceInstUsesWith(I, L);
  }
  // X ^ X is 0, also with the first X further up a chain of xors.
  if (AssociativeOpt(I, [&](Value *V) { return V == R; }))
    return ReplaceInstUsesWith(I, Constant::getNullValue(Ty));
  L = I.getOperand(0);
  if (!Ty->isVectorTy() && SimplifyDemandedInstructionBits(I))
    return &I;

  Value *X, *Y;
  // ~~X is X; ~(~X & Y) is X | ~Y and ~(~X | Y) is X & ~Y.
  if (match(&I, m_Not(m_Not(m_Value(X)))))
    return ReplaceInstUsesWith(I, X);
  if (match(R, m_AllOnes()) && L->hasOneUse()) {
    auto *Inner = dyn_cast<BinaryOperator>(L);
    if (Inner && (Inner->getOpcode() == Instruction::And ||
                  Inner->getOpcode() == Instruction::Or)) {
      for (unsigned Idx = 0; Idx != 2; ++Idx)
        if (match(Inner->getOperand(Idx), m_Not(m_Value(X)))) {
          Y = Inner->getOperand(1 - Idx);
          Instruction *NotY = InsertNewInstBefore(
              BinaryOperator::CreateNot(Y, Y->getName() + ".not"), I);
          return BinaryOperator::Create(Inner->getOpcode() == Instruction::And
                                            ? Instruction::Or
                                            : Instruction::And,
                                        X, NotY);
        }
    }
  }

  if (auto *C = dyn_cast<ConstantInt>(R)) {
    // Inverting a compare used once.
    if (C->isOne() && Ty->isIntegerTy(1) && L->hasOneUse())
      if (auto *Cmp = dyn_cast<CmpInst>(L)) {
        Cmp->setPredicate(Cmp->getInversePredicate());
        return ReplaceInstUsesWith(I, Cmp);
      }
    ConstantInt *K;
    const APInt &CV = C->getValue();
    if (L->hasOneUse()) {
      // ~(K - X) is X + (-K - 1); ~(X + K) is (-K - 1) - X.
      if (C->isMinusOne() && match(L, m_Sub(m_ConstantInt(K), m_Value(X))))
        return BinaryOperator::CreateAdd(
            X, ConstantInt::get(Ty, -K->getValue() - 1));
      if (C->isMinusOne() && match(L, m_Add(m_Value(X), m_ConstantInt(K))))
        return BinaryOperator::CreateSub(
            ConstantInt::get(Ty, -K->getValue() - 1), X);
      // (X + K) ^ signbit is X + (K + signbit).
      if (CV.isSignMask() && match(L, m_Add(m_Value(X), m_ConstantInt(K))))
        return BinaryOperator::CreateAdd(X,
                                         ConstantInt::get(Ty, K->getValue() + CV));
    }
    // (X | K) ^ C is X ^ (K ^ C) when X has no bit of K.
    auto *Or = dyn_cast<BinaryOperator>(L);
    if (Or && Or->getOpcode() == Instruction::Or && Or->hasOneUse() &&
        match(Or->getOperand(1), m_ConstantInt(K)) &&
        MaskedValueIsZero(Or->getOperand(0), K->getValue())) {
      I.setOperand(0, Or->getOperand(0));
      I.setOperand(1, ConstantInt::get(Ty, K->getValue() ^ CV));
      AddToWorkList(Or);
      return &I;
    }
    if (Instruction *NV = foldIntoSelectOrPhi(I))
      return NV;
  }

  // ~X ^ X is all ones.
  if (match(L, m_Not(m_Specific(R))) || match(R, m_Not(m_Specific(L))))
    return ReplaceInstUsesWith(I, Constant::getAllOnesValue(Ty));

  // An xor with an operation that shares an operand with its other side.
  for (unsigned Idx = 0; Idx != 2; ++Idx) {
    Value *Self = I.getOperand(Idx), *Other = I.getOperand(1 - Idx);
    // (A ^ B) ^ A is B.
    if (match(Other, m_c_Xor(m_Specific(Self), m_Value(Y))))
      return ReplaceInstUsesWith(I, Y);
    // (A | B) ^ B is A & ~B.
    if (match(Other, m_OneUse(m_c_Or(m_Specific(Self), m_Value(X))))) {
      Instruction *NotB =
          InsertNewInstBefore(BinaryOperator::CreateNot(Self, "tmp"), I);
      return BinaryOperator::CreateAnd(X, NotB);
    }
    // (A & B) ^ B is ~A & B, unless B is a constant.
    if (!isa<Constant>(Self) &&
        match(Other, m_OneUse(m_c_And(m_Specific(Self), m_Value(X))))) {
      Instruction *NotA =
          InsertNewInstBefore(BinaryOperator::CreateNot(X, "tmp"), I);
      return BinaryOperator::CreateAnd(NotA, Self);
    }
  }

  if (Instruction *NV = foldCompareOfSameOperands(I))
    return NV;
  bool Stop;
  if (Instruction *NV = foldLogicOfCasts(*this, I, Stop))
    return NV;
  return Changed ? &I : nullptr;
}
