//===- SpillRestoreSlotInserter.cpp - Spill and restore slots -------------===//

#include "velmor/CodeGen/AroundAllocation/PlaceHolderInserter.h"
#include "velmor/CodeGen/AroundAllocation/SpillRestoreSlot.h"

using namespace llvm;
using namespace velmor;

namespace {
class SpillRestoreSlotInserter : public PlaceHolderInserter {
public:
  static char ID;
  SpillRestoreSlotInserter() : PlaceHolderInserter(ID) {}

  StringRef getPassName() const override {
    return "spill restore slot inserter pass.";
  }

  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.setPreservesCFG();
    MachineFunctionPass::getAnalysisUsage(AU);
  }

  bool runOnMachineBasicBlock(MachineBasicBlock &MBB) override {
    bool Changed = false;
    if (!MBB.pred_empty()) {
      insertAt(MBB, MBB.getFirstNonPHI());
      Changed = true;
    }
    if (!MBB.succ_empty() && (MBB.empty() || !MBB.back().isBranch())) {
      insertAt(MBB, MBB.end());
      Changed = true;
    }
    return Changed;
  }
};
} // namespace

char SpillRestoreSlotInserter::ID = 0;

FunctionPass *
velmor::createSpillRestoreSlotInserterPass(const TargetMachine &) {
  return new SpillRestoreSlotInserter();
}
