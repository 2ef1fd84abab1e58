//===- VelmorPassConfig.cpp - The generic code-generation order ------------===//
//
// The order in which every target of the system runs its code-generation
// passes, with the target's hooks at fixed points and the option and level
// gates of the system.
//
//===----------------------------------------------------------------------===//

#include "velmor/Target/VelmorPassConfig.h"
#include "velmor/CodeGen/AroundAllocation/DeadStackObjectElim.h"
#include "velmor/CodeGen/AroundAllocation/PeepholeOptimizer.h"
#include "velmor/CodeGen/AroundAllocation/PHIElimination.h"
#include "velmor/CodeGen/AroundAllocation/ProcessImplicitDefs.h"
#include "velmor/CodeGen/AroundAllocation/PrologEpilogInserter.h"
#include "velmor/CodeGen/AroundAllocation/UnreachableBlockElim.h"
#include "velmor/CodeGen/DebugLocationSetter.h"
#include "velmor/CodeGen/GenericMachineOpt/BranchFolding.h"
#include "velmor/CodeGen/GenericMachineOpt/MachineDCE.h"
#include "velmor/CodeGen/GCInfoPrinter.h"
#include "velmor/CodeGen/MachineIR/DebugValueDropper.h"
#include "velmor/CodeGen/MachineIR/MachineDbgValueVerifier.h"
#include "velmor/CodeGen/MachineOpt/MachineOptPasses.h"
#include "velmor/CodeGen/RegAlloc/RegAllocLinearScan.h"
#include "velmor/CodeGen/Scheduling/TwoWayBranchScheduler.h"
#include "velmor/CodeGen/SelectionDAG/SwitchCaseAlignment.h"
#include "velmor/CodeGen/SelectionDAG/SwitchLowering.h"
#include "velmor/IR/PragmaInfoPasses.h"
#include "velmor/Support/VelmorOptions.h"
#include "velmor/Target/OptionLookup.h"
#include "velmor/Target/TargetMachineSettings.h"
#include "velmor/Transforms/Scalar.h"
#include "velmor/Transforms/Utils/FreezeElimination.h"

#include "llvm/CodeGen/GCMetadata.h"
#include "llvm/CodeGen/MachineFunctionPass.h"
#include "llvm/CodeGen/MachinePassRegistry.h"
#include "llvm/CodeGen/Passes.h"
#include "llvm/CodeGen/RegAllocRegistry.h"
#include "llvm/IR/IRPrintingPasses.h"
#include "llvm/IR/LegacyPassManager.h"
#include "llvm/MC/MCAsmInfo.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/raw_ostream.h"
#include "llvm/Transforms/Scalar.h"
#include "llvm/Transforms/Utils.h"

using namespace llvm;
using namespace velmor;

static cl::opt<bool> PrintEmittedAsm(
    "print-emitted-asm", cl::Hidden,
    cl::desc("Dump emitter generated instructions as assembly"));
static cl::opt<bool>
    EnableLoopReduce("enable-loop-reduce", cl::Hidden,
                     cl::desc("Run the loop strength reduction pass"));
static cl::opt<bool> EnableException("enable-exception", cl::Hidden,
                                     cl::desc("Run the LowerInvoke pass"));
static cl::opt<bool> EnableSinking("enable-sinking", cl::Hidden,
                                   cl::desc("Perform sinking on machine code"));
static cl::opt<bool> AlignLoops("align-loops", cl::Hidden, cl::init(true),
                                cl::desc("Align loop headers"));
static cl::opt<bool>
    PerformLICM("perform-licm", cl::Hidden,
                cl::desc("Perform loop-invariant code motion on machine code"));
static cl::opt<bool> PerformCSE(
    "perform-cse", cl::Hidden,
    cl::desc("Perform common subexpression elimination on machine code"));
static cl::opt<bool> EnablePeepholeOpt(
    "enable-peephole-opt", cl::Hidden,
    cl::desc("Run the Peephole-Optimization on machine code"));
static cl::opt<bool>
    DisablePostRAScheduler("disable-post-RA-scheduler", cl::init(true),
                           cl::desc("Disable scheduling after register "
                                    "allocation"));
static cl::opt<bool> EnableSplitBlockPerInstruction(
    "enable-split-block-per-instruction",
    cl::desc("Run the split block per instruction pass"));

// libLLVM-14 registers these two with our meaning; its objects are read.
static bool printISelInput() { return getBoolOption("print-isel-input"); }
static bool printGCInfo() { return getBoolOption("print-gc"); }
static bool printMachineCode() { return PrintMachineCode; }

// libLLVM-14 registers -verify-machineinstrs as a bool-or-default option; it
// is read here rather than registered a second time.
static bool verifyMachineCode() {
  auto &Registered = cl::getRegisteredOptions();
  auto It = Registered.find("verify-machineinstrs");
  if (It == Registered.end())
    return false;
  if (auto *O = dynamic_cast<cl::opt<cl::boolOrDefault> *>(It->second))
    return *O == cl::BOU_TRUE;
  if (auto *O = dynamic_cast<cl::opt<bool> *>(It->second))
    return *O;
  return false;
}

//===----------------------------------------------------------------------===//
// Stand-ins. Where a code-generation pass of ours does not exist yet, LLVM
// 14's pass for the same job stands at its place, so that code is correct
// end to end; an optimisation pass of ours that is not built yet is simply
// absent. Shrink this list as our passes land.
//
// Standing in (LLVM 14's pass):
//   two-address conversion; the default allocator "linearscan" (LLVM's
//   register coalescer and greedy allocator with its virtual-register
//   rewriter; -regalloc=linearscan runs ours with our coalescer).
// Absent until built: loop strength reduction and its printer,
// induction-variable merging, code-generation preparation, machine
// hoisting, machine partial-redundancy elimination and debug-label folding.
//===----------------------------------------------------------------------===//

namespace {
struct StandIns {
  /// What the allocators need before them: live variables, PHI elimination,
  /// two-address form and implicit-definition processing, in this order;
  /// then no debug values in the system's layout, which prologue/epilogue
  /// insertion misreads. The linear-scan allocator brings its coalescer.
  static void addBeforeRegisterAllocation(legacy::PassManagerBase &PM) {
    PM.add(Pass::createPass(&LiveVariablesID));
    PM.add(velmor::createPHIEliminationPass());
    PM.add(Pass::createPass(&TwoAddressInstructionPassID));
    PM.add(velmor::createProcessImplicitDefsPass());
  }

  static FunctionPass *defaultRegisterAllocator() {
    return createGreedyRegisterAllocator();
  }
};
} // namespace

using RegAllocOption =
    cl::opt<RegisterRegAlloc::FunctionPassCtor, false,
            RegisterPassParser<RegisterRegAlloc>>;

/// The allocator constructor -regalloc names, or null without the option.
static RegisterRegAlloc::FunctionPassCtor selectedRegisterAllocator() {
  auto &Registered = cl::getRegisteredOptions();
  auto It = Registered.find("regalloc");
  if (It != Registered.end() && It->second->getNumOccurrences() > 0)
    if (auto *O = dynamic_cast<RegAllocOption *>(It->second))
      return *O;
  return nullptr;
}

bool velmor::RegAllocCalicoIsActive() {
  RegisterRegAlloc::FunctionPassCtor Ctor = selectedRegisterAllocator();
  if (!Ctor)
    return false;
  for (const MachinePassRegistryNode<RegisterRegAlloc::FunctionPassCtor> *N =
           RegisterRegAlloc::getList();
       N; N = N->getNext())
    if (N->getName() == "calico")
      return N->getCtor() == Ctor;
  return false;
}

VelmorPassConfig::VelmorPassConfig(VelmorTargetMachine &TM,
                                   legacy::PassManagerBase &PM)
    : TargetPassConfig(TM, PM) {}

void VelmorPassConfig::addMachineCodePrinter(legacy::PassManagerBase &PM) {
  if (printMachineCode())
    PM.add(createMachineFunctionPrinterPass(errs(), ""));
}

void VelmorPassConfig::addMachineCodeVerifier(legacy::PassManagerBase &PM,
                                              const char *Banner) {
  if (verifyMachineCode())
    PM.add(createMachineVerifierPass(Banner));
}

void VelmorPassConfig::printAndVerify(legacy::PassManagerBase &PM,
                                      const char *Banner) {
  addMachineCodePrinter(PM);
  addMachineCodeVerifier(PM, Banner);
}

void VelmorPassConfig::addRegisterAllocator(legacy::PassManagerBase &PM) {
  StandIns::addBeforeRegisterAllocation(PM);

  // -regalloc is LLVM's option; the system's default "linearscan" falls back
  // to the stand-in allocator until ours is validated as the default. LLVM's
  // allocators stay reachable by their names, with LLVM's coalescer before
  // them and, but for the fast one, LLVM's virtual-register rewriter after
  // them.
  RegisterRegAlloc::FunctionPassCtor Ctor = selectedRegisterAllocator();
  if (!Ctor)
    Ctor = &StandIns::defaultRegisterAllocator;
  FunctionPass *(*FastCtor)() = &createFastRegisterAllocator;
  bool Ours = Ctor == &velmor::createLinearScanRegisterAllocator;
  if (!Ours)
    PM.add(Pass::createPass(&RegisterCoalescerID));
  PM.add(createDebugValueDropperPass());
  PM.add(Ctor());
  if (!Ours && Ctor != FastCtor)
    PM.add(createVirtRegRewriter());
}

VelmorTargetMachine::FileModel
VelmorPassConfig::buildPassOrder(legacy::PassManagerBase &PM,
                                 raw_pwrite_stream &Out,
                                 CodeGenFileType FileType, bool Fast) {
  VelmorTargetMachine &TM = getVelmorTargetMachine();

  // IR level. The pragma information goes back into its inner form first;
  // a module the optimiser already composed is left as it is.
  PM.add(createPragmaInfoComposerPass());
  if (EnableException && TM.getMCAsmInfo()->getExceptionHandlingType() ==
                             ExceptionHandling::None)
    PM.add(createLowerInvokePass());
  // LLVM 14's selection cannot take llvm.is.constant and leaves
  // llvm.objectsize to this pass: both are answered here, at every level.
  PM.add(createLowerConstantIntrinsicsPass());
  PM.add(velmor::createUnreachableBlockEliminationPass());
  // Lowering information exists per function only; the splitter does not
  // read it.
  if (EnableSplitBlockPerInstruction)
    PM.add(velmor::createSplitBlockPerInstructionPass(nullptr));
  // A freeze of an undefined value must give all its uses one value, which
  // selection would not: each use of an undefined value may read another
  // register. No freeze reaches selection, whatever the optimiser ran.
  PM.add(createFreezeEliminationPass());
  TM.addBitcodeFinalizer(PM, Fast);
  if (performTailCallOpt())
    PM.add(velmor::createTailCallFlagSetterPass(&TM));
  // The stop points become the debug locations that selection carries onto
  // the machine instructions.
  PM.add(createDebugLocationSetterPass());
  if (printISelInput())
    PM.add(createPrintFunctionPass(errs(),
                                   "\n\n*** Final LLVM Code input to ISel ***\n"));

  // Instruction selection. Switches are expanded first, by cost where the
  // target supports it; the blocks they branch to get their alignment once
  // they are machine blocks.
  PM.add(createSwitchLoweringPass(TM, getSwitchOptionType()));
  if (TM.addInstSelector(PM, Fast))
    return VelmorTargetMachine::Error;
  PM.add(createDeadStackObjectEliminationPass(TM));
  PM.add(createMachineDCEPass());
  PM.add(createSwitchCaseAlignmentPass());
  PM.add(createMachineDbgValueVerifierPass());
  printAndVerify(PM, "After Instruction Selection");

  // Machine-level optimisation before allocation.
  if (EnablePeepholeOpt)
    PM.add(velmor::createPeepholeOptimizerPass(TM));
  if (PerformLICM)
    PM.add(Pass::createPass(&MachineLICMID));
  if (PerformCSE)
    PM.add(Pass::createPass(&MachineCSEID));
  if (EnableSinking)
    PM.add(Pass::createPass(&MachineSinkingID));
  if (TM.addPreRegAlloc(PM, Fast))
    addMachineCodePrinter(PM);
  addMachineCodeVerifier(PM, "After Pre-RegAlloc passes");

  // Register allocation, on debug values checked once more.
  PM.add(createMachineDbgValueVerifierPass());
  addRegisterAllocator(PM);
  printAndVerify(PM, "After Register Allocation");
  PM.add(Pass::createPass(&ExpandPostRAPseudosID));
  printAndVerify(PM, "After ExpandPostRAPseudos");
  if (TM.addPostRegAlloc(PM, Fast))
    addMachineCodePrinter(PM);
  addMachineCodeVerifier(PM, "After Post-RegAlloc passes");

  PM.add(velmor::createPrologEpilogCodeInserter());
  if (!Fast && !DisablePostRAScheduler)
    PM.add(Pass::createPass(&PostRASchedulerID));
  if (!Fast && OptimizeLevel != OptLevel::Nothing)
    PM.add(createBranchFoldingPass(TM.getEnableTailMergeDefault()));

  PM.add(Pass::createPass(&GCMachineCodeAnalysisID));
  printAndVerify(PM, "After PrologEpilogCodeInserter");
  if (printGCInfo())
    PM.add(velmor::createGCInfoPrinter(errs()));
  if (TM.addPreEmitPass(PM, Fast))
    addMachineCodePrinter(PM);
  addMachineCodeVerifier(PM, "After PreEmit passes");
  if (!Fast && OptimizeLevel != OptLevel::Nothing) {
    PM.add(createTwoWayBranchSchedulerPass());
    addMachineCodeVerifier(PM, "After two-way branch scheduling");
  }
  if (AlignLoops)
    PM.add(createLoopAlignerPass());

  switch (FileType) {
  case CGFT_AssemblyFile:
    return TM.addAssemblyEmitter(PM, Fast, Out) ? VelmorTargetMachine::Error
                                                : VelmorTargetMachine::AsmFile;
  case CGFT_ObjectFile:
    if (TM.hasMachOWriterInfo())
      return VelmorTargetMachine::MachOFile;
    if (TM.hasELFWriterInfo())
      return VelmorTargetMachine::ElfFile;
    return VelmorTargetMachine::Error;
  case CGFT_Null:
    break;
  }
  return VelmorTargetMachine::Error;
}
