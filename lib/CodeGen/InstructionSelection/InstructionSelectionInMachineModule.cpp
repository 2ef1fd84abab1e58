//===- InstructionSelectionInMachineModule.cpp ----------------------------===//

#include "velmor/CodeGen/InstructionSelection/InstructionSelectionInMachineModule.h"
#include "velmor/CodeGen/InstructionSelection/InstructionSelectionInMachineFunction.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineModuleInfo.h"
#include "llvm/IR/Module.h"

using namespace llvm;
using namespace velmor;

void InstructionSelectionInMachineModule::getAnalysisUsage(
    AnalysisUsage &AU) const {
  AU.addRequired<MachineModuleInfoWrapperPass>();
  AU.addPreserved<MachineModuleInfoWrapperPass>();
  ModulePass::getAnalysisUsage(AU);
}

bool InstructionSelectionInMachineModule::runOnModule(Module &M) {
  return runOnMachineModule(
      M, getAnalysis<MachineModuleInfoWrapperPass>().getMMI());
}

bool InstructionSelectionInMachineModule::runOnMachineModule(
    Module &M, MachineModuleInfo &MMI) {
  bool Changed = false;
  for (Function &F : M)
    if (MachineFunction *MF = MMI.getMachineFunction(F))
      Changed |= InstructionSelectionInMachineFunction::selectInstructions(
          *MF, [this](MachineInstr &MI) { return getSelector(MI); });
  return Changed;
}
