//===- PreEmitInstrScheduler.h - Before emission ----------------*- C++ -*-===//
//
// The base of the targets' list schedulers that run after allocation, just
// before emission. It cuts a block into regions after calls, terminators
// and instructions that must keep their place; holds the region's debug
// values aside and puts the leading ones back before their carrier;
// computes critical-path lengths from register and memory dependencies;
// looks up the ready instructions of a window; and reserves the registers
// an instruction writes for their latency in a top-down reservation table.
// The choice among the ready instructions is the target's.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_SCHEDULING_PREEMITINSTRSCHEDULER_H
#define VELMOR_CODEGEN_SCHEDULING_PREEMITINSTRSCHEDULER_H

#include "velmor/CodeGen/Scheduling/MachineInstrScheduler.h"
#include "velmor/CodeGen/Scheduling/TDTargetResourceReservationTable.h"

#include "llvm/ADT/DenseMap.h"

#include <deque>
#include <vector>

namespace velmor {

class VelmorInstrHooks;

/// The value of "preemit-instruction-scheduling-search-range-of-memory-
/// dependency".
extern unsigned PreEmitMemoryDependencySearchRange;

class PreEmitInstrScheduler : public MachineInstrScheduler {
public:
  /// A table of slot offsets 0 to \p LastSlot, units 0 to
  /// \p LastExecutionUnit and registers 0 to \p LastRegister. The window
  /// size must be positive.
  PreEmitInstrScheduler(char &ID, unsigned LastSlot, unsigned LastExecutionUnit,
                        unsigned LastRegister);

  bool runOnMachineFunction(llvm::MachineFunction &MF) override;
  void releaseMemory() override { CriticalPathLengths.clear(); }

protected:
  /// Whether the units and source registers of \p MI are free now.
  virtual bool
  machineInstrResourcesAvailable(const llvm::MachineInstr *MI) const = 0;
  /// Puts the held-aside debug values before \p MI when it is their
  /// carrier, else deletes them.
  void scheduleDebugValues(const llvm::MachineInstr *MI) override;
  /// Holds the leading debug values of the region aside; deletes the rest.
  void separateDebugValues() override;
  /// Fills the candidate list; true when it is not empty.
  virtual bool lookUpNextInstrCandidates();
  /// Cuts \p MBB into regions.
  virtual void pushInstrsToUnscheduledInstrLists(llvm::MachineBasicBlock *MBB);
  /// Reserves the aliases of the register \p Def writes.
  virtual void reserveRegisterAliases(const llvm::MachineOperand &Def);

  void lookUpNextInstrCandidatesAndSchedulableImplicitDefs();
  /// Fills the critical-path lengths of the unscheduled list.
  void calculateCriticalPathLength();
  unsigned getCriticalPathLengthFromRegisterDependency(
      const llvm::MachineInstr *MI, const std::vector<unsigned> &ReadLengths,
      const std::vector<unsigned> &WriteLengths) const;
  unsigned getCriticalPathLengthFromMemoryDependency(
      const llvm::MachineInstr *MI,
      const std::deque<llvm::MachineInstr *> &LaterMemoryInstrs);
  void recordCriticalPathLength(const llvm::MachineInstr *MI,
                                std::vector<unsigned> &ReadLengths,
                                std::vector<unsigned> &WriteLengths,
                                unsigned Length);
  /// The length of \p MI; one without a length counts 0.
  unsigned criticalPathLength(const llvm::MachineInstr *MI) const {
    return CriticalPathLengths.lookup(MI);
  }
  /// Reserves the registers \p MI writes for their latency.
  void reserveMachineInstrRegisters(const llvm::MachineInstr *MI);

  llvm::DenseMap<const llvm::MachineInstr *, unsigned> CriticalPathLengths;
  TDTargetResourceReservationTable Table;

private:
  const VelmorInstrHooks *Hooks = nullptr;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_SCHEDULING_PREEMITINSTRSCHEDULER_H
