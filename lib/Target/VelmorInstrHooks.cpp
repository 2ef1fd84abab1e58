//===- VelmorInstrHooks.cpp - Defaults of the instruction hooks -----------===//

#include "velmor/Target/VelmorInstrHooks.h"
#include "velmor/CodeGen/MachineIR/MachineInstrAdditions.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"
#include "llvm/MC/MCInstrDesc.h"

using namespace llvm;
using namespace velmor;

// The text asks for an implementation per target.
static const char PerTarget[] = "この関数は機種ごとに実装して使うこと";

VelmorInstrHooks::~VelmorInstrHooks() = default;

bool VelmorInstrHooks::areImplicitOperandsAvailableInLICM(
    const MCInstrDesc &Desc) const {
  return Desc.getNumImplicitUses() == 0 && Desc.getNumImplicitDefs() == 0;
}

bool VelmorInstrHooks::eraseExtendInReg(MachineInstr &MI) const {
  unsigned Dest, Src, From;
  bool IsSigned;
  if (!isExtendInReg(MI, Dest, Src, From, IsSigned))
    VELMOR_INTERNAL_ERROR("Target should support this case.");
  MachineFunction &MF = *MI.getMF();
  // The debug values it carries stay in the block.
  removeFromParent(MI, /*KeepCarrierRule=*/false);
  MF.deleteMachineInstr(&MI);
  MachineRegisterInfo &MRI = MF.getRegInfo();
  MRI.replaceRegWith(Dest, Src);
  return true;
}

bool VelmorInstrHooks::higherInputBitDoesNotAffectLowerOutputBit(
    const MachineOperand &MO) const {
  const MachineInstr &MI = *MO.getParent();
  if (MI.isPHI())
    return true;
  const TargetInstrInfo *TII = MI.getMF()->getSubtarget().getInstrInfo();
  return TII->isCopyInstr(MI).hasValue();
}

bool VelmorInstrHooks::isExtended(const MachineOperand &MO, unsigned Type,
                                  bool Signed) const {
  unsigned Dest, Src, From;
  bool IsSigned;
  return isExtendInReg(*MO.getParent(), Dest, Src, From, IsSigned) &&
         From <= Type && IsSigned == Signed;
}

bool VelmorInstrHooks::usesLowerBitsOnly(const MachineOperand &MO,
                                         unsigned Type) const {
  unsigned Src, From;
  bool IsSigned;
  return hasExtendInReg(*MO.getParent(), Src, From, IsSigned) && From <= Type;
}

bool VelmorInstrHooks::hasExtendInReg(const MachineInstr &MI, unsigned &SrcReg,
                                      unsigned &FromType,
                                      bool &IsSigned) const {
  unsigned DestReg;
  return isExtendInReg(MI, DestReg, SrcReg, FromType, IsSigned);
}

bool VelmorInstrHooks::isExtendInReg(const MachineInstr &, unsigned &,
                                     unsigned &, unsigned &, bool &) const {
  VELMOR_INTERNAL_ERROR("Not implemented yet.");
}

bool VelmorInstrHooks::isFcmpAndMoveFromFpuStatusWord(
    const MachineInstr &) const {
  VELMOR_INTERNAL_ERROR("Not implemented yet.");
}

void VelmorInstrHooks::rewriteToSelectInst(MachineInstr &,
                                           ArrayRef<MachineOperand>) const {
  VELMOR_INTERNAL_ERROR("Not implemented yet.");
}

void VelmorInstrHooks::separateFcmpAndMoveFromFpuStatusWord(
    MachineInstr &) const {
  VELMOR_INTERNAL_ERROR("Not implemented yet.");
}

bool VelmorInstrHooks::CommuteChangesDestination(const MachineInstr &MI,
                                                 unsigned &OpIdx) const {
  if (MI.getNumOperands() < 3 || !MI.getOperand(1).isReg() ||
      !MI.getOperand(2).isReg())
    VELMOR_INTERNAL_ERROR(
        "This only knows how to commute register operands so far");
  const MachineOperand &Dest = MI.getOperand(0);
  if (!Dest.isReg() || Dest.getReg() != MI.getOperand(1).getReg())
    return false;
  OpIdx = 2;
  return true;
}

/// The size of \p MI as its target reports it.
static unsigned instrSize(const TargetInstrInfo &TII, const MachineInstr &MI) {
  unsigned Size = TII.getInstSizeInBytes(MI);
  if (Size == ~0U)
    VELMOR_INTERNAL_ERROR(
        "Target didn't implement TargetInstrInfo::GetInstSize!");
  return Size;
}

unsigned
VelmorInstrHooks::GetBlockSizeInBytes(const MachineBasicBlock &MBB) const {
  const TargetInstrInfo &TII = *MBB.getParent()->getSubtarget().getInstrInfo();
  unsigned Size = 0;
  for (const MachineInstr &MI : MBB)
    Size += instrSize(TII, MI);
  return Size;
}

unsigned
VelmorInstrHooks::GetFunctionSizeInBytes(const MachineFunction &MF) const {
  const TargetInstrInfo &TII = *MF.getSubtarget().getInstrInfo();
  unsigned Size = 0;
  for (const MachineBasicBlock &MBB : MF)
    for (const MachineInstr &MI : MBB)
      Size += instrSize(TII, MI);
  return Size;
}

void VelmorInstrHooks::ReplaceUsesOfBlockWith(MachineInstr &MI,
                                              MachineBasicBlock *Old,
                                              MachineBasicBlock *New) const {
  for (MachineOperand &MO : MI.operands())
    if (MO.isMBB() && MO.getMBB() == Old)
      MO.setMBB(New);
}

unsigned VelmorInstrHooks::getMoveInstrSize() const {
  VELMOR_INTERNAL_ERROR(
      "Target didn't implement TargetInstrInfo::getMoveInstrSize!");
}

unsigned VelmorInstrHooks::get3AddrAddImmSize(const APInt &) const {
  VELMOR_INTERNAL_ERROR("Target didn't implement get3AddrAddImmSize!");
}

unsigned VelmorInstrHooks::getAbsoluteLoadStoreInstrSize(const APInt &,
                                                         unsigned) const {
  VELMOR_INTERNAL_ERROR(
      "Target didn't implement getAbsoluteLoadStoreInstrSize!");
}

unsigned VelmorInstrHooks::getMoveImmInstrSize(const APInt &) const {
  VELMOR_INTERNAL_ERROR("Target didn't implement getMoveImmInstrSize!");
}

std::pair<APInt, APInt> VelmorInstrHooks::getOptimalBaseAddressLookupRange(
    const APInt &, const APInt &, const APInt &) const {
  VELMOR_INTERNAL_ERROR(
      "Target didn't implement getOptimalBaseAddressLookupRange!");
}

unsigned VelmorInstrHooks::getRelativeLoadStoreInstrSize(const APInt &,
                                                         unsigned) const {
  VELMOR_INTERNAL_ERROR(
      "Target didn't implement getRelativeLoadStoreInstrSize!");
}

unsigned VelmorInstrHooks::getTailMergeThresholdForSize() const {
  VELMOR_INTERNAL_ERROR(
      "Target didn't implement getTailMergeThresholdForSize!");
}

bool VelmorInstrHooks::isValidIndirectRefOffset(const APInt &,
                                                unsigned) const {
  VELMOR_INTERNAL_ERROR("Target didn't implement isValidIndirectRefOffset!");
}

void VelmorInstrHooks::convertToPostIndexedLoad(MachineInstr &, MachineInstr &,
                                                MachineBasicBlock::iterator,
                                                unsigned) const {
  VELMOR_INTERNAL_ERROR(PerTarget);
}

MachineInstr *VelmorInstrHooks::insertSubstituteForCopyAndComparisonWithZero(
    MachineBasicBlock &, MachineBasicBlock::iterator, unsigned,
    unsigned) const {
  VELMOR_INTERNAL_ERROR(PerTarget);
}

bool VelmorInstrHooks::substitutesForComparisonWithZero(
    const MachineInstr &) const {
  VELMOR_INTERNAL_ERROR(PerTarget);
}

void VelmorInstrHooks::getCostOfBranchForSwitchByIfThen(unsigned, unsigned,
                                                        const Type *, long,
                                                        CostPair &Cost) const {
  getCostOfBranchInst(false, Cost);
}

void VelmorInstrHooks::getCostOfBranchForSwitchBySubtraction(
    unsigned, unsigned, const Type *, long, CostPair &Cost) const {
  getCostOfBranchInst(false, Cost);
}

bool VelmorInstrHooks::isStackManipulator(const MachineInstr &, long &) const {
  VELMOR_INTERNAL_ERROR("Target should implement this method.");
}

bool VelmorInstrHooks::isTailCallHazard(const Function &) const {
  VELMOR_INTERNAL_ERROR(PerTarget);
}
