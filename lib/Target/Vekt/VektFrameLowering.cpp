//===- VektFrameLowering.cpp - The Vekt stack frame ------------------------===//

#include "VektFrameLowering.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektInstrInfo.h"
#include "VektSubtarget.h"
#include "velmor/Target/OptionLookup.h"

#include "llvm/CodeGen/MachineFrameInfo.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"

using namespace llvm;
using namespace velmor;

velmor::VektFrameLowering::VektFrameLowering()
    : llvm::VektFrameLowering(StackGrowsDown, Align(4), /*LocalAreaOffset=*/-4) {}

bool velmor::VektFrameLowering::hasFP(const MachineFunction &MF) const {
  return getBoolOption("disable-fp-elim") ||
         MF.getFrameInfo().hasVarSizedObjects();
}

void velmor::VektFrameLowering::determineCalleeSaves(MachineFunction &MF,
                                             BitVector &SavedRegs,
                                             RegScavenger *RS) const {
  TargetFrameLowering::determineCalleeSaves(MF, SavedRegs, RS);
  if (hasFP(MF))
    SavedRegs.set(velmor::Vekt::R7);
}

// The frame is allocated by moving the stack pointer by the frame size;
// callee-saved registers are stored into their slots by the generic
// callee-saved spilling.
void velmor::VektFrameLowering::emitPrologue(MachineFunction &MF,
                                     MachineBasicBlock &MBB) const {
  const auto &TII = *MF.getSubtarget<VektSubtarget>().getInstrInfo();
  uint64_t StackSize = MF.getFrameInfo().getStackSize();
  MachineBasicBlock::iterator I = MBB.begin();
  DebugLoc DL;
  if (StackSize)
    TII.buildAddImmRegInstr(MBB, I, DL, -int64_t(StackSize), velmor::Vekt::R0,
                            velmor::Vekt::R0, /*IsDead=*/false);
  if (hasFP(MF))
    TII.buildAddImmRegInstr(MBB, I, DL, 0, velmor::Vekt::R0, velmor::Vekt::R7,
                            /*IsDead=*/false);
}

void velmor::VektFrameLowering::emitEpilogue(MachineFunction &MF,
                                     MachineBasicBlock &MBB) const {
  const auto &TII = *MF.getSubtarget<VektSubtarget>().getInstrInfo();
  uint64_t StackSize = MF.getFrameInfo().getStackSize();
  MachineBasicBlock::iterator I = MBB.getFirstTerminator();
  DebugLoc DL = I != MBB.end() ? I->getDebugLoc() : DebugLoc();
  if (hasFP(MF))
    TII.buildAddImmRegInstr(MBB, I, DL, 0, velmor::Vekt::R7, velmor::Vekt::R0,
                            /*IsDead=*/false);
  if (StackSize)
    TII.buildAddImmRegInstr(MBB, I, DL, int64_t(StackSize), velmor::Vekt::R0,
                            velmor::Vekt::R0, /*IsDead=*/false);
}

MachineBasicBlock::iterator velmor::VektFrameLowering::eliminateCallFramePseudoInstr(
    MachineFunction &MF, MachineBasicBlock &MBB,
    MachineBasicBlock::iterator I) const {
  const auto &TII = *MF.getSubtarget<VektSubtarget>().getInstrInfo();
  int64_t Amount = I->getOperand(0).getImm();
  if (Amount) {
    unsigned Opcode = I->getOpcode();
    bool Down = Opcode == velmor::Vekt::ADJCALLSTACKDOWN ||
                Opcode == velmor::Vekt::ADJCALLSTACKDOWN_WITH_FLAGSDEF;
    TII.buildAddImmRegInstr(MBB, I, I->getDebugLoc(), Down ? -Amount : Amount,
                            velmor::Vekt::R0, velmor::Vekt::R0, /*IsDead=*/false);
  }
  return MBB.erase(I);
}
