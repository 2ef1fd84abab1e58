//===- TargetELFWriterInfo.cpp - Target constants of ELF files ------------===//

#include "velmor/CodeGen/ELF/TargetELFWriterInfo.h"

#include "llvm/IR/Function.h"

using namespace llvm;
using namespace velmor;

TargetELFWriterInfo::~TargetELFWriterInfo() = default;

bool TargetELFWriterInfo::needsExternalDeclaration(const Function &F) const {
  return !F.isIntrinsic() && !F.getName().startswith("llvm.");
}
