//===- DefUseChain.h - Register def-use chains of a function ----*- C++ -*-===//
//
// Links every register use operand of a machine function to the definition
// operands that can reach it, and every definition to the uses it reaches,
// for virtual and physical registers alike (classic reaching definitions).
// Physical registers that the function reads and that are live into it or
// reserved get pseudo definitions, owned by the analysis and without a
// parent instruction, that stand for their values at the function's entry.
//
// Only register operands count: a definition is a register operand with the
// definition flag, a use one without; implicit, dead, kill, undef and debug
// flags and sub-register indexes do not change the chains. A definition of
// a physical register reaches uses of its sub-registers; a definition of a
// sub-register ends the values of its super-registers. When one instruction
// defines a register and one of its super-registers, the narrower
// definition reaches nothing.
//
// The chains are not kept up to date: after the function changes they are
// stale until the analysis runs again. The lists stay valid until the next
// run, releaseMemory or the destruction of the analysis.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_MACHINEIR_DEFUSECHAIN_H
#define VELMOR_CODEGEN_MACHINEIR_DEFUSECHAIN_H

#include "llvm/ADT/ArrayRef.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/CodeGen/MachineFunctionPass.h"
#include "llvm/CodeGen/MachineOperand.h"

#include <memory>
#include <utility>
#include <vector>

namespace velmor {

class DefUseChain : public llvm::MachineFunctionPass {
public:
  using OperandList = llvm::ArrayRef<llvm::MachineOperand *>;

  static char ID;

  DefUseChain();
  ~DefUseChain() override;

  llvm::StringRef getPassName() const override;
  void getAnalysisUsage(llvm::AnalysisUsage &AU) const override;
  /// Drops the chains and the pseudo definitions.
  void releaseMemory() override;
  /// Builds the chains of \p MF, replacing those of an earlier run.
  bool runOnMachineFunction(llvm::MachineFunction &MF) override;

  /// The definitions that reach use operand \p Use: those reaching the
  /// block's entry in ascending function order (pseudo definitions first),
  /// or the one definition before \p Use in its block. Empty for a debug or
  /// undef use that nothing reaches.
  OperandList defs(const llvm::MachineOperand *Use) const;
  /// The uses that definition operand \p Def reaches, in function order.
  OperandList uses(const llvm::MachineOperand *Def) const;

  /// The working storage of a run, kept from run to run so that a run
  /// allocates only when its function is larger than any before.
  class Builder;

private:
  /// Fills LiveInPhysRegDefs: one pseudo definition, in ascending register
  /// order, per physical register that has a non-debug use and is live into
  /// the entry block or reserved.
  void createLiveInPhysRegDefs(const llvm::MachineFunction &MF);
  /// The slot of \p MO; false when \p MO is no operand of the last run.
  bool findSlot(const llvm::MachineOperand &MO, unsigned &Slot) const;

  /// Every operand of the function has a slot: those of an instruction
  /// follow its first slot (the map holds it and the operand count), the
  /// pseudo definitions follow all instructions' operands.
  llvm::DenseMap<const llvm::MachineInstr *, std::pair<unsigned, unsigned>>
      FirstSlot;
  unsigned NumInstrSlots = 0;
  /// The definitions of slot S: DefsOfUse[DefsBegin[S], DefsBegin[S + 1]).
  std::vector<unsigned> DefsBegin;
  std::vector<llvm::MachineOperand *> DefsOfUse;
  /// The uses of slot S: UsesOfDef[UsesBegin[S], UsesBegin[S + 1]).
  std::vector<unsigned> UsesBegin;
  std::vector<llvm::MachineOperand *> UsesOfDef;
  std::vector<llvm::MachineOperand> LiveInPhysRegDefs;
  std::unique_ptr<Builder> Work;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_MACHINEIR_DEFUSECHAIN_H
