//===- UnreachableBlockElim.cpp - Unreachable IR blocks -------------------===//
//
// First phase, per block ending in an unreachable:
//  - in the entry block it becomes a return of undefined values;
//  - after other instructions it becomes a branch of the block to itself;
//  - a block holding only the unreachable loses its conditional-branch
//    predecessors (they branch to their other target) and becomes a
//    self-loop for its unconditional ones.
// An erase-marked unreachable is only handled when a forwarding block (a
// lone unconditional branch) leads to it; the mark then moves up to the
// head of the chain of forwarding blocks above it.
// Second phase: blocks without a path from the entry block are deleted.
//
//===----------------------------------------------------------------------===//

#include "velmor/CodeGen/AroundAllocation/UnreachableBlockElim.h"
#include "velmor/IR/InstructionFlags.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/DepthFirstIterator.h"
#include "llvm/ADT/Statistic.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"
#include "llvm/Pass.h"
#include "llvm/Support/CommandLine.h"

using namespace llvm;
using namespace velmor;

#define DEBUG_TYPE "unreachableblockelim"

STATISTIC(NumErasedUnreachableInst, "Number of erased unreachable instruction");
STATISTIC(NumTransformedUnreachableInstIntoInfiniteLoop,
          "Number of transformed unreachable instruction into infinite loop");

static cl::opt<bool> DisableRemoveUnreachableInst("disable-remove-unreachable-inst",
                                                  cl::Hidden);
static cl::opt<bool>
    EnableCheckingUnreachableSwitchDest("enable-checking-unreachable-switch-dest",
                                        cl::Hidden);

namespace {
class UnreachableBlockElim : public FunctionPass {
public:
  static char ID;
  UnreachableBlockElim() : FunctionPass(ID) {}

  StringRef getPassName() const override {
    return "Remove unreachable blocks from the CFG";
  }

  bool runOnFunction(Function &F) override;

private:
  bool removeUnreachableIfPossible(BasicBlock *BB, UnreachableInst *UI);
  void transformUnreachableInstIntoInfiniteLoop(BasicBlock *BB,
                                                UnreachableInst *UI);
  void createReturnInst(BasicBlock *BB, const DebugLoc &DL);
  void moveUnreachableUpForwardingChain(BasicBlock *Pred, BasicBlock *BB,
                                        UnreachableInst *UI);
  bool removeDeadBlocks(Function &F);

  BasicBlock *EntryBlock = nullptr;
  Type *ReturnType = nullptr;
};
} // namespace

char UnreachableBlockElim::ID = 0;

static RegisterVelmorPass
    Registration("unreachableblockelim", "Remove unreachable blocks from the CFG",
                 velmor::callDefaultCtor<UnreachableBlockElim>);

/// A block whose only instruction is an unconditional branch.
static bool isForwardingBlock(const BasicBlock &BB) {
  const auto *Br = dyn_cast<BranchInst>(&BB.front());
  return Br && Br->isUnconditional();
}

/// The terminators that branch to \p BB, each once, in use-list order.
static SmallVector<Instruction *, 8> getPredecessorTerminators(BasicBlock *BB) {
  SmallVector<Instruction *, 8> Terms;
  for (User *U : BB->users()) {
    auto *T = dyn_cast<Instruction>(U);
    if (T && T->isTerminator() && !llvm::is_contained(Terms, T))
      Terms.push_back(T);
  }
  return Terms;
}

bool UnreachableBlockElim::runOnFunction(Function &F) {
  bool Changed = false;
  if (!DisableRemoveUnreachableInst) {
    EntryBlock = &F.getEntryBlock();
    ReturnType = F.getReturnType();
    for (BasicBlock &BB : F)
      if (auto *UI = dyn_cast_or_null<UnreachableInst>(BB.getTerminator()))
        Changed |= removeUnreachableIfPossible(&BB, UI);
  }
  return removeDeadBlocks(F) || Changed;
}

bool UnreachableBlockElim::removeUnreachableIfPossible(BasicBlock *BB,
                                                       UnreachableInst *UI) {
  bool Marked = isEraseMarkedUnreachable(*UI);
  SmallVector<Instruction *, 8> Preds = getPredecessorTerminators(BB);
  if (Marked && llvm::none_of(Preds, [](Instruction *T) {
        return isForwardingBlock(*T->getParent());
      }))
    return false;

  if (BB == EntryBlock) {
    createReturnInst(BB, UI->getDebugLoc());
    UI->eraseFromParent();
    return true;
  }
  if (UI != &BB->front()) {
    transformUnreachableInstIntoInfiniteLoop(BB, UI);
    return true;
  }

  // BB holds nothing but UI.
  bool Looped = false;
  for (Instruction *T : Preds) {
    if (auto *Br = dyn_cast<BranchInst>(T)) {
      if (Br->isUnconditional()) {
        if (Marked) {
          moveUnreachableUpForwardingChain(Br->getParent(), BB, UI);
        } else if (!Looped) {
          transformUnreachableInstIntoInfiniteLoop(BB, UI);
          Looped = true;
        }
        continue;
      }
      unsigned Idx = Br->getSuccessor(0) == BB ? 0 : 1;
      BasicBlock *Other = Br->getSuccessor(Idx == 0 ? 1 : 0);
      BranchInst *NewBr = BranchInst::Create(Other, Br);
      NewBr->setDebugLoc(Br->getDebugLoc());
      Br->eraseFromParent();
      ++NumErasedUnreachableInst;
      continue;
    }
    if (isa<SwitchInst>(T) && EnableCheckingUnreachableSwitchDest)
      VELMOR_INTERNAL_ERROR("logical error");
  }
  return true;
}

/// Walks up from the forwarding predecessor \p Pred of the erase-marked \p UI
/// through blocks that hold only a branch and have one predecessor, and puts
/// a copy of \p UI (or a return, in the entry block) at the head of that
/// chain. The blocks below the head lose their path from the entry.
void UnreachableBlockElim::moveUnreachableUpForwardingChain(
    BasicBlock *Pred, BasicBlock *BB, UnreachableInst *UI) {
  BasicBlock *Cur = Pred;
  BranchInst *Br = dyn_cast<BranchInst>(Pred->getTerminator());
  BasicBlock *Succ = BB;
  BasicBlock *Top = nullptr;
  BranchInst *TopBr = nullptr;
  BasicBlock *PrevBlock = nullptr;
  BranchInst *PrevBr = nullptr;
  while (true) {
    bool Qualifies = Cur->size() == 1 && Br && Br->isUnconditional() &&
                     Br->getSuccessor(0) == Succ;
    if (!Qualifies) {
      Top = PrevBlock;
      TopBr = PrevBr;
      break;
    }
    BasicBlock *Single = Cur->getSinglePredecessor();
    if (!Single) {
      Top = Cur;
      TopBr = Br;
      break;
    }
    PrevBlock = Cur;
    PrevBr = Br;
    Succ = Cur;
    Cur = Single;
    Br = dyn_cast<BranchInst>(Cur->getTerminator());
  }
  if (!Top)
    return;

  if (Top == EntryBlock) {
    DebugLoc DL = TopBr->getDebugLoc();
    Top->dropAllReferences();
    TopBr->eraseFromParent();
    createReturnInst(Top, DL);
    return;
  }
  Instruction *Copy = UI->clone();
  Copy->insertBefore(TopBr);
  TopBr->eraseFromParent();
}

void UnreachableBlockElim::transformUnreachableInstIntoInfiniteLoop(
    BasicBlock *BB, UnreachableInst *UI) {
  DebugLoc DL = UI->getDebugLoc();
  UI->eraseFromParent();
  BranchInst::Create(BB, BB)->setDebugLoc(DL);
  // A block without predecessors has PHIs without values; it is deleted as
  // dead, and its PHIs only need the self edge meanwhile.
  for (PHINode &PN : BB->phis())
    PN.addIncoming(PN.getNumIncomingValues() ? PN.getIncomingValue(0)
                                             : UndefValue::get(PN.getType()),
                   BB);
  ++NumErasedUnreachableInst;
  ++NumTransformedUnreachableInstIntoInfiniteLoop;
}

/// A return of undefined values. A function returning several values
/// returns a structure in LLVM 14's form, and the structure of undefined
/// members is the undefined structure.
void UnreachableBlockElim::createReturnInst(BasicBlock *BB,
                                            const DebugLoc &DL) {
  LLVMContext &Ctx = BB->getContext();
  ReturnInst *Ret =
      ReturnType->isVoidTy()
          ? ReturnInst::Create(Ctx, BB)
          : ReturnInst::Create(Ctx, UndefValue::get(ReturnType), BB);
  Ret->setDebugLoc(DL);
}

bool UnreachableBlockElim::removeDeadBlocks(Function &F) {
  df_iterator_default_set<BasicBlock *> Reachable;
  for (BasicBlock *BB : depth_first_ext(&F, Reachable))
    (void)BB;

  SmallVector<BasicBlock *, 8> Dead;
  for (BasicBlock &BB : F) {
    if (Reachable.count(&BB))
      continue;
    Dead.push_back(&BB);
    while (auto *PN = dyn_cast<PHINode>(&BB.front())) {
      PN->replaceAllUsesWith(Constant::getNullValue(PN->getType()));
      PN->eraseFromParent();
    }
    for (BasicBlock *Succ : successors(&BB))
      Succ->removePredecessor(&BB);
    BB.dropAllReferences();
  }
  for (BasicBlock *BB : Dead)
    BB->eraseFromParent();
  return !Dead.empty();
}

FunctionPass *velmor::createUnreachableBlockEliminationPass() {
  return new UnreachableBlockElim();
}
