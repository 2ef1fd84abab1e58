//===- InstCombineApproxDiv.cpp - Approximate floating-point division -----===//
//
// Under -instcombine-approxdiv, quotients and products of quotients are
// regrouped so that constants meet and fewer divisions remain. The results
// may differ in the last bits from the program's own order of operations,
// which is why the option is off by default. "const_only" regroups only
// where a constant product or quotient comes out; "all" regroups variables
// too. Constant products and quotients fold as constant expressions.
//
//===----------------------------------------------------------------------===//

#include "InstCombiner.h"
#include "InstCombineOptions.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/PatternMatch.h"

using namespace llvm;
using namespace llvm::PatternMatch;
using namespace velmor;

namespace {
/// Builds the products and quotients of one rewrite before \p I, named
/// like \p I.
struct Regrouper {
  InstCombiner &IC;
  BinaryOperator &I;

  Value *mul(Value *A, Value *B) {
    if (isa<ConstantFP>(A) && isa<ConstantFP>(B))
      return ConstantExpr::getFMul(cast<Constant>(A), cast<Constant>(B));
    return IC.InsertNewInstBefore(BinaryOperator::CreateFMul(A, B, I.getName()),
                                  I);
  }
  Value *div(Value *A, Value *B) {
    return IC.InsertNewInstBefore(BinaryOperator::CreateFDiv(A, B, I.getName()),
                                  I);
  }
  Instruction *resultMul(Value *A, Value *B) {
    return BinaryOperator::CreateFMul(A, B, I.getName());
  }
  Instruction *resultDiv(Value *A, Value *B) {
    return BinaryOperator::CreateFDiv(A, B, I.getName());
  }
};

bool isFPConstant(Value *V) { return isa<ConstantFP>(V); }
} // namespace

Instruction *InstCombiner::approximateDivision(BinaryOperator &I) {
  if (InstCombineApproxdiv == ApproxdivNone)
    return nullptr;
  bool All = InstCombineApproxdiv == ApproxdivAll;
  Value *L = I.getOperand(0), *R = I.getOperand(1);
  Regrouper G{*this, I};
  Value *A, *B, *C, *D;
  // (A / B) / (C / D) is (A * D) / (B * C).
  if (match(L, m_FDiv(m_Value(A), m_Value(B))) &&
      match(R, m_FDiv(m_Value(C), m_Value(D))) &&
      ((isFPConstant(A) && isFPConstant(D)) ||
       (isFPConstant(B) && isFPConstant(C)) || All))
    return G.resultDiv(G.mul(A, D), G.mul(B, C));
  // (A * cB) / (C * cD) is (A / C) * (cB / cD).
  if (match(L, m_FMul(m_Value(A), m_Value(B))) &&
      match(R, m_FMul(m_Value(C), m_Value(D))) && isFPConstant(B) &&
      isFPConstant(D) && !cast<ConstantFP>(D)->isZero())
    return G.resultMul(G.div(A, C), ConstantExpr::getFDiv(cast<Constant>(B),
                                                          cast<Constant>(D)));
  // (A * cB) / R is (A / R) * cB.
  if (match(L, m_FMul(m_Value(A), m_Value(B))) && isFPConstant(B) &&
      !isa<Constant>(R))
    return G.resultMul(G.div(A, R), B);
  // (A / B) / R is A / (B * R).
  if (match(L, m_FDiv(m_Value(A), m_Value(B))) &&
      ((isFPConstant(R) && isFPConstant(B)) || All))
    return G.resultDiv(A, G.mul(B, R));
  // L / (B / C) is (L * C) / B; a zero C is left to the reciprocal rule.
  if (match(R, m_FDiv(m_Value(B), m_Value(C)))) {
    auto *CC = dyn_cast<ConstantFP>(C);
    if ((CC && !CC->isZero()) || (!CC && All))
      return G.resultDiv(G.mul(L, C), B);
  }
  return nullptr;
}

Instruction *InstCombiner::approximateProductOfQuotients(BinaryOperator &I) {
  if (InstCombineApproxdiv == ApproxdivNone)
    return nullptr;
  Value *L = I.getOperand(0), *R = I.getOperand(1);
  Regrouper G{*this, I};
  Value *A, *B, *C, *D;
  if (!match(L, m_FDiv(m_Value(A), m_Value(B))))
    return nullptr;
  // (1.0 / B) * R is R / B.
  if (auto *One = dyn_cast<ConstantFP>(A))
    if (One->isExactlyValue(1.0) &&
        (I.getType()->isFloatTy() || I.getType()->isDoubleTy()))
      return G.resultDiv(R, B);
  // (A / B) * (C / D) is (A * C) / (B * D).
  if (match(R, m_FDiv(m_Value(C), m_Value(D))) &&
      ((isFPConstant(A) && isFPConstant(C)) ||
       (isFPConstant(B) && isFPConstant(D)) ||
       InstCombineApproxdiv == ApproxdivAll))
    return G.resultDiv(G.mul(A, C), G.mul(B, D));
  return nullptr;
}
