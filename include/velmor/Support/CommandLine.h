//===- CommandLine.h - Option parsing shared by both programs ---*- C++ -*-===//
//
// libLLVM registers some two thousand options of its own. These helpers let
// our options take over a name LLVM already uses, make every option
// repeatable (the last occurrence wins), keep LLVM's internals out of -help,
// and parse the program's environment variable after the command line.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_SUPPORT_COMMANDLINE_H
#define VELMOR_SUPPORT_COMMANDLINE_H

#include "llvm/ADT/StringRef.h"

namespace llvm {
class raw_ostream;
} // namespace llvm

namespace velmor {

/// Constructed just before an option of ours whose name libLLVM-14 already
/// registers with another meaning: removes LLVM's option from the parser so
/// that ours can register under the name.
struct OptionNameTakeover {
  explicit OptionNameTakeover(llvm::StringRef Name);
};

/// Prepares the option parser before the first parse: every option may occur
/// any number of times, LLVM's own options are hidden from -help, and -help
/// lists no category that has nothing to show.
void prepareCommandLine();

/// Parses the command line; -help and -help-hidden name the program and
/// start with \p Overview. Without \p Errs an error ends the program;
/// with it, the error is written there and false is returned.
bool parseCommandLine(int Argc, const char *const *Argv, const char *Overview,
                      llvm::raw_ostream *Errs = nullptr);

/// Parses the words of environment variable \p VarName like further
/// command-line options (after the command line, so they win). Response
/// files are expanded.
void parseEnvironmentOptions(const char *ProgName, const char *VarName,
                             const char *Overview);

} // namespace velmor

#endif // VELMOR_SUPPORT_COMMANDLINE_H
