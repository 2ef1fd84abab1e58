//===- InstructionSelector.cpp - Rewriter of single instructions ----------===//

#include "velmor/CodeGen/InstructionSelection/InstructionSelector.h"
#include "velmor/CodeGen/MachineIR/MachineBasicBlockAdditions.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/BitVector.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/RegisterScavenging.h"
#include "llvm/CodeGen/TargetRegisterInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"

using namespace llvm;
using namespace velmor;

velmor::InstructionSelector::~InstructionSelector() = default;

bool velmor::InstructionSelector::select(const MachineInstr &MI) {
  VELMOR_INTERNAL_ERROR("Failed to select instruction.");
}

void velmor::InstructionSelector::setLiveIns(MachineBasicBlock **Blocks,
                                             unsigned First, unsigned Last) {
  if (First == Last)
    return;
  const TargetRegisterInfo &TRI =
      *Blocks[First]->getParent()->getSubtarget().getRegisterInfo();
  BitVector Live(TRI.getNumRegs());
  RegScavenger RS;
  for (unsigned I = First; I != Last; ++I) {
    MachineBasicBlock &MBB = *Blocks[I];
    if (MBB.empty())
      VELMOR_INTERNAL_ERROR("Called back() on empty list!");
    RS.enterBasicBlock(MBB);
    RS.forward(std::prev(MBB.end()));
    Live.reset();
    for (unsigned Reg = 1, E = TRI.getNumRegs(); Reg != E; ++Reg)
      if (RS.isRegUsed(Reg, /*includeReserved=*/false))
        Live.set(Reg);
    velmor::setLiveIns(*Blocks[I + 1], Live);
  }
}
