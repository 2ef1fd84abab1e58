//===- MapOptTargetAnalyzerForCombinee.h ------------------------*- C++ -*-===//
//
// The analyser form of instructions that put an address into a register:
// such an instruction disappears when every reader of its result can
// address through the base register, and a target may otherwise rewrite it
// into a cheaper computation from the base register.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_MAPOPT_MAPOPTTARGETANALYZERFORCOMBINEE_H
#define VELMOR_CODEGEN_MAPOPT_MAPOPTTARGETANALYZERFORCOMBINEE_H

#include "velmor/CodeGen/MapOpt/MapOptTargetAnalyzer.h"

namespace llvm {
class TargetInstrInfo;
} // namespace llvm

namespace velmor {

struct CombineeInfo;

class BaseAddressSelection;

class MapOptTargetAnalyzerForCombinee : public MapOptTargetAnalyzer {
public:
  /// \p Selection gives the analysers of the readers of an address.
  explicit MapOptTargetAnalyzerForCombinee(
      const BaseAddressSelection &Selection)
      : Selection(Selection) {}
  ~MapOptTargetAnalyzerForCombinee() override;

  bool analyzeMapOptTarget(const llvm::MachineInstr &MI,
                           const llvm::MachineOperand &Op,
                           GlobalVariableAddressInfo &Info) const override;
  unsigned
  getOptimizedInstSizeInBytes(const llvm::MachineInstr &MI,
                              const BaseAddressInfo &Info) const override;
  void optimizeInst(llvm::MachineInstr &MI,
                    BaseAddressInfo &Info) const override;
  /// Whether every reader of \p MI's address addresses through the base
  /// register or disappears, and \p MI defines nothing else that lives.
  bool isCombinee(const llvm::MachineInstr &MI,
                  const BaseAddressInfo &Info) const override;

  bool isCombinerOperand(const llvm::MachineInstr &MI,
                         const llvm::MachineOperand &Op,
                         const BaseAddressInfo &Info) const override {
    return false;
  }
  bool isCombinerInstruction(const llvm::MachineInstr &MI,
                             const BaseAddressInfo &Info) const override {
    return false;
  }

  /// The opcode that replaces \p MI when it computes its address from the
  /// base register. A target whose isCombinerInstruction can be true
  /// supplies it; the base raises an internal error.
  virtual unsigned getOutputOpc(const llvm::MachineInstr &MI,
                                const BaseAddressInfo &Info) const;
  /// The combinee description of \p MI's opcode, or null.
  virtual const CombineeInfo *
  getCombineeInfo(const llvm::MachineInstr &MI) const = 0;
  /// Builds, in front of \p MI, the computation of its address as the base
  /// register of \p Info plus \p Distance, with \p Opcode (the answer of
  /// getOutputOpc). Supplied with getOutputOpc; the base raises an internal
  /// error.
  virtual void rewriteAddressLoad(llvm::MachineInstr &MI, BaseAddressInfo &Info,
                                  const llvm::TargetInstrInfo *TII,
                                  unsigned Opcode, long Distance) const;

  /// The distance from the base register's value to the address that
  /// \p MI loads.
  long
  getDistanceBetweenBaseAndReferringVariable(const llvm::MachineInstr &MI,
                                             const BaseAddressInfo &Info) const;
  /// Replaces \p MI by the target's computation of its address from the
  /// base register.
  void rewriteAddressLoad(llvm::MachineInstr &MI, BaseAddressInfo &Info) const;

protected:
  const BaseAddressSelection &Selection;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_MAPOPT_MAPOPTTARGETANALYZERFORCOMBINEE_H
