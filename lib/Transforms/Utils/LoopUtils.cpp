//===- LoopUtils.cpp - Loop-shape tests and the perfect-nest converter ----===//

#include "velmor/Transforms/Utils/LoopUtils.h"
#include "velmor/Analysis/DependenceAnalysis.h"
#include "velmor/Analysis/IRLoopRecords.h"
#include "velmor/IR/IRQueries.h"
#include "velmor/IR/Intrinsics.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Transforms/Utils/IVUtils.h"

#include "llvm/Analysis/AliasAnalysis.h"
#include "llvm/Analysis/AliasSetTracker.h"
#include "llvm/Analysis/LoopInfo.h"
#include "llvm/Analysis/MemoryLocation.h"
#include "llvm/Analysis/ValueTracking.h"
#include "llvm/IR/CFG.h"
#include "llvm/IR/Dominators.h"
#include "llvm/IR/InstIterator.h"
#include "llvm/IR/Instructions.h"
#include "llvm/Transforms/Utils/Local.h"

using namespace llvm;
using namespace velmor;

cl::opt<bool> velmor::EnableFullConvertPerfectlyNestedLoop(
    "enable-full-convert-perfectly-nested-loop", cl::Hidden, cl::init(false),
    cl::desc(""));

static void requireArgument(const void *P) {
  if (!P)
    VELMOR_INTERNAL_ERROR("invalid usage!");
}

static bool isUnconditionalBranchInst(Instruction *I) {
  auto *BI = dyn_cast_or_null<BranchInst>(I);
  return BI && BI->getNumOperands() == 1;
}

static bool isConditionalBranchInst(Instruction *I) {
  auto *BI = dyn_cast_or_null<BranchInst>(I);
  return BI && BI->getNumOperands() == 3;
}

/// The only predecessor of \p BB, counting one per incoming edge, or null.
static BasicBlock *getSinglePredecessorEdge(BasicBlock *BB) {
  return pred_size(BB) == 1 ? *pred_begin(BB) : nullptr;
}

/// Instructions that leave a block free of work: the terminator, dead
/// instructions and those used only for debug information.
static bool isControlOnly(Instruction &I) {
  return I.isTerminator() || isInstructionTriviallyDead(&I) ||
         isJustForDbgInfo(I);
}

Loop *velmor::getSingleSubLoop(Loop *L) {
  requireArgument(L);
  if (L->getSubLoops().empty())
    return nullptr;
  if (L->getSubLoops().size() != 1)
    VELMOR_INTERNAL_ERROR("logical error!");
  return L->getSubLoops().front();
}

bool velmor::isOnlyUsedInLoop(Instruction *I, Loop *L, bool AllowPHIUsers) {
  requireArgument(I);
  requireArgument(L);
  for (User *U : I->users()) {
    auto *UI = dyn_cast<Instruction>(U);
    if (!UI)
      return false;
    if (!L->contains(UI->getParent()) && !(AllowPHIUsers && isa<PHINode>(UI)))
      return false;
  }
  return true;
}

bool velmor::isNotUsedInLoopHeaderPHI(Instruction *I, Loop *L) {
  requireArgument(I);
  requireArgument(L);
  for (User *U : I->users())
    if (auto *PN = dyn_cast<PHINode>(U))
      if (PN->getParent() == L->getHeader())
        return false;
  return true;
}

bool velmor::isLCSSAPHINode(Value *V, BasicBlock *BB, DominatorTree *DT) {
  requireArgument(V);
  requireArgument(BB);
  requireArgument(DT);
  auto *PN = dyn_cast<PHINode>(V);
  if (!PN || PN->getNumIncomingValues() != 1)
    return false;
  return PN->getParent() == BB || DT->dominates(BB, PN->getParent());
}

bool velmor::isSuppressLoopTrans(Loop *L) {
  Function *F = L->getHeader()->getParent();
  for (Instruction &I : instructions(F))
    if (getCalledIntrinsicID(&I) == Intrinsic::fenn_dec_cmp_lpc)
      return true;
  return false;
}

bool velmor::isPerfectlyNestedLoopUpsideEdge(Loop *L) {
  Loop *S = getSingleSubLoop(L);
  if (!S)
    return false;
  // A sub loop without a preheader has no region above it to inspect.
  BasicBlock *B = S->getLoopPreheader();
  if (!B)
    return false;
  if (B == L->getHeader())
    return true;
  while (isUnconditionalBranchInst(B->getTerminator())) {
    BasicBlock *Pred = getSinglePredecessorEdge(B);
    if (!Pred)
      return false;
    for (Instruction &I : *B)
      if (!isControlOnly(I))
        return false;
    B = Pred;
    if (B == L->getHeader())
      return true;
  }
  return false;
}

bool velmor::isPerfectlyNestedLoopDownsideEdge(Loop *L, DominatorTree *DT) {
  requireArgument(DT);
  Loop *S = getSingleSubLoop(L);
  if (!S)
    return false;
  BasicBlock *E = getLoopExitBlock(S->getLoopLatch(), S);
  if (!E)
    return false;
  BasicBlock *OL = L->getLoopLatch();
  while (E != OL) {
    if (!isUnconditionalBranchInst(E->getTerminator()) ||
        !getSinglePredecessorEdge(E))
      return false;
    for (Instruction &I : *E)
      if (!isa<PHINode>(I) && !isControlOnly(I))
        return false;
    E = E->getTerminator()->getSuccessor(0);
  }
  return true;
}

bool velmor::isSimplePredecessorLoop(Loop *L) {
  requireArgument(L);
  if (!L->getLoopPreheader())
    return false;
  for (BasicBlock *BB : L->blocks()) {
    if (BB == L->getHeader())
      continue;
    for (BasicBlock *Pred : predecessors(BB))
      if (!L->contains(Pred))
        return false;
  }
  return true;
}

BasicBlock *velmor::getLoopExitBlock(BasicBlock *BB, Loop *L) {
  requireArgument(L);
  if (!BB || (BB != L->getLoopLatch() && BB != L->getHeader()) ||
      !isConditionalBranchInst(BB->getTerminator()))
    return nullptr;
  auto *BI = cast<BranchInst>(BB->getTerminator());
  BasicBlock *Candidate = nullptr;
  if (!L->contains(BI->getSuccessor(1)))
    Candidate = BI->getSuccessor(1);
  else if (!L->contains(BI->getSuccessor(0)))
    Candidate = BI->getSuccessor(0);
  if (!Candidate || !getSinglePredecessorEdge(Candidate))
    return nullptr;
  return Candidate;
}

BasicBlock *velmor::getSingleLoopExitingBlock(Loop *L) {
  requireArgument(L);
  SmallVector<BasicBlock *, 4> Exiting;
  L->getExitingBlocks(Exiting);
  if (Exiting.size() != 1)
    return nullptr;
  BasicBlock *X = Exiting.front();
  if (!isConditionalBranchInst(X->getTerminator()) ||
      (X != L->getLoopLatch() && X != L->getHeader()))
    return nullptr;
  SmallVector<BasicBlock *, 4> Exits;
  L->getExitBlocks(Exits);
  return Exits.size() == 1 ? X : nullptr;
}

BasicBlock *velmor::getLoopExecCondBlock(Loop *L, BasicBlock *ExitingBB,
                                         DominatorTree *DT) {
  requireArgument(L);
  requireArgument(ExitingBB);
  requireArgument(DT);
  if (!L->contains(ExitingBB))
    VELMOR_INTERNAL_ERROR("logical error!");
  BasicBlock *X = getLoopExitBlock(ExitingBB, L);
  if (!X || !isUnconditionalBranchInst(X->getTerminator()))
    return nullptr;
  BasicBlock *J = X->getTerminator()->getSuccessor(0);
  if (pred_size(J) != 2)
    return nullptr;
  BasicBlock *D = DT->findNearestCommonDominator(L->getHeader(), J);
  if (!D || !isConditionalBranchInst(D->getTerminator()))
    return nullptr;
  if (Loop *Parent = L->getParentLoop())
    if (!DT->dominates(Parent->getHeader(), D))
      return nullptr;
  BasicBlock *S0 = D->getTerminator()->getSuccessor(0);
  BasicBlock *S1 = D->getTerminator()->getSuccessor(1);
  BasicBlock *PH = L->getLoopPreheader();
  if ((S0 == PH && S1 == J) || (S0 == J && S1 == PH))
    return D;
  return nullptr;
}

BranchInst *velmor::getLoopExitingBrInst(Loop *L, bool SkipLatchBranchTest) {
  requireArgument(L);
  auto HasExit = [L](Instruction *Term) {
    for (BasicBlock *Succ : successors(Term->getParent()))
      if (!L->contains(Succ))
        return true;
    return false;
  };
  BasicBlock *B = nullptr;
  if (BasicBlock *Latch = L->getLoopLatch()) {
    Instruction *Term = Latch->getTerminator();
    if (!SkipLatchBranchTest && !isa<BranchInst>(Term))
      return nullptr;
    if (HasExit(Term))
      B = Latch;
  }
  if (!B) {
    if (!HasExit(L->getHeader()->getTerminator()))
      return nullptr;
    B = L->getHeader();
  }
  if (!isConditionalBranchInst(B->getTerminator()))
    return nullptr;
  auto *BI = cast<BranchInst>(B->getTerminator());
  auto *Cmp = dyn_cast<ICmpInst>(BI->getCondition());
  if (!Cmp || Cmp->getParent() != B)
    return nullptr;
  PHINode *IV = L->getCanonicalInductionVariable();
  if (!IV)
    return nullptr;
  Value *Bound;
  if (getEvolvingPHI(Cmp->getOperand(0), L) == IV)
    Bound = Cmp->getOperand(1);
  else if (getEvolvingPHI(Cmp->getOperand(1), L) == IV)
    Bound = Cmp->getOperand(0);
  else
    return nullptr;
  if (!L->isLoopInvariant(Bound))
    return nullptr;
  if (auto *Load = dyn_cast<LoadInst>(Bound))
    if (Load->isVolatile())
      return nullptr;
  return BI;
}

bool velmor::containLoopExecCondBlock(Loop *Outer, Loop *Inner,
                                      DominatorTree *DT) {
  requireArgument(Outer);
  requireArgument(Inner);
  requireArgument(DT);
  if (!Inner->getSubLoops().empty())
    VELMOR_INTERNAL_ERROR("invalid usage!");
  if (Outer == Inner)
    return false;
  BasicBlock *OuterLatch = Outer->getLoopLatch();
  BasicBlock *InnerLatch = Inner->getLoopLatch();
  if (!OuterLatch || !InnerLatch || !Outer->contains(InnerLatch))
    VELMOR_INTERNAL_ERROR("logical error!");
  if (OuterLatch == InnerLatch)
    return false;
  return !DT->dominates(InnerLatch, OuterLatch);
}

void velmor::updateLCSSAForm(Instruction *I, LoopInfo *LI) {
  requireArgument(I);
  requireArgument(LI);
  // Each round closes I over one loop; the new PHI node is the value to
  // close over the enclosing loop.
  while (true) {
    Loop *L = LI->getLoopFor(I->getParent());
    if (!L || I->use_empty())
      return;
    BasicBlock *X = getSingleLoopExitingBlock(L);
    if (!X)
      return;
    if (X != L->getLoopLatch())
      VELMOR_INTERNAL_ERROR("unsupported loop!");
    BasicBlock *E = getLoopExitBlock(X, L);
    if (!E)
      VELMOR_INTERNAL_ERROR("logical error!");
    PHINode *Closing = nullptr;
    SmallVector<Instruction *, 8> Outside;
    for (User *U : I->users()) {
      auto *UI = cast<Instruction>(U);
      if (L->contains(UI->getParent()))
        continue;
      if (isa<PHINode>(UI) && UI->getParent() == E)
        Closing = cast<PHINode>(UI);
      else
        Outside.push_back(UI);
    }
    if (Outside.empty())
      return;
    if (!Closing) {
      Closing = PHINode::Create(I->getType(), 1,
                                I->hasName() ? I->getName() + ".lu" : "tmp.lu",
                                E->getFirstNonPHI());
      Closing->addIncoming(I, X);
    }
    for (Instruction *UI : Outside)
      UI->replaceUsesOfWith(I, Closing);
    I = Closing;
  }
}

//===----------------------------------------------------------------------===//
// PerfectlyNestedLoopConverter
//===----------------------------------------------------------------------===//

/// Whether \p AST holds an access that may alias the memory \p I accesses.
/// The location carries the access's own size, so that an access that only
/// partly overlaps a tracked one is not taken for disjoint.
static bool mayAliasTracked(AliasSetTracker &AST, Instruction *I) {
  MemoryLocation Loc = MemoryLocation::get(I);
  for (const AliasSet &AS : AST)
    if (!AS.isForwardingAliasSet() &&
        AS.aliasesPointer(Loc.Ptr, Loc.Size, Loc.AATags,
                          AST.getAliasAnalysis()) != AliasResult::NoAlias)
      return true;
  return false;
}

bool PerfectlyNestedLoopConverter::initialize(Loop *OuterL, Loop *InnerL,
                                              Pass *P) {
  if (!InnerL->getSubLoops().empty() || !OuterL->contains(InnerL->getHeader()))
    VELMOR_INTERNAL_ERROR("logical error!");
  Outer = OuterL;
  Inner = InnerL;
  InnerExitingBlock = getSingleLoopExitingBlock(Inner);
  if (!InnerExitingBlock || InnerExitingBlock != Inner->getLoopLatch())
    return false;
  UpsideMovedInsts.clear();
  DownsideMovedInsts.clear();
  AA = &P->getAnalysis<AAResultsWrapperPass>().getAAResults();
  DA = &P->getAnalysis<DependenceAnalysis>();
  DT = &P->getAnalysis<DominatorTreeWrapperPass>().getDomTree();
  LI = &P->getAnalysis<LoopInfoWrapperPass>().getLoopInfo();
  IRLoopRecords *R = P->getAnalysisIfAvailable<IRLoopRecords>();
  Records = R ? &R->getRecords() : nullptr;
  for (Loop *A = Inner->getParentLoop(); A; A = A->getParentLoop()) {
    if (A->getSubLoops().size() != 1)
      return false;
    BasicBlock *X = getSingleLoopExitingBlock(A);
    if (!X || X != A->getLoopLatch() || containLoopExecCondBlock(A, Inner, DT))
      return false;
    if (A == Outer)
      break;
  }
  return true;
}

bool PerfectlyNestedLoopConverter::convertToPerfectlyNestedLoop(Loop *OuterL,
                                                                Loop *InnerL,
                                                                Pass *P) {
  requireArgument(OuterL);
  requireArgument(InnerL);
  requireArgument(P);
  if (!initialize(OuterL, InnerL, P) || Outer == Inner)
    return false;
  Loop *Last = nullptr;
  for (Loop *B = Inner;;) {
    Loop *Parent = B->getParentLoop();
    bool Moved = moveUpsideInstsToInnerMostLoop(B);
    if (EnableFullConvertPerfectlyNestedLoop)
      Moved |= moveDownsideInstsToInnerMostLoop(B);
    if (Moved) {
      DA->moveInst2InnerLoop(Parent, Inner);
      Last = Parent;
    }
    if (Parent == Outer)
      break;
    B = Parent;
  }
  if (!Last)
    return false;
  for (Instruction *I : UpsideMovedInsts)
    updateLCSSAForm(I, LI);
  for (Instruction *I : DownsideMovedInsts)
    updateLCSSAForm(I, LI);
  if (Records)
    Records->addLICMTargetLoop(Last);
  UpsideMovedInsts.clear();
  DownsideMovedInsts.clear();
  return true;
}

void PerfectlyNestedLoopConverter::addSideEffectInstIntoAliasSet(
    Loop *L, AliasSetTracker *AST, bool AddReaders, bool AddWriters) {
  for (BasicBlock *BB : L->blocks())
    for (Instruction &I : *BB)
      if ((AddReaders && I.mayReadFromMemory()) ||
          (AddWriters && I.mayWriteToMemory()))
        AST->add(&I);
}

bool PerfectlyNestedLoopConverter::moveUpsideInstsToInnerMostLoop(Loop *L) {
  size_t Before = UpsideMovedInsts.size();
  BasicBlock *IH = Inner->getHeader();
  BasicBlock *PH = L->getParentLoop()->getHeader();
  AliasSetTracker AST(*AA);
  addSideEffectInstIntoAliasSet(L, &AST, /*AddReaders=*/false,
                                /*AddWriters=*/true);
  for (BasicBlock *B = L->getLoopPreheader(); B;) {
    // A block that branches elsewhere too (the enclosing header guarding a
    // call that does not return, say) ends the region; its instructions do
    // not run on every path to the inner loop alone.
    if (B->getTerminator()->getNumSuccessors() != 1)
      break;
    for (Instruction &I : make_early_inc_range(reverse(*B))) {
      if (canMoveToInnerMostLoopHeader(&I, &AST)) {
        I.moveBefore(IH->getFirstNonPHI());
        UpsideMovedInsts.push_back(&I);
      }
      if (I.mayWriteToMemory())
        AST.add(&I);
    }
    if (B == PH)
      break;
    B = getSinglePredecessorEdge(B);
  }
  return UpsideMovedInsts.size() != Before;
}

bool PerfectlyNestedLoopConverter::canMoveToInnerMostLoopHeader(
    Instruction *I, AliasSetTracker *AST) {
  if (I->isTerminator() || isa<PHINode>(I))
    return false;
  if (isInstructionTriviallyDead(I) || I->mayWriteToMemory() ||
      isJustForDbgInfo(*I))
    return false;
  // A stack slot made inside the loop would be made afresh on every inner
  // iteration.
  if (isa<AllocaInst>(I))
    return false;
  if (I->mayReadFromMemory()) {
    auto *Load = dyn_cast<LoadInst>(I);
    if (!Load)
      return false;
    if (Load->isVolatile())
      VELMOR_INTERNAL_ERROR("logical error!");
    if (mayAliasTracked(*AST, Load))
      return false;
  }
  for (User *U : I->users()) {
    auto *UI = cast<Instruction>(U);
    BasicBlock *UB = UI->getParent();
    bool InInnerHeaderPHI = isa<PHINode>(UI) && UB == Inner->getHeader();
    if (!Inner->contains(UB) || InInnerHeaderPHI)
      if (UB == InnerExitingBlock || !DT->dominates(InnerExitingBlock, UB))
        return false;
  }
  return true;
}

bool PerfectlyNestedLoopConverter::moveDownsideInstsToInnerMostLoop(Loop *L) {
  size_t Before = DownsideMovedInsts.size();
  BasicBlock *IL = Inner->getLoopLatch();
  BasicBlock *PL = L->getParentLoop()->getLoopLatch();
  AliasSetTracker AST(*AA);
  addSideEffectInstIntoAliasSet(L, &AST, /*AddReaders=*/true,
                                /*AddWriters=*/true);
  for (BasicBlock *E = getLoopExitBlock(getSingleLoopExitingBlock(L), L);
       E && E != PL;) {
    if (E != InnerExitingBlock && !DT->dominates(InnerExitingBlock, E))
      VELMOR_INTERNAL_ERROR("logical error!");
    for (Instruction &I : make_early_inc_range(*E)) {
      bool Accesses = I.mayReadFromMemory() || I.mayWriteToMemory();
      if (canMoveToInnerMostLoopLatch(&I, &AST)) {
        I.moveBefore(IL->getTerminator());
        DownsideMovedInsts.push_back(&I);
      }
      if (Accesses)
        AST.add(&I);
    }
    if (!isUnconditionalBranchInst(E->getTerminator()))
      break;
    E = E->getTerminator()->getSuccessor(0);
  }
  return DownsideMovedInsts.size() != Before;
}

bool PerfectlyNestedLoopConverter::canMoveToInnerMostLoopLatch(
    Instruction *I, AliasSetTracker *AST) {
  Loop *LII = LI->getLoopFor(I->getParent());
  Loop *S = getSingleSubLoop(LII);
  if (!S)
    VELMOR_INTERNAL_ERROR("logical error");
  if (I->isTerminator() || isa<PHINode>(I))
    return false;
  if (isInstructionTriviallyDead(I) || I->mayReadFromMemory() ||
      isJustForDbgInfo(*I))
    return false;
  if (I->mayWriteToMemory()) {
    auto *Store = dyn_cast<StoreInst>(I);
    if (!Store)
      return false;
    if (Store->isVolatile())
      VELMOR_INTERNAL_ERROR("logical error!");
    if (mayAliasTracked(*AST, Store))
      return false;
    Value *Ptr = Store->getPointerOperand();
    auto *PtrI = dyn_cast<Instruction>(Ptr);
    bool Available =
        S->isLoopInvariant(Ptr) &&
        (!PtrI || PtrI->getParent() == Inner->getHeader() ||
         DT->dominates(PtrI->getParent(), Inner->getHeader()));
    if (!Available && !(PtrI && is_contained(UpsideMovedInsts, PtrI)))
      return false;
  } else if (!isSafeToSpeculativelyExecute(I)) {
    // In the latch the instruction also sees the values of the earlier
    // inner iterations, on which it might trap.
    return false;
  }
  SmallVector<std::pair<Value *, Value *>, 4> Replacements;
  for (Value *V : I->operands()) {
    Value *Tested = V;
    if (isLCSSAPHINode(V, InnerExitingBlock, DT)) {
      Value *Before = getValueBeforeLCSSAForm(V);
      if (Before != V) {
        Replacements.emplace_back(V, Before);
        Tested = Before;
      }
    }
    if (LII->isLoopInvariant(Tested))
      continue;
    auto *TI = dyn_cast<Instruction>(Tested);
    BasicBlock *IL = Inner->getLoopLatch();
    if (!TI || (TI->getParent() != IL && !DT->dominates(TI->getParent(), IL)))
      return false;
  }
  for (auto &R : Replacements)
    I->replaceUsesOfWith(R.first, R.second);
  return true;
}

Value *PerfectlyNestedLoopConverter::getValueBeforeLCSSAForm(Value *V) {
  Value *Current = V;
  while (isLCSSAPHINode(Current, InnerExitingBlock, DT)) {
    Value *W = cast<PHINode>(Current)->getIncomingValue(0);
    if (isa<Constant>(W))
      return W;
    if (auto *WI = dyn_cast<Instruction>(W))
      if (LI->getLoopFor(WI->getParent()) == Inner)
        return W;
    Current = W;
  }
  return V;
}
