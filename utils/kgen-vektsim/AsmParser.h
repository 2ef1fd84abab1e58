//===- AsmParser.h - Reader of Vekt assembly source -------------*- C++ -*-===//
//
// Splits assembly text as kgenvekt prints it into statements: comments are
// removed, labels, sections, instructions and data directives are kept and
// the directives that do not change the program image are skipped.
//
//===----------------------------------------------------------------------===//

#ifndef KGEN_VEKTSIM_ASMPARSER_H
#define KGEN_VEKTSIM_ASMPARSER_H

#include "AsmStatement.h"
#include "SimDiagnostic.h"

#include "llvm/ADT/SmallVector.h"
#include "llvm/ADT/StringRef.h"

namespace velmor {
namespace vektsim {

class AsmParser {
public:
  /// Parses \p Text, the contents of file \p Path, into \p File. Returns
  /// false with \p Diag set for an unsupported or malformed line.
  static bool parse(llvm::StringRef Path, llvm::StringRef Text, AsmFile &File,
                    SimDiagnostic &Diag);

  /// Splits \p Text at the commas that are outside brackets, parentheses
  /// and double quotes; the pieces are trimmed.
  static void splitOperands(llvm::StringRef Text,
                            llvm::SmallVectorImpl<llvm::StringRef> &Pieces);

private:
  static bool parseDirective(llvm::StringRef Name, llvm::StringRef Args,
                             AsmStatement &S, bool &Skip, bool &End);
};

} // namespace vektsim
} // namespace velmor

#endif // KGEN_VEKTSIM_ASMPARSER_H
