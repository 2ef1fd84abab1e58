//===- IOPFunctionSymbolInfo.cpp - Defined functions of "$iop" ------------===//

#include "velmor/CodeGen/IOP/IOPFunctionSymbolInfo.h"
#include "velmor/CodeGen/IOP/IOPWriter.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/IR/Function.h"

using namespace llvm;
using namespace velmor;

void IOPFunctionSymbolInfo::createFunctionSymbolInfo(const Function &F) {
  FunctionSymbolInfo R;
  R.Name = getSymbolNameIndex(F);
  R.Section = getSectionNameIndex();
  R.Position = getOffsetFromSectionTop();
  R.Size = 0;
  R.SymbolAttribute = getSymbolAttribute(F);
  R.FunctionInfo = getFunctionInfo();
  R.CompileOptions = getCompileOptionInfo();
  R.Alignment = getFunctionAlignment(F);
  Current = Records.size();
  Records.push_back(R);
}

IOPFunctionSymbolInfo::FunctionSymbolInfo &IOPFunctionSymbolInfo::current() {
  if (Current >= Records.size())
    VELMOR_INTERNAL_ERROR("不正なインデックス値です");
  return Records[Current];
}

void IOPFunctionSymbolInfo::setFunctionInfo(uint8_t Bits) {
  current().FunctionInfo |= Bits;
}

void IOPFunctionSymbolInfo::clearLeafFunctionOfFuncInfo() {
  current().FunctionInfo &= ~LeafFunction;
}

void IOPFunctionSymbolInfo::setFunctionSize() {
  current().Size = getCurrentFunctionSize();
}

void IOPFunctionSymbolInfo::emitIOPInfoData() {
  for (const FunctionSymbolInfo &R : Records) {
    Writer->emitBigEndian(R.Name, 4);
    Writer->emitBigEndian(R.Section, 4);
    Writer->emitBigEndian(R.Position, 4);
    Writer->emitBigEndian(R.Size, 4);
    Writer->emitBigEndian(R.SymbolAttribute, 2);
    Writer->emitByte(R.FunctionInfo);
    Writer->emitByte(R.CompileOptions);
    Writer->emitByte(R.Alignment);
  }
}
