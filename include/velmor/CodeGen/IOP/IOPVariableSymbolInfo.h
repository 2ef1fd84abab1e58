//===- IOPVariableSymbolInfo.h - Defined variables of "$iop" ----*- C++ -*-===//
//
// One 30-byte entry per printed variable: name, section, position, size,
// attribute, type code, options, definition, source file and function.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_IOP_IOPVARIABLESYMBOLINFO_H
#define VELMOR_CODEGEN_IOP_IOPVARIABLESYMBOLINFO_H

#include "velmor/CodeGen/IOP/IOPOptionalInfo.h"

#include <vector>

namespace llvm {
class GlobalVariable;
} // namespace llvm

namespace velmor {

class IOPVariableSymbolInfo : public IOPOptionalInfo {
public:
  struct VariableSymbolInfo {
    uint32_t Name;
    uint32_t Section;
    uint32_t Position;
    uint32_t Size;
    uint16_t SymbolAttribute;
    uint16_t Type;
    uint8_t CompileOptions;
    uint8_t Definition;
    uint32_t SourceFile;
    uint32_t FunctionName;
  };

  IOPVariableSymbolInfo(IOPWriter *Writer, uint8_t Kind)
      : IOPOptionalInfo(Writer, Kind) {}
  void emitIOPInfoData() override;

  virtual uint8_t getCompileOptionInfo() const { return 0; }
  virtual uint8_t getDefinitionInfo(const llvm::GlobalVariable &GV) const;
  virtual uint32_t getFunctionNameOffset() const { return 0; }
  virtual uint16_t getSymbolAttribute(const llvm::GlobalVariable &GV) const;

  void createVariableSymbolInfo(const llvm::GlobalVariable &GV);
  /// The initializer's size rounded up to the type's ABI alignment.
  static uint32_t getSymbolSize(const llvm::GlobalVariable &GV);

private:
  std::vector<VariableSymbolInfo> Records;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_IOP_IOPVARIABLESYMBOLINFO_H
