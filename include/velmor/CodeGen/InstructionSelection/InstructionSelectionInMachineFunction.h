//===- InstructionSelectionInMachineFunction.h ------------------*- C++ -*-===//
//
// The base of the targets' re-selection passes over one function: every
// instruction is offered, in layout order, to the rewriter that the
// target's getSelector chooses for it.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_INSTRUCTIONSELECTION_INSTRUCTIONSELECTIONINMACHINEFUNCTION_H
#define VELMOR_CODEGEN_INSTRUCTIONSELECTION_INSTRUCTIONSELECTIONINMACHINEFUNCTION_H

#include "llvm/ADT/STLFunctionalExtras.h"
#include "llvm/CodeGen/MachineFunctionPass.h"

namespace velmor {

class InstructionSelector;

class InstructionSelectionInMachineFunction : public llvm::MachineFunctionPass {
public:
  explicit InstructionSelectionInMachineFunction(char &ID)
      : llvm::MachineFunctionPass(ID) {}

  bool runOnMachineFunction(llvm::MachineFunction &MF) override;

  /// The rewriter of \p MI, or null when it stays as it is. The pass owns
  /// the rewriters it returns.
  virtual InstructionSelector *getSelector(llvm::MachineInstr &MI) {
    return nullptr;
  }

  /// Offers every instruction of \p MF, blocks in layout order, to the
  /// rewriter that \p GetSelector chooses. The instruction after a
  /// rewritten one is read only after the rewrite, so that instructions
  /// and blocks inserted behind it are offered too, and those inserted
  /// before it are not. Returns whether some rewrite changed the function.
  static bool selectInstructions(
      llvm::MachineFunction &MF,
      llvm::function_ref<InstructionSelector *(llvm::MachineInstr &)>
          GetSelector);
};

} // namespace velmor

#endif // VELMOR_CODEGEN_INSTRUCTIONSELECTION_INSTRUCTIONSELECTIONINMACHINEFUNCTION_H
