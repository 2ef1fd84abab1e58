//===- VektTargetMachine.cpp - The Vekt target machine ---------------------===//
//
// Instruction selection and the assembly printer of Vekt are not part of the
// target yet: the selector hook keeps its default, so the generic order stops
// after the IR-level passes.
//
//===----------------------------------------------------------------------===//

#include "VektTargetMachine.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "TargetInfo/VektTargetInfo.h"
#include "velmor/Target/VelmorPassConfig.h"
#include "velmor/Target/TargetLinking.h"
#include "velmor/Target/VelmorTargetRegistry.h"

#include "llvm/IR/LegacyPassManager.h"
#include "llvm/IR/Module.h"

using namespace llvm;
using namespace velmor;

VektTargetMachine::VektTargetMachine(const Target &T, const Module &M,
                                     StringRef CPU, StringRef FS)
    : VelmorTargetMachine(T, M, CPU, FS),
      Subtarget(Triple(M.getTargetTriple()), CPU, FS) {
  initAsmInfo();
}

bool VektTargetMachine::addPassesToEmitWholeFile(PassManagerBase &PM,
                                                 raw_pwrite_stream &Out,
                                                 CodeGenFileType FileType,
                                                 bool Fast) {
  // Machine functions exist only once a selector made them; without one the
  // deleter would have to build machine functions for IR it cannot lower.
  if (addPassesToEmitFile(PM, Out, FileType, Fast) != Error)
    PM.add(createMachineModuleCodeDeleter());
  return false;
}

static VelmorTargetMachine *createVektTargetMachine(const Target &T,
                                                    const Module &M,
                                                    StringRef CPU,
                                                    StringRef FS) {
  return new VektTargetMachine(T, M, CPU, FS);
}

namespace {
/// Enters the Vekt target into the target registry at start-up. It is only
/// ever chosen by name: it fits no module by its triple.
struct VektTargetRegistration {
  VektTargetRegistration() {
    Target &T = getTheVektTarget();
    registerVelmorTarget(T, "vekt", "  Vekt", createVektTargetMachine,
                         neverMatchesModule);
    registerVektMCTargetDesc(T);
  }
};
} // namespace

static VektTargetRegistration Registration;

void velmor::linkVektTarget() {}
