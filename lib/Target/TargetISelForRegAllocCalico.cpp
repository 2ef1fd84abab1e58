//===- TargetISelForRegAllocCalico.cpp - Calico's target side -------------===//

#include "velmor/Target/TargetISelForRegAllocCalico.h"
#include "velmor/Target/TargetCodeRewriter.h"
#include "velmor/Target/TargetStackSlotAllocator.h"
#include "velmor/Support/ErrorHandling.h"

using namespace llvm;
using namespace velmor;

#define NOT_IMPLEMENTED(Name)                                                  \
  VELMOR_INTERNAL_ERROR(                                                       \
      "Target didn't implement TargetISelForRegAllocCalico::" Name "!")

TargetISelForRegAllocCalico::~TargetISelForRegAllocCalico() = default;
TargetStackSlotAllocator::~TargetStackSlotAllocator() = default;
TargetCodeRewriter::~TargetCodeRewriter() = default;

LiveInterval *TargetISelForRegAllocCalico::getInterval(unsigned,
                                                       unsigned) const {
  NOT_IMPLEMENTED("getInterval");
}

MachineInstr *
TargetISelForRegAllocCalico::getInstructionFromIndex(unsigned) const {
  NOT_IMPLEMENTED("getInstructionFromIndex");
}

unsigned TargetISelForRegAllocCalico::getInstrIndex(MachineInstr *) const {
  NOT_IMPLEMENTED("getInstrIndex");
}

unsigned TargetISelForRegAllocCalico::getRegFromMO(MachineOperand *) const {
  NOT_IMPLEMENTED("getRegFromMO");
}

unsigned TargetISelForRegAllocCalico::findTmpRegForAddr(unsigned,
                                                        unsigned) const {
  NOT_IMPLEMENTED("findTmpRegForAddr");
}

bool TargetISelForRegAllocCalico::select(const MachineDominatorTree *,
                                         const MachineLoopInfo *,
                                         const GlobalVariableMap *,
                                         const std::vector<unsigned> &,
                                         StackSlotAllocator &,
                                         CallFrameSize &) {
  NOT_IMPLEMENTED("select");
}

bool TargetISelForRegAllocCalico::convert(std::set<MachineInstr *> &) {
  NOT_IMPLEMENTED("convert");
}

bool TargetISelForRegAllocCalico::reduction(StackSlotAllocator &) {
  NOT_IMPLEMENTED("reduction");
}
