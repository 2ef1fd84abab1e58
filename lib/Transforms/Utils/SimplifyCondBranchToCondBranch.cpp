//===- SimplifyCondBranchToCondBranch.cpp - Two conditional branches ------===//
//
// A conditional branch whose block is reached from another conditional
// branch: when both test the same condition, the second is decided by the
// edge it is reached on; when the second block holds nothing but its branch
// and both share a destination, the predecessor branches on the or of both
// conditions and selects the values the shared destination's PHI nodes
// receive.
//
//===----------------------------------------------------------------------===//

#include "SimplifyCFGInternal.h"

#include "velmor/Transforms/Utils/SimplifyCFG.h"

#include "llvm/Analysis/ValueTracking.h"
#include "llvm/IR/CFG.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Instructions.h"

using namespace llvm;
using namespace velmor;

/// True when \p PBI branches on \p Cond to two different blocks, one of them
/// \p BB; \p Known is then the value of \p Cond on the edge to \p BB.
static bool decides(BranchInst *PBI, Value *Cond, BasicBlock *BB,
                    bool &Known) {
  if (!PBI || !PBI->isConditional() || PBI->getCondition() != Cond ||
      PBI->getSuccessor(0) == PBI->getSuccessor(1))
    return false;
  Known = PBI->getSuccessor(0) == BB;
  return true;
}

/// The condition of \p BI is known in \p PBI's block: a constant when that
/// is its only way in, otherwise a ".pr" PHI node of the known values.
static bool decideSameCondition(BranchInst *PBI, BranchInst *BI) {
  BasicBlock *BB = BI->getParent();
  Value *Cond = BI->getCondition();
  LLVMContext &Ctx = BB->getContext();
  bool Known;
  if (!decides(PBI, Cond, BB, Known))
    return false;
  if (BB->getSinglePredecessor()) {
    BI->setCondition(ConstantInt::getBool(Ctx, Known));
    return true;
  }
  if (!blockIsSimpleEnoughToThreadThrough(BB))
    return false;
  PHINode *PN = PHINode::Create(Type::getInt1Ty(Ctx), 0,
                                Cond->getName() + ".pr", &BB->front());
  for (BasicBlock *P : predecessors(BB)) {
    auto *Br = dyn_cast<BranchInst>(P->getTerminator());
    PN->addIncoming(Br != BI && decides(Br, Cond, BB, Known)
                        ? static_cast<Value *>(ConstantInt::getBool(Ctx, Known))
                        : Cond,
                    P);
  }
  BI->setCondition(PN);
  return true;
}

/// Merges \p BI, alone in its block, into \p PBI when they share a
/// destination.
static bool mergeIntoPredecessor(BranchInst *PBI, BranchInst *BI) {
  BasicBlock *BB = BI->getParent();
  if (getFirstRelevantInst(BB) != BI)
    return false;
  if (auto *CE = dyn_cast<ConstantExpr>(BI->getCondition()))
    if (!isSafeToSpeculativelyExecute(CE))
      return false;

  unsigned PBIOp, BIOp;
  if (PBI->getSuccessor(0) == BI->getSuccessor(0))
    PBIOp = BIOp = 0;
  else if (PBI->getSuccessor(0) == BI->getSuccessor(1))
    PBIOp = 0, BIOp = 1;
  else if (PBI->getSuccessor(1) == BI->getSuccessor(0))
    PBIOp = 1, BIOp = 0;
  else if (PBI->getSuccessor(1) == BI->getSuccessor(1))
    PBIOp = BIOp = 1;
  else
    return false;

  // The other way out of BB must not be a loop unrolled again and again.
  BasicBlock *CommonDest = PBI->getSuccessor(PBIOp);
  if (CommonDest == BB)
    return false;
  // Each PHI node of the common destination may cost a select.
  if (std::distance(CommonDest->phis().begin(), CommonDest->phis().end()) > 3)
    return false;

  BasicBlock *PBB = PBI->getParent();
  BasicBlock *OtherDest = BI->getSuccessor(BIOp ^ 1);
  if (OtherDest == BB) {
    // BB loops on itself until it leaves for CommonDest: reached from PBB
    // on the other edge, it can only loop for ever.
    OtherDest = BasicBlock::Create(BB->getContext(), "infloop",
                                   BB->getParent());
    BranchInst::Create(OtherDest, OtherDest);
  }

  Value *PBICond = PBI->getCondition();
  if (PBIOp)
    PBICond = BinaryOperator::CreateNot(PBICond, PBICond->getName() + ".not",
                                        PBI);
  Value *BICond = BI->getCondition();
  if (BIOp)
    BICond = BinaryOperator::CreateNot(BICond, BICond->getName() + ".not",
                                       PBI);
  Value *Cond = BinaryOperator::CreateOr(PBICond, BICond, "brmerge", PBI);

  maintainLoopIDOnJumpThreading(PBB, BB, OtherDest, false);
  BB->removePredecessor(PBB, /*KeepOneInputPHIs=*/true);
  PBI->setCondition(Cond);
  PBI->setSuccessor(0, CommonDest);
  PBI->setSuccessor(1, OtherDest);

  addPredecessorToBlock(OtherDest, PBB, BB);
  // CommonDest was reached from PBB already; through BB its PHI nodes may
  // have received other values.
  for (PHINode &PN : CommonDest->phis()) {
    Value *BIV = PN.getIncomingValueForBlock(BB);
    int Idx = PN.getBasicBlockIndex(PBB);
    Value *PBIV = PN.getIncomingValue(Idx);
    if (BIV != PBIV)
      PN.setIncomingValue(Idx, SelectInst::Create(PBICond, PBIV, BIV,
                                                  PBIV->getName() + ".mux",
                                                  PBI));
  }
  return true;
}

bool velmor::simplifyCondBranchToCondBranch(BranchInst *PBI, BranchInst *BI) {
  return decideSameCondition(PBI, BI) || mergeIntoPredecessor(PBI, BI);
}
