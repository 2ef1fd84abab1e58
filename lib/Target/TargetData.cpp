//===- TargetData.cpp - The size of int beside the data layout ------------===//

#include "velmor/Target/TargetData.h"
#include "velmor/Target/TargetMachineSettings.h"

#include <cstdint>

using namespace velmor;

unsigned velmor::getIntByteSize(const llvm::DataLayout &) {
  return static_cast<uint8_t>(IntSize);
}
