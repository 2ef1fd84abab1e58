//===- InstructionSelectionInMachineModule.cpp ----------------------------===//

#include "velmor/CodeGen/InstructionSelection/InstructionSelectionInMachineModule.h"
#include "velmor/CodeGen/InstructionSelection/InstructionSelectionInMachineFunction.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineModuleInfo.h"
#include "llvm/IR/Module.h"

using namespace llvm;
using namespace velmor;

bool InstructionSelectionInMachineModule::runOnMachineModule(
    MachineModule &MM) {
  bool Changed = false;
  for (MachineModule::TextSection &S : MM.texts())
    for (MachineFunction *MF : S)
      Changed |= InstructionSelectionInMachineFunction::selectInstructions(
          *MF, [this](MachineInstr &MI) { return getSelector(MI); });
  return Changed;
}
