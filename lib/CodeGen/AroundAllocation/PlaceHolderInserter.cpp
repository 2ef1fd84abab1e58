//===- PlaceHolderInserter.cpp - Base of place-holder inserters -----------===//

#include "velmor/CodeGen/AroundAllocation/PlaceHolderInserter.h"
#include "velmor/CodeGen/MachineIR/MachineInstrAdditions.h"

#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"

using namespace llvm;
using namespace velmor;

unsigned velmor::getPlaceHolderOpcode(const TargetInstrInfo &TII) {
  return getVelmorPseudoOpcode(TII, VelmorPseudo::PlaceHolder);
}

bool PlaceHolderInserter::runOnMachineFunction(MachineFunction &MF) {
  PlaceHolderOpcode = getPlaceHolderOpcode(*MF.getSubtarget().getInstrInfo());
  bool Changed = false;
  for (MachineBasicBlock &MBB : MF)
    Changed |= runOnMachineBasicBlock(MBB);
  return Changed;
}

void PlaceHolderInserter::insertAt(MachineBasicBlock &MBB,
                                   MachineBasicBlock::iterator Pos) {
  const TargetInstrInfo &TII = *MBB.getParent()->getSubtarget().getInstrInfo();
  BuildMI(MBB, Pos, DebugLoc(), TII.get(PlaceHolderOpcode));
}
