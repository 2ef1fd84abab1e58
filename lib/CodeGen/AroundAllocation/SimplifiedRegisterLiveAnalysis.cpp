//===- SimplifiedRegisterLiveAnalysis.cpp - Block-local liveness ----------===//

#include "velmor/CodeGen/AroundAllocation/SimplifiedRegisterLiveAnalysis.h"
#include "velmor/CodeGen/MachineIR/MachineInstrAdditions.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/MachineBasicBlock.h"
#include "llvm/CodeGen/TargetRegisterInfo.h"

using namespace llvm;
using namespace velmor;

void SimplifiedRegisterLiveAnalysis::createLiveRangeOfMBB(
    const MachineBasicBlock *MBB) {
  if (!MBB)
    VELMOR_INTERNAL_ERROR("MachineBasicBlock is null.");
  auto &Live = LiveRanges[MBB];
  Live.clear();
  // The register itself or a register containing it.
  auto Names = [&](const MachineOperand &MO) {
    return MO.isReg() && MO.getReg() &&
           (MO.getReg() == Reg ||
            (MO.getReg().isPhysical() &&
             TRI.isSuperRegister(MCRegister(Reg), MO.getReg())));
  };
  bool IsLive = false;
  for (const MachineInstr &MI : llvm::reverse(*MBB)) {
    if (isDebugValue(MI))
      continue;
    bool Uses = false, Defines = false;
    for (const MachineOperand &MO : MI.operands()) {
      if (!Names(MO))
        continue;
      Uses |= MO.isUse();
      Defines |= MO.isDef();
    }
    IsLive |= Uses;
    if (IsLive)
      Live.insert(&MI);
    if (!Uses && Defines)
      IsLive = false;
  }
}

bool SimplifiedRegisterLiveAnalysis::isLiveAt(const MachineInstr *MI,
                                              const MachineBasicBlock *MBB) {
  auto It = LiveRanges.find(MBB);
  if (It == LiveRanges.end()) {
    createLiveRangeOfMBB(MBB);
    It = LiveRanges.find(MBB);
  }
  return It->second.count(MI);
}

bool SimplifiedRegisterLiveAnalysis::isLiveAt(const MachineInstr *MI) {
  return isLiveAt(MI, MI->getParent());
}
