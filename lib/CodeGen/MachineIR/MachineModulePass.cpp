//===- MachineModulePass.cpp - Passes over the machine module -------------===//

#include "velmor/CodeGen/MachineIR/MachineModulePass.h"

#include "llvm/CodeGen/MachineModuleInfo.h"
#include "llvm/IR/Module.h"

using namespace llvm;
using namespace velmor;

bool MachineModulePass::runOnModule(Module &M) {
  return runOnMachineModule(*MachineModule::get(&M));
}

void MachineModulePass::getAnalysisUsage(AnalysisUsage &AU) const {
  AU.addRequired<MachineModuleInfoWrapperPass>();
  AU.addPreserved<MachineModuleInfoWrapperPass>();
}
