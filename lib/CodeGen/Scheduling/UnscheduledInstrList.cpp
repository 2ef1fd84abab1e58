//===- UnscheduledInstrList.cpp - A region's unscheduled instructions -----===//

#include "velmor/CodeGen/Scheduling/UnscheduledInstrList.h"
#include "velmor/Support/ErrorHandling.h"

using namespace llvm;
using namespace velmor;

void UnscheduledInstrList::assign(ArrayRef<MachineInstr *> Instrs) {
  clear();
  for (MachineInstr *MI : Instrs)
    push_back(MI);
}

void UnscheduledInstrList::push_back(MachineInstr *MI) {
  Positions[MI] = Slots.size();
  Slots.push_back(MI);
  ++NumLive;
}

void UnscheduledInstrList::clear() {
  Slots.clear();
  Positions.clear();
  Head = 0;
  NumLive = 0;
}

bool UnscheduledInstrList::contains(const MachineInstr *MI) const {
  return Positions.count(MI);
}

unsigned UnscheduledInstrList::positionOf(const MachineInstr *MI) const {
  auto It = Positions.find(MI);
  if (It == Positions.end())
    VELMOR_INTERNAL_ERROR("Not in the unscheduled list.");
  return It->second;
}

void UnscheduledInstrList::remove(const MachineInstr *MI) {
  unsigned I = positionOf(MI);
  Positions.erase(MI);
  Slots[I] = nullptr;
  --NumLive;
  while (Head < Slots.size() && !Slots[Head])
    ++Head;
}

std::vector<MachineInstr *> UnscheduledInstrList::toVector() const {
  return std::vector<MachineInstr *>(begin(), end());
}
