//===- RegisterPressureInfo.h - Register pressure of one class --*- C++ -*-===//
//
// The register-pressure tracker of the pre-allocation scheduler. One
// tracker watches one register class: while a block is reordered, it keeps
// the number of registers of the class live at the scheduling point and
// tells whether scheduling an instruction next keeps the pressure within
// the block's budget. The budget is the peak pressure of the block's
// initial order, raised to a minimum; inside innermost loops a small extra
// budget may be granted step by step when the scheduler would stall.
//
// Pressure is counted in atomic registers, units of the tracked class's
// register size: a register pair of the class counts two.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_SCHEDULING_REGISTERPRESSUREINFO_H
#define VELMOR_CODEGEN_SCHEDULING_REGISTERPRESSUREINFO_H

#include "llvm/ADT/BitVector.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/CodeGen/Register.h"

namespace llvm {
class MachineBasicBlock;
class MachineFunction;
class MachineInstr;
class MachineLoopInfo;
class MachineRegisterInfo;
class TargetRegisterClass;
class TargetRegisterInfo;
} // namespace llvm

namespace velmor {

class UnscheduledInstrList;

/// The values of the options "prera-instruction-scheduling-extra-register-
/// pressure-budget" and "prera-instruction-scheduling-min-register-pressure-
/// budget"; negative values let the tracker derive the budget.
extern int PreRegAllocExtraRegisterPressureBudget;
extern int PreRegAllocMinRegisterPressureBudget;

class RegisterPressureInfo {
public:
  using IncreaseMap = llvm::DenseMap<const llvm::MachineInstr *, int>;

  /// A tracker of \p RC and the classes of its super-registers.
  RegisterPressureInfo(const llvm::TargetRegisterClass *RC,
                       const llvm::TargetRegisterInfo *TRI);

  /// Takes the allocatable registers and the minimum budget of \p MF.
  void enterFunction(llvm::MachineFunction &MF, llvm::MachineLoopInfo *Loops);
  /// Counts the initial order of \p MBB; returns whether the block is under
  /// pressure: the budget with the whole extra budget exceeds the
  /// allocatable registers.
  bool enterBasicBlock(const llvm::MachineBasicBlock *MBB);

  int getNumAtomicRegs(llvm::Register Reg) const;
  bool isAllocatableRegister(llvm::Register Reg) const;
  /// The change of pressure that scheduling \p MI causes.
  int getRegisterPressureIncrease(const llvm::MachineInstr *MI) const;
  /// Adds to \p Updates the corrected increases when \p MI is scheduled
  /// before the instructions preceding it in \p Region: the nearest earlier
  /// reader of each register \p MI kills takes over the kill.
  void getIncreaseUpdates(const llvm::MachineInstr *MI,
                          const UnscheduledInstrList &Region,
                          IncreaseMap &Updates) const;
  bool isRegisterPressureWithinBudgetOfBasicBlock(
      const llvm::MachineInstr *MI, const UnscheduledInstrList &Region) const;
  /// Commits the scheduling of \p MI, before it leaves \p Region.
  void update(const llvm::MachineInstr *MI, const UnscheduledInstrList &Region);
  /// Raises the extra budget in use by one while it is below its maximum.
  bool increaseExtraRegisterPressureBudget();
  /// Takes back the raises made since the last scheduled instruction.
  void cancelExtraRegisterPressureBudgetIncrease();
  /// Forgets the block.
  void clear() { Increases.clear(); }

  int getCurrentPressure() const { return CurrentPressure; }
  int getBudget() const { return Budget; }
  int getMinimumBudget() const { return MinimumBudget; }
  int getMaxExtraBudget() const { return MaxExtraBudget; }
  int getExtraBudgetInUse() const { return ExtraBudgetInUse; }
  int getAllocatableCount() const { return AllocatableCount; }

  /// The largest extra budget of a block of an innermost loop: the
  /// allocatable registers beyond the budget, at least 1 and at most 4.
  static int deriveMaxExtraBudget(int AllocatableCount, int Budget);

private:
  /// Whether \p Reg is a virtual register defined by an IMPLICIT_DEF.
  bool isImplicitlyDefined(llvm::Register Reg) const;
  int entryOf(const llvm::MachineInstr *MI, const IncreaseMap &Updates) const;

  llvm::BitVector AllocatableRegs;
  const llvm::TargetRegisterClass *RC;
  int CurrentPressure = 0;
  unsigned PendingExtraIncreases = 0;
  int ExtraBudgetInUse = 0;
  llvm::MachineLoopInfo *Loops = nullptr;
  int MaxExtraBudget = 0;
  IncreaseMap Increases;
  int MinimumBudget = 0;
  llvm::MachineRegisterInfo *MRI = nullptr;
  int AllocatableCount = 0;
  int Budget = 0;
  llvm::SmallPtrSet<const llvm::TargetRegisterClass *, 2> TrackedClasses;
  const llvm::TargetRegisterInfo *TRI;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_SCHEDULING_REGISTERPRESSUREINFO_H
