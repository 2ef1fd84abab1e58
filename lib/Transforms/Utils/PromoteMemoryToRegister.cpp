//===- PromoteMemoryToRegister.cpp - Stack slots to SSA values ------------===//
//
// The classic promotion of stack slots: an alloca whose loads and stores
// all lie in one block, with a store ahead of every load, is rewritten by a
// walk over that block. Every other alloca gets PHI nodes in the blocks of
// the iterated dominance frontier of its stores where the variable is live
// in (LLVM's IDFCalculator on the dominator tree), and one depth-first walk
// from the entry block renames all loads and stores.
//
// A variable not yet stored to reads its unspecified value (see
// getUnspecifiedValue); an incoming value from a predecessor the walk never
// reached, and a load in unreachable code, read a plain undef.
//
//===----------------------------------------------------------------------===//

#include "velmor/Transforms/Utils/PromoteMemToReg.h"

#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/Analysis/IteratedDominanceFrontier.h"
#include "llvm/IR/CFG.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Dominators.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/IntrinsicInst.h"
#include "llvm/Support/CommandLine.h"

#include <algorithm>
#include <vector>

using namespace llvm;
using namespace velmor;

static cl::opt<bool> UseFrozenValue("use-frozen-value", cl::Hidden,
                                    cl::init(false),
                                    cl::desc("Use frozen undef value"));

/// The value of \p AI's variable before any store: undef, or under
/// -use-frozen-value a new freeze of undef right behind \p AI.
static Value *getUnspecifiedValue(AllocaInst *AI) {
  Value *Undef = UndefValue::get(AI->getAllocatedType());
  if (!UseFrozenValue)
    return Undef;
  auto *Frozen = new FreezeInst(Undef, "unspecified");
  Frozen->insertAfter(AI);
  return Frozen;
}

/// Erases the lifetime markers of \p AI, directly or behind one cast or
/// zero-index GEP, and drops its droppable uses (assumption bundles), so that
/// only loads and stores remain.
static void removeMarkerUsers(AllocaInst *AI) {
  auto Strip = [](Value *Ptr) {
    for (Use &U : make_early_inc_range(Ptr->uses())) {
      auto *User = cast<Instruction>(U.getUser());
      if (User->isDroppable())
        User->dropDroppableUse(U);
      else if (isa<IntrinsicInst>(User))
        User->eraseFromParent();
    }
  };
  Strip(AI);
  for (User *U : make_early_inc_range(AI->users())) {
    auto *I = cast<Instruction>(U);
    if (isa<LoadInst>(I) || isa<StoreInst>(I))
      continue;
    Strip(I);
    I->eraseFromParent();
  }
}

namespace {

class PromoteMem2Reg {
public:
  PromoteMem2Reg(ArrayRef<AllocaInst *> Allocas, DominatorTree &DT)
      : Candidates(Allocas.begin(), Allocas.end()), DT(DT) {}

  void run();

private:
  /// The new PHI nodes of one block, with the index of their alloca.
  using BlockPhis = SmallVector<std::pair<unsigned, PHINode *>, 4>;

  /// One step of the renaming walk: \p BB entered from \p Pred with the
  /// current value of every alloca.
  struct RenameStep {
    BasicBlock *BB;
    BasicBlock *Pred;
    std::vector<Value *> Values;
  };

  std::vector<AllocaInst *> Candidates;
  DominatorTree &DT;

  /// The allocas that go through PHI placement and renaming.
  std::vector<AllocaInst *> Allocas;
  DenseMap<AllocaInst *, unsigned> AllocaIndex;
  DenseMap<BasicBlock *, BlockPhis> NewPhis;
  std::vector<PHINode *> AllPhis;
  DenseMap<const BasicBlock *, unsigned> BlockNumbers;

  bool promoteSingleBlock(AllocaInst *AI);
  void placePhis(unsigned Index);
  void rename();
  void completePhis();
  void removeRedundantPhis();

  AllocaInst *getPromotedSlot(Value *Ptr) const {
    auto *AI = dyn_cast<AllocaInst>(Ptr);
    return AI && AllocaIndex.count(AI) ? AI : nullptr;
  }
  unsigned getBlockNumber(const BasicBlock *BB) {
    if (BlockNumbers.empty()) {
      unsigned N = 0;
      for (const BasicBlock &B : *BB->getParent())
        BlockNumbers[&B] = N++;
    }
    return BlockNumbers.lookup(BB);
  }
};

} // namespace

/// The block of the only loads and stores of \p AI, or null when they span
/// several blocks.
static BasicBlock *getOnlyBlock(AllocaInst *AI) {
  BasicBlock *Only = nullptr;
  for (User *U : AI->users()) {
    BasicBlock *BB = cast<Instruction>(U)->getParent();
    if (Only && Only != BB)
      return nullptr;
    Only = BB;
  }
  return Only;
}

/// Rewrites \p AI when all its accesses lie in one block and a store comes
/// first; otherwise changes nothing and fails.
bool PromoteMem2Reg::promoteSingleBlock(AllocaInst *AI) {
  BasicBlock *BB = getOnlyBlock(AI);
  if (!BB)
    return false;
  SmallVector<Instruction *, 8> Accesses;
  for (Instruction &I : *BB) {
    if (auto *LI = dyn_cast<LoadInst>(&I)) {
      if (LI->getPointerOperand() == AI)
        Accesses.push_back(LI);
    } else if (auto *SI = dyn_cast<StoreInst>(&I)) {
      if (SI->getPointerOperand() == AI)
        Accesses.push_back(SI);
    }
  }
  if (Accesses.empty() || isa<LoadInst>(Accesses.front()))
    return false;
  Value *Current = nullptr;
  for (Instruction *I : Accesses) {
    if (auto *SI = dyn_cast<StoreInst>(I))
      Current = SI->getValueOperand();
    else
      I->replaceAllUsesWith(Current);
    I->eraseFromParent();
  }
  AI->eraseFromParent();
  return true;
}

/// Places the PHI nodes of alloca \p Index: in the iterated dominance
/// frontier of its storing blocks, where the variable is live in.
void PromoteMem2Reg::placePhis(unsigned Index) {
  AllocaInst *AI = Allocas[Index];
  SmallPtrSet<BasicBlock *, 32> DefBlocks;
  SmallVector<BasicBlock *, 32> UseBlocks;
  for (User *U : AI->users()) {
    auto *I = cast<Instruction>(U);
    if (!DT.isReachableFromEntry(I->getParent()))
      continue;
    if (isa<StoreInst>(I))
      DefBlocks.insert(I->getParent());
    else
      UseBlocks.push_back(I->getParent());
  }

  // A block is live in when it reads the variable before storing it, or
  // passes it on to such a block without storing it.
  SmallPtrSet<BasicBlock *, 32> LiveIn;
  SmallVector<BasicBlock *, 32> Worklist;
  for (BasicBlock *BB : UseBlocks) {
    if (LiveIn.count(BB))
      continue;
    if (DefBlocks.count(BB)) {
      bool LoadFirst = false;
      for (Instruction &I : *BB) {
        if (auto *SI = dyn_cast<StoreInst>(&I)) {
          if (SI->getPointerOperand() == AI)
            break;
        } else if (auto *LI = dyn_cast<LoadInst>(&I)) {
          if (LI->getPointerOperand() == AI) {
            LoadFirst = true;
            break;
          }
        }
      }
      if (!LoadFirst)
        continue;
    }
    LiveIn.insert(BB);
    Worklist.push_back(BB);
  }
  while (!Worklist.empty()) {
    BasicBlock *BB = Worklist.pop_back_val();
    for (BasicBlock *Pred : predecessors(BB))
      if (!DefBlocks.count(Pred) && DT.isReachableFromEntry(Pred) &&
          LiveIn.insert(Pred).second)
        Worklist.push_back(Pred);
  }

  ForwardIDFCalculator IDF(DT);
  IDF.setDefiningBlocks(DefBlocks);
  IDF.setLiveInBlocks(LiveIn);
  SmallVector<BasicBlock *, 32> PhiBlocks;
  IDF.calculate(PhiBlocks);
  llvm::sort(PhiBlocks, [this](const BasicBlock *A, const BasicBlock *B) {
    return getBlockNumber(A) < getBlockNumber(B);
  });

  unsigned Version = 0;
  for (BasicBlock *BB : PhiBlocks) {
    auto *PN = PHINode::Create(AI->getAllocatedType(), pred_size(BB),
                               AI->getName() + "." + Twine(Version++),
                               &BB->front());
    NewPhis[BB].emplace_back(Index, PN);
    AllPhis.push_back(PN);
  }
}

/// The renaming walk over the blocks reachable from the entry block.
void PromoteMem2Reg::rename() {
  BasicBlock *Entry = &Allocas.front()->getFunction()->getEntryBlock();
  std::vector<Value *> Start;
  Start.reserve(Allocas.size());
  for (AllocaInst *AI : Allocas)
    Start.push_back(getUnspecifiedValue(AI));

  SmallPtrSet<BasicBlock *, 32> Visited;
  std::vector<RenameStep> Worklist;
  Worklist.push_back({Entry, nullptr, std::move(Start)});
  while (!Worklist.empty()) {
    RenameStep Step = std::move(Worklist.back());
    Worklist.pop_back();
    BasicBlock *BB = Step.BB;
    std::vector<Value *> &Values = Step.Values;

    auto Phis = NewPhis.find(BB);
    if (Phis != NewPhis.end()) {
      if (Step.Pred) {
        // One incoming entry per edge from the predecessor.
        unsigned Edges = count(successors(Step.Pred), BB);
        for (auto &Entry : Phis->second)
          for (unsigned E = 0; E != Edges; ++E)
            Entry.second->addIncoming(Values[Entry.first], Step.Pred);
      }
      if (Visited.count(BB))
        continue;
      for (auto &Entry : Phis->second)
        Values[Entry.first] = Entry.second;
    }
    if (!Visited.insert(BB).second)
      continue;

    for (Instruction &I : make_early_inc_range(*BB)) {
      if (auto *LI = dyn_cast<LoadInst>(&I)) {
        if (AllocaInst *AI = getPromotedSlot(LI->getPointerOperand())) {
          LI->replaceAllUsesWith(Values[AllocaIndex[AI]]);
          LI->eraseFromParent();
        }
      } else if (auto *SI = dyn_cast<StoreInst>(&I)) {
        if (AllocaInst *AI = getPromotedSlot(SI->getPointerOperand())) {
          Values[AllocaIndex[AI]] = SI->getValueOperand();
          SI->eraseFromParent();
        }
      }
    }

    SmallPtrSet<BasicBlock *, 8> Seen;
    for (BasicBlock *Succ : successors(BB))
      if (Seen.insert(Succ).second)
        Worklist.push_back({Succ, BB, Values});
  }
}

/// Gives the new PHI nodes an undef for each edge from a predecessor that
/// the renaming walk never reached.
void PromoteMem2Reg::completePhis() {
  for (auto &Block : NewPhis) {
    BasicBlock *BB = Block.first;
    for (auto &Entry : Block.second) {
      PHINode *PN = Entry.second;
      DenseMap<BasicBlock *, unsigned> Present;
      for (BasicBlock *In : PN->blocks())
        ++Present[In];
      for (BasicBlock *Pred : predecessors(BB)) {
        unsigned &Count = Present[Pred];
        if (Count)
          --Count;
        else
          PN->addIncoming(UndefValue::get(PN->getType()), Pred);
      }
    }
  }
}

/// Replaces each new PHI node whose incoming values are all one value (or
/// the node itself) by that value, until none is left.
void PromoteMem2Reg::removeRedundantPhis() {
  bool Changed = true;
  while (Changed) {
    Changed = false;
    for (PHINode *&PN : AllPhis) {
      if (!PN)
        continue;
      if (Value *Same = PN->hasConstantValue()) {
        PN->replaceAllUsesWith(Same);
        PN->eraseFromParent();
        PN = nullptr;
        Changed = true;
      }
    }
  }
}

void PromoteMem2Reg::run() {
  for (AllocaInst *AI : Candidates) {
    removeMarkerUsers(AI);
    if (AI->use_empty()) {
      AI->eraseFromParent();
      continue;
    }
    if (promoteSingleBlock(AI))
      continue;
    AllocaIndex[AI] = Allocas.size();
    Allocas.push_back(AI);
  }
  if (Allocas.empty())
    return;

  for (unsigned I = 0, E = Allocas.size(); I != E; ++I)
    placePhis(I);
  rename();
  completePhis();

  // What is left lies in unreachable code.
  for (AllocaInst *AI : Allocas) {
    for (User *U : make_early_inc_range(AI->users())) {
      auto *I = cast<Instruction>(U);
      if (!I->use_empty())
        I->replaceAllUsesWith(UndefValue::get(I->getType()));
      I->eraseFromParent();
    }
    AI->eraseFromParent();
  }
  removeRedundantPhis();
}

void velmor::PromoteMemToReg(ArrayRef<AllocaInst *> Allocas,
                             DominatorTree &DT) {
  if (!Allocas.empty())
    PromoteMem2Reg(Allocas, DT).run();
}
