//===- VektInstrSchedulerForSuperScalar.h - Vekt issue pairs ----*- C++ -*-===//
//
// The choice of the two instructions of one issue cycle on the dual-issue
// Vekt cores, shared by the superscalar schedulers: the primary prefers
// short instructions that pair well and avoids the floating-point add and
// multiply groups, which the secondary then prefers; a pair must be
// allowed by the pipeline model, and the cycle after a single-precision
// result that passes the E2 stage admits only some instructions.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTINSTRSCHEDULERFORSUPERSCALAR_H
#define VELMOR_TARGET_VEKT_VEKTINSTRSCHEDULERFORSUPERSCALAR_H

#include "VektPipelineInfoForSuperScalar.h"

#include "velmor/CodeGen/MachineIR/IntraMBBLivenessAnalysis.h"

#include <vector>

namespace llvm {
class MachineInstr;
class TargetInstrInfo;
} // namespace llvm

namespace velmor {

class VektInstrSchedulerForSuperScalar {
public:
  virtual ~VektInstrSchedulerForSuperScalar() = default;

  /// Whether \p MI is short enough (2 or 3 bytes) to leave room for a
  /// second instruction in its cycle.
  virtual bool sizeAllowsSimultaneousIssue(const llvm::MachineInstr *MI) const;
  /// The scheduler's ordinary choice among \p Candidates.
  virtual llvm::MachineInstr *
  selectNextInstr(std::vector<llvm::MachineInstr *> &Candidates) = 0;

  /// Whether \p MI may issue with the cycle's primary (true before one).
  bool executionUnitsAvailable(const llvm::MachineInstr *MI) const;
  /// Whether \p MI would stall after an instruction passing the E2 stage.
  bool stallsAtE2Stage(const llvm::MachineInstr *MI) const;
  llvm::MachineInstr *
  selectPrimaryInstr(std::vector<llvm::MachineInstr *> &Candidates);
  llvm::MachineInstr *
  selectSecondaryInstr(std::vector<llvm::MachineInstr *> &Candidates);

protected:
  const VektPipelineInfoForSuperScalar *PipelineInfo = nullptr;
  const llvm::TargetInstrInfo *InstrInfo = nullptr;
  /// The block's definitions in their order before scheduling.
  IntraMBBLivenessAnalysis Liveness;
  /// The last instruction of the previous cycle passes the E2 stage.
  bool LastIssuePassesE2Stage = false;
  /// The size condition for pairing does not apply in this cycle.
  bool SizeLimitWaived = false;
  /// The instruction issued first in the current cycle, or null.
  llvm::MachineInstr *PrimaryInstr = nullptr;
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTINSTRSCHEDULERFORSUPERSCALAR_H
