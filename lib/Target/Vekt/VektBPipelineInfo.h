//===- VektBPipelineInfo.h - Vekt ISA version 2 pipeline --------*- C++ -*-===//

#ifndef VELMOR_TARGET_VEKT_VEKTBPIPELINEINFO_H
#define VELMOR_TARGET_VEKT_VEKTBPIPELINEINFO_H

#include "VektPipelineInfoForSuperScalar.h"

namespace velmor {

/// The dual-issue model of ISA version 2, which has no double-precision
/// unit and no groups of its own for the conditional bit moves and sets.
class VektBPipelineInfo : public VektPipelineInfoForSuperScalar {
public:
  explicit VektBPipelineInfo(const VektSubtarget &ST)
      : VektPipelineInfoForSuperScalar(ST) {}

  unsigned getMaxInstrCompletionClocks() const override { return 18; }
  int getSimultaneousIssuePropriety(
      const llvm::MachineInstr *First,
      const llvm::MachineInstr *Second) const override;
  unsigned instrGroup(const llvm::MachineInstr *MI) const override;
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTBPIPELINEINFO_H
