//===- SimplifyCondition.cpp - Settle select conditions above loops -------===//
//
// In the preheader of each outermost loop and a short chain of single-
// predecessor blocks above it, a select whose condition is the condition of
// the branch leading into the block (or, in one form, its negation) has a
// known condition under each arm of that branch. Every use of the condition
// under an arm reached only through that branch becomes the constant the arm
// implies; the instruction combiner folds the selects later. Control flow is
// not changed.
//
//===----------------------------------------------------------------------===//

#include "velmor/PassTable/PassTable.h"
#include "velmor/Transforms/Scalar.h"

#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/ADT/Statistic.h"
#include "llvm/Analysis/LoopInfo.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Dominators.h"
#include "llvm/IR/Instructions.h"
#include "llvm/InitializePasses.h"
#include "llvm/Pass.h"
#include "llvm/PassRegistry.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Transforms/Utils.h"

#include <vector>

using namespace llvm;
using namespace velmor;

#define DEBUG_TYPE "SimplifyCondition"

STATISTIC(TotalLoops, "Number of loops");

static cl::opt<bool> DisableSimplifyCondition("disable-simplify-condition",
                                              cl::Hidden);

static cl::opt<unsigned> PredecessorCount("predecessor-count", cl::Hidden,
                                          cl::init(5));

static cl::opt<bool> DisablePropagateUniqueCondition(
    "disable-simplify-condition-unique-propagate", cl::Hidden);

namespace {

/// How a propagated value relates to the branch condition.
enum PropCondition { SameCondition = 1, UniqueCondition = 16 };

using KindMap = DenseMap<Value *, PropCondition>;

class SimplifyCondition : public FunctionPass {
public:
  static char ID;
  SimplifyCondition() : FunctionPass(ID) {
    PassRegistry &Registry = *PassRegistry::getPassRegistry();
    initializeLoopSimplifyPass(Registry);
    initializeLoopInfoWrapperPassPass(Registry);
    initializeDominatorTreeWrapperPassPass(Registry);
  }

  bool runOnFunction(Function &F) override;
  void getAnalysisUsage(AnalysisUsage &AU) const override;

private:
  bool simplifyBlock(BasicBlock *B);
  bool isNegation(Instruction *S, Instruction *K) const;
  bool isUnder(BasicBlock *Arm, Instruction *I) const;
  bool useReplace(SmallVectorImpl<Value *> &Values, BranchInst &BI,
                  KindMap &Kinds);

  DominatorTree *DT = nullptr;
};

} // namespace

char SimplifyCondition::ID = 0;

static RegisterPass<SimplifyCondition>
    LLVMRegistration("simplify-condition", "SimplifyCondition Function", false,
                     false);
static RegisterVelmorPass
    Registration("simplify-condition", "SimplifyCondition Function",
                 velmor::callDefaultCtor<SimplifyCondition>);

FunctionPass *velmor::createSimplifyCondition() {
  return new SimplifyCondition();
}

void SimplifyCondition::getAnalysisUsage(AnalysisUsage &AU) const {
  AU.addRequiredID(LoopSimplifyID);
  AU.addRequired<LoopInfoWrapperPass>();
  AU.addRequired<DominatorTreeWrapperPass>();
  AU.addPreservedID(LoopSimplifyID);
  AU.addPreservedID(LCSSAID);
  AU.addPreserved<LoopInfoWrapperPass>();
  AU.addPreserved<DominatorTreeWrapperPass>();
  AU.setPreservesCFG();
}

/// \p S tests x < 1 and \p K, which dominates it, x > 0 (both signed).
bool SimplifyCondition::isNegation(Instruction *S, Instruction *K) const {
  auto *KC = dyn_cast<ICmpInst>(K);
  auto *SC = dyn_cast<ICmpInst>(S);
  if (!KC || !SC || KC->getOperand(0) != SC->getOperand(0))
    return false;
  auto *KV = dyn_cast<ConstantInt>(KC->getOperand(1));
  auto *SV = dyn_cast<ConstantInt>(SC->getOperand(1));
  return KV && SV && KV->isZero() && SV->isOne() &&
         KC->getPredicate() == CmpInst::ICMP_SGT &&
         SC->getPredicate() == CmpInst::ICMP_SLT && DT->dominates(K, S);
}

/// Whether the first instruction of \p Arm dominates \p I; a PHI node at
/// the head of the arm dominates no PHI node.
bool SimplifyCondition::isUnder(BasicBlock *Arm, Instruction *I) const {
  if (I->getParent() == Arm)
    return !isa<PHINode>(I) || !isa<PHINode>(Arm->front());
  return DT->dominates(Arm, I->getParent());
}

bool SimplifyCondition::useReplace(SmallVectorImpl<Value *> &Values,
                                   BranchInst &BI, KindMap &Kinds) {
  BasicBlock *T = BI.getSuccessor(0);
  BasicBlock *F = BI.getSuccessor(1);
  LLVMContext &Ctx = BI.getContext();
  bool Changed = false;
  for (Value *V : Values) {
    PropCondition Kind = Kinds.lookup(V);
    SmallVector<Instruction *, 8> Users;
    SmallPtrSet<Instruction *, 8> Seen;
    for (User *U : V->users())
      if (auto *I = dyn_cast<Instruction>(U))
        if (Seen.insert(I).second)
          Users.push_back(I);
    for (Instruction *I : Users) {
      bool OnTrue;
      if (isUnder(T, I)) {
        if (!T->getSinglePredecessor())
          continue;
        OnTrue = true;
      } else if (isUnder(F, I) && F->getSinglePredecessor()) {
        OnTrue = false;
      } else {
        continue;
      }
      bool Value = OnTrue == (Kind == SameCondition);
      I->replaceUsesOfWith(V, Value ? ConstantInt::getTrue(Ctx)
                                    : ConstantInt::getFalse(Ctx));
      Changed = true;
    }
  }
  return Changed;
}

bool SimplifyCondition::simplifyBlock(BasicBlock *B) {
  SmallVector<Instruction *, 8> Conditions;
  for (Instruction &I : *B)
    if (auto *SI = dyn_cast<SelectInst>(&I))
      if (auto *C = dyn_cast<Instruction>(SI->getCondition()))
        Conditions.push_back(C);
  if (Conditions.empty())
    return false;
  BasicBlock *P = B->getSinglePredecessor();
  if (!P)
    return false;
  auto *BI = dyn_cast<BranchInst>(P->getTerminator());
  if (!BI || !BI->isConditional())
    return false;
  auto *K = dyn_cast<Instruction>(BI->getCondition());
  if (!K)
    return false;

  SmallVector<Value *, 4> Values;
  KindMap Kinds;
  auto Record = [&](Value *V, PropCondition Kind) {
    Values.push_back(V);
    Kinds.insert({V, Kind});
  };
  for (Instruction *S : Conditions) {
    if (S->isIdenticalToWhenDefined(K)) {
      if (S != K)
        Record(K, SameCondition);
      Record(S, SameCondition);
    } else if (!DisablePropagateUniqueCondition && isNegation(S, K)) {
      Record(S, UniqueCondition);
    }
  }
  return !Values.empty() && useReplace(Values, *BI, Kinds);
}

bool SimplifyCondition::runOnFunction(Function &F) {
  if (DisableSimplifyCondition)
    return false;
  LoopInfo &LI = getAnalysis<LoopInfoWrapperPass>().getLoopInfo();
  DT = &getAnalysis<DominatorTreeWrapperPass>().getDomTree();

  bool Changed = false;
  SmallPtrSet<BasicBlock *, 16> Taken;
  std::vector<BasicBlock *> Blocks;
  for (Loop *L : LI) {
    BasicBlock *Preheader = L->getLoopPreheader();
    if (!Preheader)
      continue;
    Blocks.push_back(Preheader);
    Taken.insert(Preheader);
    BasicBlock *X = Preheader->getSinglePredecessor();
    for (unsigned K = 0; PredecessorCount > 0 && X;) {
      ++K;
      BasicBlock *Above = X->getSinglePredecessor();
      if (!Above)
        break;
      if (Taken.insert(X).second)
        Blocks.push_back(X);
      if (K == PredecessorCount)
        break;
      X = Above;
    }
    for (BasicBlock *B : Blocks)
      Changed |= simplifyBlock(B);
    Blocks.clear();
  }
  if (Changed)
    ++TotalLoops;
  return Changed;
}
