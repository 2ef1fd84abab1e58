//===- VektPipelineInfoForSuperScalar.h - Vekt dual-issue model -*- C++ -*-===//
//
// The pipeline model of the superscalar Vekt ISA versions: instruction
// groups and which pairs of groups issue in one cycle, issue cycles,
// result latencies, the cycle at which an operand is read, the E2-stage
// rule of the single-precision unit and the instruction types of the
// double-precision unit. The per-opcode classes are tables generated from
// VektPipelineClasses.txt. Each subtarget of ISA version 2 or 3 owns its
// model, so models of different versions live side by side.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTPIPELINEINFOFORSUPERSCALAR_H
#define VELMOR_TARGET_VEKT_VEKTPIPELINEINFOFORSUPERSCALAR_H

#include <memory>

namespace llvm {
class MachineInstr;
class MachineOperand;
class TargetSubtargetInfo;
} // namespace llvm

namespace velmor {

class IntraMBBLivenessAnalysis;
class VektSubtarget;

class VektPipelineInfoForSuperScalar {
public:
  /// Number of instruction groups; group 16 never pairs.
  static constexpr unsigned NumGroups = 17;

  /// What a pair of groups may do in one cycle (the entries of the
  /// simultaneous-issue maps).
  enum Propriety {
    PairReadsFlagsLate = 0,  ///< FLAGS from the first is read a cycle late.
    PairBlockedByDefs = 1,   ///< Any register from the first blocks.
    PairUnlessFlagsRead = 2, ///< 6 when the second reads FLAGS, else 1.
    PairReadsOthersLate = 3, ///< Other registers are read a cycle late.
    NoSuchGroup = 4,         ///< The group is not in this ISA version.
    PairReadsAllLate = 5,    ///< Every register is read a cycle late.
    NoPair = 6               ///< The second waits for the next cycle.
  };

  virtual ~VektPipelineInfoForSuperScalar() = default;

  /// The model of \p ST's ISA version; stops for version 1 and for a
  /// subtarget that is not Vekt's.
  static const VektPipelineInfoForSuperScalar &
  get(const llvm::TargetSubtargetInfo &ST);
  /// A new model for \p ST, or null for ISA version 1.
  static std::unique_ptr<VektPipelineInfoForSuperScalar>
  create(const VektSubtarget &ST);

  /// 0 or 1: the cycle after issue at which \p Use is read, when \p First
  /// (null if none) issued earlier in the same cycle; \p Liveness indexes
  /// the definitions of the block in its original order.
  virtual unsigned accessCycle(const llvm::MachineOperand &Use,
                               const llvm::MachineInstr *First,
                               const IntraMBBLivenessAnalysis &Liveness) const;
  /// The longest time from issue to completion; sizes reservation tables.
  virtual unsigned getMaxInstrCompletionClocks() const = 0;
  /// The map entry for \p First followed by \p Second in one cycle.
  virtual int
  getSimultaneousIssuePropriety(const llvm::MachineInstr *First,
                                const llvm::MachineInstr *Second) const = 0;
  /// The pipeline group 0-16 of \p MI.
  virtual unsigned instrGroup(const llvm::MachineInstr *MI) const;
  /// Cycles from issue during which the register defined by \p Def is not
  /// yet available.
  virtual unsigned latency(const llvm::MachineOperand &Def) const;

  /// Whether \p MI may issue in the cycle after an instruction that passes
  /// the E2 stage, as the first (\p AsFirst) or second of that cycle.
  bool canFollowInstrWhichPassesE2Stage(bool AsFirst,
                                        const llvm::MachineInstr *MI) const;
  /// The double-precision instruction type 0-12 (12: none) of \p MI.
  unsigned dpfpuInstructionType(const llvm::MachineInstr *MI) const;
  /// Cycles \p MI occupies the issue stage.
  unsigned issue(const llvm::MachineInstr *MI) const;
  /// Whether \p MI is a single-precision operation passing the E2 stage.
  bool passesE2Stage(const llvm::MachineInstr *MI) const;

protected:
  explicit VektPipelineInfoForSuperScalar(const VektSubtarget &ST)
      : Subtarget(&ST) {}

  /// The group the version-2 (\p ISA3 false) or version-3 model gives
  /// \p MI before the common classes, or -1.
  static int versionGroup(bool ISA3, const llvm::MachineInstr *MI);

  const VektSubtarget *Subtarget;
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTPIPELINEINFOFORSUPERSCALAR_H
