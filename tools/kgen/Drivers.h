//===- Drivers.h - The optimiser and code-generation drivers ----*- C++ -*-===//

#ifndef KGEN_DRIVERS_H
#define KGEN_DRIVERS_H

#include <string>

namespace llvm {
class Module;
} // namespace llvm

namespace velmor {

/// Runs the optimisation pipeline of the chosen level and the passes named
/// on the command line over \p M. Returns true on failure.
bool optmain(char **Argv, llvm::Module &M, const std::string &InputFilename,
             bool NoVerify);

/// The name of the target chosen with -march; empty when none was given.
std::string getSelectedMArchName();

/// Generates code for \p M. Returns 0 on success.
int llcmain(char **Argv, llvm::Module &M, bool NoVerify);

} // namespace velmor

#endif // KGEN_DRIVERS_H
