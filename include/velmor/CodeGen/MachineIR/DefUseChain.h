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
// stale until the analysis runs again.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_MACHINEIR_DEFUSECHAIN_H
#define VELMOR_CODEGEN_MACHINEIR_DEFUSECHAIN_H

#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/CodeGen/MachineFunctionPass.h"
#include "llvm/CodeGen/MachineOperand.h"

#include <vector>

namespace velmor {

class DefUseChain : public llvm::MachineFunctionPass {
public:
  using OperandList = llvm::SmallVector<llvm::MachineOperand *, 4>;
  using ChainMap = llvm::DenseMap<const llvm::MachineOperand *, OperandList>;

  static char ID;

  DefUseChain();
  ~DefUseChain() override;

  llvm::StringRef getPassName() const override;
  void getAnalysisUsage(llvm::AnalysisUsage &AU) const override;
  void releaseMemory() override;
  /// Builds the chains of \p MF, replacing those of an earlier run.
  bool runOnMachineFunction(llvm::MachineFunction &MF) override;

  /// The definitions that reach use operand \p Use: those reaching the
  /// block's entry in ascending function order (pseudo definitions first),
  /// or the one definition before \p Use in its block. Empty for a debug or
  /// undef use that nothing reaches.
  const OperandList &defs(const llvm::MachineOperand *Use) const;
  /// The uses that definition operand \p Def reaches, in function order.
  const OperandList &uses(const llvm::MachineOperand *Def) const;

private:
  /// Fills LiveInPhysRegDefs: one pseudo definition, in ascending register
  /// order, per physical register that has a non-debug use and is live into
  /// the entry block or reserved.
  void createLiveInPhysRegDefs(const llvm::MachineFunction &MF);

  ChainMap DefToUses;
  const OperandList EmptyChain;
  std::vector<llvm::MachineOperand> LiveInPhysRegDefs;
  ChainMap UseToDefs;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_MACHINEIR_DEFUSECHAIN_H
