//===- StackFrameSizeAnalysis.cpp - Stack depth beyond the frame ----------===//

#include "velmor/CodeGen/AroundAllocation/StackFrameSizeAnalysis.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/MachineFrameInfo.h"
#include "llvm/CodeGen/MachineFunction.h"

using namespace llvm;
using namespace velmor;

char StackFrameSize::ID = 0;

bool StackFrameSize::runOnMachineFunction(MachineFunction &MF) {
  FrameInfo = &MF.getFrameInfo();
  return CallFrameSize::runOnMachineFunction(MF);
}

int64_t StackFrameSize::sizeAt(const MachineInstr *MI) const {
  if (!FrameInfo)
    VELMOR_INTERNAL_ERROR("Failed to get MachineFrameInfo");
  return CallFrameSize::sizeAt(MI) - int64_t(FrameInfo->getStackSize());
}
