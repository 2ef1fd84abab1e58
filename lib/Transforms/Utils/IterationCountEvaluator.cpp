//===- IterationCountEvaluator.cpp - Iteration counts as IR ---------------===//

#include "velmor/Transforms/Utils/IterationCountEvaluator.h"
#include "velmor/Analysis/ScalarEvolutionAdditions.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Transforms/Utils/IVUtils.h"

#include "llvm/Analysis/LoopInfo.h"
#include "llvm/Analysis/ScalarEvolution.h"
#include "llvm/Analysis/ScalarEvolutionExpressions.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Module.h"
#include "llvm/IR/PatternMatch.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Transforms/Utils/Local.h"
#include "llvm/Transforms/Utils/ScalarEvolutionExpander.h"

using namespace llvm;
using namespace llvm::PatternMatch;
using namespace velmor;

static cl::opt<bool>
    DisableIteCntEval("disable-using-iteration-count-eval", cl::Hidden,
                      cl::desc("disable use iteration count evaluator"));

static cl::opt<bool> DisableComputeIteCntExtIV(
    "disable-compute-iteration-count-ext-iv", cl::Hidden,
    cl::desc("disable compute iteration count when induction variable and "
             "upper-bound value are extended"));

IterationCountEvaluator::IterationCountEvaluator(const Loop *L, ICmpInst *Cond,
                                                 BranchInst *Br, bool AddOne,
                                                 LoopInfo *LI,
                                                 ScalarEvolution *SE)
    : L(L), Cond(Cond), Br(Br), AddOne(AddOne), LI(LI), SE(SE) {
  if (!L || !Cond || !Br || !LI || !SE || !Br->isConditional() ||
      Br->getCondition() != Cond || !L->contains(Br->getParent()))
    VELMOR_INTERNAL_ERROR("Invalid usage");
}

int velmor::getLogBase2ForStride(const ConstantInt *V) {
  if (!V || V->getValue().getMinSignedBits() > 64)
    return -1;
  // The magnitude of the most negative value fits in 64 unsigned bits.
  int64_t S = V->getSExtValue();
  uint64_t Magnitude = S < 0 ? 0 - static_cast<uint64_t>(S) : S;
  if (!isPowerOf2_64(Magnitude))
    return -1;
  return Log2_64(Magnitude);
}

/// Whether \p P is ugt, ult, sgt or slt.
static bool isStrict(CmpInst::Predicate P) {
  return P == CmpInst::ICMP_UGT || P == CmpInst::ICMP_ULT ||
         P == CmpInst::ICMP_SGT || P == CmpInst::ICMP_SLT;
}

static bool isRelational(CmpInst::Predicate P) {
  return ICmpInst::isRelational(P);
}

void IterationCountEvaluator::forget(Value *V) {
  if (auto *I = dyn_cast_or_null<Instruction>(V))
    DeadCandidates.insert(I);
}

void IterationCountEvaluator::eliminateDeadCode() {
  eraseDeadCandidates(DeadCandidates, *SE);
}

void IterationCountEvaluator::reset() {
  Pred = CmpInst::BAD_ICMP_PREDICATE;
  Start = Bound = Count = Precondition = nullptr;
  Stride = nullptr;
  Finalized = false;
}

void IterationCountEvaluator::clean() {
  forget(Count);
  forget(Precondition);
  eliminateDeadCode();
  reset();
}

bool IterationCountEvaluator::evaluateIterationCount(bool UseScalarEvolution,
                                                     bool OmitEntryTest) {
  if (Count)
    return true;
  BasicBlock *Preheader = L->getLoopPreheader();
  if (UseScalarEvolution && Preheader) {
    const SCEV *BTC = getBackedgeTakenCountFromExit(*SE, L, Br->getParent());
    if (!isa<SCEVCouldNotCompute>(BTC) && isExpandable(*SE, BTC)) {
      Count = getLoopTripCountValue(BTC, AddOne, LI, SE, Preheader);
      if (Count) {
        Finalized = true;
        Precondition = nullptr;
        return true;
      }
    }
  }
  if (DisableIteCntEval || !Preheader) {
    clean();
    return false;
  }
  setIterationCountParameter();
  if (!Start || !Stride || !Bound || Pred == CmpInst::BAD_ICMP_PREDICATE) {
    clean();
    return false;
  }
  Value *P = createPrecondition(OmitEntryTest);
  if (auto *C = dyn_cast<ConstantInt>(P)) {
    if (C->isZero()) {
      clean();
      return false;
    }
  } else {
    Precondition = P;
  }
  Count = createIterationCount();
  if (!Count) {
    clean();
    return false;
  }
  return true;
}

void IterationCountEvaluator::setIterationCountParameter() {
  Value *X = Cond->getOperand(0), *B = Cond->getOperand(1);
  PHINode *P = getEvolvingPHI(X, L);
  if (!P) {
    std::swap(X, B);
    P = getEvolvingPHI(X, L);
    if (!P)
      return;
  }
  if (P->getParent() != L->getHeader() || P->getNumIncomingValues() != 2)
    VELMOR_INTERNAL_ERROR("logical error");
  if (auto *BI = dyn_cast<Instruction>(B))
    if (L->contains(BI))
      return;
  Bound = B;

  BasicBlock *Preheader = L->getLoopPreheader();
  BasicBlock *Latch = L->getLoopLatch();
  Value *BackEdge;
  if (L->contains(P->getIncomingBlock(1))) {
    if (P->getIncomingBlock(0) != Preheader || P->getIncomingBlock(1) != Latch)
      return;
    BackEdge = P->getIncomingValue(1);
  } else {
    if (P->getIncomingBlock(1) != Preheader || P->getIncomingBlock(0) != Latch)
      return;
    BackEdge = P->getIncomingValue(0);
  }
  if (getEvolvingPHI(BackEdge, L) != P)
    return;

  if (isAvailableExtIV(X, B)) {
    X = cast<CastInst>(X)->getOperand(0);
    if (auto *C = dyn_cast<ConstantInt>(B)) {
      Bound = ConstantExpr::getTrunc(C, X->getType());
    } else {
      Value *Narrow = cast<CastInst>(B)->getOperand(0);
      if (Narrow->getType() != X->getType())
        VELMOR_INTERNAL_ERROR("logical error!");
      Bound = Narrow;
    }
  }

  const SCEV *S = velmor::getSCEV(*SE, X);
  if (isa<SCEVCouldNotCompute>(S))
    return;
  const SCEV *Start0 = SE->getZero(X->getType());
  const SCEV *Stride0 = Start0;
  if (!getSCEVStartAndStride(S, L, Start0, Stride0, SE) ||
      !SE->isLoopInvariant(Start0, L) || !isa<SCEVConstant>(Stride0) ||
      !isExpandable(*SE, Start0) || !isSafeToExpand(Start0, *SE))
    return;
  SCEVExpander Expander(*SE, Preheader->getModule()->getDataLayout(),
                        "ivutils");
  Start = Expander.expandCodeFor(Start0, Start0->getType(),
                                 Preheader->getTerminator());
  forget(Start);
  Stride = cast<SCEVConstant>(Stride0)->getValue();

  CmpInst::Predicate CP = Cond->getPredicate();
  if (B != Cond->getOperand(1))
    CP = CmpInst::getSwappedPredicate(CP);
  if (!L->contains(Br->getSuccessor(0)))
    CP = CmpInst::getInversePredicate(CP);
  Pred = CP;
}

bool IterationCountEvaluator::isAvailableExtIV(Value *X, Value *B) {
  if (!((X == Cond->getOperand(0) && B == Cond->getOperand(1)) ||
        (X == Cond->getOperand(1) && B == Cond->getOperand(0))))
    VELMOR_INTERNAL_ERROR("logical error!");
  auto *XC = dyn_cast<CastInst>(X);
  if (!XC || (!isa<ZExtInst>(XC) && !isa<SExtInst>(XC)))
    return false;
  Type *N = XC->getOperand(0)->getType();
  unsigned M = N->getIntegerBitWidth();
  bool IsZExt = isa<ZExtInst>(XC);
  auto makeUnsigned = [&] {
    if (Cond->isSigned())
      Cond->setPredicate(Cond->getUnsignedPredicate());
  };
  if (!isa<Instruction>(B)) {
    auto *C = dyn_cast<ConstantInt>(B);
    if (!C)
      return false;
    if (!IsZExt)
      return C->getValue().getMinSignedBits() <= M;
    if (C->getValue().getActiveBits() > M)
      return false;
    makeUnsigned();
    return true;
  }
  auto *BC = dyn_cast<CastInst>(B);
  if (!BC || BC->getOpcode() != XC->getOpcode() || DisableComputeIteCntExtIV ||
      BC->getOperand(0)->getType() != N)
    return false;
  if (IsZExt)
    makeUnsigned();
  return true;
}

Value *IterationCountEvaluator::createPrecondition(bool OmitEntryTest) {
  if (!Start || !Stride || !Bound)
    VELMOR_INTERNAL_ERROR("logical error!");
  LLVMContext &Ctx = Cond->getContext();
  const APInt &S = Stride->getValue();
  bool UnitStride = S.isOne() || S.isAllOnes();
  if (Pred == CmpInst::ICMP_NE)
    return UnitStride ? ConstantInt::getTrue(Ctx) : ConstantInt::getFalse(Ctx);
  bool Positive = !S.isNegative();
  switch (Pred) {
  case CmpInst::ICMP_ULT:
  case CmpInst::ICMP_SLT:
  case CmpInst::ICMP_ULE:
  case CmpInst::ICMP_SLE:
    if (!Positive)
      return ConstantInt::getFalse(Ctx);
    break;
  case CmpInst::ICMP_UGT:
  case CmpInst::ICMP_SGT:
  case CmpInst::ICMP_UGE:
  case CmpInst::ICMP_SGE:
    if (Positive)
      return ConstantInt::getFalse(Ctx);
    break;
  default:
    return ConstantInt::getFalse(Ctx);
  }
  Value *Entry = OmitEntryTest ? ConstantInt::getTrue(Ctx)
                               : createICmp(Pred, Start, Bound, "precond");
  if (auto *C = dyn_cast<ConstantInt>(Entry))
    if (C->isZero())
      return C;
  if (isStrict(Pred) && UnitStride)
    return Entry;
  APInt D = S;
  if (isStrict(Pred))
    D = Positive ? S - 1 : S + 1;
  Value *Sum = createBinaryOperator(Instruction::Add, Bound,
                                    ConstantInt::get(Ctx, D), "precond");
  bool Signed = ICmpInst::isSigned(Pred);
  CmpInst::Predicate Q =
      Positive ? (Signed ? CmpInst::ICMP_SGT : CmpInst::ICMP_UGT)
               : (Signed ? CmpInst::ICMP_SLT : CmpInst::ICMP_ULT);
  Value *Wrap = createICmp(Q, Sum, Bound, "precond");
  return createBinaryOperator(Instruction::And, Entry, Wrap, "precond");
}

Value *IterationCountEvaluator::createIterationCount() {
  if (!Start || !Stride || !Bound)
    VELMOR_INTERNAL_ERROR("logical error!");
  int K = getLogBase2ForStride(Stride);
  if (K < 0 || Pred == CmpInst::ICMP_EQ ||
      Pred == CmpInst::BAD_ICMP_PREDICATE)
    return nullptr;
  bool Positive = !Stride->isNegative();
  auto sub = [&](Value *A, Value *B) {
    return createBinaryOperator(Instruction::Sub, A, B, "range");
  };
  auto decrement = [&](Value *V) {
    return createBinaryOperator(Instruction::Sub, V,
                                ConstantInt::get(V->getType(), 1),
                                isa<Instruction>(V) ? V->getName()
                                                    : StringRef("range"));
  };
  Value *Range;
  switch (Pred) {
  case CmpInst::ICMP_NE:
    if (K != 0)
      return nullptr;
    Range = Positive ? sub(Bound, Start) : sub(Start, Bound);
    break;
  case CmpInst::ICMP_ULT:
  case CmpInst::ICMP_SLT:
  case CmpInst::ICMP_ULE:
  case CmpInst::ICMP_SLE:
    if (!Positive)
      VELMOR_INTERNAL_ERROR("logical error!");
    Range = sub(Bound, Start);
    if (isStrict(Pred))
      Range = decrement(Range);
    break;
  default:
    if (Positive)
      VELMOR_INTERNAL_ERROR("logical error!");
    Range = sub(Start, Bound);
    if (isStrict(Pred))
      Range = decrement(Range);
    break;
  }
  Value *C = Range;
  if (K > 0) {
    C = createBinaryOperator(Instruction::LShr, Range,
                             ConstantInt::get(Range->getType(), K), "icnt");
  } else if (auto *BO = dyn_cast<BinaryOperator>(C)) {
    BO->setName("icnt");
  }
  unsigned E = (isRelational(Pred) ? 1 : 0) + (AddOne ? 1 : 0);
  if (E > 0)
    C = createBinaryOperator(Instruction::Add, C,
                             ConstantInt::get(C->getType(), E), C->getName());
  if (isRejectingI64() && C->getType() != Cond->getOperand(0)->getType()) {
    forget(C);
    return nullptr;
  }
  return C;
}

Value *IterationCountEvaluator::createBinaryOperator(Instruction::BinaryOps Op,
                                                     Value *A, Value *B,
                                                     const Twine &Name) {
  auto *CA = dyn_cast<ConstantInt>(A);
  auto *CB = dyn_cast<ConstantInt>(B);
  if (CA && CB)
    return ConstantExpr::get(Op, CA, CB);
  if (Op == Instruction::Sub && A == B)
    return Constant::getNullValue(A->getType());
  if ((Op == Instruction::Sub || Op == Instruction::Add) && CB && CB->isZero())
    return A;
  if (Op == Instruction::Add && CA && CA->isZero())
    return B;
  if (Op == Instruction::And) {
    if ((CA && CA->isZero()) || (CB && CB->isZero()))
      return ConstantInt::getFalse(A->getContext());
    if (CA && CA->isOne())
      return B;
    if (CB && CB->isOne())
      return A;
  }
  Instruction *I = BinaryOperator::Create(
      Op, A, B, Name, L->getLoopPreheader()->getTerminator());
  DeadCandidates.insert(I);
  return I;
}

Value *IterationCountEvaluator::createICmp(CmpInst::Predicate P, Value *A,
                                           Value *B, const Twine &Name) {
  auto *CA = dyn_cast<ConstantInt>(A);
  auto *CB = dyn_cast<ConstantInt>(B);
  if (CA && CB)
    return ConstantExpr::getICmp(P, CA, CB);
  if (A == B)
    return ConstantInt::getBool(A->getContext(), ICmpInst::isTrueWhenEqual(P));
  Instruction *I =
      new ICmpInst(L->getLoopPreheader()->getTerminator(), P, A, B, Name);
  DeadCandidates.insert(I);
  return I;
}

void IterationCountEvaluator::collectAddSubInstOperands(
    Value *V, SmallVectorImpl<Value *> &Terms, bool Negate) {
  while (true) {
    auto *BO = dyn_cast<BinaryOperator>(V);
    if (!BO ||
        (BO->getOpcode() != Instruction::Add &&
         BO->getOpcode() != Instruction::Sub) ||
        BO->hasNUsesOrMore(2))
      break;
    collectAddSubInstOperands(BO->getOperand(0), Terms, Negate);
    if (BO->getOpcode() == Instruction::Sub)
      Negate = !Negate;
    V = BO->getOperand(1);
  }
  if (auto *C = dyn_cast<ConstantInt>(V))
    if (C->isZero())
      return;
  if (Negate)
    V = createBinaryOperator(Instruction::Sub,
                             Constant::getNullValue(V->getType()), V, "neg");
  Terms.push_back(V);
}

Value *IterationCountEvaluator::foldAddSubInst(Value *V) {
  auto *I = dyn_cast<BinaryOperator>(V);
  if (!I || (I->getOpcode() != Instruction::Add &&
             I->getOpcode() != Instruction::Sub))
    return V;
  SmallVector<Value *, 16> Terms;
  collectAddSubInstOperands(I, Terms, false);
  if (Terms.size() < 2)
    return I;
  SmallVector<Value *, 16> Negated, Positive;
  bool HasConstant = false;
  for (Value *T : Terms) {
    if (match(T, m_Neg(m_Value()))) {
      Negated.push_back(T);
    } else {
      Positive.push_back(T);
      HasConstant |= isa<ConstantInt>(T);
    }
  }
  if (!HasConstant && (Negated.empty() || Positive.empty()))
    return I;

  Value *Acc = nullptr;
  Constant *Cst = nullptr;
  auto join = [&](Value *Y) {
    Acc = Acc ? createBinaryOperator(Instruction::Add, Acc, Y, Acc->getName())
              : Y;
  };
  for (Value *Y : Positive) {
    if (auto *C = dyn_cast<ConstantInt>(Y)) {
      Cst = Cst ? ConstantExpr::getAdd(Cst, C) : C;
      continue;
    }
    auto Cancel = llvm::find_if(Negated, [&](Value *N) {
      return match(N, m_Neg(m_Specific(Y)));
    });
    if (Cancel != Negated.end()) {
      Negated.erase(Cancel);
      continue;
    }
    join(Y);
  }
  for (Value *N : Negated)
    join(N);

  Value *Result;
  if (Acc && Cst)
    Result = createBinaryOperator(Instruction::Add, Acc, Cst, I->getName());
  else if (Cst)
    Result = Cst;
  else if (Acc)
    Result = Acc;
  else
    Result = Constant::getNullValue(I->getType());
  DeadCandidates.insert(I);
  forget(Result);
  return Result;
}

void IterationCountEvaluator::foldIterationCountInst() {
  auto *BO = dyn_cast_or_null<BinaryOperator>(Count);
  if (!BO)
    return;
  Value *X;
  ConstantInt *Shift, *C;
  if (match(BO, m_Add(m_LShr(m_Value(X), m_ConstantInt(Shift)),
                      m_ConstantInt(C)))) {
    if (isa<BinaryOperator>(X)) {
      Value *Folded = foldAddSubInst(X);
      if (Folded != X) {
        std::string Name = BO->getName().str();
        Value *NewShift =
            createBinaryOperator(Instruction::LShr, Folded, Shift, Name);
        Count = createBinaryOperator(Instruction::Add, NewShift, C, Name);
        DeadCandidates.insert(BO);
      }
    }
  } else {
    Count = foldAddSubInst(BO);
  }
  if (auto *CI = dyn_cast<Instruction>(Count))
    DeadCandidates.erase(CI);
  if (auto *PI = dyn_cast_or_null<Instruction>(Precondition))
    DeadCandidates.erase(PI);
  eliminateDeadCode();
}

Value *IterationCountEvaluator::getIterationCount() {
  if (!Finalized) {
    foldIterationCountInst();
    Finalized = true;
  }
  return Count;
}
