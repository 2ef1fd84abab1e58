//===- VelmorPassConfig.h - The generic code-generation order ---*- C++ -*-===//

#ifndef VELMOR_TARGET_VELMORPASSCONFIG_H
#define VELMOR_TARGET_VELMORPASSCONFIG_H

#include "velmor/Target/VelmorTargetMachine.h"

#include "llvm/CodeGen/TargetPassConfig.h"

namespace velmor {

/// Builds the code-generation order that every target of the system shares,
/// calling the target machine's hooks at their fixed points. LLVM's own
/// machine-pass builders are never used.
class VelmorPassConfig : public llvm::TargetPassConfig {
public:
  VelmorPassConfig(VelmorTargetMachine &TM, llvm::legacy::PassManagerBase &PM);

  VelmorTargetMachine &getVelmorTargetMachine() const {
    return getTM<VelmorTargetMachine>();
  }

  /// Adds the whole order to \p PM and returns the file model.
  VelmorTargetMachine::FileModel
  buildPassOrder(llvm::legacy::PassManagerBase &PM,
                 llvm::raw_pwrite_stream &Out, llvm::CodeGenFileType FileType,
                 bool Fast);

private:
  /// Adds a machine-code printer under -print-machineinstrs.
  void addMachineCodePrinter(llvm::legacy::PassManagerBase &PM);

  /// Adds LLVM's machine verifier under -verify-machineinstrs; \p Banner
  /// names the point of the order in its reports.
  void addMachineCodeVerifier(llvm::legacy::PassManagerBase &PM,
                              const char *Banner);

  /// Adds the printer and the verifier at the end of a pass group.
  void printAndVerify(llvm::legacy::PassManagerBase &PM, const char *Banner);

  /// Adds the register allocator chosen with -regalloc and the passes that
  /// LLVM's allocators need around it.
  void addRegisterAllocator(llvm::legacy::PassManagerBase &PM);
};

/// Whether -regalloc selects the Calico allocator for this run.
bool RegAllocCalicoIsActive();

} // namespace velmor

#endif // VELMOR_TARGET_VELMORPASSCONFIG_H
