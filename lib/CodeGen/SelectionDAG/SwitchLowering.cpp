//===- SwitchLowering.cpp - Switch lowering by cost model -----------------===//

#include "velmor/CodeGen/SelectionDAG/SwitchLowering.h"
#include "velmor/CodeGen/SelectionDAG/SwitchCaseAlignment.h"
#include "velmor/CodeGen/SelectionDAG/SwitchLoweringHooks.h"
#include "velmor/IR/IRQueries.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Support/VelmorOptions.h"
#include "velmor/Target/VelmorTargetMachine.h"

#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/IRBuilder.h"
#include "llvm/IR/Instructions.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/MathExtras.h"
#include "llvm/Transforms/Utils/BasicBlockUtils.h"

#include <algorithm>
#include <limits>

using namespace llvm;
using namespace velmor;

/// The metadata kind that marks a switch left as one jump table.
static const char *const JumpTableMark = "velmor.switch.table";

char SwitchLowering::ID = 0;

SwitchLowering::SwitchLowering(const VelmorTargetMachine &TM,
                               SwitchOptionType::Type Option)
    : FunctionPass(ID), TM(&TM), TLI(nullptr), TII(nullptr),
      CostModelSupported(TM.isSupoprtedSwitchLowering()), Option(Option) {}

SwitchLowering::SwitchLowering(const SwitchLoweringHooks &TLI,
                               const VelmorInstrHooks &TII,
                               bool CostModelSupported,
                               SwitchOptionType::Type Option)
    : FunctionPass(ID), TLI(&TLI), TII(&TII),
      CostModelSupported(CostModelSupported), Option(Option) {}

FunctionPass *velmor::createSwitchLoweringPass(const VelmorTargetMachine &TM,
                                               SwitchOptionType::Type Option) {
  return new SwitchLowering(TM, Option);
}

//===----------------------------------------------------------------------===//
// Clusters and distances.
//===----------------------------------------------------------------------===//

SwitchLowering::CaseVector SwitchLowering::Clusterify(SwitchInst &SI) {
  CaseVector Cases;
  for (const auto &C : SI.cases()) {
    int64_t V = C.getCaseValue()->getSExtValue();
    Cases.push_back({V, V, C.getCaseSuccessor()});
  }
  llvm::sort(Cases, [](const Case &A, const Case &B) { return A.Low < B.Low; });
  CaseVector Clusters;
  for (const Case &C : Cases) {
    if (!Clusters.empty() && Clusters.back().BB == C.BB &&
        Clusters.back().High != std::numeric_limits<int64_t>::max() &&
        Clusters.back().High + 1 == C.Low)
      Clusters.back().High = C.High;
    else
      Clusters.push_back(C);
  }
  return Clusters;
}

bool SwitchLowering::isDefaultReachable(const SwitchInst &SI) {
  // Only a block that holds nothing but `unreachable` is never entered; a
  // default that calls a routine first (abort, a trap handler) is a real
  // destination.
  return !isa<UnreachableInst>(SI.getDefaultDest()->getFirstNonPHIOrDbg());
}

/// An estimate of the instructions that \p BB becomes, as seen from the
/// switch \p Lowered.
static unsigned getDistanceFromSwitchToSuccessorBBHelper(const BasicBlock &BB,
                                                         const SwitchInst &Lowered) {
  unsigned N = 0;
  for (const Instruction &I : BB) {
    if (const auto *CI = dyn_cast<CallInst>(&I)) {
      // A call costs its argument set-up.
      if (!isDbgMarkerCall(CI))
        N += CI->getNumOperands() - 1;
    } else if (const auto *SI = dyn_cast<SwitchInst>(&I)) {
      // Another switch costs about one test per successor.
      if (SI != &Lowered)
        N += SI->getNumOperands() / 2;
    } else {
      ++N;
    }
  }
  return N;
}

SwitchLowering::DistanceMap
SwitchLowering::buildDistanceMap(const SwitchInst &SI) {
  DistanceMap Distances;
  SmallPtrSet<const BasicBlock *, 16> Pending;
  for (const auto &C : SI.cases()) {
    Distances[C.getCaseSuccessor()] = 0;
    Pending.insert(C.getCaseSuccessor());
  }
  const BasicBlock *SwitchBB = SI.getParent();
  const Function &F = *SwitchBB->getParent();

  // Forward: the blocks strictly between the switch and the destination.
  int64_t Sum = 0;
  for (auto It = std::next(SwitchBB->getIterator()), E = F.end();
       It != E && !Pending.empty(); ++It) {
    if (Pending.erase(&*It))
      Distances[&*It] = Sum;
    Sum += getDistanceFromSwitchToSuccessorBBHelper(*It, SI);
  }
  if (Pending.empty())
    return Distances;

  // Backward: the blocks from the destination up to and including the
  // switch's own block, negated.
  Sum = 0;
  for (auto It = SwitchBB->getIterator();; --It) {
    Sum -= getDistanceFromSwitchToSuccessorBBHelper(*It, SI);
    if (Pending.erase(&*It))
      Distances[&*It] = Sum;
    if (It == F.begin() || Pending.empty())
      break;
  }
  return Distances;
}

//===----------------------------------------------------------------------===//
// Costs.
//===----------------------------------------------------------------------===//

static void addCost(SwitchLowering::CostPair &Sum,
                    const SwitchLowering::CostPair &C) {
  Sum.first += C.first;
  Sum.second += C.second;
}

void SwitchLowering::calculateCostOfIfThenExpand(const SwitchInst &SI,
                                                 const CaseVector &Clusters,
                                                 const DistanceMap &Distances,
                                                 CostPair &Cost) const {
  Type *Ty = SI.getCondition()->getType();
  unsigned NumClusters = Clusters.size();
  for (unsigned K = 0; K != NumClusters; ++K) {
    const Case &C = Clusters[K];
    CostPair Compare(0, 0), Branch(0, 0);
    TII->getCostOfCompareInst(C.Low, C.High, Ty, Compare);
    TII->getCostOfBranchForSwitchByIfThen(NumClusters, K + 1, Ty,
                                          Distances.at(C.BB), Branch);
    addCost(Cost, Compare);
    addCost(Cost, Branch);
  }
  // Half of the tests run on average.
  Cost.second /= 2;
}

bool SwitchLowering::calculateCostOfSubtractionExpand(
    const SwitchInst &SI, const CaseVector &Clusters,
    const DistanceMap &Distances, CostPair &Cost) const {
  if (!TLI->isPossibleSubtractionBranch(SI))
    return false;
  Type *Ty = SI.getCondition()->getType();
  unsigned NumClusters = Clusters.size();
  int64_t PreviousLow = 0;
  for (unsigned K = 0; K != NumClusters; ++K) {
    const Case &C = Clusters[K];
    CostPair Subtract(0, 0), Branch(0, 0);
    TII->getCostOfSubtractionInst(long(uint64_t(C.Low) - uint64_t(PreviousLow)),
                                  C.Low, C.High, Ty, Subtract);
    TII->getCostOfBranchForSwitchBySubtraction(NumClusters, K + 1, Ty,
                                               Distances.at(C.BB), Branch);
    addCost(Cost, Subtract);
    addCost(Cost, Branch);
    PreviousLow = C.Low;
  }
  Cost.second /= 2;
  return true;
}

bool SwitchLowering::calculateCostOfBinarySearchExpand(const SwitchInst &SI,
                                                       unsigned NumClusters,
                                                       CostPair &Cost) const {
  if (!TLI->isPossibleBinarySearch(SI))
    return false;
  // The size is taken as unbounded, so a search never wins on size unless
  // nothing better is known.
  Cost.first = std::numeric_limits<uint64_t>::max();
  if (NumClusters < 2)
    return true;
  Type *Ty = SI.getCondition()->getType();
  CostPair Compare(0, 0), Branch(0, 0);
  TII->getCostOfCmpImmRegInst(0, false, Ty, Compare);
  TII->getCostOfBranchInst(false, Branch);
  Cost.second += Log2_32(NumClusters) * (Compare.second + Branch.second);
  return true;
}

bool SwitchLowering::calculateCostOfJumpTableExpand(const SwitchInst &SI,
                                                    const CaseVector &Clusters,
                                                    uint64_t Range,
                                                    bool DefaultPresent,
                                                    CostPair &Cost) const {
  if (!TLI->isPossibleJumpTable(SI, Range))
    return false;
  Type *Ty = SI.getCondition()->getType();
  const Function &F = *SI.getFunction();
  CostPair C(0, 0);
  TII->getCostOfZextInst(Ty, C);
  addCost(Cost, C);
  // Rebasing the value to the lowest case.
  C = CostPair(0, 0);
  TII->getCostOfAddImmRegInst(long(0 - uint64_t(Clusters.front().Low)), Ty,
                              C);
  addCost(Cost, C);
  // The range check before the table.
  if (DefaultPresent) {
    C = CostPair(0, 0);
    TII->getCostOfCmpImmRegInst(long(Range), true, Ty, C);
    addCost(Cost, C);
    C = CostPair(0, 0);
    TII->getCostOfBranchInst(false, C);
    addCost(Cost, C);
  }
  C = CostPair(0, 0);
  TII->getCostOfSwitchInst(F, C);
  addCost(Cost, C);
  // The table itself adds size only.
  C = CostPair(0, 0);
  TII->getCostOfJumpTable(F, Range, C);
  Cost.first += C.first;
  return true;
}

SwitchExpandType::Type
SwitchLowering::getSwitchExpandType(const SwitchInst &SI,
                                    const CaseVector &Clusters,
                                    bool DefaultPresent) const {
  DistanceMap Distances = buildDistanceMap(SI);

  switch (Option) {
  case SwitchOptionType::IfThen:
    return SwitchExpandType::IfThen;
  case SwitchOptionType::Binary:
    return TLI->isPossibleBinarySearch(SI) ? SwitchExpandType::BinarySearch
                                           : SwitchExpandType::IfThen;
  case SwitchOptionType::Auto:
  case SwitchOptionType::Table:
    break;
  default:
    VELMOR_INTERNAL_ERROR("illegal case option type");
  }

  int64_t Low = Clusters.front().Low, High = Clusters.back().High;
  uint64_t Range = uint64_t(High) - uint64_t(Low);
  if (!SwitchLoweringHooks::isPossibleToEvaluateSwitchInst(SI, Low, High) ||
      TLI->isIfThenExpandPreferred(SI, Range))
    return SwitchExpandType::IfThen;

  CostPair Best(0, 0);
  calculateCostOfIfThenExpand(SI, Clusters, Distances, Best);
  SwitchExpandType::Type Kind = SwitchExpandType::IfThen;
  auto Challenge = [&](const CostPair &C, SwitchExpandType::Type K) {
    // Under size optimisation a tie goes to the later candidate; otherwise
    // a full tie keeps the earlier one.
    bool Wins = OptimizeForSize
                    ? C.first <= Best.first
                    : C.second < Best.second ||
                          (C.second == Best.second && C.first < Best.first);
    if (Wins) {
      Best = C;
      Kind = K;
    }
  };

  CostPair Cost(0, 0);
  if (calculateCostOfJumpTableExpand(SI, Clusters, Range, DefaultPresent,
                                     Cost)) {
    if (Option == SwitchOptionType::Table)
      return SwitchExpandType::JumpTable;
    Challenge(Cost, SwitchExpandType::JumpTable);
  }
  Cost = CostPair(0, 0);
  if (calculateCostOfBinarySearchExpand(SI, Clusters.size(), Cost))
    Challenge(Cost, SwitchExpandType::BinarySearch);
  Cost = CostPair(0, 0);
  if (calculateCostOfSubtractionExpand(SI, Clusters, Distances, Cost))
    Challenge(Cost, SwitchExpandType::Subtraction);
  return Kind;
}

//===----------------------------------------------------------------------===//
// Building the expansions.
//===----------------------------------------------------------------------===//

namespace {

/// Replaces one switch by blocks of tests. The switch's block starts the
/// tests; every new block is placed right after the block that branches to
/// it, and the PHIs of the destinations get one entry per new edge.
class SwitchExpander {
public:
  SwitchExpander(SwitchInst &SI, const SwitchLowering::CaseVector &Clusters,
                 bool DefaultPresent);
  ~SwitchExpander();

  /// Tests the clusters [First, Last) from \p Cur in order, each test
  /// falling through to the next; the last one's false edge goes to the
  /// default. When the block after \p Cur is the destination of a non-last
  /// cluster, that cluster is tested last so that it can fall through.
  void emitIfThenChain(BasicBlock *Cur, size_t First, size_t Last);
  /// Tests every cluster in ascending order on a running value from which
  /// each test subtracts the distance between its low value and the
  /// previous one.
  void emitSubtractionChain();
  /// Splits at the middle cluster (value < its low goes left) until at most
  /// three clusters remain, which become if-then chains.
  void emitBinarySearch();

private:
  /// The clusters [First, Last) whose tests start in block BB.
  struct Range {
    BasicBlock *BB;
    size_t First;
    size_t Last;
  };

  BasicBlock *SwitchBB;
  Value *V;
  IntegerType *Ty;
  SwitchLowering::CaseVector Clusters;
  /// The default destination, null when it cannot be reached.
  BasicBlock *Default;
  BasicBlock *OriginalDefault;
  /// The values that each destination's PHIs took from the switch's block.
  DenseMap<PHINode *, Value *> Incoming;

  ConstantInt *constant(int64_t C) const {
    return cast<ConstantInt>(ConstantInt::get(Ty, C, /*isSigned=*/true));
  }
  BasicBlock *newBlockAfter(BasicBlock *BB) const {
    return BasicBlock::Create(BB->getContext(), "", BB->getParent(),
                              BB->getNextNode());
  }
  void addEdge(BasicBlock *From, BasicBlock *To) {
    for (PHINode &PN : To->phis())
      PN.addIncoming(Incoming.lookup(&PN), From);
  }
  void branch(BasicBlock *From, BasicBlock *To) {
    BranchInst::Create(To, From);
    addEdge(From, To);
  }
  void branch(BasicBlock *From, Value *Cond, BasicBlock *True,
              BasicBlock *False) {
    BranchInst::Create(True, False, Cond, From);
    addEdge(From, True);
    addEdge(From, False);
  }
  /// Whether the value lies in cluster \p C, computed in \p BB.
  Value *emitTest(BasicBlock *BB, const SwitchLowering::Case &C) const;
};

} // namespace

SwitchExpander::SwitchExpander(SwitchInst &SI,
                               const SwitchLowering::CaseVector &Clusters,
                               bool DefaultPresent)
    : SwitchBB(SI.getParent()), V(SI.getCondition()),
      Ty(cast<IntegerType>(SI.getCondition()->getType())), Clusters(Clusters),
      Default(DefaultPresent ? SI.getDefaultDest() : nullptr),
      OriginalDefault(SI.getDefaultDest()) {
  SmallPtrSet<BasicBlock *, 8> Succs;
  for (BasicBlock *Succ : successors(SwitchBB))
    if (Succs.insert(Succ).second)
      for (PHINode &PN : Succ->phis()) {
        Incoming[&PN] = PN.getIncomingValueForBlock(SwitchBB);
        while (PN.getBasicBlockIndex(SwitchBB) >= 0)
          PN.removeIncomingValue(SwitchBB, /*DeletePHIIfEmpty=*/false);
      }
  SI.eraseFromParent();
}

SwitchExpander::~SwitchExpander() {
  if (!Default && pred_empty(OriginalDefault))
    DeleteDeadBlock(OriginalDefault);
}

Value *SwitchExpander::emitTest(BasicBlock *BB,
                                const SwitchLowering::Case &C) const {
  IRBuilder<> B(BB);
  if (C.Low == C.High)
    return B.CreateICmpEQ(V, constant(C.Low));
  // A range from the smallest value needs only its upper bound.
  if (APInt(Ty->getBitWidth(), C.Low, /*isSigned=*/true).isMinSignedValue())
    return B.CreateICmpSLE(V, constant(C.High));
  Value *Diff = B.CreateSub(V, constant(C.Low));
  return B.CreateICmpULE(Diff, constant(int64_t(uint64_t(C.High) -
                                                uint64_t(C.Low))));
}

void SwitchExpander::emitIfThenChain(BasicBlock *Cur, size_t First,
                                     size_t Last) {
  BasicBlock *NextBlock = Cur->getNextNode();
  if (NextBlock && NextBlock != Default &&
      Clusters[Last - 1].BB != NextBlock) {
    for (size_t I = First; I + 1 < Last; ++I)
      if (Clusters[I].BB == NextBlock) {
        std::swap(Clusters[I], Clusters[Last - 1]);
        break;
      }
  }
  for (size_t K = First; K != Last; ++K) {
    const SwitchLowering::Case &C = Clusters[K];
    bool IsLast = K + 1 == Last;
    // Without a default, the last cluster is the only value left.
    if (IsLast && !Default) {
      branch(Cur, C.BB);
      return;
    }
    BasicBlock *Next = IsLast ? Default : newBlockAfter(Cur);
    branch(Cur, emitTest(Cur, C), C.BB, Next);
    Cur = Next;
  }
}

void SwitchExpander::emitSubtractionChain() {
  BasicBlock *Cur = SwitchBB;
  Value *Running = V;
  int64_t PreviousLow = 0;
  for (size_t K = 0, E = Clusters.size(); K != E; ++K) {
    const SwitchLowering::Case &C = Clusters[K];
    bool IsLast = K + 1 == E;
    if (IsLast && !Default) {
      branch(Cur, C.BB);
      return;
    }
    IRBuilder<> B(Cur);
    Value *Diff = B.CreateSub(
        Running, constant(int64_t(uint64_t(C.Low) - uint64_t(PreviousLow))));
    Value *Test =
        C.Low == C.High
            ? B.CreateICmpEQ(Diff, constant(0))
            : B.CreateICmpULE(
                  Diff, constant(int64_t(uint64_t(C.High) - uint64_t(C.Low))));
    BasicBlock *Next = IsLast ? Default : newBlockAfter(Cur);
    branch(Cur, Test, C.BB, Next);
    Cur = Next;
    Running = Diff;
    PreviousLow = C.Low;
  }
}

void SwitchExpander::emitBinarySearch() {
  SmallVector<Range, 8> WorkList;
  WorkList.push_back({SwitchBB, 0, Clusters.size()});
  while (!WorkList.empty()) {
    Range R = WorkList.pop_back_val();
    if (R.Last - R.First <= 3) {
      emitIfThenChain(R.BB, R.First, R.Last);
      continue;
    }
    // Both halves keep at least two clusters, so each gets its own block.
    size_t Mid = R.First + (R.Last - R.First) / 2;
    BasicBlock *LHS = newBlockAfter(R.BB);
    BasicBlock *RHS = newBlockAfter(LHS);
    WorkList.push_back({LHS, R.First, Mid});
    WorkList.push_back({RHS, Mid, R.Last});
    Value *Test =
        IRBuilder<>(R.BB).CreateICmpSLT(V, constant(Clusters[Mid].Low));
    branch(R.BB, Test, LHS, RHS);
  }
}

//===----------------------------------------------------------------------===//
// The pass.
//===----------------------------------------------------------------------===//

bool SwitchLowering::isWholeSwitchJumpTable(const SwitchInst *SI,
                                            uint64_t NumCases) {
  return SI && SI->getMetadata(JumpTableMark) && NumCases == SI->getNumCases();
}

void SwitchLowering::alignCaseMBBs(const CaseVector &Clusters,
                                   unsigned Alignment) {
  for (const Case &C : Clusters)
    CaseAlignments[C.BB] = Alignment;
}

void SwitchLowering::markCaseAlignments() {
  for (const auto &Entry : CaseAlignments)
    setSwitchCaseAlignmentMark(*Entry.first, Entry.second);
  CaseAlignments.clear();
}

/// Gives each value without a case between the lowest and the highest the
/// destination of the value below it, so that a table whose default cannot
/// be reached never branches to the default.
static void fillTableHoles(SwitchInst &SI,
                           const SwitchLowering::CaseVector &Clusters) {
  BasicBlock *SwitchBB = SI.getParent();
  auto *Ty = cast<IntegerType>(SI.getCondition()->getType());
  for (size_t K = 1, E = Clusters.size(); K != E; ++K) {
    BasicBlock *Dest = Clusters[K - 1].BB;
    for (int64_t V = Clusters[K - 1].High + 1; V < Clusters[K].Low; ++V) {
      SI.addCase(cast<ConstantInt>(ConstantInt::get(Ty, V, true)), Dest);
      for (PHINode &PN : Dest->phis())
        PN.addIncoming(PN.getIncomingValueForBlock(SwitchBB), SwitchBB);
    }
  }
}

bool SwitchLowering::doInitialization(Module &M) {
  // LLVM's switch lowering would peel a cluster that most values reach off
  // a table before forming it, and then lower the rest its own way. A
  // threshold above 100 percent never peels.
  auto &Registered = cl::getRegisteredOptions();
  auto It = Registered.find("switch-peel-threshold");
  if (It != Registered.end())
    if (auto *Threshold = dynamic_cast<cl::opt<unsigned> *>(It->second))
      Threshold->setValue(101);
  return false;
}

bool SwitchLowering::runOnFunction(Function &F) {
  if (TM) {
    const TargetSubtargetInfo *ST = TM->getSubtargetImpl(F);
    TLI = &SwitchLoweringHooks::get(ST ? ST->getTargetLowering() : nullptr);
    TII = &TM->getInstrHooks(F);
  }

  // Every switch is decided on the function as it came in, then expanded.
  struct Decision {
    SwitchInst *SI;
    CaseVector Clusters;
    bool DefaultPresent;
    SwitchExpandType::Type Kind;
  };
  std::vector<Decision> Decisions;
  unsigned Alignment = TLI->getSwitchCaseAlignment(F);
  for (BasicBlock &BB : F) {
    auto *SI = dyn_cast<SwitchInst>(BB.getTerminator());
    if (!SI)
      continue;
    bool DefaultPresent = isDefaultReachable(*SI);
    if (Alignment && DefaultPresent)
      CaseAlignments[SI->getDefaultDest()] = Alignment;
    if (SI->getNumCases() == 0) {
      if (!DefaultPresent)
        VELMOR_INTERNAL_ERROR("Default is unreachable");
      Decisions.push_back({SI, {}, true, SwitchExpandType::IfThen});
      continue;
    }
    CaseVector Clusters = Clusterify(*SI);
    if (Alignment)
      alignCaseMBBs(Clusters, Alignment);
    SwitchExpandType::Type Kind =
        CostModelSupported ? getSwitchExpandType(*SI, Clusters, DefaultPresent)
                           : SwitchExpandType::IfThen;
    Decisions.push_back({SI, std::move(Clusters), DefaultPresent, Kind});
  }

  for (Decision &D : Decisions) {
    if (D.Clusters.empty()) {
      BasicBlock *Default = D.SI->getDefaultDest();
      BranchInst::Create(Default, D.SI);
      D.SI->eraseFromParent();
      continue;
    }
    switch (D.Kind) {
    case SwitchExpandType::JumpTable:
      if (!D.DefaultPresent)
        fillTableHoles(*D.SI, D.Clusters);
      D.SI->setMetadata(JumpTableMark, MDNode::get(F.getContext(), {}));
      break;
    case SwitchExpandType::IfThen: {
      BasicBlock *BB = D.SI->getParent();
      SwitchExpander(*D.SI, D.Clusters, D.DefaultPresent)
          .emitIfThenChain(BB, 0, D.Clusters.size());
      break;
    }
    case SwitchExpandType::BinarySearch:
      SwitchExpander(*D.SI, D.Clusters, D.DefaultPresent).emitBinarySearch();
      break;
    case SwitchExpandType::Subtraction:
      SwitchExpander(*D.SI, D.Clusters, D.DefaultPresent)
          .emitSubtractionChain();
      break;
    default:
      VELMOR_INTERNAL_ERROR("Illegal swich expand type");
    }
  }
  markCaseAlignments();
  return !Decisions.empty();
}
