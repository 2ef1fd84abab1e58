//===- InstCombineAndOrXor.cpp - Rules for and, or and xor ----------------===//

#include "InstCombiner.h"
#include "InstCombineOptions.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/PatternMatch.h"

using namespace llvm;
using namespace llvm::PatternMatch;
using namespace velmor;

/// Under a mask C, only the bits of an addition's constant up to C's
/// highest bit matter: the constant is cut to them. A decrement keeps its
/// -1 under -instcombine-disable-shrink-constant-of-decrement.
static bool shrinkAddConstantUnderMask(InstCombiner &IC, Value *V,
                                       const APInt &Mask) {
  auto *Add = dyn_cast<BinaryOperator>(V);
  ConstantInt *K;
  if (!Add || !Add->hasOneUse() ||
      !match(Add, m_Add(m_Value(), m_ConstantInt(K))))
    return false;
  if (K->isMinusOne() && InstCombineDisableShrinkConstantOfDecrement)
    return false;
  APInt Demanded =
      APInt::getLowBitsSet(Mask.getBitWidth(), Mask.getActiveBits());
  APInt Shrunk = K->getValue() & Demanded;
  if (Shrunk == K->getValue())
    return false;
  Add->setOperand(1, ConstantInt::get(K->getType(), Shrunk));
  Add->setHasNoSignedWrap(false);
  Add->setHasNoUnsignedWrap(false);
  IC.AddToWorkList(Add);
  return true;
}

Instruction *InstCombiner::visitAnd(BinaryOperator &I) {
  bool Changed = SimplifyCommutative(I);
  Value *L = I.getOperand(0), *R = I.getOperand(1);
  if (isa<UndefValue>(R) && !InstCombineDisableUndefOpt)
    return ReplaceInstUsesWith(I, Constant::getNullValue(I.getType()));
  if (L == R)
    return ReplaceInstUsesWith(I, L);
  if (match(R, m_Zero()))
    return ReplaceInstUsesWith(I, R);
  if (match(R, m_AllOnes()))
    return ReplaceInstUsesWith(I, L);
  if (auto *C = dyn_cast<ConstantInt>(R)) {
    if (shrinkAddConstantUnderMask(*this, L, C->getValue()))
      return &I;
    if (auto *Sel = dyn_cast<SelectInst>(L))
      if (Instruction *NV = FoldOpIntoSelect(I, Sel))
        return NV;
  }
  return Changed ? &I : nullptr;
}

Instruction *InstCombiner::visitOr(BinaryOperator &I) {
  bool Changed = SimplifyCommutative(I);
  Value *L = I.getOperand(0), *R = I.getOperand(1);
  if (isa<UndefValue>(R) && !InstCombineDisableUndefOpt)
    return ReplaceInstUsesWith(I, Constant::getAllOnesValue(I.getType()));
  if (L == R || match(R, m_Zero()))
    return ReplaceInstUsesWith(I, L);
  if (match(R, m_AllOnes()))
    return ReplaceInstUsesWith(I, R);
  if (isa<ConstantInt>(R))
    if (auto *Sel = dyn_cast<SelectInst>(L))
      if (Instruction *NV = FoldOpIntoSelect(I, Sel))
        return NV;
  return Changed ? &I : nullptr;
}

Instruction *InstCombiner::visitXor(BinaryOperator &I) {
  bool Changed = SimplifyCommutative(I);
  Value *L = I.getOperand(0), *R = I.getOperand(1);
  if (isa<UndefValue>(R) && !InstCombineDisableUndefOpt) {
    if (isa<UndefValue>(L))
      return ReplaceInstUsesWith(I, Constant::getNullValue(I.getType()));
    return ReplaceInstUsesWith(I, R);
  }
  if (L == R)
    return ReplaceInstUsesWith(I, Constant::getNullValue(I.getType()));
  if (match(R, m_Zero()))
    return ReplaceInstUsesWith(I, L);
  Value *X;
  // ~~X is X.
  if (match(&I, m_Not(m_Not(m_Value(X)))))
    return ReplaceInstUsesWith(I, X);
  if (isa<ConstantInt>(R))
    if (auto *Sel = dyn_cast<SelectInst>(L))
      if (Instruction *NV = FoldOpIntoSelect(I, Sel))
        return NV;
  return Changed ? &I : nullptr;
}
