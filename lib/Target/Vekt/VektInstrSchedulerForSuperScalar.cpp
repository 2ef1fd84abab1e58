//===- VektInstrSchedulerForSuperScalar.cpp - Vekt issue pairs ------------===//

#include "VektInstrSchedulerForSuperScalar.h"

#include "llvm/CodeGen/MachineInstr.h"
#include "llvm/CodeGen/TargetInstrInfo.h"

using namespace llvm;
using namespace velmor;

bool VektInstrSchedulerForSuperScalar::sizeAllowsSimultaneousIssue(
    const MachineInstr *MI) const {
  unsigned Size = InstrInfo->getInstSizeInBytes(*MI);
  return Size == 2 || Size == 3;
}

bool VektInstrSchedulerForSuperScalar::executionUnitsAvailable(
    const MachineInstr *MI) const {
  return !PrimaryInstr ||
         PipelineInfo->getSimultaneousIssuePropriety(PrimaryInstr, MI) !=
             VektPipelineInfoForSuperScalar::NoPair;
}

bool VektInstrSchedulerForSuperScalar::stallsAtE2Stage(
    const MachineInstr *MI) const {
  return LastIssuePassesE2Stage &&
         !PipelineInfo->canFollowInstrWhichPassesE2Stage(!PrimaryInstr, MI);
}

MachineInstr *VektInstrSchedulerForSuperScalar::selectPrimaryInstr(
    std::vector<MachineInstr *> &Candidates) {
  if (Candidates.empty())
    return selectNextInstr(Candidates);
  // Short instructions of the groups that never pair as the second come
  // first; the floating-point add and multiply groups wait for a partner.
  std::vector<MachineInstr *> Preferred, Ordinary;
  for (MachineInstr *MI : Candidates) {
    unsigned Group = PipelineInfo->instrGroup(MI);
    if (Group == 10 || Group == 11 ||
        !(SizeLimitWaived || sizeAllowsSimultaneousIssue(MI)))
      continue;
    (Group == 2 || Group == 9 ? Preferred : Ordinary).push_back(MI);
  }
  if (!Preferred.empty())
    return selectNextInstr(Preferred);
  if (!Ordinary.empty())
    return selectNextInstr(Ordinary);
  return selectNextInstr(Candidates);
}

MachineInstr *VektInstrSchedulerForSuperScalar::selectSecondaryInstr(
    std::vector<MachineInstr *> &Candidates) {
  MachineInstr *Add = nullptr;
  for (MachineInstr *MI : Candidates) {
    unsigned Group = PipelineInfo->instrGroup(MI);
    if (Group == 11)
      return MI;
    if (Group == 10 && !Add)
      Add = MI;
  }
  return Add ? Add : selectNextInstr(Candidates);
}
