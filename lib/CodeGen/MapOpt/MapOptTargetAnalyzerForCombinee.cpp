//===- MapOptTargetAnalyzerForCombinee.cpp --------------------------------===//
//
// An address load that names a variable with a constant added
// (#var+offset) passes that constant on like an added immediate: the
// readers' displacements and the rewritten computation include it.
//
//===----------------------------------------------------------------------===//

#include "velmor/CodeGen/MapOpt/MapOptTargetAnalyzerForCombinee.h"
#include "velmor/CodeGen/CombineeInfo.h"
#include "velmor/CodeGen/MapOpt/BaseAddressInfo.h"
#include "velmor/CodeGen/MapOpt/BaseAddressSelection.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/SmallVector.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineInstr.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"

using namespace llvm;
using namespace velmor;

MapOptTargetAnalyzerForCombinee::~MapOptTargetAnalyzerForCombinee() = default;

unsigned MapOptTargetAnalyzerForCombinee::getOutputOpc(
    const MachineInstr &MI, const BaseAddressInfo &Info) const {
  VELMOR_INTERNAL_ERROR("getOutputOpc was called.");
}

void MapOptTargetAnalyzerForCombinee::rewriteAddressLoad(
    MachineInstr &MI, BaseAddressInfo &Info, const TargetInstrInfo *TII,
    unsigned Opcode, long Distance) const {
  VELMOR_INTERNAL_ERROR("rewriteAddressLoad was called.");
}

/// The constant that a global-address operand adds to its variable.
static int64_t getGlobalOffset(const MachineOperand &MO) {
  return MO.isGlobal() ? MO.getOffset() : 0;
}

bool MapOptTargetAnalyzerForCombinee::analyzeMapOptTarget(
    const MachineInstr &MI, const MachineOperand &Op,
    GlobalVariableAddressInfo &Info) const {
  const CombineeInfo *CI = getCombineeInfo(MI);
  if (!CI)
    VELMOR_INTERNAL_ERROR("Failed to get CombineeInfo.");
  if (CI->AddressOperandIndex >= MI.getNumOperands() ||
      &MI.getOperand(CI->AddressOperandIndex) != &Op)
    VELMOR_INTERNAL_ERROR("Invalid MachineInstr or MachineOperand.");
  Info.addMapOptTargetInstInfo(MI, Op, 0);
  int64_t PostAdd = getGlobalOffset(Op);
  if (CI->HasOffsetOperand) {
    if (CI->OffsetOperandIndex >= MI.getNumOperands() ||
        !MI.getOperand(CI->OffsetOperandIndex).isImm())
      VELMOR_INTERNAL_ERROR("Wrong MachineOperand accessor");
    PostAdd += MI.getOperand(CI->OffsetOperandIndex).getImm();
  }
  const MachineOperand &Def = MI.getOperand(0);
  if (!(Def.isReg() && Def.isDef()) && !Def.isImm())
    VELMOR_INTERNAL_ERROR("Invalid MachineOperand.");
  AddressDefineOperand &D = Info.TargetInsts.find(&MI)->second.Def;
  D.Op = &Def;
  D.GV = Info.GV;
  D.PostAdd = PostAdd;
  D.Uses.clear();
  return true;
}

bool MapOptTargetAnalyzerForCombinee::isCombinee(
    const MachineInstr &MI, const BaseAddressInfo &Info) const {
  const AddressDefineOperand *Def = Info.getAddressDefineOperand(MI);
  if (!Def)
    VELMOR_INTERNAL_ERROR("Invalid MAP result.");
  for (const MachineOperand *R : Def->Uses) {
    const MachineInstr &U = *R->getParent();
    if (U.isDebugInstr())
      continue;
    const MapOptTargetAnalyzer *A = Selection.getAnalyzer(U);
    if (!A || !(A->isCombinerOperand(U, *R, Info) || A->isCombinee(U, Info)))
      return false;
  }
  for (const MachineOperand &MO : MI.operands())
    if (&MO != Def->Op && MO.isReg() && MO.isDef() && !MO.isDead())
      return false;
  return true;
}

long MapOptTargetAnalyzerForCombinee::
    getDistanceBetweenBaseAndReferringVariable(
        const MachineInstr &MI, const BaseAddressInfo &Info) const {
  const MachineOperand *Op = nullptr;
  if (!isGlobalVariableAddressLoadInst(MI, &Op) || !Op)
    VELMOR_INTERNAL_ERROR("Failed to get MachineOperand.");
  long Unused = 0;
  const GlobalVariable *GV = getGlobalVariableAndOffset(*Op, Unused);
  if (!GV)
    VELMOR_INTERNAL_ERROR("Failed to get GlobalVariable.");
  const GlobalVariableAddressInfo *G = Info.getGlobalVariableAddressInfo(*GV);
  if (!G)
    VELMOR_INTERNAL_ERROR("Failed to get GlobalVariableAddresInfo.");
  return G->Offs + getGlobalOffset(*Op);
}

unsigned MapOptTargetAnalyzerForCombinee::getOptimizedInstSizeInBytes(
    const MachineInstr &MI, const BaseAddressInfo &Info) const {
  if (isCombinee(MI, Info))
    return 0;
  if (!isCombinerInstruction(MI, Info))
    return getInstSizeInBytes(MI);
  return getOpcodeSizeInBytes(MI, getOutputOpc(MI, Info));
}

void MapOptTargetAnalyzerForCombinee::rewriteAddressLoad(
    MachineInstr &MI, BaseAddressInfo &Info) const {
  long Distance = getDistanceBetweenBaseAndReferringVariable(MI, Info);
  unsigned Opcode = getOutputOpc(MI, Info);
  rewriteAddressLoad(MI, Info, MI.getMF()->getSubtarget().getInstrInfo(),
                     Opcode, Distance);
  MI.eraseFromParent();
}

void MapOptTargetAnalyzerForCombinee::optimizeInst(
    MachineInstr &MI, BaseAddressInfo &Info) const {
  SmallVector<MapOptTargetInstInfo *, 4> Infos;
  Info.collectMapOptTargetInstInfo(MI, Infos);
  if (Infos.size() != 1)
    VELMOR_INTERNAL_ERROR("Illegal instInfos size.");
  if (!Infos.front()->IsDeletable) {
    rewriteAddressLoad(MI, Info);
    return;
  }
  // Debug values of the deleted address lose their location rather than
  // read a register that is no longer defined.
  const MachineOperand &Def = MI.getOperand(0);
  if (Def.isReg() && Def.getReg().isVirtual()) {
    MachineRegisterInfo &MRI = MI.getMF()->getRegInfo();
    for (MachineOperand &MO :
         llvm::make_early_inc_range(MRI.reg_operands(Def.getReg())))
      if (MO.getParent()->isDebugInstr())
        MO.setReg(0);
  }
  MI.eraseFromParent();
}
