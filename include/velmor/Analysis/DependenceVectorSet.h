//===- DependenceVectorSet.h - Dependences of one loop level ----*- C++ -*-===//
//
// The union of the directions of many dependences at one loop level and the
// range of their distances. The empty set (no direction) means
// independent; its range is left at the extreme values.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_ANALYSIS_DEPENDENCEVECTORSET_H
#define VELMOR_ANALYSIS_DEPENDENCEVECTORSET_H

#include "velmor/Analysis/DependenceVector.h"

namespace velmor {

class DependenceVectorSet {
public:
  int32_t max_distance = NegativeInfinityDistance;
  int32_t min_distance = PositiveInfinityDistance;
  DependenceDirection direction = 0;

  DependenceVectorSet() = default;
  DependenceVectorSet(const DependenceVectorSet &) = default;
  DependenceVectorSet &operator=(const DependenceVectorSet &) = default;
  /// Checks the set.
  ~DependenceVectorSet();

  void init();
  void clear() { init(); }

  /// Adds \p V's direction and widens the range by its distance; an unknown
  /// vector makes the whole range possible.
  void mergeVector(const DependenceVector *V);
  /// Union with \p S; an empty \p S changes nothing.
  void mergeVector(const DependenceVectorSet *S);

  void addZero();
  void addOne();
  void addMinusOne();
  void addPositiveInfinity();
  void addNegativeInfinity();
  void setUnknown();
  void addDirection(DependenceDirection D) { direction |= D; }
  void updateMaxDistance(int32_t D);
  void updateMinDistance(int32_t D);

  DependenceDirection getDirection() const { return direction; }
  bool hasOnlyPOS() const { return direction == POS; }
  bool hasOnlyPOSOrZERO() const {
    return (direction & (POS | ZERO)) && !(direction & NEG);
  }

  /// A positive direction needs a positive maximum and a negative one a
  /// negative minimum; otherwise an internal error.
  void valid() const;

  /// "{dir}max=M,min=m" and a line end, then checks the set.
  void print(llvm::raw_ostream &OS) const;

private:
  void widen(int32_t D);
};

} // namespace velmor

#endif // VELMOR_ANALYSIS_DEPENDENCEVECTORSET_H
