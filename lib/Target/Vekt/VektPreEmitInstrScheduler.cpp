//===- VektPreEmitInstrScheduler.cpp - Vekt, before emission --------------===//

#include "VektPreEmitInstrScheduler.h"
#include "VektAPreEmitInstrScheduler.h"
#include "VektOpcodeClasses.h"
#include "VektPreEmitInstrSchedulerForSuperScalar.h"
#include "VektSubtarget.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"

using namespace llvm;
using namespace velmor;

char VektPreEmitInstrScheduler::ID = 0;

/// One memory access, and a read-modify-write access, of the load/store
/// unit (unit 0) one slot after issue.
static const TargetExecutionUnitRequest LS1Records[] = {{0, 1, 1, 1, 1}};
static const TargetExecutionUnitRequest LS2Records[] = {{0, 1, 2, 1, 1}};
static const TargetExecutionUnitRequests LS1 = {1, LS1Records};
static const TargetExecutionUnitRequests LS2 = {1, LS2Records};

static const char *const LS2Patterns[] = {
    "(BCLR|BNOT|BSET)_(I3|R)_" VEKT_MX "B",
    "BM" VEKT_CND "_I3_" VEKT_MX "B",
    "MOV_[BWL]_" VEKT_MX "_" VEKT_MX,
    "PUSH_L_" VEKT_MX,
};

static const char *const LS1Patterns[] = {
    "(MOV_[BWL]|MOVU_[BW])_(Mr|Md8r|Md16r|Mdf|Mrr|Mrp|Mmr)_R",
    "MOV_[BWL]_R_(Mr|Md8r|Md16r|Mdf|Mrr)",
    "(MOV_B_I8|MOV_W_I16|MOV_W_S8|MOV_L_I32|MOV_L_S8|MOV_L_S16|MOV_L_S24)"
    "_" VEKT_MX,
    "(ADC|SBB)_" VEKT_MX "L_R",
    "(ADD|AND|CMP|DIV|DIVU|EMUL|EMULU|MAX|MIN|MUL|OR|SUB|TST|XOR|XCHG|ITOF|"
    "UTOF)_" VEKT_MX VEKT_SIZE "_R",
    "(FADD|FCMP|FDIV|FMUL|FSQRT|FSUB|FTOI|FTOU|ROUND)_" VEKT_MX "L_R",
    "BTST_(I3|R)_" VEKT_MX "B",
    "SC" VEKT_CND "_[BWL]_" VEKT_MX,
    "POP_R|PUSH_L_R|POPM_RtoR|PUSHM_RtoR|PUSHC_PSW|POPC_PSW|SWMOV_JT_R_R_R",
};

bool VektPreEmitInstrScheduler::runOnMachineFunction(MachineFunction &MF) {
  if (Requests.empty()) {
    const TargetInstrInfo &Info = *MF.getSubtarget().getInstrInfo();
    BitVector Two = opcodesMatching(Info, LS2Patterns);
    BitVector One = opcodesMatching(Info, LS1Patterns);
    for (unsigned Op : Two.set_bits())
      Requests[Op] = &LS2;
    for (unsigned Op : One.set_bits())
      Requests.try_emplace(Op, &LS1);
    CombinableStores =
        opcodesMatching(Info, {"MOV_[BWL]_R_(Mr|Md8r|Md16r|Mdf)"});
  }
  return PreEmitInstrScheduler::runOnMachineFunction(MF);
}

const TargetExecutionUnitRequests *
VektPreEmitInstrScheduler::executionUnitRequests(const MachineInstr *MI) const {
  return Requests.lookup(MI->getOpcode());
}

bool VektPreEmitInstrScheduler::executionUnitsAvailable(
    const MachineInstr *MI) const {
  return Table.executionUnitsAvailable(executionUnitRequests(MI));
}

void VektPreEmitInstrScheduler::reserveMachineInstrResources(MachineInstr *MI) {
  reserveMachineInstrRegisters(MI);
  Table.reserveExecutionUnits(executionUnitRequests(MI));
}

bool VektPreEmitInstrScheduler::registersAvailable(
    const MachineInstr *MI) const {
  for (const MachineOperand &MO : MI->operands())
    if (MO.isReg() && MO.getReg() && !MO.isDef() &&
        Table.registerReserved(MO.getReg(), accessCycle(MO)))
      return false;
  return true;
}

bool VektPreEmitInstrScheduler::machineInstrResourcesAvailable(
    const MachineInstr *MI) const {
  return registersAvailable(MI) && executionUnitsAvailable(MI);
}

bool VektPreEmitInstrScheduler::hasMxrOperand(const MachineInstr *MI) const {
  const TargetExecutionUnitRequests *R = executionUnitRequests(MI);
  return R == &LS1 || R == &LS2;
}

FunctionPass *
velmor::createVektPreEmitInstrSchedulerPass(const VektSubtarget &ST) {
  if (ST.getISAVersion() >= 2)
    return new VektPreEmitInstrSchedulerForSuperScalar(ST);
  return new VektAPreEmitInstrScheduler();
}
