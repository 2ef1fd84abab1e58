//===- SwitchFormation.cpp - Comparisons of one value against constants ---===//
//
// Blocks that end in a switch, or in a branch on an equality test of a value
// with a constant, are folded into predecessors that test the same value, so
// that one switch jumps straight to the final destinations; a branch on a
// chain of equality tests becomes a switch. Building switches out of
// branches is off by default: only predecessors that already end in a switch
// grow.
//
//===----------------------------------------------------------------------===//

#include "SimplifyCFGInternal.h"

#include "velmor/Support/ErrorHandling.h"
#include "velmor/Transforms/Utils/DominatorTreeOnDemand.h"
#include "velmor/Transforms/Utils/SimplifyCFG.h"

#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/SetVector.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/IR/CFG.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/LLVMContext.h"

using namespace llvm;
using namespace velmor;

cl::opt<bool>
    velmor::EnableGenSwitch("enable-switch-simplifycfg", cl::Hidden,
                            cl::init(false),
                            cl::desc("Enable switch in Simplify CFG"));

namespace {
struct ComparisonCase {
  ConstantInt *Value;
  BasicBlock *Dest;
};
} // namespace

using CaseList = SmallVector<ComparisonCase, 8>;

Value *velmor::isValueEqualityComparison(Instruction *TI) {
  if (auto *SI = dyn_cast<SwitchInst>(TI))
    return SI->getCondition();
  auto *BI = dyn_cast<BranchInst>(TI);
  if (!BI || !BI->isConditional() || !BI->getCondition()->hasOneUse())
    return nullptr;
  auto *Cmp = dyn_cast<ICmpInst>(BI->getCondition());
  if (!Cmp || !Cmp->isEquality() || !isa<ConstantInt>(Cmp->getOperand(1)))
    return nullptr;
  return Cmp->getOperand(0);
}

/// The cases of the comparison terminator \p TI; answers its default.
static BasicBlock *getComparisonCases(Instruction *TI, CaseList &Cases) {
  if (auto *SI = dyn_cast<SwitchInst>(TI)) {
    for (auto Case : SI->cases())
      Cases.push_back({Case.getCaseValue(), Case.getCaseSuccessor()});
    return SI->getDefaultDest();
  }
  auto *BI = cast<BranchInst>(TI);
  auto *Cmp = cast<ICmpInst>(BI->getCondition());
  bool Eq = Cmp->getPredicate() == ICmpInst::ICMP_EQ;
  Cases.push_back(
      {cast<ConstantInt>(Cmp->getOperand(1)), BI->getSuccessor(Eq ? 0 : 1)});
  return BI->getSuccessor(Eq ? 1 : 0);
}

/// Drops the cases that lead to the default anyway.
static void eliminateDefaultCases(BasicBlock *Default, CaseList &Cases) {
  erase_if(Cases, [&](const ComparisonCase &C) { return C.Dest == Default; });
}

static bool valuesOverlap(const CaseList &A, const CaseList &B) {
  for (const ComparisonCase &X : A)
    for (const ComparisonCase &Y : B)
      if (X.Value == Y.Value)
        return true;
  return false;
}

/// Replaces \p TI by an unconditional branch to \p Dest that keeps its loop
/// ID; the other successors forget the block.
static void replaceByBranch(Instruction *TI, BasicBlock *Dest) {
  BasicBlock *BB = TI->getParent();
  BasicBlock *Keep = Dest;
  for (BasicBlock *Succ : successors(BB)) {
    if (Succ == Keep)
      Keep = nullptr;
    else
      Succ->removePredecessor(BB);
  }
  auto *NewBI = BranchInst::Create(Dest, TI);
  NewBI->setMetadata(LLVMContext::MD_loop,
                     TI->getMetadata(LLVMContext::MD_loop));
  eraseTerminatorAndDCECond(TI);
}

bool velmor::simplifyEqualityComparisonWithOnlyPredecessor(Instruction *TI,
                                                           BasicBlock *Pred) {
  Value *PredVal = isValueEqualityComparison(Pred->getTerminator());
  if (!PredVal || PredVal != isValueEqualityComparison(TI))
    return false;
  BasicBlock *BB = TI->getParent();
  Function &F = *BB->getParent();

  CaseList PredCases, ThisCases;
  BasicBlock *PredDef = getComparisonCases(Pred->getTerminator(), PredCases);
  eliminateDefaultCases(PredDef, PredCases);
  BasicBlock *ThisDef = getComparisonCases(TI, ThisCases);
  eliminateDefaultCases(ThisDef, ThisCases);

  if (PredDef == BB) {
    // The value is none of the predecessor's cases here.
    if (!valuesOverlap(PredCases, ThisCases))
      return false;
    if (isa<BranchInst>(TI)) {
      replaceByBranch(TI, ThisDef);
    } else {
      auto *SI = cast<SwitchInst>(TI);
      SmallPtrSet<ConstantInt *, 16> Dead;
      for (const ComparisonCase &C : PredCases)
        Dead.insert(C.Value);
      for (auto Case = SI->case_begin(); Case != SI->case_end();) {
        if (!Dead.count(Case->getCaseValue())) {
          ++Case;
          continue;
        }
        Case->getCaseSuccessor()->removePredecessor(BB);
        Case = SI->removeCase(Case);
      }
    }
    maintainLoopIDOnCFGEdgeRemoval(F);
    return true;
  }

  // The value is the one constant that leads from the predecessor here.
  ConstantInt *Known = nullptr;
  for (const ComparisonCase &C : PredCases)
    if (C.Dest == BB) {
      if (Known)
        return false;
      Known = C.Value;
    }
  if (!Known)
    return false;
  BasicBlock *RealDest = ThisDef;
  for (const ComparisonCase &C : ThisCases)
    if (C.Value == Known) {
      RealDest = C.Dest;
      break;
    }
  replaceByBranch(TI, RealDest);
  maintainLoopIDOnCFGEdgeRemoval(F);
  return true;
}

bool velmor::foldValueComparisonIntoPredecessors(Instruction *TI) {
  BasicBlock *BB = TI->getParent();
  Value *CV = isValueEqualityComparison(TI);
  if (!CV)
    VELMOR_INTERNAL_ERROR("Not a comparison?");
  Function &F = *BB->getParent();

  CaseList BBCases;
  BasicBlock *BBDefault = getComparisonCases(TI, BBCases);

  bool Changed = false;
  SmallVector<BasicBlock *, 16> Preds(predecessors(BB));
  while (!Preds.empty()) {
    BasicBlock *Pred = Preds.pop_back_val();
    Instruction *PTI = Pred->getTerminator();
    if (!EnableGenSwitch && isa<BranchInst>(PTI))
      return Changed;
    if (PTI == TI || isValueEqualityComparison(PTI) != CV ||
        !velmor::safeToMergeTerminators(TI, PTI))
      continue;
    DominatorTreeOnDemand DT;
    maintainLoopIDConservativelyOnJumpThreading(Pred, BB, DT);

    CaseList PredCases;
    BasicBlock *PredDefault = getComparisonCases(PTI, PredCases);
    SmallVector<BasicBlock *, 8> NewSuccessors;
    SmallSetVector<ConstantInt *, 16> Handled;
    if (PredDefault == BB) {
      // Only the values the predecessor does not decide reach TI.
      for (const ComparisonCase &C : PredCases)
        if (C.Dest != BB)
          Handled.insert(C.Value);
      eliminateDefaultCases(BB, PredCases);
      if (PredDefault != BBDefault) {
        PredDefault->removePredecessor(Pred);
        PredDefault = BBDefault;
        NewSuccessors.push_back(BBDefault);
      }
      for (const ComparisonCase &C : BBCases)
        if (!Handled.count(C.Value) && C.Dest != BBDefault) {
          PredCases.push_back(C);
          NewSuccessors.push_back(C.Dest);
        }
    } else {
      // Only the values the predecessor sends to BB reach TI.
      for (const ComparisonCase &C : PredCases)
        if (C.Dest == BB)
          Handled.insert(C.Value);
      eliminateDefaultCases(BB, PredCases);
      for (const ComparisonCase &C : BBCases)
        if (Handled.remove(C.Value)) {
          PredCases.push_back(C);
          NewSuccessors.push_back(C.Dest);
        }
      for (ConstantInt *V : Handled) {
        PredCases.push_back({V, BBDefault});
        NewSuccessors.push_back(BBDefault);
      }
    }
    for (BasicBlock *S : NewSuccessors)
      velmor::addPredecessorToBlock(S, Pred, BB);

    auto *NewSI = SwitchInst::Create(CV, PredDefault, PredCases.size(), PTI);
    for (const ComparisonCase &C : PredCases)
      NewSI->addCase(C.Value, C.Dest);
    eraseTerminatorAndDCECond(PTI);

    // An edge that still leads to BB can only be an infinite loop.
    BasicBlock *InfLoop = nullptr;
    for (unsigned I = 0, E = NewSI->getNumSuccessors(); I != E; ++I)
      if (NewSI->getSuccessor(I) == BB) {
        if (!InfLoop) {
          InfLoop = BasicBlock::Create(BB->getContext(), "infloop", &F);
          BranchInst::Create(InfLoop, InfLoop);
        }
        NewSI->setSuccessor(I, InfLoop);
      }
    maintainLoopIDOnCFGEdgeRemoval(F);
    Changed = true;
  }
  return Changed;
}

/// The value that the tree of ors (\p Or) or ands compares for equality
/// (\p Or) or inequality with every constant gathered in \p Values.
static Value *gatherConstantSet(Value *V, bool Or, CaseList &Values) {
  auto *I = dyn_cast<Instruction>(V);
  if (!I)
    return nullptr;
  if (auto *Cmp = dyn_cast<ICmpInst>(I)) {
    if (Cmp->getPredicate() != (Or ? ICmpInst::ICMP_EQ : ICmpInst::ICMP_NE))
      return nullptr;
    if (auto *C = dyn_cast<ConstantInt>(Cmp->getOperand(1))) {
      Values.push_back({C, nullptr});
      return Cmp->getOperand(0);
    }
    if (auto *C = dyn_cast<ConstantInt>(Cmp->getOperand(0))) {
      Values.push_back({C, nullptr});
      return Cmp->getOperand(1);
    }
    return nullptr;
  }
  if (I->getOpcode() != (Or ? Instruction::Or : Instruction::And))
    return nullptr;
  Value *L = gatherConstantSet(I->getOperand(0), Or, Values);
  if (!L)
    return nullptr;
  Value *R = gatherConstantSet(I->getOperand(1), Or, Values);
  return L == R ? L : nullptr;
}

bool velmor::formSwitchFromEqualityChain(BasicBlock *BB) {
  for (BasicBlock *P : predecessors(BB)) {
    auto *BI = dyn_cast<BranchInst>(P->getTerminator());
    if (!BI || !BI->isConditional() ||
        BI->getSuccessor(0) == BI->getSuccessor(1))
      continue;
    auto *C = dyn_cast<Instruction>(BI->getCondition());
    if (!C || (C->getOpcode() != Instruction::Or &&
               C->getOpcode() != Instruction::And))
      continue;
    bool Or = C->getOpcode() == Instruction::Or;
    CaseList Values;
    Value *V = gatherConstantSet(C, Or, Values);
    if (!V || !V->getType()->isIntegerTy())
      continue;

    SmallVector<ConstantInt *, 8> Consts;
    for (const ComparisonCase &X : Values)
      Consts.push_back(X.Value);
    llvm::sort(Consts, [](ConstantInt *A, ConstantInt *B) {
      return A->getValue().ult(B->getValue());
    });
    Consts.erase(std::unique(Consts.begin(), Consts.end()), Consts.end());

    BasicBlock *Edge = BI->getSuccessor(Or ? 0 : 1);
    BasicBlock *Default = BI->getSuccessor(Or ? 1 : 0);
    auto *SI = SwitchInst::Create(V, Default, Consts.size(), BI);
    SI->setMetadata(LLVMContext::MD_loop,
                    BI->getMetadata(LLVMContext::MD_loop));
    for (ConstantInt *K : Consts)
      SI->addCase(K, Edge);
    for (PHINode &PN : Edge->phis()) {
      Value *In = PN.getIncomingValueForBlock(P);
      for (size_t I = 1; I < Consts.size(); ++I)
        PN.addIncoming(In, P);
    }
    eraseTerminatorAndDCECond(BI);
    return true;
  }
  return false;
}
