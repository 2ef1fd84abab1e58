//===- IOPOptionalInfo.h - One block of the "$iop" section ------*- C++ -*-===//
//
// The base of the blocks of the optimisation-information section. A block
// collects its records while the module is printed and appends its payload
// to the writer's buffer at the end; the directory entry of the block gives
// the payload's offset and size.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_IOP_IOPOPTIONALINFO_H
#define VELMOR_CODEGEN_IOP_IOPOPTIONALINFO_H

#include <cstdint>
#include <string>

namespace llvm {
class GlobalValue;
class Type;
} // namespace llvm

namespace velmor {

class IOPWriter;

/// The kind byte of each block of the section.
namespace IOPKind {
enum : uint8_t {
  Module = 0x00,
  String = 0x01,
  Section = 0x30,
  JumpTable = 0x33,
  ReferenceSymbol = 0x40,
  FunctionSymbol = 0x43,
  DisabledSymbolOptimization = 0x44,
  VariableSymbol = 0x45,
  OptimizationDisablementRange = 0x48,
  InlineAsmLabel = 0x4E,
  CfiFunctionList = 0x4F,
  RecursiveCall = 0x51,
  CallDelete = 0x52,
  FunctionCall2 = 0x55,
  StackAccess = 0x61,
  Block = 0xC3,
  MapFile = 0xD0
};
} // namespace IOPKind

class IOPOptionalInfo {
protected:
  IOPWriter *Writer;
  uint8_t Kind;
  uint32_t Offset = 0;
  uint32_t Size = 0;

public:
  IOPOptionalInfo(IOPWriter *Writer, uint8_t Kind)
      : Writer(Writer), Kind(Kind) {}
  virtual ~IOPOptionalInfo();

  /// Whether the block writes a payload; a block that does not keeps a
  /// directory entry of offset and size 0.
  virtual bool doesEmitIOPInfoData() const { return true; }
  /// Appends the payload to the writer's buffer.
  virtual void emitIOPInfoData() = 0;

  uint8_t getKind() const { return Kind; }
  uint32_t getOffset() const { return Offset; }
  uint32_t getSize() const { return Size; }
  void setPlacement(uint32_t NewOffset, uint32_t NewSize) {
    Offset = NewOffset;
    Size = NewSize;
  }

  /// The string offset of the name of the ELF writer's current section.
  uint32_t getSectionNameIndex() const;
  /// The size counter of the current section: the printing position.
  uint32_t getOffsetFromSectionTop() const;
  /// The size of the symbol of the function being printed.
  uint32_t getCurrentFunctionSize() const;
  /// The printing position relative to the start of the current function.
  uint32_t getOffsetFromFunctionTopToCurrentInst() const;
  uint32_t getSourceFileNameIndex() const;
  /// The string offset of \p GV's name as the writer's mangler spells it.
  uint32_t getSymbolNameIndex(const llvm::GlobalValue &GV) const;
  /// The type code of the value type of \p GV.
  uint16_t getTypeInfo(const llvm::GlobalValue &GV) const;
  /// The type code of \p Ty.
  static uint16_t getTypeCode(llvm::Type *Ty);
};

} // namespace velmor

#endif // VELMOR_CODEGEN_IOP_IOPOPTIONALINFO_H
