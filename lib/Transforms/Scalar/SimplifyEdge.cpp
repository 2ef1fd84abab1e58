//===- SimplifyEdge.cpp - Remove boolean merge blocks ---------------------===//
//
// A boolean merge block takes true from one empty block and false from
// another in a two-entry PHI node and branches on it at once. The blocks
// that led into the true feeder are sent straight to the branch's true
// destination, those of the false feeder to its false destination, and the
// three blocks go. The compares whose results were merged then branch where
// control goes, so that switch simplification finds them as guards on the
// chain of single predecessors above a switch.
//
//===----------------------------------------------------------------------===//

#include "velmor/IR/IRQueries.h"
#include "velmor/IR/ParamAttr.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Transforms/Scalar.h"
#include "velmor/Transforms/Utils/SimplifyCFG.h"

#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/ADT/Statistic.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"
#include "llvm/Pass.h"
#include "llvm/Support/CommandLine.h"

using namespace llvm;
using namespace velmor;

#define DEBUG_TYPE "simplify-edge"

STATISTIC(NumSimplifyEdge, "Number of Simplify Edge");

static cl::opt<bool> DisableSimplifyEdge("disable-simplify-edge", cl::Hidden);

static const char *const SourcePath = "lib/Transforms/Scalar/SimplifyEdge";

namespace {

/// A boolean merge block with its feeders and destinations.
struct Match {
  BasicBlock *M;
  BasicBlock *PT, *ST;
  BasicBlock *PF, *SF;
};

class SimplifyEdge : public FunctionPass {
public:
  static char ID;
  SimplifyEdge() : FunctionPass(ID) {}

  bool runOnFunction(Function &F) override;

private:
  bool findMatch(BasicBlock &M, Match &Out) const;
  void transform(const Match &X);
};

} // namespace

char SimplifyEdge::ID = 0;

static RegisterPass<SimplifyEdge>
    LLVMRegistration("simplify-edge", "Simplify Edge For Switch Simplification",
                     false, false);
static RegisterVelmorPass
    Registration("simplify-edge", "Simplify Edge For Switch Simplification",
                 velmor::callDefaultCtor<SimplifyEdge>);

FunctionPass *velmor::createSimplifyEdgePass() { return new SimplifyEdge(); }

/// The number of instructions of \p BB, debug markers not counted.
static unsigned getInstListSize(const BasicBlock &BB) {
  unsigned N = 0;
  for (const Instruction &I : BB)
    if (!isDbgMarkerCall(&I))
      ++N;
  return N;
}

static bool isBranchInstForPredBB(BasicBlock *BB) {
  for (BasicBlock *Q : predecessors(BB))
    if (!isa<BranchInst>(Q->getTerminator()))
      return false;
  return true;
}

static bool isEmptyFeeder(BasicBlock *P) {
  auto *BI = dyn_cast<BranchInst>(P->getTerminator());
  return !pred_empty(P) && BI && BI->isUnconditional() &&
         getInstListSize(*P) == 1 && isBranchInstForPredBB(P);
}

/// True when a predecessor of feeder \p P already has an edge of its own to
/// \p S on which a PHI node of \p S takes another value than from \p M: the
/// redirected edge would give that PHI node two different entries for one
/// block.
static bool conflictsAtDestination(BasicBlock *P, BasicBlock *S,
                                   BasicBlock *M) {
  for (PHINode &PN : S->phis()) {
    Value *FromM = PN.getIncomingValueForBlock(M);
    for (BasicBlock *Q : predecessors(P)) {
      int Idx = PN.getBasicBlockIndex(Q);
      if (Idx >= 0 && PN.getIncomingValue(Idx) != FromM)
        return true;
    }
  }
  return false;
}

bool SimplifyEdge::findMatch(BasicBlock &M, Match &Out) const {
  auto *PN = dyn_cast<PHINode>(&M.front());
  if (!PN)
    return false;
  auto *T = dyn_cast<BranchInst>(M.getTerminator());
  if (!T || getInstListSize(M) != 2 || !T->isConditional())
    return false;
  if (PN->getNumIncomingValues() != 2 || !PN->hasOneUse() ||
      T->getCondition() != PN)
    return false;
  LLVMContext &Ctx = M.getContext();
  Constant *True = ConstantInt::getTrue(Ctx), *False = ConstantInt::getFalse(Ctx);
  unsigned TrueIdx;
  if (PN->getIncomingValue(0) == True && PN->getIncomingValue(1) == False)
    TrueIdx = 0;
  else if (PN->getIncomingValue(0) == False && PN->getIncomingValue(1) == True)
    TrueIdx = 1;
  else
    return false;
  BasicBlock *PT = PN->getIncomingBlock(TrueIdx);
  BasicBlock *PF = PN->getIncomingBlock(1 - TrueIdx);
  BasicBlock *ST = T->getSuccessor(0), *SF = T->getSuccessor(1);
  if (!isEmptyFeeder(PT) || !isEmptyFeeder(PF))
    return false;
  if (ST == &M || SF == &M || PT == ST || PT == SF || PF == ST || PF == SF)
    return false;
  if (conflictsAtDestination(PT, ST, &M) || conflictsAtDestination(PF, SF, &M))
    return false;
  Out = {&M, PT, ST, PF, SF};
  return true;
}

/// Sends the predecessors of feeder \p P to \p S; \p Redirected gets each of
/// them once per redirected edge.
static void updateEdge(BasicBlock *P, BasicBlock *S,
                       SmallVectorImpl<BasicBlock *> &Redirected) {
  auto *T = cast<BranchInst>(P->getTerminator());
  BasicBlock *Old = T->getSuccessor(0);
  maintainLoopIDOnJumpThreading(P, Old, S, /*Keep=*/false);
  Old->removePredecessor(P, /*KeepOneInputPHIs=*/false);
  T->setSuccessor(0, S);
  if (pred_empty(P))
    InternalLogicalError("failed analyze.", SourcePath, __LINE__);
  SmallPtrSet<BasicBlock *, 8> Seen;
  SmallVector<BasicBlock *, 8> Preds(predecessors(P));
  for (BasicBlock *Q : Preds) {
    if (!Seen.insert(Q).second)
      continue;
    auto *QT = dyn_cast<BranchInst>(Q->getTerminator());
    if (!QT)
      InternalLogicalError("logical error", SourcePath, __LINE__);
    maintainLoopIDOnJumpThreading(Q, P, S, /*Keep=*/false);
    for (unsigned I = 0, E = QT->getNumSuccessors(); I != E; ++I)
      if (QT->getSuccessor(I) == P) {
        Redirected.push_back(Q);
        QT->setSuccessor(I, S);
      }
  }
}

/// Moves the entries of \p M in the PHI nodes of \p S to the blocks in
/// \p Redirected.
static void updatePHINode(BasicBlock *S, BasicBlock *M,
                          ArrayRef<BasicBlock *> Redirected) {
  for (PHINode &PN : S->phis()) {
    int Idx = PN.getBasicBlockIndex(M);
    if (Idx < 0)
      InternalLogicalError("logical error", SourcePath, __LINE__);
    Value *Val = PN.getIncomingValue(Idx);
    for (BasicBlock *Q : Redirected)
      PN.addIncoming(Val, Q);
    PN.removeIncomingValue(Idx, /*DeletePHIIfEmpty=*/true);
  }
}

void SimplifyEdge::transform(const Match &X) {
  SmallVector<BasicBlock *, 8> A, B;
  updateEdge(X.PT, X.ST, A);
  updateEdge(X.PF, X.SF, B);
  updatePHINode(X.ST, X.M, A);
  updatePHINode(X.SF, X.M, B);
  ++NumSimplifyEdge;
  X.M->getTerminator()->eraseFromParent();
  X.PT->eraseFromParent();
  X.PF->eraseFromParent();
  X.M->eraseFromParent();
}

bool SimplifyEdge::runOnFunction(Function &F) {
  if (hasFunctionAttr(F, ParamAttr::InlineAsm) || DisableSimplifyEdge)
    return false;
  bool Changed = false;
  for (bool Found = true; Found;) {
    Found = false;
    Match X;
    for (BasicBlock &BB : F)
      if (findMatch(BB, X)) {
        Found = true;
        break;
      }
    if (Found) {
      transform(X);
      maintainLoopIDOnCFGEdgeRemoval(F);
      Changed = true;
    }
  }
  return Changed;
}
