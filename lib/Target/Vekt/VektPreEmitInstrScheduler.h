//===- VektPreEmitInstrScheduler.h - Vekt, before emission ------*- C++ -*-===//
//
// The Vekt part common to the pre-emission schedulers: a source register is
// available when it is free at the cycle the instruction reads it, memory
// accesses request the load/store unit, and the store followed by a memory
// access in the next slot is recorded for the pre-emission load combiner.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTPREEMITINSTRSCHEDULER_H
#define VELMOR_TARGET_VEKT_VEKTPREEMITINSTRSCHEDULER_H

#include "velmor/CodeGen/Scheduling/PreEmitInstrScheduler.h"

#include "llvm/ADT/BitVector.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/CodeGen/MachineInstr.h"

namespace velmor {

class VektPreEmitInstrScheduler : public PreEmitInstrScheduler {
public:
  static char ID;
  using PreEmitInstrScheduler::PreEmitInstrScheduler;

  llvm::StringRef getPassName() const override {
    return "Vekt pre-emit top down instruction scheduler";
  }
  bool runOnMachineFunction(llvm::MachineFunction &MF) override;

protected:
  /// True for the register stores to register-based and frame memory.
  bool isStoreCombinableWithLoad(const llvm::MachineInstr *MI) const {
    return CombinableStores.test(MI->getOpcode());
  }
  /// The cycle after issue at which use \p MO is read.
  virtual unsigned accessCycle(const llvm::MachineOperand &MO) const = 0;
  /// The load/store unit requests of \p MI, or null.
  virtual const TargetExecutionUnitRequests *
  executionUnitRequests(const llvm::MachineInstr *MI) const;
  virtual bool executionUnitsAvailable(const llvm::MachineInstr *MI) const;
  virtual void reserveMachineInstrResources(llvm::MachineInstr *MI);

  bool
  machineInstrResourcesAvailable(const llvm::MachineInstr *MI) const override;
  bool registersAvailable(const llvm::MachineInstr *MI) const;
  /// Whether \p MI requests the load/store unit.
  bool hasMxrOperand(const llvm::MachineInstr *MI) const;

private:
  /// The load/store request of each opcode that has one.
  llvm::DenseMap<unsigned, const TargetExecutionUnitRequests *> Requests;
  llvm::BitVector CombinableStores;
};

class VektSubtarget;

/// The pre-emission scheduler of \p ST's ISA version: single issue on
/// version 1, dual issue on versions 2 and 3.
llvm::FunctionPass *
createVektPreEmitInstrSchedulerPass(const VektSubtarget &ST);

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTPREEMITINSTRSCHEDULER_H
