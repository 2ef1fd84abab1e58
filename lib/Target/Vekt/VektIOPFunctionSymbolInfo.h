//===- VektIOPFunctionSymbolInfo.h - Vekt functions of "$iop" ---*- C++ -*-===//
//
// The Vekt attribute, information and option bytes of defined functions.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTIOPFUNCTIONSYMBOLINFO_H
#define VELMOR_TARGET_VEKT_VEKTIOPFUNCTIONSYMBOLINFO_H

#include "velmor/CodeGen/IOP/IOPFunctionSymbolInfo.h"

namespace velmor {

class VektIOPFunctionSymbolInfo : public IOPFunctionSymbolInfo {
public:
  using IOPFunctionSymbolInfo::IOPFunctionSymbolInfo;
  /// Bit 3 #pragma interrupt, bit 1 address taken, bit 0 internal linkage.
  uint16_t getSymbolAttribute(const llvm::Function &F) const override;
  /// The leaf mark, and 0x20 at the levels size and speed.
  uint8_t getFunctionInfo() const override;
  uint8_t getCompileOptionInfo() const override {
    return getVektCompileOptionInfo();
  }
  /// Bit 7 always, bit 4 inline expansion on, bit 2 loop unrolling by two
  /// or more; the variable block answers the same.
  static uint8_t getVektCompileOptionInfo();
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTIOPFUNCTIONSYMBOLINFO_H
