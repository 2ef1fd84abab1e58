//===- MachineLoopPass.cpp - Machine passes over every loop ---------------===//

#include "velmor/CodeGen/MachineIR/MachineLoopPass.h"

#include "llvm/ADT/SmallVector.h"
#include "llvm/CodeGen/MachineLoopInfo.h"

using namespace llvm;
using namespace velmor;

void MachineLoopPass::getAnalysisUsage(AnalysisUsage &AU) const {
  AU.addRequired<MachineLoopInfo>();
  MachineFunctionPass::getAnalysisUsage(AU);
}

bool MachineLoopPass::runOnMachineFunction(MachineFunction &MF) {
  MLI = &getAnalysis<MachineLoopInfo>();
  SmallVector<MachineLoop *, 8> Loops(MLI->begin(), MLI->end());
  for (size_t I = 0; I != Loops.size(); ++I)
    Loops.append(Loops[I]->begin(), Loops[I]->end());
  bool Changed = false;
  for (MachineLoop *L : Loops)
    Changed |= runOnMachineLoop(*L);
  return Changed;
}
