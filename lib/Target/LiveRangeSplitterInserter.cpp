//===- LiveRangeSplitterInserter.cpp - Code of a split live range ---------===//

#include "velmor/Target/LiveRangeSplitterInserter.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/MachineInstr.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"
#include "llvm/Support/raw_ostream.h"

using namespace llvm;
using namespace velmor;

LiveRangeSplitterInserter::~LiveRangeSplitterInserter() = default;

unsigned LiveRangeSplitterInserter::getType() const {
  VELMOR_INTERNAL_ERROR("Not supposed.");
}

void SpillInserter::dump() const {
  errs() << getIndex() << ": (spill) " << Src << " -> #" << Slot;
  if (SrcSwitched)
    errs() << " [src-switched]";
  errs() << '\n';
  errs().flush();
}

void SwitchInserter::dump() const {
  errs() << getIndex() << ": (switch) " << First
         << (Exchange ? " <=> " : " -> ") << Second << '\n';
  errs().flush();
}

void RestoreInserter::dump() const {
  errs() << getIndex() << ": (restore) #" << Slot << " -> " << Dst << '\n';
  errs().flush();
}

void RematerializationInserter::dump() const {
  errs() << getIndex() << ": (rematerialization)";
  for (const MachineInstr *MI : Sequence) {
    const TargetInstrInfo *TII = MI->getMF()->getSubtarget().getInstrInfo();
    errs() << ' ' << TII->getName(MI->getOpcode());
  }
  errs() << '\n';
  errs().flush();
}

bool velmor::SplitterTypeComparator(const LiveRangeSplitterInserter *A,
                                    const LiveRangeSplitterInserter *B) {
  if (A->getIndex() != B->getIndex())
    VELMOR_INTERNAL_ERROR("Index differs.");
  return A->getType() < B->getType();
}
