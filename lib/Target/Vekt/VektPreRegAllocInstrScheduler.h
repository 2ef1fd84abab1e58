//===- VektPreRegAllocInstrScheduler.h - Vekt, before RA --------*- C++ -*-===//
//
// The Vekt pre-allocation list scheduler with single-issue numbers: every
// instruction issues in one cycle (a call-frame pseudo without adjustment
// in none), a load delivers its result after 2 cycles on ISA version 1 and
// after 4 on later versions. It watches the pressure of the general
// registers, of the double-precision registers with the 64-bit FPU and of
// the vector registers with the vector unit.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTPREREGALLOCINSTRSCHEDULER_H
#define VELMOR_TARGET_VEKT_VEKTPREREGALLOCINSTRSCHEDULER_H

#include "velmor/CodeGen/Scheduling/PreRegAllocInstrScheduler.h"

namespace velmor {

class VektSubtarget;

class VektPreRegAllocInstrScheduler : public PreRegAllocInstrScheduler {
public:
  static char ID;
  VektPreRegAllocInstrScheduler() : PreRegAllocInstrScheduler(ID) {}

  llvm::StringRef getPassName() const override {
    return "Pre RA Instruction Scheduler for Vekt";
  }
  /// Watches the register classes of the function's subtarget.
  bool runOnMachineFunction(llvm::MachineFunction &MF) override;

protected:
  unsigned getIssue(const llvm::MachineInstr *MI) const override;
  unsigned getLatency(const llvm::MachineInstr *MI) const override;
  unsigned getMaxInstrCompletionClocks() const override;

  const VektSubtarget *Subtarget = nullptr;
};

llvm::FunctionPass *createVektPreRegAllocInstrSchedulerPass();

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTPREREGALLOCINSTRSCHEDULER_H
