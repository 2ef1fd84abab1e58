//===- VektBPipelineInfo.cpp - Vekt ISA version 2 pipeline ----------------===//

#include "VektBPipelineInfo.h"

#include "velmor/Support/ErrorHandling.h"

using namespace llvm;
using namespace velmor;

/// Row: group of the first instruction; column: group of the second.
static const int Map[VektPipelineInfoForSuperScalar::NumGroups]
                    [VektPipelineInfoForSuperScalar::NumGroups] = {
                        {3, 4, 6, 1, 3, 1, 1, 1, 4, 6, 1, 1, 1, 4, 4, 4, 6},
                        {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
                        {1, 4, 6, 1, 3, 1, 1, 1, 4, 6, 1, 1, 1, 4, 4, 4, 6},
                        {1, 4, 6, 6, 5, 1, 1, 1, 4, 6, 1, 6, 1, 4, 4, 4, 6},
                        {5, 4, 6, 5, 5, 5, 5, 5, 4, 6, 5, 5, 5, 4, 4, 4, 6},
                        {6, 4, 6, 6, 6, 6, 6, 6, 4, 6, 6, 6, 6, 4, 4, 4, 6},
                        {6, 4, 6, 6, 6, 6, 6, 6, 4, 6, 6, 6, 6, 4, 4, 4, 6},
                        {1, 4, 6, 1, 5, 1, 6, 6, 4, 6, 1, 1, 1, 4, 4, 4, 6},
                        {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
                        {1, 4, 6, 1, 5, 1, 6, 6, 4, 6, 1, 1, 1, 4, 4, 4, 6},
                        {6, 4, 6, 6, 6, 6, 6, 6, 4, 6, 6, 6, 6, 4, 4, 4, 6},
                        {6, 4, 6, 6, 6, 6, 6, 6, 4, 6, 6, 6, 6, 4, 4, 4, 6},
                        {1, 4, 6, 1, 6, 1, 1, 1, 4, 6, 6, 6, 6, 4, 4, 4, 6},
                        {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
                        {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
                        {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
                        {6, 4, 6, 6, 6, 6, 6, 6, 4, 6, 6, 6, 6, 4, 4, 4, 6},
};

unsigned VektBPipelineInfo::instrGroup(const MachineInstr *MI) const {
  int Group = versionGroup(false, MI);
  return Group >= 0 ? unsigned(Group)
                    : VektPipelineInfoForSuperScalar::instrGroup(MI);
}

int VektBPipelineInfo::getSimultaneousIssuePropriety(
    const MachineInstr *First, const MachineInstr *Second) const {
  int Entry = Map[instrGroup(First)][instrGroup(Second)];
  if (Entry == NoSuchGroup)
    VELMOR_INTERNAL_ERROR("No IEXC/ILSC/ICLS/ICEX/ICMV in VektB");
  return Entry;
}
