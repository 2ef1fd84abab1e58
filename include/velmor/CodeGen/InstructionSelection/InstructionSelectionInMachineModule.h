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

#include "llvm/Pass.h"

namespace llvm {
class MachineInstr;
class MachineModuleInfo;
} // namespace llvm

namespace velmor {

class InstructionSelector;

class InstructionSelectionInMachineModule : public llvm::ModulePass {
public:
  explicit InstructionSelectionInMachineModule(char &ID)
      : llvm::ModulePass(ID) {}

  void getAnalysisUsage(llvm::AnalysisUsage &AU) const override;
  bool runOnModule(llvm::Module &M) override;

  /// Walks the machine function of every function of \p M, in the module's
  /// order. Returns whether some rewrite changed the code.
  bool runOnMachineModule(llvm::Module &M, llvm::MachineModuleInfo &MMI);

  /// The rewriter of \p MI, or null when it stays as it is. The pass owns
  /// the rewriters it returns.
  virtual InstructionSelector *getSelector(const llvm::MachineInstr &MI) {
    return nullptr;
  }
};

} // namespace velmor

#endif // VELMOR_CODEGEN_INSTRUCTIONSELECTION_INSTRUCTIONSELECTIONINMACHINEMODULE_H
