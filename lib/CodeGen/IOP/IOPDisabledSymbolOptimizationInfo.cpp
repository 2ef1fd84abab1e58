//===- IOPDisabledSymbolOptimizationInfo.cpp - Kept symbols ---------------===//

#include "velmor/CodeGen/IOP/IOPDisabledSymbolOptimizationInfo.h"
#include "velmor/CodeGen/IOP/IOPWriter.h"

#include "llvm/IR/GlobalValue.h"

using namespace llvm;
using namespace velmor;

uint8_t
IOPDisabledSymbolOptimizationInfo::getSymbolAttribute(const GlobalValue &GV) {
  if (GV.hasLocalLinkage())
    return 0x80;
  return GV.isDeclaration() ? 0x40 : 0x20;
}

void IOPDisabledSymbolOptimizationInfo::createDisabledSymbolInfo(
    const GlobalValue &GV) {
  DisabledSymbolInfo R{0, 0, 0, getSymbolAttribute(GV)};
  if (!GV.isDeclaration()) {
    R.Section = getSectionNameIndex();
    R.Position = getOffsetFromSectionTop();
  }
  R.Name = getSymbolNameIndex(GV);
  Records.push_back(R);
}

void IOPDisabledSymbolOptimizationInfo::emitIOPInfoData() {
  for (const DisabledSymbolInfo &R : Records) {
    Writer->emitBigEndian(R.Section, 4);
    Writer->emitBigEndian(R.Position, 4);
    Writer->emitBigEndian(R.Name, 4);
    Writer->emitByte(R.Attribute);
  }
}
