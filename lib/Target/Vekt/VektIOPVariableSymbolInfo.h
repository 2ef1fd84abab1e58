//===- VektIOPVariableSymbolInfo.h - Vekt variables of "$iop" ---*- C++ -*-===//
//
// The Vekt option byte of defined variables.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTIOPVARIABLESYMBOLINFO_H
#define VELMOR_TARGET_VEKT_VEKTIOPVARIABLESYMBOLINFO_H

#include "VektIOPFunctionSymbolInfo.h"
#include "velmor/CodeGen/IOP/IOPVariableSymbolInfo.h"

namespace velmor {

class VektIOPVariableSymbolInfo : public IOPVariableSymbolInfo {
public:
  using IOPVariableSymbolInfo::IOPVariableSymbolInfo;
  uint8_t getCompileOptionInfo() const override {
    return VektIOPFunctionSymbolInfo::getVektCompileOptionInfo();
  }
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTIOPVARIABLESYMBOLINFO_H
