//===- VektPopcPswWithPmAndBraLblSelector.cpp - PSW pop and branch --------===//

#include "VektPopcPswWithPmAndBraLblSelector.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektMachineFunctionInfo.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/TargetInstrInfo.h"

using namespace llvm;
using namespace velmor;

bool VektPopcPswWithPmAndBraLblSelector::rewrite(MachineInstr &MI) {
  if (MI.getNumOperands() < 2 || !MI.getOperand(0).isReg())
    VELMOR_INTERNAL_ERROR("This is not a register operand!");
  if (!MI.getOperand(1).isMBB())
    VELMOR_INTERNAL_ERROR("Wrong MachineOperand accessor");
  Register Scratch = MI.getOperand(0).getReg();
  MachineBasicBlock *Dest = MI.getOperand(1).getMBB();
  MachineBasicBlock &MBB = *MI.getParent();
  MachineFunction &MF = *MBB.getParent();
  const DebugLoc &DL = MI.getDebugLoc();

  // The label in front of the PC read; the block's distance from it is
  // added to the PC read there.
  unsigned Label =
      MF.getInfo<VektMachineFunctionInfo>()->allocateInstrLabels(1);
  BuildMI(MBB, MI, DL, TII->get(Vekt::MVFC_PicPC_R), Scratch).addImm(Label);
  BuildMI(MBB, MI, DL, TII->get(Vekt::ADD_LblOffset_R), Scratch)
      .addMBB(Dest)
      .addImm(Label)
      .addReg(Scratch);
  BuildMI(MBB, MI, DL, TII->get(Vekt::PUSH_L_R))
      .addReg(Scratch, RegState::Kill);

  // PC comes from the word just pushed and PSW from the word below it.
  MI.RemoveOperand(1);
  MI.RemoveOperand(0);
  MI.setDesc(TII->get(Vekt::POPC_PC_and_PSW_with_PM));
  return true;
}
