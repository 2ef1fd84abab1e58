//===- VektUtils.cpp - Vekt code-generation utilities ---------------------===//
//----------------------===//

#include "VektUtils.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Target/TargetMachineSettings.h"

using namespace velmor;

unsigned velmor::Vekt::getMaxBranchOffset() {
  switch (getMaxBranchOffsetInBits()) {
  case MaxBranchOffsetInBits::NotGiven:
    return MaxBranchOffsetInBits::Within24Bits;
  case MaxBranchOffsetInBits::Within22Bits:
    InternalLogicalError("Invalid -branch option value.",
                         "lib/Target/Vekt/VektUtils", __LINE__);
  default:
    return getMaxBranchOffsetInBits();
  }
}
