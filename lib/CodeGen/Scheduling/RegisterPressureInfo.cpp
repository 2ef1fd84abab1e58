//===- RegisterPressureInfo.cpp - Register pressure of one class ----------===//

#include "velmor/CodeGen/Scheduling/RegisterPressureInfo.h"
#include "velmor/CodeGen/MachineIR/DenseRegisterIndex.h"
#include "velmor/CodeGen/Scheduling/UnscheduledInstrList.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Target/VelmorRegisterHooks.h"
#include "velmor/Target/VelmorTargetMachine.h"

#include "llvm/ADT/STLExtras.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineLoopInfo.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/CodeGen/TargetRegisterInfo.h"
#include "llvm/Support/CommandLine.h"

#include <algorithm>

using namespace llvm;
using namespace velmor;

int velmor::PreRegAllocExtraRegisterPressureBudget;
int velmor::PreRegAllocMinRegisterPressureBudget;

static cl::opt<int, true> ExtraBudgetOpt(
    "prera-instruction-scheduling-extra-register-pressure-budget", cl::Hidden,
    cl::desc("Specifies extra register pressure budget in inner most loop on "
             "pre-RA scheduler."),
    cl::location(PreRegAllocExtraRegisterPressureBudget), cl::init(-1));
static cl::opt<int, true> MinBudgetOpt(
    "prera-instruction-scheduling-min-register-pressure-budget", cl::Hidden,
    cl::desc("Specifies minimum register pressure budget in BasicBlock on "
             "pre-RA scheduler."),
    cl::location(PreRegAllocMinRegisterPressureBudget), cl::init(-1));

/// Whether the registers of \p C are made of registers of \p RC: a wider
/// class whose first register has a sub-register in \p RC.
static bool isSuperRegisterClass(const TargetRegisterClass &C,
                                 const TargetRegisterClass &RC,
                                 const TargetRegisterInfo &TRI) {
  if (&C == &RC || C.getNumRegs() == 0 ||
      TRI.getSpillSize(C) <= TRI.getSpillSize(RC))
    return false;
  return any_of(TRI.subregs(C.getRegister(0)),
                [&](MCPhysReg Sub) { return RC.contains(Sub); });
}

RegisterPressureInfo::RegisterPressureInfo(const TargetRegisterClass *RC,
                                           const TargetRegisterInfo *TRI)
    : RC(RC), TRI(TRI) {
  TrackedClasses.insert(RC);
  for (const TargetRegisterClass *C : TRI->regclasses())
    if (isSuperRegisterClass(*C, *RC, *TRI))
      TrackedClasses.insert(C);
}

void RegisterPressureInfo::enterFunction(MachineFunction &MF,
                                         MachineLoopInfo *LI) {
  BitVector Own = TRI->getAllocatableSet(MF, RC);
  AllocatableRegs = Own;
  for (const TargetRegisterClass *C : TrackedClasses)
    if (C != RC)
      AllocatableRegs |= TRI->getAllocatableSet(MF, C);
  Loops = LI;
  MRI = &MF.getRegInfo();
  AllocatableCount = Own.count();
  if (PreRegAllocMinRegisterPressureBudget >= 0) {
    MinimumBudget = PreRegAllocMinRegisterPressureBudget;
    return;
  }
  // The registers of the class a function may use without saving them.
  const VelmorRegisterHooks *Hooks =
      static_cast<const VelmorTargetMachine &>(MF.getTarget())
          .getRegisterHooks(MF.getFunction());
  BitVector Saved = Hooks ? Hooks->getAtomicCalleeSavedRegs(MF)
                          : BitVector(TRI->getNumRegs());
  Saved &= Own;
  MinimumBudget = AllocatableCount - Saved.count();
}

int RegisterPressureInfo::getNumAtomicRegs(Register Reg) const {
  const TargetRegisterClass *C = Reg.isVirtual()
                                     ? MRI->getRegClass(Reg)
                                     : TRI->getMinimalPhysRegClass(Reg);
  return TRI->getSpillSize(*C) / TRI->getSpillSize(*RC);
}

bool RegisterPressureInfo::isAllocatableRegister(Register Reg) const {
  if (Reg.isVirtual())
    return TrackedClasses.count(MRI->getRegClass(Reg));
  return Reg.isPhysical() && AllocatableRegs.test(Reg);
}

bool RegisterPressureInfo::isImplicitlyDefined(Register Reg) const {
  if (!Reg.isVirtual())
    return false;
  const MachineInstr *Def = MRI->getVRegDef(Reg);
  return Def && Def->isImplicitDef();
}

bool RegisterPressureInfo::enterBasicBlock(const MachineBasicBlock *MBB) {
  if (!Increases.empty())
    VELMOR_INTERNAL_ERROR("Should be cleared here.");
  ExtraBudgetInUse = 0;
  int LiveIn = 0, Sum = 0, Peak = 0;
  DenseRegisterIndex Index(*TRI, MRI);
  BitVector Seen(Index.size());
  for (const MachineInstr &MI : *MBB) {
    // The values of PHIs count as live-in where they are read; a PHI
    // itself changes nothing when the scheduler commits it.
    if (MI.isPHI() || MI.isDebugInstr()) {
      Increases.try_emplace(&MI, 0);
      continue;
    }
    int Increase = 0;
    for (const MachineOperand &MO : MI.explicit_operands()) {
      if (!MO.isReg() || !MO.getReg() || !isAllocatableRegister(MO.getReg()) ||
          isImplicitlyDefined(MO.getReg()))
        continue;
      int N = getNumAtomicRegs(MO.getReg());
      unsigned I = Index(MO.getReg());
      if (MO.isDef()) {
        if (!MO.isDead()) {
          Increase += N;
          Seen.set(I);
        }
        continue;
      }
      if (!Seen.test(I)) {
        LiveIn += N;
        Seen.set(I);
      }
      if (MO.isKill())
        Increase -= N;
    }
    Increases.try_emplace(&MI, Increase);
    Sum += Increase;
    Peak = std::max(Peak, Sum);
  }
  CurrentPressure = LiveIn;
  Budget = std::max(LiveIn + Peak, MinimumBudget);
  const MachineLoop *L = Loops ? Loops->getLoopFor(MBB) : nullptr;
  if (L && L->isInnermost())
    MaxExtraBudget = PreRegAllocExtraRegisterPressureBudget >= 0
                         ? PreRegAllocExtraRegisterPressureBudget
                         : deriveMaxExtraBudget(AllocatableCount, Budget);
  else
    MaxExtraBudget = 0;
  return AllocatableCount < Budget + MaxExtraBudget;
}

int RegisterPressureInfo::deriveMaxExtraBudget(int AllocatableCount,
                                               int Budget) {
  return std::min(std::max(AllocatableCount - Budget, 1), 4);
}

int RegisterPressureInfo::getRegisterPressureIncrease(
    const MachineInstr *MI) const {
  auto It = Increases.find(MI);
  if (It == Increases.end())
    VELMOR_INTERNAL_ERROR("Not supposed.");
  return It->second;
}

int RegisterPressureInfo::entryOf(const MachineInstr *MI,
                                  const IncreaseMap &Updates) const {
  auto It = Updates.find(MI);
  return It != Updates.end() ? It->second : getRegisterPressureIncrease(MI);
}

void RegisterPressureInfo::getIncreaseUpdates(
    const MachineInstr *MI, const UnscheduledInstrList &Region,
    IncreaseMap &Updates) const {
  SmallVector<Register, 4> Killed;
  for (const MachineOperand &MO : MI->explicit_operands())
    if (MO.isReg() && MO.isUse() && MO.isKill() && MO.getReg() &&
        isAllocatableRegister(MO.getReg()) &&
        !isImplicitlyDefined(MO.getReg()) && !is_contained(Killed, MO.getReg()))
      Killed.push_back(MO.getReg());
  if (Killed.empty())
    return;
  Region.forEachBefore(MI, [&](MachineInstr *U) {
    for (const MachineOperand &MO : U->explicit_operands()) {
      if (!MO.isReg() || MO.isDef())
        continue;
      auto K = find(Killed, MO.getReg());
      if (K == Killed.end())
        continue;
      int N = getNumAtomicRegs(*K);
      int UEntry = entryOf(U, Updates) - N;
      int MIEntry = entryOf(MI, Updates) + N;
      Updates[U] = UEntry;
      Updates[MI] = MIEntry;
      Killed.erase(K);
    }
    return !Killed.empty();
  });
}

bool RegisterPressureInfo::isRegisterPressureWithinBudgetOfBasicBlock(
    const MachineInstr *MI, const UnscheduledInstrList &Region) const {
  IncreaseMap Updates;
  getIncreaseUpdates(MI, Region, Updates);
  int A = entryOf(MI, Updates);
  if (A < 1)
    return true;
  SmallVector<const MachineInstr *, 16> Before;
  Region.forEachBefore(MI, [&](MachineInstr *U) {
    Before.push_back(U);
    return true;
  });
  int Running = CurrentPressure + A, Peak = Running;
  for (const MachineInstr *U : reverse(Before)) {
    Running += entryOf(U, Updates);
    Peak = std::max(Peak, Running);
  }
  return Peak <= Budget + ExtraBudgetInUse;
}

void RegisterPressureInfo::update(const MachineInstr *MI,
                                  const UnscheduledInstrList &Region) {
  if (Region.front() != MI) {
    IncreaseMap Updates;
    getIncreaseUpdates(MI, Region, Updates);
    for (auto &U : Updates)
      Increases[U.first] = U.second;
  }
  CurrentPressure += getRegisterPressureIncrease(MI);
  PendingExtraIncreases = 0;
}

bool RegisterPressureInfo::increaseExtraRegisterPressureBudget() {
  if (ExtraBudgetInUse >= MaxExtraBudget)
    return false;
  ++ExtraBudgetInUse;
  ++PendingExtraIncreases;
  return true;
}

void RegisterPressureInfo::cancelExtraRegisterPressureBudgetIncrease() {
  ExtraBudgetInUse -= PendingExtraIncreases;
  PendingExtraIncreases = 0;
}
