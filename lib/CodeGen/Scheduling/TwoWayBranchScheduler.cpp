//===- TwoWayBranchScheduler.cpp - Loop exits as the unconditional arm ----===//

#include "velmor/CodeGen/Scheduling/TwoWayBranchScheduler.h"

#include "llvm/CodeGen/MachineFunctionPass.h"
#include "llvm/CodeGen/MachineLoopInfo.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"

using namespace llvm;

namespace {
class TwoWayBranchScheduler : public MachineFunctionPass {
public:
  static char ID;
  TwoWayBranchScheduler() : MachineFunctionPass(ID) {}

  StringRef getPassName() const override { return "Two-way branch scheduler"; }
  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.addRequired<MachineLoopInfo>();
    AU.setPreservesCFG();
    MachineFunctionPass::getAnalysisUsage(AU);
  }
  bool runOnMachineFunction(MachineFunction &MF) override;

private:
  bool scheduleBranches(MachineBasicBlock &MBB, const TargetInstrInfo &TII,
                        const MachineLoopInfo &Loops);
};
} // namespace

char TwoWayBranchScheduler::ID = 0;

bool TwoWayBranchScheduler::scheduleBranches(MachineBasicBlock &MBB,
                                             const TargetInstrInfo &TII,
                                             const MachineLoopInfo &Loops) {
  MachineBasicBlock *TBB = nullptr, *FBB = nullptr;
  SmallVector<MachineOperand, 4> Cond;
  if (TII.analyzeBranch(MBB, TBB, FBB, Cond) || !TBB || !FBB)
    return false;
  if (TII.reverseBranchCondition(Cond))
    return false;
  const MachineLoop *L = Loops.getLoopFor(&MBB);
  if (!L)
    return false;
  if (!L->contains(FBB) || L->contains(TBB))
    return false;
  DebugLoc DL = MBB.getFirstTerminator()->getDebugLoc();
  TII.removeBranch(MBB);
  TII.insertBranch(MBB, FBB, TBB, Cond, DL);
  return true;
}

bool TwoWayBranchScheduler::runOnMachineFunction(MachineFunction &MF) {
  const TargetInstrInfo *TII = MF.getSubtarget().getInstrInfo();
  if (!TII)
    return false;
  const MachineLoopInfo &Loops = getAnalysis<MachineLoopInfo>();
  bool Changed = false;
  for (MachineBasicBlock &MBB : MF)
    Changed |= scheduleBranches(MBB, *TII, Loops);
  return Changed;
}

FunctionPass *velmor::createTwoWayBranchSchedulerPass() {
  return new TwoWayBranchScheduler();
}
