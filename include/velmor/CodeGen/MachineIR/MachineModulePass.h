//===- MachineModulePass.h - Passes over the machine module -----*- C++ -*-===//
//
// A module pass that works on the machine module of the IR module it runs
// on. Running one on a module without machine module is an internal error.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_MACHINEIR_MACHINEMODULEPASS_H
#define VELMOR_CODEGEN_MACHINEIR_MACHINEMODULEPASS_H

#include "velmor/CodeGen/MachineIR/MachineModule.h"

#include "llvm/Pass.h"

namespace velmor {

class MachineModulePass : public llvm::ModulePass {
public:
  explicit MachineModulePass(char &ID) : llvm::ModulePass(ID) {}

  /// Runs runOnMachineModule on the machine module of \p M.
  bool runOnModule(llvm::Module &M) override;
  /// Requires MachineModuleInfo, which owns the machine functions.
  void getAnalysisUsage(llvm::AnalysisUsage &AU) const override;

  virtual bool runOnMachineModule(MachineModule &MM) = 0;

  /// Walking helpers for derived passes; the base never calls them.
  virtual bool runOnTextSection(MachineModule::TextSection &S) {
    return false;
  }
  virtual bool runOnDataSection(MachineModule::DataSection &S) {
    return false;
  }
  virtual bool runOnMachineFunction(llvm::MachineFunction &MF) {
    return false;
  }
};

/// The last pass of every target's whole-file order: deletes the machine
/// module ("Machine Code Deleter for module").
llvm::Pass *createMachineModuleCodeDeleter();

} // namespace velmor

#endif // VELMOR_CODEGEN_MACHINEIR_MACHINEMODULEPASS_H
