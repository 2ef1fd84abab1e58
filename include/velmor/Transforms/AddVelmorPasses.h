//===- AddVelmorPasses.h - The optimisation pipeline as a library -*- C++ -*-=//

#ifndef VELMOR_TRANSFORMS_ADDVELMORPASSES_H
#define VELMOR_TRANSFORMS_ADDVELMORPASSES_H

namespace llvm {
namespace legacy {
class PassManagerBase;
} // namespace legacy
} // namespace llvm

namespace velmor {

/// Adds the optimisation pipeline of the current -optimize-level to \p PM.
/// \p DisableOpt keeps only the verifier and the shared head; \p VerifyEach
/// puts a verifier behind every pass. A level outside 0 to 3 is an internal
/// error.
void addVelmorCompilePasses(llvm::legacy::PassManagerBase &PM, bool DisableOpt,
                            bool VerifyEach);

} // namespace velmor

#endif // VELMOR_TRANSFORMS_ADDVELMORPASSES_H
