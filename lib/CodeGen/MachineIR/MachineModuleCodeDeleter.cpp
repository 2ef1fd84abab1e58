//===- MachineModuleCodeDeleter.cpp - Delete the machine module -----------===//
//
// Runs after LLVM's per-function deleter has freed the machine functions
// and drops what the machine module kept for the module.
//
//===----------------------------------------------------------------------===//

#include "velmor/CodeGen/MachineIR/MachineModulePass.h"

using namespace llvm;
using namespace velmor;

namespace {
class MachineModuleCodeDeleter : public MachineModulePass {
public:
  static char ID;
  MachineModuleCodeDeleter() : MachineModulePass(ID) {}

  StringRef getPassName() const override {
    return "Machine Code Deleter for module";
  }

  bool runOnMachineModule(MachineModule &MM) override {
    MachineModule::destruct(MM.getModule());
    return true;
  }
};
} // namespace

char MachineModuleCodeDeleter::ID = 0;

Pass *velmor::createMachineModuleCodeDeleter() {
  return new MachineModuleCodeDeleter();
}
