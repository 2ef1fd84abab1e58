//===- InstructionSelectionInMachineFunction.cpp --------------------------===//

#include "velmor/CodeGen/InstructionSelection/InstructionSelectionInMachineFunction.h"
#include "velmor/CodeGen/InstructionSelection/InstructionSelector.h"
#include "velmor/CodeGen/MachineIR/MachineInstrAdditions.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"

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

void InstructionSelectionInMachineFunction::markAsInvalidated(
    MachineInstr &MI) {
  const TargetInstrInfo &TII = *MI.getMF()->getSubtarget().getInstrInfo();
  MI.setDesc(TII.get(getVelmorPseudoOpcode(TII, VelmorPseudo::Invalidated)));
  for (unsigned I = MI.getNumOperands(); I != 0; --I)
    MI.RemoveOperand(I - 1);
  MI.dropMemRefs(*MI.getMF());
}

void InstructionSelectionInMachineFunction::eraseInvalidated(
    MachineFunction &MF) {
  for (MachineBasicBlock &MBB : MF)
    for (MachineBasicBlock::iterator I = MBB.begin(); I != MBB.end();) {
      MachineInstr &MI = *I++;
      if (isInvalidated(MI))
        MF.deleteMachineInstr(removeFromParent(MI, EraseCarriedDbgValues));
    }
}

bool InstructionSelectionInMachineFunction::runOnMachineFunction(
    MachineFunction &MF) {
  bool Changed = selectInstructions(
      MF, [this](MachineInstr &MI) { return getSelector(MI); });
  if (Changed)
    eraseInvalidated(MF);
  return Changed;
}
