//===- ProgramGuard.cpp - Exception handlers of the program entries -------===//

#include "velmor/Support/ProgramGuard.h"
#include "velmor/Support/ErrorHandling.h"

#include <new>
#include <string>

using namespace velmor;

int velmor::runGuarded(const char *ProgPath, const ProgramGuardSite &Site,
                       llvm::function_ref<int()> Body) {
  try {
    return Body();
  } catch (const std::bad_alloc &) {
    VelmorOutputErrorMessage("", 0, E33021, "", "");
  } catch (const std::string &Text) {
    InternalLogicalError(std::string(ProgPath) + ": " + Text, Site.SourcePath,
                         Site.ThrownTextLine);
  } catch (...) {
    InternalLogicalError(std::string(ProgPath) +
                             ": Unexpected unknown exception occurred.",
                         Site.SourcePath, Site.UnknownLine);
  }
  // Message 33021 is fatal and does not return.
  return GetReturnCode();
}
