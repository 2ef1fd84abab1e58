//===- VelmorTargetRegistry.h - The targets of the back end -----*- C++ -*-===//
//
// Every target of the system enters LLVM's target registry under its
// -march name, and this side table, which also keeps how well the target
// fits a module (LLVM 14 knows none of the families, so choosing a target
// from a module is our own code).
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VELMORTARGETREGISTRY_H
#define VELMOR_TARGET_VELMORTARGETREGISTRY_H

#include "llvm/ADT/ArrayRef.h"
#include "llvm/ADT/StringRef.h"

#include <string>

namespace llvm {
class Module;
class Target;
class TargetMachine;
} // namespace llvm

namespace velmor {

class VelmorTargetMachine;

/// How well a target fits a module: 0 means not at all.
using ModuleMatchQualityFn = unsigned (*)(const llvm::Module &M);

/// Creates the target machine of a target for a module and a CPU name and
/// feature string built from -mcpu and -mattr.
using VelmorTargetMachineCtor = VelmorTargetMachine *(*)(
    const llvm::Target &T, const llvm::Module &M, llvm::StringRef CPU,
    llvm::StringRef Features);

struct VelmorTargetEntry {
  llvm::Target *TheTarget;
  const char *Name;
  const char *ShortDesc;
  VelmorTargetMachineCtor Ctor;
  ModuleMatchQualityFn ModuleMatchQuality;
};

/// Enters \p T under \p Name (a second target of the same name is an internal
/// error). Called by the static registration object of each target.
void registerVelmorTarget(llvm::Target &T, const char *Name,
                          const char *ShortDesc, VelmorTargetMachineCtor Ctor,
                          ModuleMatchQualityFn ModuleMatchQuality);

/// The registered targets in registration order.
llvm::ArrayRef<VelmorTargetEntry> getVelmorTargets();

/// The entry registered under \p Name, or null.
const VelmorTargetEntry *lookupVelmorTarget(llvm::StringRef Name);

/// The target that fits \p M best, or null with the reason in \p Error when
/// no target fits at all.
const VelmorTargetEntry *getClosestTargetForModule(const llvm::Module &M,
                                                   std::string &Error);

/// A module-match quality for targets that are only chosen by name.
unsigned neverMatchesModule(const llvm::Module &M);

} // namespace velmor

#endif // VELMOR_TARGET_VELMORTARGETREGISTRY_H
