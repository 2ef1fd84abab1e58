//===- VelmorInstrHooks.cpp - Defaults of the instruction hooks -----------===//

#include "velmor/Target/VelmorInstrHooks.h"
#include "velmor/Support/ErrorHandling.h"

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
