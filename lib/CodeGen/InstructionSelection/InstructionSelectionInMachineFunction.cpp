//===- InstructionSelectionInMachineFunction.cpp --------------------------===//

#include "velmor/CodeGen/InstructionSelection/InstructionSelectionInMachineFunction.h"
#include "velmor/CodeGen/InstructionSelection/InstructionSelector.h"

#include "llvm/CodeGen/MachineFunction.h"

using namespace llvm;
using namespace velmor;

bool InstructionSelectionInMachineFunction::selectInstructions(
    MachineFunction &MF,
    function_ref<InstructionSelector *(MachineInstr &)> GetSelector) {
  bool Changed = false;
  for (MachineBasicBlock &MBB : MF) {
    for (MachineBasicBlock::iterator I = MBB.begin(); I != MBB.end();) {
      MachineInstr &MI = *I;
      if (InstructionSelector *Selector = GetSelector(MI))
        Changed |= Selector->rewrite(MI);
      I = std::next(MI.getIterator());
    }
  }
  return Changed;
}

bool InstructionSelectionInMachineFunction::runOnMachineFunction(
    MachineFunction &MF) {
  return selectInstructions(
      MF, [this](MachineInstr &MI) { return getSelector(MI); });
}
