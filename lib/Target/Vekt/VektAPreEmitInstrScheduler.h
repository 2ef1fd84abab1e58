//===- VektAPreEmitInstrScheduler.h - Vekt ISA 1, pre-emit ------*- C++ -*-===//
//
// The pre-emission scheduler of ISA version 1, which issues one instruction
// per cycle: loads deliver their register after 2 cycles, the register
// source of an operation with a memory source is read one cycle after
// issue, and the candidate on the longest critical path goes first.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTAPREEMITINSTRSCHEDULER_H
#define VELMOR_TARGET_VEKT_VEKTAPREEMITINSTRSCHEDULER_H

#include "VektPreEmitInstrScheduler.h"

namespace velmor {

class VektAPreEmitInstrScheduler : public VektPreEmitInstrScheduler {
public:
  VektAPreEmitInstrScheduler();

  bool runOnMachineFunction(llvm::MachineFunction &MF) override;

protected:
  unsigned latency(const llvm::MachineOperand &Def) const override;
  unsigned accessCycle(const llvm::MachineOperand &Use) const override;
  void planInstrOrdering(llvm::MachineBasicBlock *MBB) override;
  llvm::MachineInstr *selectNextInstr();

private:
  llvm::BitVector Loads;
  llvm::BitVector BitOperations;
  llvm::BitVector Comparisons;
  llvm::BitVector TiedMemorySources;
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTAPREEMITINSTRSCHEDULER_H
