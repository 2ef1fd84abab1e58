//===- IOPFunctionSymbolInfo.h - Defined functions of "$iop" ----*- C++ -*-===//
//
// One 21-byte entry per defined function: name, section, position and size
// in instructions, and the target's attribute, information, option and
// alignment bytes. The record made last is the current one.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_IOP_IOPFUNCTIONSYMBOLINFO_H
#define VELMOR_CODEGEN_IOP_IOPFUNCTIONSYMBOLINFO_H

#include "velmor/CodeGen/IOP/IOPOptionalInfo.h"

#include <vector>

namespace llvm {
class Function;
} // namespace llvm

namespace velmor {

class IOPFunctionSymbolInfo : public IOPOptionalInfo {
public:
  struct FunctionSymbolInfo {
    uint32_t Name;
    uint32_t Section;
    uint32_t Position;
    uint32_t Size;
    uint16_t SymbolAttribute;
    uint8_t FunctionInfo;
    uint8_t CompileOptions;
    uint8_t Alignment;
  };

  /// The leaf-function bit of the function information.
  static const uint8_t LeafFunction = 0x08;

  IOPFunctionSymbolInfo(IOPWriter *Writer, uint8_t Kind)
      : IOPOptionalInfo(Writer, Kind) {}
  void emitIOPInfoData() override;

  virtual uint8_t getCompileOptionInfo() const { return 0; }
  virtual uint8_t getFunctionInfo() const { return 0; }
  virtual uint8_t getFunctionAlignment(const llvm::Function &F) const {
    return 0;
  }
  virtual uint16_t getSymbolAttribute(const llvm::Function &F) const {
    return 0;
  }

  void createFunctionSymbolInfo(const llvm::Function &F);
  void setFunctionInfo(uint8_t Bits);
  /// The current function makes a call.
  void clearLeafFunctionOfFuncInfo();
  /// The current record's size becomes that of the function's symbol.
  void setFunctionSize();

private:
  std::vector<FunctionSymbolInfo> Records;
  unsigned Current = 0;

  FunctionSymbolInfo &current();
};

} // namespace velmor

#endif // VELMOR_CODEGEN_IOP_IOPFUNCTIONSYMBOLINFO_H
