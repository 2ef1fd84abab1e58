//===- VektTailCallSelector.cpp - Tail jumps through R5 -------------------===//

#include "VektTailCallSelector.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/TargetInstrInfo.h"

using namespace llvm;
using namespace velmor;

bool VektTailCallSelector::rewrite(MachineInstr &MI) {
  MachineOperand &Callee = MI.getOperand(0);
  if (!Callee.isGlobal())
    VELMOR_INTERNAL_ERROR("Wrong MachineOperand accessor");
  MachineInstrBuilder Load =
      BuildMI(*MI.getParent(), MI, MI.getDebugLoc(),
              TII->get(AddressLoadOpcode), Vekt::R5)
          .addGlobalAddress(Callee.getGlobal());
  if (PIC)
    Load.add(MI.getOperand(1));
  MI.setDesc(TII->get(BranchOpcode));
  int Def = MI.findRegisterDefOperandIdx(Vekt::R5);
  if (Def < 0 || !MI.getOperand(Def).isImplicit() ||
      !MI.getOperand(Def).isDead())
    VELMOR_INTERNAL_ERROR("Failed to rewrite tailcall.");
  MI.RemoveOperand(Def);
  MI.getOperand(0).ChangeToRegister(Vekt::R5, /*isDef=*/false,
                                    /*isImp=*/false, /*isKill=*/true);
  return true;
}
