//===- DependenceVector.cpp - One dependence in one loop ------------------===//

#include "velmor/Analysis/DependenceVector.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/Support/raw_ostream.h"

using namespace llvm;
using namespace velmor;

std::string velmor::directionToString(DependenceDirection D) {
  if (D == 0)
    return "";
  if (D == UNKNOWN_DIRECTION)
    return "*";
  std::string S;
  S += D & POS ? '+' : '.';
  S += D & ZERO ? '=' : '.';
  S += D & NEG ? '-' : '.';
  return S;
}

DependenceVector::~DependenceVector() { valid(); }

void DependenceVector::setDistance(int32_t D) {
  direction = D == 0 ? ZERO : D < 0 ? NEG : POS;
  distance = D;
  valid();
}

void DependenceVector::setZeroDistance() { setDistance(0); }

void DependenceVector::setPositiveInfinityDistance() {
  setDistance(PositiveInfinityDistance);
}

void DependenceVector::setNegativeInfinityDistance() {
  setDistance(NegativeInfinityDistance);
}

void DependenceVector::valid() const {
  switch (direction) {
  case UNKNOWN_DIRECTION:
  case ZERO:
    if (distance != 0)
      VELMOR_INTERNAL_ERROR("distance noteq 0\n");
    return;
  case POS:
    if (distance <= 0)
      VELMOR_INTERNAL_ERROR("disntace notgt 0\n");
    return;
  case NEG:
    if (distance >= 0)
      VELMOR_INTERNAL_ERROR("distance netlt 0\n");
    return;
  default:
    VELMOR_INTERNAL_ERROR("not valid direction\n");
  }
}

void DependenceVector::print(raw_ostream &OS) const {
  OS << '{' << directionToString(direction) << ", " << distance << '}';
}
