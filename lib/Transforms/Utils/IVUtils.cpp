//===- IVUtils.cpp - Induction-variable utilities -------------------------===//

#include "velmor/Transforms/Utils/IVUtils.h"
#include "velmor/Analysis/ScalarEvolutionAdditions.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/Analysis/LoopInfo.h"
#include "llvm/Analysis/ScalarEvolution.h"
#include "llvm/Analysis/ScalarEvolutionExpressions.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Instructions.h"
#include "llvm/Transforms/Utils/Local.h"
#include "llvm/IR/Module.h"
#include "llvm/Transforms/Utils/ScalarEvolutionExpander.h"

using namespace llvm;
using namespace velmor;

//===----------------------------------------------------------------------===//
// getEvolvingPHI
//===----------------------------------------------------------------------===//

namespace {

/// One walk of getEvolvingPHI. A value already walked is not walked again:
/// it met only PHIs that agree with the remembered one, so a second walk
/// would answer alike (and chains like x2 = x1 + x1 would take exponential
/// time).
class EvolvingPHIWalk {
  const Loop *L;
  PHINode *Found = nullptr;
  SmallPtrSet<const Value *, 16> Walked;

public:
  explicit EvolvingPHIWalk(const Loop *L) : L(L) {}

  bool walk(Value *V) {
    auto *I = dyn_cast<Instruction>(V);
    if (!I || !L->contains(I->getParent()))
      return true;
    if (!Walked.insert(I).second)
      return true;
    if (auto *PN = dyn_cast<PHINode>(I)) {
      if (PN->getParent() != L->getHeader() || !PN->getType()->isIntegerTy())
        return false;
      if (Found && Found != PN)
        return false;
      Found = PN;
      return true;
    }
    for (Value *Op : I->operands())
      if (!isa<BasicBlock>(Op) && !walk(Op))
        return false;
    return true;
  }

  PHINode *getFound() const { return Found; }
};

} // namespace

PHINode *velmor::getEvolvingPHI(Value *V, const Loop *L) {
  EvolvingPHIWalk Walk(L);
  return Walk.walk(V) ? Walk.getFound() : nullptr;
}

//===----------------------------------------------------------------------===//
// Recurrences
//===----------------------------------------------------------------------===//

const SCEVAddRecExpr *velmor::getAffineAddRecExpr(Instruction *I,
                                                  ScalarEvolution &SE) {
  const auto *AR = dyn_cast<SCEVAddRecExpr>(velmor::getSCEV(SE, I));
  return AR && AR->getNumOperands() == 2 ? AR : nullptr;
}

bool velmor::getSCEVStartAndStride(const SCEV *S, const Loop *L,
                                   const SCEV *&Start, const SCEV *&Stride,
                                   ScalarEvolution *SE) {
  const SCEV *Rec = Start;
  if (const auto *Add = dyn_cast<SCEVAddExpr>(S)) {
    for (const SCEV *Op : Add->operands()) {
      if (const auto *AR = dyn_cast<SCEVAddRecExpr>(Op)) {
        if (AR->getLoop() != L)
          return false;
        Rec = SE->getAddExpr(Op, Rec);
      } else {
        if (!SE->isLoopInvariant(Op, L))
          return false;
        Start = SE->getAddExpr(Start, Op);
      }
    }
  } else if (isa<SCEVAddRecExpr>(S)) {
    Rec = S;
  } else {
    return false;
  }
  const auto *AR = dyn_cast<SCEVAddRecExpr>(Rec);
  if (!AR || AR->getLoop() != L || AR->getNumOperands() != 2)
    return false;
  Start = SE->getAddExpr(Start, AR->getStart());
  Stride = AR->getOperand(1);
  return true;
}

/// An expander for code in \p L's function.
static SCEVExpander makeExpander(ScalarEvolution &SE, const BasicBlock *BB) {
  return SCEVExpander(SE, BB->getModule()->getDataLayout(), "ivutils");
}

Value *velmor::getLoopTripCountValue(const SCEV *Count, bool AddOne,
                                     LoopInfo *LI, ScalarEvolution *SE,
                                     BasicBlock *InsertBB) {
  if (!SE || !InsertBB || !LI)
    VELMOR_INTERNAL_ERROR("Invalid usage");
  if (isa<SCEVCouldNotCompute>(Count) || !isExpandable(*SE, Count))
    return nullptr;
  if (AddOne)
    Count = SE->getAddExpr(Count, SE->getOne(Count->getType()));
  // LLVM's expander would emit a division that may trap unguarded.
  if (!isSafeToExpand(Count, *SE))
    return nullptr;
  SCEVExpander Expander = makeExpander(*SE, InsertBB);
  return Expander.expandCodeFor(Count, Count->getType(),
                                InsertBB->getTerminator());
}

PHINode *velmor::InsertAffinePhi(const SCEV *Start, const SCEV *Step,
                                 Instruction *IncInsertPt, const Loop *L,
                                 SCEVExpander &Rewriter, StringRef Name) {
  ScalarEvolution &SE = *Rewriter.getSE();
  if (!SE.isLoopInvariant(Start, L))
    VELMOR_INTERNAL_ERROR("New PHI start is not loop invariant!");
  if (!SE.isLoopInvariant(Step, L))
    VELMOR_INTERNAL_ERROR("New PHI stride is not loop invariant!");

  BasicBlock *Header = L->getHeader();
  BasicBlock *Preheader = L->getLoopPreheader();
  Type *Ty = Start->getType();
  PHINode *PN = PHINode::Create(Ty, 2, "iv." + Name, &Header->front());
  Value *StartV = Rewriter.expandCodeFor(Start, Ty, Preheader->getTerminator());
  PN->addIncoming(StartV, Preheader);

  bool Decrement = false;
  if (const auto *Mul = dyn_cast<SCEVMulExpr>(Step))
    if (const auto *C = dyn_cast<SCEVConstant>(Mul->getOperand(0)))
      Decrement = C->getAPInt().isNegative();
  const SCEV *Expanded = Decrement ? SE.getNegativeSCEV(Step) : Step;
  Value *StepV =
      Rewriter.expandCodeFor(Expanded, Ty, Preheader->getTerminator());
  Instruction *Update =
      Decrement ? BinaryOperator::CreateSub(PN, StepV, "iv." + Name + ".dec",
                                            IncInsertPt)
                : BinaryOperator::CreateAdd(PN, StepV, "iv." + Name + ".inc",
                                            IncInsertPt);
  PN->addIncoming(Update, L->getLoopLatch());
  return PN;
}

ICmpInst *velmor::getConditionForSafeIterating(Instruction *I, Value *Bound,
                                               Loop *L, LoopInfo &LI,
                                               ScalarEvolution &SE,
                                               bool Signed) {
  if (!Bound)
    return nullptr;
  Optional<Instruction::CastOps> Ext;
  if (isa<SExtInst>(I) || isa<ZExtInst>(I)) {
    Ext = cast<CastInst>(I)->getOpcode();
    I = dyn_cast<Instruction>(I->getOperand(0));
    if (!I)
      return nullptr;
  }
  const SCEVAddRecExpr *AR = getAffineAddRecExpr(I, SE);
  if (!AR)
    return nullptr;
  Instruction *InsertPt = L->getLoopPreheader()->getTerminator();
  SCEVExpander Expander = makeExpander(SE, InsertPt->getParent());
  const SCEV *Step = AR->getOperand(1);
  if (!isExpandable(SE, Step))
    return nullptr;
  auto *StepV = dyn_cast_or_null<ConstantInt>(
      Expander.expandCodeFor(Step, Step->getType(), InsertPt));
  if (!StepV || StepV->getValue().getMinSignedBits() > 64 ||
      StepV->getSExtValue() != 1)
    return nullptr;
  const SCEV *Start = AR->getStart();
  if (!isExpandable(SE, Start))
    return nullptr;
  Value *StartV = Expander.expandCodeFor(Start, Start->getType(), InsertPt);
  if (!StartV)
    return nullptr;
  if (Ext)
    StartV = CastInst::Create(*Ext, StartV, Bound->getType(),
                              I->getName() + ".in", InsertPt);
  return new ICmpInst(InsertPt,
                      Signed ? ICmpInst::ICMP_SLE : ICmpInst::ICMP_ULE, StartV,
                      Bound, "safecheck");
}

void velmor::eraseDeadCandidates(SmallPtrSetImpl<Instruction *> &Candidates,
                                 ScalarEvolution &SE) {
  while (!Candidates.empty()) {
    Instruction *I = *Candidates.begin();
    Candidates.erase(I);
    if (!isInstructionTriviallyDead(I))
      continue;
    for (Value *Op : I->operands())
      if (auto *OpI = dyn_cast<Instruction>(Op))
        Candidates.insert(OpI);
    forgetValue(SE, I);
    I->eraseFromParent();
  }
}
