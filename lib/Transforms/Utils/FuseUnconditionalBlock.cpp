//===- FuseUnconditionalBlock.cpp - Removal of forwarding blocks ----------===//
//
// Each predecessor P of a block B is of one kind:
//   1  PHI nodes, debug calls and a branch to B, whose PHI nodes can be
//      merged into B's: P's predecessors branch to B instead.
//   2  debug calls and a branch, with a single predecessor Q that no PHI
//      node of B lists: Q branches to B and takes P's place in B's PHIs.
//   3  as 2, but every PHI node of B lists Q with the value it has for P:
//      P's entries go, Q branches to B, and B's PHIs get an entry per edge.
//   0  anything else.
// The first phase applies kind 1 until none is left, the second kinds 2
// and 3. Each phase takes the first applicable pair in the order of blocks
// and of their predecessors, as a scan from the top after every change
// would. A change at B can only alter the kinds of B's predecessors and of
// B as a predecessor of its successors, so only those blocks are looked at
// again, lowest position first, and a phase costs about as much as one scan
// per change of the blocks it touches instead of one of the whole function.
//
//===----------------------------------------------------------------------===//

#include "velmor/Transforms/Utils/FuseUnconditionalBlock.h"

#include "velmor/IR/IRQueries.h"
#include "velmor/IR/ParamAttr.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Transforms/Utils/Local.h"

#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/IR/CFG.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"
#include "llvm/Pass.h"

#include <functional>
#include <queue>
#include <vector>

using namespace llvm;
using namespace velmor;

namespace {

class FuseUnconditionalBlock : public FunctionPass {
public:
  static char ID;
  FuseUnconditionalBlock() : FunctionPass(ID) {}

  // The pass uses no analysis and keeps none up to date.
  void getAnalysisUsage(AnalysisUsage &) const override {}

  bool runOnFunction(Function &F) override;
};

} // namespace

char FuseUnconditionalBlock::ID = 0;
char &velmor::FuseUnconditionalBlockID = FuseUnconditionalBlock::ID;

static RegisterPass<FuseUnconditionalBlock>
    LLVMRegistration("fuse-unconditional-block", "Fuse unconditional block",
                     false, false);
static RegisterVelmorPass
    Registration("fuse-unconditional-block", "Fuse unconditional block",
                 velmor::callDefaultCtor<FuseUnconditionalBlock>);

FunctionPass *velmor::createFuseUnconditionalBlockPass() {
  return new FuseUnconditionalBlock();
}

static bool isDebugCall(const Instruction &I) { return isDbgMarkerCall(&I); }

static bool isUnconditionalBranch(const Instruction &I) {
  auto *BI = dyn_cast<BranchInst>(&I);
  return BI && BI->isUnconditional();
}

/// The first instruction of \p BB after its PHI nodes and debug calls.
static const Instruction *firstNonPHINonDebug(const BasicBlock &BB) {
  for (const Instruction &I : BB)
    if (!isa<PHINode>(I) && !isDebugCall(I))
      return &I;
  return nullptr;
}

static bool isOnlyPHINodeAndUnconditinalBranch(const BasicBlock &BB) {
  const Instruction *I = firstNonPHINonDebug(BB);
  return isa<PHINode>(BB.front()) && I && isUnconditionalBranch(*I);
}

static bool isOnlyUnconditinalBranch(const BasicBlock &BB) {
  const Instruction *I = firstNonPHINonDebug(BB);
  return !isa<PHINode>(BB.front()) && I && isUnconditionalBranch(*I);
}

/// Kind 2: no PHI node of \p B lists \p Q.
static bool IsEraseUnconditionalBB(BasicBlock *B, BasicBlock *Q) {
  for (PHINode &K : B->phis())
    if (K.getBasicBlockIndex(Q) >= 0)
      return false;
  return true;
}

/// Kind 3: every PHI node of \p B has the same value for \p Q as for \p P.
static bool IsFuseUnconditionalBB(BasicBlock *B, BasicBlock *P,
                                  BasicBlock *Q) {
  for (PHINode &K : B->phis()) {
    int QIdx = K.getBasicBlockIndex(Q);
    int PIdx = K.getBasicBlockIndex(P);
    if (QIdx < 0 || PIdx < 0 ||
        K.getIncomingValue(QIdx) != K.getIncomingValue(PIdx))
      return false;
  }
  return true;
}

/// Whether \p P's PHI nodes can be merged into those of \p B.
static bool canFusePHINodes(BasicBlock *B, BasicBlock *P) {
  SmallPtrSet<BasicBlock *, 8> PPreds(pred_begin(P), pred_end(P));
  for (PHINode &K : B->phis()) {
    if (K.getBasicBlockIndex(P) < 0)
      VELMOR_INTERNAL_ERROR("Improper PHINode Operands");
    // The merged node would have two entries for one edge.
    for (BasicBlock *In : K.blocks())
      if (PPreds.count(In))
        return false;
  }
  for (PHINode &J : P->phis())
    for (User *U : J.users()) {
      auto *K = dyn_cast<PHINode>(U);
      if (!K || K->getParent() != B)
        return false;
      for (unsigned I = 0, E = K->getNumIncomingValues(); I != E; ++I)
        if (K->getIncomingValue(I) == &J && K->getIncomingBlock(I) != P)
          return false;
    }
  return true;
}

static unsigned getPredBBType(BasicBlock *B, BasicBlock *P) {
  for (BasicBlock *R : predecessors(P)) {
    auto *BI = dyn_cast<BranchInst>(R->getTerminator());
    if (!BI ||
        (BI->isConditional() && BI->getSuccessor(0) == BI->getSuccessor(1)))
      return 0;
  }
  if (isOnlyPHINodeAndUnconditinalBranch(*P)) {
    if (P->getTerminator()->getSuccessor(0) == B && canFusePHINodes(B, P))
      return 1;
    return 0;
  }
  if (!isOnlyUnconditinalBranch(*P))
    return 0;
  BasicBlock *Q = P->getSinglePredecessor();
  if (!Q)
    return 0;
  // A block that is its own predecessor can never move its debug calls
  // out of its head.
  if (Q == P && isDebugCall(P->front()))
    return 0;
  if (IsEraseUnconditionalBB(B, Q))
    return 2;
  if (IsFuseUnconditionalBB(B, P, Q))
    return 3;
  return 0;
}

/// Makes \p R's terminator lead to \p B where it led to \p P. An
/// unconditional branch takes \p P's leading debug calls with it.
static void setTermnatorInst(BasicBlock *R, BasicBlock *P, BasicBlock *B) {
  Instruction *T = R->getTerminator();
  if (isUnconditionalBranch(*T)) {
    if (T->getSuccessor(0) != P)
      VELMOR_INTERNAL_ERROR("logical error");
    while (isDebugCall(P->front()))
      P->front().moveBefore(T);
    if (!isa<PHINode>(P->front()) && !P->front().isTerminator())
      VELMOR_INTERNAL_ERROR("logical error");
  }
  for (unsigned I = 0, E = T->getNumSuccessors(); I != E; ++I)
    if (T->getSuccessor(I) == P)
      T->setSuccessor(I, B);
}

/// Records in \p Touched the block of \p V when it is a PHI node: one of its
/// uses is about to go, which can make its block a kind 1 predecessor.
static void noteDroppedUse(Value *V, SmallVectorImpl<BasicBlock *> &Touched) {
  if (auto *PN = dyn_cast<PHINode>(V))
    Touched.push_back(PN->getParent());
}

/// Records the PHI operands of the instructions of \p P, which goes.
static void noteErasedBlock(BasicBlock *P,
                            SmallVectorImpl<BasicBlock *> &Touched) {
  for (Instruction &I : *P)
    for (Value *Op : I.operands())
      noteDroppedUse(Op, Touched);
}

/// Kind 1: merges \p P's PHI nodes into \p B's and erases \p P.
static void fusePHINode(BasicBlock *B, BasicBlock *P,
                        SmallVectorImpl<BasicBlock *> &Touched) {
  SmallVector<BasicBlock *, 8> PPreds(predecessors(P));
  for (PHINode &K : make_early_inc_range(B->phis())) {
    Value *V = K.getIncomingValueForBlock(P);
    noteDroppedUse(V, Touched);
    auto *J = dyn_cast<PHINode>(V);
    if (J && J->getParent() == P) {
      for (unsigned I = 0, E = J->getNumIncomingValues(); I != E; ++I)
        K.addIncoming(J->getIncomingValue(I), J->getIncomingBlock(I));
    } else {
      for (BasicBlock *R : PPreds)
        K.addIncoming(V, R);
    }
    K.removeIncomingValue(P, /*DeletePHIIfEmpty=*/true);
  }
  // A predecessor with two edges to P is rejected by the classification,
  // so each one is retargeted once.
  for (BasicBlock *R : PPreds)
    setTermnatorInst(R, P, B);
  noteErasedBlock(P, Touched);
  P->eraseFromParent();
}

/// Kinds 2 and 3: \p Q, the single predecessor of \p P, branches to \p B.
static void bypassBlock(BasicBlock *B, BasicBlock *P, unsigned Kind,
                        SmallVectorImpl<BasicBlock *> &Touched) {
  BasicBlock *Q = P->getSinglePredecessor();
  for (PHINode &K : make_early_inc_range(B->phis())) {
    if (Kind == 2) {
      K.replaceIncomingBlockWith(P, Q);
    } else {
      noteDroppedUse(K.getIncomingValueForBlock(P), Touched);
      K.removeIncomingValue(P, /*DeletePHIIfEmpty=*/true);
    }
  }
  setTermnatorInst(Q, P, B);
  noteErasedBlock(P, Touched);
  P->eraseFromParent();
  if (Kind == 3)
    for (PHINode &K : B->phis())
      correctPHIOperands(&K, "fuse-unconditional-block");
}

/// Applies the kinds that \p Accepts accepts, always at the first pair in
/// block and predecessor order. Blocks are revisited only when a change can
/// have altered the kind of one of their predecessors: the block B changed
/// at, B's successors (B is their predecessor), and the successors of the
/// blocks whose PHI nodes lost a use.
static bool runPhase(Function &F, function_ref<bool(unsigned)> Accepts) {
  DenseMap<BasicBlock *, unsigned> Position;
  std::vector<BasicBlock *> ByPosition;
  for (BasicBlock &BB : F) {
    Position[&BB] = ByPosition.size();
    ByPosition.push_back(&BB);
  }
  std::vector<bool> Queued(ByPosition.size(), true);
  std::priority_queue<unsigned, std::vector<unsigned>, std::greater<unsigned>>
      Work;
  for (unsigned I = 0, E = ByPosition.size(); I != E; ++I)
    Work.push(I);
  auto Requeue = [&](BasicBlock *BB) {
    auto It = Position.find(BB);
    if (It == Position.end())
      return; // Erased.
    unsigned I = It->second;
    if (!Queued[I]) {
      Queued[I] = true;
      Work.push(I);
    }
  };

  bool Changed = false;
  while (!Work.empty()) {
    unsigned I = Work.top();
    Work.pop();
    Queued[I] = false;
    BasicBlock *B = ByPosition[I];
    if (!B)
      continue;
    SmallVector<BasicBlock *, 8> Preds(predecessors(B));
    for (BasicBlock *P : Preds) {
      unsigned Kind = getPredBBType(B, P);
      if (Kind == 0 || !Accepts(Kind))
        continue;
      ByPosition[Position.lookup(P)] = nullptr;
      Position.erase(P);
      SmallVector<BasicBlock *, 8> Touched;
      if (Kind == 1)
        fusePHINode(B, P, Touched);
      else
        bypassBlock(B, P, Kind, Touched);
      Changed = true;
      // An unreachable block that branches to itself bypasses itself.
      if (P != B)
        Touched.push_back(B);
      for (BasicBlock *T : Touched) {
        if (!Position.count(T))
          continue;
        Requeue(T);
        for (BasicBlock *S : successors(T))
          Requeue(S);
      }
      break;
    }
  }
  return Changed;
}

bool FuseUnconditionalBlock::runOnFunction(Function &F) {
  if (hasFunctionAttr(F, ParamAttr::InlineAsm))
    return false;
  bool Changed = runPhase(F, [](unsigned Kind) { return Kind == 1; });
  Changed |= runPhase(F, [](unsigned Kind) { return Kind != 1; });
  return Changed;
}
