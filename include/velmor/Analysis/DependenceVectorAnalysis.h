//===- DependenceVectorAnalysis.h - Dependences of a loop nest --*- C++ -*-===//
//
// One dependence vector set per nesting level of the loop nest rooted at a
// loop: level k is the union of the iteration vectors of the loops k levels
// below the root.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_ANALYSIS_DEPENDENCEVECTORANALYSIS_H
#define VELMOR_ANALYSIS_DEPENDENCEVECTORANALYSIS_H

#include "velmor/Analysis/DependenceVectorSet.h"

#include "llvm/ADT/SmallVector.h"

namespace llvm {
class Loop;
class raw_ostream;
} // namespace llvm

namespace velmor {

class DependenceVectorAnalysis {
public:
  using DimensionVector = llvm::SmallVector<DependenceVectorSet, 4>;

  /// Empty level sets for every level of \p L's nest.
  explicit DependenceVectorAnalysis(const llvm::Loop *L);
  /// Checks the invariants.
  ~DependenceVectorAnalysis();

  /// The number of loops on the longest chain from \p L down, counted
  /// from \p Depth for \p L itself.
  static unsigned getLoopNest(const llvm::Loop *L, unsigned Depth);

  /// The root is set, there is one valid set per level and at least one
  /// level; otherwise an internal error.
  void valid() const;
  /// Each level set on a line of its own, after checking the invariants.
  void print(llvm::raw_ostream &OS) const;

  const llvm::Loop *getLoop() const { return L; }
  unsigned getNest() const { return nest; }
  DimensionVector &getDimensionRef() { return Dimension; }
  const DimensionVector &getDimensionRef() const { return Dimension; }

private:
  const llvm::Loop *L;
  DimensionVector Dimension;
  unsigned nest;
};

} // namespace velmor

#endif // VELMOR_ANALYSIS_DEPENDENCEVECTORANALYSIS_H
