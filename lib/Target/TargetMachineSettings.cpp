//===- TargetMachineSettings.cpp - Code-generation settings ---------------===//
//----------------===//

#include "velmor/Target/TargetMachineSettings.h"

#include "llvm/Support/CommandLine.h"

using namespace llvm;
using namespace velmor;

static cl::opt<bool>
    PerformTailCallOpt("tailcallopt",
                       cl::desc("Turn on tail call optimization."));

static cl::opt<MaxBranchOffsetInBits::BranchOffset>
    MaxBranchOffset("branch", cl::desc("Guarantees the branch width size"),
                    cl::init(MaxBranchOffsetInBits::NotGiven),
                    cl::values(clEnumValN(MaxBranchOffsetInBits::Within16Bits,
                                          "16", "  The size is within 16 bits"),
                               clEnumValN(MaxBranchOffsetInBits::Within22Bits,
                                          "22", "  The size is within 22 bits"),
                               clEnumValN(MaxBranchOffsetInBits::Within24Bits,
                                          "24", "  The size is within 24 bits"),
                               clEnumValN(MaxBranchOffsetInBits::Unlimited,
                                          "32", "  The size is unlimited")));

bool velmor::performTailCallOpt() { return PerformTailCallOpt; }

MaxBranchOffsetInBits::BranchOffset velmor::getMaxBranchOffsetInBits() {
  return MaxBranchOffset;
}
