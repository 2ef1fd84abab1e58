//===- DeadStackObjectElim.cpp - Unread stack objects ---------------------===//
//
// One scan collects, per frame index, the stores that may go with their
// object (plain register or immediate stores into a stack slot, when
// optimising and not volatile) and, from every other instruction, the
// objects it refers to through frame-index operands or fixed-stack memory
// references. Debug values keep nothing alive. Every ordinary object no
// instruction refers to is then marked dead, its stores deleted.
//
// A function with a garbage collector keeps all its objects: the
// collector's tables read its stack roots, which no instruction may read.
//
//===----------------------------------------------------------------------===//

#include "velmor/CodeGen/AroundAllocation/DeadStackObjectElim.h"
#include "velmor/CodeGen/MachineIR/MachineFrameAdditions.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Support/VelmorOptions.h"
#include "velmor/Target/VelmorInstrHooks.h"
#include "velmor/Target/VelmorTargetMachine.h"

#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/SmallSet.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/CodeGen/MachineFrameInfo.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineFunctionPass.h"
#include "llvm/CodeGen/PseudoSourceValue.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"
#include "llvm/IR/Function.h"

using namespace llvm;
using namespace velmor;

namespace {
class DeadStackObjectElim : public MachineFunctionPass {
  const VelmorTargetMachine &TM;

public:
  static char ID;
  explicit DeadStackObjectElim(const VelmorTargetMachine &TM)
      : MachineFunctionPass(ID), TM(TM) {}

  StringRef getPassName() const override {
    return "Dead stack object eliminator";
  }
  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.setPreservesCFG();
    MachineFunctionPass::getAnalysisUsage(AU);
  }
  bool runOnMachineFunction(MachineFunction &MF) override;
};
} // namespace

char DeadStackObjectElim::ID = 0;

FunctionPass *
velmor::createDeadStackObjectEliminationPass(const TargetMachine &TM) {
  return new DeadStackObjectElim(static_cast<const VelmorTargetMachine &>(TM));
}

static bool hasVolatileMemoryReference(const MachineInstr &MI) {
  for (const MachineMemOperand *MMO : MI.memoperands())
    if (MMO->isVolatile())
      return true;
  return false;
}

bool DeadStackObjectElim::runOnMachineFunction(MachineFunction &MF) {
  if (MF.getFunction().hasGC())
    return false;
  const TargetInstrInfo &TII = *MF.getSubtarget().getInstrInfo();
  const VelmorInstrHooks &Hooks = TM.getInstrHooks(MF.getFunction());
  MachineFrameInfo &MFI = MF.getFrameInfo();
  bool Optimizing = OptimizeLevel != OptLevel::Nothing;

  DenseMap<int, SmallVector<MachineInstr *, 4>> Stores;
  SmallSet<int, 16> Used;
  for (MachineBasicBlock &MBB : MF)
    for (MachineInstr &MI : MBB) {
      if (MI.isDebugInstr())
        continue;
      int FI = 0;
      if (Optimizing &&
          (TII.isStoreToStackSlot(MI, FI) ||
           Hooks.isStoreImmediateToStackSlot(MI, FI)) &&
          !hasVolatileMemoryReference(MI)) {
        Stores[FI].push_back(&MI);
        continue;
      }
      for (const MachineOperand &MO : MI.operands())
        if (MO.isFI())
          Used.insert(MO.getIndex());
      for (const MachineMemOperand *MMO : MI.memoperands())
        if (const auto *Fixed = dyn_cast_or_null<FixedStackPseudoSourceValue>(
                MMO->getPseudoValue()))
          Used.insert(Fixed->getFrameIndex());
    }

  bool Changed = false;
  for (int FI = MFI.getObjectIndexEnd() - 1; FI >= 0; --FI) {
    // An object some pass already removed needs nothing more.
    if (Used.count(FI) || MFI.isDeadObjectIndex(FI))
      continue;
    if (isPreallocatedObjectIndex(MFI, FI))
      VELMOR_INTERNAL_ERROR("Not supported.");
    auto It = Stores.find(FI);
    if (It != Stores.end())
      for (MachineInstr *Store : It->second)
        Store->eraseFromParent();
    MFI.RemoveStackObject(FI);
    Changed = true;
  }
  return Changed;
}
