//===- VektExpansionBlocks.cpp - Blocks of late pseudo expansions ---------===//

#include "VektExpansionBlocks.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/LivePhysRegs.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/TargetInstrInfo.h"

using namespace llvm;
using namespace velmor;

SmallVector<MachineBasicBlock *, 8>
velmor::createExpansionBlocks(MachineInstr &MI, unsigned NumNew) {
  MachineBasicBlock *M = MI.getParent();
  MachineFunction *MF = M->getParent();
  MachineFunction::iterator Pos = std::next(M->getIterator());
  SmallVector<MachineBasicBlock *, 8> Blocks;
  for (unsigned I = 0; I <= NumNew; ++I) {
    MachineBasicBlock *New = MF->CreateMachineBasicBlock(M->getBasicBlock());
    MF->insert(Pos, New);
    Blocks.push_back(New);
  }
  MachineBasicBlock *F = Blocks.back();
  F->splice(F->begin(), M, std::next(MI.getIterator()), M->end());
  F->transferSuccessorsAndUpdatePHIs(M);
  return Blocks;
}

void velmor::rewriteInPlace(MachineInstr &MI, const TargetInstrInfo &TII,
                            unsigned Opcode) {
  for (unsigned I = MI.getNumOperands(); I-- != 0;)
    MI.RemoveOperand(I);
  MI.dropMemRefs(*MI.getMF());
  MI.setDesc(TII.get(Opcode));
}

static const MachineOperand *findUse(const MachineInstr &MI, Register Reg) {
  for (const MachineOperand &MO : MI.operands())
    if (MO.isReg() && MO.isUse() && MO.getReg() == Reg)
      return &MO;
  return nullptr;
}

bool velmor::usesRegister(const MachineInstr &MI, Register Reg) {
  return findUse(MI, Reg) != nullptr;
}

bool velmor::isKilledUse(const MachineInstr &MI, Register Reg) {
  const MachineOperand *MO = findUse(MI, Reg);
  return MO && MO->isKill();
}

bool velmor::isUndefUse(const MachineInstr &MI, Register Reg) {
  const MachineOperand *MO = findUse(MI, Reg);
  return MO && MO->isUndef();
}

bool velmor::isDeadDef(const MachineInstr &MI, Register Reg) {
  for (const MachineOperand &MO : MI.operands())
    if (MO.isReg() && MO.isDef() && MO.getReg() == Reg)
      return MO.isDead();
  return false;
}

MachineOperand &velmor::regOperand(MachineInstr &MI, Register Reg, bool Def) {
  for (MachineOperand &MO : MI.operands())
    if (MO.isReg() && MO.isDef() == Def && MO.getReg() == Reg)
      return MO;
  VELMOR_INTERNAL_ERROR("Not supposed.");
}

void velmor::addKillOrUndef(bool Kill, Register Reg, MachineInstr &MI) {
  MachineOperand &MO = regOperand(MI, Reg, /*Def=*/false);
  if (Kill)
    MO.setIsKill();
  else
    MO.setIsUndef();
}

void velmor::recomputeLiveIns(ArrayRef<MachineBasicBlock *> Blocks) {
  // Twice, for the loops among the blocks.
  for (unsigned Round = 0; Round != 2; ++Round)
    for (MachineBasicBlock *MBB : reverse(Blocks)) {
      MBB->clearLiveIns();
      LivePhysRegs LiveRegs;
      computeAndAddLiveIns(LiveRegs, *MBB);
      MBB->sortUniqueLiveIns();
    }
}
