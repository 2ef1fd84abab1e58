//===- VirtRegMap.cpp - What allocation decided per register --------------===//

#include "velmor/CodeGen/RegAlloc/VirtRegMap.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/Statistic.h"
#include "llvm/CodeGen/MachineFrameInfo.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineInstr.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"
#include "llvm/Support/Debug.h"
#include "llvm/Support/raw_ostream.h"

using namespace llvm;
namespace velmor {

#define DEBUG_TYPE "spiller"

STATISTIC(NumSpills, "Number of register spills");

VirtRegMap::VirtRegMap(MachineFunction &Fn)
    : MF(Fn), Virt2PhysMap(NO_PHYS_REG), Virt2StackSlotMap(NO_STACK_SLOT),
      Virt2ReMatIdMap(NO_STACK_SLOT), Virt2SplitMap(0),
      SpillSlotToUsesMap(8) {
  grow();
}

void VirtRegMap::grow() {
  unsigned N = MF.getRegInfo().getNumVirtRegs();
  if (!N)
    return;
  Register Last = Register::index2VirtReg(N - 1);
  Virt2PhysMap.grow(Last);
  Virt2StackSlotMap.grow(Last);
  Virt2ReMatIdMap.grow(Last);
  Virt2SplitMap.grow(Last);
}

void VirtRegMap::checkVirtual(unsigned Reg) const {
  if (!Register::isVirtualRegister(Reg))
    VELMOR_INTERNAL_ERROR("");
}

unsigned VirtRegMap::getPhys(unsigned VirtReg) const {
  checkVirtual(VirtReg);
  return Virt2PhysMap[VirtReg];
}

void VirtRegMap::assignVirt2Phys(unsigned VirtReg, unsigned PhysReg) {
  if (!Register::isVirtualRegister(VirtReg) ||
      !Register::isPhysicalRegister(PhysReg))
    VELMOR_INTERNAL_ERROR("");
  if (Virt2PhysMap[VirtReg] != NO_PHYS_REG)
    VELMOR_INTERNAL_ERROR("attempt to assign physical register to already "
                          "mapped virtual register");
  Virt2PhysMap[VirtReg] = PhysReg;
}

void VirtRegMap::clearVirt(unsigned VirtReg) {
  checkVirtual(VirtReg);
  if (Virt2PhysMap[VirtReg] == NO_PHYS_REG)
    VELMOR_INTERNAL_ERROR("attempt to clear a not assigned virtual register");
  Virt2PhysMap[VirtReg] = NO_PHYS_REG;
}

bool VirtRegMap::isAssignedReg(unsigned VirtReg) const {
  checkVirtual(VirtReg);
  if (Virt2StackSlotMap[VirtReg] == NO_STACK_SLOT &&
      Virt2ReMatIdMap[VirtReg] == NO_STACK_SLOT)
    return true;
  return Virt2SplitMap[VirtReg] && Virt2PhysMap[VirtReg] != NO_PHYS_REG;
}

int VirtRegMap::getStackSlot(unsigned VirtReg) const {
  checkVirtual(VirtReg);
  return Virt2StackSlotMap[VirtReg];
}

int VirtRegMap::createSpillSlot(const TargetRegisterClass *RC) {
  const TargetRegisterInfo &TRI = *MF.getSubtarget().getRegisterInfo();
  int SS = MF.getFrameInfo().CreateSpillStackObject(TRI.getSpillSize(*RC),
                                             TRI.getSpillAlign(*RC));
  if (LowSpillSlot == NO_STACK_SLOT)
    LowSpillSlot = SS;
  if (HighSpillSlot == NO_STACK_SLOT || SS > HighSpillSlot)
    HighSpillSlot = SS;
  if (SS < LowSpillSlot)
    VELMOR_INTERNAL_ERROR("Unexpected low spill slot");
  while (unsigned(SS - LowSpillSlot) >= SpillSlotToUsesMap.size())
    SpillSlotToUsesMap.resize(SpillSlotToUsesMap.size() * 2);
  return SS;
}

int VirtRegMap::assignVirt2StackSlot(unsigned VirtReg) {
  checkVirtual(VirtReg);
  if (Virt2StackSlotMap[VirtReg] != NO_STACK_SLOT)
    VELMOR_INTERNAL_ERROR(
        "attempt to assign stack slot to already spilled register");
  int SS = createSpillSlot(MF.getRegInfo().getRegClass(VirtReg));
  Virt2StackSlotMap[VirtReg] = SS;
  ++NumSpills;
  return SS;
}

void VirtRegMap::assignVirt2StackSlot(unsigned VirtReg, int SS) {
  checkVirtual(VirtReg);
  if (Virt2StackSlotMap[VirtReg] != NO_STACK_SLOT)
    VELMOR_INTERNAL_ERROR(
        "attempt to assign stack slot to already spilled register");
  if (SS < 0 && SS < -int(MF.getFrameInfo().getNumFixedObjects()))
    VELMOR_INTERNAL_ERROR("illegal fixed frame index");
  Virt2StackSlotMap[VirtReg] = SS;
}

int VirtRegMap::getReMatId(unsigned VirtReg) const {
  checkVirtual(VirtReg);
  return Virt2ReMatIdMap[VirtReg];
}

int VirtRegMap::assignVirtReMatId(unsigned VirtReg) {
  assignVirtReMatId(VirtReg, ReMatId);
  return ReMatId++;
}

void VirtRegMap::assignVirtReMatId(unsigned VirtReg, int Id) {
  checkVirtual(VirtReg);
  if (Virt2ReMatIdMap[VirtReg] != NO_STACK_SLOT)
    VELMOR_INTERNAL_ERROR(
        "attempt to assign re-mat id to already spilled register");
  Virt2ReMatIdMap[VirtReg] = Id;
}

unsigned VirtRegMap::getSplitParent(unsigned VirtReg) const {
  checkVirtual(VirtReg);
  return Virt2SplitMap[VirtReg];
}

void VirtRegMap::setSplitParent(unsigned VirtReg, unsigned Parent) {
  checkVirtual(VirtReg);
  Virt2SplitMap[VirtReg] = Parent;
}

void VirtRegMap::addSpillSlotUse(int FI, MachineInstr *MI) {
  if (MF.getFrameInfo().isFixedObjectIndex(FI) ||
      LowSpillSlot == NO_STACK_SLOT || FI < LowSpillSlot)
    return;
  if (FI < 0)
    VELMOR_INTERNAL_ERROR("Spill slot index should not be negative!");
  if (unsigned(FI - LowSpillSlot) >= SpillSlotToUsesMap.size())
    VELMOR_INTERNAL_ERROR("Invalid spill slot");
  SpillSlotToUsesMap[FI - LowSpillSlot].insert(MI);
}

bool VirtRegMap::isSpillSlotReferenced(int FI) const {
  if (FI < 0)
    VELMOR_INTERNAL_ERROR("Spill slot index should not be negative!");
  if (LowSpillSlot == NO_STACK_SLOT || FI < LowSpillSlot ||
      unsigned(FI - LowSpillSlot) >= SpillSlotToUsesMap.size())
    return false;
  return !SpillSlotToUsesMap[FI - LowSpillSlot].empty();
}

void VirtRegMap::RemoveMachineInstrFromMaps(MachineInstr *MI) {
  for (const MachineOperand &MO : MI->operands()) {
    if (!MO.isFI())
      continue;
    int FI = MO.getIndex();
    if (MF.getFrameInfo().isFixedObjectIndex(FI) ||
        LowSpillSlot == NO_STACK_SLOT || FI < LowSpillSlot)
      continue;
    if (unsigned(FI - LowSpillSlot) >= SpillSlotToUsesMap.size())
      VELMOR_INTERNAL_ERROR("Invalid spill slot");
    SpillSlotToUsesMap[FI - LowSpillSlot].erase(MI);
  }
}

/// Virtual registers are printed in the numbering of the system's listings,
/// which starts above the physical registers at 1024.
static const unsigned FirstVirtualNumber = 1024;

void VirtRegMap::print(raw_ostream &OS) const {
  const TargetRegisterInfo *TRI = MF.getSubtarget().getRegisterInfo();
  const MachineRegisterInfo &MRI = MF.getRegInfo();
  OS << "********** REGISTER MAP **********\n";
  for (unsigned I = 0, E = MRI.getNumVirtRegs(); I != E; ++I) {
    Register R = Register::index2VirtReg(I);
    if (I < Virt2PhysMap.size() && Virt2PhysMap[R] != NO_PHYS_REG)
      OS << "[reg" << FirstVirtualNumber + I << " -> " << TRI->getName(Virt2PhysMap[R])
         << "]\n";
  }
  for (unsigned I = 0, E = MRI.getNumVirtRegs(); I != E; ++I) {
    Register R = Register::index2VirtReg(I);
    if (I < Virt2StackSlotMap.size() &&
        Virt2StackSlotMap[R] != NO_STACK_SLOT)
      OS << "[reg" << FirstVirtualNumber + I << " -> fi#" << Virt2StackSlotMap[R] << "]\n";
  }
  OS << '\n';
}

LLVM_DUMP_METHOD void VirtRegMap::dump() const { print(dbgs()); }

} // namespace velmor
