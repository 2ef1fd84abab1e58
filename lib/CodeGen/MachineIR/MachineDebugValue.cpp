//===- MachineDebugValue.cpp - DBG_VALUE operands -------------------------===//

#include "velmor/CodeGen/MachineIR/MachineDebugValue.h"
#include "velmor/CodeGen/MachineIR/MachineInstrAdditions.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"
#include "llvm/IR/DebugLoc.h"
#include "llvm/IR/GlobalVariable.h"

using namespace llvm;

namespace velmor {

DebugValuePiece DebugValuePiece::reg(Register Reg, int64_t Offset) {
  return {MachineOperand::CreateReg(Reg, /*isDef=*/false, /*isImp=*/false,
                                    /*isKill=*/false, /*isDead=*/false,
                                    /*isUndef=*/false, /*isEarlyClobber=*/false,
                                    /*SubReg=*/0, /*isDebug=*/true),
          Offset};
}

DebugValuePiece DebugValuePiece::imm(int64_t Value, int64_t Offset) {
  return {MachineOperand::CreateImm(Value), Offset};
}

DebugValuePiece DebugValuePiece::frameIndex(int FI, int64_t Offset) {
  return {MachineOperand::CreateFI(FI), Offset};
}

MachineInstr &buildDBG_VALUE(MachineBasicBlock &MBB,
                             MachineBasicBlock::iterator I, const DebugLoc &DL,
                             const GlobalVariable &Descriptor,
                             ArrayRef<DebugValuePiece> Pieces) {
  if (Pieces.empty())
    VELMOR_INTERNAL_ERROR("A DBG_VALUE needs a location.");
  const TargetInstrInfo &TII = *MBB.getParent()->getSubtarget().getInstrInfo();
  MachineInstrBuilder MIB =
      BuildMI(MBB, I, DL, TII.get(TargetOpcode::DBG_VALUE))
          .addGlobalAddress(&Descriptor);
  for (const DebugValuePiece &P : Pieces) {
    const MachineOperand &Loc = P.Location;
    if (Loc.isReg())
      MIB.addReg(Loc.getReg(), RegState::Debug, Loc.getSubReg());
    else if (Loc.isImm() || Loc.isFI())
      MIB.add(Loc);
    else
      VELMOR_INTERNAL_ERROR("Invalid debug value location.");
    MIB.addImm(P.Offset);
  }
  return *MIB;
}

// LLVM 14's register operands carry neither an indirect mark nor target
// flags (their field holds the sub-register). The mark of a bundle-internal
// read stands in: it means nothing on a debug use, which never sits inside
// a bundle, and LLVM's liveness passes over debug uses whatever their marks.
void setDebugIndirect(MachineOperand &Location) {
  if (!Location.isReg() || !Location.isDebug())
    VELMOR_INTERNAL_ERROR("Invalid debug value location.");
  Location.setIsInternalRead();
}

bool isDebugIndirect(const MachineOperand &Location) {
  return Location.isReg() && Location.isDebug() && Location.isInternalRead();
}

static void checkDebugValue(const MachineInstr &MI) {
  if (!isDebugValue(MI))
    VELMOR_INTERNAL_ERROR("Not a debug value.");
}

const GlobalVariable *getDebugValueDescriptor(const MachineInstr &MI) {
  checkDebugValue(MI);
  if (MI.getNumOperands() == 0 || !MI.getOperand(0).isGlobal())
    return nullptr;
  return dyn_cast<GlobalVariable>(MI.getOperand(0).getGlobal());
}

unsigned getNumDebugValuePieces(const MachineInstr &MI) {
  checkDebugValue(MI);
  unsigned NumOps = MI.getNumExplicitOperands();
  return NumOps == 0 ? 0 : (NumOps - 1) / 2;
}

const MachineOperand &getDebugValueLocation(const MachineInstr &MI,
                                            unsigned Piece) {
  if (Piece >= getNumDebugValuePieces(MI))
    VELMOR_INTERNAL_ERROR("Invalid debug value piece.");
  return MI.getOperand(1 + 2 * Piece);
}

MachineOperand &getDebugValueLocation(MachineInstr &MI, unsigned Piece) {
  return const_cast<MachineOperand &>(
      getDebugValueLocation(static_cast<const MachineInstr &>(MI), Piece));
}

int64_t getDebugValueOffset(const MachineInstr &MI, unsigned Piece) {
  if (Piece >= getNumDebugValuePieces(MI))
    VELMOR_INTERNAL_ERROR("Invalid debug value piece.");
  const MachineOperand &Off = MI.getOperand(2 + 2 * Piece);
  if (!Off.isImm())
    VELMOR_INTERNAL_ERROR("Offset is not immediate??");
  return Off.getImm();
}

} // namespace velmor
