//===- DependenceVectorAnalysis.cpp - Dependences of a loop nest ----------===//

#include "velmor/Analysis/DependenceVectorAnalysis.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/Analysis/LoopInfo.h"

#include <algorithm>

using namespace llvm;
using namespace velmor;

DependenceVectorAnalysis::DependenceVectorAnalysis(const Loop *L)
    : L(L), Dimension(getLoopNest(L, 1)), nest(Dimension.size()) {}

DependenceVectorAnalysis::~DependenceVectorAnalysis() { valid(); }

unsigned DependenceVectorAnalysis::getLoopNest(const Loop *L, unsigned Depth) {
  unsigned Max = Depth;
  for (const Loop *Sub : L->getSubLoops())
    Max = std::max(Max, getLoopNest(Sub, Depth + 1));
  return Max;
}

void DependenceVectorAnalysis::valid() const {
  if (!L)
    VELMOR_INTERNAL_ERROR("L is empty");
  if (Dimension.size() != nest)
    VELMOR_INTERNAL_ERROR("Dimension.size() ne nest");
  if (nest == 0)
    VELMOR_INTERNAL_ERROR("nest eq 0");
  for (const DependenceVectorSet &S : Dimension)
    S.valid();
}

void DependenceVectorAnalysis::print(raw_ostream &OS) const {
  valid();
  for (const DependenceVectorSet &S : Dimension)
    S.print(OS);
}
