//===- IOPVariableSymbolInfo.cpp - Defined variables of "$iop" ------------===//

#include "velmor/CodeGen/IOP/IOPVariableSymbolInfo.h"
#include "velmor/CodeGen/IOP/IOPWriter.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/IR/DataLayout.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Module.h"

using namespace llvm;
using namespace velmor;

uint8_t
IOPVariableSymbolInfo::getDefinitionInfo(const GlobalVariable &GV) const {
  return GV.hasLocalLinkage() ? 1 : 0;
}

uint16_t
IOPVariableSymbolInfo::getSymbolAttribute(const GlobalVariable &GV) const {
  return GV.hasLocalLinkage() ? 1 : 0;
}

uint32_t IOPVariableSymbolInfo::getSymbolSize(const GlobalVariable &GV) {
  if (!GV.hasInitializer())
    VELMOR_INTERNAL_ERROR("GV doesn't have initializer!");
  const DataLayout &DL = GV.getParent()->getDataLayout();
  Type *Ty = GV.getInitializer()->getType();
  return alignTo(DL.getTypeStoreSize(Ty), DL.getABITypeAlign(Ty));
}

void IOPVariableSymbolInfo::createVariableSymbolInfo(const GlobalVariable &GV) {
  VariableSymbolInfo R;
  R.Name = getSymbolNameIndex(GV);
  R.Section = getSectionNameIndex();
  R.Position = getOffsetFromSectionTop();
  R.Size = getSymbolSize(GV);
  R.SymbolAttribute = getSymbolAttribute(GV);
  R.Type = getTypeInfo(GV);
  R.CompileOptions = getCompileOptionInfo();
  R.Definition = getDefinitionInfo(GV);
  R.SourceFile = getSourceFileNameIndex();
  R.FunctionName = getFunctionNameOffset();
  Records.push_back(R);
}

void IOPVariableSymbolInfo::emitIOPInfoData() {
  for (const VariableSymbolInfo &R : Records) {
    Writer->emitBigEndian(R.Name, 4);
    Writer->emitBigEndian(R.Section, 4);
    Writer->emitBigEndian(R.Position, 4);
    Writer->emitBigEndian(R.Size, 4);
    Writer->emitBigEndian(R.SymbolAttribute, 2);
    Writer->emitBigEndian(R.Type, 2);
    Writer->emitByte(R.CompileOptions);
    Writer->emitByte(R.Definition);
    Writer->emitBigEndian(R.SourceFile, 4);
    Writer->emitBigEndian(R.FunctionName, 4);
  }
}
