//===- kgen-mir.cpp - Run machine passes on MIR ---------------------------===//
//
// A test tool: reads MIR for a target, runs the named machine passes (ours
// from the pass table, or LLVM's) and prints the resulting MIR, or runs the
// target's assembly printer and prints the assembly.
//
//===----------------------------------------------------------------------===//

#include "VektPreEmitInstrScheduler.h"
#include "VektPreRegAllocInstrScheduler.h"
#include "VektStackObjectAddressOffsetAdjuster.h"
#include "VektTargetMachine.h"
#include "velmor/CodeGen/AroundAllocation/DeadStackObjectElim.h"
#include "velmor/CodeGen/AroundAllocation/PrologEpilogInserter.h"
#include "velmor/CodeGen/AroundAllocation/SpillRestoreSlot.h"
#include "velmor/CodeGen/AroundAllocation/UnreachableMBBElim.h"
#include "velmor/CodeGen/GenericMachineOpt/BranchFolding.h"
#include "velmor/CodeGen/GenericMachineOpt/MachineDCE.h"
#include "velmor/CodeGen/MachineIR/MachineFunctionRecord.h"
#include "velmor/CodeGen/MachineIR/MachineModulePass.h"
#include "velmor/CodeGen/MachineOpt/MachineOptPasses.h"
#include "velmor/CodeGen/RegAlloc/RegAllocLinearScan.h"
#include "velmor/CodeGen/Scheduling/TwoWayBranchScheduler.h"
#include "velmor/IR/ModuleExtension.h"
#include "velmor/IR/PragmaInfoManager.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Support/CommandLine.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Target/TargetLinking.h"
#include "velmor/Target/VelmorTargetMachine.h"
#include "velmor/Target/VelmorTargetRegistry.h"

#include "llvm/CodeGen/MIRParser/MIRParser.h"
#include "llvm/CodeGen/MIRPrinter.h"
#include "llvm/CodeGen/MachineFunctionPass.h"
#include "llvm/CodeGen/MachineModuleInfo.h"
#include "llvm/CodeGen/Passes.h"
#include "llvm/CodeGen/TargetPassConfig.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/LegacyPassManager.h"
#include "llvm/IR/Module.h"
#include "llvm/InitializePasses.h"
#include "llvm/Pass.h"
#include "llvm/PassRegistry.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/InitLLVM.h"
#include "llvm/Support/SourceMgr.h"
#include "llvm/Support/ToolOutputFile.h"
#include "llvm/Support/WithColor.h"

using namespace llvm;
using namespace velmor;

static cl::opt<std::string> InputFilename(cl::Positional,
                                          cl::desc("<input MIR file>"),
                                          cl::init("-"));

static cl::opt<std::string>
    OutputFilename("o", cl::desc("Output file ('-' for stdout)"),
                   cl::value_desc("filename"), cl::init("-"));

static cl::opt<std::string> TargetName("march",
                                       cl::desc("Target to read the MIR for"),
                                       cl::init("vekt"));

static cl::list<std::string>
    RunPassNames("run-pass", cl::desc("Run a machine pass by name"),
                 cl::value_desc("pass-name"));

static cl::opt<bool> PrintAsm("print-asm",
                              cl::desc("Run the target's assembly printer"));

static cl::opt<bool>
    PrintMachineModule("print-machine-module",
                       cl::desc("Print the machine module, not the MIR"));

/// Passes that have no registration name, reachable here for tests only.
static Pass *createTestOnlyPass(StringRef Name, const TargetMachine &TM) {
  if (Name == "spill-restore-slot-inserter")
    return createSpillRestoreSlotInserterPass(TM);
  if (Name == "place-holder-remover")
    return createPlaceHolderRemoverPass();
  if (Name == "dead-stack-object-elim")
    return createDeadStackObjectEliminationPass(TM);
  if (Name == "branch-folding")
    return createBranchFoldingPass(true);
  if (Name == "machine-dce")
    return createMachineDCEPass();
  if (Name == "unreachable-mbb-elim")
    return createUnreachableMBBEliminationPass();
  if (Name == "prolog-epilog")
    return createPrologEpilogCodeInserter();
  if (Name == "linearscan")
    return createLinearScanRegisterAllocator();
  if (Name == "fcmp-separator")
    return createFcmpAndMoveFromFpuStatusWordSeparatorPass(TM);
  if (Name == "machine-ext-elim")
    return createMachineExtElimPass(TM);
  if (Name == "post-indexed-load-creator")
    return createMachinePostIndexedLoadCreatorPass(TM);
  if (Name == "copy-combiner")
    return createCopyCombinerPass(TM);
  if (Name == "loop-head-copy-motion")
    return createLoopHeadCopyMotionPass(&TM);
  if (Name == "machine-tail-branch-elim")
    return createMachineTailBranchElimPass();
  if (Name == "loop-aligner")
    return createLoopAlignerPass();
  if (Name == "two-way-branch-scheduler")
    return createTwoWayBranchSchedulerPass();
  if (Name == "vekt-prera-scheduler")
    return createVektPreRegAllocInstrSchedulerPass();
  if (Name == "vekt-preemit-scheduler")
    if (const auto *Vekt = dynamic_cast<const VektTargetMachine *>(&TM))
      return createVektPreEmitInstrSchedulerPass(*Vekt->getSubtargetImpl());
  // The Vekt stack-object offset adjuster, correcting both kinds of
  // objects or only ordinary or only fixed ones.
  if (Name == "vekt-sp-offset-adjuster")
    return createVektStackObjectAddressOffsetAdjusterPass(true, true);
  if (Name == "vekt-sp-offset-adjuster-nonfixed")
    return createVektStackObjectAddressOffsetAdjusterPass(true, false);
  if (Name == "vekt-sp-offset-adjuster-fixed")
    return createVektStackObjectAddressOffsetAdjusterPass(false, true);
  return nullptr;
}

/// The pass of registration name \p Name: ours first, then LLVM's, then
/// the test-only names.
static Pass *createPassByName(StringRef Name, const TargetMachine &TM) {
  if (const PassTableEntry *E = PassTable::get().lookup(Name))
    if (E->Create)
      return E->Create();
  const PassInfo *PI = PassRegistry::getPassRegistry()->getPassInfo(Name);
  if (PI && PI->getNormalCtor())
    return PI->getNormalCtor()();
  return createTestOnlyPass(Name, TM);
}

/// Moves the pragma carriers of the IR section into the module's pragma list
/// and composes them, so that the machine functions find their directives.
static void composePragmaInformation(Module &M) {
  ModuleExtension &Ext = ModuleExtension::get(M);
  Ext.movePragmaSectionGlobalsFromModule();
  if (Ext.getNumPragmaGlobals() == 0)
    return;
  getOrCreatePragmaInfoManager(M)->unchainObjectFromPragmaInfo(&M);
}

/// Builds the machine module of \p M from its parsed machine functions, in
/// module order, marking those that hold debug values.
static void buildMachineModule(Module &M, const TargetMachine &TM,
                               MachineModuleInfo &MMI) {
  MachineModule *MM = MachineModule::construct(&M, TM);
  for (Function &F : M) {
    MachineFunction *MF = MMI.getMachineFunction(F);
    if (!MF)
      continue;
    MM->addMachineFunction(*MF);
    for (const MachineBasicBlock &MBB : *MF)
      for (const MachineInstr &MI : MBB)
        if (MI.getOpcode() == TargetOpcode::DBG_VALUE)
          setHasDebugValues(*MF);
  }
}

namespace {
/// Prints the machine module while its functions still exist.
class MachineModulePrinter : public MachineModulePass {
  raw_ostream &OS;

public:
  static char ID;
  explicit MachineModulePrinter(raw_ostream &OS)
      : MachineModulePass(ID), OS(OS) {}
  StringRef getPassName() const override { return "Machine module printer"; }
  void getAnalysisUsage(AnalysisUsage &AU) const override {
    MachineModulePass::getAnalysisUsage(AU);
    AU.setPreservesAll();
  }
  bool runOnMachineModule(MachineModule &MM) override {
    MM.print(OS);
    return false;
  }
};
} // namespace

char MachineModulePrinter::ID = 0;

static int fail(const Twine &Message) {
  WithColor::error(errs(), "kgen-mir") << Message << '\n';
  return 1;
}

int main(int Argc, char **Argv) {
  InitLLVM X(Argc, Argv);
  SetBackNewHandler();
  linkVektTarget();
  PassRegistry &Registry = *PassRegistry::getPassRegistry();
  initializeCore(Registry);
  initializeCodeGen(Registry);
  prepareCommandLine();
  parseCommandLine(Argc, Argv, "MIR pass and printer driver\n");

  LLVMContext Context;
  SMDiagnostic Err;
  std::unique_ptr<MIRParser> MIR =
      createMIRParserFromFile(InputFilename, Err, Context);
  if (!MIR) {
    Err.print(Argv[0], errs());
    return 1;
  }
  std::unique_ptr<Module> M = MIR->parseIRModule();
  if (!M) {
    Err.print(Argv[0], errs());
    return 1;
  }
  composePragmaInformation(*M);

  const VelmorTargetEntry *Entry = lookupVelmorTarget(TargetName);
  if (!Entry)
    return fail("unknown target '" + TargetName + "'");
  std::unique_ptr<VelmorTargetMachine> TM(
      Entry->Ctor(*Entry->TheTarget, *M, "", ""));

  auto *MMIWP = new MachineModuleInfoWrapperPass(TM.get());
  if (MIR->parseMachineFunctions(*M, MMIWP->getMMI()))
    return 1;
  buildMachineModule(*M, *TM, MMIWP->getMMI());

  std::error_code EC;
  if (OutputFilename != "-")
    registerOutputFile(OutputFilename);
  ToolOutputFile Out(OutputFilename, EC, sys::fs::OF_Text);
  if (EC)
    return fail(EC.message());

  legacy::PassManager PM;
  TargetPassConfig *TPC = TM->createPassConfig(PM);
  PM.add(TPC);
  PM.add(MMIWP);
  for (const std::string &Name : RunPassNames) {
    Pass *P = createPassByName(Name, *TM);
    if (!P)
      return fail("unknown pass '" + Name + "'");
    PM.add(P);
  }
  TPC->setInitialized();
  if (PrintMachineModule) {
    PM.add(new MachineModulePrinter(Out.os()));
  } else if (PrintAsm) {
    if (TM->addAssemblyEmitter(PM, false, Out.os()))
      return fail("the target has no assembly printer");
  } else {
    PM.add(createPrintMIRPass(Out.os()));
  }
  PM.add(createFreeMachineFunctionPass());
  PM.run(*M);

  Out.keep();
  if (OutputFilename != "-")
    unregisterOutputFile(OutputFilename);
  return GetReturnCode();
}
