//===- PreRegAllocInstrScheduler.cpp - Scheduler before allocation --------===//

#include "velmor/CodeGen/Scheduling/PreRegAllocInstrScheduler.h"
#include "velmor/CodeGen/AroundAllocation/TemporarilyKillDeadMarker.h"
#include "velmor/CodeGen/MachineIR/MachineInstrAdditions.h"
#include "velmor/CodeGen/MachineIR/MachineInstrDependencySet.h"
#include "velmor/CodeGen/Scheduling/TDTargetResourceReservationTable.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Target/VelmorInstrHooks.h"
#include "velmor/Target/VelmorTargetMachine.h"

#include "llvm/Analysis/AliasAnalysis.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineLoopInfo.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetRegisterInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"
#include "llvm/Support/CommandLine.h"

using namespace llvm;
using namespace velmor;

unsigned velmor::PreRegAllocInstrSchedulingWindowSize;

static cl::opt<unsigned, true> WindowSizeOpt(
    "prera-instruction-scheduling-window-size", cl::Hidden,
    cl::desc("Specifies pre-RA instruction scheduling window size."),
    cl::location(PreRegAllocInstrSchedulingWindowSize), cl::init(16));

PreRegAllocInstrScheduler::PreRegAllocInstrScheduler(char &ID)
    : MachineInstrScheduler(ID) {
  if (PreRegAllocInstrSchedulingWindowSize == 0)
    VELMOR_INTERNAL_ERROR("Should be positive.");
}

PreRegAllocInstrScheduler::~PreRegAllocInstrScheduler() = default;

void PreRegAllocInstrScheduler::addRegisterPressureInfo(
    const TargetRegisterClass *RC, const TargetRegisterInfo *RegInfo) {
  RegisterPressureInfos.emplace_back(RC, RegInfo);
}

void PreRegAllocInstrScheduler::getAnalysisUsage(AnalysisUsage &AU) const {
  AU.addRequired<MachineLoopInfo>();
  AU.addPreserved<MachineLoopInfo>();
  MachineInstrScheduler::getAnalysisUsage(AU);
}

void PreRegAllocInstrScheduler::enterFunction(MachineFunction &MF,
                                              MachineLoopInfo *Loops) {
  for (RegisterPressureInfo &Info : RegisterPressureInfos)
    Info.enterFunction(MF, Loops);
  Hooks = &static_cast<const VelmorTargetMachine &>(MF.getTarget())
               .getInstrHooks(MF.getFunction());
  // A row for every physical and virtual register of the function.
  RegisterIndex = DenseRegisterIndex(*MF.getSubtarget().getRegisterInfo(),
                                     &MF.getRegInfo());
  Table = std::make_unique<TDTargetResourceReservationTable>(
      getMaxInstrCompletionClocks(), 0, RegisterIndex.size() - 1);
}

bool PreRegAllocInstrScheduler::runOnMachineFunction(MachineFunction &MF) {
  enterFunction(MF, &getAnalysis<MachineLoopInfo>());
  bool Changed;
  {
    // The trackers and the kill updates read kill and dead flags.
    TemporarilyKillDeadMarker Marker(MF);
    Changed = MachineInstrScheduler::runOnMachineFunction(MF);
    Table.reset();
  }
  return Changed;
}

void PreRegAllocInstrScheduler::runOnMachineBasicBlock(MachineBasicBlock *MBB) {
  PressureMode = false;
  for (RegisterPressureInfo &Info : RegisterPressureInfos)
    PressureMode |= Info.enterBasicBlock(MBB);
  MachineInstrScheduler::runOnMachineBasicBlock(MBB);
}

unsigned PreRegAllocInstrScheduler::latency(const MachineOperand &MO) const {
  return getLatency(MO.getParent());
}

bool PreRegAllocInstrScheduler::isSchedulingHazard(
    const MachineInstr *MI) const {
  if (isPlaceHolder(*MI))
    VELMOR_INTERNAL_ERROR("Not supposed.");
  if (MI->isPHI() || MI->isCall() || MI->isTerminator() || MI->isInlineAsm() ||
      Hooks->writesProcessorState(MI->getDesc()))
    return true;
  unsigned Opcode = MI->getOpcode();
  if (Opcode == TII->getCallFrameSetupOpcode() ||
      Opcode == TII->getCallFrameDestroyOpcode())
    return true;
  if (Optional<DestSourcePair> Move = TII->isCopyInstr(*MI))
    return Move->Destination->getReg().isPhysical() ||
           Move->Source->getReg().isPhysical();
  return false;
}

void PreRegAllocInstrScheduler::pushInstrsToUnscheduledInstrLists(
    MachineBasicBlock *MBB) {
  if (!UnscheduledInstrLists.empty() || !UnscheduledInstrs.empty())
    VELMOR_INTERNAL_ERROR("Should be cleared here.");
  std::vector<MachineInstr *> Run;
  auto Close = [&] {
    if (!Run.empty())
      UnscheduledInstrLists.push_back(std::move(Run));
    Run.clear();
  };
  for (MachineInstr &MI : *MBB) {
    bool Hazard = isSchedulingHazard(&MI);
    if (Hazard)
      Close();
    Run.push_back(&MI);
    if (Hazard)
      Close();
  }
  Close();
}

void PreRegAllocInstrScheduler::separateDebugValues() {
  std::vector<MachineInstr *> Kept;
  bool SeenOther = false;
  for (MachineInstr *MI : UnscheduledInstrs) {
    if (isDeclare(*MI))
      VELMOR_INTERNAL_ERROR("DECLARE is not supported.");
    if (!isDBG_VALUE(*MI)) {
      SeenOther = true;
      Kept.push_back(MI);
    } else if (!SeenOther) {
      ScheduledInstrs.push_back(MI);
    } else {
      MI->eraseFromParent();
    }
  }
  UnscheduledInstrs.assign(Kept);
}

bool PreRegAllocInstrScheduler::requiresExtraCopyInstruction(
    const MachineInstr *MI) const {
  const MachineBasicBlock *MBB = MI->getParent();
  const MCInstrDesc &Desc = MI->getDesc();
  for (unsigned I = 0, E = MI->getNumExplicitOperands(); I != E; ++I) {
    const MachineOperand &MO = MI->getOperand(I);
    if (!MO.isReg() || !MO.getReg())
      continue;
    Register Reg = MO.getReg();
    if (MO.isDef()) {
      // The next value of a loop-carried register while the previous one
      // is still to be read.
      for (const MachineInstr &Phi : MBB->phis())
        for (unsigned J = 1, N = Phi.getNumOperands(); J < N; J += 2)
          if (Phi.getOperand(J).getReg() == Reg &&
              DependencySet->readsRegister(Phi.getOperand(0).getReg()))
            return true;
      continue;
    }
    if (I >= Desc.getNumOperands() ||
        Desc.getOperandConstraint(I, MCOI::TIED_TO) == -1 ||
        !MI->killsRegister(Reg) || !DependencySet->readsRegister(Reg))
      continue;
    // Commuting makes the other source the tied one when that source is
    // free of such reads.
    unsigned Tied = I, Other = TargetInstrInfo::CommuteAnyOperandIndex;
    if (Desc.isCommutable() && TII->findCommutedOpIndices(*MI, Tied, Other) &&
        Other != I && MI->getOperand(Other).isReg() &&
        MI->killsRegister(MI->getOperand(Other).getReg()) &&
        !DependencySet->readsRegister(MI->getOperand(Other).getReg()))
      continue;
    return true;
  }
  return false;
}

bool PreRegAllocInstrScheduler::registersAvailable(
    const MachineInstr *MI) const {
  for (unsigned I = 0, E = MI->getDesc().getNumOperands();
       I != E && I != MI->getNumOperands(); ++I) {
    const MachineOperand &MO = MI->getOperand(I);
    if (MO.isReg() && MO.getReg() && !MO.isDef() &&
        Table->registerReserved(RegisterIndex(MO.getReg()), 0))
      return false;
  }
  return true;
}

bool PreRegAllocInstrScheduler::machineInstrResourcesAvailable(
    const MachineInstr *MI) const {
  return registersAvailable(MI);
}

void PreRegAllocInstrScheduler::reserveMachineInstrRegister(Register Reg,
                                                            unsigned Cycles) {
  Table->reserveRegister(RegisterIndex(Reg), Cycles);
}

void PreRegAllocInstrScheduler::reserveMachineInstrRegisters(
    const MachineInstr *MI) {
  for (unsigned I = 0, E = MI->getDesc().getNumOperands();
       I != E && I != MI->getNumOperands(); ++I) {
    const MachineOperand &MO = MI->getOperand(I);
    if (MO.isReg() && MO.getReg() && MO.isDef())
      reserveMachineInstrRegister(MO.getReg(), latency(MO));
  }
}

void PreRegAllocInstrScheduler::updateRegisterPressureInfos(MachineInstr *MI) {
  for (RegisterPressureInfo &Info : RegisterPressureInfos)
    Info.update(MI, UnscheduledInstrs);
}

bool PreRegAllocInstrScheduler::isRegisterPressureWithinBudgetOfBasicBlock(
    MachineInstr *MI) const {
  for (const RegisterPressureInfo &Info : RegisterPressureInfos)
    if (!Info.isRegisterPressureWithinBudgetOfBasicBlock(MI, UnscheduledInstrs))
      return false;
  return true;
}

bool PreRegAllocInstrScheduler::increaseExtraRegisterPressureBudget() {
  bool Raised = false;
  for (RegisterPressureInfo &Info : RegisterPressureInfos)
    Raised |= Info.increaseExtraRegisterPressureBudget();
  return Raised;
}

void PreRegAllocInstrScheduler::cancelExtraRegisterPressureBudgetIncrease() {
  for (RegisterPressureInfo &Info : RegisterPressureInfos)
    Info.cancelExtraRegisterPressureBudgetIncrease();
}

void PreRegAllocInstrScheduler::clearRegisterPressureInfos() {
  for (RegisterPressureInfo &Info : RegisterPressureInfos)
    Info.clear();
}

bool PreRegAllocInstrScheduler::increaseRegisterPressure(MachineInstr *MI,
                                                         int &Decrease) const {
  if (Decrease != 0)
    VELMOR_INTERNAL_ERROR("Not supposed.");
  for (const RegisterPressureInfo &Info : RegisterPressureInfos) {
    int Increase = Info.getRegisterPressureIncrease(MI);
    if (Increase > 0)
      return true;
    Decrease -= Increase;
  }
  return false;
}

bool PreRegAllocInstrScheduler::lookUpNextInstrCandidates(
    bool &LimitedByPressure) {
  do {
    LimitedByPressure = false;
    NextInstrCandidates.clear();
    ImplicitDefs.clear();
    unsigned Visited = 0;
    for (MachineInstr *MI : UnscheduledInstrs) {
      if (Visited++ == PreRegAllocInstrSchedulingWindowSize)
        break;
      if (DependencySet->noneDependsOn(MI, false) &&
          !requiresExtraCopyInstruction(MI)) {
        if (MI->isImplicitDef())
          ImplicitDefs.push_back(MI);
        else if (!machineInstrResourcesAvailable(MI))
          ;
        else if (!isRegisterPressureWithinBudgetOfBasicBlock(MI))
          LimitedByPressure = true;
        else
          NextInstrCandidates.push_back(MI);
      }
      DependencySet->recordDependency(MI);
    }
    DependencySet->clear();
  } while (scheduleImplicitDefs());
  return !NextInstrCandidates.empty();
}

MachineInstr *
PreRegAllocInstrScheduler::selectNextInstrAvoidingRegisterPressureIncrease() {
  MachineInstr *Best = nullptr;
  int BestDecrease = 0;
  for (MachineInstr *MI : NextInstrCandidates) {
    int Decrease = 0;
    if (increaseRegisterPressure(MI, Decrease))
      continue;
    if (!Best || Decrease > BestDecrease) {
      Best = MI;
      BestDecrease = Decrease;
    }
  }
  return Best ? Best : NextInstrCandidates.front();
}

MachineInstr *PreRegAllocInstrScheduler::selectNextInstrByEffectiveLatency() {
  MachineInstr *Best = nullptr;
  unsigned BestLatency = 0;
  for (MachineInstr *MI : NextInstrCandidates) {
    unsigned Effective = getLatency(MI) - getIssue(MI);
    if (!Best || Effective > BestLatency) {
      Best = MI;
      BestLatency = Effective;
    }
  }
  return Best;
}

MachineInstr *PreRegAllocInstrScheduler::selectNextInstr() {
  return PressureMode ? selectNextInstrAvoidingRegisterPressureIncrease()
                      : selectNextInstrByEffectiveLatency();
}

void PreRegAllocInstrScheduler::commitInstr(MachineInstr *MI) {
  updateRegisterPressureInfos(MI);
  scheduleInstr(MI);
  reserveMachineInstrRegisters(MI);
  Table->forwardSlot(getIssue(MI));
}

void PreRegAllocInstrScheduler::planInstrOrdering(MachineBasicBlock *MBB) {
  ScheduledInstrs.clear();
  pushInstrsToUnscheduledInstrLists(MBB);
  unsigned MaxClocks = getMaxInstrCompletionClocks();
  for (const std::vector<MachineInstr *> &Region : UnscheduledInstrLists) {
    UnscheduledInstrs.assign(Region);
    separateDebugValues();
    if (UnscheduledInstrs.size() == 1) {
      MachineInstr *MI = UnscheduledInstrs.front();
      updateRegisterPressureInfos(MI);
      scheduleInstr(MI);
      continue;
    }
    // No reservation of an earlier region reaches this far.
    Table->forwardSlot(MaxClocks);
    // Empty slots in a row. The first unscheduled instruction depends on
    // nothing unscheduled, and every register reservation has run out
    // after the longest completion time: a first instruction still blocked
    // then is held back only by the budget or the target's resources, and
    // is scheduled so that the loop ends.
    unsigned Stalls = 0;
    while (!UnscheduledInstrs.empty()) {
      if (UnscheduledInstrs.size() == 1) {
        MachineInstr *MI = UnscheduledInstrs.front();
        updateRegisterPressureInfos(MI);
        scheduleInstr(MI);
        break;
      }
      bool Limited;
      if (lookUpNextInstrCandidates(Limited)) {
        commitInstr(selectNextInstr());
        Stalls = 0;
        continue;
      }
      if (UnscheduledInstrs.empty())
        break;
      if (Limited && increaseExtraRegisterPressureBudget())
        continue;
      cancelExtraRegisterPressureBudgetIncrease();
      if (Stalls++ > MaxClocks) {
        commitInstr(UnscheduledInstrs.front());
        Stalls = 0;
        continue;
      }
      Table->forwardSlot(1);
    }
  }
  clearRegisterPressureInfos();
  UnscheduledInstrLists.clear();
}
