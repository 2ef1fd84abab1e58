//===- DependenceVectorSet.cpp - Dependences of one loop level ------------===//

#include "velmor/Analysis/DependenceVectorSet.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/Support/raw_ostream.h"

#include <algorithm>

using namespace llvm;
using namespace velmor;

DependenceVectorSet::~DependenceVectorSet() { valid(); }

void DependenceVectorSet::init() {
  max_distance = NegativeInfinityDistance;
  min_distance = PositiveInfinityDistance;
  direction = 0;
}

void DependenceVectorSet::widen(int32_t D) {
  updateMaxDistance(D);
  updateMinDistance(D);
}

void DependenceVectorSet::updateMaxDistance(int32_t D) {
  max_distance = std::max(max_distance, D);
}

void DependenceVectorSet::updateMinDistance(int32_t D) {
  min_distance = std::min(min_distance, D);
}

void DependenceVectorSet::mergeVector(const DependenceVector *V) {
  switch (V->direction) {
  case UNKNOWN_DIRECTION:
    // An unknown vector carries no distance: every distance is possible.
    setUnknown();
    return;
  case POS:
  case NEG:
  case ZERO:
    direction |= V->direction;
    break;
  default:
    VELMOR_INTERNAL_ERROR("from unknown status");
  }
  widen(V->distance);
}

void DependenceVectorSet::mergeVector(const DependenceVectorSet *S) {
  if (S->direction == 0)
    return;
  direction |= S->direction;
  updateMaxDistance(S->max_distance);
  updateMinDistance(S->min_distance);
}

void DependenceVectorSet::addZero() {
  direction |= ZERO;
  widen(0);
}

void DependenceVectorSet::addOne() {
  direction |= POS;
  widen(1);
}

void DependenceVectorSet::addMinusOne() {
  direction |= NEG;
  widen(-1);
}

void DependenceVectorSet::addPositiveInfinity() {
  direction |= POS;
  max_distance = PositiveInfinityDistance;
}

void DependenceVectorSet::addNegativeInfinity() {
  direction |= NEG;
  min_distance = NegativeInfinityDistance;
}

void DependenceVectorSet::setUnknown() {
  direction |= UNKNOWN_DIRECTION;
  max_distance = PositiveInfinityDistance;
  min_distance = NegativeInfinityDistance;
}

void DependenceVectorSet::valid() const {
  if ((direction & POS) && max_distance <= 0)
    VELMOR_INTERNAL_ERROR("POS && max_distance <= 0");
  if ((direction & NEG) && min_distance >= 0)
    VELMOR_INTERNAL_ERROR("NEG && min_distance >= 0");
}

void DependenceVectorSet::print(raw_ostream &OS) const {
  OS << '{';
  if (direction == UNKNOWN_DIRECTION)
    OS << "Unknown";
  else if (direction == 0)
    OS << "Independent";
  else
    OS << directionToString(direction);
  OS << "}max=" << max_distance << ",min=" << min_distance << '\n';
  valid();
}
