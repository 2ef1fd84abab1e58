//===- InstructionSelectionInMachineModule.h --------------------*- C++ -*-===//
//
// The base of the targets' re-selection passes over the whole module: the
// functions' instructions are offered to the target's rewriters as in the
// function-level pass. Rewriters change instructions in place; nothing is
// erased.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_INSTRUCTIONSELECTION_INSTRUCTIONSELECTIONINMACHINEMODULE_H
#define VELMOR_CODEGEN_INSTRUCTIONSELECTION_INSTRUCTIONSELECTIONINMACHINEMODULE_H

#include "velmor/CodeGen/MachineIR/MachineModulePass.h"

namespace llvm {
class MachineInstr;
} // namespace llvm

namespace velmor {

class InstructionSelector;

class InstructionSelectionInMachineModule : public MachineModulePass {
public:
  explicit InstructionSelectionInMachineModule(char &ID)
      : MachineModulePass(ID) {}

  /// Walks every machine function of \p MM, text section by text section
  /// in their order. Returns whether some rewrite changed the code; nothing
  /// is erased.
  bool runOnMachineModule(MachineModule &MM) override;

  /// The rewriter of \p MI, or null when it stays as it is. The pass owns
  /// the rewriters it returns.
  virtual InstructionSelector *getSelector(const llvm::MachineInstr &MI) {
    return nullptr;
  }
};

} // namespace velmor

#endif // VELMOR_CODEGEN_INSTRUCTIONSELECTION_INSTRUCTIONSELECTIONINMACHINEMODULE_H
