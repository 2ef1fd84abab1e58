//===- ExecuteCondSimplify.cpp - Fold compares decided on the way in ------===//

#include "velmor/Transforms/Utils/ExecuteCondSimplify.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/PatternMatch.h"
#include "llvm/Support/CommandLine.h"

#include <algorithm>

using namespace llvm;
using namespace velmor;

static cl::opt<bool> DisableConvertToOverflowCondition(
    "loop-unrolling-disable-convert-to-overflow-condition", cl::Hidden,
    cl::init(false), cl::desc("disable convert to overflow condition"));

static cl::opt<bool> DisableConvertToSafetyCondition(
    "loop-unrolling-disable-convert-to-safety-condition", cl::Hidden,
    cl::init(false), cl::desc("disable convert to safety condition"));

namespace {

/// C when \p V is \p X plus the integer constant C (0 for \p X itself).
ConstantInt *getConstantAddend(Value *V, Value *X) {
  using namespace PatternMatch;
  if (V == X)
    return X->getType()->isIntegerTy()
               ? cast<ConstantInt>(ConstantInt::get(X->getType(), 0))
               : nullptr;
  ConstantInt *C;
  if (match(V, m_c_Add(m_Specific(X), m_ConstantInt(C))))
    return C;
  return nullptr;
}

/// How a compare operand may stand for X.
enum class Extension { None, SignOnly, Any };

/// True when \p Op is \p X, or (for an instruction \p X) an instruction
/// identical to it, seen through at most one extension that \p Ext allows.
bool standsForX(Value *Op, Value *X, Extension Ext) {
  auto *I = dyn_cast<Instruction>(X);
  if (!I)
    return Op == X;
  if ((Ext == Extension::Any && isa<ZExtInst>(Op)) ||
      (Ext != Extension::None && isa<SExtInst>(Op)))
    Op = cast<Instruction>(Op)->getOperand(0);
  auto *OpI = dyn_cast<Instruction>(Op);
  return OpI && OpI->isIdenticalTo(I);
}

/// The integer constant that \p Cmp compares \p X with, or null.
ConstantInt *getConstantOperandWhenSameTarget(ICmpInst *Cmp, Value *X,
                                              Extension Ext) {
  if (!Cmp)
    VELMOR_INTERNAL_ERROR(" ICmp is null!");
  Value *Op0 = Cmp->getOperand(0), *Op1 = Cmp->getOperand(1);
  if (standsForX(Op0, X, Ext))
    return dyn_cast<ConstantInt>(Op1);
  if (standsForX(Op1, X, Ext))
    return dyn_cast<ConstantInt>(Op0);
  return nullptr;
}

/// The lower bound K that the signed compare \p Cmp of X and its constant
/// \p C states under \p Pred (X sge K), or null when it states an upper
/// bound or K would wrap.
ConstantInt *updateConstantOperand(CmpInst::Predicate Pred, ICmpInst *Cmp,
                                   ConstantInt *C) {
  bool CIsRight = Cmp->getOperand(1) == C;
  bool Strict;
  switch (Pred) {
  case CmpInst::ICMP_SGE:
  case CmpInst::ICMP_SGT:
    if (!CIsRight)
      return nullptr;
    Strict = Pred == CmpInst::ICMP_SGT;
    break;
  case CmpInst::ICMP_SLE:
  case CmpInst::ICMP_SLT:
    if (CIsRight)
      return nullptr;
    Strict = Pred == CmpInst::ICMP_SLT;
    break;
  default:
    VELMOR_INTERNAL_ERROR("Predicate is invalid");
  }
  if (!Strict)
    return C;
  if (C->getValue().isMaxSignedValue())
    return nullptr;
  return ConstantInt::get(C->getContext(), C->getValue() + 1);
}

/// \p A sgt \p B for constants of possibly different widths.
bool isSignedGreater(const APInt &A, const APInt &B) {
  unsigned Width = std::max(A.getBitWidth(), B.getBitWidth());
  return A.sext(Width).sgt(B.sext(Width));
}

} // namespace

void ExecuteCondSimplify::run() {
  TargetCmpList Targets;
  ReplaceMap Replace;
  if (analyze(Targets, Replace))
    transform(Replace);
}

bool ExecuteCondSimplify::analyze(TargetCmpList &Targets,
                                  ReplaceMap &Replace) {
  if (DisableConvertToOverflowCondition && DisableConvertToSafetyCondition)
    return false;
  if (!analyzeCommon(Targets))
    return false;
  if (!DisableConvertToOverflowCondition)
    analyzeByNoSignedWrap(Targets, Replace);
  if (!DisableConvertToSafetyCondition)
    analyzeValueFromCFG(Targets, Replace);
  return !Replace.empty();
}

bool ExecuteCondSimplify::analyzeCommon(TargetCmpList &Targets) {
  if (!Block || !GuardCmp || !X || GuardCmp->isEquality())
    return false;
  for (Instruction &I : *Block)
    if (auto *Cmp = dyn_cast<ICmpInst>(&I))
      if (!Cmp->isEquality())
        Targets.push_back(Cmp);
  return !Targets.empty();
}

void ExecuteCondSimplify::analyzeByNoSignedWrap(TargetCmpList &Targets,
                                                ReplaceMap &Replace) {
  if (Targets.empty())
    VELMOR_INTERNAL_ERROR("TargetCmpList is empty");
  for (ICmpInst *&Cmp : Targets) {
    if (!Cmp || !Cmp->isSigned())
      continue;
    ConstantInt *C1 = getConstantAddend(Cmp->getOperand(0), X);
    ConstantInt *C2 = getConstantAddend(Cmp->getOperand(1), X);
    if (!C1 || !C2)
      continue;
    Replace[Cmp] = ConstantExpr::getICmp(Cmp->getPredicate(), C1, C2);
    Cmp = nullptr;
  }
}

void ExecuteCondSimplify::analyzeValueFromCFG(TargetCmpList &Targets,
                                              ReplaceMap &Replace) {
  if (Targets.empty())
    VELMOR_INTERNAL_ERROR("TargetCmpList is empty");
  // Walk up single predecessors to the first conditional branch. An
  // unreachable cycle of such blocks has none.
  SmallPtrSet<BasicBlock *, 8> Visited;
  BasicBlock *OnTheWay = Block;
  BranchInst *BI = nullptr;
  while (!BI) {
    if (!Visited.insert(OnTheWay).second)
      return;
    BasicBlock *Pred = OnTheWay->getSinglePredecessor();
    if (!Pred)
      return;
    auto *Br = dyn_cast<BranchInst>(Pred->getTerminator());
    if (Br && Br->isConditional())
      BI = Br;
    else
      OnTheWay = Pred;
  }
  auto *Cmp = dyn_cast<ICmpInst>(BI->getCondition());
  if (!Cmp)
    return;
  PredCondInfo Info = {Cmp, BI->getSuccessor(0) == OnTheWay
                                ? Cmp->getPredicate()
                                : Cmp->getInversePredicate()};
  if (Cmp->isEquality())
    analyzeValueWithEqualityCondition(Targets, Replace, &Info);
  else if (Cmp->isSigned())
    analyzeValueWithSignedCondition(Targets, Replace, &Info);
}

// X is a subtraction or exclusive or of the two values that the path
// compares, so X is zero exactly when they are equal: "X uge 1" (or
// "1 ule X") holds exactly when they differ, and "X ult 1" (or "1 ugt X")
// exactly when they are equal.
void ExecuteCondSimplify::analyzeValueWithEqualityCondition(
    TargetCmpList &Targets, ReplaceMap &Replace, const PredCondInfo *Info) {
  if (!ICmpInst::isEquality(Info->Pred))
    VELMOR_INTERNAL_ERROR("Predecessor condition is invalid");
  auto *BO = dyn_cast<BinaryOperator>(X);
  if (!BO || (BO->getOpcode() != Instruction::Sub &&
              BO->getOpcode() != Instruction::Xor))
    return;
  Value *A = Info->Cmp->getOperand(0), *B = Info->Cmp->getOperand(1);
  if (!((BO->getOperand(0) == A && BO->getOperand(1) == B) ||
        (BO->getOperand(0) == B && BO->getOperand(1) == A)))
    return;
  bool Differ = Info->Pred == CmpInst::ICMP_NE;
  for (ICmpInst *&Cmp : Targets) {
    if (!Cmp || !Cmp->isUnsigned())
      continue;
    ConstantInt *C = getConstantOperandWhenSameTarget(Cmp, X, Extension::Any);
    if (!C || !C->isOne())
      continue;
    CmpInst::Predicate Pred = Cmp->getOperand(1) == C
                                  ? Cmp->getPredicate()
                                  : Cmp->getSwappedPredicate();
    bool Value;
    if (Pred == CmpInst::ICMP_UGE)
      Value = Differ;
    else if (Pred == CmpInst::ICMP_ULT)
      Value = !Differ;
    else
      continue;
    Replace[Cmp] = ConstantInt::getBool(Cmp->getType(), Value);
    Cmp = nullptr;
  }
}

// Every signed compare that states a lower bound of X no higher than the
// one the path guarantees holds on every path into the block.
void ExecuteCondSimplify::analyzeValueWithSignedCondition(
    TargetCmpList &Targets, ReplaceMap &Replace, const PredCondInfo *Info) {
  if (!ICmpInst::isSigned(Info->Pred))
    VELMOR_INTERNAL_ERROR("Predecessor condition is invalid");
  // A zero extension of a negative X compares high: the path's bound on it
  // says nothing about X itself.
  ConstantInt *PathC =
      getConstantOperandWhenSameTarget(Info->Cmp, X, Extension::SignOnly);
  ConstantInt *K0 =
      PathC ? updateConstantOperand(Info->Pred, Info->Cmp, PathC) : nullptr;
  if (!K0)
    return;
  for (ICmpInst *&Cmp : Targets) {
    if (!Cmp || !Cmp->isSigned())
      continue;
    ConstantInt *C = getConstantOperandWhenSameTarget(Cmp, X, Extension::Any);
    ConstantInt *Ks =
        C ? updateConstantOperand(Cmp->getPredicate(), Cmp, C) : nullptr;
    if (!Ks || isSignedGreater(Ks->getValue(), K0->getValue()))
      continue;
    Replace[Cmp] = ConstantInt::getTrue(Cmp->getType());
    Cmp = nullptr;
  }
}

void ExecuteCondSimplify::transform(ReplaceMap &Replace) {
  if (Replace.empty())
    VELMOR_INTERNAL_ERROR("ReplaceMap is empty");
  for (auto &Entry : Replace) {
    Entry.first->replaceAllUsesWith(Entry.second);
    Entry.first->eraseFromParent();
  }
}
