//===- LoopDependenceAnalysis.h - Dependence tester of one loop -*- C++ -*-===//
//
// Tests the memory accesses of one loop (its subloops included) pairwise and
// sums the dependences up in the loop's iteration vector: the directions and
// distances, across iterations, at which two accesses of which one writes
// may touch the same location. Addresses are split into index pairs, each
// classified as ZIV, SIV or MIV and tested; pair results are cached for the
// tester's lifetime.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_ANALYSIS_LOOPDEPENDENCEANALYSIS_H
#define VELMOR_ANALYSIS_LOOPDEPENDENCEANALYSIS_H

#include "velmor/Analysis/DependenceVectorSet.h"

#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/Optional.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/Support/Allocator.h"

#include <memory>

namespace llvm {
class AAResults;
class DominatorTree;
class Instruction;
class Loop;
class LoopInfo;
class raw_ostream;
class ScalarEvolution;
class SCEV;
class Value;
} // namespace llvm

namespace velmor {

class LoopDependenceAnalysis {
public:
  enum PairResult { Independent = 0, Dependent = 1, Unknown = 2 };
  enum PairKind {
    NoneDep = 0,
    FlowDep = 1,
    AntiDep = 2,
    OutputDep = 3,
    UnknownDep = 4
  };

  struct Subscript {
    DependenceVector Vector;
    /// The loop in which the index pair evolves, if any.
    const llvm::Loop *IterationLoop = nullptr;
  };

  struct DependencePair {
    llvm::Value *A;
    llvm::Value *B;
    PairResult Result = Unknown;
    PairKind Kind = NoneDep;
    llvm::SmallVector<Subscript, 4> Subscripts;

    DependencePair(llvm::Value *A, llvm::Value *B) : A(A), B(B) {}

    /// Labels a dependence that no loop carries as flow, anti or output
    /// dependence; false when a subscript evolves in a loop.
    bool replaceScalarDependence(llvm::DominatorTree *DT);
    /// Checks the pair's invariants.
    void valid() const;
  };

  LoopDependenceAnalysis(const llvm::Loop *L, llvm::ScalarEvolution *SE,
                         llvm::AAResults *AA, llvm::DominatorTree *DT,
                         llvm::LoopInfo *LI);
  ~LoopDependenceAnalysis();

  /// Computes the iteration vector on first use and hands it out in
  /// \p IteVec (which must be null); false when it is unknown.
  bool getLoopIterationVector(DependenceVectorSet *&IteVec);
  /// Computes the iteration vector anew; false when it is unknown.
  bool rebuildLoopIterationVector();
  /// Installs \p V (owned from now on) and returns the previous vector.
  std::unique_ptr<DependenceVectorSet>
  swapLoopIterationVector(std::unique_ptr<DependenceVectorSet> V);

  /// Whether \p A and \p B may touch the same location; they must form a
  /// dependence pair.
  bool depends(llvm::Value *A, llvm::Value *B);
  DependencePair *calcDependencePair(llvm::Value *A, llvm::Value *B);
  /// Both access memory and at least one writes.
  static bool isDependencePair(const llvm::Value *A, const llvm::Value *B);

  PairResult analysePair(DependencePair *P) const;
  PairResult analyseSubscript(const llvm::SCEV *A, const llvm::SCEV *B,
                              Subscript *S) const;

  /// Forgets the iteration vector and the pairs.
  void releaseMemory();

  /// The loop report of an innermost loop: its memory references and the
  /// answer for each pair of them.
  void print(llvm::raw_ostream &OS);

  const llvm::Loop *getLoop() const { return L; }

private:
  const llvm::Loop *L;
  llvm::ScalarEvolution *SE;
  llvm::AAResults *AA;
  llvm::DominatorTree *DT;
  llvm::LoopInfo *LI;
  std::unique_ptr<DependenceVectorSet> LoopIterationVector;
  llvm::BumpPtrAllocator PairAllocator;
  llvm::DenseMap<std::pair<llvm::Value *, llvm::Value *>, DependencePair *>
      PairCache;

  bool findOrInsertDependencePair(llvm::Value *A, llvm::Value *B,
                                  DependencePair *&P);
  PairResult analyseZIV(const llvm::SCEV *A, const llvm::SCEV *B,
                        Subscript *S) const;
  PairResult analyseSIV(const llvm::SCEV *A, const llvm::SCEV *B,
                        Subscript *S) const;
  PairResult analyseStrongSIV(const llvm::SCEV *A, const llvm::SCEV *B,
                              Subscript *S) const;
  bool isZIVPair(const llvm::SCEV *A, const llvm::SCEV *B) const;
  bool isSIVPair(const llvm::SCEV *A, const llvm::SCEV *B) const;
  bool isStrongSIVPair(const llvm::SCEV *A, const llvm::SCEV *B) const;
  bool isAffine(const llvm::SCEV *S) const;
  bool isLoopInvariant(const llvm::SCEV *S) const;
  void getLoops(const llvm::SCEV *S,
                llvm::DenseSet<const llvm::Loop *> *Loops) const;
  void getNestLoops(llvm::Value *V,
                    llvm::DenseSet<const llvm::Loop *> *Loops) const;
  bool mergeIterationVector(DependencePair *P);
  bool hasNoneInductionLoop(DependencePair *P) const;
  llvm::Optional<int64_t> getLoopStride(const llvm::Loop *M) const;
};

} // namespace velmor

#endif // VELMOR_ANALYSIS_LOOPDEPENDENCEANALYSIS_H
