//===- LiveInterval.cpp - Index-based live intervals ----------------------===//

#include "velmor/CodeGen/RegAlloc/LiveInterval.h"

#include "llvm/CodeGen/Register.h"
#include "llvm/CodeGen/TargetRegisterInfo.h"
#include "llvm/Support/raw_ostream.h"

#include <algorithm>

using namespace llvm;
namespace velmor {

unsigned LiveInterval::getSize() const {
  unsigned Size = 0;
  for (const LiveRange &R : ranges)
    Size += R.end - R.start;
  return Size;
}

VNInfo *LiveInterval::getNextValue(unsigned Def, MachineInstr *Copy) {
  ValNos.push_back(std::make_unique<VNInfo>(ValNos.size(), Def, Copy));
  return ValNos.back().get();
}

void LiveInterval::addRange(LiveRange R) {
  if (R.start >= R.end)
    return;
  iterator I = std::upper_bound(begin(), end(), R);
  I = ranges.insert(I, R);
  // Merge with the neighbour before when the two overlap, or touch with one
  // value.
  if (I != begin()) {
    iterator P = std::prev(I);
    if (P->end > I->start || (P->end == I->start && P->valno == I->valno)) {
      P->end = std::max(P->end, I->end);
      I = std::prev(ranges.erase(I));
    }
  }
  // Swallow the ranges after it in the same way.
  iterator N = std::next(I);
  while (N != end() &&
         (N->start < I->end || (N->start == I->end && N->valno == I->valno))) {
    I->end = std::max(I->end, N->end);
    N = ranges.erase(N);
    I = std::prev(N);
  }
}

LiveInterval::const_iterator LiveInterval::find(unsigned Index) const {
  const_iterator I = std::upper_bound(
      begin(), end(), Index,
      [](unsigned Idx, const LiveRange &R) { return Idx < R.start; });
  if (I == begin())
    return end();
  --I;
  return I->contains(Index) ? I : end();
}

bool LiveInterval::killedAt(unsigned Index) const {
  unsigned Def = InstrSlots::getDefIndex(Index);
  const_iterator I = find(Def - 1);
  return I != end() && I->end == Def;
}

bool LiveInterval::overlapsFrom(const LiveInterval &Other,
                                const_iterator From) const {
  const_iterator I = begin(), IE = end();
  const_iterator J = From, JE = Other.end();
  if (I == IE || J == JE)
    return false;
  // Skip this interval's ranges that end before the first range looked at.
  if (I->start < J->start) {
    I = std::upper_bound(
        I, IE, J->start,
        [](unsigned Idx, const LiveRange &R) { return Idx < R.start; });
    if (I != begin())
      --I;
  }
  while (I != IE && J != JE) {
    if (I->start < J->end && J->start < I->end)
      return true;
    if (I->end <= J->end)
      ++I;
    else
      ++J;
  }
  return false;
}

void LiveInterval::print(raw_ostream &OS, const TargetRegisterInfo *TRI) const {
  OS << printReg(reg, TRI) << ',' << weight;
  if (empty())
    OS << " EMPTY";
  for (const LiveRange &R : ranges)
    OS << " [" << R.start << ',' << R.end << ":" << R.valno->id << ")";
}

} // namespace velmor
