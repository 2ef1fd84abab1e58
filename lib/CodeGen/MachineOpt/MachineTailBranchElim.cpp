//===- MachineTailBranchElim.cpp - Tail jumps into the next function ------===//
//
// A function ending in a tail call of the function emitted right after it in
// the same text section runs on into that function without the jump. Only
// the first terminator of the last block is looked at: a tail call has no
// successor block, so the control-flow graph stays as it is.
//
//===----------------------------------------------------------------------===//

#include "velmor/CodeGen/MachineIR/MachineInstrAdditions.h"
#include "velmor/CodeGen/MachineIR/MachineModule.h"
#include "velmor/CodeGen/MachineOpt/MachineOptPasses.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/MachineFunctionPass.h"
#include "llvm/IR/Function.h"

#include <algorithm>

using namespace llvm;
using namespace velmor;

namespace {
class MachineTailBranchElim : public MachineFunctionPass {
public:
  static char ID;
  MachineTailBranchElim() : MachineFunctionPass(ID) {}

  StringRef getPassName() const override {
    return "Machine tail branch elimination pass";
  }

  bool runOnMachineFunction(MachineFunction &MF) override;
};
} // namespace

char MachineTailBranchElim::ID = 0;

/// The machine function emitted right after \p MF in its text section, or
/// null.
static const MachineFunction *nextInSection(const MachineFunction &MF) {
  const MachineModule::TextSection *Section =
      MachineModule::get(MF.getFunction().getParent())->getTextSection(&MF);
  if (!Section)
    return nullptr;
  auto It = std::find(Section->begin(), Section->end(), &MF);
  if (It == Section->end() || std::next(It) == Section->end())
    return nullptr;
  return *std::next(It);
}

bool MachineTailBranchElim::runOnMachineFunction(MachineFunction &MF) {
  if (MF.empty())
    return false;
  MachineBasicBlock &Last = MF.back();
  MachineBasicBlock::iterator T = Last.getFirstTerminator();
  if (T == Last.end())
    InternalLogicalError("Not supposed.", "lib/CodeGen/MachineTailBranchElim",
                         __LINE__);
  if (!T->isCall() || !T->isReturn() || T->getNumOperands() == 0 ||
      !T->getOperand(0).isGlobal())
    return false;
  const MachineFunction *Next = nextInSection(MF);
  if (!Next || T->getOperand(0).getGlobal() != &Next->getFunction())
    return false;
  MF.deleteMachineInstr(removeFromParent(*T, /*KeepCarrierRule=*/true));
  return true;
}

FunctionPass *velmor::createMachineTailBranchElimPass() {
  return new MachineTailBranchElim();
}
