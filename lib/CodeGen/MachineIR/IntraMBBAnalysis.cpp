//===- IntraMBBAnalysis.cpp - Register queries within a block -------------===//

#include "velmor/CodeGen/MachineIR/IntraMBBAnalysis.h"
#include "velmor/CodeGen/MachineIR/MachineInstrAdditions.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/TargetRegisterInfo.h"

using namespace llvm;

namespace velmor {

MachineInstr *
IntraMBBAnalysis::findLastRegisterUse(MachineBasicBlock::reverse_iterator I,
                                      MachineBasicBlock::reverse_iterator E,
                                      unsigned Reg) const {
  for (; I != E; ++I)
    if (!isDebugValue(*I) &&
        I->findRegisterUseOperandIdx(Reg, false, &TRI) != -1)
      return &*I;
  return nullptr;
}

bool IntraMBBAnalysis::physRegIsAliveAt(unsigned Reg,
                                        const MachineInstr &MI) const {
  const MachineBasicBlock &MBB = *MI.getParent();
  MachineBasicBlock::const_reverse_iterator I(MI), E = MBB.rend();
  while (++I != E) {
    if (isDebugValue(*I))
      continue;
    if (I->findRegisterDefOperandIdx(Reg, false, false, &TRI) != -1)
      return I->findRegisterDefOperandIdx(Reg, true, false, &TRI) == -1;
    if (I->findRegisterUseOperandIdx(Reg, true, &TRI) != -1)
      return false;
  }
  if (MBB.isLiveIn(Reg))
    return true;
  if (!Register::isPhysicalRegister(Reg))
    VELMOR_INTERNAL_ERROR(
        "Attempting to access record for invalid register number!");
  for (MCSuperRegIterator Super(Reg, &TRI); Super.isValid(); ++Super)
    if (MBB.isLiveIn(*Super))
      return true;
  return false;
}

} // namespace velmor
