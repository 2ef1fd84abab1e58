//===- ProgramGuard.h - Exception handlers of the program entries -*- C++ -*-===//

#ifndef VELMOR_SUPPORT_PROGRAMGUARD_H
#define VELMOR_SUPPORT_PROGRAMGUARD_H

#include "llvm/ADT/STLFunctionalExtras.h"

namespace velmor {

/// Where a program entry reports the exceptions that escape its body: its
/// source path and the lines of the thrown-text and unknown-exception
/// handlers, as printed under -printerrormessage.
struct ProgramGuardSite {
  const char *SourcePath;
  unsigned ThrownTextLine;
  unsigned UnknownLine;
};

/// Runs \p Body and returns its result. An escaping std::bad_alloc is message
/// 33021; a thrown std::string and any other exception are internal errors
/// whose text starts with the program path \p ProgPath.
int runGuarded(const char *ProgPath, const ProgramGuardSite &Site,
               llvm::function_ref<int()> Body);

} // namespace velmor

#endif // VELMOR_SUPPORT_PROGRAMGUARD_H
