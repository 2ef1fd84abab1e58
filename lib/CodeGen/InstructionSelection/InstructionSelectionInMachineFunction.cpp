//===- InstructionSelectionInMachineFunction.cpp --------------------------===//

#include "velmor/CodeGen/InstructionSelection/InstructionSelectionInMachineFunction.h"
#include "velmor/CodeGen/InstructionSelection/InstructionSelector.h"
#include "velmor/CodeGen/MachineIR/LiveIntervalAdjustment.h"
#include "velmor/CodeGen/MachineIR/MachineInstrAdditions.h"

#include "llvm/ADT/SmallVector.h"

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

/// Whether \p MI does something besides defining registers.
static bool hasOtherEffects(const MachineInstr &MI) {
  if (isDebugValue(MI) || isDeclare(MI) || MI.isDebugInstr() || MI.isLabel() ||
      MI.isInlineAsm() || isPlaceHolder(MI))
    return true;
  if (MI.isReturn() || MI.isCall() || MI.isBranch() || MI.mayStore() ||
      MI.hasUnmodeledSideEffects())
    return true;
  // An access without memory operands may be volatile.
  if ((MI.mayLoad() || MI.mayStore() || MI.isCall()) && MI.memoperands_empty())
    return true;
  return MI.hasOrderedMemoryRef() &&
         llvm::any_of(MI.memoperands(), [](const MachineMemOperand *MMO) {
           return MMO->isVolatile();
         });
}

/// Whether every register that \p MI defines is also defined dead by it
/// (directly or through a register containing it).
static bool definesOnlyDeadRegisters(const MachineInstr &MI,
                                     const TargetRegisterInfo &TRI) {
  for (const MachineOperand &MO : MI.operands()) {
    if (!MO.isReg() || !MO.isDef())
      continue;
    bool Dead = llvm::any_of(MI.operands(), [&](const MachineOperand &D) {
      return D.isReg() && D.isDef() && D.isDead() &&
             (D.getReg() == MO.getReg() ||
              (D.getReg().isPhysical() && MO.getReg().isPhysical() &&
               TRI.isSuperRegister(MO.getReg(), D.getReg())));
    });
    if (!Dead)
      return false;
  }
  return true;
}

void InstructionSelectionInMachineFunction::markDeadCodesAsInvalidated(
    MachineBasicBlock *MBB, MachineBasicBlock::reverse_iterator Pos) {
  const TargetRegisterInfo &TRI =
      *MBB->getParent()->getSubtarget().getRegisterInfo();
  while (Pos != MBB->rend()) {
    MachineInstr &MI = *Pos++;
    if (hasOtherEffects(MI) || !definesOnlyDeadRegisters(MI, TRI))
      continue;
    SmallVector<unsigned, 4> Killed;
    for (const MachineOperand &MO : MI.operands())
      if (MO.isReg() && MO.isUse() && MO.isKill())
        Killed.push_back(MO.getReg());
    markAsInvalidated(MI);
    for (unsigned Reg : Killed)
      shortenLiveInterval(&MI, Reg);
    // Shortening erases debug values before MI; MI itself stays.
    Pos = std::next(MI.getReverseIterator());
  }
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
