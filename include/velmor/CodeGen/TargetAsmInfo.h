//===- TargetAsmInfo.h - Assembler syntax of a target -----------*- C++ -*-===//
//
// The directive strings, prefixes and markers that the assembly printers
// write. A target derives from it and changes the settings its assembler
// needs; a null string means that the assembler has no such directive.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_TARGETASMINFO_H
#define VELMOR_CODEGEN_TARGETASMINFO_H

#include <string>

namespace velmor {

class TargetAsmInfo {
public:
  const char *TextSection = "\t.text";
  const char *NonexecutableStackDirective = nullptr;
  const char *SourceTraceCommentPrefix = ";";
  unsigned SourceTraceLineNumberWidth = 8;
  const char *SourceTraceSeparator = " ";
  const char *LineDirectivePrefix = "\t\t.LINE  \"";
  const char *LineDirectiveSeparator = "\",";
  const char *CommentString = "#";
  const char *GlobalPrefix = "";
  const char *PrivateGlobalPrefix = ".";
  const char *JumpTableSpecialLabelPrefix = nullptr;
  const char *GlobalVarAddrPrefix = "";
  const char *GlobalVarAddrSuffix = "";
  const char *FunctionAddrPrefix = "";
  const char *FunctionAddrSuffix = "";
  const char *InlineAsmStart = "#APP";
  const char *InlineAsmEnd = "#NO_APP";
  unsigned AssemblerDialect = 0;
  const char *InstructionIndent = "\t";
  const char *ZeroDirective = "\t.zero\t";
  const char *ZeroDirectiveSuffix = nullptr;
  const char *AsciiDirective = "\t.ascii\t";
  const char *AscizDirective = "\t.asciz\t";
  const char *Data8bitsDirective = "\t.byte\t";
  const char *Data16bitsDirective = "\t.short\t";
  const char *Data32bitsDirective = "\t.long\t";
  const char *Data64bitsDirective = "\t.quad\t";
  const char *AlignDirective = "\t.align\t";
  bool AlignmentIsInBytes = true;
  unsigned TextAlignFillValue = 0;
  const char *SwitchToSectionDirective = "\t.section\t";
  const char *TextSectionStartSuffix = "";
  const char *DataSectionStartSuffix = "";
  const char *SectionEndDirectiveSuffix = nullptr;
  const char *ConstantPoolSection = "\t.section .rodata";
  const char *FourByteConstantSection = nullptr;
  const char *EightByteConstantSection = nullptr;
  const char *SixteenByteConstantSection = nullptr;
  const char *JumpTableDataSection = "\t.section .rodata";
  const char *JumpTableDirective = nullptr;
  const char *StaticCtorsSection = "\t.section .ctors,\"aw\",@progbits";
  const char *StaticDtorsSection = "\t.section .dtors,\"aw\",@progbits";
  const char *SetDirective = nullptr;
  const char *UsedDirective = nullptr;
  const char *WeakRefDirective = nullptr;
  const char *HiddenDirective = "\t.hidden\t";
  const char *ProtectedDirective = "\t.protected\t";
  const char *StackDirective = nullptr;
  bool HasLEB128 = false;
  bool SupportsDebugInformation = false;

  virtual ~TargetAsmInfo();

  /// The name of the section that holds jump tables; empty by default.
  virtual std::string getSectionNameOfJumpTableDataSection() const;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_TARGETASMINFO_H
