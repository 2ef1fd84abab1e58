//===- CategorizedHelpPrinter.h - -help that lists only our categories ----===//

#ifndef VELMOR_LIB_SUPPORT_CATEGORIZEDHELPPRINTER_H
#define VELMOR_LIB_SUPPORT_CATEGORIZEDHELPPRINTER_H

#include "llvm/ADT/StringRef.h"

namespace velmor {

/// Prints -help and -help-hidden by option category, leaving out every
/// category that has nothing to show.
class CategorizedHelpPrinter {
public:
  /// Replaces LLVM's -help, -help-hidden and -h with ours.
  static void install();
  /// The program name and overview the help text starts with.
  static void setProgram(llvm::StringRef Argv0, llvm::StringRef Overview);
  static void print(bool ShowHidden);
};

} // namespace velmor

#endif // VELMOR_LIB_SUPPORT_CATEGORIZEDHELPPRINTER_H
