//===- IOPOptimizationDisablementRangeInfo.cpp - Kept code ----------------===//

#include "velmor/CodeGen/IOP/IOPOptimizationDisablementRangeInfo.h"
#include "velmor/CodeGen/IOP/IOPWriter.h"

#include "llvm/IR/Function.h"

using namespace llvm;
using namespace velmor;

uint8_t IOPOptimizationDisablementRangeInfo::getSymbolAttribute(
    const Function &F) {
  return F.hasLocalLinkage() ? 0 : 1;
}

void IOPOptimizationDisablementRangeInfo::createNoOptimizeRangeInfo(
    const Function &F) {
  if (&F != CurrentFunction) {
    uint32_t Section = getSectionNameIndex();
    Records.push_back(
        {Section, getSymbolNameIndex(F), getSymbolAttribute(F), {}});
    CurrentFunction = &F;
  }
  Records.back().Entries.push_back({getOffsetFromFunctionTopToCurrentInst(), 1});
}

void IOPOptimizationDisablementRangeInfo::emitIOPInfoData() {
  for (const OptimizationDisablementInfo &R : Records) {
    Writer->emitBigEndian(R.Section, 4);
    Writer->emitBigEndian(R.FunctionName, 4);
    Writer->emitByte(R.External);
    Writer->emitBigEndian(R.Entries.size(), 4);
    for (const DisablementInfo &E : R.Entries) {
      Writer->emitBigEndian(E.Position, 4);
      Writer->emitBigEndian(E.Word, 4);
    }
  }
}
