//===- PlaceHolderInserter.cpp - Base of place-holder inserters -----------===//

#include "velmor/CodeGen/AroundAllocation/PlaceHolderInserter.h"
#include "velmor/CodeGen/MachineIR/MachineInstrAdditions.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"

using namespace llvm;
using namespace velmor;

unsigned velmor::getPlaceHolderOpcode(const TargetInstrInfo &TII) {
  for (unsigned Opc = 0, E = TII.getNumOpcodes(); Opc != E; ++Opc)
    if (getVelmorPseudo(TII.get(Opc)) == VelmorPseudo::PlaceHolder)
      return Opc;
  VELMOR_INTERNAL_ERROR("Invalid opcode!");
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
