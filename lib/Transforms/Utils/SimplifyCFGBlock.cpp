//===- SimplifyCFGBlock.cpp - Local simplification of one block -----------===//
//
// The per-block step of control-flow simplification: a fixed sequence of
// local transformations around one block. Instructions that only carry
// debug information never make a block non-empty, never count towards the
// size limit and never block a fold. Loop IDs ("llvm.loop") move with the
// branches that close their loops, and the loop flags of a removed block
// pass to the block that replaces it.
//
//===----------------------------------------------------------------------===//

#include "SimplifyCFGInternal.h"

#include "velmor/IR/IRQueries.h"
#include "velmor/IR/InstructionFlags.h"
#include "velmor/IR/Intrinsics.h"
#include "velmor/IR/LoopFlagProvider.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Transforms/Utils/DominatorTreeOnDemand.h"
#include "velmor/Transforms/Utils/InstructionUtils.h"
#include "velmor/Transforms/Utils/SimplifyCFG.h"

#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/Analysis/ValueTracking.h"
#include "llvm/IR/CFG.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/Transforms/Utils/BasicBlockUtils.h"
#include "llvm/Transforms/Utils/Local.h"

using namespace llvm;
using namespace velmor;

static cl::opt<unsigned>
    InstMaxNumForSimplifyCFG("simplifycfg-inst-max-num", cl::init(1000),
                             cl::desc("Instruction max num for SimplifyCFG"));

static cl::opt<bool>
    DisableHoist("disable-hoist", cl::Hidden, cl::init(false),
                 cl::desc("Disable hoisting Instructions in CFGSimplifyPass"));

static cl::opt<bool> DisableHoistGlobalVariable(
    "disable-hoist-global-variable", cl::Hidden, cl::init(false),
    cl::desc("Disable hoisting global variables in CFGSimplifyPass"));

//===----------------------------------------------------------------------===//
// Shared helpers
//===----------------------------------------------------------------------===//

bool velmor::isTerminatorFirstRelevantInsn(BasicBlock *BB, Instruction *T) {
  for (Instruction *I = T->getPrevNode(); I; I = I->getPrevNode())
    if (!isJustForDbgInfo(*I))
      return isa<PHINode>(I);
  return true;
}

Instruction *velmor::getFirstRelevantInst(BasicBlock *BB) {
  for (Instruction &I : *BB)
    if (!isJustForDbgInfo(I))
      return &I;
  return nullptr;
}

Instruction *velmor::getNextRelevantInst(Instruction *I) {
  for (I = I->getNextNode(); I; I = I->getNextNode())
    if (!isJustForDbgInfo(*I))
      return I;
  return nullptr;
}

void velmor::eraseTerminatorAndDCECond(Instruction *TI) {
  Instruction *Cond = nullptr;
  if (auto *BI = dyn_cast<BranchInst>(TI)) {
    if (BI->isConditional())
      Cond = dyn_cast<Instruction>(BI->getCondition());
  } else if (auto *SI = dyn_cast<SwitchInst>(TI)) {
    Cond = dyn_cast<Instruction>(SI->getCondition());
  }
  TI->eraseFromParent();
  if (Cond)
    RecursivelyDeleteTriviallyDeadInstructions(Cond);
}

bool velmor::safeToMergeTerminators(Instruction *T1, Instruction *T2) {
  BasicBlock *B1 = T1->getParent(), *B2 = T2->getParent();
  if (B1 == B2)
    return false;
  SmallPtrSet<BasicBlock *, 16> Succs1(succ_begin(B1), succ_end(B1));
  for (BasicBlock *S : successors(B2))
    if (Succs1.count(S))
      for (PHINode &PN : S->phis())
        if (PN.getIncomingValueForBlock(B1) != PN.getIncomingValueForBlock(B2))
          return false;
  return true;
}

void velmor::addPredecessorToBlock(BasicBlock *Succ, BasicBlock *NewPred,
                                   BasicBlock *ExistPred) {
  for (PHINode &PN : Succ->phis())
    PN.addIncoming(PN.getIncomingValueForBlock(ExistPred), NewPred);
}

/// Erases \p I after giving its remaining users an undefined value.
static void eraseWithUndef(Instruction *I) {
  if (!I->use_empty())
    I->replaceAllUsesWith(UndefValue::get(I->getType()));
  I->eraseFromParent();
}

//===----------------------------------------------------------------------===//
// Empty blocks
//===----------------------------------------------------------------------===//

/// True when the PHI nodes of \p Succ can take over the edges that now reach
/// them through \p BB: a block reaching \p Succ both directly and through
/// \p BB must bring the same value on both ways, and the PHI nodes of \p BB
/// must be used only by those of \p Succ for the edge from \p BB.
static bool canPropagatePredecessorsForPHIs(BasicBlock *BB, BasicBlock *Succ) {
  if (Succ->getSinglePredecessor())
    return true;
  SmallPtrSet<BasicBlock *, 16> BBPreds(pred_begin(BB), pred_end(BB));
  for (PHINode &PN : Succ->phis()) {
    Value *BBVal = PN.getIncomingValueForBlock(BB);
    auto *BBPN = dyn_cast<PHINode>(BBVal);
    if (BBPN && BBPN->getParent() != BB)
      BBPN = nullptr;
    for (unsigned I = 0, E = PN.getNumIncomingValues(); I != E; ++I) {
      BasicBlock *IBB = PN.getIncomingBlock(I);
      if (IBB == BB || !BBPreds.count(IBB))
        continue;
      Value *Via = BBPN ? BBPN->getIncomingValueForBlock(IBB) : BBVal;
      if (Via != PN.getIncomingValue(I))
        return false;
    }
  }
  for (PHINode &PN : BB->phis())
    for (Use &U : PN.uses()) {
      auto *User = dyn_cast<PHINode>(U.getUser());
      if (!User || User->getParent() != Succ || User->getIncomingBlock(U) != BB)
        return false;
    }
  return true;
}

bool velmor::tryToSimplifyUncondBranchFromEmptyBlock(BasicBlock *BB,
                                                     BasicBlock *Succ) {
  if (BB == Succ || BB->hasAddressTaken() ||
      !canPropagatePredecessorsForPHIs(BB, Succ))
    return false;

  // The debug information of BB stays only where it still describes the
  // same path.
  bool SinglePred = Succ->getSinglePredecessor() == BB;
  Instruction *BI = BB->getTerminator();
  SmallVector<Instruction *, 8> Dbg;
  for (Instruction &I : *BB)
    if (&I != BI && !isa<PHINode>(I))
      Dbg.push_back(&I);
  if (SinglePred) {
    Instruction *At = Succ->getFirstNonPHI();
    for (Instruction *I : Dbg)
      I->moveBefore(At);
  } else {
    for (Instruction *I : reverse(Dbg))
      eraseWithUndef(I);
  }

  if (!mayFoldEmptyBlock(*BB))
    return false;

  SmallVector<BasicBlock *, 8> Preds(predecessors(BB));
  for (PHINode &PN : Succ->phis()) {
    Value *V = PN.removeIncomingValue(BB, /*DeletePHIIfEmpty=*/false);
    auto *BBPN = dyn_cast<PHINode>(V);
    if (BBPN && BBPN->getParent() != BB)
      BBPN = nullptr;
    for (BasicBlock *P : Preds)
      PN.addIncoming(BBPN ? BBPN->getIncomingValueForBlock(P) : V, P);
  }
  if (SinglePred) {
    while (auto *PN = dyn_cast<PHINode>(&BB->front()))
      PN->moveBefore(&Succ->front());
  } else {
    while (auto *PN = dyn_cast<PHINode>(&BB->front()))
      eraseWithUndef(PN);
  }

  if (getLoopFlags(*BB))
    moveLoopFlagsToSuccessor(*BB, *Succ);

  // The loop ID of BB's branch moves to the branches that close Succ's loop
  // once BB is gone, unless a predecessor would then close two loops.
  MDNode *L = BI->getMetadata(LLVMContext::MD_loop);
  DominatorTreeOnDemand DT;
  for (BasicBlock *P : Preds) {
    if (!L && !P->getTerminator()->getMetadata(LLVMContext::MD_loop))
      continue;
    for (BasicBlock *S : successors(P))
      if (S != BB && S != Succ && DT.dominates(S, P) &&
          DT.dominates(Succ, BB)) {
        eraseLoopID(S, DT);
        eraseLoopID(Succ, DT);
        L = nullptr;
      }
  }
  if (L)
    for (BasicBlock *P : Preds)
      if (DT.dominates(Succ, P))
        P->getTerminator()->setMetadata(LLVMContext::MD_loop, L);

  BB->replaceAllUsesWith(Succ);
  if (!Succ->hasName())
    Succ->takeName(BB);
  BB->eraseFromParent();
  return true;
}

//===----------------------------------------------------------------------===//
// Returns
//===----------------------------------------------------------------------===//

/// The value that \p RI returns on the edge from \p Pred.
static Value *returnedValueFrom(ReturnInst *RI, BasicBlock *Pred) {
  Value *V = RI->getReturnValue();
  if (auto *PN = dyn_cast_or_null<PHINode>(V))
    if (PN->getParent() == RI->getParent())
      return PN->getIncomingValueForBlock(Pred);
  return V;
}

/// Replaces the conditional branch \p BI to two blocks that only return by a
/// return of the value chosen by its condition.
static bool simplifyCondBranchToTwoReturns(BranchInst *BI) {
  BasicBlock *BB = BI->getParent();
  BasicBlock *TrueSucc = BI->getSuccessor(0);
  BasicBlock *FalseSucc = BI->getSuccessor(1);
  if (TrueSucc == FalseSucc)
    return false;
  auto *TrueRet = dyn_cast<ReturnInst>(TrueSucc->getTerminator());
  auto *FalseRet = dyn_cast<ReturnInst>(FalseSucc->getTerminator());
  if (!TrueRet || !FalseRet ||
      !isTerminatorFirstRelevantInsn(TrueSucc, TrueRet) ||
      !isTerminatorFirstRelevantInsn(FalseSucc, FalseRet))
    return false;

  Value *T = returnedValueFrom(TrueRet, BB);
  Value *F = returnedValueFrom(FalseRet, BB);
  Value *Cond = BI->getCondition();
  Value *NewV = nullptr;
  if (T) {
    for (Value *V : {T, F})
      if (auto *CE = dyn_cast<ConstantExpr>(V))
        if (!isSafeToSpeculativelyExecute(CE))
          return false;
    if (T == F) {
      NewV = T;
    } else if (isa<UndefValue>(T)) {
      NewV = F;
    } else if (isa<UndefValue>(F)) {
      NewV = T;
    } else {
      auto *Cmp = dyn_cast<ICmpInst>(Cond);
      bool ComparesBoth =
          Cmp && Cmp->isEquality() &&
          ((Cmp->getOperand(0) == T && Cmp->getOperand(1) == F) ||
           (Cmp->getOperand(0) == F && Cmp->getOperand(1) == T));
      if (!ComparesBoth && !(TrueSucc->getSinglePredecessor() &&
                             FalseSucc->getSinglePredecessor()))
        return false;
      NewV = SelectInst::Create(Cond, T, F, "retval", BI);
    }
  }
  TrueSucc->removePredecessor(BB);
  FalseSucc->removePredecessor(BB);
  ReturnInst::Create(BB->getContext(), NewV, BI);
  eraseTerminatorAndDCECond(BI);
  return true;
}

/// Gives every predecessor of \p BB that branches to it unconditionally a
/// copy of its return \p RI; true when there was one.
static bool foldReturnIntoUncondBranches(BasicBlock *BB, ReturnInst *RI) {
  SmallVector<BasicBlock *, 8> Uncond;
  for (BasicBlock *P : predecessors(BB)) {
    auto *PBI = dyn_cast<BranchInst>(P->getTerminator());
    if (PBI && PBI->isUnconditional())
      Uncond.push_back(P);
  }
  if (Uncond.empty())
    return false;

  Instruction *RegionEnd = RI->getPrevNode();
  if (RegionEnd &&
      getCalledIntrinsicID(RegionEnd) != velmor::Intrinsic::dbg_region_end)
    RegionEnd = nullptr;
  while (!Uncond.empty()) {
    BasicBlock *P = Uncond.pop_back_val();
    Instruction *Br = P->getTerminator();
    Instruction *NewRet = RI->clone();
    for (Use &Op : NewRet->operands())
      if (auto *PN = dyn_cast<PHINode>(Op))
        if (PN->getParent() == BB)
          Op.set(PN->getIncomingValueForBlock(P));
    NewRet->insertBefore(Br);
    if (RegionEnd) {
      RegionEnd->moveBefore(NewRet);
      RegionEnd = nullptr;
    }
    BB->removePredecessor(P);
    Br->eraseFromParent();
  }
  if (pred_empty(BB))
    DeleteDeadBlock(BB);
  return true;
}

//===----------------------------------------------------------------------===//
// Switches and unreachable code
//===----------------------------------------------------------------------===//

/// True when \p BB holds nothing but its terminator and debug information.
static bool holdsOnlyTerminator(BasicBlock *BB) {
  return getFirstRelevantInst(BB) == BB->getTerminator();
}

/// Removes the cases of \p SI that lead to the same return as its default.
static bool removeCasesToDefaultReturn(SwitchInst *SI) {
  BasicBlock *D = SI->getDefaultDest();
  auto *DefRet = dyn_cast<ReturnInst>(D->getTerminator());
  if (SI->getNumCases() == 0 || !DefRet || !holdsOnlyTerminator(D))
    return false;
  bool Changed = false;
  for (unsigned I = SI->getNumCases(); I-- > 0;) {
    auto Case = SI->case_begin() + I;
    BasicBlock *Dest = Case->getCaseSuccessor();
    if (Dest == D || !holdsOnlyTerminator(Dest) ||
        !Dest->getTerminator()->isIdenticalTo(DefRet))
      continue;
    Dest->removePredecessor(SI->getParent());
    SI->removeCase(Case);
    Changed = true;
  }
  return Changed;
}

/// The switch \p SI no longer leads to the unreachable block \p BB.
static bool removeSwitchEdgesTo(SwitchInst *SI, BasicBlock *BB,
                                Instruction *U) {
  BasicBlock *From = SI->getParent();
  bool Changed = false;
  for (auto Case = SI->case_begin(); Case != SI->case_end();) {
    if (Case->getCaseSuccessor() != BB) {
      ++Case;
      continue;
    }
    BB->removePredecessor(From);
    Case = SI->removeCase(Case);
    Changed = true;
  }
  if (SI->getDefaultDest() != BB || isEraseMarkedUnreachable(*U) ||
      SI->getNumCases() == 0)
    return Changed;

  // The most frequent case destination becomes the default.
  BasicBlock *Best = nullptr;
  unsigned BestCount = 0;
  for (auto Case : SI->cases()) {
    BasicBlock *Dest = Case.getCaseSuccessor();
    if (Dest == Best)
      continue;
    unsigned N = count_if(SI->cases(), [&](const auto &C) {
      return C.getCaseSuccessor() == Dest;
    });
    if (N > BestCount) {
      Best = Dest;
      BestCount = N;
    }
  }
  BB->removePredecessor(From);
  SI->setDefaultDest(Best);
  for (unsigned I = 1; I < BestCount; ++I)
    Best->removePredecessor(From, /*KeepOneInputPHIs=*/true);
  for (auto Case = SI->case_begin(); Case != SI->case_end();)
    Case = Case->getCaseSuccessor() == Best ? SI->removeCase(Case) : Case + 1;
  return true;
}

/// Deletes what runs in front of the unreachable \p U up to the last call or
/// volatile access, then removes the edges into its block. True when it
/// changed anything; \p Erased tells whether the block itself was removed.
static bool simplifyUnreachable(UnreachableInst *U, bool &Erased) {
  BasicBlock *BB = U->getParent();
  bool Changed = false;
  while (Instruction *Prev = U->getPrevNode()) {
    // A call may not return, and a volatile access is observable, such as
    // a device write in front of a reset.
    if ((isa<CallBase>(Prev) && !isJustForDbgInfo(*Prev)) ||
        Prev->isVolatile() || Prev->isEHPad())
      break;
    eraseWithUndef(Prev);
    Changed = true;
  }
  if (&BB->front() != U)
    return Changed;

  SmallVector<BasicBlock *, 8> Preds(predecessors(BB));
  SmallPtrSet<BasicBlock *, 8> Seen;
  for (BasicBlock *P : Preds) {
    if (!Seen.insert(P).second)
      continue;
    Instruction *TI = P->getTerminator();
    if (auto *BI = dyn_cast<BranchInst>(TI)) {
      if (BI->isUnconditional()) {
        new UnreachableInst(BB->getContext(), BI);
        BI->eraseFromParent();
        Changed = true;
        continue;
      }
      BasicBlock *Other =
          BI->getSuccessor(0) == BB ? BI->getSuccessor(1) : BI->getSuccessor(0);
      if (Other == BB)
        continue;
      BB->removePredecessor(P);
      auto *NewBI = BranchInst::Create(Other, BI);
      NewBI->setMetadata(LLVMContext::MD_loop,
                         BI->getMetadata(LLVMContext::MD_loop));
      eraseTerminatorAndDCECond(BI);
      Changed = true;
    } else if (auto *SI = dyn_cast<SwitchInst>(TI)) {
      Changed |= removeSwitchEdgesTo(SI, BB, U);
    } else if (auto *II = dyn_cast<InvokeInst>(TI)) {
      if (II->getUnwindDest() == BB) {
        changeToCall(II);
        Changed = true;
      }
    }
  }
  if (pred_empty(BB) && BB != &BB->getParent()->getEntryBlock()) {
    BB->eraseFromParent();
    Erased = true;
    return true;
  }
  return Changed;
}

//===----------------------------------------------------------------------===//
// Hoisting
//===----------------------------------------------------------------------===//

bool velmor::canHoistInst(Instruction *I) {
  if (IsUniformLoad(I))
    return false;
  if (I->isBinaryOp() || I->isCast() || isa<GetElementPtrInst>(I) ||
      isa<CmpInst>(I) || isa<SelectInst>(I) || isa<ExtractElementInst>(I) ||
      isa<InsertElementInst>(I) || isa<ShuffleVectorInst>(I) ||
      I->getOpcode() == Instruction::FNeg)
    return true;
  if (isa<LoadInst>(I) || isa<StoreInst>(I))
    return !I->isVolatile() && !I->isAtomic() && !DisableHoistGlobalVariable;
  return false;
}

bool velmor::hoistThenElseCodeToIf(BranchInst *BI) {
  BasicBlock *BB = BI->getParent();
  BasicBlock *BB1 = BI->getSuccessor(0);
  BasicBlock *BB2 = BI->getSuccessor(1);
  if (BB1 == BB2 || BB1 == BB || BB2 == BB)
    return false;

  // Hoisted code goes in front of the chain of single-use casts and
  // compares that computes the condition.
  Instruction *At = BI;
  for (Instruction *Prev = BI->getPrevNode(); Prev;
       Prev = Prev->getPrevNode()) {
    if (isJustForDbgInfo(*Prev))
      continue;
    if (!(isa<CastInst>(Prev) || isa<CmpInst>(Prev)) || !Prev->hasOneUse() ||
        Prev->user_back() != At)
      break;
    At = Prev;
  }
  if (At == BI)
    return false;

  bool Changed = false;
  Instruction *I1 = getFirstRelevantInst(BB1);
  Instruction *I2 = getFirstRelevantInst(BB2);
  while (I1 && I2 && !I1->isTerminator() &&
         I1->getOpcode() == I2->getOpcode() && I1->isIdenticalTo(I2) &&
         canHoistInst(I1)) {
    // Operands computed by the condition chain are not available above it.
    if (any_of(I1->operands(), [&](Value *Op) {
          auto *OpI = dyn_cast<Instruction>(Op);
          return OpI && OpI->getParent() == BB && !OpI->comesBefore(At);
        }))
      break;
    Instruction *Next1 = getNextRelevantInst(I1);
    Instruction *Next2 = getNextRelevantInst(I2);
    I1->moveBefore(At);
    I1->andIRFlags(I2);
    combineMetadataForCSE(I1, I2, /*DoesKMove=*/true);
    I2->replaceAllUsesWith(I1);
    I2->eraseFromParent();
    Changed = true;
    I1 = Next1;
    I2 = Next2;
  }
  return Changed;
}

//===----------------------------------------------------------------------===//
// The block step
//===----------------------------------------------------------------------===//

/// Step 4 onwards; the caller re-simplifies on request.
static bool simplifyBlock(BasicBlock *BB, bool &Again);

bool velmor::SimplifyCFG(BasicBlock *BB) {
  if (InstMaxNumForSimplifyCFG) {
    unsigned N = getNumNonDBGInsts(*BB);
    if (BasicBlock *P = BB->getSinglePredecessor())
      N += getNumNonDBGInsts(*P);
    if (N > InstMaxNumForSimplifyCFG)
      return false;
  }
  if (!BB->getParent())
    VELMOR_INTERNAL_ERROR("Block not embedded in function!");
  if (!BB->getTerminator())
    VELMOR_INTERNAL_ERROR("Degenerate basic block encountered!");

  if ((pred_empty(BB) && BB != &BB->getParent()->getEntryBlock()) ||
      BB->getSinglePredecessor() == BB) {
    DeleteDeadBlock(BB);
    return true;
  }

  bool Again = false;
  bool Changed = simplifyBlock(BB, Again);
  if (Again)
    SimplifyCFG(BB);
  return Changed;
}

static bool simplifyBlock(BasicBlock *BB, bool &Again) {
  bool Changed = ConstantFoldTerminator(BB);
  if (auto *PN = dyn_cast<PHINode>(&BB->front()))
    if (PN->getNumIncomingValues() == 2)
      Changed |= FoldTwoEntryPHINode(PN, PhiNodeThresHold,
                                     SelectInvalidatesAddCondition);

  Instruction *TI = BB->getTerminator();
  if (auto *RI = dyn_cast<ReturnInst>(TI)) {
    if (isTerminatorFirstRelevantInsn(BB, RI)) {
      if (foldReturnIntoUncondBranches(BB, RI))
        return true;
      for (BasicBlock *P : predecessors(BB)) {
        auto *PBI = dyn_cast<BranchInst>(P->getTerminator());
        if (PBI && PBI->isConditional() &&
            isa<ReturnInst>(PBI->getSuccessor(0)->getTerminator()) &&
            isa<ReturnInst>(PBI->getSuccessor(1)->getTerminator()) &&
            simplifyCondBranchToTwoReturns(PBI))
          return true;
      }
    }
  } else if (auto *SI = dyn_cast<SwitchInst>(TI)) {
    if (removeCasesToDefaultReturn(SI))
      return true;
    if (isValueEqualityComparison(SI)) {
      if (BasicBlock *P = BB->getSinglePredecessor())
        if (simplifyEqualityComparisonWithOnlyPredecessor(SI, P))
          return Again = true;
      if (getFirstRelevantInst(BB) == SI &&
          foldValueComparisonIntoPredecessors(SI))
        return Again = true;
    }
  } else if (auto *BI = dyn_cast<BranchInst>(TI)) {
    if (BI->isUnconditional()) {
      BasicBlock *S = BI->getSuccessor(0);
      Instruction *First = BB->getFirstNonPHI();
      while (First != BI && isJustForDbgInfo(*First))
        First = First->getNextNode();
      if (First == BI && S != BB && BB != &BB->getParent()->getEntryBlock() &&
          tryToSimplifyUncondBranchFromEmptyBlock(BB, S))
        return true;
    } else {
      if (isValueEqualityComparison(BI)) {
        if (BasicBlock *P = BB->getSinglePredecessor())
          if (simplifyEqualityComparisonWithOnlyPredecessor(BI, P))
            return Again = true;
        Instruction *First = getFirstRelevantInst(BB);
        if ((First == BI || (First == BI->getCondition() &&
                             getNextRelevantInst(First) == BI)) &&
            foldValueComparisonIntoPredecessors(BI))
          return Again = true;
      }
      if (auto *PN = dyn_cast<PHINode>(BI->getCondition()))
        if (PN->getParent() == BB && foldCondBranchOnPHI(BI))
          return Again = true;
      if (foldBranchToCommonDest(BI))
        return Again = true;
      SmallVector<BasicBlock *, 8> Preds(predecessors(BB));
      for (BasicBlock *P : Preds) {
        auto *PBI = dyn_cast<BranchInst>(P->getTerminator());
        if (PBI && PBI != BI && PBI->isConditional() &&
            simplifyCondBranchToCondBranch(PBI, BI))
          return Again = true;
      }
    }
  } else if (auto *U = dyn_cast<UnreachableInst>(TI)) {
    bool Erased = false;
    Changed |= simplifyUnreachable(U, Erased);
    if (Erased)
      return true;
  }

  if (MergeBlockIntoPredecessor(BB))
    return true;

  if (!DisableHoist)
    if (BasicBlock *P = BB->getUniquePredecessor()) {
      auto *PBI = dyn_cast<BranchInst>(P->getTerminator());
      if (PBI && PBI->isConditional()) {
        BasicBlock *Other = PBI->getSuccessor(PBI->getSuccessor(0) == BB);
        if (Other != BB && Other->getSinglePredecessor())
          Changed |= hoistThenElseCodeToIf(PBI);
      }
    }

  if (EnableGenSwitch && formSwitchFromEqualityChain(BB))
    return true;
  return Changed;
}
