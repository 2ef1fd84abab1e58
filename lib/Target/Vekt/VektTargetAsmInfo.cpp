//===- VektTargetAsmInfo.cpp - Vekt assembler syntax ----------------------===//

#include "VektTargetAsmInfo.h"
#include "VektSubtarget.h"

#include "llvm/Support/CommandLine.h"

using namespace llvm;
using namespace velmor;

static cl::opt<std::string> VektSwitchSectionName(
    "vekt-switch-section-name", cl::Hidden, cl::init("W"),
    cl::desc("Change the section name of switch statement branch table area."));

/// The no-stuff bit that keeps switch tables out of the size sections.
static const unsigned NoStuffSwitchTables = 8;

VektTargetAsmInfo::VektTargetAsmInfo(const VektSubtarget &ST) {
  StackDirective = "\t\t.STACK\t";
  CommentString = ";";
  GlobalPrefix = "_";
  PrivateGlobalPrefix = "L";
  InlineAsmStart = "._LINE_TOP  inline_asm";
  InlineAsmEnd = "._LINE_END  inline_asm";
  InstructionIndent = "\t\t";
  ZeroDirective = nullptr;
  AsciiDirective = "\t\t.byte\t";
  AscizDirective = nullptr;
  Data8bitsDirective = "\t\t.byte\t";
  Data16bitsDirective = "\t\t.word\t";
  Data32bitsDirective = "\t\t.lword\t";
  Data64bitsDirective = "\t\t.lword\t";
  AlignDirective = "\t\t.ALIGN\t";
  SwitchToSectionDirective = "\t\t.SECTION\t";
  SupportsDebugInformation = true;
  JumpTableDirective = "\t\t.switch";

  // Built once per process: later constructions keep the first text.
  static const std::string JumpTableSection =
      "\t\t.swsection\t" + VektSwitchSectionName.getValue() + "," +
      ((ST.getNoStuffSections() & NoStuffSwitchTables) ? "nostuff" : "stuff");
  JumpTableDataSection = JumpTableSection.c_str();
}

std::string VektTargetAsmInfo::getSectionNameOfJumpTableDataSection() const {
  return VektSwitchSectionName;
}
