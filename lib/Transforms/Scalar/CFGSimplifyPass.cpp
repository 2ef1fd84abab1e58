//===- CFGSimplifyPass.cpp - Control-flow simplification of functions -----===//
//
// Deletes the blocks that cannot be reached and simplifies every other block
// until nothing changes. Each sweep first decides the branches whose
// condition is already known on every path to them. Functions written in
// inline assembly are left exactly as they are.
//
//===----------------------------------------------------------------------===//

#include "velmor/IR/ParamAttr.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Transforms/Scalar.h"
#include "velmor/Transforms/Utils/SimplifyCFG.h"

#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/Statistic.h"
#include "llvm/IR/CFG.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"
#include "llvm/Pass.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Transforms/Utils/Local.h"

using namespace llvm;
using namespace velmor;

#define DEBUG_TYPE "simplifycfg"

STATISTIC(NumSimpl, "Number of blocks simplified");
STATISTIC(NumSimplifyCFG, "Number of simplifyCFG iterated");

static cl::opt<bool> disableSimplifycfg("disable-simplifycfg", cl::Hidden,
                                        cl::init(false));

static cl::opt<unsigned>
    maxIterationCount("simplifycfg-max-iteration-count", cl::Hidden,
                      cl::init(0),
                      cl::desc("The maximum iteration count for simplifycfg"));

static cl::opt<bool> enableUndefStoreToUnreachable(
    "simplifycfg-enable-undef-store-to-unreachable", cl::Hidden,
    cl::init(false));

namespace {

class CFGSimplifyPass : public FunctionPass {
public:
  static char ID;
  CFGSimplifyPass() : FunctionPass(ID) {}
  ~CFGSimplifyPass() override = default;

  bool runOnFunction(Function &F) override;
};

} // namespace

char CFGSimplifyPass::ID = 0;

static RegisterPass<CFGSimplifyPass>
    LLVMRegistration("simplifycfg", "Simplify the CFG", false, false);
static RegisterVelmorPass
    Registration("simplifycfg", "Simplify the CFG",
                 velmor::callDefaultCtor<CFGSimplifyPass>);

FunctionPass *velmor::createCFGSimplificationPass() {
  return new CFGSimplifyPass();
}

static bool reachedLimit(unsigned Count) {
  return maxIterationCount && Count >= maxIterationCount;
}

/// Marks the blocks reachable from \p Entry, making dead what follows a call
/// that does not return (and, on request, a store through a null or undefined
/// address) and folding constant terminators on the way.
static bool markAliveBlocks(BasicBlock *Entry,
                            SmallPtrSet<BasicBlock *, 32> &Reachable) {
  SmallVector<BasicBlock *, 128> Work{Entry};
  bool Changed = false;
  while (!Work.empty()) {
    BasicBlock *BB = Work.pop_back_val();
    if (!Reachable.insert(BB).second)
      continue;
    for (Instruction &I : *BB) {
      if (auto *CI = dyn_cast<CallInst>(&I)) {
        if (CI->doesNotReturn()) {
          Instruction *Next = CI->getNextNode();
          if (!isa<UnreachableInst>(Next)) {
            changeToUnreachable(Next);
            Changed = true;
          }
          break;
        }
      } else if (auto *SI = dyn_cast<StoreInst>(&I)) {
        Value *Ptr = SI->getPointerOperand();
        if (enableUndefStoreToUnreachable &&
            (isa<UndefValue>(Ptr) || isa<ConstantPointerNull>(Ptr))) {
          changeToUnreachable(SI);
          Changed = true;
          break;
        }
      }
    }
    if (auto *II = dyn_cast<InvokeInst>(BB->getTerminator()))
      if (II->doesNotThrow()) {
        changeToCall(II);
        Changed = true;
      }
    Changed |= ConstantFoldTerminator(BB, /*DeleteDeadConditions=*/true);
    for (BasicBlock *S : successors(BB))
      Work.push_back(S);
  }
  return Changed;
}

static bool deleteUnreachableBlocks(Function &F) {
  SmallPtrSet<BasicBlock *, 32> Reachable;
  bool Changed = markAliveBlocks(&F.getEntryBlock(), Reachable);
  if (Reachable.size() == F.size())
    return Changed;

  SmallVector<BasicBlock *, 16> Dead;
  for (BasicBlock &BB : F)
    if (!Reachable.count(&BB))
      Dead.push_back(&BB);
  NumSimpl += Dead.size();
  for (BasicBlock *BB : Dead) {
    for (BasicBlock *S : successors(BB))
      if (Reachable.count(S))
        S->removePredecessor(BB);
    BB->dropAllReferences();
  }
  for (BasicBlock *BB : Dead)
    BB->eraseFromParent();
  return true;
}

static bool iterativeSimplifyCFG(Function &F, unsigned &Count) {
  if (reachedLimit(Count))
    return false;
  bool Changed = false;
  bool SweepChanged;
  do {
    SweepChanged = propagateCondition(F);
    for (auto It = F.begin(); It != F.end();) {
      BasicBlock *BB = &*It++;
      if (SimplifyCFG(BB)) {
        SweepChanged = true;
        ++NumSimpl;
      }
    }
    Changed |= SweepChanged;
  } while (SweepChanged);
  ++Count;
  if (Changed)
    ++NumSimplifyCFG;
  return Changed;
}

bool CFGSimplifyPass::runOnFunction(Function &F) {
  if (hasFunctionAttr(F, ParamAttr::InlineAsm))
    return false;
  unsigned Count = 0;
  if (disableSimplifycfg)
    return false;
  bool Changed = deleteUnreachableBlocks(F);
  Changed |= iterativeSimplifyCFG(F, Count);
  if (!Changed)
    return false;
  if (!deleteUnreachableBlocks(F))
    return true;
  bool Local;
  do {
    Local = iterativeSimplifyCFG(F, Count);
    Local |= deleteUnreachableBlocks(F);
  } while (!reachedLimit(Count) && Local);
  return true;
}
