//===- TemporarilyKillDeadMarker.cpp - Kill and dead flags in a scope -----===//

#include "velmor/CodeGen/AroundAllocation/TemporarilyKillDeadMarker.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/BitVector.h"
#include "llvm/CodeGen/LiveVariables.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/TargetRegisterInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"

using namespace llvm;
using namespace velmor;

TemporarilyKillDeadMarker::TemporarilyKillDeadMarker(MachineFunction &MF)
    : MF(MF) {
  // The analysis leaves its results on the operands; only those are kept.
  LiveVariables LV;
  LV.runOnMachineFunction(MF);
}

/// A definition loses its dead flag, a use its kill flag.
static void eraseMark(MachineOperand &MO) {
  if (!MO.isReg())
    VELMOR_INTERNAL_ERROR("Invalid parameter.");
  if (MO.isDef())
    MO.setIsDead(false);
  else
    MO.setIsKill(false);
}

TemporarilyKillDeadMarker::~TemporarilyKillDeadMarker() {
  const TargetRegisterInfo &TRI = *MF.getSubtarget().getRegisterInfo();
  BitVector Reserved = TRI.getReservedRegs(MF);
  for (MachineBasicBlock &MBB : MF)
    for (MachineInstr &MI : MBB)
      for (MachineOperand &MO : MI.operands()) {
        // An operand naming no register ($noreg) carries no flag to clear.
        if (!MO.isReg() || !MO.getReg())
          continue;
        Register Reg = MO.getReg();
        if (Reg.isPhysical()) {
          if (Reg.id() >= Reserved.size())
            VELMOR_INTERNAL_ERROR("Out-of-bounds Bit access.");
          if (Reserved.test(Reg.id()))
            continue;
        }
        eraseMark(MO);
      }
}
