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

struct VektInstructionSelection::Expanders {
  const TargetInstrInfo *TII;
  VektIntrinsicMacxSelector Macx;
  VektIntrinsicMemchrSelector Memchr;
  VektPopcPswWithPmAndBraLblSelector PopcPsw;
  VektSmovu0Selector Smovu0;
  VektSmovuASelector SmovuA;
  VektSmovuNSelector SmovuN;
  VektSuntilASelector SuntilA;
  VektTailCallSelector PICTailBranch;
  VektTailCallSelector TailJump;

  explicit Expanders(const TargetInstrInfo &TII)
      : TII(&TII), Macx(TII), Memchr(TII), PopcPsw(TII), Smovu0(TII),
        SmovuA(TII), SmovuN(TII), SuntilA(TII),
        PICTailBranch(TII, Vekt::TAILBRA_R, Vekt::MOV_L_PicLbl_R,
                      /*PIC=*/true),
        TailJump(TII, Vekt::TAILJMP_R, Vekt::MOV_L_I32_R, /*PIC=*/false) {}
};

char VektInstructionSelection::ID = 0;

VektInstructionSelection::VektInstructionSelection()
    : InstructionSelectionInMachineFunction(ID) {}

VektInstructionSelection::~VektInstructionSelection() = default;

bool VektInstructionSelection::runOnMachineFunction(MachineFunction &MF) {
  const TargetInstrInfo &TII = *MF.getSubtarget().getInstrInfo();
  if (!Selectors || Selectors->TII != &TII)
    Selectors = std::make_unique<Expanders>(TII);
  return InstructionSelectionInMachineFunction::runOnMachineFunction(MF);
}

velmor::InstructionSelector *
VektInstructionSelection::getSelector(MachineInstr &MI) {
  switch (MI.getOpcode()) {
  case Vekt::MACL_R_R_R_R_R_R_R_R:
  case Vekt::MACW1_R_R_R_R_R_R_R_R:
  case Vekt::MACW2_R_R_R_R_R_R_R_R:
    return &Selectors->Macx;
  case Vekt::MEMCHR:
    return &Selectors->Memchr;
  case Vekt::POPC_PSW_with_PM_and_BRA_Lbl:
    return &Selectors->PopcPsw;
  case Vekt::SMOVU_0:
    return &Selectors->Smovu0;
  case Vekt::SMOVU_A:
    return &Selectors->SmovuA;
  case Vekt::SMOVU_N:
    return &Selectors->SmovuN;
  case Vekt::SUNTIL_A:
    return &Selectors->SuntilA;
  case Vekt::TAILBRA_PicLbl:
    return &Selectors->PICTailBranch;
  case Vekt::TAILJMP_Lbl:
    return &Selectors->TailJump;
  default:
    return nullptr;
  }
}

FunctionPass *velmor::createVektInstructionSelectionPass() {
  return new VektInstructionSelection();
}

static RegisterVelmorPass
    X("vekt-instruction-selection", "Vekt MachineInstruction Selection",
      velmor::callDefaultCtor<VektInstructionSelection>);
