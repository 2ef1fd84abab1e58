//===- MachineInstrScheduler.cpp - Common base of the list schedulers -----===//

#include "velmor/CodeGen/Scheduling/MachineInstrScheduler.h"
#include "velmor/CodeGen/MachineIR/MachineInstrDependencySet.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/Analysis/AliasAnalysis.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetRegisterInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"
#include "llvm/Target/TargetMachine.h"

using namespace llvm;
using namespace velmor;

void MachineInstrScheduler::getAnalysisUsage(AnalysisUsage &AU) const {
  AU.addRequired<AAResultsWrapperPass>();
  AU.addPreserved<AAResultsWrapperPass>();
  AU.setPreservesCFG();
  MachineFunctionPass::getAnalysisUsage(AU);
}

bool MachineInstrScheduler::runOnMachineFunction(MachineFunction &MF) {
  AAResults *AA = &getAnalysis<AAResultsWrapperPass>().getAAResults();
  TM = &MF.getTarget();
  TII = MF.getSubtarget().getInstrInfo();
  TRI = MF.getSubtarget().getRegisterInfo();
  MachineInstrDependencySet Set(MF, AA, &MF.getRegInfo());
  DependencySet = &Set;
  for (MachineBasicBlock &MBB : MF)
    runOnMachineBasicBlock(&MBB);
  DependencySet = nullptr;
  return true;
}

void MachineInstrScheduler::runOnMachineBasicBlock(MachineBasicBlock *MBB) {
  planInstrOrdering(MBB);
  reorderInstrs(MBB);
}

void MachineInstrScheduler::reorderInstrs(MachineBasicBlock *MBB) {
  if (MBB->size() != ScheduledInstrs.size())
    VELMOR_INTERNAL_ERROR("Dropped instrs?");
  for (MachineInstr *MI : ScheduledInstrs)
    MBB->splice(MBB->end(), MBB, MI->getIterator());
}

void MachineInstrScheduler::scheduleInstr(MachineInstr *MI) {
  scheduleDebugValues(MI);
  ScheduledInstrs.push_back(MI);
  updateKills(MI);
  UnscheduledInstrs.remove(MI);
}

bool MachineInstrScheduler::scheduleImplicitDefs() {
  for (MachineInstr *MI : ImplicitDefs)
    scheduleInstr(MI);
  return !ImplicitDefs.empty();
}

void MachineInstrScheduler::updateKills(MachineInstr *MI) {
  SmallVector<MachineOperand *, 4> Kills;
  for (MachineOperand &MO : MI->operands())
    if (MO.isReg() && MO.isUse() && MO.isKill() && MO.getReg())
      Kills.push_back(&MO);
  if (Kills.empty())
    return;
  UnscheduledInstrs.forEachBefore(MI, [&](MachineInstr *X) {
    for (unsigned I = Kills.size(); I--;) {
      Register Reg = Kills[I]->getReg();
      if (X->findRegisterUseOperandIdx(Reg, false, TRI) == -1 ||
          !X->addRegisterKilled(Reg, TRI, false))
        continue;
      Kills[I]->setIsKill(false);
      Kills[I] = Kills.back();
      Kills.pop_back();
    }
    return !Kills.empty();
  });
}
