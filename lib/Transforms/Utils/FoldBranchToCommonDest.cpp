//===- FoldBranchToCommonDest.cpp - Merge a condition into a predecessor --===//
//
// A block that computes nothing but the condition of its branch, reached
// from a conditional branch that shares one of its destinations, is
// redundant: the predecessor can compute the condition itself and branch on
// the and/or of both conditions. A mask in front of the comparison, as in
// (x & 1) == 0, may come along when the two masked tests of one byte can
// later be merged into a single test.
//
//===----------------------------------------------------------------------===//

#include "SimplifyCFGInternal.h"

#include "velmor/Transforms/Utils/InstructionUtils.h"
#include "velmor/Transforms/Utils/SimplifyCFG.h"

#include "llvm/Analysis/ValueTracking.h"
#include "llvm/IR/CFG.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/InstrTypes.h"
#include "llvm/IR/Instructions.h"

using namespace llvm;
using namespace velmor;

/// True when \p I may run in a predecessor on paths that did not run it.
static bool canComputeEarlier(Instruction *I) {
  if (!isSafeToSpeculativelyExecute(I))
    return false;
  for (Value *Op : I->operands())
    if (auto *CE = dyn_cast<ConstantExpr>(Op))
      if (!isSafeToSpeculativelyExecute(CE))
        return false;
  return true;
}

bool velmor::foldBranchToCommonDest(BranchInst *BI) {
  BasicBlock *BB = BI->getParent();
  auto *Cond = dyn_cast<Instruction>(BI->getCondition());
  if (!Cond || Cond->getParent() != BB || !Cond->hasOneUse() ||
      !(isa<CmpInst>(Cond) || isa<BinaryOperator>(Cond)))
    return false;

  // The block is C, BI or M, C, BI, with M the mask that C compares.
  Instruction *First = getFirstRelevantInst(BB);
  Instruction *Mask = nullptr;
  if (First != Cond) {
    auto *Cmp = dyn_cast<ICmpInst>(Cond);
    if (!Cmp || Cmp->getOperand(0) != First || !First->hasOneUse() ||
        getNextRelevantInst(First) != Cond)
      return false;
    Mask = First;
  }
  if (getNextRelevantInst(Cond) != BI || !canComputeEarlier(Cond) ||
      (Mask && !canComputeEarlier(Mask)))
    return false;

  BasicBlock *TrueDest = BI->getSuccessor(0);
  BasicBlock *FalseDest = BI->getSuccessor(1);
  // A conditional loop would unroll itself for ever.
  if (TrueDest == BB || FalseDest == BB)
    return false;

  for (BasicBlock *P : predecessors(BB)) {
    auto *PBI = dyn_cast<BranchInst>(P->getTerminator());
    if (!PBI || PBI->isUnconditional() || !safeToMergeTerminators(BI, PBI))
      continue;

    bool IsAnd, Invert;
    if (PBI->getSuccessor(0) == TrueDest) {
      IsAnd = false;
      Invert = false;
    } else if (PBI->getSuccessor(1) == FalseDest) {
      IsAnd = true;
      Invert = false;
    } else if (PBI->getSuccessor(0) == FalseDest) {
      IsAnd = true;
      Invert = true;
    } else if (PBI->getSuccessor(1) == TrueDest) {
      IsAnd = false;
      Invert = true;
    } else {
      continue;
    }
    if (Mask) {
      auto *PCmp = dyn_cast<ICmpInst>(PBI->getCondition());
      if (!PCmp || !areLogOpOfMaskedICmpsFoldable(PCmp, cast<ICmpInst>(Cond),
                                                  IsAnd, Invert))
        continue;
    }

    if (Invert) {
      Value *PCond = PBI->getCondition();
      PBI->setCondition(BinaryOperator::CreateNot(
          PCond, PCond->getName() + ".not", PBI));
      PBI->swapSuccessors();
    }

    Instruction *NewMask = nullptr;
    if (Mask) {
      NewMask = Mask->clone();
      NewMask->insertBefore(PBI);
      NewMask->setName(Mask->getName() + ".clone");
    }
    Instruction *NewCond = Cond->clone();
    NewCond->insertBefore(PBI);
    if (NewMask)
      NewCond->setOperand(0, NewMask);
    NewCond->takeName(Cond);
    Cond->setName(NewCond->getName() + ".old");
    PBI->setCondition(BinaryOperator::Create(
        IsAnd ? Instruction::And : Instruction::Or, PBI->getCondition(),
        NewCond, "bothcond", PBI));

    for (unsigned I = 0; I != 2; ++I) {
      if (PBI->getSuccessor(I) != BB)
        continue;
      BasicBlock *Dest = BI->getSuccessor(I);
      maintainLoopIDOnJumpThreading(P, BB, Dest, false);
      addPredecessorToBlock(Dest, P, BB);
      PBI->setSuccessor(I, Dest);
    }
    return true;
  }
  return false;
}
