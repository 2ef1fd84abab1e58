//===- VelmorTargetMachine.cpp - Base of the system's targets --------------===//

#include "velmor/Target/VelmorTargetMachine.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Target/TargetCodeRewriter.h"
#include "velmor/Target/TargetISelForRegAllocCalico.h"
#include "velmor/Target/TargetMachineSettings.h"
#include "velmor/Target/TargetStackSlotAllocator.h"
#include "velmor/Target/VelmorPassConfig.h"

#include "llvm/CodeGen/MachineModuleInfo.h"
#include "llvm/IR/LegacyPassManager.h"
#include "llvm/IR/Module.h"

using namespace llvm;
using namespace velmor;

VelmorTargetMachine::VelmorTargetMachine(const Target &T, const Module &M,
                                         StringRef CPU, StringRef FS)
    : LLVMTargetMachine(T, M.getDataLayoutStr(), Triple(M.getTargetTriple()),
                        CPU, FS, TargetOptions(),
                        velmor::getRelocationModel(Reloc::Static),
                        velmor::getCodeModel(CodeModel::Small),
                        CodeGenOpt::Default) {}

VelmorTargetMachine::~VelmorTargetMachine() = default;

std::string VelmorTargetMachine::getRI2FileName() const {
  if (OutputRI2name.empty())
    VELMOR_INTERNAL_ERROR("ri2 option is not appointed");
  return OutputRI2name;
}

const SectionInfo *VelmorTargetMachine::getSectionInfo() const {
  VELMOR_INTERNAL_ERROR("Target should implement this method.");
}

std::unique_ptr<TargetStackSlotAllocator>
VelmorTargetMachine::createStackSlotAllocator(
    MachineFunction &, LiveIntervals *, RegisterColoringManagers &) const {
  VELMOR_INTERNAL_ERROR("Should not reach here. Implement this method.");
}

std::unique_ptr<TargetISelForRegAllocCalico>
VelmorTargetMachine::createISelForRegAllocCalico(MachineFunction &,
                                                 LiveIntervals *,
                                                 RegisterColoringMap *,
                                                 RegisterColoringManagers *,
                                                 RegClassTemporaryMap *) const {
  VELMOR_INTERNAL_ERROR("Should not reach here. Implement this method.");
}

std::unique_ptr<TargetCodeRewriter> VelmorTargetMachine::createCodeRewriter(
    MachineFunction &, LiveIntervals *, RegisterColoringMap *,
    RegisterColoringManagers *, CallFrameSize *) const {
  VELMOR_INTERNAL_ERROR("Should not reach here. Implement this method.");
}

TargetPassConfig *VelmorTargetMachine::createPassConfig(PassManagerBase &PM) {
  return new VelmorPassConfig(*this, PM);
}

VelmorTargetMachine::FileModel
VelmorTargetMachine::addPassesToEmitFile(PassManagerBase &PM,
                                         raw_pwrite_stream &Out,
                                         CodeGenFileType FileType, bool Fast) {
  // The machine functions and the pass configuration are immutable passes
  // that every machine pass of LLVM looks up.
  PM.add(new MachineModuleInfoWrapperPass(this));
  auto *PassConfig = static_cast<VelmorPassConfig *>(createPassConfig(PM));
  PM.add(PassConfig);
  return PassConfig->buildPassOrder(PM, Out, FileType, Fast);
}
