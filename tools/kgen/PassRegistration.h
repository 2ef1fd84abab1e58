//===- PassRegistration.h - The optimisation pipelines ----------*- C++ -*-===//
//
// One pipeline object per optimisation level. Each adds a fixed list of
// passes to a pass manager: the verifier, the head every level shares, the
// level's body and the tail every level shares.
//
//===----------------------------------------------------------------------===//

#ifndef KGEN_PASSREGISTRATION_H
#define KGEN_PASSREGISTRATION_H

namespace llvm {
class Pass;
namespace legacy {
class PassManagerBase;
} // namespace legacy
} // namespace llvm

namespace velmor {

class PassRegistration {
public:
  PassRegistration(bool DisableOpt, bool VerifyEach)
      : DisableOpt(DisableOpt), VerifyEach(VerifyEach) {}
  virtual ~PassRegistration();

  /// Adds the whole pipeline to \p PM.
  virtual void registerPasses(llvm::legacy::PassManagerBase &PM) = 0;

protected:
  /// Adds \p P, followed by a verifier under VerifyEach.
  void addPass(llvm::legacy::PassManagerBase &PM, llvm::Pass *P);
  /// Adds the first verifier and the shared head. Returns false when the
  /// pipeline ends there (DisableOpt).
  bool addHead(llvm::legacy::PassManagerBase &PM);
  /// Adds the shared tail; \p VerifyTrace adds the debug-value trace
  /// verification that every level but the minimum one runs.
  void addTail(llvm::legacy::PassManagerBase &PM, bool VerifyTrace);

  bool DisableOpt;
  bool VerifyEach;
};

/// Level 0, "nothing".
class PassRegistrationForMinimumOptimizations : public PassRegistration {
public:
  using PassRegistration::PassRegistration;
  void registerPasses(llvm::legacy::PassManagerBase &PM) override;
};

/// Level 1, "default".
class PassRegistrationForBasicOptimizations : public PassRegistration {
public:
  using PassRegistration::PassRegistration;
  void registerPasses(llvm::legacy::PassManagerBase &PM) override;
};

/// Levels 2, "size", and 3, "speed" (\p Speed).
class PassRegistrationForSizeOrSpeedOptimizations : public PassRegistration {
public:
  PassRegistrationForSizeOrSpeedOptimizations(bool DisableOpt, bool VerifyEach,
                                              bool Speed)
      : PassRegistration(DisableOpt, VerifyEach), Speed(Speed) {}
  void registerPasses(llvm::legacy::PassManagerBase &PM) override;

private:
  bool Speed;
};

} // namespace velmor

#endif // KGEN_PASSREGISTRATION_H
