//===- SimplifyCFG.cpp - Condition propagation and loop-ID upkeep ---------===//

#include "velmor/Transforms/Utils/SimplifyCFG.h"

#include "velmor/Support/ErrorHandling.h"
#include "velmor/Transforms/Utils/DominatorTreeOnDemand.h"

#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/Optional.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/IR/CFG.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Dominators.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/LLVMContext.h"

using namespace llvm;
using namespace velmor;

/// The value a branch condition is known to have in the blocks that block
/// \p D dominates: known when \p D is reached only from a branch on that
/// condition, which took the edge to \p D.
static Optional<std::pair<Value *, bool>> decidedOnEntry(BasicBlock *D) {
  BasicBlock *P = D->getSinglePredecessor();
  if (!P)
    return None;
  auto *PBI = dyn_cast<BranchInst>(P->getTerminator());
  if (!PBI || !PBI->isConditional() || isa<Constant>(PBI->getCondition()))
    return None;
  return std::make_pair(PBI->getCondition(), PBI->getSuccessor(0) == D);
}

bool velmor::propagateCondition(Function &F) {
  // One walk over the dominator tree keeps, for each condition, the values
  // decided by the dominators of the current block, the nearest last; a
  // walk up the tree from every branch would be quadratic in its depth.
  DominatorTree DT(F);
  DenseMap<Value *, SmallVector<bool, 2>> Known;
  struct Frame {
    DomTreeNode *Node;
    DomTreeNode::const_iterator Child;
    Value *Decided;
  };
  SmallVector<Frame, 32> Stack;
  bool Changed = false;
  auto Enter = [&](DomTreeNode *N) {
    BasicBlock *BB = N->getBlock();
    Value *Decided = nullptr;
    if (auto Entry = decidedOnEntry(BB)) {
      Decided = Entry->first;
      Known[Decided].push_back(Entry->second);
    }
    auto *BI = dyn_cast<BranchInst>(BB->getTerminator());
    // A constant condition would be "replaced" by itself forever.
    if (BI && BI->isConditional() && !isa<Constant>(BI->getCondition())) {
      auto It = Known.find(BI->getCondition());
      if (It != Known.end() && !It->second.empty()) {
        BI->setCondition(
            ConstantInt::getBool(F.getContext(), It->second.back()));
        Changed = true;
      }
    }
    Stack.push_back({N, N->begin(), Decided});
  };
  Enter(DT.getRootNode());
  while (!Stack.empty()) {
    Frame &Top = Stack.back();
    if (Top.Child != Top.Node->end()) {
      DomTreeNode *Next = *Top.Child++;
      Enter(Next);
      continue;
    }
    if (Top.Decided)
      Known[Top.Decided].pop_back();
    Stack.pop_back();
  }
  return Changed;
}

static MDNode *getLoopMD(const BasicBlock *BB) {
  return BB->getTerminator()->getMetadata(LLVMContext::MD_loop);
}

static void setLoopMD(BasicBlock *BB, MDNode *ID) {
  BB->getTerminator()->setMetadata(LLVMContext::MD_loop, ID);
}

/// The loop ID carried by a predecessor of \p H that \p H dominates.
static MDNode *getLoopID(BasicBlock *H, DominatorTreeOnDemand &DT) {
  for (BasicBlock *P : predecessors(H))
    if (MDNode *ID = getLoopMD(P))
      if (DT.dominates(H, P))
        return ID;
  return nullptr;
}

using BlockList = SmallVector<BasicBlock *, 8>;

/// Sorts the predecessors of \p H into its latches and the others; true
/// when \p H has a latch.
static bool isLoopHeader(BasicBlock *H, DominatorTreeOnDemand &DT,
                         BlockList &Latches, BlockList &Others) {
  if (!Latches.empty() || !Others.empty())
    VELMOR_INTERNAL_ERROR("Not supposed.");
  for (BasicBlock *P : predecessors(H))
    (P == H || DT.dominates(H, P) ? Latches : Others).push_back(P);
  return !Latches.empty();
}

/// The loop of header \p H: the blocks that reach a latch without passing
/// through \p H, with \p H and the latches.
static SmallPtrSet<BasicBlock *, 8> collectLoop(BasicBlock *H,
                                                const BlockList &Latches) {
  SmallPtrSet<BasicBlock *, 8> Body{H};
  BlockList Work;
  for (BasicBlock *L : Latches)
    if (Body.insert(L).second)
      Work.push_back(L);
  while (!Work.empty())
    for (BasicBlock *P : predecessors(Work.pop_back_val()))
      if (Body.insert(P).second)
        Work.push_back(P);
  return Body;
}

void velmor::eraseLoopID(BasicBlock *H, DominatorTreeOnDemand &DT) {
  for (BasicBlock *P : predecessors(H))
    if (getLoopMD(P) && DT.dominates(H, P))
      setLoopMD(P, nullptr);
}

void velmor::maintainLoopIDOnCFGEdgeRemoval(Function &F) {
  DominatorTreeOnDemand DT;
  for (BasicBlock &BB : F) {
    if (!getLoopMD(&BB))
      continue;
    SmallPtrSet<BasicBlock *, 4> Headers;
    for (BasicBlock *S : successors(&BB))
      if (S == &BB || DT.dominates(S, &BB))
        Headers.insert(S);
    if (Headers.empty())
      setLoopMD(&BB, nullptr);
    else if (Headers.size() > 1)
      for (BasicBlock *H : Headers)
        eraseLoopID(H, DT);
  }
}

void velmor::maintainLoopIDConservativelyOnJumpThreading(
    BasicBlock *P, BasicBlock *B, DominatorTreeOnDemand &DT) {
  for (BasicBlock *S : successors(P))
    eraseLoopID(S, DT);
  for (BasicBlock *S : successors(B))
    eraseLoopID(S, DT);
}

MDNode *velmor::maintainLoopIDOnJumpThreading(BasicBlock *P, BasicBlock *B,
                                              BasicBlock *S, bool Keep) {
  if (B == S)
    VELMOR_INTERNAL_ERROR("Not supposed: threading infinite loop?");
  DominatorTreeOnDemand DT;
  auto *PBr = dyn_cast<BranchInst>(P->getTerminator());
  auto *BBr = dyn_cast<BranchInst>(B->getTerminator());
  if (!PBr || !BBr) {
    maintainLoopIDConservativelyOnJumpThreading(P, B, DT);
    return nullptr;
  }

  // X: P's other way out. Y: B's way out other than S.
  BasicBlock *X = nullptr;
  if (PBr->isConditional())
    X = PBr->getSuccessor(PBr->getSuccessor(0) == B ? 1 : 0);
  BasicBlock *Y = BBr->isConditional() && BBr->getSuccessor(0) == S
                      ? BBr->getSuccessor(1)
                      : BBr->getSuccessor(0);
  MDNode *LB = getLoopID(B, DT);

  if (!getLoopMD(P) && !LB && (!X || !getLoopID(X, DT)) &&
      !getLoopID(S, DT) && (Y == S || !getLoopID(Y, DT)))
    return nullptr;

  BlockList LatchesB, OthersB;
  bool HB = isLoopHeader(B, DT, LatchesB, OthersB);
  bool PIsLatch = is_contained(LatchesB, P);
  BlockList LatchesS, OthersS;
  bool HS = isLoopHeader(S, DT, LatchesS, OthersS);

  if (HB && !PIsLatch) {
    // P enters B's loop.
    eraseLoopID(B, DT);
    if (OthersB.size() == 1) {
      auto Body = collectLoop(B, LatchesB);
      if (!(Body.count(Y) && Y != S)) {
        bool YDominatesB = Y != S && DT.dominates(Y, B);
        if (HS) {
          eraseLoopID(S, DT);
          if (YDominatesB)
            eraseLoopID(Y, DT);
        } else if (YDominatesB) {
          eraseLoopID(Y, DT);
        } else {
          // The only entry now leads into the loop past B, which keeps
          // the loop's ID on its own branch.
          setLoopMD(B, LB);
        }
      }
    }
  } else if (PIsLatch) {
    auto Body = collectLoop(B, LatchesB);
    if (!Body.count(S)) {
      setLoopMD(P, nullptr);
    } else if (HS) {
      eraseLoopID(B, DT);
      eraseLoopID(S, DT);
    } else if (LatchesB.size() > 1 || (Y != S && Body.count(Y))) {
      eraseLoopID(B, DT);
    }
  }

  // P would branch back to two headers.
  if (X && X != S && !Keep && DT.dominates(X, P) && DT.dominates(S, P)) {
    eraseLoopID(X, DT);
    eraseLoopID(S, DT);
  }

  if (HS && DT.dominates(S, P)) {
    // The new edge is a back edge of S's loop.
    MDNode *ID = getLoopID(S, DT);
    if (Keep)
      return ID;
    setLoopMD(P, ID);
  }
  return nullptr;
}
