//===- ScalarEvolutionAdditions.cpp - Queries on top of SCEV --------------===//

#include "velmor/Analysis/ScalarEvolutionAdditions.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Support/VelmorOptions.h"

#include "llvm/ADT/APInt.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/Analysis/LoopInfo.h"
#include "llvm/Analysis/ScalarEvolution.h"
#include "llvm/Analysis/ScalarEvolutionExpressions.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/ValueMap.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/MathExtras.h"

#include <memory>

using namespace llvm;
using namespace velmor;

static cl::opt<unsigned> MaxAddRecsOfLength(
    "scalar-evolution-max-add-recs-of-length", cl::Hidden, cl::init(50),
    cl::desc("Maximum number of max add recs of length for binomial "
             "coefficient."));

static cl::opt<unsigned> MaxExpandableAddRecLength(
    "scalar-evolution-max-expandable-addrec-length", cl::Hidden, cl::init(15),
    cl::desc("Maximum number of max expandable AddRec length"));

static cl::opt<unsigned> MaxExpandableRecursiveCall(
    "scalar-evolution-max-expandable-recursive-call", cl::Hidden,
    cl::init(35), cl::desc("Maximum number of max expandable Recursive call"));

static cl::opt<bool>
    ScalarEvolutionConstCopy("scalar-evolution-const-copy", cl::Hidden,
                             cl::desc("Enables constant propagation in SCEV"));

unsigned velmor::getMaxAddRecsOfLength() { return MaxAddRecsOfLength; }
unsigned velmor::getMaxExpandableAddRecLength() {
  return MaxExpandableAddRecLength;
}
unsigned velmor::getMaxExpandableRecursiveCall() {
  return MaxExpandableRecursiveCall;
}

bool velmor::isRejectingI64() { return RejectI64 || RejectI64Bo; }

//===----------------------------------------------------------------------===//
// Side tables
//===----------------------------------------------------------------------===//

namespace {

/// Recorded expressions neither follow a replaced value nor outlive it.
struct RecordedValueConfig : ValueMapConfig<const Value *> {
  enum { FollowRAUW = false };
};

struct SideTables {
  /// Iteration count per loop, with the header the loop had: the loop
  /// information may be recomputed and a new loop take an old address.
  DenseMap<const Loop *, std::pair<const BasicBlock *, const SCEV *>> Counts;
  ValueMap<const Value *, const SCEV *, RecordedValueConfig> Values;
};

} // namespace

using SideTableMap =
    DenseMap<const ScalarEvolution *, std::unique_ptr<SideTables>>;

static SideTableMap &sideTableMap() {
  static SideTableMap Map;
  return Map;
}

static SideTables *findTables(const ScalarEvolution &SE) {
  auto It = sideTableMap().find(&SE);
  return It == sideTableMap().end() ? nullptr : It->second.get();
}

static SideTables &getTables(const ScalarEvolution &SE) {
  std::unique_ptr<SideTables> &T = sideTableMap()[&SE];
  if (!T)
    T = std::make_unique<SideTables>();
  return *T;
}

static const SCEV *lookupCount(const ScalarEvolution &SE, const Loop *L) {
  SideTables *T = findTables(SE);
  if (!T)
    return nullptr;
  auto It = T->Counts.find(L);
  if (It == T->Counts.end())
    return nullptr;
  if (It->second.first != L->getHeader()) {
    T->Counts.erase(It);
    return nullptr;
  }
  return It->second.second;
}

static void recordCount(const ScalarEvolution &SE, const Loop *L,
                        const SCEV *Count) {
  getTables(SE).Counts[L] = {L->getHeader(), Count};
}

bool velmor::hasSCEV(const ScalarEvolution &SE, const Value *V) {
  SideTables *T = findTables(SE);
  return T && T->Values.count(V);
}

void velmor::setSCEV(ScalarEvolution &SE, const Value *V, const SCEV *S) {
  if (!getTables(SE).Values.insert({V, S}).second)
    VELMOR_INTERNAL_ERROR("This entry already existed!");
}

const SCEV *velmor::getSCEV(ScalarEvolution &SE, Value *V) {
  if (SideTables *T = findTables(SE)) {
    auto It = T->Values.find(V);
    if (It != T->Values.end())
      return It->second;
  }
  return SE.getSCEV(V);
}

void velmor::forgetValue(ScalarEvolution &SE, Value *V) {
  if (SideTables *T = findTables(SE))
    T->Values.erase(V);
  SE.forgetValue(V);
}

void velmor::clearCache(ScalarEvolution &SE, Function &F) {
  sideTableMap().erase(&SE);
  SE.forgetAllLoops();
  for (BasicBlock &BB : F)
    for (Instruction &I : BB)
      SE.forgetValue(&I);
}

//===----------------------------------------------------------------------===//
// Binomial coefficients
//===----------------------------------------------------------------------===//

/// The number of factors of two in K! (K >= 2).
static unsigned factorsOfTwo(unsigned K) {
  unsigned T = 1;
  for (unsigned I = 3; I <= K; ++I)
    T += countTrailingZeros(I);
  return T;
}

/// The width at which the product It*(It-1)*...*(It-K+1) is formed for a
/// result of \p W bits: the smallest power of two of at least W + T(K).
static unsigned calculationWidth(unsigned W, unsigned K) {
  return PowerOf2Ceil(W + factorsOfTwo(K));
}

/// Binomial coefficient BC(It, K) truncated to \p ResultTy, or
/// could-not-compute when the calculation width exceeds \p MaxWidth.
static const SCEV *binomialCoefficient(const SCEV *It, unsigned K,
                                       ScalarEvolution &SE, Type *ResultTy,
                                       unsigned MaxWidth) {
  if (K == 1)
    return SE.getTruncateOrZeroExtend(It, ResultTy);
  unsigned W = SE.getTypeSizeInBits(ResultTy);
  unsigned T = factorsOfTwo(K);
  unsigned C = calculationWidth(W, K);
  if (C > MaxWidth)
    return SE.getCouldNotCompute();

  // The odd part of K!, and its inverse modulo 2^W.
  APInt OddFactorial(W, 1);
  for (unsigned I = 3; I <= K; ++I)
    OddFactorial *= APInt(W, I >> countTrailingZeros(I));
  APInt Mod = APInt::getOneBitSet(W + 1, W);
  APInt Inverse =
      OddFactorial.zext(W + 1).multiplicativeInverse(Mod).trunc(W);

  Type *CalcTy = IntegerType::get(SE.getContext(), C);
  const SCEV *Product = SE.getTruncateOrZeroExtend(It, CalcTy);
  for (unsigned I = 1; I != K; ++I) {
    const SCEV *Factor = SE.getMinusSCEV(It, SE.getConstant(It->getType(), I));
    Product = SE.getMulExpr(Product, SE.getTruncateOrZeroExtend(Factor, CalcTy));
  }
  const SCEV *Divided = SE.getUDivExpr(
      Product, SE.getConstant(APInt::getOneBitSet(C, T)));
  return SE.getMulExpr(SE.getTruncateExpr(Divided, ResultTy),
                       SE.getConstant(Inverse));
}

const SCEV *velmor::evaluateAtIteration(const SCEVAddRecExpr *AR,
                                        const SCEV *It, ScalarEvolution &SE) {
  if (isa<SCEVCouldNotCompute>(It))
    return SE.getCouldNotCompute();
  unsigned MaxWidth = isRejectingI64() ? 32 : 64;
  const SCEV *Result = AR->getStart();
  for (unsigned K = 1, N = AR->getNumOperands(); K != N; ++K) {
    if (K >= 2 && K >= MaxAddRecsOfLength)
      return SE.getCouldNotCompute();
    const SCEV *Coeff =
        binomialCoefficient(It, K, SE, AR->getType(), MaxWidth);
    if (isa<SCEVCouldNotCompute>(Coeff))
      return Coeff;
    Result = SE.getAddExpr(Result, SE.getMulExpr(AR->getOperand(K), Coeff));
  }
  return Result;
}

const SCEV *velmor::evaluateLoopCount(const SCEVAddRecExpr *AR, const SCEV *,
                                      ScalarEvolution &SE) {
  unsigned W = SE.getTypeSizeInBits(AR->getType());
  for (unsigned K = 2, N = AR->getNumOperands(); K < N; ++K)
    if (K >= MaxAddRecsOfLength || calculationWidth(W, K) > 32)
      return SE.getCouldNotCompute();
  return AR->getStart();
}

//===----------------------------------------------------------------------===//
// Expandability
//===----------------------------------------------------------------------===//

namespace {

/// One expandability query. Shared sub-expressions are tested once per
/// depth: a chain like x2 = x1 + x1 would otherwise take exponential time.
class ExpandabilityTest {
  ScalarEvolution &SE;
  DenseMap<std::pair<const SCEV *, unsigned>, bool> Memo;

  bool compute(const SCEV *S, unsigned Depth);
  bool testAddRec(const SCEVAddRecExpr *AR, unsigned Depth);

public:
  explicit ExpandabilityTest(ScalarEvolution &SE) : SE(SE) {}

  bool test(const SCEV *S, unsigned Depth) {
    auto Key = std::make_pair(S, Depth);
    auto It = Memo.find(Key);
    if (It != Memo.end())
      return It->second;
    bool Result = compute(S, Depth);
    Memo[Key] = Result;
    return Result;
  }
};

} // namespace

bool ExpandabilityTest::compute(const SCEV *S, unsigned Depth) {
  if (Depth >= MaxExpandableRecursiveCall)
    return false;
  if (isa<SCEVCouldNotCompute>(S))
    return false;
  switch (S->getSCEVType()) {
  case scAddExpr:
  case scMulExpr:
  case scSMaxExpr:
  case scUMaxExpr:
    for (const SCEV *Op : cast<SCEVNAryExpr>(S)->operands())
      if (!test(Op, Depth + 1))
        return false;
    return true;
  case scAddRecExpr:
    return testAddRec(cast<SCEVAddRecExpr>(S), Depth);
  default:
    return true;
  }
}

bool ExpandabilityTest::testAddRec(const SCEVAddRecExpr *AR, unsigned Depth) {
  const SCEV *Start = AR->getStart();
  if (!Start->isZero() && !test(Start, Depth + 1))
    return false;
  unsigned N = AR->getNumOperands();
  if (N == 1)
    return true;
  if (N == 2 && !test(AR->getOperand(1), Depth + 1))
    return false;
  if (N >= MaxAddRecsOfLength || N >= MaxExpandableAddRecLength)
    return false;
  if (SE.getTypeSizeInBits(AR->getType()) >= 64)
    return false;
  if (!isRejectingI64())
    return true;
  PHINode *IV = AR->getLoop()->getCanonicalInductionVariable();
  if (!IV)
    return false;
  return !isa<SCEVCouldNotCompute>(
      evaluateLoopCount(AR, SE.getUnknown(IV), SE));
}

bool velmor::isExpandable(ScalarEvolution &SE, const SCEV *S,
                          unsigned Depth) {
  return ExpandabilityTest(SE).test(S, Depth);
}

//===----------------------------------------------------------------------===//
// Iteration counts
//===----------------------------------------------------------------------===//

/// Whether the exit of \p BI compares a load with a constant: without
/// "scalar-evolution-const-copy" such an exit has no count.
static bool isLoadConstantCompare(const BranchInst *BI) {
  const auto *Cmp = dyn_cast<ICmpInst>(BI->getCondition());
  return Cmp && isa<LoadInst>(Cmp->getOperand(0)) &&
         isa<Constant>(Cmp->getOperand(1));
}

/// The count decided by the branch ending \p ExitingBB, without the cache.
static const SCEV *computeExitCount(ScalarEvolution &SE, const Loop *L,
                                    BasicBlock *ExitingBB) {
  auto *BI = dyn_cast<BranchInst>(ExitingBB->getTerminator());
  if (!BI)
    return SE.getCouldNotCompute();
  if (BI->isUnconditional())
    VELMOR_INTERNAL_ERROR("If unconditional, it can't be in loop!");
  BasicBlock *Header = L->getHeader();
  if (BI->getSuccessor(0) != Header && BI->getSuccessor(1) != Header &&
      ExitingBB != Header)
    return SE.getCouldNotCompute();
  if (isLoadConstantCompare(BI)) {
    const auto *Load = cast<LoadInst>(
        cast<ICmpInst>(BI->getCondition())->getOperand(0));
    if (!ScalarEvolutionConstCopy || Load->isVolatile())
      return SE.getCouldNotCompute();
  }
  return SE.getExitCount(L, ExitingBB);
}

/// Caches \p Count under \p L after checking that it is invariant in \p L.
static const SCEV *recordComputedCount(ScalarEvolution &SE, const Loop *L,
                                       const SCEV *Count) {
  if (!isa<SCEVCouldNotCompute>(Count) && !SE.isLoopInvariant(Count, L))
    VELMOR_INTERNAL_ERROR("Computed trip count isn't loop invariant for loop!");
  recordCount(SE, L, Count);
  return Count;
}

const SCEV *velmor::getBackedgeTakenCountFromExit(ScalarEvolution &SE,
                                                  const Loop *L,
                                                  BasicBlock *ExitingBB) {
  if (const SCEV *Cached = lookupCount(SE, L))
    return Cached;
  return recordComputedCount(SE, L, computeExitCount(SE, L, ExitingBB));
}

const SCEV *velmor::getIterationCount(ScalarEvolution &SE, const Loop *L) {
  if (const SCEV *Cached = lookupCount(SE, L))
    return Cached;
  // A loop with one exiting block follows that block's rules.
  if (BasicBlock *ExitingBB = L->getExitingBlock())
    return recordComputedCount(SE, L, computeExitCount(SE, L, ExitingBB));
  return recordComputedCount(SE, L, SE.getBackedgeTakenCount(L));
}
