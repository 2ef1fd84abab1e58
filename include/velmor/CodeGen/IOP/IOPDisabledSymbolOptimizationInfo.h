//===- IOPDisabledSymbolOptimizationInfo.h - Kept symbols -------*- C++ -*-===//
//
// The symbols that link-time optimisation must not touch, one 13-byte entry
// each: section and position (0 for a declaration), name and attribute.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_IOP_IOPDISABLEDSYMBOLOPTIMIZATIONINFO_H
#define VELMOR_CODEGEN_IOP_IOPDISABLEDSYMBOLOPTIMIZATIONINFO_H

#include "velmor/CodeGen/IOP/IOPOptionalInfo.h"

#include <vector>

namespace velmor {

class IOPDisabledSymbolOptimizationInfo : public IOPOptionalInfo {
public:
  struct DisabledSymbolInfo {
    uint32_t Section;
    uint32_t Position;
    uint32_t Name;
    uint8_t Attribute;
  };

  IOPDisabledSymbolOptimizationInfo(IOPWriter *Writer, uint8_t Kind)
      : IOPOptionalInfo(Writer, Kind) {}
  void emitIOPInfoData() override;

  void createDisabledSymbolInfo(const llvm::GlobalValue &GV);
  /// 0x80 internal linkage, 0x40 a declaration, 0x20 otherwise.
  static uint8_t getSymbolAttribute(const llvm::GlobalValue &GV);

private:
  std::vector<DisabledSymbolInfo> Records;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_IOP_IOPDISABLEDSYMBOLOPTIMIZATIONINFO_H
