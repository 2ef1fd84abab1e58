//===- PreRegAllocInstrScheduler.h - Before allocation ----------*- C++ -*-===//
//
// The base of the targets' list schedulers that run before register
// allocation. Each block is cut into regions at instructions that must not
// move; within a region the scheduler repeatedly picks one of the ready
// instructions of a window at the region's head. An instruction is ready
// only if scheduling it keeps every watched register class within its
// budget (RegisterPressureInfo); blocks under pressure prefer the candidate
// that frees most registers, others the longest effective latency. A
// register written by a scheduled instruction stays reserved for the
// instruction's latency in a top-down reservation table.
//
// A target supplies the issue cycles, the latencies and the longest
// completion time, and names the register classes to watch.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_SCHEDULING_PREREGALLOCINSTRSCHEDULER_H
#define VELMOR_CODEGEN_SCHEDULING_PREREGALLOCINSTRSCHEDULER_H

#include "velmor/CodeGen/MachineIR/DenseRegisterIndex.h"
#include "velmor/CodeGen/Scheduling/MachineInstrScheduler.h"
#include "velmor/CodeGen/Scheduling/RegisterPressureInfo.h"

#include <memory>

namespace llvm {
class MachineLoopInfo;
} // namespace llvm
#include <vector>

namespace velmor {

class TDTargetResourceReservationTable;
class VelmorInstrHooks;

/// The value of "prera-instruction-scheduling-window-size".
extern unsigned PreRegAllocInstrSchedulingWindowSize;

class PreRegAllocInstrScheduler : public MachineInstrScheduler {
public:
  /// The window size must be positive.
  explicit PreRegAllocInstrScheduler(char &ID);
  ~PreRegAllocInstrScheduler() override;

  /// Watches the pressure of \p RC in every block.
  void addRegisterPressureInfo(const llvm::TargetRegisterClass *RC,
                               const llvm::TargetRegisterInfo *TRI);

  void getAnalysisUsage(llvm::AnalysisUsage &AU) const override;
  bool runOnMachineFunction(llvm::MachineFunction &MF) override;

protected:
  /// Cycles by which issuing \p MI advances the current slot.
  virtual unsigned getIssue(const llvm::MachineInstr *MI) const = 0;
  /// Cycles after issue until the results of \p MI can be read.
  virtual unsigned getLatency(const llvm::MachineInstr *MI) const = 0;
  /// The longest completion time of any instruction.
  virtual unsigned getMaxInstrCompletionClocks() const = 0;
  /// Default: the registers \p MI reads are not reserved.
  virtual bool
  machineInstrResourcesAvailable(const llvm::MachineInstr *MI) const;

  /// Default: getLatency of the operand's instruction.
  unsigned latency(const llvm::MachineOperand &MO) const override;
  void planInstrOrdering(llvm::MachineBasicBlock *MBB) override;
  void scheduleDebugValues(const llvm::MachineInstr *) override {}
  /// Leading debug values keep their place; later ones are deleted.
  void separateDebugValues() override;
  /// Enters the block in every tracker, then plans and rebuilds it.
  void runOnMachineBasicBlock(llvm::MachineBasicBlock *MBB) override;

  /// Enters \p MF in every tracker and makes the reservation table, with
  /// a register row for every register of \p MF.
  void enterFunction(llvm::MachineFunction &MF, llvm::MachineLoopInfo *Loops);
  /// Cuts \p MBB into regions; each hazard forms a region of its own.
  void pushInstrsToUnscheduledInstrLists(llvm::MachineBasicBlock *MBB);
  /// Fills the candidate list from the window; \p LimitedByPressure tells
  /// whether the budget held back an otherwise ready instruction.
  bool lookUpNextInstrCandidates(bool &LimitedByPressure);
  llvm::MachineInstr *selectNextInstr();
  llvm::MachineInstr *selectNextInstrAvoidingRegisterPressureIncrease();
  llvm::MachineInstr *selectNextInstrByEffectiveLatency();

  /// Instructions nothing may cross: PHIs, calls, terminators, inline
  /// assembly, call-frame set-up and destruction, instructions that must
  /// keep their place, and moves from or to a physical register.
  bool isSchedulingHazard(const llvm::MachineInstr *MI) const;
  /// Whether scheduling \p MI before the recorded window instructions
  /// would make the two-address or PHI lowering insert a copy.
  bool requiresExtraCopyInstruction(const llvm::MachineInstr *MI) const;
  bool registersAvailable(const llvm::MachineInstr *MI) const;
  void reserveMachineInstrRegisters(const llvm::MachineInstr *MI);
  void reserveMachineInstrRegister(llvm::Register Reg, unsigned Cycles);

  void updateRegisterPressureInfos(llvm::MachineInstr *MI);
  bool isRegisterPressureWithinBudgetOfBasicBlock(llvm::MachineInstr *MI) const;
  bool increaseExtraRegisterPressureBudget();
  void cancelExtraRegisterPressureBudgetIncrease();
  void clearRegisterPressureInfos();
  /// Whether \p MI raises the pressure of a class; otherwise \p Decrease
  /// (0 on entry) receives the total decrease.
  bool increaseRegisterPressure(llvm::MachineInstr *MI, int &Decrease) const;

  /// Schedules \p MI: trackers, schedule, registers, slot.
  void commitInstr(llvm::MachineInstr *MI);

  std::vector<RegisterPressureInfo> RegisterPressureInfos;
  bool PressureMode = false;
  std::unique_ptr<TDTargetResourceReservationTable> Table;

private:
  DenseRegisterIndex RegisterIndex;
  const VelmorInstrHooks *Hooks = nullptr;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_SCHEDULING_PREREGALLOCINSTRSCHEDULER_H
