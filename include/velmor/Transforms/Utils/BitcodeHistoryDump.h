//===- BitcodeHistoryDump.h - Print the IR after each pass ------*- C++ -*-===//
//
// Under -debug-pass-history the IR is printed to the error stream after
// every pass that transforms it: always, or only when the pass reports a
// change. LLVM's pass manager stays unchanged: the driver hands each pass it
// adds through wrapWithHistoryDump, which wraps it in a pass of the same kind
// that runs it and then prints.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TRANSFORMS_UTILS_BITCODEHISTORYDUMP_H
#define VELMOR_TRANSFORMS_UTILS_BITCODEHISTORYDUMP_H

#include "llvm/ADT/StringRef.h"
#include "llvm/Support/raw_ostream.h"

namespace llvm {
class Module;
class Pass;
class Value;
namespace legacy {
class PassManagerBase;
} // namespace legacy
} // namespace llvm

namespace velmor {

enum class PassHistoryMode { None, IfChanged, Always };

/// The value of -debug-pass-history.
extern PassHistoryMode DebugPassHistory;

/// False for analyses and CFG-only passes of LLVM's registry, pass managers,
/// verifiers and machine-code passes; true otherwise, also for passes that
/// were never registered.
bool shouldDumpBitcodeHistory(const llvm::Pass &P);

/// Prints the "DONE" line for \p P on \p Name and, as the mode and
/// \p Changed decide, the IR: \p V (a function or block) when given, else
/// module \p M.
void dumpPostBitcode(const llvm::Pass &P, llvm::Value *V, llvm::Module *M,
                     llvm::StringRef Name, bool Changed,
                     llvm::raw_ostream &OS = llvm::errs());

/// \p P itself when nothing is to be dumped after it; otherwise a pass of
/// the same kind that owns \p P, runs it and dumps the IR. A module pass
/// that uses function analyses cannot be wrapped and is returned as it is;
/// addPassWithHistoryDump handles it.
llvm::Pass *wrapWithHistoryDump(llvm::Pass *P);

/// Adds \p P to \p PM so that the IR is dumped after it: wrapped, or, for a
/// module pass that cannot be wrapped, between a snapshot pass and a dump
/// pass that takes a changed module text for a reported change.
void addPassWithHistoryDump(llvm::legacy::PassManagerBase &PM, llvm::Pass *P);

} // namespace velmor

#endif // VELMOR_TRANSFORMS_UTILS_BITCODEHISTORYDUMP_H
