//===- PlaceHolderRemover.cpp - Deleting the place-holders ----------------===//

#include "velmor/CodeGen/AroundAllocation/SpillRestoreSlot.h"
#include "velmor/CodeGen/MachineIR/MachineInstrAdditions.h"

#include "llvm/CodeGen/MachineFunctionPass.h"

using namespace llvm;
using namespace velmor;

namespace {
class PlaceHolderRemover : public MachineFunctionPass {
public:
  static char ID;
  PlaceHolderRemover() : MachineFunctionPass(ID) {}

  StringRef getPassName() const override { return "Place Holder Remover Pass"; }

  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.setPreservesCFG();
    MachineFunctionPass::getAnalysisUsage(AU);
  }

  bool runOnMachineFunction(MachineFunction &MF) override {
    SmallVector<MachineInstr *, 32> PlaceHolders;
    for (MachineBasicBlock &MBB : MF)
      for (MachineInstr &MI : MBB)
        if (isPlaceHolder(MI))
          PlaceHolders.push_back(&MI);
    for (MachineInstr *MI : PlaceHolders) {
      MI->removeFromParent();
      MF.deleteMachineInstr(MI);
    }
    return !PlaceHolders.empty();
  }
};
} // namespace

char PlaceHolderRemover::ID = 0;

FunctionPass *velmor::createPlaceHolderRemoverPass() {
  return new PlaceHolderRemover();
}

FunctionPass *velmor::createSpillRestoreSlotRemoverPass() {
  return createPlaceHolderRemoverPass();
}
