//===- VektSwitchExpansion.cpp - Switch expansion by cost -----------------===//

#include "VektSwitchExpansion.h"
#include "VektISelLowering.h"
#include "VektInstrInfo.h"
#include "VektSubtarget.h"
#include "VektTargetMachine.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/IRBuilder.h"
#include "llvm/IR/Instructions.h"
#include "llvm/Transforms/Utils/BasicBlockUtils.h"

#include <algorithm>

using namespace llvm;
using namespace velmor;

char VektSwitchExpansion::ID = 0;

VektSwitchExpansion::VektSwitchExpansion(const VektTargetMachine &TM)
    : FunctionPass(ID), TM(TM) {}

FunctionPass *
velmor::createVektSwitchExpansionPass(const VektTargetMachine &TM) {
  return new VektSwitchExpansion(TM);
}

std::vector<VektSwitchExpansion::Cluster>
VektSwitchExpansion::clusterify(SwitchInst &SI) {
  std::vector<Cluster> Cases;
  for (auto &Case : SI.cases()) {
    int64_t V = Case.getCaseValue()->getSExtValue();
    Cases.push_back({V, V, Case.getCaseSuccessor()});
  }
  llvm::sort(Cases,
             [](const Cluster &A, const Cluster &B) { return A.Low < B.Low; });
  std::vector<Cluster> Clusters;
  for (const Cluster &C : Cases) {
    if (!Clusters.empty() && Clusters.back().Dest == C.Dest &&
        Clusters.back().High != INT64_MAX && Clusters.back().High + 1 == C.Low)
      Clusters.back().High = C.High;
    else
      Clusters.push_back(C);
  }
  return Clusters;
}

bool VektSwitchExpansion::hasReachableDefault(const SwitchInst &SI) {
  // Only a block that holds nothing but `unreachable` is never entered; a
  // default that calls a routine first (abort, a trap handler) is a real
  // destination.
  return !isa<UnreachableInst>(SI.getDefaultDest()->getFirstNonPHIOrDbg());
}

static void addCost(VektSwitchExpansion::Cost &Sum,
                    const VektSwitchExpansion::Cost &C) {
  Sum.first += C.first;
  Sum.second += C.second;
}

VektSwitchExpansion::Cost VektSwitchExpansion::calculateCostOfIfThenExpand(
    const SwitchInst &SI, const std::vector<Cluster> &Clusters) const {
  const VektInstrInfo &TII = *TM.getSubtargetImpl()->getInstrInfo();
  Type *Ty = SI.getCondition()->getType();
  Cost Sum(0, 0);
  for (const Cluster &C : Clusters) {
    Cost Compare(0, 0), Branch(0, 0);
    TII.getCostOfCompareInst(C.Low, C.High, Ty, Compare);
    TII.getCostOfBranchInst(false, Branch);
    addCost(Sum, Compare);
    addCost(Sum, Branch);
  }
  // Half of the tests run on average.
  Sum.second /= 2;
  return Sum;
}

VektSwitchExpansion::Cost VektSwitchExpansion::calculateCostOfJumpTableExpand(
    const SwitchInst &SI, const std::vector<Cluster> &Clusters, uint64_t Range,
    bool DefaultPresent) const {
  const VektInstrInfo &TII = *TM.getSubtargetImpl()->getInstrInfo();
  const Function &F = *SI.getFunction();
  Type *Ty = SI.getCondition()->getType();
  Cost Sum(0, 0), C(0, 0);
  // Rebasing the value to the lowest case (a zero extension costs nothing on
  // this target).
  TII.getCostOfAddImmRegInst(long(0 - uint64_t(Clusters.front().Low)), Ty, C);
  addCost(Sum, C);
  if (DefaultPresent) {
    C = Cost(0, 0);
    TII.getCostOfCmpImmRegInst(long(Range), true, Ty, C);
    addCost(Sum, C);
    C = Cost(0, 0);
    TII.getCostOfBranchInst(false, C);
    addCost(Sum, C);
  }
  C = Cost(0, 0);
  TII.getCostOfSwitchInst(F, C);
  addCost(Sum, C);
  // The table itself adds size only.
  C = Cost(0, 0);
  TII.getCostOfJumpTable(F, Range, C);
  Sum.first += C.first;
  return Sum;
}

/// Whether the selection DAG can branch on the value of \p SI at all: not
/// for a constant, undefined or constant-expression condition, nor for
/// cases that span every 64-bit value.
static bool isPossibleToEvaluateSwitchInst(const SwitchInst &SI, int64_t Low,
                                           int64_t High) {
  const Value *Cond = SI.getCondition();
  if (isa<UndefValue>(Cond) || isa<ConstantExpr>(Cond) ||
      isa<ConstantInt>(Cond))
    return false;
  return uint64_t(Low) != uint64_t(High) + 1;
}

VektSwitchExpansion::ExpandType
VektSwitchExpansion::getSwitchExpandType(const SwitchInst &SI,
                                         const std::vector<Cluster> &Clusters,
                                         bool DefaultPresent) const {
  // One table entry per value needs at least two runs to be worth a table.
  if (Clusters.size() < 2)
    return IfThen;
  const auto &TLI = *static_cast<const VektTargetLowering *>(
      TM.getSubtargetImpl()->getTargetLowering());
  int64_t Low = Clusters.front().Low, High = Clusters.back().High;
  uint64_t Range = uint64_t(High) - uint64_t(Low);
  if (!isPossibleToEvaluateSwitchInst(SI, Low, High) ||
      TLI.isIfThenExpandPreferred(SI, Range))
    return IfThen;

  Cost Best = calculateCostOfIfThenExpand(SI, Clusters);
  ExpandType Kind = IfThen;
  bool ForSize = SI.getFunction()->hasOptSize();
  auto Challenge = [&](const Cost &C, ExpandType K) {
    bool Wins = ForSize ? C.first <= Best.first
                        : C.second < Best.second ||
                              (C.second == Best.second && C.first < Best.first);
    if (Wins) {
      Best = C;
      Kind = K;
    }
  };
  if (TLI.isPossibleJumpTable(SI, Range))
    Challenge(
        calculateCostOfJumpTableExpand(SI, Clusters, Range, DefaultPresent),
        JumpTable);
  return Kind;
}

/// Adds to each PHI of \p Succ an incoming value for the new edge from
/// \p From, the value it had for the switch's block.
static void addPHIEntries(BasicBlock *Succ, BasicBlock *From,
                          const DenseMap<PHINode *, Value *> &Incoming) {
  for (PHINode &PN : Succ->phis())
    PN.addIncoming(Incoming.lookup(&PN), From);
}

void VektSwitchExpansion::expandAsIfThenChain(
    SwitchInst &SI, const std::vector<Cluster> &Clusters,
    bool DefaultPresent) const {
  BasicBlock *SwitchBB = SI.getParent();
  BasicBlock *Default = SI.getDefaultDest();
  Value *V = SI.getCondition();
  auto *Ty = cast<IntegerType>(V->getType());
  Function &F = *SwitchBB->getParent();

  // The values the successors' PHIs take from the switch; the edges are
  // rebuilt from the new test blocks.
  DenseMap<PHINode *, Value *> Incoming;
  SmallPtrSet<BasicBlock *, 8> Succs;
  for (BasicBlock *Succ : successors(SwitchBB))
    if (Succs.insert(Succ).second)
      for (PHINode &PN : Succ->phis()) {
        Incoming[&PN] = PN.getIncomingValueForBlock(SwitchBB);
        while (PN.getBasicBlockIndex(SwitchBB) >= 0)
          PN.removeIncomingValue(SwitchBB, /*DeletePHIIfEmpty=*/false);
      }
  SI.eraseFromParent();

  BasicBlock *Cur = SwitchBB;
  for (size_t K = 0, E = Clusters.size(); K != E; ++K) {
    const Cluster &C = Clusters[K];
    bool Last = K + 1 == E;
    IRBuilder<> B(Cur);
    if (Last && !DefaultPresent) {
      B.CreateBr(C.Dest);
      addPHIEntries(C.Dest, Cur, Incoming);
      break;
    }
    Value *Test;
    if (C.Low == C.High) {
      Test = B.CreateICmpEQ(V, ConstantInt::get(Ty, C.Low, true));
    } else if (APInt(Ty->getBitWidth(), C.Low, true).isMinSignedValue()) {
      Test = B.CreateICmpSLE(V, ConstantInt::get(Ty, C.High, true));
    } else {
      Value *Diff = B.CreateSub(V, ConstantInt::get(Ty, C.Low, true));
      Test = B.CreateICmpULE(
          Diff, ConstantInt::get(Ty, uint64_t(C.High) - uint64_t(C.Low)));
    }
    BasicBlock *Next =
        Last ? Default
             : BasicBlock::Create(F.getContext(), "", &F, Cur->getNextNode());
    B.CreateCondBr(Test, C.Dest, Next);
    addPHIEntries(C.Dest, Cur, Incoming);
    if (Last)
      addPHIEntries(Default, Cur, Incoming);
    Cur = Next;
  }
  if (!DefaultPresent && pred_empty(Default))
    DeleteDeadBlock(Default);
}

void VektSwitchExpansion::fillTableHoles(
    SwitchInst &SI, const std::vector<Cluster> &Clusters) const {
  BasicBlock *SwitchBB = SI.getParent();
  auto *Ty = cast<IntegerType>(SI.getCondition()->getType());
  for (size_t K = 1, E = Clusters.size(); K != E; ++K) {
    BasicBlock *Dest = Clusters[K - 1].Dest;
    for (int64_t V = Clusters[K - 1].High + 1; V < Clusters[K].Low; ++V) {
      SI.addCase(cast<ConstantInt>(ConstantInt::get(Ty, V, true)), Dest);
      for (PHINode &PN : Dest->phis())
        PN.addIncoming(PN.getIncomingValueForBlock(SwitchBB), SwitchBB);
    }
  }
}

bool VektSwitchExpansion::runOnFunction(Function &F) {
  SmallVector<SwitchInst *, 8> Switches;
  for (BasicBlock &BB : F)
    if (auto *SI = dyn_cast<SwitchInst>(BB.getTerminator()))
      Switches.push_back(SI);
  for (SwitchInst *SI : Switches) {
    bool DefaultPresent = hasReachableDefault(*SI);
    if (SI->getNumCases() == 0) {
      if (!DefaultPresent)
        VELMOR_INTERNAL_ERROR("Default is unreachable");
      continue;
    }
    std::vector<Cluster> Clusters = clusterify(*SI);
    if (getSwitchExpandType(*SI, Clusters, DefaultPresent) == JumpTable) {
      if (!DefaultPresent)
        fillTableHoles(*SI, Clusters);
      VektTargetLowering::markForJumpTable(*SI);
    } else
      expandAsIfThenChain(*SI, Clusters, DefaultPresent);
  }
  return !Switches.empty();
}
