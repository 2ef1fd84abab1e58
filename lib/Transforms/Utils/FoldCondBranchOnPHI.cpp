//===- FoldCondBranchOnPHI.cpp - Thread constant conditions of a PHI ------===//
//
// A small block that branches on one of its PHI nodes decides the branch
// already in each predecessor that brings a constant. Such a predecessor
// goes straight to the decided destination through a new edge block, which
// receives copies of the small block's instructions.
//
//===----------------------------------------------------------------------===//

#include "SimplifyCFGInternal.h"

#include "velmor/IR/IRQueries.h"
#include "velmor/Support/FPConstantFolder.h"

#include "llvm/ADT/DenseMap.h"
#include "llvm/Analysis/ConstantFolding.h"
#include "llvm/IR/CFG.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Module.h"
#include "llvm/Transforms/Utils/BasicBlockUtils.h"

using namespace llvm;
using namespace velmor;

bool velmor::blockIsSimpleEnoughToThreadThrough(BasicBlock *BB) {
  Instruction *BI = BB->getTerminator();
  unsigned Size = 0;
  for (Instruction &I : *BB) {
    if (&I == BI)
      break;
    if (isJustForDbgInfo(I))
      continue;
    if (++Size > 11)
      return false;
    for (User *U : I.users()) {
      auto *UI = cast<Instruction>(U);
      if (UI->getParent() != BB || isa<PHINode>(UI))
        return false;
    }
  }
  return true;
}

/// The constant \p I computes from constant operands, or null. Floating-point
/// operations fold by our rules.
static Constant *foldClone(Instruction *I, const DataLayout &DL) {
  if (Constant *C = foldFPInstruction(*I))
    return C;
  auto IsFP = [](Value *V) { return V->getType()->isFPOrFPVectorTy(); };
  if (IsFP(I) || any_of(I->operands(), IsFP))
    return nullptr;
  return ConstantFoldInstruction(I, DL);
}

/// Sends the edges from \p Pred into the block of \p BI, whose PHI nodes take
/// their values for \p Pred, to \p Dest through a new edge block.
static void threadEdge(BranchInst *BI, BasicBlock *Pred, BasicBlock *Dest) {
  BasicBlock *BB = BI->getParent();
  BasicBlock *Edge = BasicBlock::Create(
      BB->getContext(), Dest->getName() + ".critedge", BB->getParent(), Dest);
  BranchInst *EdgeBr = BranchInst::Create(Dest, Edge);
  for (PHINode &PN : Dest->phis())
    PN.addIncoming(PN.getIncomingValueForBlock(BB), Edge);

  // The instructions of BB run again in the edge block; none of them is
  // used outside BB.
  const DataLayout &DL = BB->getModule()->getDataLayout();
  DenseMap<Value *, Value *> Map;
  for (Instruction &I : *BB) {
    if (&I == BI)
      break;
    if (auto *PN = dyn_cast<PHINode>(&I)) {
      Map[PN] = PN->getIncomingValueForBlock(Pred);
      continue;
    }
    Instruction *N = I.clone();
    if (I.hasName())
      N->setName(I.getName() + ".c");
    for (Use &Op : N->operands())
      if (Value *V = Map.lookup(Op))
        Op.set(V);
    if (Constant *C = foldClone(N, DL)) {
      Map[&I] = C;
      N->deleteValue();
      continue;
    }
    N->insertBefore(EdgeBr);
    Map[&I] = N;
  }

  Instruction *PTI = Pred->getTerminator();
  for (unsigned I = 0, E = PTI->getNumSuccessors(); I != E; ++I)
    if (PTI->getSuccessor(I) == BB) {
      BB->removePredecessor(Pred, /*KeepOneInputPHIs=*/true);
      PTI->setSuccessor(I, Edge);
    }
}

bool velmor::foldCondBranchOnPHI(BranchInst *BI) {
  BasicBlock *BB = BI->getParent();
  auto *PN = dyn_cast<PHINode>(BI->getCondition());
  if (!PN || PN->getParent() != BB || !PN->hasOneUse())
    return false;
  if (PN->getNumIncomingValues() == 1) {
    FoldSingleEntryPHINodes(BB);
    return true;
  }
  if (!blockIsSimpleEnoughToThreadThrough(BB))
    return false;

  bool Changed = false;
  for (bool Again = true; Again;) {
    Again = false;
    for (unsigned I = 0, E = PN->getNumIncomingValues(); I != E; ++I) {
      auto *C = dyn_cast<ConstantInt>(PN->getIncomingValue(I));
      BasicBlock *Pred = PN->getIncomingBlock(I);
      if (!C || isa<IndirectBrInst>(Pred->getTerminator()) ||
          isa<CallBrInst>(Pred->getTerminator()))
        continue;
      BasicBlock *Dest = BI->getSuccessor(C->isZero() ? 1 : 0);
      if (Dest == BB)
        continue;
      threadEdge(BI, Pred, Dest);
      Changed = Again = true;
      break;
    }
    // The last entry went: the PHI node and the branch stay decided.
    if (Again && PN->getNumIncomingValues() == 1) {
      FoldSingleEntryPHINodes(BB);
      break;
    }
  }
  return Changed;
}
