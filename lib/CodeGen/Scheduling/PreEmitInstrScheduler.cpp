//===- PreEmitInstrScheduler.cpp - Before emission ------------------------===//

#include "velmor/CodeGen/Scheduling/PreEmitInstrScheduler.h"
#include "velmor/CodeGen/MachineIR/MachineInstrAdditions.h"
#include "velmor/CodeGen/MachineIR/MachineInstrDependencySet.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Target/TargetMachineSettings.h"
#include "velmor/Target/VelmorInstrHooks.h"
#include "velmor/Target/VelmorTargetMachine.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetRegisterInfo.h"
#include "llvm/Support/CommandLine.h"

#include <algorithm>

using namespace llvm;
using namespace velmor;

unsigned velmor::PreEmitMemoryDependencySearchRange;

static cl::opt<unsigned, true> SearchRangeOpt(
    "preemit-instruction-scheduling-search-range-of-memory-dependency",
    cl::Hidden,
    cl::desc("Specifies pre-Emit instruction scheduling range of"
             "memory dependency."),
    cl::location(PreEmitMemoryDependencySearchRange), cl::init(48));

PreEmitInstrScheduler::PreEmitInstrScheduler(char &ID, unsigned LastSlot,
                                             unsigned LastExecutionUnit,
                                             unsigned LastRegister)
    : MachineInstrScheduler(ID),
      Table(LastSlot, LastExecutionUnit, LastRegister) {
  if (PreEmitInstrSchedulingWindowSize == 0)
    VELMOR_INTERNAL_ERROR("Should be positive.");
}

bool PreEmitInstrScheduler::runOnMachineFunction(MachineFunction &MF) {
  Hooks = &static_cast<const VelmorTargetMachine &>(MF.getTarget())
               .getInstrHooks(MF.getFunction());
  return MachineInstrScheduler::runOnMachineFunction(MF);
}

void PreEmitInstrScheduler::pushInstrsToUnscheduledInstrLists(
    MachineBasicBlock *MBB) {
  if (!UnscheduledInstrLists.empty() || !UnscheduledInstrs.empty())
    VELMOR_INTERNAL_ERROR("Should be cleared here.");
  std::vector<MachineInstr *> Run;
  for (MachineInstr &MI : *MBB) {
    if (MI.isPHI() || isPlaceHolder(MI))
      VELMOR_INTERNAL_ERROR("Not supposed.");
    Run.push_back(&MI);
    // Nothing moves across a call, a terminator, inline assembly or an
    // instruction that must keep its place.
    if (MI.isCall() || MI.isTerminator() || MI.isInlineAsm() ||
        Hooks->writesProcessorState(MI.getDesc())) {
      UnscheduledInstrLists.push_back(std::move(Run));
      Run.clear();
    }
  }
  if (!Run.empty())
    UnscheduledInstrLists.push_back(std::move(Run));
}

void PreEmitInstrScheduler::separateDebugValues() {
  if (!SeparatedDebugValues.empty())
    VELMOR_INTERNAL_ERROR("Not supposed");
  std::vector<MachineInstr *> Region = UnscheduledInstrs.toVector();
  std::vector<MachineInstr *> Kept;
  bool SeenOther = false;
  for (unsigned I = 0, E = Region.size(); I != E;) {
    MachineInstr *MI = Region[I];
    if (!velmor::isDebugValue(*MI)) {
      SeenOther = true;
      Kept.push_back(MI);
      ++I;
      continue;
    }
    // One run of debug values, before its carrier.
    unsigned End = I;
    for (; End != E && velmor::isDebugValue(*Region[End]); ++End)
      if (isDeclare(*Region[End]))
        VELMOR_INTERNAL_ERROR("DECLARE is not supported.");
    const DebugLoc &DL = MI->getDebugLoc();
    if (!DL)
      VELMOR_INTERNAL_ERROR("Not supposed");
    for (unsigned J = I; J != End; ++J)
      if (Region[J]->getDebugLoc() != DL)
        VELMOR_INTERNAL_ERROR("Not supposed");
    if (End == E || Region[End]->getDebugLoc() != DL)
      VELMOR_INTERNAL_ERROR("NG");
    for (unsigned J = I; J != End; ++J) {
      if (SeenOther)
        Region[J]->eraseFromParent();
      else
        SeparatedDebugValues.push_back(Region[J]);
    }
    I = End;
  }
  UnscheduledInstrs.assign(Kept);
}

void PreEmitInstrScheduler::scheduleDebugValues(const MachineInstr *MI) {
  if (SeparatedDebugValues.empty())
    return;
  bool Carried =
      MI->getDebugLoc() == SeparatedDebugValues.front()->getDebugLoc();
  for (MachineInstr *DV : SeparatedDebugValues) {
    if (Carried)
      ScheduledInstrs.push_back(DV);
    else
      DV->eraseFromParent();
  }
  SeparatedDebugValues.clear();
}

unsigned PreEmitInstrScheduler::getCriticalPathLengthFromRegisterDependency(
    const MachineInstr *MI, const std::vector<unsigned> &ReadLengths,
    const std::vector<unsigned> &WriteLengths) const {
  unsigned Length = 0;
  for (const MachineOperand &MO : MI->operands()) {
    if (!MO.isReg() || !MO.getReg() || MO.isDead())
      continue;
    unsigned R = MO.getReg();
    Length = std::max(Length, MO.isDef() ? ReadLengths[R] + latency(MO)
                                         : WriteLengths[R] + 1);
  }
  return Length;
}

unsigned PreEmitInstrScheduler::getCriticalPathLengthFromMemoryDependency(
    const MachineInstr *MI, const std::deque<MachineInstr *> &Later) {
  DependencySet->recordDependency(MI);
  unsigned Length = 0;
  for (MachineInstr *X : Later)
    if (!DependencySet->noneDependsOnMemoryAccessBy(X))
      Length = std::max(Length, CriticalPathLengths[X] + 1);
  DependencySet->clear();
  return Length;
}

void PreEmitInstrScheduler::recordCriticalPathLength(
    const MachineInstr *MI, std::vector<unsigned> &ReadLengths,
    std::vector<unsigned> &WriteLengths, unsigned Length) {
  CriticalPathLengths[MI] = Length;
  for (const MachineOperand &MO : MI->operands()) {
    if (!MO.isReg() || !MO.getReg())
      continue;
    std::vector<unsigned> &Lengths = MO.isDef() ? WriteLengths : ReadLengths;
    for (MCRegAliasIterator A(MO.getReg(), TRI, true); A.isValid(); ++A)
      Lengths[*A] = std::max(Lengths[*A], Length);
  }
}

void PreEmitInstrScheduler::calculateCriticalPathLength() {
  std::vector<unsigned> ReadLengths(TRI->getNumRegs()),
      WriteLengths(TRI->getNumRegs());
  CriticalPathLengths.clear();
  std::deque<MachineInstr *> MemoryInstrs;
  std::vector<MachineInstr *> Region = UnscheduledInstrs.toVector();
  for (MachineInstr *MI : reverse(Region)) {
    unsigned Length = getCriticalPathLengthFromRegisterDependency(
        MI, ReadLengths, WriteLengths);
    if (DependencySet->accessMemory(MI)) {
      Length = std::max(
          Length, getCriticalPathLengthFromMemoryDependency(MI, MemoryInstrs));
      MemoryInstrs.push_back(MI);
      if (MemoryInstrs.size() > PreEmitMemoryDependencySearchRange)
        MemoryInstrs.pop_front();
    }
    recordCriticalPathLength(MI, ReadLengths, WriteLengths, Length);
  }
}

void PreEmitInstrScheduler::
    lookUpNextInstrCandidatesAndSchedulableImplicitDefs() {
  NextInstrCandidates.clear();
  ImplicitDefs.clear();
  unsigned Visited = 0;
  for (MachineInstr *MI : UnscheduledInstrs) {
    if (Visited++ == PreEmitInstrSchedulingWindowSize)
      break;
    if (DependencySet->noneDependsOn(MI, false)) {
      if (MI->isImplicitDef())
        ImplicitDefs.push_back(MI);
      else if (machineInstrResourcesAvailable(MI))
        NextInstrCandidates.push_back(MI);
    }
    DependencySet->recordDependency(MI);
  }
  DependencySet->clear();
}

bool PreEmitInstrScheduler::lookUpNextInstrCandidates() {
  do
    lookUpNextInstrCandidatesAndSchedulableImplicitDefs();
  while (scheduleImplicitDefs());
  return !NextInstrCandidates.empty();
}

void PreEmitInstrScheduler::reserveRegisterAliases(const MachineOperand &Def) {
  if (!TRI)
    VELMOR_INTERNAL_ERROR("Not supposed.");
  unsigned Cycles = latency(Def);
  for (MCRegAliasIterator A(Def.getReg(), TRI, false); A.isValid(); ++A)
    Table.reserveRegister(*A, Cycles);
}

void PreEmitInstrScheduler::reserveMachineInstrRegisters(
    const MachineInstr *MI) {
  for (const MachineOperand &MO : MI->operands()) {
    if (!MO.isReg() || !MO.getReg() || !MO.isDef())
      continue;
    Table.reserveRegister(MO.getReg(), latency(MO));
    reserveRegisterAliases(MO);
  }
}
