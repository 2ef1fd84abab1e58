//===- CallFrameSizeAnalysis.cpp - Stack depth per instruction ------------===//

#include "velmor/CodeGen/AroundAllocation/CallFrameSizeAnalysis.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Target/VelmorInstrHooks.h"
#include "velmor/Target/VelmorTargetMachine.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/PassRegistry.h"

#include <vector>

using namespace llvm;
using namespace velmor;

char CallFrameSize::ID = 0;

// Other passes require the analysis through LLVM's pass manager, which
// creates it from LLVM's registry.
static RegisterPass<CallFrameSize>
    LLVMRegistration("callframesize", "Call frame size analysis", false,
                     false);
static RegisterVelmorPass Registration("callframesize",
                                       "Call frame size analysis",
                                       velmor::callDefaultCtor<CallFrameSize>);

void CallFrameSize::getAnalysisUsage(AnalysisUsage &AU) const {
  AU.setPreservesAll();
  MachineFunctionPass::getAnalysisUsage(AU);
}

bool CallFrameSize::runOnMachineFunction(MachineFunction &MF) {
  SizeBeforeInstr.clear();
  if (MF.empty())
    return false;
  const VelmorInstrHooks &Hooks =
      static_cast<const VelmorTargetMachine &>(MF.getTarget())
          .getInstrHooks(MF.getFunction());

  DenseMap<const MachineBasicBlock *, int64_t> EntrySize;
  std::vector<const MachineBasicBlock *> Worklist;
  EntrySize[&MF.front()] = 0;
  Worklist.push_back(&MF.front());
  while (!Worklist.empty()) {
    const MachineBasicBlock *MBB = Worklist.back();
    Worklist.pop_back();
    auto Entry = EntrySize.find(MBB);
    if (Entry == EntrySize.end())
      VELMOR_INTERNAL_ERROR("");
    int64_t Size = Entry->second;
    for (const MachineInstr &MI : *MBB) {
      SizeBeforeInstr[&MI] = Size;
      long Delta = 0;
      if (Hooks.isStackManipulator(MI, Delta))
        Size += Delta;
    }
    for (const MachineBasicBlock *Succ : MBB->successors()) {
      auto Known = EntrySize.find(Succ);
      if (Known != EntrySize.end()) {
        if (Known->second != Size)
          VELMOR_INTERNAL_ERROR("Hen");
        continue;
      }
      EntrySize[Succ] = Size;
      Worklist.push_back(Succ);
    }
  }
  return false;
}

int64_t CallFrameSize::sizeAt(const MachineInstr *MI) const {
  auto It = SizeBeforeInstr.find(MI);
  if (It == SizeBeforeInstr.end())
    VELMOR_INTERNAL_ERROR("Unknown instruction.");
  return It->second;
}
