//===- InstCombineHelpers.cpp - Constant and matching helpers -------------===//

#include "InstCombineHelpers.h"

#include "velmor/Support/ErrorHandling.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DataLayout.h"
#include "llvm/IR/InstrTypes.h"
#include "llvm/IR/IntrinsicInst.h"
#include "llvm/IR/PatternMatch.h"

using namespace llvm;
using namespace llvm::PatternMatch;

ConstantInt *velmor::AddOne(ConstantInt *C) {
  return ConstantInt::get(C->getContext(), C->getValue() + 1);
}

ConstantInt *velmor::SubOne(ConstantInt *C) {
  return ConstantInt::get(C->getContext(), C->getValue() - 1);
}

ConstantInt *velmor::Subtract(ConstantInt *C1, ConstantInt *C2) {
  return ConstantInt::get(C1->getContext(), C1->getValue() - C2->getValue());
}

bool velmor::MultiplyOverflows(const APInt &C1, const APInt &C2, bool Signed) {
  bool Overflow;
  if (Signed)
    (void)C1.smul_ov(C2, Overflow);
  else
    (void)C1.umul_ov(C2, Overflow);
  return Overflow;
}

Value *velmor::dyn_castNegVal(Value *V) {
  Value *X;
  if (match(V, m_Neg(m_Value(X))) || match(V, m_FNeg(m_Value(X))))
    return X;
  if (auto *C = dyn_cast<ConstantInt>(V))
    return ConstantInt::get(C->getContext(), -C->getValue());
  return nullptr;
}

Value *velmor::dyn_castNotVal(Value *V) {
  Value *X;
  if (match(V, m_Not(m_Value(X))))
    return X;
  if (auto *C = dyn_cast<ConstantInt>(V))
    return ConstantInt::get(C->getContext(), ~C->getValue());
  return nullptr;
}

Value *velmor::dyn_castFoldableMul(Value *V, ConstantInt *&CST) {
  if (!V->getType()->isIntegerTy() || !V->hasOneUse())
    return nullptr;
  Value *X;
  ConstantInt *C;
  if (match(V, m_Mul(m_Value(X), m_ConstantInt(C)))) {
    CST = C;
    return X;
  }
  if (match(V, m_Shl(m_Value(X), m_ConstantInt(C)))) {
    unsigned Width = C->getBitWidth();
    uint64_t Amount = C->getValue().getLimitedValue(Width);
    if (Amount >= Width)
      return nullptr;
    CST = ConstantInt::get(C->getContext(), APInt::getOneBitSet(Width, Amount));
    return X;
  }
  return nullptr;
}

void velmor::ComputeUnsignedMinMaxValuesFromKnownBits(Type *Ty,
                                                      const APInt &KnownZero,
                                                      const APInt &KnownOne,
                                                      APInt &Min, APInt &Max) {
  unsigned Width = Ty->getScalarSizeInBits();
  if (KnownZero.getBitWidth() != Width || KnownOne.getBitWidth() != Width ||
      Min.getBitWidth() != Width || Max.getBitWidth() != Width)
    VELMOR_INTERNAL_ERROR("Ty, KnownZero, KnownOne and Min, Max must have "
                          "equal bitwidth.");
  Min = KnownOne;
  Max = KnownOne | ~(KnownZero | KnownOne);
}

bool velmor::CannotBeNegativeZero(const Value *V, unsigned Depth) {
  if (auto *CFP = dyn_cast<ConstantFP>(V))
    return !CFP->getValueAPF().isNegZero();
  auto *I = dyn_cast<Instruction>(V);
  if (!I || Depth == 6)
    return false;
  // -0.0 + +0.0 is +0.0.
  if (I->getOpcode() == Instruction::FAdd)
    if (auto *C = dyn_cast<ConstantFP>(I->getOperand(1)))
      return C->isZero() && !C->isNegative();
  if (isa<SIToFPInst>(I) || isa<UIToFPInst>(I))
    return true;
  if (auto *II = dyn_cast<IntrinsicInst>(I))
    return II->getIntrinsicID() == Intrinsic::sqrt &&
           CannotBeNegativeZero(II->getArgOperand(0), Depth + 1);
  if (auto *Call = dyn_cast<CallInst>(I))
    if (const Function *F = Call->getCalledFunction())
      if (F->isDeclaration())
        return F->getName() == "abs" || F->getName() == "absf" ||
               F->getName() == "absl";
  return false;
}

/// The pointer-sized integer type that goes with \p Ty when \p Ty is a
/// pointer (or vector of pointers) and the target data is known.
static Type *intPtrTypeFor(Type *Ty, const DataLayout *TD) {
  if (!TD || !Ty->isPtrOrPtrVectorTy())
    return nullptr;
  return TD->getIntPtrType(Ty);
}

unsigned velmor::isEliminableCastPair(const CastInst *CI, unsigned Opc,
                                      Type *DstTy, const DataLayout *TD) {
  Type *SrcTy = CI->getOperand(0)->getType();
  Type *MidTy = CI->getType();
  unsigned Res = CastInst::isEliminableCastPair(
      CI->getOpcode(), Instruction::CastOps(Opc), SrcTy, MidTy, DstTy,
      intPtrTypeFor(SrcTy, TD), intPtrTypeFor(MidTy, TD),
      intPtrTypeFor(DstTy, TD));
  // A pointer conversion to or from an integer that is not pointer-sized
  // would change the value.
  if (Res == Instruction::IntToPtr &&
      (!TD || SrcTy != TD->getIntPtrType(DstTy)))
    return 0;
  if (Res == Instruction::PtrToInt &&
      (!TD || DstTy != TD->getIntPtrType(SrcTy)))
    return 0;
  return Res;
}

bool velmor::ValueRequiresCast(unsigned Opc, const Value *V, Type *Ty,
                               const DataLayout *TD) {
  if (V->getType() == Ty || isa<Constant>(V))
    return false;
  if (auto *CI = dyn_cast<CastInst>(V))
    if (isEliminableCastPair(CI, Opc, Ty, TD))
      return false;
  return true;
}
