//===- IntraMBBLivenessAnalysis.cpp - Reaching defs in a block ------------===//

#include "velmor/CodeGen/MachineIR/IntraMBBLivenessAnalysis.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/TargetRegisterInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"

#include <algorithm>

using namespace llvm;

namespace velmor {

unsigned IntraMBBLivenessAnalysis::denseIndex(unsigned Reg) const {
  if (!Register::isVirtualRegister(Reg))
    return Reg;
  const TargetRegisterInfo *TRI =
      MBB->getParent()->getSubtarget().getRegisterInfo();
  return TRI->getNumRegs() + Register::virtReg2Index(Reg);
}

void IntraMBBLivenessAnalysis::analyze(const MachineBasicBlock *Block) {
  MBB = Block;
  Instructions.assign(1, nullptr);
  Positions.clear();
  Definitions.clear();
  for (const MachineInstr &MI : *Block) {
    unsigned Pos = Instructions.size();
    Instructions.push_back(&MI);
    Positions[&MI] = Pos;
    for (const MachineOperand &MO : MI.operands())
      if (MO.isReg() && MO.isDef() && MO.getReg()) {
        SmallVectorImpl<unsigned> &Defs = Definitions[denseIndex(MO.getReg())];
        if (Defs.empty() || Defs.back() != Pos)
          Defs.push_back(Pos);
      }
  }
}

unsigned IntraMBBLivenessAnalysis::lookUpDefIndex(unsigned Reg,
                                                  unsigned Pos) const {
  if (Pos > Instructions.size())
    VELMOR_INTERNAL_ERROR("invalid mi index.");
  auto It = Definitions.find(denseIndex(Reg));
  if (It == Definitions.end())
    return 0;
  const SmallVectorImpl<unsigned> &Defs = It->second;
  auto Before = std::lower_bound(Defs.begin(), Defs.end(), Pos);
  return Before == Defs.begin() ? 0 : *std::prev(Before);
}

bool IntraMBBLivenessAnalysis::lookUpDef(
    unsigned Reg, MachineBasicBlock::const_iterator I,
    const MachineInstr *&Def) const {
  unsigned Pos = Instructions.size();
  if (I != MBB->end()) {
    auto It = Positions.find(&*I);
    if (It == Positions.end())
      VELMOR_INTERNAL_ERROR("unindexed mi.");
    Pos = It->second;
  }
  unsigned D = lookUpDefIndex(Reg, Pos);
  Def = nullptr;
  if (D == 0 && !MBB->isLiveIn(Reg))
    return false;
  if (const TargetRegisterInfo *TRI =
          MBB->getParent()->getSubtarget().getRegisterInfo()) {
    if (!Register::isPhysicalRegister(Reg))
      VELMOR_INTERNAL_ERROR(
          "Attempting to access record for invalid register number!");
    for (MCSuperRegIterator Super(Reg, TRI); Super.isValid(); ++Super) {
      unsigned S = lookUpDefIndex(*Super, Pos);
      if (S != 0 && S >= D)
        return false;
    }
    for (MCSubRegIterator Sub(Reg, TRI); Sub.isValid(); ++Sub)
      if (lookUpDefIndex(*Sub, Pos) > D)
        return false;
  }
  Def = Instructions[D];
  return true;
}

} // namespace velmor
