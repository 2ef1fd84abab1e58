//===- InstCombineAndOrXor.cpp - Rules for and, or and xor ----------------===//

#include "InstCombiner.h"
#include "InstCombineOptions.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/PatternMatch.h"

using namespace llvm;
using namespace llvm::PatternMatch;
using namespace velmor;

Instruction *InstCombiner::visitAnd(BinaryOperator &I) {
  bool Changed = SimplifyCommutative(I);
  Value *L = I.getOperand(0), *R = I.getOperand(1);
  if (isa<UndefValue>(R) && !InstCombineDisableUndefOpt)
    return ReplaceInstUsesWith(I, Constant::getNullValue(I.getType()));
  if (L == R)
    return ReplaceInstUsesWith(I, L);
  if (!I.getType()->isVectorTy()) {
    if (SimplifyDemandedInstructionBits(I))
      return &I;
  } else {
    if (match(R, m_Zero()))
      return ReplaceInstUsesWith(I, R);
    if (match(R, m_AllOnes()))
      return ReplaceInstUsesWith(I, L);
  }
  if (isa<ConstantInt>(R))
    if (Instruction *NV = foldIntoSelectOrPhi(I))
      return NV;
  return Changed ? &I : nullptr;
}

Instruction *InstCombiner::visitOr(BinaryOperator &I) {
  bool Changed = SimplifyCommutative(I);
  Value *L = I.getOperand(0), *R = I.getOperand(1);
  if (isa<UndefValue>(R) && !InstCombineDisableUndefOpt)
    return ReplaceInstUsesWith(I, Constant::getAllOnesValue(I.getType()));
  if (L == R)
    return ReplaceInstUsesWith(I, L);
  if (!I.getType()->isVectorTy()) {
    if (SimplifyDemandedInstructionBits(I))
      return &I;
  } else if (match(R, m_Zero()) || match(R, m_AllOnes())) {
    // Held back by default: the visit stops.
    if (!InstCombineEnableOpt)
      return nullptr;
    return ReplaceInstUsesWith(I, match(R, m_Zero()) ? L : R);
  }
  if (isa<ConstantInt>(R))
    if (Instruction *NV = foldIntoSelectOrPhi(I))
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
  if (I.getType()->isVectorTy() && match(R, m_Zero())) {
    // Held back by default: the visit stops.
    if (!InstCombineEnableOpt)
      return nullptr;
    return ReplaceInstUsesWith(I, L);
  }
  if (!I.getType()->isVectorTy() && SimplifyDemandedInstructionBits(I))
    return &I;
  Value *X;
  // ~~X is X.
  if (match(&I, m_Not(m_Not(m_Value(X)))))
    return ReplaceInstUsesWith(I, X);
  if (isa<ConstantInt>(R))
    if (Instruction *NV = foldIntoSelectOrPhi(I))
      return NV;
  return Changed ? &I : nullptr;
}
