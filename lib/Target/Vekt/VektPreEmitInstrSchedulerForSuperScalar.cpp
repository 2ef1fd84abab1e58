//===- VektPreEmitInstrSchedulerForSuperScalar.cpp - Dual issue -----------===//

#include "VektPreEmitInstrSchedulerForSuperScalar.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektMachineFunctionInfo.h"
#include "VektSubtarget.h"

#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/MachineFunction.h"

using namespace llvm;
using namespace velmor;

// The five stages of the double-precision unit are units 1 to 5; each
// record is (unit, first slot, last slot, candidate units, units needed).
/// A pipelined operation: one slot per stage.
static const TargetExecutionUnitRequest CFSRecords[] = {{1, 2, 2, 1, 1},
                                                        {2, 3, 3, 1, 1},
                                                        {3, 4, 4, 1, 1},
                                                        {4, 5, 5, 1, 1},
                                                        {5, 6, 6, 1, 1}};
/// A multiply: two slots per stage.
static const TargetExecutionUnitRequest CFMRecords[] = {{1, 2, 3, 1, 1},
                                                        {2, 3, 4, 1, 1},
                                                        {3, 4, 5, 1, 1},
                                                        {4, 5, 6, 1, 1},
                                                        {5, 6, 7, 1, 1}};
/// A divide or square root: thirty slots per stage.
static const TargetExecutionUnitRequest CFDRecords[] = {{1, 2, 31, 1, 1},
                                                        {2, 3, 32, 1, 1},
                                                        {3, 4, 33, 1, 1},
                                                        {4, 5, 34, 1, 1},
                                                        {5, 6, 35, 1, 1}};
/// A control or DCMR transfer: every stage in one slot.
static const TargetExecutionUnitRequest CFARecords[] = {{1, 2, 2, 1, 1},
                                                        {2, 2, 2, 1, 1},
                                                        {3, 2, 2, 1, 1},
                                                        {4, 2, 2, 1, 1},
                                                        {5, 2, 2, 1, 1}};
static const TargetExecutionUnitRequests CFS = {5, CFSRecords};
static const TargetExecutionUnitRequests CFM = {5, CFMRecords};
static const TargetExecutionUnitRequests CFD = {5, CFDRecords};
static const TargetExecutionUnitRequests CFA = {5, CFARecords};

VektPreEmitInstrSchedulerForSuperScalar::
    VektPreEmitInstrSchedulerForSuperScalar(const VektSubtarget &ST)
    : VektPreEmitInstrScheduler(
          ID,
          VektPipelineInfoForSuperScalar::get(ST).getMaxInstrCompletionClocks(),
          ST.getISAVersion() > 2 ? 5 : 0, Vekt::NUM_TARGET_REGS - 1),
      HasDoublePrecisionUnit(ST.getISAVersion() > 2), UsesAngu(ST.hasAngu()) {}

bool VektPreEmitInstrSchedulerForSuperScalar::runOnMachineFunction(
    MachineFunction &MF) {
  PipelineInfo = &VektPipelineInfoForSuperScalar::get(MF.getSubtarget());
  InstrInfo = MF.getSubtarget().getInstrInfo();
  return VektPreEmitInstrScheduler::runOnMachineFunction(MF);
}

unsigned VektPreEmitInstrSchedulerForSuperScalar::latency(
    const MachineOperand &Def) const {
  return PipelineInfo->latency(Def);
}

unsigned VektPreEmitInstrSchedulerForSuperScalar::accessCycle(
    const MachineOperand &Use) const {
  return PipelineInfo->accessCycle(Use, PrimaryInstr, Liveness);
}

const TargetExecutionUnitRequests *
VektPreEmitInstrSchedulerForSuperScalar::executionUnitRequests(
    const MachineInstr *MI) const {
  if (HasDoublePrecisionUnit) {
    switch (PipelineInfo->dpfpuInstructionType(MI)) {
    case 4:
    case 7:
    case 9:
    case 11:
      return &CFA;
    case 0:
      switch (MI->getOpcode()) {
      case Vekt::DDIV_R_R_R:
      case Vekt::DSQRT_R_R:
        return &CFD;
      case Vekt::DMUL_R_R_R:
        return &CFM;
      default:
        return &CFS;
      }
    case 5:
      return &CFS;
    default:
      break;
    }
  }
  return VektPreEmitInstrScheduler::executionUnitRequests(MI);
}

bool VektPreEmitInstrSchedulerForSuperScalar::executionUnitsAvailable(
    const MachineInstr *MI) const {
  return VektInstrSchedulerForSuperScalar::executionUnitsAvailable(MI) &&
         VektPreEmitInstrScheduler::executionUnitsAvailable(MI);
}

bool VektPreEmitInstrSchedulerForSuperScalar::machineInstrResourcesAvailable(
    const MachineInstr *MI) const {
  return registersAvailable(MI) && executionUnitsAvailable(MI) &&
         !stallsAtE2Stage(MI);
}

MachineInstr *VektPreEmitInstrSchedulerForSuperScalar::selectNextInstr(
    std::vector<MachineInstr *> &Candidates) {
  if (Candidates.empty()) {
    VELMOR_INTERNAL_ERROR("candidates.size() is 0.");
    return nullptr;
  }
  // The longest critical path; on a tie a long instruction goes before a
  // short one, which may still find a partner later.
  MachineInstr *Best = Candidates.front();
  for (MachineInstr *MI : Candidates) {
    unsigned Length = criticalPathLength(MI),
             BestLength = criticalPathLength(Best);
    if (Length > BestLength ||
        (Length == BestLength && sizeAllowsSimultaneousIssue(Best) &&
         !sizeAllowsSimultaneousIssue(MI)))
      Best = MI;
  }
  return Best;
}

void VektPreEmitInstrSchedulerForSuperScalar::planInstrOrdering(
    MachineBasicBlock *MBB) {
  std::set<MachineInstr *> &Marked =
      MBB->getParent()->getInfo<VektMachineFunctionInfo>()->getMarkedInstrs();
  Liveness.analyze(MBB);
  ScheduledInstrs.clear();
  pushInstrsToUnscheduledInstrLists(MBB);
  for (const std::vector<MachineInstr *> &Region : UnscheduledInstrLists) {
    MachineInstr *PendingStore = nullptr;
    LastIssuePassesE2Stage = false;
    SizeLimitWaived = false;
    Table.reset();
    UnscheduledInstrs.assign(Region);
    separateDebugValues();
    calculateCriticalPathLength();
    bool Refill = false;
    // Empty cycles in a row: the first unscheduled instruction depends on
    // nothing unscheduled and waits at most for reservations, which run
    // out after the table's length; one still refused then issues alone so
    // that the loop ends.
    unsigned Stalls = 0;
    while (!UnscheduledInstrs.empty()) {
      PrimaryInstr = nullptr;
      MachineInstr *Primary = nullptr;
      if (lookUpNextInstrCandidates())
        Primary = selectPrimaryInstr(NextInstrCandidates);
      else if (Stalls++ > Table.getLastSlot())
        Primary = UnscheduledInstrs.front();
      if (!Primary) {
        LastIssuePassesE2Stage = false;
        Table.forwardSlot(1);
        Refill = true;
        PendingStore = nullptr;
        continue;
      }
      Stalls = 0;
      scheduleInstr(Primary);
      reserveMachineInstrResources(Primary);
      PrimaryInstr = Primary;
      if (PendingStore && hasMxrOperand(Primary))
        Marked.insert(PendingStore);
      unsigned Issue = PipelineInfo->issue(Primary);
      MachineInstr *Secondary = nullptr;
      if ((SizeLimitWaived || sizeAllowsSimultaneousIssue(Primary)) &&
          !UnscheduledInstrs.empty() && lookUpNextInstrCandidates())
        Secondary = selectSecondaryInstr(NextInstrCandidates);
      if (Secondary) {
        scheduleInstr(Secondary);
        reserveMachineInstrResources(Secondary);
        // A pair keeps its order: the load combiner leaves both alone.
        Marked.insert(Primary);
        Marked.insert(Secondary);
        if (PendingStore && hasMxrOperand(Secondary))
          Marked.insert(PendingStore);
        PendingStore = nullptr;
        SizeLimitWaived = false;
        Refill = Issue > 1;
        LastIssuePassesE2Stage = PipelineInfo->passesE2Stage(Secondary);
      } else {
        PendingStore = isStoreCombinableWithLoad(Primary) ? Primary : nullptr;
        SizeLimitWaived = Issue > 1 || Refill;
        Refill = true;
        LastIssuePassesE2Stage = PipelineInfo->passesE2Stage(Primary);
      }
      Table.forwardSlot(Issue);
    }
    PrimaryInstr = nullptr;
  }
  UnscheduledInstrLists.clear();
}
