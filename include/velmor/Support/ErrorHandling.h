//===- ErrorHandling.h - Numbered messages and internal errors --*- C++ -*-===//
//
// The one channel through which both programs report user-facing messages
// (numbered, bilingual, with a level) and failed internal consistency checks.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_SUPPORT_ERRORHANDLING_H
#define VELMOR_SUPPORT_ERRORHANDLING_H

#include "llvm/ADT/StringRef.h"
#include <cstdio>
#include <string>

namespace velmor {

/// The numbers of the message catalogue.
enum ErrorNo : unsigned {
  E30001 = 30001, E30002, E30003, E30004, E30005, E30006,
  E30320 = 30320, E30321,
  E30800 = 30800, E30808 = 30808, E30809, E30810, E30811,
  E33021 = 33021,
  E33301 = 33301, E33302, E33303, E33306 = 33306,
  E33330 = 33330,
  E36001 = 36001,
  E40027 = 40027, E40204 = 40204,
  E40300 = 40300, E40301, E40302, E40303,
  E40400 = 40400,
  E41004 = 41004, E41240 = 41240, E41854 = 41854,
  E44001 = 44001, E44002, E44003,
  E44240 = 44240, E44302 = 44302, E44802 = 44802, E44854 = 44854,
  E45002 = 45002, E45003, E45004
};

/// Message levels; the level is also the return code it causes.
enum MessageLevel : int {
  LevelInformation = 0,
  LevelWarning = 1,
  LevelError = 2,
  LevelFatal = 3,
  LevelFatal4 = 4,
  LevelInternal5 = 5,
  LevelInternal = 6
};

/// Reports message \p No. Returns only when the final level is information or
/// warning; otherwise removes the registered output files and ends the
/// process with the level as exit status.
void VelmorOutputErrorMessage(std::string Name, unsigned long Line, ErrorNo No,
                              std::string Arg1, std::string Arg2);

/// Reports a failed internal consistency check (message 30001, exit code 6).
[[noreturn]] void InternalLogicalError(std::string Text, std::string Path,
                                       unsigned Line);

/// Prints a non-fatal internal check report and returns.
void InternalLogicalCheck(std::string Text, std::string Path, unsigned Line);

/// The highest level of all printed messages so far.
int GetReturnCode();

/// Opens \p Name for writing ("wt") and registers it as the output file that
/// an error-level message closes and deletes.
FILE *OpenOutputFile(std::string Name);

/// Registers \p Path for removal when a message of error level or above (or
/// a fatal signal) ends the process. Every program output is registered, so
/// no half-written file survives a failure.
void registerOutputFile(llvm::StringRef Path);

/// Removes \p Path from the files deleted on failure (it is complete).
void unregisterOutputFile(llvm::StringRef Path);

/// Switches to front-end numbering for the rest of the process.
void SetFrontEndFlag();

/// Installs the out-of-memory handlers (the C++ new-handler and LLVM's
/// bad-alloc handler: message 33021) and routes LLVM's fatal errors to
/// InternalLogicalError.
void SetBackNewHandler();

/// True when the list option value \p List ("a1,a2-a3,...", "all", "none")
/// names \p Number.
bool messageListMatches(llvm::StringRef List, unsigned Number);

} // namespace velmor

/// Reports a failed internal check at the caller's source position.
#define VELMOR_INTERNAL_ERROR(Text)                                            \
  ::velmor::InternalLogicalError((Text), __FILE__, __LINE__)

#endif // VELMOR_SUPPORT_ERRORHANDLING_H
