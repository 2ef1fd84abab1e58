//===- VelmorTargetRegistry.cpp - The targets of the back end --------------===//

#include "velmor/Target/VelmorTargetRegistry.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/Triple.h"
#include "llvm/MC/TargetRegistry.h"

#include <vector>

using namespace llvm;
using namespace velmor;

static std::vector<VelmorTargetEntry> &entries() {
  static std::vector<VelmorTargetEntry> Entries;
  return Entries;
}

// LLVM 14 may only pick one of our targets by name, never by architecture.
static bool matchesNoArch(Triple::ArchType) { return false; }

void velmor::registerVelmorTarget(Target &T, const char *Name,
                                  const char *ShortDesc,
                                  VelmorTargetMachineCtor Ctor,
                                  ModuleMatchQualityFn ModuleMatchQuality) {
  if (lookupVelmorTarget(Name))
    VELMOR_INTERNAL_ERROR("Option already exists!");
  TargetRegistry::RegisterTarget(T, Name, ShortDesc, Name, matchesNoArch,
                                 /*HasJIT=*/false);
  entries().push_back({&T, Name, ShortDesc, Ctor, ModuleMatchQuality});
}

ArrayRef<VelmorTargetEntry> velmor::getVelmorTargets() { return entries(); }

const VelmorTargetEntry *velmor::lookupVelmorTarget(StringRef Name) {
  for (const VelmorTargetEntry &E : entries())
    if (Name == E.Name)
      return &E;
  return nullptr;
}

const VelmorTargetEntry *velmor::getClosestTargetForModule(const Module &M,
                                                           std::string &Error) {
  const VelmorTargetEntry *Best = nullptr;
  unsigned BestQuality = 0;
  for (const VelmorTargetEntry &E : entries()) {
    unsigned Quality = E.ModuleMatchQuality(M);
    if (Quality > BestQuality) {
      Best = &E;
      BestQuality = Quality;
    }
  }
  if (!Best)
    Error = "No available targets are compatible with this module";
  return Best;
}

unsigned velmor::neverMatchesModule(const Module &) { return 0; }
