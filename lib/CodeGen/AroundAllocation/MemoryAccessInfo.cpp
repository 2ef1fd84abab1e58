//===- MemoryAccessInfo.cpp - Rewriting base-and-displacement accesses ----===//

#include "velmor/CodeGen/MemoryAccessInfo.h"
#include "velmor/CodeGen/MachineIR/MachineInstrAdditions.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineInstr.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"

#include <algorithm>

using namespace llvm;
using namespace velmor;

DisplacementInfo::~DisplacementInfo() = default;

MemoryAccessInfo::~MemoryAccessInfo() = default;

void MemoryAccessInfo::checkOneOffsetPerAccess(
    const OffsetVector &Offsets) const {
  if (Offsets.size() != Accesses.size())
    VELMOR_INTERNAL_ERROR("One displacement per memory access expected.");
}

void MemoryAccessInfo::rewriteOpcode(MachineInstr &MI,
                                     const OffsetVector &Offsets) const {
  unsigned Opcode = getOutputOpc(Offsets);
  const TargetInstrInfo &TII = *MI.getMF()->getSubtarget().getInstrInfo();
  if (Opcode >= TII.getNumOpcodes())
    VELMOR_INTERNAL_ERROR("Invalid opcode!");
  MI.setDesc(TII.get(Opcode));
}

void MemoryAccessInfo::optimizeInst(MachineInstr &MI,
                                    const OffsetVector &Offsets,
                                    const OperandVector &BaseOperands) const {
  checkOneOffsetPerAccess(Offsets);
  if (BaseOperands.size() != Accesses.size())
    VELMOR_INTERNAL_ERROR("One base operand per memory access expected.");
  MachineFunction &MF = *MI.getMF();
  unsigned NumOps = MI.getNumExplicitOperands();
  if (NumOps == 0) {
    rewriteOpcode(MI, Offsets);
    return;
  }

  // Ties name operand positions, which all change; the new descriptor's
  // ties are made once the operands stand in their new places.
  for (unsigned I = 0, E = MI.getNumOperands(); I != E; ++I) {
    const MachineOperand &MO = MI.getOperand(I);
    if (MO.isReg() && MO.isTied() && MO.isUse())
      MI.untieRegOperand(I);
  }

  // The old explicit operands are taken out in order; the accesses are met
  // in operand order, each at its base and (if any) displacement position.
  OperandVector NewOps;
  unsigned K = 0;
  for (unsigned I = 0; I != NumOps; ++I) {
    MachineOperand Old = MI.getOperand(0);
    MI.RemoveOperand(0);
    if (K < Accesses.size()) {
      const MemoryOperandIndex &A = *Accesses[K];
      bool DispAfterBase =
          A.HasDispOperand && A.DispOperandIndex > A.BaseOperandIndex;
      if (I == A.BaseOperandIndex) {
        if (!A.HasDispOperand && Offsets[K] != 0)
          NewOps.push_back(MachineOperand::CreateImm(Offsets[K]));
        NewOps.push_back(BaseOperands[K]);
        if (!DispAfterBase)
          ++K;
        continue;
      }
      if (A.HasDispOperand && I == A.DispOperandIndex) {
        if (Offsets[K] != 0 || !DispInfo->removeDispOperandWhenItIsSetToZero())
          NewOps.push_back(MachineOperand::CreateImm(Offsets[K]));
        if (DispAfterBase)
          ++K;
        continue;
      }
    }
    NewOps.push_back(Old);
  }

  rewriteOpcode(MI, Offsets);
  for (unsigned I = 0, E = NewOps.size(); I != E; ++I)
    insertExplicitOperandAt(MF, MI, I, NewOps[I]);

  const MCInstrDesc &Desc = MI.getDesc();
  unsigned NumExplicit = MI.getNumExplicitOperands();
  for (unsigned I = 0, E = std::min(NumExplicit, Desc.getNumOperands()); I != E;
       ++I) {
    int DefIdx = Desc.getOperandConstraint(I, MCOI::TIED_TO);
    if (DefIdx < 0 || unsigned(DefIdx) >= NumExplicit)
      continue;
    MachineOperand &Use = MI.getOperand(I), &Def = MI.getOperand(DefIdx);
    if (Use.isReg() && Use.isUse() && Def.isReg() && Def.isDef() &&
        !Use.isTied())
      MI.tieOperands(DefIdx, I);
  }
}

unsigned OneMemoryAccessInfo::getOutputOpc(const OffsetVector &Offsets) const {
  checkOneOffsetPerAccess(Offsets);
  unsigned Type = DispInfo->getDisplacementType(Offsets[0]);
  if (Type >= OutputOpcodes.size())
    VELMOR_INTERNAL_ERROR("No output opcode for the displacement.");
  return OutputOpcodes[Type];
}

unsigned TwoMemoryAccessInfo::getOutputOpc(const OffsetVector &Offsets) const {
  checkOneOffsetPerAccess(Offsets);
  unsigned Types[2];
  for (unsigned K = 0; K != 2; ++K) {
    Types[K] = DispInfo->getDisplacementType(Offsets[K]);
    if (Types[K] == DisplacementInfo::NoType)
      Types[K] = DefaultTypes[K];
  }
  if (Types[0] >= OutputOpcodes.size() ||
      Types[1] >= OutputOpcodes[Types[0]].size())
    VELMOR_INTERNAL_ERROR("No output opcode for the displacement.");
  return OutputOpcodes[Types[0]][Types[1]];
}
