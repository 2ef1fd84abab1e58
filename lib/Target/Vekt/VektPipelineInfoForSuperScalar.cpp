//===- VektPipelineInfoForSuperScalar.cpp - Vekt dual-issue model ---------===//

#include "VektPipelineInfoForSuperScalar.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektBPipelineInfo.h"
#include "VektCPipelineInfo.h"
#include "VektSubtarget.h"

#include "velmor/CodeGen/MachineIR/IntraMBBLivenessAnalysis.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/ArrayRef.h"
#include "llvm/CodeGen/MachineInstr.h"

#include <cstdint>

using namespace llvm;
using namespace velmor;

namespace {
/// One opcode's classes; see VektGenPipelineTables.py.
struct VektPipelineOpcodeRow {
  int8_t Group, Group2, Group3;
  uint8_t Issue, Latency, DPType, PassesE2, NotFirstAfterE2, FirstOnly;
};
#include "VektGenPipelineTables.inc"
} // namespace

static const VektPipelineOpcodeRow &row(const MachineInstr *MI) {
  static const VektPipelineOpcodeRow Other = {16, -1, -1, 1, 0, 12, 0, 0, 0};
  ArrayRef<VektPipelineOpcodeRow> Table(VektPipelineOpcodeTable);
  return MI->getOpcode() < Table.size() ? Table[MI->getOpcode()] : Other;
}

const VektPipelineInfoForSuperScalar &
VektPipelineInfoForSuperScalar::get(const TargetSubtargetInfo &STI) {
  const auto *ST = dynamic_cast<const VektSubtarget *>(&STI);
  if (!ST)
    VELMOR_INTERNAL_ERROR("Not the right kind of subtarget!");
  if (!ST->getPipelineInfo())
    VELMOR_INTERNAL_ERROR("VektA not supported.");
  return *ST->getPipelineInfo();
}

std::unique_ptr<VektPipelineInfoForSuperScalar>
VektPipelineInfoForSuperScalar::create(const VektSubtarget &ST) {
  if (ST.getISAVersion() >= 3)
    return std::make_unique<VektCPipelineInfo>(ST);
  if (ST.getISAVersion() == 2)
    return std::make_unique<VektBPipelineInfo>(ST);
  return nullptr;
}

int VektPipelineInfoForSuperScalar::versionGroup(bool ISA3,
                                                 const MachineInstr *MI) {
  return ISA3 ? row(MI).Group3 : row(MI).Group2;
}

unsigned
VektPipelineInfoForSuperScalar::instrGroup(const MachineInstr *MI) const {
  return row(MI).Group;
}

unsigned VektPipelineInfoForSuperScalar::issue(const MachineInstr *MI) const {
  return row(MI).Issue;
}

unsigned VektPipelineInfoForSuperScalar::dpfpuInstructionType(
    const MachineInstr *MI) const {
  return row(MI).DPType;
}

bool VektPipelineInfoForSuperScalar::passesE2Stage(
    const MachineInstr *MI) const {
  return row(MI).PassesE2;
}

bool VektPipelineInfoForSuperScalar::canFollowInstrWhichPassesE2Stage(
    bool AsFirst, const MachineInstr *MI) const {
  if (AsFirst)
    return !row(MI).NotFirstAfterE2;
  unsigned Group = instrGroup(MI);
  return Group == 10 || Group == 11;
}

unsigned
VektPipelineInfoForSuperScalar::latency(const MachineOperand &Def) const {
  if (!Def.isReg())
    VELMOR_INTERNAL_ERROR("This is not a register operand!");
  const MachineInstr *MI = Def.getParent();
  const VektPipelineOpcodeRow &R = row(MI);
  Register Reg = Def.getReg();
  if (R.Latency) {
    if (R.FirstOnly && MI->getOperandNo(&Def) != 0)
      return 1;
    if (MI->getOpcode() == Vekt::POPM_RtoR && Reg == Vekt::R0)
      return R.Latency - 1;
    return R.Latency;
  }
  // Angu data registers reach instructions only through the Angu operand
  // adder; their results come from the unit.
  if (Subtarget->getAnguVersion() == 2 &&
      (Reg == Vekt::SCDTX || Reg == Vekt::FXSCDTX))
    return 5;
  if (Reg.isPhysical() && (Vekt::AnguFPRegsRegClass.contains(Reg) ||
                           Vekt::AnguFXRegsRegClass.contains(Reg)))
    return 14;
  return 1;
}

unsigned VektPipelineInfoForSuperScalar::accessCycle(
    const MachineOperand &Use, const MachineInstr *First,
    const IntraMBBLivenessAnalysis &Liveness) const {
  if (!Use.isReg())
    VELMOR_INTERNAL_ERROR("Not supposed.");
  if (!First)
    return 0;
  const MachineInstr *MI = Use.getParent();
  const MachineInstr *Def = nullptr;
  // A register the cycle's first instruction did not write is read at
  // issue; so is one whose reaching definition is unclear.
  if (!Liveness.lookUpDef(Use.getReg(), MI->getIterator(), Def) || Def != First)
    return 0;
  bool Flags = Use.getReg() == Vekt::FLAGS;
  switch (getSimultaneousIssuePropriety(First, MI)) {
  case PairReadsFlagsLate:
    return Flags;
  case PairBlockedByDefs:
  case NoPair:
    return 0;
  case PairReadsOthersLate:
    return !Flags;
  case PairReadsAllLate:
    return 1;
  default:
    VELMOR_INTERNAL_ERROR("Not supposed.");
  }
}
