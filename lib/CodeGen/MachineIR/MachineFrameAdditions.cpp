//===- MachineFrameAdditions.cpp - Frame estimate and protection ----------===//

#include "velmor/CodeGen/MachineIR/MachineFrameAdditions.h"
#include "velmor/IR/PragmaDirectiveBase.h"
#include "velmor/IR/StackProtectorDirective.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/MachineFrameInfo.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/TargetFrameLowering.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"
#include "llvm/IR/DataLayout.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Module.h"

using namespace llvm;

int64_t velmor::estimateLocalAreaSize(const MachineFunction &MF) {
  const TargetFrameLowering &TFL = *MF.getSubtarget().getFrameLowering();
  const MachineFrameInfo &MFI = MF.getFrameInfo();
  if (TFL.hasReservedCallFrame(MF) || MFI.isCalleeSavedInfoValid())
    VELMOR_INTERNAL_ERROR("Not implemented yet.");
  int Protector =
      MFI.hasStackProtectorIndex() ? MFI.getStackProtectorIndex() : -1;
  uint64_t Local = 0;
  for (int FI = 0, E = MFI.getObjectIndexEnd(); FI != E; ++FI) {
    if (MFI.isDeadObjectIndex(FI) || FI == Protector)
      continue;
    Local = alignTo(Local + MFI.getObjectSize(FI), MFI.getObjectAlign(FI));
  }
  return alignTo(Local, TFL.getStackAlign());
}

bool velmor::isProtectedByStackProtectorDirective(const Function &F) {
  GlobalVariable *Info = nullptr;
  if (!PragmaDirectiveBase().hasStackProtectorDirective(F, Info))
    return false;
  if (!Info)
    VELMOR_INTERNAL_ERROR("Not supposed.");
  if (!StackProtectorDirective(*Info).hasLargeLocalFlag())
    return true;
  if (F.empty())
    return false;
  const DataLayout &DL = F.getParent()->getDataLayout();
  for (const Instruction &I : F.getEntryBlock()) {
    const auto *AI = dyn_cast<AllocaInst>(&I);
    if (!AI)
      continue;
    Type *Ty = AI->getAllocatedType();
    if (!Ty->isSized())
      continue;
    uint64_t Size = alignTo(DL.getTypeStoreSize(Ty), DL.getABITypeAlign(Ty));
    if (Size > 8)
      return true;
  }
  return false;
}

bool velmor::setHasStackProtector(MachineFunction &MF, uint64_t GuardSize,
                                  Align GuardAlign) {
  MachineFrameInfo &MFI = MF.getFrameInfo();
  if (MFI.hasStackProtectorIndex())
    VELMOR_INTERNAL_ERROR("HasStackProtector already set");
  if (!isProtectedByStackProtectorDirective(MF.getFunction()))
    return false;
  MFI.setStackProtectorIndex(MFI.CreateStackObject(GuardSize, GuardAlign,
                                                   /*isSpillSlot=*/false));
  return true;
}

bool velmor::hasStackProtector(const MachineFrameInfo &MFI) {
  return MFI.hasStackProtectorIndex();
}

/// An index of a live object of \p MFI.
static void checkLiveObjectIndex(const MachineFrameInfo &MFI, int FI) {
  if (FI < -int(MFI.getNumFixedObjects()) || FI >= MFI.getObjectIndexEnd())
    VELMOR_INTERNAL_ERROR("Invalid Object Idx!");
  if (MFI.isDeadObjectIndex(FI))
    VELMOR_INTERNAL_ERROR("Setting frame offset for a dead object?");
}

bool velmor::isPreallocatedObjectIndex(const MachineFrameInfo &MFI, int FI) {
  checkLiveObjectIndex(MFI, FI);
  return MFI.isObjectPreAllocated(FI);
}

int64_t velmor::getPreassignedObjectOffset(const MachineFrameInfo &MFI,
                                           int FI) {
  checkLiveObjectIndex(MFI, FI);
  if (MFI.isObjectPreAllocated(FI))
    for (int I = 0, E = int(MFI.getLocalFrameObjectCount()); I != E; ++I) {
      std::pair<int, int64_t> Entry = MFI.getLocalFrameObjectMap(I);
      if (Entry.first == FI)
        return Entry.second;
    }
  VELMOR_INTERNAL_ERROR("Not preallocated");
}
