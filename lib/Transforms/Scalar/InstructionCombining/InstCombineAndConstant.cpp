//===- InstCombineAndConstant.cpp - and with a constant mask ---------------===//
//
// The rules of and whose right operand is a constant integer mask: a mask
// that makes a logical operation under an addition or subtraction
// pointless, the mask against an operation with a constant of its own, and
// the mask under a truncation of a masked value.
//
//===----------------------------------------------------------------------===//

#include "InstCombiner.h"

#include "llvm/IR/Constants.h"

using namespace llvm;
using namespace velmor;

/// True for a mask of the form 0...01...1 (not zero).
static bool isLowMask(const APInt &M) {
  return !M.isZero() && M.isMask();
}

Value *InstCombiner::FoldLogicalPlusAnd(Value *LHS, Value *RHS,
                                        ConstantInt *Mask, bool IsSub,
                                        Instruction &I) {
  auto *LHSI = dyn_cast<BinaryOperator>(LHS);
  if (!LHSI)
    return nullptr;
  auto *N = dyn_cast<ConstantInt>(LHSI->getOperand(1));
  if (!N)
    return nullptr;
  const APInt &M = Mask->getValue();
  switch (LHSI->getOpcode()) {
  default:
    return nullptr;
  case Instruction::And: {
    // The inner mask keeps every bit of the outer one.
    if ((N->getValue() & M) != M)
      return nullptr;
    if (isLowMask(M))
      break;
    // A run of ones 0+1+0+: the bits below it only matter through carries,
    // which RHS cannot produce when its low bits are zero.
    unsigned Low = M.countTrailingZeros();
    if (!(M.lshr(Low)).isMask())
      return nullptr;
    if (!MaskedValueIsZero(RHS, APInt::getLowBitsSet(M.getBitWidth(), Low)))
      return nullptr;
    break;
  }
  case Instruction::Or:
  case Instruction::Xor:
    // Bits of N outside a low mask reach the masked bits through no carry.
    if (!isLowMask(M) || !(N->getValue() & M).isZero())
      return nullptr;
    break;
  }
  Instruction *New =
      IsSub ? BinaryOperator::CreateSub(LHSI->getOperand(0), RHS, "fold")
            : BinaryOperator::CreateAdd(LHSI->getOperand(0), RHS, "fold");
  return InsertNewInstBefore(New, I);
}

Instruction *InstCombiner::OptAndOp(BinaryOperator *Op, ConstantInt *OpRHS,
                                    ConstantInt *AndRHS, BinaryOperator &I) {
  Value *X = Op->getOperand(0);
  Type *Ty = I.getType();
  unsigned W = AndRHS->getBitWidth();
  const APInt &Mask = AndRHS->getValue();
  APInt Together = Mask & OpRHS->getValue();
  switch (Op->getOpcode()) {
  default:
    return nullptr;
  case Instruction::Xor: {
    // (X ^ C1) & C2 is (X & C2) ^ (C1 & C2).
    if (!Op->hasOneUse())
      return nullptr;
    Instruction *And = BinaryOperator::CreateAnd(X, AndRHS);
    And->takeName(Op);
    InsertNewInstBefore(And, I);
    return BinaryOperator::CreateXor(And, ConstantInt::get(Ty, Together));
  }
  case Instruction::Or: {
    // (X | C1) & C2 is C2 when C1 holds C2.
    if (Together == Mask)
      return ReplaceInstUsesWith(I, AndRHS);
    // Else (X | (C1 & C2)) & C2.
    if (!Op->hasOneUse() || Together == OpRHS->getValue())
      return nullptr;
    Instruction *Or = BinaryOperator::CreateOr(X, ConstantInt::get(Ty, Together));
    Or->takeName(Op);
    InsertNewInstBefore(Or, I);
    return BinaryOperator::CreateAnd(Or, AndRHS);
  }
  case Instruction::Add: {
    // (X + C) & B for a single bit B: when C has no bit below B, only B's
    // bit of C matters, toggling or leaving B's bit of X.
    if (!Op->hasOneUse() || !Mask.isPowerOf2())
      return nullptr;
    const APInt &C = OpRHS->getValue();
    if (!(C & (Mask - 1)).isZero())
      return nullptr;
    if ((C & Mask).isZero()) {
      I.setOperand(0, X);
      AddToWorkList(Op);
      return &I;
    }
    Instruction *And = BinaryOperator::CreateAnd(X, AndRHS);
    And->takeName(Op);
    InsertNewInstBefore(And, I);
    return BinaryOperator::CreateXor(And, AndRHS);
  }
  case Instruction::Shl:
  case Instruction::LShr: {
    // The bits the shift brings in are zero already: the mask needs none of
    // them, and a mask of all the others is no mask at all.
    unsigned S = unsigned(OpRHS->getValue().getLimitedValue(W));
    if (S >= W)
      return nullptr;
    APInt Kept = Op->getOpcode() == Instruction::Shl
                     ? APInt::getHighBitsSet(W, W - S)
                     : APInt::getLowBitsSet(W, W - S);
    APInt NewMask = Mask & Kept;
    if (NewMask == Kept)
      return ReplaceInstUsesWith(I, Op);
    if (NewMask == Mask)
      return nullptr;
    I.setOperand(1, ConstantInt::get(Ty, NewMask));
    return &I;
  }
  case Instruction::AShr: {
    // No sign copy survives the mask: (X ashr C1) & C2 is
    // (X lshr C1) & C2.
    unsigned S = unsigned(OpRHS->getValue().getLimitedValue(W));
    if (!Op->hasOneUse() || S >= W ||
        (Mask & ~APInt::getLowBitsSet(W, W - S)) != 0)
      return nullptr;
    Instruction *Shr = InsertNewInstBefore(
        BinaryOperator::CreateLShr(X, OpRHS, Op->getName()), I);
    return BinaryOperator::CreateAnd(Shr, AndRHS, I.getName());
  }
  }
}

Instruction *InstCombiner::foldAndWithConstant(BinaryOperator &I,
                                               ConstantInt *AndRHS) {
  Value *Op0 = I.getOperand(0);
  if (auto *Op0I = dyn_cast<BinaryOperator>(Op0)) {
    unsigned Opc = Op0I->getOpcode();
    Value *A = Op0I->getOperand(0), *B = Op0I->getOperand(1);
    // ((A & N) ± B) & M, ((A | N) ± B) & M and ((A ^ N) ± B) & M drop the
    // inner operation where it cannot change the masked bits.
    if ((Opc == Instruction::Add || Opc == Instruction::Sub) &&
        Op0I->hasOneUse()) {
      bool IsSub = Opc == Instruction::Sub;
      if (Value *V = FoldLogicalPlusAnd(A, B, AndRHS, IsSub, I))
        return BinaryOperator::CreateAnd(V, AndRHS);
      if (!IsSub)
        if (Value *V = FoldLogicalPlusAnd(B, A, AndRHS, false, I))
          return BinaryOperator::CreateAnd(V, AndRHS);
    }
    if (auto *C = dyn_cast<ConstantInt>(Op0I->getOperand(1)))
      if (Instruction *Res = OptAndOp(Op0I, C, AndRHS, I))
        return Res;
    return nullptr;
  }

  // A truncated (or same-width) and / or with a constant, masked again.
  auto *CI = dyn_cast<CastInst>(Op0);
  if (!CI || !(isa<TruncInst>(CI) || isa<BitCastInst>(CI)))
    return nullptr;
  auto *CastOp = dyn_cast<BinaryOperator>(CI->getOperand(0));
  if (!CastOp)
    return nullptr;
  auto *AndCI = dyn_cast<ConstantInt>(CastOp->getOperand(1));
  if (!AndCI)
    return nullptr;
  APInt C3 = AndCI->getValue().zextOrTrunc(I.getType()->getIntegerBitWidth()) &
             AndRHS->getValue();
  if (CastOp->getOpcode() == Instruction::And) {
    // and (cast (and X, C1)), C2 is and (cast X), cast(C1) & C2.
    Instruction *NewCast = InsertNewInstBefore(
        CastInst::CreateTruncOrBitCast(CastOp->getOperand(0), I.getType(),
                                       CastOp->getName() + ".shrunk"),
        I);
    return BinaryOperator::CreateAnd(NewCast, ConstantInt::get(I.getType(), C3));
  }
  // and (cast (or X, C1)), C2 is C2 when cast(C1) holds C2.
  if (CastOp->getOpcode() == Instruction::Or && C3 == AndRHS->getValue())
    return ReplaceInstUsesWith(I, AndRHS);
  return nullptr;
}
