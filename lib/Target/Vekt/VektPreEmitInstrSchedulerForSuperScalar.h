//===- VektPreEmitInstrSchedulerForSuperScalar.h - Dual issue ---*- C++ -*-===//
//
// The pre-emission scheduler of ISA versions 2 and 3, which plans up to two
// instructions per cycle by the pipeline model: a primary, then a
// secondary that the model lets issue with it. The double-precision unit
// of version 3 is five pipelined stages in the reservation table.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTPREEMITINSTRSCHEDULERFORSUPERSCALAR_H
#define VELMOR_TARGET_VEKT_VEKTPREEMITINSTRSCHEDULERFORSUPERSCALAR_H

#include "VektInstrSchedulerForSuperScalar.h"
#include "VektPreEmitInstrScheduler.h"

namespace velmor {

class VektSubtarget;

class VektPreEmitInstrSchedulerForSuperScalar
    : public VektInstrSchedulerForSuperScalar,
      public VektPreEmitInstrScheduler {
public:
  explicit VektPreEmitInstrSchedulerForSuperScalar(const VektSubtarget &ST);

  bool runOnMachineFunction(llvm::MachineFunction &MF) override;

protected:
  llvm::MachineInstr *
  selectNextInstr(std::vector<llvm::MachineInstr *> &Candidates) override;
  unsigned accessCycle(const llvm::MachineOperand &Use) const override;
  bool executionUnitsAvailable(const llvm::MachineInstr *MI) const override;
  bool
  machineInstrResourcesAvailable(const llvm::MachineInstr *MI) const override;
  void planInstrOrdering(llvm::MachineBasicBlock *MBB) override;
  const TargetExecutionUnitRequests *
  executionUnitRequests(const llvm::MachineInstr *MI) const override;
  unsigned latency(const llvm::MachineOperand &Def) const override;

private:
  /// The reservation table has the double-precision unit's stages.
  bool HasDoublePrecisionUnit;
  /// The subtarget uses the Angu unit.
  bool UsesAngu;
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTPREEMITINSTRSCHEDULERFORSUPERSCALAR_H
