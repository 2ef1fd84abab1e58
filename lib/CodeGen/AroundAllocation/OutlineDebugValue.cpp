//===- OutlineDebugValue.cpp - Entry debug values made late ---------------===//

#include "velmor/CodeGen/AroundAllocation/OutlineDebugValue.h"
#include "velmor/CodeGen/MachineIR/MachineDebugValue.h"
#include "velmor/CodeGen/MachineIR/MachineInstrAdditions.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Target/VelmorRegisterHooks.h"
#include "velmor/Target/VelmorTargetMachine.h"

#include "llvm/CodeGen/MachineFrameInfo.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/Register.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"

using namespace llvm;
using namespace velmor;

void OutlineDebugValue::addRegisterLocation(unsigned Reg, long Offset) {
  if (Reg == 0)
    VELMOR_INTERNAL_ERROR("this is not a register!");
  if (Register::isVirtualRegister(Reg))
    VELMOR_INTERNAL_ERROR("NG");
  Locations.push_back({false, int(Reg), Offset});
}

void OutlineDebugValue::addStackLocation(int FrameIndex, long Offset) {
  Locations.push_back({true, FrameIndex, Offset});
}

bool OutlineDebugValue::isValid(const MachineFunction &MF) const {
  const MachineFrameInfo &MFI = MF.getFrameInfo();
  for (const Place &P : Locations) {
    if (!P.OnStack)
      continue;
    int64_t Index = int64_t(P.RegOrFrameIndex) + MFI.getNumFixedObjects();
    if (Index < 0 || Index >= int64_t(MFI.getNumObjects()))
      VELMOR_INTERNAL_ERROR("Invalid Object Idx!");
    if (MFI.isDeadObjectIndex(P.RegOrFrameIndex))
      return false;
  }
  return true;
}

void OutlineDebugValue::buildMI(MachineFunction &MF, MachineBasicBlock &MBB,
                                MachineBasicBlock::iterator Before,
                                const DebugLoc &DL, long Adjust) const {
  const TargetInstrInfo &TII = *MF.getSubtarget().getInstrInfo();
  unsigned Opcode = getOpcode(TII);
  if (Opcode >= TII.getNumOpcodes())
    VELMOR_INTERNAL_ERROR("Invalid opcode!");
  MachineInstrBuilder MIB =
      BuildMI(MBB, Before, DL, TII.get(Opcode)).addGlobalAddress(Variable, 0);
  const VelmorRegisterHooks *Hooks =
      static_cast<const VelmorTargetMachine &>(MF.getTarget())
          .getRegisterHooks(MF.getFunction());
  for (const Place &P : Locations) {
    if (!P.OnStack) {
      MIB.addReg(P.RegOrFrameIndex, RegState::Debug);
      MIB.addImm(P.Offset);
      continue;
    }
    if (!Hooks)
      VELMOR_INTERNAL_ERROR("Should be implemented.");
    MIB.addReg(Hooks->getStackPointer(), RegState::Debug);
    setDebugIndirect(MIB->getOperand(MIB->getNumOperands() - 1));
    MIB.addImm(Hooks->getOffsetFromStackPointerAtMachineFunctionEntry(
        MF, P.RegOrFrameIndex, Adjust + P.Offset));
  }
}

unsigned ParameterDbgValue::getOpcode(const TargetInstrInfo &) const {
  return TargetOpcode::DBG_VALUE;
}

unsigned AutoVariableDeclare::getOpcode(const TargetInstrInfo &TII) const {
  return getVelmorPseudoOpcode(TII, VelmorPseudo::Declare);
}
