//===- VektJumpTableInfo.cpp - A Vekt switch table ------------------------===//

#include "VektJumpTableInfo.h"
#include "velmor/CodeGen/LabelCreator.h"
#include "velmor/CodeGen/TargetAsmInfo.h"

#include "llvm/CodeGen/MachineBasicBlock.h"
#include "llvm/CodeGen/MachineJumpTableInfo.h"
#include "llvm/Support/raw_ostream.h"

using namespace llvm;
using namespace velmor;

VektJumpTableInfo::VektJumpTableInfo(unsigned FunctionNumber,
                                     unsigned FirstLabelNumber,
                                     unsigned TableLabel, unsigned SwitchLabel,
                                     unsigned BlockCount,
                                     const MachineJumpTableEntry &Table)
    : FunctionNumber(FunctionNumber), FirstLabelNumber(FirstLabelNumber),
      TableLabel(TableLabel), SwitchLabel(SwitchLabel), BlockCount(BlockCount) {
  for (const MachineBasicBlock *MBB : Table.MBBs)
    Destinations.push_back(MBB->getNumber());
}

void VektJumpTableInfo::printJumpTable(const TargetAsmInfo &TAI,
                                       raw_ostream &O, LabelCreator &LC) const {
  LC.SetupForJumpTable(FirstLabelNumber, FunctionNumber, BlockCount);
  O << LC.getAllocatedLabel(TableLabel) << ":\n";
  for (unsigned Block : Destinations)
    O << TAI.JumpTableDirective << "\t\t" << LC.getBasicBlockLabel(Block) << '-'
      << LC.getAllocatedLabel(SwitchLabel) << '\n';
}
