//===- IntraMBBAnalysis.h - Register queries within a block -----*- C++ -*-===//
//
// Two backward scans over one machine basic block, without live intervals
// or live variables: the nearest earlier use of a register, and whether a
// physical register holds a live value at an instruction. Registers match
// as LLVM's operand searches match them with register information. Debug
// values are passed over.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_MACHINEIR_INTRAMBBANALYSIS_H
#define VELMOR_CODEGEN_MACHINEIR_INTRAMBBANALYSIS_H

#include "llvm/CodeGen/MachineBasicBlock.h"

namespace llvm {
class TargetRegisterInfo;
} // namespace llvm

namespace velmor {

class IntraMBBAnalysis {
  const llvm::TargetRegisterInfo &TRI;

public:
  explicit IntraMBBAnalysis(const llvm::TargetRegisterInfo &TRI) : TRI(TRI) {}

  /// The first instruction of [\p I, \p E) (a backward walk) that reads
  /// \p Reg; null when there is none.
  llvm::MachineInstr *
  findLastRegisterUse(llvm::MachineBasicBlock::reverse_iterator I,
                      llvm::MachineBasicBlock::reverse_iterator E,
                      unsigned Reg) const;

  /// Whether physical register \p Reg holds a live value just before \p MI:
  /// decided by the nearest earlier definition (live unless dead) or
  /// killing use, else by the block's live-ins (\p Reg or a super-register).
  bool physRegIsAliveAt(unsigned Reg, const llvm::MachineInstr &MI) const;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_MACHINEIR_INTRAMBBANALYSIS_H
