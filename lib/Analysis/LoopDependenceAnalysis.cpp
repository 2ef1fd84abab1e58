//===- LoopDependenceAnalysis.cpp - Dependence tester of one loop ---------===//

#include "velmor/Analysis/LoopDependenceAnalysis.h"
#include "velmor/IR/IRQueries.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/Statistic.h"
#include "llvm/Analysis/AliasAnalysis.h"
#include "llvm/Analysis/LoopInfo.h"
#include "llvm/Analysis/ScalarEvolution.h"
#include "llvm/Analysis/ScalarEvolutionExpressions.h"
#include "llvm/Analysis/ValueTracking.h"
#include "llvm/IR/Dominators.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Module.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/raw_ostream.h"

using namespace llvm;
using namespace velmor;

#define DEBUG_TYPE "da"

STATISTIC(NumAnswered, "Number of Dependent queries answered");
STATISTIC(NumAnalysed, "Number of distinct Dependent pairs analysed");
STATISTIC(NumDependent, "Number of pairs with Dependent accesses");
STATISTIC(NumIndependent, "Number of pairs with Independent accesses");
STATISTIC(NumUnknown, "Number of pairs with Unknown accesses");
STATISTIC(NumMayAlias, "Number of pairs with Unknown accesses because MayAlias");
STATISTIC(NumMustAlias, "Number of pairs with Dependent test because MustAlias");
STATISTIC(NumNoAlias,
          "Number of pairs with Independent accesses because NoAlias");
STATISTIC(NumSameSubscript, "Number of same subscripts");
STATISTIC(NumAffine, "Number of subscripts with affine");
STATISTIC(NumNonAffine, "Number of subscripts with non affine");
STATISTIC(NumZIVApp, "Number of testing subscript ZIV Application");
STATISTIC(NumZIVIndependent, "Number of testing subscript ZIV Independent");
STATISTIC(NumSIVApp, "Number of testing subscript SIV Application");
STATISTIC(NumSIVSuccess, "Number of testing subscript SIV Success");
STATISTIC(NumSIVIndependent, "Number of testing subscript SIV Independent");
STATISTIC(NumMIVApp, "Number of testing subscript MIV Application");

static cl::opt<unsigned>
    MaxMemRefInsts("loop-dependence-analysis-max-memref-insts", cl::Hidden,
                   cl::init(10), cl::desc("The maximum memref insts in Loop"));

/// The instructions of \p L (its subloops included) that touch memory, in
/// the loop's block order. Debug markers emit no code and are left out.
static void getMemRefInstrs(const Loop *L,
                            SmallVectorImpl<Instruction *> &MemRefs) {
  for (BasicBlock *BB : L->blocks())
    for (Instruction &I : *BB)
      if (I.mayReadOrWriteMemory() && !isDbgMarkerCall(&I))
        MemRefs.push_back(&I);
}

static Value *accessPointer(Value *I) {
  if (auto *LI = dyn_cast<LoadInst>(I))
    return LI->getPointerOperand();
  if (auto *SI = dyn_cast<StoreInst>(I))
    return SI->getPointerOperand();
  VELMOR_INTERNAL_ERROR("Value is no load or store instruction!");
}

static bool isLoadOrStore(const Value *V) {
  return isa<LoadInst>(V) || isa<StoreInst>(V);
}

//===----------------------------------------------------------------------===//
// Pairs
//===----------------------------------------------------------------------===//

bool LoopDependenceAnalysis::DependencePair::replaceScalarDependence(
    DominatorTree *DT) {
  for (const Subscript &S : Subscripts)
    if (S.IterationLoop)
      return false;
  if (isa<StoreInst>(B)) {
    Kind = OutputDep;
  } else if (isa<LoadInst>(B)) {
    auto *IA = dyn_cast<Instruction>(A);
    auto *IB = dyn_cast<Instruction>(B);
    if (!IA || !IB)
      VELMOR_INTERNAL_ERROR("A or B is not Instruction\n");
    if (DT->dominates(IA, IB))
      Kind = FlowDep;
    else if (DT->dominates(IB, IA))
      Kind = AntiDep;
    else
      Kind = UnknownDep;
  } else {
    VELMOR_INTERNAL_ERROR("unreachable ... B is not Load/Store\n");
  }
  return true;
}

void LoopDependenceAnalysis::DependencePair::valid() const {
  if (Result != Dependent && !Subscripts.empty())
    VELMOR_INTERNAL_ERROR("Subscripts is not empty");
  if (Kind == NoneDep)
    return;
  for (const Subscript &S : Subscripts)
    if (S.IterationLoop)
      VELMOR_INTERNAL_ERROR("IterationLoop is not null");
  if (Result != Dependent)
    VELMOR_INTERNAL_ERROR("Result is not Dependent");
}

//===----------------------------------------------------------------------===//
// Tester
//===----------------------------------------------------------------------===//

LoopDependenceAnalysis::LoopDependenceAnalysis(const Loop *L,
                                               ScalarEvolution *SE,
                                               AAResults *AA, DominatorTree *DT,
                                               LoopInfo *LI)
    : L(L), SE(SE), AA(AA), DT(DT), LI(LI) {}

LoopDependenceAnalysis::~LoopDependenceAnalysis() { releaseMemory(); }

void LoopDependenceAnalysis::releaseMemory() {
  LoopIterationVector.reset();
  for (auto &Entry : PairCache)
    Entry.second->~DependencePair();
  PairCache.clear();
  PairAllocator.Reset();
}

bool LoopDependenceAnalysis::getLoopIterationVector(
    DependenceVectorSet *&IteVec) {
  if (IteVec)
    VELMOR_INTERNAL_ERROR("IteVec is not null");
  if (!LoopIterationVector)
    rebuildLoopIterationVector();
  IteVec = LoopIterationVector.get();
  return IteVec->getDirection() != UNKNOWN_DIRECTION;
}

std::unique_ptr<DependenceVectorSet>
LoopDependenceAnalysis::swapLoopIterationVector(
    std::unique_ptr<DependenceVectorSet> V) {
  if (!V)
    VELMOR_INTERNAL_ERROR("LoopIterationVector is null");
  std::swap(V, LoopIterationVector);
  return V;
}

bool LoopDependenceAnalysis::rebuildLoopIterationVector() {
  LoopIterationVector = std::make_unique<DependenceVectorSet>();
  DependenceVectorSet &Vec = *LoopIterationVector;
  SmallVector<Instruction *, 10> MemRefs;
  getMemRefInstrs(L, MemRefs);
  if (MemRefs.size() > MaxMemRefInsts) {
    Vec.setUnknown();
    return false;
  }
  if (MemRefs.empty())
    return true;
  if (MemRefs.size() == 1) {
    if (isLoadOrStore(MemRefs[0]))
      return true;
    Vec.setUnknown();
    return false;
  }
  for (unsigned I = 0, E = MemRefs.size(); I != E; ++I)
    for (unsigned J = I + 1; J != E; ++J) {
      bool IWrites = MemRefs[I]->mayWriteToMemory();
      if (!IWrites && !MemRefs[J]->mayWriteToMemory())
        continue;
      Instruction *W = IWrites ? MemRefs[I] : MemRefs[J];
      Instruction *O = IWrites ? MemRefs[J] : MemRefs[I];
      DependencePair *P = calcDependencePair(W, O);
      switch (P->Result) {
      case Dependent:
        if (!mergeIterationVector(P)) {
          Vec.setUnknown();
          return false;
        }
        break;
      case Unknown:
        Vec.setUnknown();
        return false;
      case Independent:
        break;
      default:
        VELMOR_INTERNAL_ERROR("unknown result");
      }
    }
  return true;
}

bool LoopDependenceAnalysis::isDependencePair(const Value *A, const Value *B) {
  const auto *IA = dyn_cast<Instruction>(A);
  const auto *IB = dyn_cast<Instruction>(B);
  return IA && IB && IA->mayReadOrWriteMemory() &&
         IB->mayReadOrWriteMemory() &&
         (IA->mayWriteToMemory() || IB->mayWriteToMemory());
}

bool LoopDependenceAnalysis::depends(Value *A, Value *B) {
  if (!isDependencePair(A, B))
    VELMOR_INTERNAL_ERROR("Values form no dependence pair!");
  return calcDependencePair(A, B)->Result != Independent;
}

bool LoopDependenceAnalysis::findOrInsertDependencePair(Value *A, Value *B,
                                                        DependencePair *&P) {
  DependencePair *&Slot = PairCache[{A, B}];
  if (Slot) {
    P = Slot;
    return true;
  }
  Slot = new (PairAllocator.Allocate<DependencePair>()) DependencePair(A, B);
  P = Slot;
  return false;
}

LoopDependenceAnalysis::DependencePair *
LoopDependenceAnalysis::calcDependencePair(Value *A, Value *B) {
  ++NumAnswered;
  DependencePair *P;
  if (findOrInsertDependencePair(A, B, P)) {
    P->valid();
    return P;
  }
  ++NumAnalysed;
  if (!isLoadOrStore(A) || !isLoadOrStore(B)) {
    P->Result = Unknown;
    ++NumUnknown;
  } else {
    P->Result = analysePair(P);
    switch (P->Result) {
    case Dependent:
      ++NumDependent;
      P->replaceScalarDependence(DT);
      break;
    case Independent:
      ++NumIndependent;
      break;
    case Unknown:
      ++NumUnknown;
      break;
    }
  }
  P->valid();
  return P;
}

LoopDependenceAnalysis::PairResult
LoopDependenceAnalysis::analysePair(DependencePair *P) const {
  if (!isLoadOrStore(P->A) || !isLoadOrStore(P->B))
    return Unknown;
  Value *PtrA = accessPointer(P->A), *PtrB = accessPointer(P->B);
  const Value *ObjA = getUnderlyingObject(PtrA);
  const Value *ObjB = getUnderlyingObject(PtrB);
  const DataLayout &DL =
      cast<Instruction>(P->A)->getModule()->getDataLayout();
  AliasResult AR = AA->alias(
      MemoryLocation(ObjA, LocationSize::precise(
                               DL.getTypeStoreSize(ObjA->getType()))),
      MemoryLocation(ObjB, LocationSize::precise(
                               DL.getTypeStoreSize(ObjB->getType()))));
  if (AR == AliasResult::NoAlias) {
    ++NumNoAlias;
    return Independent;
  }
  if (AR != AliasResult::MustAlias) {
    ++NumMayAlias;
    return Unknown;
  }
  ++NumMustAlias;

  auto *GepA = dyn_cast<GetElementPtrInst>(PtrA);
  auto *GepB = dyn_cast<GetElementPtrInst>(PtrB);
  if (!GepA || !GepB)
    return Unknown;
  // Index pairs mean the same only over the same base and element type;
  // must-alias objects reached otherwise would give false distances.
  if (GepA->getPointerOperand() != GepB->getPointerOperand() ||
      GepA->getSourceElementType() != GepB->getSourceElementType())
    return Unknown;
  unsigned NumPairs = std::min(GepA->getNumIndices(), GepB->getNumIndices());
  if (NumPairs == 0)
    return Unknown;

  // Indices are sign-extended to the wider of the two types, as the address
  // computation extends them.
  auto indexPair = [&](unsigned K) {
    const SCEV *IA = SE->getSCEV(GepA->getOperand(K + 1));
    const SCEV *IB = SE->getSCEV(GepB->getOperand(K + 1));
    Type *Wide = SE->getWiderType(IA->getType(), IB->getType());
    return std::make_pair(SE->getNoopOrSignExtend(IA, Wide),
                          SE->getNoopOrSignExtend(IB, Wide));
  };
  auto First = indexPair(0);
  if (First.first != First.second)
    return Unknown;
  SmallVector<Subscript, 4> Subscripts;
  for (unsigned K = 1; K != NumPairs; ++K) {
    auto Pair = indexPair(K);
    Subscript S;
    PairResult R = analyseSubscript(Pair.first, Pair.second, &S);
    if (R != Dependent)
      return R;
    Subscripts.push_back(S);
  }
  P->Subscripts = std::move(Subscripts);
  return Dependent;
}

LoopDependenceAnalysis::PairResult
LoopDependenceAnalysis::analyseSubscript(const SCEV *A, const SCEV *B,
                                         Subscript *S) const {
  if (A == B) {
    if (SE->isLoopInvariant(A, L))
      S->IterationLoop = nullptr;
    else if (const auto *AR = dyn_cast<SCEVAddRecExpr>(A))
      S->IterationLoop = AR->getLoop();
    else
      S->IterationLoop = nullptr;
    S->Vector.setZeroDistance();
    ++NumSameSubscript;
    return Dependent;
  }
  if (!isAffine(A) || !isAffine(B)) {
    ++NumNonAffine;
    return Unknown;
  }
  ++NumAffine;
  if (isZIVPair(A, B))
    return analyseZIV(A, B, S);
  if (isSIVPair(A, B))
    return analyseSIV(A, B, S);
  // Pairs of several induction variables are not tested.
  ++NumMIVApp;
  return Unknown;
}

void LoopDependenceAnalysis::getLoops(const SCEV *S,
                                      DenseSet<const Loop *> *Loops) const {
  for (const Loop *X = L; X; X = X->getParentLoop())
    if (!SE->isLoopInvariant(S, X))
      Loops->insert(X);
}

void LoopDependenceAnalysis::getNestLoops(
    Value *V, DenseSet<const Loop *> *Loops) const {
  auto *I = dyn_cast<Instruction>(V);
  if (!I)
    return;
  for (const Loop *X = LI->getLoopFor(I->getParent()); X && X != L;
       X = X->getParentLoop())
    Loops->insert(X);
}

bool LoopDependenceAnalysis::isLoopInvariant(const SCEV *S) const {
  DenseSet<const Loop *> Loops;
  getLoops(S, &Loops);
  return Loops.empty();
}

bool LoopDependenceAnalysis::isAffine(const SCEV *S) const {
  if (isLoopInvariant(S))
    return true;
  const auto *AR = dyn_cast<SCEVAddRecExpr>(S);
  return AR && AR->getNumOperands() == 2;
}

bool LoopDependenceAnalysis::isZIVPair(const SCEV *A, const SCEV *B) const {
  if (isLoopInvariant(A) && isLoopInvariant(B))
    return true;
  const auto *ARA = dyn_cast<SCEVAddRecExpr>(A);
  const auto *ARB = dyn_cast<SCEVAddRecExpr>(B);
  return ARA && ARB && !L->contains(ARA->getLoop()->getHeader()) &&
         !L->contains(ARB->getLoop()->getHeader());
}

bool LoopDependenceAnalysis::isSIVPair(const SCEV *A, const SCEV *B) const {
  const auto *ARA = dyn_cast<SCEVAddRecExpr>(A);
  const auto *ARB = dyn_cast<SCEVAddRecExpr>(B);
  return ARA && ARB && ARA->getLoop() == ARB->getLoop();
}

bool LoopDependenceAnalysis::isStrongSIVPair(const SCEV *A,
                                             const SCEV *B) const {
  const auto *ARA = dyn_cast<SCEVAddRecExpr>(A);
  const auto *ARB = dyn_cast<SCEVAddRecExpr>(B);
  return ARA && ARB && ARA->getNumOperands() == 2 &&
         ARB->getNumOperands() == 2 && isa<SCEVConstant>(ARA->getStart()) &&
         isa<SCEVConstant>(ARB->getStart()) &&
         ARA->getOperand(1) == ARB->getOperand(1);
}

LoopDependenceAnalysis::PairResult
LoopDependenceAnalysis::analyseZIV(const SCEV *A, const SCEV *B,
                                   Subscript *) const {
  if (!isZIVPair(A, B))
    VELMOR_INTERNAL_ERROR("Attempted to ZIV-test non-ZIV SCEVs!");
  ++NumZIVApp;
  if (A == B)
    return Dependent;
  // Two different invariant expressions may still be equal at run time;
  // only a non-zero constant difference proves them apart.
  const auto *Diff = dyn_cast<SCEVConstant>(SE->getMinusSCEV(A, B));
  if (!Diff || Diff->isZero())
    return Unknown;
  ++NumZIVIndependent;
  return Independent;
}

LoopDependenceAnalysis::PairResult
LoopDependenceAnalysis::analyseSIV(const SCEV *A, const SCEV *B,
                                   Subscript *S) const {
  ++NumSIVApp;
  if (!isStrongSIVPair(A, B))
    return Unknown;
  PairResult R = analyseStrongSIV(A, B, S);
  if (R != Unknown)
    ++NumSIVSuccess;
  if (R == Independent)
    ++NumSIVIndependent;
  return R;
}

/// \p D as a 32-bit distance; beyond that range, the infinity of its sign.
static int32_t clampDistance(const APInt &D) {
  if (D.sgt(APInt(D.getBitWidth(), PositiveInfinityDistance, true)))
    return PositiveInfinityDistance;
  if (D.slt(APInt(D.getBitWidth(), NegativeInfinityDistance, true)))
    return NegativeInfinityDistance;
  return static_cast<int32_t>(D.getSExtValue());
}

LoopDependenceAnalysis::PairResult
LoopDependenceAnalysis::analyseStrongSIV(const SCEV *A, const SCEV *B,
                                         Subscript *S) const {
  const auto *ARA = cast<SCEVAddRecExpr>(A);
  const auto *ARB = cast<SCEVAddRecExpr>(B);
  const Loop *M = ARA->getLoop();
  const APInt &CA = cast<SCEVConstant>(ARA->getStart())->getAPInt();
  const APInt &CB = cast<SCEVConstant>(ARB->getStart())->getAPInt();
  if (CA == CB) {
    S->IterationLoop = M;
    S->Vector.setZeroDistance();
    return Dependent;
  }
  const auto *StepC = dyn_cast<SCEVConstant>(ARA->getOperand(1));
  if (!StepC)
    return Unknown;
  // Two extra bits hold the difference and its negation exactly.
  unsigned Bits = CA.getBitWidth() + 2;
  APInt D = CA.sext(Bits) - CB.sext(Bits);
  APInt Step = StepC->getAPInt().sext(Bits);
  if (!Step.isOne() && !D.srem(Step).isZero())
    return Independent;
  Optional<int64_t> Stride = getLoopStride(M);
  if (!Stride)
    return Unknown;
  if (*Stride != 1 && !D.srem(APInt(Bits, *Stride, true)).isZero())
    return Independent;
  // The direction is that of D / Step: a down-counting recurrence reaches
  // the higher start later.
  if (Step.isNegative())
    D.negate();
  S->IterationLoop = M;
  S->Vector.setDistance(clampDistance(D));
  return Dependent;
}

/// The step of \p M's canonical induction variable, if it has one of
/// integer type whose evolution is an affine recurrence with constant step.
Optional<int64_t>
LoopDependenceAnalysis::getLoopStride(const Loop *M) const {
  PHINode *IV = M->getCanonicalInductionVariable();
  if (!IV || !IV->getType()->isIntegerTy())
    return None;
  const auto *AR = dyn_cast<SCEVAddRecExpr>(SE->getSCEV(IV));
  if (!AR || AR->getLoop() != M || !AR->isAffine())
    return None;
  const auto *Step = dyn_cast<SCEVConstant>(AR->getOperand(1));
  if (!Step)
    return None;
  return Step->getAPInt().getSExtValue();
}

bool LoopDependenceAnalysis::hasNoneInductionLoop(DependencePair *P) const {
  DenseSet<const Loop *> Nest;
  getNestLoops(P->A, &Nest);
  for (const Loop *X : Nest) {
    bool Induces = false;
    for (const Subscript &S : P->Subscripts)
      Induces |= S.IterationLoop == X;
    if (!Induces)
      return true;
  }
  return false;
}

bool LoopDependenceAnalysis::mergeIterationVector(DependencePair *P) {
  DependenceVectorSet &Vec = *LoopIterationVector;
  auto allZero = [&] {
    for (const Subscript &S : P->Subscripts)
      if (S.Vector.direction != ZERO)
        return false;
    return true;
  };
  switch (P->Kind) {
  case NoneDep: {
    bool InducedHere = false;
    for (const Subscript &S : P->Subscripts)
      InducedHere |= S.IterationLoop == L;
    if (!InducedHere) {
      if (!allZero()) {
        Vec.setUnknown();
        return false;
      }
      Vec.addZero();
      Vec.addOne();
      break;
    }
    if (hasNoneInductionLoop(P) && !allZero()) {
      Vec.setUnknown();
      return false;
    }
    for (const Subscript &S : P->Subscripts)
      Vec.mergeVector(&S.Vector);
    break;
  }
  case FlowDep:
    Vec.addZero();
    break;
  case AntiDep:
  case UnknownDep:
    Vec.addZero();
    Vec.addOne();
    break;
  case OutputDep:
    break;
  default:
    VELMOR_INTERNAL_ERROR("unreachable ...\n");
  }
  return Vec.getDirection() != UNKNOWN_DIRECTION;
}

void LoopDependenceAnalysis::print(raw_ostream &OS) {
  if (!L->getSubLoops().empty())
    return;
  SmallVector<Instruction *, 10> MemRefs;
  getMemRefInstrs(L, MemRefs);
  OS << "Loop at depth " << L->getLoopDepth() << ", header block: ";
  L->getHeader()->printAsOperand(OS, false);
  OS << "\n  Load/store instructions: " << MemRefs.size() << '\n';
  for (unsigned I = 0, E = MemRefs.size(); I != E; ++I)
    OS << '\t' << I << ": " << *MemRefs[I] << '\n';
  OS << "  Pairwise dependence results:\n";
  for (unsigned I = 0, E = MemRefs.size(); I != E; ++I)
    for (unsigned J = I + 1; J != E; ++J)
      if (isDependencePair(MemRefs[I], MemRefs[J]))
        OS << '\t' << I << ',' << J << ": "
           << (depends(MemRefs[I], MemRefs[J]) ? "dependent" : "independent")
           << '\n';
}
