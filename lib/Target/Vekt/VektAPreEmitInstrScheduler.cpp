//===- VektAPreEmitInstrScheduler.cpp - Vekt ISA 1, before emission -------===//

#include "VektAPreEmitInstrScheduler.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektMachineFunctionInfo.h"
#include "VektOpcodeClasses.h"

#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"

using namespace llvm;
using namespace velmor;

VektAPreEmitInstrScheduler::VektAPreEmitInstrScheduler()
    : VektPreEmitInstrScheduler(ID, 10, 0, Vekt::NUM_TARGET_REGS - 1) {}

bool VektAPreEmitInstrScheduler::runOnMachineFunction(MachineFunction &MF) {
  if (Loads.empty()) {
    const TargetInstrInfo &Info = *MF.getSubtarget().getInstrInfo();
    Loads = opcodesMatching(
        Info, {"(MOV_[BWL]|MOVU_[BW])_(Mr|Md5r|Md8r|Md16r|Mrr|Mrp|Mmr)_R"});
    BitOperations = opcodesMatching(Info, {"(BCLR|BNOT|BSET)_R_" VEKT_MX "B"});
    Comparisons = opcodesMatching(
        Info, {"(CMP|TST)_" VEKT_MX VEKT_SIZE "_R", "FCMP_" VEKT_MX "L_R"});
    TiedMemorySources = opcodesMatching(
        Info,
        {"(ADC|SBB)_" VEKT_MX "L_R",
         "(ADD|AND|DIV|DIVU|MAX|MIN|MUL|OR|SUB|XOR)_" VEKT_MX VEKT_SIZE "_R",
         "(FADD|FDIV|FMUL|FSUB)_" VEKT_MX "L_R"});
  }
  return VektPreEmitInstrScheduler::runOnMachineFunction(MF);
}

unsigned VektAPreEmitInstrScheduler::latency(const MachineOperand &Def) const {
  const MachineInstr *MI = Def.getParent();
  return Loads.test(MI->getOpcode()) && MI->getOperandNo(&Def) == 0 ? 2 : 1;
}

unsigned
VektAPreEmitInstrScheduler::accessCycle(const MachineOperand &Use) const {
  const MachineInstr *MI = Use.getParent();
  unsigned Op = MI->getOpcode(), No = MI->getOperandNo(&Use);
  if (BitOperations.test(Op))
    return No == 0;
  if (Comparisons.test(Op))
    return No + 1 == MI->getNumExplicitOperands();
  if (TiedMemorySources.test(Op))
    return No + 1 == MI->getNumExplicitOperands() &&
           MI->isRegTiedToDefOperand(No);
  return 0;
}

MachineInstr *VektAPreEmitInstrScheduler::selectNextInstr() {
  if (NextInstrCandidates.empty())
    VELMOR_INTERNAL_ERROR("_nextInstrCandidates.size() is 0.");
  MachineInstr *Best = NextInstrCandidates.front();
  for (MachineInstr *MI : NextInstrCandidates)
    if (criticalPathLength(MI) > criticalPathLength(Best))
      Best = MI;
  return Best;
}

void VektAPreEmitInstrScheduler::planInstrOrdering(MachineBasicBlock *MBB) {
  std::set<MachineInstr *> &Marked =
      MBB->getParent()->getInfo<VektMachineFunctionInfo>()->getMarkedInstrs();
  ScheduledInstrs.clear();
  pushInstrsToUnscheduledInstrLists(MBB);
  for (const std::vector<MachineInstr *> &Region : UnscheduledInstrLists) {
    Table.reset();
    UnscheduledInstrs.assign(Region);
    separateDebugValues();
    calculateCriticalPathLength();
    MachineInstr *PreviousStore = nullptr;
    // Empty slots in a row: the first unscheduled instruction depends on
    // nothing unscheduled and waits at most for register reservations,
    // which run out after the table's length; a first instruction still
    // refused then is scheduled so that the loop ends.
    unsigned Stalls = 0;
    while (!UnscheduledInstrs.empty()) {
      MachineInstr *MI = nullptr;
      if (lookUpNextInstrCandidates())
        MI = selectNextInstr();
      else if (!UnscheduledInstrs.empty() && Stalls++ > Table.getLastSlot())
        MI = UnscheduledInstrs.front();
      if (MI) {
        Stalls = 0;
        scheduleInstr(MI);
        reserveMachineInstrResources(MI);
        // A store right before a memory access stays as it is.
        if (PreviousStore && hasMxrOperand(MI))
          Marked.insert(PreviousStore);
        PreviousStore = isStoreCombinableWithLoad(MI) ? MI : nullptr;
      } else {
        PreviousStore = nullptr;
      }
      Table.forwardSlot(1);
    }
  }
  UnscheduledInstrLists.clear();
}
