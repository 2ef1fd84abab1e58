//===- InstCombineSimplifyDemanded.cpp - Demanded-bits simplification -----===//
//
// Simplifies an integer value knowing which of its bits its user needs, and
// reports the bits it knows to be zero or one. Below the root only values
// with a single use are changed, so a change never reaches another user.
// An instruction whose operand is changed loses its wrap and exact flags:
// its result may now differ in bits nobody demands, and those bits decided
// whether the flags held.
//
//===----------------------------------------------------------------------===//

#include "InstCombiner.h"
#include "InstCombineHelpers.h"
#include "InstCombineOptions.h"

#include "velmor/Support/ErrorHandling.h"

#include "llvm/Analysis/ValueTracking.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/DataLayout.h"
#include "llvm/IR/PatternMatch.h"
#include "llvm/Support/KnownBits.h"

using namespace llvm;
using namespace llvm::PatternMatch;
using namespace velmor;

/// The deepest operand level the search visits.
static const unsigned MaxDemandedDepth = 6;

bool velmor::ShrinkDemandedConstant(Instruction *I, unsigned OpNo,
                                    APInt Demanded) {
  if (!I)
    VELMOR_INTERNAL_ERROR("No instruction?");
  if (OpNo >= I->getNumOperands())
    VELMOR_INTERNAL_ERROR("Operand index too large");
  auto *C = dyn_cast<ConstantInt>(I->getOperand(OpNo));
  if (!C)
    return false;
  Demanded = Demanded.zextOrTrunc(C->getBitWidth());
  if ((C->getValue() & ~Demanded).isZero())
    return false;
  I->setOperand(OpNo, ConstantInt::get(C->getType(), C->getValue() & Demanded));
  return true;
}

bool InstCombiner::UpdateValueUsesWith(Value *Old, Value *New) {
  AddUsersToWorkList(*Old);
  if (Old != New)
    Old->replaceAllUsesWith(New);
  if (auto *I = dyn_cast<Instruction>(Old))
    AddToWorkList(I);
  if (auto *I = dyn_cast<Instruction>(New))
    AddToWorkList(I);
  return true;
}

/// Replaces \p Old by \p New and names \p New after \p Old; \p New is
/// inserted before \p Old.
bool InstCombiner::replaceDemanded(Instruction *Old, Instruction *New) {
  New->takeName(Old);
  InsertNewInstBefore(New, *Old);
  return UpdateValueUsesWith(Old, New);
}

bool InstCombiner::SimplifyDemandedBits(Value *V, APInt Demanded,
                                        APInt &KnownZero, APInt &KnownOne,
                                        unsigned Depth) {
  if (!V)
    VELMOR_INTERNAL_ERROR("Null pointer of Value???");
  if (Depth > MaxDemandedDepth)
    VELMOR_INTERNAL_ERROR("Limit Search Depth");
  unsigned W = Demanded.getBitWidth();
  if (V->getType()->getScalarSizeInBits() != W ||
      KnownZero.getBitWidth() != W || KnownOne.getBitWidth() != W)
    VELMOR_INTERNAL_ERROR("Value *V, DemandedMask, KnownZero and KnownOne "
                          "must have same BitWidth");
  if (auto *CI = dyn_cast<ConstantInt>(V)) {
    KnownOne = CI->getValue() & Demanded;
    KnownZero = ~KnownOne & Demanded;
    return false;
  }

  KnownZero.clearAllBits();
  KnownOne.clearAllBits();
  auto ComputeKnown = [&] {
    KnownBits Known = computeKnownBits(V, *TD, Depth);
    KnownZero = Known.Zero;
    KnownOne = Known.One;
  };
  if (!V->hasOneUse()) {
    if (Depth != 0) {
      ComputeKnown();
      return false;
    }
    Demanded.setAllBits();
  } else if (Demanded.isZero()) {
    if (isa<UndefValue>(V))
      return false;
    return UpdateValueUsesWith(V, UndefValue::get(V->getType()));
  }
  if (Depth == MaxDemandedDepth)
    return false;
  auto *I = dyn_cast<Instruction>(V);
  if (!I) {
    ComputeKnown();
    return false;
  }
  if (!I->getType()->isIntegerTy())
    return false;

  APInt LZ(W, 0), LO(W, 0), RZ(W, 0), RO(W, 0);
  bool Changed = false;
  // Simplifies operand \p OpNo of I under \p D, its known bits in Z and O.
  auto Operand = [&](unsigned OpNo, const APInt &D, APInt &Z, APInt &O) {
    if (!SimplifyDemandedBits(I->getOperand(OpNo), D, Z, O, Depth + 1))
      return false;
    I->dropPoisonGeneratingFlags();
    Changed = true;
    return true;
  };
  auto Shrink = [&](unsigned OpNo, const APInt &D) {
    if (!ShrinkDemandedConstant(I, OpNo, D))
      return false;
    I->dropPoisonGeneratingFlags();
    Changed = true;
    return true;
  };

  switch (I->getOpcode()) {
  default:
    ComputeKnown();
    break;
  case Instruction::And: {
    if (Operand(1, Demanded, RZ, RO) || Operand(0, Demanded & ~RZ, LZ, LO))
      return true;
    // An operand whose demanded bits the other side passes through alone
    // replaces the and.
    if ((Demanded & ~LZ & RO) == (Demanded & ~LZ))
      return UpdateValueUsesWith(I, I->getOperand(0));
    if ((Demanded & ~RZ & LO) == (Demanded & ~RZ))
      return UpdateValueUsesWith(I, I->getOperand(1));
    if (Shrink(1, Demanded & ~LZ))
      return true;
    KnownOne = LO & RO;
    KnownZero = LZ | RZ;
    break;
  }
  case Instruction::Or: {
    if (Operand(1, Demanded, RZ, RO) || Operand(0, Demanded & ~RO, LZ, LO))
      return true;
    if ((Demanded & ~LO & RZ) == (Demanded & ~LO))
      return UpdateValueUsesWith(I, I->getOperand(0));
    if ((Demanded & ~RO & LZ) == (Demanded & ~RO))
      return UpdateValueUsesWith(I, I->getOperand(1));
    if (Shrink(1, Demanded))
      return true;
    KnownZero = LZ & RZ;
    KnownOne = LO | RO;
    break;
  }
  case Instruction::Xor: {
    if (Operand(1, Demanded, RZ, RO) || Operand(0, Demanded, LZ, LO))
      return true;
    if ((Demanded & RZ) == Demanded)
      return UpdateValueUsesWith(I, I->getOperand(0));
    if ((Demanded & LZ) == Demanded)
      return UpdateValueUsesWith(I, I->getOperand(1));
    // No demanded bit set on both sides: the xor is an or.
    if ((Demanded & ~(RZ | LZ)).isZero())
      return replaceDemanded(I, BinaryOperator::CreateOr(I->getOperand(0),
                                                         I->getOperand(1)));
    // The right side known on every demanded bit and its ones known set
    // on the left: the xor clears those ones.
    if ((Demanded & (RZ | RO)) == Demanded && (RO & Demanded & LO) == (RO & Demanded)) {
      Constant *Mask = ConstantInt::get(I->getType(), ~RO);
      return replaceDemanded(I, BinaryOperator::CreateAnd(I->getOperand(0),
                                                          Mask, "tmp"));
    }
    if (Shrink(1, Demanded))
      return true;
    KnownZero = (LZ & RZ) | (LO & RO);
    KnownOne = (LZ & RO) | (LO & RZ);
    break;
  }
  case Instruction::Select: {
    if (Operand(2, Demanded, RZ, RO) || Operand(1, Demanded, LZ, LO))
      return true;
    if (Shrink(1, Demanded) || Shrink(2, Demanded))
      return true;
    KnownOne = LO & RO;
    KnownZero = LZ & RZ;
    break;
  }
  case Instruction::Trunc: {
    unsigned SrcW = I->getOperand(0)->getType()->getScalarSizeInBits();
    APInt SZ(SrcW, 0), SO(SrcW, 0);
    if (Operand(0, Demanded.zext(SrcW), SZ, SO))
      return true;
    KnownZero = SZ.trunc(W);
    KnownOne = SO.trunc(W);
    break;
  }
  case Instruction::BitCast: {
    if (!I->getOperand(0)->getType()->isIntegerTy()) {
      ComputeKnown();
      break;
    }
    if (Operand(0, Demanded, KnownZero, KnownOne))
      return true;
    break;
  }
  case Instruction::ZExt: {
    unsigned SrcW = I->getOperand(0)->getType()->getScalarSizeInBits();
    APInt SZ(SrcW, 0), SO(SrcW, 0);
    if (Operand(0, Demanded.trunc(SrcW), SZ, SO))
      return true;
    KnownZero = SZ.zext(W);
    KnownZero.setBitsFrom(SrcW);
    KnownOne = SO.zext(W);
    break;
  }
  case Instruction::SExt: {
    unsigned SrcW = I->getOperand(0)->getType()->getScalarSizeInBits();
    APInt ExtBits = APInt::getBitsSetFrom(W, SrcW);
    APInt InDemanded = Demanded.trunc(SrcW);
    if (!(Demanded & ExtBits).isZero())
      InDemanded.setBit(SrcW - 1);
    APInt SZ(SrcW, 0), SO(SrcW, 0);
    if (Operand(0, InDemanded, SZ, SO))
      return true;
    // No extension bit demanded, or the sign bit known zero: a zero
    // extension gives the same demanded bits.
    if ((Demanded & ExtBits).isZero() || SZ[SrcW - 1])
      return replaceDemanded(I, new ZExtInst(I->getOperand(0), I->getType()));
    KnownZero = SZ.sext(W);
    KnownOne = SO.sext(W);
    break;
  }
  case Instruction::Add: {
    unsigned Lead = Demanded.countLeadingZeros();
    APInt In = APInt::getLowBitsSet(W, W - Lead);
    if (auto *C = dyn_cast<ConstantInt>(I->getOperand(1))) {
      if (C->isZero()) {
        ComputeKnown();
        break;
      }
      if (Operand(0, In, LZ, LO))
        return true;
      if (!(InstCombineDisableShrinkConstantOfDecrement && C->isMinusOne()) &&
          Shrink(1, In))
        return UpdateValueUsesWith(I, I);
      if (LZ.isZero() && LO.isZero())
        break;
      const APInt &K = C->getValue();
      APInt Carry = (~LZ + K) ^ (~LZ ^ K);
      KnownOne = ((LZ & K) | (LO & ~K)) & ~Carry;
      KnownZero = LZ & ~K & ~Carry;
      break;
    }
    if (Lead != 0 &&
        (Operand(0, In, LZ, LO) || Operand(1, In, RZ, RO)))
      return true;
    ComputeKnown();
    break;
  }
  case Instruction::Sub: {
    unsigned Lead = Demanded.countLeadingZeros();
    APInt In = APInt::getLowBitsSet(W, W - Lead);
    if (Lead != 0 &&
        (Operand(0, In, LZ, LO) || Operand(1, In, RZ, RO)))
      return true;
    ComputeKnown();
    break;
  }
  case Instruction::Shl:
  case Instruction::LShr:
  case Instruction::AShr: {
    auto *SA = dyn_cast<ConstantInt>(I->getOperand(1));
    unsigned Opc = I->getOpcode();
    if (Opc == Instruction::AShr) {
      // Only bit 0 demanded: the sign fill does not matter.
      if (Demanded.isOne()) {
        auto *New = BinaryOperator::CreateLShr(I->getOperand(0),
                                               I->getOperand(1));
        New->setIsExact(cast<BinaryOperator>(I)->isExact());
        return replaceDemanded(I, New);
      }
      // Only the sign bit demanded: the operand's sign bit is it.
      if (Demanded.isSignMask())
        return UpdateValueUsesWith(I, I->getOperand(0));
    }
    if (!SA || SA->getValue().uge(W)) {
      ComputeKnown();
      break;
    }
    unsigned S = SA->getZExtValue();
    if (Opc == Instruction::Shl) {
      if (Operand(0, Demanded.lshr(S), LZ, LO))
        return true;
      KnownZero = LZ.shl(S);
      KnownZero.setLowBits(S);
      KnownOne = LO.shl(S);
      break;
    }
    APInt InDemanded = Demanded.shl(S);
    APInt HighBits = APInt::getHighBitsSet(W, S);
    // An ashr fills from the sign bit when any shifted-in bit is demanded.
    if (Opc == Instruction::AShr && !(Demanded & HighBits).isZero())
      InDemanded.setSignBit();
    if (Operand(0, InDemanded, LZ, LO))
      return true;
    KnownZero = LZ.lshr(S);
    KnownOne = LO.lshr(S);
    if (Opc == Instruction::LShr) {
      KnownZero |= HighBits;
      break;
    }
    if (S != 0 && (LZ.isSignBitSet() || (Demanded & HighBits).isZero())) {
      auto *New = BinaryOperator::CreateLShr(I->getOperand(0), SA);
      New->setIsExact(cast<BinaryOperator>(I)->isExact());
      return replaceDemanded(I, New);
    }
    if (LO.isSignBitSet())
      KnownOne |= HighBits;
    break;
  }
  case Instruction::URem: {
    auto *C = dyn_cast<ConstantInt>(I->getOperand(1));
    if (C && C->getValue().isPowerOf2()) {
      APInt Low = C->getValue() - 1;
      if (Operand(0, Low, LZ, LO))
        return true;
      KnownZero = ~Low | LZ;
      KnownOne = LO & Low;
      break;
    }
    KnownBits L = computeKnownBits(I->getOperand(0), *TD, Depth + 1);
    KnownBits R = computeKnownBits(I->getOperand(1), *TD, Depth + 1);
    unsigned Leaders = std::max(L.countMinLeadingZeros(),
                                R.countMinLeadingZeros());
    KnownZero = APInt::getHighBitsSet(W, Leaders);
    break;
  }
  case Instruction::SRem: {
    auto *C = dyn_cast<ConstantInt>(I->getOperand(1));
    if (C && !C->getValue().isMinSignedValue() && C->getValue().abs().isPowerOf2()) {
      // The low bits of a remainder by a power of two are those of the
      // dividend.
      APInt Low = C->getValue().abs() - 1;
      if ((Demanded & ~Low).isZero())
        return UpdateValueUsesWith(I, I->getOperand(0));
    }
    ComputeKnown();
    break;
  }
  }

  // Every demanded bit known: the value is a constant there.
  if ((Demanded & (KnownZero | KnownOne)) == Demanded)
    return UpdateValueUsesWith(I, ConstantInt::get(I->getType(), KnownOne & Demanded));
  return Changed;
}

bool InstCombiner::SimplifyDemandedInstructionBits(Instruction &I) {
  unsigned W = I.getType()->getScalarSizeInBits();
  APInt KnownZero(W, 0), KnownOne(W, 0);
  return SimplifyDemandedBits(&I, APInt::getAllOnes(W), KnownZero, KnownOne, 0);
}
