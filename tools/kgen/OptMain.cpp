//===- OptMain.cpp - The optimiser driver ---------------------------------===//
//
// Fills one pass manager with the standard compile list, a lone debug
// information stripper or the pipeline of the optimisation level, appends
// the passes named on the command line and, with -opt-postdump, a bitcode
// writer for "<input>.opt", and runs it once over the module.
//
// LLVM 14 keeps the data layout in the module itself, so no data-layout pass
// heads the pass manager.
//
//===----------------------------------------------------------------------===//

#include "Drivers.h"
#include "PassRegistration.h"

#include "velmor/Bitcode/ReaderWriter.h"
#include "velmor/IR/PragmaRootedPass.h"
#include "velmor/IR/Verifier.h"
#include "velmor/PassTable/PassTableParser.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Support/VelmorOptions.h"
#include "velmor/Transforms/AddVelmorPasses.h"
#include "velmor/Transforms/IPO.h"
#include "velmor/Transforms/InstructionCombining.h"
#include "velmor/Transforms/Scalar.h"
#include "velmor/Transforms/Scalar/TransSwitchToIf.h"
#include "velmor/Transforms/Utils/BitcodeHistoryDump.h"
#include "velmor/Transforms/Utils/DbgRegTracePasses.h"
#include "velmor/Transforms/Utils/PromoteMemToReg.h"

#include "llvm/Analysis/CallGraph.h"
#include "llvm/Analysis/CallGraphSCCPass.h"
#include "llvm/Analysis/LoopPass.h"
#include "llvm/CodeGen/MachineFunctionPass.h"
#include "llvm/IR/IRPrintingPasses.h"
#include "llvm/IR/LegacyPassManager.h"
#include "llvm/IR/Module.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/PluginLoader.h"
#include "llvm/Support/SystemUtils.h"
#include "llvm/Support/raw_ostream.h"
#include "llvm/Transforms/IPO.h"
#include "llvm/Transforms/Scalar.h"
#include "llvm/Transforms/Utils.h"

#include <memory>

using namespace llvm;
using namespace velmor;

static cl::list<const PassTableEntry *, bool, PassTableParser>
    PassList(cl::desc("Optimizations available:"));

static cl::opt<bool> Force("f", cl::desc("Overwrite output files"));

static cl::opt<bool>
    PrintEachXForm("p", cl::desc("Print module after each transformation"));

static cl::opt<bool> DisableOutput("disable-output", cl::Hidden,
                                   cl::desc("Do not write result bitcode file"));

static cl::opt<bool> VerifyEach("verify-each",
                                cl::desc("Verify after each transform"));

static cl::opt<bool>
    StripDebug("strip-debug",
               cl::desc("Strip debugger symbol info from translation unit"));

static cl::opt<bool> DisableInline("disable-inlining",
                                   cl::desc("Do not run the inliner pass"));

static cl::opt<bool>
    DisableOptimizations("disable-opt",
                         cl::desc("Do not run any optimization passes"));

static cl::opt<bool> StandardCompileOpts(
    "std-compile-opts",
    cl::desc("Include the standard compile time optimizations"));

static cl::opt<bool> Quiet("q", cl::Hidden, cl::desc("Obsolete option"));

static cl::alias QuietA("quiet", cl::Hidden, cl::desc("Alias for -q"),
                        cl::aliasopt(Quiet));

static cl::opt<bool>
    AnalyzeOnly("analyze", cl::desc("Only perform analysis, no optimization"));

static cl::opt<bool>
    OptPostDump("opt-postdump",
                cl::desc("output bitcode file after opt is executed"));

static cl::opt<bool>
    DisableAllVelmorPasses("disable-all-velmor-passes",
                           cl::desc("Do not run any velmor passes"));

//===----------------------------------------------------------------------===//
// Analysis printers for -analyze. Each requires the analysis it prints and
// prints it on standard output.
//===----------------------------------------------------------------------===//

namespace {

/// Where the printers find the analysis they print.
struct PrintedAnalysis {
  const PassTableEntry *Entry;
  AnalysisID ID;

  Pass &find(const Pass &Printer) const {
    Pass *Analysis = Printer.getResolver()->findImplPass(ID);
    if (!Analysis)
      VELMOR_INTERNAL_ERROR("Pass class not registered!");
    return *Analysis;
  }

  void printHeading(raw_ostream &Out) const {
    Out << "Printing analysis '" << Entry->Description << "':\n";
  }
};

class ModulePassPrinter : public ModulePass {
  PrintedAnalysis Printed;

public:
  static char ID;
  explicit ModulePassPrinter(PrintedAnalysis Printed)
      : ModulePass(ID), Printed(Printed) {}

  bool runOnModule(Module &M) override {
    if (!Quiet) {
      Printed.printHeading(outs());
      Printed.find(*this).print(outs(), &M);
    }
    return false;
  }

  StringRef getPassName() const override { return "'Pass' Printer"; }

  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.addRequiredID(Printed.ID);
    AU.setPreservesAll();
  }
};

class FunctionPassPrinter : public FunctionPass {
  PrintedAnalysis Printed;

public:
  static char ID;
  explicit FunctionPassPrinter(PrintedAnalysis Printed)
      : FunctionPass(ID), Printed(Printed) {}

  bool runOnFunction(Function &F) override {
    if (!Quiet)
      outs() << "Printing analysis '" << Printed.Entry->Description
             << "' for function '" << F.getName() << "':\n";
    Printed.find(*this).print(outs(), F.getParent());
    return false;
  }

  StringRef getPassName() const override { return "FunctionPass Printer"; }

  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.addRequiredID(Printed.ID);
    AU.setPreservesAll();
  }
};

class LoopPassPrinter : public LoopPass {
  PrintedAnalysis Printed;

public:
  static char ID;
  explicit LoopPassPrinter(PrintedAnalysis Printed)
      : LoopPass(ID), Printed(Printed) {}

  bool runOnLoop(Loop *L, LPPassManager &) override {
    if (!Quiet) {
      Printed.printHeading(outs());
      Printed.find(*this).print(outs(),
                                L->getHeader()->getParent()->getParent());
    }
    return false;
  }

  StringRef getPassName() const override { return "'Pass' Printer"; }

  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.addRequiredID(Printed.ID);
    AU.setPreservesAll();
  }
};

class CallGraphSCCPassPrinter : public CallGraphSCCPass {
  PrintedAnalysis Printed;

public:
  static char ID;
  explicit CallGraphSCCPassPrinter(PrintedAnalysis Printed)
      : CallGraphSCCPass(ID), Printed(Printed) {}

  bool runOnSCC(CallGraphSCC &SCC) override {
    if (Quiet)
      return false;
    Printed.printHeading(outs());
    for (CallGraphNode *Node : SCC)
      if (Function *F = Node->getFunction())
        Printed.find(*this).print(outs(), F->getParent());
    return false;
  }

  StringRef getPassName() const override { return "'Pass' Printer"; }

  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.addRequiredID(Printed.ID);
    AU.setPreservesAll();
  }
};

} // namespace

char ModulePassPrinter::ID = 0;
char FunctionPassPrinter::ID = 0;
char LoopPassPrinter::ID = 0;
char CallGraphSCCPassPrinter::ID = 0;

/// The printer for pass \p P, chosen by the kind of pass. LLVM 14 has no
/// basic-block passes.
static Pass *createPrinter(const Pass &P, const PassTableEntry &Entry) {
  PrintedAnalysis Printed{&Entry, P.getPassID()};
  switch (P.getPassKind()) {
  case PT_Loop:
    return new LoopPassPrinter(Printed);
  case PT_Function:
    return new FunctionPassPrinter(Printed);
  case PT_CallGraphSCC:
    return new CallGraphSCCPassPrinter(Printed);
  default:
    return new ModulePassPrinter(Printed);
  }
}

//===----------------------------------------------------------------------===//
// Pass lists
//===----------------------------------------------------------------------===//

/// Adds \p P (dumping the IR after it under -debug-pass-history), followed
/// by a verifier under -verify-each.
static void addPass(legacy::PassManagerBase &PM, Pass *P) {
  addPassWithHistoryDump(PM, P);
  if (VerifyEach)
    PM.add(velmor::createVerifierPass());
}

/// The standard compile list of -std-compile-opts. Our own passes of the list
/// that are not built yet are absent: globalopt, inline(false) (unless
/// -disable-inlining), loop-rotate, licm(false), loop-unswitch(false),
/// indvars, gvn(4294967295) and sccp. LowerSetJmp, RaiseAllocations,
/// TailDuplication, LoopIndexSplit and DeadTypeElimination have no LLVM 14
/// counterpart (see PassRegistration.cpp for these and the successors used).
static void addStandardCompilePasses(legacy::PassManagerBase &PM) {
  PM.add(velmor::createVerifierPass());
  if (StripDebug)
    addPass(PM, llvm::createStripSymbolsPass(/*OnlyDebugInfo=*/true));
  if (DisableOptimizations)
    return;
  addPass(PM, velmor::createCFGSimplificationPass());
  FunctionPass *Promote = velmor::createPromoteMemoryToRegisterPass();
  addPass(PM, EnableDebugInfo ? wrapPromotionWithTrace(Promote) : Promote);
  addPass(PM, createPragmaRootedPass(llvm::createGlobalDCEPass()));
  addPass(PM, llvm::createIPSCCPPass()); // IPConstantPropagation
  addPass(PM, llvm::createDeadArgEliminationPass());
  addPass(PM, createInstructionCombiningPass(true));
  addPass(PM, velmor::createCFGSimplificationPass());
  addPass(PM, llvm::createPruneEHPass());
  addPass(PM, llvm::createArgumentPromotionPass(3));
  addPass(PM, createInstructionCombiningPass(true));
  addPass(PM, llvm::createJumpThreadingPass());
  addPass(PM, velmor::createCFGSimplificationPass());
  addPass(PM, llvm::createSROAPass());
  addPass(PM, createInstructionCombiningPass(true));
  addPass(PM, llvm::createJumpThreadingPass()); // CondPropagation
  addPass(PM, llvm::createTailCallEliminationPass());
  addPass(PM, velmor::createCFGSimplificationPass());
  addPass(PM, llvm::createReassociatePass());
  addPass(PM, createInstructionCombiningPass(true));
  addPass(PM, llvm::createLoopUnrollPass());
  addPass(PM, createInstructionCombiningPass(true));
  addPass(PM, llvm::createMemCpyOptPass());
  addPass(PM, createInstructionCombiningPass(true));
  addPass(PM, llvm::createJumpThreadingPass()); // CondPropagation
  addPass(PM, llvm::createDeadStoreEliminationPass());
  addPass(PM, llvm::createAggressiveDCEPass());
  addPass(PM, velmor::createCFGSimplificationPass());
  addPass(PM, llvm::createStripDeadPrototypesPass());
  addPass(PM, llvm::createConstantMergePass());
}

/// The pipeline object of the current optimisation level.
static std::unique_ptr<PassRegistration> createPipeline(bool DisableOpt,
                                                        bool VerifyEach) {
  switch (OptimizeLevel) {
  case OptLevel::Nothing:
    return std::make_unique<PassRegistrationForMinimumOptimizations>(
        DisableOpt, VerifyEach);
  case OptLevel::Default:
    return std::make_unique<PassRegistrationForBasicOptimizations>(DisableOpt,
                                                                   VerifyEach);
  case OptLevel::Size:
    return std::make_unique<PassRegistrationForSizeOrSpeedOptimizations>(
        DisableOpt, VerifyEach, /*Speed=*/false);
  case OptLevel::Speed:
    return std::make_unique<PassRegistrationForSizeOrSpeedOptimizations>(
        DisableOpt, VerifyEach, /*Speed=*/true);
  }
  VELMOR_INTERNAL_ERROR("Illegal optimize level");
}

void velmor::addVelmorCompilePasses(legacy::PassManagerBase &PM,
                                    bool DisableOpt, bool VerifyEach) {
  createPipeline(DisableOpt, VerifyEach)->registerPasses(PM);
}

/// Adds the passes named on the command line, in command-line order.
static void addNamedPasses(legacy::PassManagerBase &PM) {
  for (const PassTableEntry *Entry : PassList) {
    Pass *P = Entry->Create();
    // Machine-function passes never run in the IR pass manager.
    if (dynamic_cast<MachineFunctionPass *>(P)) {
      delete P;
      P = nullptr;
    }
    if (P) {
      // The printer goes right behind its pass, in the same pass manager, so
      // that it finds this very instance of the pass.
      if (AnalyzeOnly)
        PM.add(P);
      else
        addPassWithHistoryDump(PM, P);
      if (AnalyzeOnly)
        PM.add(createPrinter(*P, *Entry));
      if (VerifyEach)
        PM.add(velmor::createVerifierPass());
    }
    if (PrintEachXForm)
      PM.add(llvm::createPrintModulePass(errs()));
  }
}

/// Opens the -opt-postdump file \p Name: an existing file is kept unless -f
/// is given. Either failure ends the run with message 33330.
static std::unique_ptr<raw_fd_ostream> openOutput(const std::string &Name) {
  if (!Force) {
    Expected<sys::fs::file_t> Existing = sys::fs::openNativeFileForRead(Name);
    if (Existing) {
      sys::fs::closeFile(*Existing);
      VelmorOutputErrorMessage("", 0, E33330, "", "");
    }
    consumeError(Existing.takeError());
  }
  std::error_code EC;
  auto Out = std::make_unique<raw_fd_ostream>(Name, EC, sys::fs::OF_None);
  if (EC)
    VelmorOutputErrorMessage("", 0, E33330, "", "");
  return Out;
}

bool velmor::optmain(char **Argv, Module &M, const std::string &InputFilename,
                     bool NoVerify) {
  // Nothing is written without -opt-postdump, and no file is created when
  // nothing will be written to it.
  bool WriteOutput = OptPostDump && !DisableOutput && !AnalyzeOnly;
  std::string OutputFilename = InputFilename + ".opt";
  std::unique_ptr<raw_fd_ostream> Out;
  if (WriteOutput) {
    Out = openOutput(OutputFilename);
    // Bitcode is not written to a terminal unless forced.
    if (!Force &&
        (Quiet ? Out->is_displayed() : CheckBitcodeOutputToConsole(*Out)))
      WriteOutput = false;
    else
      registerOutputFile(OutputFilename);
  }

  setAdjustCallingConvDefaultFamily(getSelectedMArchName());
  setTransSwitchToIfDefaultFamily(getSelectedMArchName());
  legacy::PassManager PM;
  if (StandardCompileOpts) {
    addStandardCompilePasses(PM);
  } else if (StripDebug) {
    addPass(PM, llvm::createStripSymbolsPass(/*OnlyDebugInfo=*/true));
  } else if (!DisableAllVelmorPasses) {
    addVelmorCompilePasses(PM, DisableOptimizations, VerifyEach);
  }
  addNamedPasses(PM);
  if (WriteOutput)
    PM.add(CreateBitcodeWriterPass(*Out));

  PM.run(M);

  if (WriteOutput) {
    Out->close();
    if (Out->has_error()) {
      Out->clear_error();
      VelmorOutputErrorMessage("", 0, E33303, "", "");
    }
    unregisterOutputFile(OutputFilename);
  }
  return false;
}
