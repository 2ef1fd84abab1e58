//===- MachineInstrScheduler.h - List-scheduler base ------------*- C++ -*-===//
//
// A machine-function pass that schedules each block on its own, top-down:
// a derived class plans the block's new order by appending instructions to
// the scheduled sequence through scheduleInstr; the base then relinks the
// block in that order and keeps kill flags right as instructions move. One
// dependency set serves the whole function while the pass runs.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_SCHEDULING_MACHINEINSTRSCHEDULER_H
#define VELMOR_CODEGEN_SCHEDULING_MACHINEINSTRSCHEDULER_H

#include "velmor/CodeGen/Scheduling/UnscheduledInstrList.h"

#include "llvm/CodeGen/MachineFunctionPass.h"

#include <vector>

namespace llvm {
class MachineOperand;
class TargetInstrInfo;
class TargetMachine;
class TargetRegisterInfo;
} // namespace llvm

namespace velmor {

class MachineInstrDependencySet;

class MachineInstrScheduler : public llvm::MachineFunctionPass {
public:
  explicit MachineInstrScheduler(char &ID) : MachineFunctionPass(ID) {}

  /// Requires and preserves the alias analysis; preserves the CFG.
  void getAnalysisUsage(llvm::AnalysisUsage &AU) const override;
  /// Schedules every block in layout order; always reports a change.
  bool runOnMachineFunction(llvm::MachineFunction &MF) override;

protected:
  /// Cycles after which the value of def operand \p MO can be read.
  virtual unsigned latency(const llvm::MachineOperand &MO) const = 0;
  /// Fills the scheduled sequence with every instruction of \p MBB once.
  virtual void planInstrOrdering(llvm::MachineBasicBlock *MBB) = 0;
  /// Called before \p MI is appended to the scheduled sequence.
  virtual void scheduleDebugValues(const llvm::MachineInstr *MI) = 0;
  /// Takes the debug values out of the unscheduled list.
  virtual void separateDebugValues() = 0;
  /// Plans \p MBB, then rebuilds it in the planned order.
  virtual void runOnMachineBasicBlock(llvm::MachineBasicBlock *MBB);

  /// Relinks the instructions of \p MBB in the order of the scheduled
  /// sequence, which must hold each of them once.
  void reorderInstrs(llvm::MachineBasicBlock *MBB);
  /// Appends \p MI (after its debug values) to the schedule, moves its
  /// kills to unscheduled readers and takes it out of the unscheduled list.
  void scheduleInstr(llvm::MachineInstr *MI);
  /// Schedules the implicit-definition list; true when it was not empty.
  bool scheduleImplicitDefs();
  /// Moves the kill flags of the just-scheduled \p MI to the nearest
  /// unscheduled reader before it in the initial order, which now comes
  /// after it.
  void updateKills(llvm::MachineInstr *MI);

  /// The set of the function being scheduled; null outside the pass.
  MachineInstrDependencySet *DependencySet = nullptr;
  std::vector<llvm::MachineInstr *> NextInstrCandidates;
  std::vector<llvm::MachineInstr *> ImplicitDefs;
  std::vector<llvm::MachineInstr *> ScheduledInstrs;
  const llvm::TargetInstrInfo *TII = nullptr;
  const llvm::TargetMachine *TM = nullptr;
  const llvm::TargetRegisterInfo *TRI = nullptr;
  std::vector<llvm::MachineInstr *> SeparatedDebugValues;
  UnscheduledInstrList UnscheduledInstrs;
  /// The regions of the current block, in block order.
  std::vector<std::vector<llvm::MachineInstr *>> UnscheduledInstrLists;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_SCHEDULING_MACHINEINSTRSCHEDULER_H
