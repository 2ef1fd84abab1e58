//===- VektCPipelineInfo.h - Vekt ISA version 3 pipeline --------*- C++ -*-===//

#ifndef VELMOR_TARGET_VEKT_VEKTCPIPELINEINFO_H
#define VELMOR_TARGET_VEKT_VEKTCPIPELINEINFO_H

#include "VektPipelineInfoForSuperScalar.h"

namespace velmor {

/// The dual-issue model of ISA version 3: ISA version 2's groups plus the
/// double-precision unit, whose arithmetic reads its operands a cycle late
/// and takes up to 34 cycles.
class VektCPipelineInfo : public VektPipelineInfoForSuperScalar {
public:
  explicit VektCPipelineInfo(const VektSubtarget &ST)
      : VektPipelineInfoForSuperScalar(ST) {}

  unsigned accessCycle(const llvm::MachineOperand &Use,
                       const llvm::MachineInstr *First,
                       const IntraMBBLivenessAnalysis &Liveness) const override;
  unsigned getMaxInstrCompletionClocks() const override { return 35; }
  int getSimultaneousIssuePropriety(
      const llvm::MachineInstr *First,
      const llvm::MachineInstr *Second) const override;
  unsigned instrGroup(const llvm::MachineInstr *MI) const override;
  unsigned latency(const llvm::MachineOperand &Def) const override;
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTCPIPELINEINFO_H
