//===- IOPReferenceSymbolInfo.h - Referenced symbols of "$iop" --*- C++ -*-===//
//
// One 8-byte entry per reference: the name, whether a variable, a function
// or a function whose address is taken is referenced, and its type code.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_IOP_IOPREFERENCESYMBOLINFO_H
#define VELMOR_CODEGEN_IOP_IOPREFERENCESYMBOLINFO_H

#include "velmor/CodeGen/IOP/IOPOptionalInfo.h"

#include <vector>

namespace velmor {

class IOPReferenceSymbolInfo : public IOPOptionalInfo {
public:
  struct ReferenceSymbolInfo {
    uint32_t Name;
    uint16_t Reference;
    uint16_t Type;
  };

  IOPReferenceSymbolInfo(IOPWriter *Writer, uint8_t Kind)
      : IOPOptionalInfo(Writer, Kind) {}
  void emitIOPInfoData() override;

  void createReferenceSymbolInfo(const llvm::GlobalValue &GV);
  /// A symbol known only by name counts as a function.
  void createReferenceSymbolInfo(const std::string &Name);
  /// 0 a variable, 1 a function, 3 a function whose address is taken.
  static uint16_t getReferenceInfo(const llvm::GlobalValue &GV);

private:
  std::vector<ReferenceSymbolInfo> Records;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_IOP_IOPREFERENCESYMBOLINFO_H
