//===- InstructionSelector.cpp - Rewriter of single instructions ----------===//

#include "velmor/CodeGen/InstructionSelection/InstructionSelector.h"
#include "velmor/Support/ErrorHandling.h"

using namespace llvm;
using namespace velmor;

InstructionSelector::~InstructionSelector() = default;

bool InstructionSelector::select(const MachineInstr &MI) {
  VELMOR_INTERNAL_ERROR("Failed to select instruction.");
}
