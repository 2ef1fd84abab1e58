//===- IOPInlineAsmLabelInfo.cpp - Inline-assembly labels of "$iop" -------===//

#include "velmor/CodeGen/IOP/IOPInlineAsmLabelInfo.h"
#include "velmor/CodeGen/IOP/IOPOptimizationDisablementRangeInfo.h"
#include "velmor/CodeGen/IOP/IOPWriter.h"

#include "llvm/IR/Function.h"

using namespace llvm;
using namespace velmor;

void IOPInlineAsmLabelInfo::createInlineAsmLabelInfo(const std::string &Label,
                                                     const Function &F) {
  uint32_t LabelName = Writer->getOffsetInIOPStringInfo(Label);
  Records.push_back({LabelName, 0, getSymbolNameIndex(F),
                     IOPOptimizationDisablementRangeInfo::getSymbolAttribute(F)});
}

void IOPInlineAsmLabelInfo::emitIOPInfoData() {
  for (const InlineAsmLabelInfo &R : Records) {
    Writer->emitBigEndian(R.LabelName, 4);
    Writer->emitByte(R.LabelAttribute);
    Writer->emitBigEndian(0, 3);
    Writer->emitBigEndian(R.FunctionName, 4);
    Writer->emitByte(R.External);
    Writer->emitBigEndian(0, 3);
  }
}
