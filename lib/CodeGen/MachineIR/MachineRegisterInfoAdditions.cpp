//===- MachineRegisterInfoAdditions.cpp - Register use queries ------------===//

#include "velmor/CodeGen/MachineIR/MachineRegisterInfoAdditions.h"
#include "velmor/CodeGen/MachineIR/MachineInstrAdditions.h"

#include "llvm/CodeGen/MachineRegisterInfo.h"

using namespace llvm;

bool velmor::hasOneNonDBGUser(const MachineRegisterInfo &MRI, unsigned Reg) {
  const MachineInstr *User = nullptr;
  for (const MachineOperand &MO : MRI.use_operands(Reg)) {
    const MachineInstr *MI = MO.getParent();
    if (MO.isDebug() || isDebugValue(*MI))
      continue;
    if (User && User != MI)
      return false;
    User = MI;
  }
  return User != nullptr;
}
