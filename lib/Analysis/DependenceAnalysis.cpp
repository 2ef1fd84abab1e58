//===- DependenceAnalysis.cpp - The dependence-analysis pass "da" ---------===//

#include "velmor/Analysis/DependenceAnalysis.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/Statistic.h"
#include "llvm/Analysis/AliasAnalysis.h"
#include "llvm/Analysis/LoopInfo.h"
#include "llvm/Analysis/ScalarEvolution.h"
#include "llvm/IR/Dominators.h"
#include "llvm/PassRegistry.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/raw_ostream.h"

using namespace llvm;
using namespace velmor;

#define DEBUG_TYPE "da"

STATISTIC(NumUnitTest001SuccessLoops, "Number of unittest001 success");
STATISTIC(NumUnitTest002SuccessLoops, "Number of unittest002 success");

static cl::opt<bool> EnableDAFullAnalyze(
    "enable-da-full-analyze", cl::Hidden,
    cl::desc("Analyzing all loop in function when this pass was created"));

static cl::opt<bool>
    DisableDAFullAnalyze("disable-da-full-analyze", cl::Hidden,
                         cl::desc("Analyzing the demanded loop"));

static cl::opt<bool>
    DAUnitTest001("da-unittest001", cl::Hidden,
                  cl::desc("Run UnitTest for Outer Loop Unrolling"));

static cl::opt<bool>
    DAUnitTest002("da-unittest002", cl::Hidden,
                  cl::desc("Run UnitTest for Loop Permutation"));

char DependenceAnalysis::ID = 0;

static const char DAName[] = "da";
static const char DADescription[] = "Dependence Analysis";

namespace {
/// The pass in LLVM's registry, marked CFG-only and analysis so that no
/// bitcode-history dump follows it.
struct DependenceAnalysisRegistration {
  DependenceAnalysisRegistration() {
    auto *PI = new PassInfo(
        DADescription, DAName, &DependenceAnalysis::ID,
        PassInfo::NormalCtor_t(llvm::callDefaultCtor<DependenceAnalysis>),
        /*isCFGOnly=*/true, /*is_analysis=*/true);
    PassRegistry::getPassRegistry()->registerPass(*PI, /*ShouldFree=*/true);
  }
};
} // namespace

static DependenceAnalysisRegistration Registration;

static RegisterVelmorPass TableEntry(DAName, DADescription,
                                     velmor::callDefaultCtor<DependenceAnalysis>);

FunctionPass *velmor::createDependenceAnalysisPass(bool FullAnalyze) {
  return new DependenceAnalysis(FullAnalyze);
}

DependenceAnalysis::DependenceAnalysis(bool FullAnalyze)
    : FunctionPass(ID), FullAnalyze(FullAnalyze) {}

DependenceAnalysis::~DependenceAnalysis() { releaseMemory(); }

void DependenceAnalysis::getAnalysisUsage(AnalysisUsage &AU) const {
  AU.addRequired<AAResultsWrapperPass>();
  AU.addRequired<ScalarEvolutionWrapperPass>();
  AU.addRequired<LoopInfoWrapperPass>();
  AU.addRequired<DominatorTreeWrapperPass>();
  AU.setPreservesAll();
}

void DependenceAnalysis::releaseMemory() {
  clearLoopDependenceAnalysis();
  clearDependenceVectorAnalysis();
}

void DependenceAnalysis::clearLoopDependenceAnalysis() {
  LoopDependenceAnalysisMap.clear();
}

void DependenceAnalysis::clearDependenceVectorAnalysis() {
  for (auto &E : DependenceVectorAnalysisMap)
    E.second.Object->valid();
  DependenceVectorAnalysisMap.clear();
}

/// The entry of \p L when it still belongs to the loop \p L is now.
template <typename T>
T *DependenceAnalysis::findCurrent(LoopMap<T> &Map, const Loop *L) {
  auto It = Map.find(L);
  if (It == Map.end())
    return nullptr;
  if (It->second.Header != L->getHeader() ||
      LI->getLoopFor(It->second.Header) != L) {
    Map.erase(It);
    return nullptr;
  }
  return It->second.Object.get();
}

/// Drops the entries whose loop is not a loop of the current loop
/// information, without looking at the (possibly freed) loop itself.
template <typename T> void DependenceAnalysis::dropStale(LoopMap<T> &Map) {
  SmallVector<const Loop *, 8> Stale;
  for (auto &E : Map) {
    const Loop *L = E.first;
    if (LI->getLoopFor(E.second.Header) != L || L->getHeader() != E.second.Header)
      Stale.push_back(L);
  }
  for (const Loop *L : Stale)
    Map.erase(L);
}

bool DependenceAnalysis::runOnFunction(Function &F) {
  LoopInfo *NewLI = &getAnalysis<LoopInfoWrapperPass>().getLoopInfo();
  ScalarEvolution *NewSE = &getAnalysis<ScalarEvolutionWrapperPass>().getSE();
  AAResults *NewAA = &getAnalysis<AAResultsWrapperPass>().getAAResults();
  DominatorTree *NewDT = &getAnalysis<DominatorTreeWrapperPass>().getDomTree();
  // Testers hold the analyses they were made with; new analyses make new
  // testers.
  if (NewLI != LI || NewSE != SE || NewAA != AA || NewDT != DT)
    clearLoopDependenceAnalysis();
  LI = NewLI;
  SE = NewSE;
  AA = NewAA;
  DT = NewDT;
  dropStale(LoopDependenceAnalysisMap);
  dropStale(DependenceVectorAnalysisMap);

  if (!DisableDAFullAnalyze && (FullAnalyze || EnableDAFullAnalyze))
    analyzeAllDependenceVectorAnalysis();
  if (!DAUnitTest001 && !DAUnitTest002)
    return false;

  const char *Rule = "############################################\n";
  errs() << Rule << "### Run UnitTest ###########################\n"
         << "### Function :" << F.getName() << '\n';
  if (DAUnitTest001) {
    errs() << Rule << "### callee::UnitTestForLoopUnrolling() #####\n";
    for (const Loop *T : *LI)
      unitTestForLoopUnrolling(T);
  }
  if (DAUnitTest002) {
    errs() << Rule << "### callee::UnitTestForLoopPermutation() ###\n";
    for (const Loop *T : *LI)
      unitTestForLoopPermutation(T);
  }
  return false;
}

LoopDependenceAnalysis *
DependenceAnalysis::findOrAnalyzeLoopDependenceAnalysis(const Loop *L) {
  if (LoopDependenceAnalysis *LDA = findCurrent(LoopDependenceAnalysisMap, L))
    return LDA;
  Entry<LoopDependenceAnalysis> &E = LoopDependenceAnalysisMap[L];
  E.Header = L->getHeader();
  E.Object = std::make_unique<LoopDependenceAnalysis>(L, SE, AA, DT, LI);
  return E.Object.get();
}

DependenceVectorAnalysis *
DependenceAnalysis::findOrAnalyzeDependenceVectorAnalysis(const Loop *L) {
  if (DependenceVectorAnalysis *DVA =
          findCurrent(DependenceVectorAnalysisMap, L))
    return DVA;
  auto DVA = std::make_unique<DependenceVectorAnalysis>(L);
  calcDependenceVector(DVA->getDimensionRef(), L, 0);
  DVA->valid();
  Entry<DependenceVectorAnalysis> &E = DependenceVectorAnalysisMap[L];
  E.Header = L->getHeader();
  E.Object = std::move(DVA);
  return E.Object.get();
}

void DependenceAnalysis::calcDependenceVector(
    DependenceVectorAnalysis::DimensionVector &Dim, const Loop *L,
    unsigned Level) {
  if (!L)
    VELMOR_INTERNAL_ERROR("current is empty");
  if (Level >= Dim.size())
    VELMOR_INTERNAL_ERROR("dimension size is illegal");
  DependenceVectorSet *IteVec = nullptr;
  findOrAnalyzeLoopDependenceAnalysis(L)->getLoopIterationVector(IteVec);
  Dim[Level].mergeVector(IteVec);
  for (const Loop *Sub : L->getSubLoops())
    calcDependenceVector(Dim, Sub, Level + 1);
}

bool DependenceAnalysis::isFullyPermutable(const Loop *L1, const Loop *) {
  return isFullyPermutableAllNestedLoops(L1);
}

bool DependenceAnalysis::isNonNegativeAfterPermutation(const Loop *L1,
                                                       const Loop *) {
  return isFullyPermutableAllNestedLoops(L1);
}

bool DependenceAnalysis::isFullyPermutableAllNestedLoops(const Loop *L) {
  DependenceVectorAnalysis *DVA = findOrAnalyzeDependenceVectorAnalysis(L);
  if (!DVA)
    VELMOR_INTERNAL_ERROR("dvAnalysis is empty");
  for (const DependenceVectorSet &S : DVA->getDimensionRef()) {
    DependenceDirection D = S.getDirection();
    if (D == 0)
      continue;
    if (D == UNKNOWN_DIRECTION || !S.hasOnlyPOSOrZERO())
      return false;
  }
  return true;
}

void DependenceAnalysis::setUnknown(const Loop *L) {
  unsigned I = 0;
  for (const Loop *X = L; X; X = X->getParentLoop(), ++I) {
    DependenceVectorAnalysis *DVA = findOrAnalyzeDependenceVectorAnalysis(X);
    if (I >= DVA->getDimensionRef().size())
      VELMOR_INTERNAL_ERROR("Not supposed");
    DVA->getDimensionRef()[I].setUnknown();
  }
}

void DependenceAnalysis::cloneLoop(const Loop *Orig, const Loop *Clone) {
  SmallVector<const Loop *, 8> Sources{Orig}, Clones{Clone};
  while (!Sources.empty()) {
    const Loop *S = Sources.pop_back_val();
    const Loop *C = Clones.pop_back_val();
    Sources.append(S->begin(), S->end());
    Clones.append(C->begin(), C->end());
    DependenceVectorAnalysis *From = findOrAnalyzeDependenceVectorAnalysis(S);
    auto Copy = std::make_unique<DependenceVectorAnalysis>(C);
    const auto &FromDim = From->getDimensionRef();
    auto &ToDim = Copy->getDimensionRef();
    if (ToDim.size() < FromDim.size())
      VELMOR_INTERNAL_ERROR("Not supposed");
    for (unsigned K = 0, E = FromDim.size(); K != E; ++K)
      ToDim[K] = FromDim[K];
    if (findCurrent(DependenceVectorAnalysisMap, C))
      continue;
    Entry<DependenceVectorAnalysis> &E = DependenceVectorAnalysisMap[C];
    E.Header = C->getHeader();
    E.Object = std::move(Copy);
  }
}

void DependenceAnalysis::permuteDependenceVector(const Loop *A, const Loop *B) {
  LoopDependenceAnalysis *LA = findOrAnalyzeLoopDependenceAnalysis(A);
  LoopDependenceAnalysis *LB = findOrAnalyzeLoopDependenceAnalysis(B);
  DependenceVectorSet *VB = nullptr;
  LB->getLoopIterationVector(VB);
  std::unique_ptr<DependenceVectorSet> OldA =
      LA->swapLoopIterationVector(std::make_unique<DependenceVectorSet>(*VB));
  // B's own set goes with the returned pointer.
  LB->swapLoopIterationVector(std::move(OldA));
  clearDependenceVectorAnalysis();
}

void DependenceAnalysis::moveInst2InnerLoop(const Loop *Outer,
                                            const Loop *Inner) {
  for (const Loop *X = Inner; X; X = X->getParentLoop()) {
    findOrAnalyzeLoopDependenceAnalysis(X)->rebuildLoopIterationVector();
    if (X == Outer)
      break;
  }
  clearDependenceVectorAnalysis();
}

/// \p L and every loop nested in it, in preorder.
static void collectLoops(const Loop *L, SmallVectorImpl<const Loop *> &Loops) {
  Loops.push_back(L);
  for (const Loop *Sub : L->getSubLoops())
    collectLoops(Sub, Loops);
}

void DependenceAnalysis::analyzeAllDependenceVectorAnalysis() {
  SmallVector<const Loop *, 16> Loops;
  for (const Loop *T : *LI)
    collectLoops(T, Loops);
  for (const Loop *L : Loops)
    findOrAnalyzeDependenceVectorAnalysis(L);
}

/// A loop as the self-tests print it: its blocks, then its subloops
/// indented by two more units.
static void printLoop(raw_ostream &OS, const Loop *L, unsigned Depth) {
  OS.indent(2 * Depth) << "Loop Containing: ";
  bool First = true;
  for (const BasicBlock *BB : L->blocks()) {
    if (!First)
      OS << ',';
    First = false;
    BB->printAsOperand(OS, false);
  }
  OS << '\n';
  for (const Loop *Sub : L->getSubLoops())
    printLoop(OS, Sub, Depth + 2);
}

/// The loops of \p T's nest that have a parent, in preorder.
static SmallVector<const Loop *, 16> childLoops(const Loop *T) {
  SmallVector<const Loop *, 16> Loops;
  collectLoops(T, Loops);
  if (Loops.empty())
    VELMOR_INTERNAL_ERROR("loops is empty");
  SmallVector<const Loop *, 16> Children;
  for (const Loop *C : Loops)
    if (C->getParentLoop())
      Children.push_back(C);
  return Children;
}

/// The head of a self-test entry: the two loops and the parent's nest.
void DependenceAnalysis::printParentAndChild(const Loop *C) {
  const Loop *P = C->getParentLoop();
  errs() << "### parent loop:";
  printLoop(errs(), P, 0);
  errs() << "### child  loop:";
  printLoop(errs(), C, 0);
  findOrAnalyzeDependenceVectorAnalysis(P)->print(errs());
}

void DependenceAnalysis::unitTestForLoopUnrolling(const Loop *T) {
  for (const Loop *C : childLoops(T)) {
    printParentAndChild(C);
    if (isFullyPermutableAllNestedLoops(C->getParentLoop())) {
      errs() << "### ^^^                             ###\n"
             << "### LoopUnrolling isFullyPermutable ###\n";
      ++NumUnitTest001SuccessLoops;
    }
    errs() << "#######################################\n";
  }
}

void DependenceAnalysis::unitTestForLoopPermutation(const Loop *T) {
  for (const Loop *C : childLoops(T)) {
    const Loop *P = C->getParentLoop();
    printParentAndChild(C);
    if (isFullyPermutableAllNestedLoops(P)) {
      errs() << "### ^^^                                       ###\n"
             << "### Permutation IsNonNegativeAfterPermutation ###\n";
      ++NumUnitTest002SuccessLoops;
      moveInst2InnerLoop(P, C);
      permuteDependenceVector(P, C);
      errs() << "### permutationDependenceVector after  dump   ###\n";
      findOrAnalyzeDependenceVectorAnalysis(P)->print(errs());
    }
    errs() << "#################################################\n";
  }
}
