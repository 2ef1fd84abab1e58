//===- IOPReferenceSymbolInfo.cpp - Referenced symbols of "$iop" ----------===//

#include "velmor/CodeGen/IOP/IOPReferenceSymbolInfo.h"
#include "velmor/CodeGen/IOP/IOPWriter.h"
#include "velmor/IR/IRQueries.h"

#include "llvm/IR/Function.h"

using namespace llvm;
using namespace velmor;

uint16_t IOPReferenceSymbolInfo::getReferenceInfo(const GlobalValue &GV) {
  const auto *F = dyn_cast<Function>(&GV);
  if (!F)
    return 0;
  return isTakenAddress(*F) ? 3 : 1;
}

void IOPReferenceSymbolInfo::createReferenceSymbolInfo(const GlobalValue &GV) {
  uint32_t Name = getSymbolNameIndex(GV);
  Records.push_back({Name, getReferenceInfo(GV), getTypeInfo(GV)});
}

void IOPReferenceSymbolInfo::createReferenceSymbolInfo(
    const std::string &Name) {
  Records.push_back({Writer->getOffsetInIOPStringInfo(Name), 1, 0x0400});
}

void IOPReferenceSymbolInfo::emitIOPInfoData() {
  for (const ReferenceSymbolInfo &R : Records) {
    Writer->emitBigEndian(R.Name, 4);
    Writer->emitBigEndian(R.Reference, 2);
    Writer->emitBigEndian(R.Type, 2);
  }
}
