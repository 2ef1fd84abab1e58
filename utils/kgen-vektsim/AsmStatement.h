//===- AsmStatement.h - Parsed lines of Vekt assembly source ----*- C++ -*-===//
//
// One statement per meaningful line of an assembly file: labels, section
// switches, instructions with their operand texts, data and reservation
// directives. Directives that do not affect the program image (.STACK,
// .LINE, ...) are dropped by the parser.
//
//===----------------------------------------------------------------------===//

#ifndef KGEN_VEKTSIM_ASMSTATEMENT_H
#define KGEN_VEKTSIM_ASMSTATEMENT_H

#include <string>
#include <vector>

namespace velmor {
namespace vektsim {

struct AsmStatement {
  enum KindTy {
    Label,       // Name
    Section,     // Name; IsCode; Unit = alignment
    Endian,      // Unit = 1 for big-endian data in the current section
    Global,      // Name (.glb or .weak)
    Instruction, // Name = mnemonic; Operands
    Data,        // Unit = 1, 2 or 4 bytes per value; Operands = values
    Reserve,     // Unit bytes times the count in Operands[0]
    Align,       // Unit = alignment
  };
  KindTy Kind;
  std::string Name;
  std::vector<std::string> Operands;
  unsigned Unit = 0;
  bool IsCode = false;
  /// 1-based line number in the file.
  unsigned Line = 0;
  /// The statement as written, without comment and indentation.
  std::string Text;
};

struct AsmFile {
  std::string Path;
  std::vector<AsmStatement> Statements;
};

} // namespace vektsim
} // namespace velmor

#endif // KGEN_VEKTSIM_ASMSTATEMENT_H
