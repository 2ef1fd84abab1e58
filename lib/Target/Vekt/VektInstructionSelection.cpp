//===- VektInstructionSelection.cpp - Late pseudo expansion ---------------===//

#include "VektInstructionSelection.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektPopcPswWithPmAndBraLblSelector.h"
#include "VektIntrinsicMacxSelector.h"
#include "VektIntrinsicMemchrSelector.h"
#include "VektSmovu0Selector.h"
#include "VektSmovuASelector.h"
#include "VektSmovuNSelector.h"
#include "VektSuntilASelector.h"
#include "VektTailCallSelector.h"
#include "velmor/PassTable/PassTable.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"

using namespace llvm;
using namespace velmor;

char VektInstructionSelection::ID = 0;

VektInstructionSelection::VektInstructionSelection()
    : MachineFunctionPass(ID) {}

bool VektInstructionSelection::runOnMachineFunction(MachineFunction &MF) {
  const TargetInstrInfo &TII = *MF.getSubtarget().getInstrInfo();
  VektPopcPswWithPmAndBraLblSelector PopcPsw(TII);
  VektTailCallSelector TailJump(TII, Vekt::TAILJMP_R, Vekt::MOV_L_I32_R);
  VektIntrinsicMacxSelector Macx(TII);
  VektIntrinsicMemchrSelector Memchr(TII);
  VektSuntilASelector SuntilA(TII);
  VektSmovu0Selector Smovu0(TII);
  VektSmovuASelector SmovuA(TII);
  VektSmovuNSelector SmovuN(TII);
  bool Changed = false;
  // An expansion may add instructions and blocks behind the one it
  // rewrites; the walk reads the next instruction only afterwards, so
  // those are visited too.
  for (MachineBasicBlock &MBB : MF) {
    for (MachineBasicBlock::iterator I = MBB.begin(); I != MBB.end();) {
      MachineInstr &MI = *I;
      switch (MI.getOpcode()) {
      case Vekt::POPC_PSW_with_PM_and_BRA_Lbl:
        Changed |= PopcPsw.rewrite(MI);
        break;
      case Vekt::TAILJMP_Lbl:
        Changed |= TailJump.rewrite(MI);
        break;
      case Vekt::MACL_R_R_R_R_R_R_R_R:
      case Vekt::MACW1_R_R_R_R_R_R_R_R:
      case Vekt::MACW2_R_R_R_R_R_R_R_R:
        Changed |= Macx.rewrite(MI);
        break;
      case Vekt::MEMCHR:
        Changed |= Memchr.rewrite(MI);
        break;
      case Vekt::SUNTIL_A:
        Changed |= SuntilA.rewrite(MI);
        break;
      case Vekt::SMOVU_0:
        Changed |= Smovu0.rewrite(MI);
        break;
      case Vekt::SMOVU_A:
        Changed |= SmovuA.rewrite(MI);
        break;
      case Vekt::SMOVU_N:
        Changed |= SmovuN.rewrite(MI);
        break;
      default:
        break;
      }
      I = std::next(MI.getIterator());
    }
  }
  return Changed;
}

FunctionPass *velmor::createVektInstructionSelectionPass() {
  return new VektInstructionSelection();
}

static RegisterVelmorPass
    X("vekt-instruction-selection", "Vekt MachineInstruction Selection",
      velmor::callDefaultCtor<VektInstructionSelection>);
