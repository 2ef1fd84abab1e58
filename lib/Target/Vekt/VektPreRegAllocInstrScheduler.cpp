//===- VektPreRegAllocInstrScheduler.cpp - Vekt scheduler before RA -------===//

#include "VektPreRegAllocInstrScheduler.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektSubtarget.h"

#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/MachineFunction.h"

using namespace llvm;
using namespace velmor;

char VektPreRegAllocInstrScheduler::ID = 0;

bool VektPreRegAllocInstrScheduler::runOnMachineFunction(MachineFunction &MF) {
  Subtarget = &MF.getSubtarget<VektSubtarget>();
  const TargetRegisterInfo *RegInfo = Subtarget->getRegisterInfo();
  RegisterPressureInfos.clear();
  addRegisterPressureInfo(&Vekt::GPRegsRegClass, RegInfo);
  if (Subtarget->has64BitFPU())
    addRegisterPressureInfo(&Vekt::DPRegsRegClass, RegInfo);
  if (Subtarget->hasVPU())
    addRegisterPressureInfo(&Vekt::VPRegsRegClass, RegInfo);
  return PreRegAllocInstrScheduler::runOnMachineFunction(MF);
}

unsigned VektPreRegAllocInstrScheduler::getIssue(const MachineInstr *MI) const {
  if (!TII->isFrameInstr(*MI))
    return 1;
  if (!MI->getOperand(0).isImm())
    VELMOR_INTERNAL_ERROR("Wrong MachineOperand accessor");
  return MI->getOperand(0).getImm() != 0;
}

unsigned
VektPreRegAllocInstrScheduler::getLatency(const MachineInstr *MI) const {
  if (MI->mayLoad())
    return Subtarget->getISAVersion() == 1 ? 2 : 4;
  return getIssue(MI);
}

unsigned VektPreRegAllocInstrScheduler::getMaxInstrCompletionClocks() const {
  return Subtarget->getISAVersion() == 1 ? 2 : 4;
}

FunctionPass *velmor::createVektPreRegAllocInstrSchedulerPass() {
  return new VektPreRegAllocInstrScheduler();
}
