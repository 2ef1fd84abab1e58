//===- DebugValueDropper.cpp - Deleting machine debug values --------------===//

#include "velmor/CodeGen/MachineIR/DebugValueDropper.h"
#include "velmor/CodeGen/MachineIR/MachineInstrAdditions.h"

#include "llvm/CodeGen/MachineFunctionPass.h"

using namespace llvm;

namespace {
class DebugValueDropper : public MachineFunctionPass {
public:
  static char ID;
  DebugValueDropper() : MachineFunctionPass(ID) {}

  StringRef getPassName() const override { return "Debug Value Dropper"; }

  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.setPreservesAll();
    MachineFunctionPass::getAnalysisUsage(AU);
  }

  bool runOnMachineFunction(MachineFunction &MF) override {
    bool Changed = false;
    for (MachineBasicBlock &MBB : MF)
      for (MachineInstr &MI : llvm::make_early_inc_range(MBB))
        if (velmor::isDebugValue(MI)) {
          MI.eraseFromParent();
          Changed = true;
        }
    return Changed;
  }
};
} // namespace

char DebugValueDropper::ID = 0;

FunctionPass *velmor::createDebugValueDropperPass() {
  return new DebugValueDropper();
}
