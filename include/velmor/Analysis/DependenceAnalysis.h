//===- DependenceAnalysis.h - The dependence-analysis pass "da" -*- C++ -*-===//
//
// Builds, per loop it is asked about, the dependence vector sets of the
// loop nest rooted there from the iteration vectors of per-loop testers,
// answers whether a nest may be permuted, and offers the upkeep that loop
// transformations call right after they restructure a nest. It never
// changes the IR.
//
// Testers and nest analyses are keyed by loop. Each entry remembers the
// header its loop had; an entry whose header no longer heads that loop in
// the current loop information is dropped, since recomputed loop
// information may put a new loop at an old address.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_ANALYSIS_DEPENDENCEANALYSIS_H
#define VELMOR_ANALYSIS_DEPENDENCEANALYSIS_H

#include "velmor/Analysis/DependenceVectorAnalysis.h"
#include "velmor/Analysis/LoopDependenceAnalysis.h"

#include "llvm/ADT/DenseMap.h"
#include "llvm/Pass.h"

#include <memory>

namespace llvm {
class BasicBlock;
} // namespace llvm

namespace velmor {

class DependenceAnalysis : public llvm::FunctionPass {
public:
  static char ID;

  explicit DependenceAnalysis(bool FullAnalyze = false);
  ~DependenceAnalysis() override;

  void getAnalysisUsage(llvm::AnalysisUsage &AU) const override;
  bool runOnFunction(llvm::Function &F) override;
  void releaseMemory() override;
  /// Prints nothing; the self-test options print the nest analyses.
  void print(llvm::raw_ostream &, const llvm::Module *) const override {}

  /// Whether the nest rooted at \p L1 may be permuted; \p L2 is not
  /// consulted.
  bool isFullyPermutable(const llvm::Loop *L1, const llvm::Loop *L2);
  bool isNonNegativeAfterPermutation(const llvm::Loop *L1,
                                     const llvm::Loop *L2);
  /// Every level of \p L's nest is independent or holds no negative
  /// direction.
  bool isFullyPermutableAllNestedLoops(const llvm::Loop *L);

  /// Marks \p L's level unknown in every nest that contains \p L.
  void setUnknown(const llvm::Loop *L);
  /// Gives the loops of \p Clone copies of the nest analyses of the loops of
  /// \p Orig they were cloned from; both nests have the same shape.
  void cloneLoop(const llvm::Loop *Orig, const llvm::Loop *Clone);
  /// Exchanges the iteration vectors of \p A and \p B after an interchange.
  void permuteDependenceVector(const llvm::Loop *A, const llvm::Loop *B);
  /// Recomputes the iteration vectors from \p Inner up to \p Outer after
  /// instructions moved inward.
  void moveInst2InnerLoop(const llvm::Loop *Outer, const llvm::Loop *Inner);

  LoopDependenceAnalysis *
  findOrAnalyzeLoopDependenceAnalysis(const llvm::Loop *L);
  DependenceVectorAnalysis *
  findOrAnalyzeDependenceVectorAnalysis(const llvm::Loop *L);

private:
  template <typename T> struct Entry {
    const llvm::BasicBlock *Header;
    std::unique_ptr<T> Object;
  };
  template <typename T>
  using LoopMap = llvm::DenseMap<const llvm::Loop *, Entry<T>>;

  llvm::LoopInfo *LI = nullptr;
  llvm::AAResults *AA = nullptr;
  llvm::DominatorTree *DT = nullptr;
  llvm::ScalarEvolution *SE = nullptr;
  bool FullAnalyze;
  LoopMap<LoopDependenceAnalysis> LoopDependenceAnalysisMap;
  LoopMap<DependenceVectorAnalysis> DependenceVectorAnalysisMap;

  template <typename T> T *findCurrent(LoopMap<T> &Map, const llvm::Loop *L);
  template <typename T> void dropStale(LoopMap<T> &Map);

  void calcDependenceVector(DependenceVectorAnalysis::DimensionVector &Dim,
                            const llvm::Loop *L, unsigned Level);
  void analyzeAllDependenceVectorAnalysis();
  void clearLoopDependenceAnalysis();
  void clearDependenceVectorAnalysis();
  void printParentAndChild(const llvm::Loop *C);
  void unitTestForLoopUnrolling(const llvm::Loop *T);
  void unitTestForLoopPermutation(const llvm::Loop *T);
};

llvm::FunctionPass *createDependenceAnalysisPass(bool FullAnalyze);

} // namespace velmor

#endif // VELMOR_ANALYSIS_DEPENDENCEANALYSIS_H
