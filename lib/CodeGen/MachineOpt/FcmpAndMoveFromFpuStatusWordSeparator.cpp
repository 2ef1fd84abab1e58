//===- FcmpAndMoveFromFpuStatusWordSeparator.cpp - Split compare+move -----===//
//
// Selection may emit a floating compare that also moves the FPU's status
// word into the condition flags as one instruction. Splitting it right after
// selection lets the later passes see and place the compare and the move
// apart. The target recognises and splits the instructions; the pass lists
// them first and splits them afterwards, so the walk never sees a block
// being edited.
//
//===----------------------------------------------------------------------===//

#include "velmor/CodeGen/MachineOpt/MachineOptPasses.h"
#include "velmor/Target/VelmorInstrHooks.h"
#include "velmor/Target/VelmorTargetMachine.h"

#include "llvm/ADT/SmallVector.h"
#include "llvm/CodeGen/MachineFunctionPass.h"

using namespace llvm;
using namespace velmor;

namespace {
class FcmpAndMoveFromFpuStatusWordSeparator : public MachineFunctionPass {
  const VelmorTargetMachine &TM;

public:
  static char ID;
  explicit FcmpAndMoveFromFpuStatusWordSeparator(const VelmorTargetMachine &TM)
      : MachineFunctionPass(ID), TM(TM) {}

  StringRef getPassName() const override {
    return "Sparates float comparison and move from fpu status word.";
  }

  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.setPreservesCFG();
    MachineFunctionPass::getAnalysisUsage(AU);
  }

  bool runOnMachineFunction(MachineFunction &MF) override {
    const VelmorInstrHooks &Hooks = TM.getInstrHooks(MF.getFunction());
    SmallVector<MachineInstr *, 8> Combined;
    for (MachineBasicBlock &MBB : MF)
      for (MachineInstr &MI : MBB)
        if (Hooks.isFcmpAndMoveFromFpuStatusWord(MI))
          Combined.push_back(&MI);
    for (MachineInstr *MI : Combined)
      Hooks.separateFcmpAndMoveFromFpuStatusWord(*MI);
    return !Combined.empty();
  }
};
} // namespace

char FcmpAndMoveFromFpuStatusWordSeparator::ID = 0;

FunctionPass *velmor::createFcmpAndMoveFromFpuStatusWordSeparatorPass(
    const TargetMachine &TM) {
  return new FcmpAndMoveFromFpuStatusWordSeparator(
      static_cast<const VelmorTargetMachine &>(TM));
}
