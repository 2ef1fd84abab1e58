//===- InstCombineMulShift.cpp - Rules for mul and the shifts -------------===//
//
// A multiplication of a left shift merges only into a small or power-of-two
// product, a left shift of a multiplication only when the code-size hook
// allows it, and two shifts merge only while their amounts add up to less
// than the width. The product of two right-shifted values becomes one right
// shift of a product when no bit is lost.
//
//===----------------------------------------------------------------------===//

#include "InstCombiner.h"
#include "InstCombineHelpers.h"
#include "InstCombineOptions.h"

#include "velmor/Transforms/Utils/InstructionUtils.h"

#include "velmor/Support/ErrorHandling.h"

#include "llvm/Analysis/ValueTracking.h"
#include "llvm/Support/KnownBits.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/PatternMatch.h"

using namespace llvm;
using namespace llvm::PatternMatch;
using namespace velmor;

namespace {
/// One operand of a product of right-shifted values: X lshr Amount, with a
/// mask on X still to be inserted when the operand was (Y lshr C) and K.
struct ShiftedOperand {
  Value *X = nullptr;
  ConstantInt *Amount = nullptr;
  Instruction *PendingAnd = nullptr;
};
} // namespace

/// Reads \p V as a right-shifted operand of a product in \p W bits.
static bool readShiftedOperand(Value *V, unsigned W, ShiftedOperand &Op) {
  Value *X, *Y;
  ConstantInt *C, *K;
  bool Check = !InstCombineMulByLShrInvalidatesCondition;
  if (match(V, m_LShr(m_Value(X), m_ConstantInt(C)))) {
    uint64_t S = C->getValue().getLimitedValue(W);
    if (Check && match(X, m_And(m_Value(Y), m_ConstantInt(K)))) {
      uint64_t K32 = K->getValue().getLoBits(32).getZExtValue();
      uint64_t Shifted = S >= 64 ? 0 : K32 >> S;
      if (K32 > 0x7FFF && Shifted <= 0xFFFF)
        return false;
    }
    Op.X = X;
    Op.Amount = C;
    return true;
  }
  if (match(V, m_And(m_LShr(m_Value(Y), m_ConstantInt(C)), m_ConstantInt(K)))) {
    uint64_t S = C->getValue().getLimitedValue(W);
    uint64_t K32 = K->getValue().getLoBits(32).getZExtValue();
    // M = K32 * 2^S must stay below 2^W; computed wide enough that no
    // shift reaches the width.
    if (S >= W)
      return false;
    APInt Wide = APInt(128, K32) << S;
    if (W < 128 && Wide.uge(APInt::getOneBitSet(128, W)))
      return false;
    uint64_t M = Wide.getLoBits(64).getZExtValue();
    if (Wide.getActiveBits() > 64)
      return false;
    if (Check && K32 <= 0xFFFF && M > 0x7FFF)
      return false;
    Op.PendingAnd = BinaryOperator::CreateAnd(
        Y, ConstantInt::get(V->getType(), M), V->getName());
    Op.X = Op.PendingAnd;
    Op.Amount = C;
    return true;
  }
  return false;
}

Instruction *InstCombiner::transformMulOfShiftedValues(BinaryOperator &I) {
  auto *Ty = dyn_cast<IntegerType>(I.getType());
  if (!Ty)
    return nullptr;
  unsigned W = Ty->getBitWidth();
  ShiftedOperand Ops[2];
  bool Ok = readShiftedOperand(I.getOperand(0), W, Ops[0]) &&
            readShiftedOperand(I.getOperand(1), W, Ops[1]);
  APInt Max[2] = {APInt(W, 0), APInt(W, 0)};
  uint64_t T[2] = {0, 0};
  for (unsigned Idx = 0; Ok && Idx != 2; ++Idx) {
    T[Idx] = Ops[Idx].Amount->getValue().getLimitedValue(W);
    if (T[Idx] == 0 || T[Idx] >= W) {
      Ok = false;
      break;
    }
    // A pending mask clears the low bits itself.
    if (!Ops[Idx].PendingAnd &&
        !MaskedValueIsZero(Ops[Idx].X, APInt::getLowBitsSet(W, T[Idx])))
      Ok = false;
    // A pending mask M leaves every bit outside M zero.
    KnownBits KB(W);
    if (Ops[Idx].PendingAnd)
      KB.Zero = ~cast<ConstantInt>(Ops[Idx].PendingAnd->getOperand(1))->getValue();
    else
      KB = computeKnownBits(Ops[Idx].X, *TD);
    APInt Min(W, 0);
    ComputeUnsignedMinMaxValuesFromKnownBits(Ty, KB.Zero, KB.One, Min,
                                             Max[Idx]);
  }
  if (Ok && (T[0] + T[1] >= W || MultiplyOverflows(Max[0], Max[1], false)))
    Ok = false;
  if (!Ok) {
    for (ShiftedOperand &Op : Ops)
      if (Op.PendingAnd)
        Op.PendingAnd->deleteValue();
    return nullptr;
  }
  for (ShiftedOperand &Op : Ops)
    if (Op.PendingAnd)
      InsertNewInstBefore(Op.PendingAnd, I);
  Instruction *Product = InsertNewInstBefore(
      BinaryOperator::CreateMul(Ops[0].X, Ops[1].X, I.getName()), I);
  return BinaryOperator::CreateLShr(
      Product, ConstantInt::get(Ty, Ops[0].Amount->getValue() +
                                        Ops[1].Amount->getValue()));
}

Instruction *InstCombiner::visitMul(BinaryOperator &I) {
  bool Changed = SimplifyCommutative(I);
  Value *L = I.getOperand(0), *R = I.getOperand(1);
  Type *Ty = I.getType();

  if (isa<UndefValue>(R) && !Ty->isFPOrFPVectorTy() &&
      !InstCombineDisableUndefOpt)
    return ReplaceInstUsesWith(I, Constant::getNullValue(Ty));

  if (auto *C = dyn_cast<ConstantInt>(R)) {
    unsigned W = C->getBitWidth();
    Value *X;
    ConstantInt *C1;
    if (match(L, m_Shl(m_Value(X), m_ConstantInt(C1))) &&
        C1->getValue().ult(W)) {
      APInt V = C->getValue() << C1->getValue().getZExtValue();
      if (V.isPowerOf2() || V.ult(128))
        return BinaryOperator::CreateMul(X, ConstantInt::get(Ty, V));
    }
    if (C->isZero())
      return ReplaceInstUsesWith(I, C);
    if (C->isOne())
      return ReplaceInstUsesWith(I, L);
    if (C->isMinusOne())
      return BinaryOperator::CreateNeg(L, I.getName());
    if (C->getValue().isPowerOf2())
      return BinaryOperator::CreateShl(
          L, ConstantInt::get(Ty, C->getValue().logBase2()));
  } else if (auto *CF = dyn_cast<ConstantFP>(R)) {
    if (CF->isExactlyValue(0.0) && InstCombineEnableMulByFloatZero)
      return ReplaceInstUsesWith(I, CF);
    if (CF->isExactlyValue(1.0) && (Ty->isFloatTy() || Ty->isDoubleTy()))
      return ReplaceInstUsesWith(I, L);
  }

  if (auto *C2 = dyn_cast<ConstantInt>(R)) {
    Value *X;
    ConstantInt *C1;
    if (L->hasOneUse() && match(L, m_Add(m_Value(X), m_ConstantInt(C1)))) {
      Instruction *Mul =
          InsertNewInstBefore(BinaryOperator::CreateMul(X, C2, "tmp"), I);
      return BinaryOperator::CreateAdd(
          Mul, ConstantInt::get(I.getContext(), C1->getValue() * C2->getValue()));
    }
  }
  if (isa<Constant>(R))
    if (Instruction *NV = foldIntoSelectOrPhi(I))
      return NV;

  if (Value *X = dyn_castNegVal(L))
    if (!isa<Constant>(L))
      if (Value *Y = dyn_castNegVal(R))
        if (!isa<Constant>(R))
          return Ty->isFPOrFPVectorTy() ? BinaryOperator::CreateFMul(X, Y)
                                        : BinaryOperator::CreateMul(X, Y);

  if (I.getType()->isFPOrFPVectorTy())
    if (Instruction *NV = approximateProductOfQuotients(I))
      return NV;

  if (!InstCombineDisableMulByLShr)
    if (Instruction *NV = transformMulOfShiftedValues(I))
      return NV;

  return Changed ? &I : nullptr;
}

Instruction *InstCombiner::commonShiftTransforms(BinaryOperator &I) {
  Value *Op0 = I.getOperand(0), *Op1 = I.getOperand(1);
  if (Op0->getType() != Op1->getType())
    VELMOR_INTERNAL_ERROR("");
  if (match(Op1, m_Zero()) || match(Op0, m_Zero()))
    return ReplaceInstUsesWith(I, Op0);
  if (!InstCombineDisableUndefOpt && (isa<UndefValue>(Op0) || isa<UndefValue>(Op1))) {
    if (I.getOpcode() == Instruction::AShr)
      return ReplaceInstUsesWith(I, Op0);
    return ReplaceInstUsesWith(I, Constant::getNullValue(I.getType()));
  }
  if (isa<Constant>(Op0))
    if (auto *Sel = dyn_cast<SelectInst>(Op1))
      if (Instruction *NV = FoldOpIntoSelect(I, Sel))
        return NV;
  if (auto *C = dyn_cast<ConstantInt>(Op1))
    return FoldShiftByConstant(Op0, C, I);
  return nullptr;
}

Instruction *InstCombiner::FoldShiftByConstant(Value *Op0, ConstantInt *Op1,
                                               BinaryOperator &I) {
  unsigned W = Op1->getBitWidth();
  if (!I.getType()->isVectorTy() && SimplifyDemandedInstructionBits(I))
    return &I;
  if (Instruction *NV = foldIntoSelectOrPhi(I))
    return NV;
  if (Op1->getValue().uge(W))
    return nullptr;
  uint64_t T2 = Op1->getZExtValue();
  Instruction::BinaryOps Opc = I.getOpcode();
  Type *Ty = I.getType();
  Value *X;
  ConstantInt *C1;

  if (Opc == Instruction::Shl &&
      match(Op0, m_OneUse(m_Mul(m_Value(X), m_ConstantInt(C1))))) {
    if (IsUnprofitableConversionShlToMul(&I))
      return nullptr;
    return BinaryOperator::CreateMul(X,
                                     ConstantInt::get(Ty, C1->getValue() << T2));
  }

  APInt AllOnes = APInt::getAllOnes(W);
  auto Mask = [&](Value *V, const APInt &M) {
    return BinaryOperator::CreateAnd(V, ConstantInt::get(Ty, M));
  };
  auto *BO = dyn_cast<BinaryOperator>(Op0);
  if (BO && BO->hasOneUse()) {
    Instruction::BinaryOps BOpc = BO->getOpcode();
    bool Commutes = BOpc == Instruction::Add || BOpc == Instruction::And ||
                    BOpc == Instruction::Or || BOpc == Instruction::Xor;
    if (Opc == Instruction::Shl && (Commutes || BOpc == Instruction::Sub)) {
      // (Y op (X >> C)) << C is ((Y << C) op X) & (-1 << C), and the same
      // with the shifted term first; held back by default, and their
      // presence then leaves the shift alone.
      auto RightShiftedBySame = [&](Value *V, Value *&X) {
        return V->hasOneUse() &&
               (match(V, m_LShr(m_Value(X), m_Specific(Op1))) ||
                match(V, m_AShr(m_Value(X), m_Specific(Op1))));
      };
      for (unsigned Idx = Commutes ? 0 : 1; Idx != 2; ++Idx) {
        // Idx 0: the shifted term second; Idx 1: first.
        Value *Shifted = BO->getOperand(Idx ? 0 : 1);
        Value *Y = BO->getOperand(Idx ? 1 : 0);
        if (!RightShiftedBySame(Shifted, X))
          continue;
        if (!InstCombineEnableOpt)
          return nullptr;
        Instruction *YS = InsertNewInstBefore(
            BinaryOperator::CreateShl(Y, Op1, BO->getName()), I);
        Instruction *Op = InsertNewInstBefore(
            Idx ? BinaryOperator::Create(BOpc, X, YS, Shifted->getName())
                : BinaryOperator::Create(BOpc, YS, X, Shifted->getName()),
            I);
        return Mask(Op, AllOnes.shl(T2));
      }
      // (Y op ((X >> C) & K)) << C is (Y << C) op (X & (K << C)), and the
      // same with the masked term first.
      for (unsigned Idx = Commutes ? 0 : 1; Idx != 2; ++Idx) {
        Value *Masked = BO->getOperand(Idx ? 0 : 1);
        Value *Y = BO->getOperand(Idx ? 1 : 0);
        ConstantInt *K;
        Value *Shift;
        if (!Masked->hasOneUse() ||
            !match(Masked, m_And(m_Value(Shift), m_ConstantInt(K))) ||
            !Shift->hasOneUse() ||
            !(match(Shift, m_LShr(m_Value(X), m_Specific(Op1))) ||
              match(Shift, m_AShr(m_Value(X), m_Specific(Op1)))))
          continue;
        Instruction *YS = InsertNewInstBefore(
            BinaryOperator::CreateShl(Y, Op1, BO->getName()), I);
        Instruction *XM = InsertNewInstBefore(
            BinaryOperator::CreateAnd(
                X, ConstantInt::get(Ty, K->getValue().shl(T2)),
                X->getName() + ".mask"),
            I);
        return Idx ? BinaryOperator::Create(BOpc, XM, YS)
                   : BinaryOperator::Create(BOpc, YS, XM);
      }
    }

    // (X op C) shift T is (X shift T) op (C shift T) for a bitwise op, and
    // for an addition under a left shift, held back by default (the shift
    // pair rules follow then).
    ConstantInt *C;
    if (match(BO->getOperand(1), m_ConstantInt(C))) {
      bool Valid = false, HighBitSet = false;
      switch (BOpc) {
      case Instruction::Add:
        Valid = Opc == Instruction::Shl && InstCombineEnableOpt;
        break;
      case Instruction::And:
        Valid = true;
        HighBitSet = true;
        break;
      case Instruction::Or:
      case Instruction::Xor:
        Valid = true;
        break;
      default:
        break;
      }
      if (Valid && Opc == Instruction::AShr)
        Valid = C->getValue().isSignBitSet() == HighBitSet;
      if (Valid) {
        Instruction *Shift = InsertNewInstBefore(
            BinaryOperator::Create(Opc, BO->getOperand(0), Op1), I);
        Shift->takeName(BO);
        return BinaryOperator::Create(
            BOpc, Shift, ConstantExpr::get(Opc, C, Op1));
      }
    }
  }

  // A shift of a shift by constants.
  auto *Inner = dyn_cast<BinaryOperator>(Op0);
  if (!Inner || !Inner->isShift() ||
      !match(Inner->getOperand(1), m_ConstantInt(C1)) || !C1->getValue().ult(W))
    return nullptr;
  uint64_t T1 = C1->getZExtValue();
  Instruction::BinaryOps InnerOpc = Inner->getOpcode();
  Value *Y = Inner->getOperand(0);
  // An inner shift by 0 is removed first; the rules below rely on T1 > 0.
  if (T1 == 0)
    return nullptr;
  if (T1 + T2 < W) {
    Constant *Sum = ConstantInt::get(Ty, T1 + T2);
    if (InnerOpc == Opc)
      return BinaryOperator::Create(Opc, Y, Sum);
    if (InnerOpc == Instruction::LShr && Opc == Instruction::AShr)
      return BinaryOperator::CreateLShr(Y, Sum);
    if (InnerOpc == Instruction::AShr && Opc == Instruction::LShr) {
      Instruction *Shift = InsertNewInstBefore(
          BinaryOperator::CreateAShr(Y, Sum, Inner->getName()), I);
      return Mask(Shift, AllOnes.lshr(T2));
    }
  }
  bool InnerRight = InnerOpc != Instruction::Shl;
  if (InnerRight == (Opc != Instruction::Shl))
    return nullptr;
  // One left and one right shift.
  if (T1 == T2) {
    // (X >> s) << s and (X << s) >>u s keep X's bits under a mask.
    if (Opc == Instruction::Shl)
      return Mask(Y, AllOnes.shl(T2));
    if (Opc == Instruction::LShr)
      return Mask(Y, AllOnes.lshr(T2));
    // (X << s) >>s s with w - s a standard width is a sign extension of
    // the low bits.
    unsigned Narrow = W - T1;
    if (Narrow == 1 || Narrow == 8 || Narrow == 16 || Narrow == 32 ||
        Narrow == 64 || Narrow == 128) {
      Type *NarrowTy = IntegerType::get(I.getContext(), Narrow);
      Instruction *Trunc =
          InsertNewInstBefore(new TruncInst(Y, NarrowTy, "sext"), I);
      return new SExtInst(Trunc, Ty);
    }
    return nullptr;
  }
  if (Opc == Instruction::AShr)
    return nullptr;
  if (T1 < T2) {
    // (X >> t1) << t2 is (X << (t2 - t1)) under a mask; (X << t1) >>u t2
    // is (X >>u (t2 - t1)) under a mask.
    Constant *Diff = ConstantInt::get(Ty, T2 - T1);
    if (Opc == Instruction::Shl) {
      Instruction *Shift = InsertNewInstBefore(
          BinaryOperator::CreateShl(Y, Diff, Inner->getName()), I);
      return Mask(Shift, AllOnes.shl(T2));
    }
    Instruction *Shift = InsertNewInstBefore(
        BinaryOperator::CreateLShr(Y, Diff, Inner->getName()), I);
    return Mask(Shift, AllOnes.lshr(T2));
  }
  Constant *Diff = ConstantInt::get(Ty, T1 - T2);
  if (Opc == Instruction::Shl) {
    // (X >> t1) << t2 with t1 > t2 is X >> (t1 - t2) under a mask.
    Instruction *Shift = InsertNewInstBefore(
        BinaryOperator::Create(InnerOpc, Y, Diff, Inner->getName()), I);
    return Mask(Shift, AllOnes.shl(T2));
  }
  // (X << t1) >>u t2 with t1 > t2, held back by default.
  if (!InstCombineEnableOpt)
    return nullptr;
  Instruction *Shift = InsertNewInstBefore(
      BinaryOperator::CreateShl(Y, Diff, Inner->getName()), I);
  return Mask(Shift, AllOnes.lshr(T2));
}
