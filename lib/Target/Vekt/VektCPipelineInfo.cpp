//===- VektCPipelineInfo.cpp - Vekt ISA version 3 pipeline ----------------===//

#include "VektCPipelineInfo.h"
#include "MCTargetDesc/VektMCTargetDesc.h"

#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineInstr.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"

using namespace llvm;
using namespace velmor;

/// Row: group of the first instruction; column: group of the second.
static const int Map[VektPipelineInfoForSuperScalar::NumGroups]
                    [VektPipelineInfoForSuperScalar::NumGroups] = {
                        {5, 5, 6, 0, 5, 0, 0, 0, 1, 6, 0, 0, 0, 0, 5, 0, 6},
                        {5, 5, 6, 0, 5, 0, 0, 0, 1, 6, 0, 0, 0, 0, 5, 0, 6},
                        {0, 0, 6, 0, 5, 0, 0, 0, 1, 6, 0, 0, 0, 0, 5, 0, 6},
                        {0, 0, 6, 6, 5, 0, 0, 0, 0, 6, 0, 6, 0, 0, 5, 0, 6},
                        {5, 5, 6, 5, 5, 5, 5, 5, 5, 6, 5, 5, 5, 5, 5, 5, 6},
                        {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6},
                        {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6},
                        {1, 1, 6, 1, 5, 1, 6, 6, 6, 6, 1, 1, 1, 6, 5, 1, 6},
                        {5, 5, 6, 5, 5, 5, 6, 6, 6, 6, 5, 5, 5, 6, 5, 5, 6},
                        {1, 1, 6, 1, 5, 1, 6, 6, 6, 6, 1, 1, 1, 6, 5, 1, 6},
                        {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6},
                        {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6},
                        {5, 5, 6, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 5, 5, 5, 6},
                        {5, 5, 6, 5, 5, 5, 6, 6, 6, 6, 5, 5, 5, 6, 6, 6, 6},
                        {2, 2, 6, 5, 6, 5, 5, 5, 6, 6, 5, 5, 5, 6, 6, 6, 6},
                        {0, 0, 6, 0, 5, 0, 0, 0, 0, 6, 0, 0, 0, 6, 6, 6, 6},
                        {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6},
};

unsigned VektCPipelineInfo::instrGroup(const MachineInstr *MI) const {
  int Group = versionGroup(true, MI);
  return Group >= 0 ? unsigned(Group)
                    : VektPipelineInfoForSuperScalar::instrGroup(MI);
}

int VektCPipelineInfo::getSimultaneousIssuePropriety(
    const MachineInstr *First, const MachineInstr *Second) const {
  int Entry = Map[instrGroup(First)][instrGroup(Second)];
  if (Entry != PairUnlessFlagsRead)
    return Entry;
  const TargetRegisterInfo *TRI =
      First->getMF()->getSubtarget().getRegisterInfo();
  return Second->findRegisterUseOperandIdx(Vekt::FLAGS, false, TRI) >= 0
             ? NoPair
             : PairBlockedByDefs;
}

unsigned VektCPipelineInfo::latency(const MachineOperand &Def) const {
  if (!Def.isReg())
    VELMOR_INTERNAL_ERROR("This is not a register operand!");
  const MachineInstr *MI = Def.getParent();
  switch (dpfpuInstructionType(MI)) {
  case 0:
    switch (MI->getOpcode()) {
    case Vekt::DDIV_R_R_R:
    case Vekt::DSQRT_R_R:
      return 34;
    case Vekt::DMUL_R_R_R:
      return 6;
    default:
      return 5;
    }
  case 5:
    return 5;
  case 8:
    return Def.getReg() == Vekt::R0 ? 1 : 2;
  default:
    return VektPipelineInfoForSuperScalar::latency(Def);
  }
}

unsigned
VektCPipelineInfo::accessCycle(const MachineOperand &Use,
                               const MachineInstr *First,
                               const IntraMBBLivenessAnalysis &Liveness) const {
  if (Use.isReg() && dpfpuInstructionType(Use.getParent()) == 0)
    return 1;
  return VektPipelineInfoForSuperScalar::accessCycle(Use, First, Liveness);
}
