//===- VektMachineFunctionInfo.cpp - Per-function Vekt information ---------===//

#include "VektMachineFunctionInfo.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektSubtarget.h"

#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalVariable.h"

using namespace llvm;
using namespace velmor;

VektMachineFunctionInfo::VektMachineFunctionInfo(MachineFunction &MF) {
  setPragmaInfos(MF);
}

VektMachineFunctionInfo::~VektMachineFunctionInfo() = default;

void VektMachineFunctionInfo::setPragmaInfos(MachineFunction &MF) {
  const Function &F = MF.getFunction();
  VektPragmaDirectiveBase Pragmas;
  Almhandler = Pragmas.hasAlmhandlerDirective(F);
  Cychandler = Pragmas.hasCychandlerDirective(F);
  Entry = Pragmas.hasEntryDirective(F);
  GlobalVariable *Info = nullptr;
  if (Pragmas.hasInterruptDirective(F, Info)) {
    if (!Info)
      VELMOR_INTERNAL_ERROR("There is not pragma information.");
    Interrupt = std::make_unique<VektInterruptDirective>(*Info);
  }
  Task = Pragmas.hasTaskDirective(F);
  Taskexception = Pragmas.hasTaskExceptionDirective(F);
}

void VektMachineFunctionInfo::emitAdditionalPrologue(
    MachineFunction &MF) const {
  if (MF.empty())
    VELMOR_INTERNAL_ERROR("Called front() on empty list!");
  MachineBasicBlock &MBB = MF.front();
  MachineBasicBlock::iterator I = MBB.begin();
  const TargetInstrInfo &TII = *MF.getSubtarget().getInstrInfo();
  DebugLoc DL;

  if (Entry) {
    unsigned SI = 0, SU = 0;
    VektPragmaDirectiveBase Pragmas;
    if (Pragmas.hasStacksizeDirective(*MF.getFunction().getParent(), SI, SU)) {
      if (SU)
        BuildMI(MBB, I, DL, TII.get(velmor::Vekt::MVTC_ENDOFSU_USP));
      if (SI)
        BuildMI(MBB, I, DL, TII.get(velmor::Vekt::MVTC_ENDOFSI_ISP));
    }
    const auto *ST = dynamic_cast<const VektSubtarget *>(&MF.getSubtarget());
    if (!ST)
      VELMOR_INTERNAL_ERROR("Not the right kind of subtarget!");
    if (unsigned Reg = ST->getROMBaseRegister())
      BuildMI(MBB, I, DL, TII.get(velmor::Vekt::MOV_L_ROMTOP_R), Reg);
    if (unsigned Reg = ST->getRAMBaseRegister())
      BuildMI(MBB, I, DL, TII.get(velmor::Vekt::MOV_L_RAMTOP_R), Reg);
    if (unsigned Reg = ST->getBaseAddressRegister())
      BuildMI(MBB, I, DL, TII.get(velmor::Vekt::MOV_L_I32_R), Reg)
          .addImm(ST->getBaseAddressValue());
  }
  if (Interrupt && Interrupt->enableInterrupt())
    BuildMI(MBB, I, DL, TII.get(velmor::Vekt::SETPSW_I));
}
