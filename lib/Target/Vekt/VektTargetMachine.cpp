//===- VektTargetMachine.cpp - The Vekt target machine ---------------------===//
//
// The Vekt target machine owns the subtarget and the lowering, and fills the
// hooks of the generic order with the Vekt selector and printer.
//
//===----------------------------------------------------------------------===//

#include "VektTargetMachine.h"
#include "VektAsmPrinter.h"
#include "VektBaseAddressSelectionPass.h"
#include "VektBfloat16ConstantStores.h"
#include "VektISelDAGToDAG.h"
#include "VektImmediateLoadInstSelectorPass.h"
#include "VektInstructionSelection.h"
#include "VektLICMForACC0.h"
#include "VektPostISelInstructionExpander.h"
#include "VektPreEmitInstrScheduler.h"
#include "VektPreRegAllocInstrScheduler.h"
#include "VektRegAllocACC1.h"
#include "VektRegReallocUndef.h"
#include "VektShortenADD.h"
#include "VektStackObjectAddressOffsetAdjuster.h"
#include "VektTargetAsmInfo.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "TargetInfo/VektTargetInfo.h"
#include "velmor/CodeGen/AroundAllocation/SpillRestoreSlot.h"
#include "velmor/CodeGen/AroundAllocation/UnreachableMBBElim.h"
#include "velmor/CodeGen/ELF/ELFWriter.h"
#include "velmor/CodeGen/MachineOpt/MachineOptPasses.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Support/MapFileOption.h"
#include "velmor/Target/TargetMachineSettings.h"
#include "velmor/Target/VelmorPassConfig.h"
#include "velmor/CodeGen/MachineIR/MachineModulePass.h"
#include "velmor/Support/VelmorOptions.h"
#include "velmor/Target/TargetLinking.h"
#include "velmor/Target/TargetMachineSettings.h"
#include "velmor/Target/VelmorTargetRegistry.h"
#include "velmor/Transforms/Scalar.h"

#include "llvm/CodeGen/Passes.h"
#include "llvm/IR/LegacyPassManager.h"
#include "llvm/IR/Module.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/raw_ostream.h"

using namespace llvm;
using namespace velmor;

VektTargetMachine::VektTargetMachine(const Target &T, const Module &M,
                                     StringRef CPU, StringRef FS)
    : VelmorTargetMachine(T, M, CPU, FS),
      Subtarget(Triple(M.getTargetTriple()), CPU, FS),
      TLInfo(*this, Subtarget),
      Sections(createDataLayout().isBigEndian()) {
  Subtarget.setTargetLowering(&TLInfo);
  initAsmInfo();
}

std::unique_ptr<velmor::Mangler>
VektTargetMachine::createAssemblerNameMangler() const {
  VektTargetAsmInfo TAI(Subtarget);
  auto Mang = std::make_unique<velmor::Mangler>(TAI.GlobalPrefix);
  Mang->setDotIsAcceptable(false);
  return Mang;
}

bool VektTargetMachine::addBitcodeFinalizer(PassManagerBase &PM, bool Fast) {
  // The Vekt multiplier is slow: cheap constant multipliers become shifts
  // and additions at every level.
  PM.add(createMulByConstExpansionPass());
  return true;
}

bool VektTargetMachine::addInstSelector(PassManagerBase &PM, bool Fast) {
  PM.add(createVektBfloat16ConstantStoresPass());
  PM.add(createVektISelDag(*this));
  // Expands the pseudo-instructions with custom inserters.
  PM.add(Pass::createPass(&FinalizeISelID));
  PM.add(createUnreachableMBBEliminationPass());
  PM.add(createVektPostISelInstructionExpanderPass(*this));
  PM.add(createMachinePostIndexedLoadCreatorPass(*this));
  PM.add(createFcmpAndMoveFromFpuStatusWordSeparatorPass(*this));
  PM.add(createVektShortenADDPass());
  if (Subtarget.getISAVersion() > 1 && Subtarget.hasDSP() &&
      OptimizeLevel == OptLevel::Speed)
    PM.add(createVektRegAllocACC1Pass(*this));
  // Under Calico the ordinary objects' references are corrected for the
  // stack pointer's moves before allocation, the fixed ones after it.
  if (RegAllocCalicoIsActive())
    PM.add(createVektStackObjectAddressOffsetAdjusterPass(
        /*AdjustNonFixed=*/true, /*AdjustFixed=*/false));
  return false;
}

bool VektTargetMachine::addPreRegAlloc(PassManagerBase &PM, bool Fast) {
  PM.add(createMachineExtElimPass(*this));
  // The superscalar scheduler of the speed level on ISA versions 2 and 3
  // is not available; the single-issue one does not stand in for it.
  if (PreRegAllocInstrScheduling &&
      !(OptimizeLevel == OptLevel::Speed && Subtarget.getISAVersion() > 1))
    PM.add(createVektPreRegAllocInstrSchedulerPass());
  if (MapOptimizationIsActive || SMapOptimizationIsActive)
    PM.add(createVektBaseAddressSelectionPass(*this));
  if (unsigned BaseReg = Subtarget.getBaseAddressRegister())
    PM.add(createVektImmediateLoadInstSelectorPass(
        *this, Subtarget.getBaseAddressValue(), BaseReg));
  // Last before allocation: the allocator finds an instruction position at
  // every block entry and fall-through exit.
  PM.add(createSpillRestoreSlotInserterPass(*this));
  return true;
}

bool VektTargetMachine::addPostRegAlloc(PassManagerBase &PM, bool Fast) {
  PM.add(createSpillRestoreSlotRemoverPass());
  PM.add(createVektRegReallocUndefPass(*this));
  PM.add(createVektLICMForACC0Pass(*this));
  PM.add(createCopyCombinerPass(*this));
  PM.add(createLoopHeadCopyMotionPass(this));
  // Last: the stack pointer's moves are known once nothing adds pushes.
  PM.add(createVektStackObjectAddressOffsetAdjusterPass(
      /*AdjustNonFixed=*/!RegAllocCalicoIsActive(), /*AdjustFixed=*/true));
  return true;
}

bool VektTargetMachine::addPassesToEmitWholeFile(PassManagerBase &PM,
                                                 raw_pwrite_stream &Out,
                                                 CodeGenFileType FileType,
                                                 bool Fast) {
  // Machine functions exist only once a selector made them; without one the
  // deleter would have to build machine functions for IR it cannot lower.
  // A file type the target cannot write fails; the driver then removes the
  // output file.
  FileModel Model = addPassesToEmitFile(PM, Out, FileType, Fast);
  if (Model == Error)
    return true;
  // An object file holds the symbols of the global variables only: no pass
  // of the system emits machine code.
  if (Model == ElfFile)
    PM.add(new ELFWriter(Out, *this, ELFWriterInfo, /*IsDebugInfoFile=*/false,
                         ""));
  PM.add(createFreeMachineFunctionPass());
  PM.add(createMachineModuleCodeDeleter());
  return false;
}

bool VektTargetMachine::addAssemblyEmitter(PassManagerBase &PM, bool Fast,
                                           raw_pwrite_stream &Out) {
  // The place of branch chaining comes first.
  if (OptimizeLevel == OptLevel::Size)
    PM.add(createMachineTailBranchElimPass());
  if (!RI2FileOutput) {
    PM.add(createVektCodePrinterPass(Out, *this));
    return false;
  }
  // The debug-information file is an output of the run like the assembly
  // file: a failure removes it, and a file that cannot be opened fails.
  std::string Name = getRI2FileName();
  registerOutputFile(Name);
  std::error_code EC;
  auto File = std::make_unique<raw_fd_ostream>(Name, EC, sys::fs::OF_None);
  if (EC)
    VelmorOutputErrorMessage("", 0, E33330, "", "");
  PM.add(createVektCodePrinterPass(Out, *this, std::move(File), Name));
  return false;
}

bool VektTargetMachine::addPreEmitPass(PassManagerBase &PM, bool Fast) {
  PM.add(createVektInstructionSelectionPass());
  if (PreEmitInstrScheduling)
    PM.add(createVektPreEmitInstrSchedulerPass(Subtarget));
  return true;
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
