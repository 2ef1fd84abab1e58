//===- MapOptTargetAnalyzerForMemoryAccess.cpp ----------------------------===//

#include "velmor/CodeGen/MapOpt/MapOptTargetAnalyzerForMemoryAccess.h"
#include "velmor/CodeGen/MapOpt/BaseAddressInfo.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineInstr.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"

using namespace llvm;
using namespace velmor;

MapOptTargetAnalyzerForMemoryAccess::~MapOptTargetAnalyzerForMemoryAccess() =
    default;

static const MachineOperand &getOperandChecked(const MachineInstr &MI,
                                               unsigned Index) {
  if (Index >= MI.getNumOperands())
    VELMOR_INTERNAL_ERROR("getOperand() out of range!");
  return MI.getOperand(Index);
}

bool MapOptTargetAnalyzerForMemoryAccess::analyzeMapOptTarget(
    const MachineInstr &MI, const MachineOperand &Op,
    GlobalVariableAddressInfo &Info) const {
  const MemoryAccessInfo *MAI = getMemoryAccessInfo(MI);
  if (!MAI)
    return false;
  for (const MemoryOperandIndex *Index : MAI->accesses())
    if (&getOperandChecked(MI, Index->BaseOperandIndex) == &Op) {
      Info.addMapOptTargetInstInfo(MI, Op, *Index);
      return true;
    }
  return false;
}

bool MapOptTargetAnalyzerForMemoryAccess::isCombinerOperand(
    const MachineInstr &MI, const MachineOperand &Op,
    const BaseAddressInfo &Info) const {
  const AddressUseOperand *Use = Info.getAddressUseOperand(MI, Op);
  if (!Use)
    return false;
  const MemoryAccessInfo *MAI = getMemoryAccessInfo(MI);
  if (!MAI)
    VELMOR_INTERNAL_ERROR("Failed to get MemoryAccessInfo.");
  return MAI->getDisplacementInfo()->fitsInDisplacement(Use->Disp);
}

bool MapOptTargetAnalyzerForMemoryAccess::isCombinerInstruction(
    const MachineInstr &MI, const BaseAddressInfo &Info) const {
  const MemoryAccessInfo *MAI = getMemoryAccessInfo(MI);
  if (!MAI)
    VELMOR_INTERNAL_ERROR("Failed to get MemoryAccessInfo.");
  for (const MemoryOperandIndex *Index : MAI->accesses())
    if (isCombinerOperand(MI, getOperandChecked(MI, Index->BaseOperandIndex),
                          Info))
      return true;
  return false;
}

bool MapOptTargetAnalyzerForMemoryAccess::getOutputDispsAndBaseRegs(
    const MachineInstr &MI, const BaseAddressInfo &Info,
    MemoryAccessInfo::OffsetVector &Disps,
    MemoryAccessInfo::OperandVector &Bases) const {
  const MemoryAccessInfo *MAI = getMemoryAccessInfo(MI);
  if (!MAI)
    VELMOR_INTERNAL_ERROR("Failed to get MemoryAccessInfo.");
  bool UsesBase = false;
  for (const MemoryOperandIndex *Index : MAI->accesses()) {
    if (!Index)
      VELMOR_INTERNAL_ERROR("Failed to get MemoryOperandIndex.");
    const MachineOperand &A = getOperandChecked(MI, Index->BaseOperandIndex);
    if (isCombinerOperand(MI, A, Info)) {
      const AddressUseOperand *Use = Info.getAddressUseOperand(MI, A);
      if (!Use)
        VELMOR_INTERNAL_ERROR("Invalid MAP result.");
      Disps.push_back(Use->Disp);
      Bases.push_back(MachineOperand::CreateReg(Info.Reg, /*isDef=*/false));
      UsesBase = true;
      continue;
    }
    long Disp = 0;
    if (Index->HasDispOperand) {
      const MachineOperand &D = getOperandChecked(MI, Index->DispOperandIndex);
      if (!D.isImm())
        VELMOR_INTERNAL_ERROR("Wrong MachineOperand accessor");
      Disp = D.getImm();
    }
    Disps.push_back(Disp);
    Bases.push_back(A);
  }
  return UsesBase;
}

unsigned MapOptTargetAnalyzerForMemoryAccess::getOptimizedInstSizeInBytes(
    const MachineInstr &MI, const BaseAddressInfo &Info) const {
  MemoryAccessInfo::OffsetVector Disps;
  MemoryAccessInfo::OperandVector Bases;
  if (!getOutputDispsAndBaseRegs(MI, Info, Disps, Bases))
    return getInstSizeInBytes(MI);
  return getOpcodeSizeInBytes(MI, getMemoryAccessInfo(MI)->getOutputOpc(Disps));
}

void MapOptTargetAnalyzerForMemoryAccess::optimizeInst(
    MachineInstr &MI, BaseAddressInfo &Info) const {
  MemoryAccessInfo::OffsetVector Disps;
  MemoryAccessInfo::OperandVector Bases;
  if (!getOutputDispsAndBaseRegs(MI, Info, Disps, Bases))
    VELMOR_INTERNAL_ERROR("Failed to get output displacement.");
  getMemoryAccessInfo(MI)->optimizeInst(MI, Disps, Bases);
}
