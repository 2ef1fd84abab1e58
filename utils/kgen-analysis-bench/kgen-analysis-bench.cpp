//===- kgen-analysis-bench.cpp - Time machine analyses per function -------===//
//
// A benchmark tool: compiles a module for a target up to the point where
// the register coalescer would run (after PHI elimination and two-address
// conversion) and there times, for every machine function, LLVM's live
// intervals, the def-use chains, and a dependency-set sweep that asks for
// each instruction whether it may cross the instructions before it in its
// block (a window of -window). It prints one tab-separated line per
// function; scripts/bench-machine-analyses.py runs it over real code.
//
//===----------------------------------------------------------------------===//

#include "velmor/Bitcode/ReaderWriter.h"
#include "velmor/CodeGen/MachineIR/DefUseChain.h"
#include "velmor/CodeGen/MachineIR/MachineInstrDependencySet.h"
#include "velmor/Support/CommandLine.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Target/TargetLinking.h"
#include "velmor/Target/VelmorTargetMachine.h"
#include "velmor/Target/VelmorTargetRegistry.h"

#include "llvm/Analysis/AliasAnalysis.h"
#include "llvm/Analysis/TargetLibraryInfo.h"
#include "llvm/CodeGen/MachineDominators.h"
#include "llvm/CodeGen/MachineFunctionPass.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/CodeGen/Passes.h"
#include "llvm/CodeGen/SlotIndexes.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/LegacyPassManager.h"
#include "llvm/IR/Module.h"
#include "llvm/InitializePasses.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/InitLLVM.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/WithColor.h"
#include "llvm/Support/raw_ostream.h"

#include <algorithm>
#include <chrono>

using namespace llvm;
using namespace velmor;
using Clock = std::chrono::steady_clock;

static cl::opt<std::string> InputFilename(cl::Positional,
                                          cl::desc("<input bitcode file>"),
                                          cl::init("-"));

static cl::opt<std::string> TargetName("march", cl::desc("Target to compile for"),
                                       cl::init("vekt"));

static cl::opt<unsigned>
    Window("window", cl::init(16),
           cl::desc("Instructions before each one that the sweep records"));

namespace {

/// When the live intervals of the current function started.
Clock::time_point LiveIntervalsStart;

long nanoseconds(Clock::time_point From, Clock::time_point To) {
  return long(std::chrono::duration_cast<std::chrono::nanoseconds>(To - From)
                  .count());
}

/// Placed just before LiveIntervals, after everything it requires.
struct StartClock : MachineFunctionPass {
  static char ID;
  StartClock() : MachineFunctionPass(ID) {}
  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.setPreservesAll();
    MachineFunctionPass::getAnalysisUsage(AU);
  }
  bool runOnMachineFunction(MachineFunction &) override {
    LiveIntervalsStart = Clock::now();
    return false;
  }
};
char StartClock::ID = 0;

/// Placed just after LiveIntervals: reads the clock, then times the chains
/// and the sweep and prints the line of the function.
struct MeasureAnalyses : MachineFunctionPass {
  static char ID;
  /// One analysis for all functions, as a pass manager keeps it.
  DefUseChain Chains;
  MeasureAnalyses() : MachineFunctionPass(ID) {}
  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.addRequired<AAResultsWrapperPass>();
    AU.setPreservesAll();
    MachineFunctionPass::getAnalysisUsage(AU);
  }

  bool runOnMachineFunction(MachineFunction &MF) override {
    Clock::time_point LiveIntervalsEnd = Clock::now();
    unsigned NumInstrs = 0;
    for (const MachineBasicBlock &MBB : MF)
      NumInstrs += MBB.size();

    Clock::time_point ChainsStart = Clock::now();
    Chains.runOnMachineFunction(MF);
    Chains.releaseMemory();
    Clock::time_point ChainsEnd = Clock::now();

    unsigned Independent = 0;
    MachineInstrDependencySet Set(
        MF, &getAnalysis<AAResultsWrapperPass>().getAAResults(),
        &MF.getRegInfo());
    for (const MachineBasicBlock &MBB : MF) {
      std::vector<MachineBasicBlock::const_iterator> Seen;
      for (auto I = MBB.begin(), E = MBB.end(); I != E; ++I) {
        Seen.push_back(I);
        size_t N = Seen.size() - 1;
        Set.clear();
        Set.recordDependency(Seen[N - std::min<size_t>(N, Window)], I,
                             /*TerminatorsAllowed=*/true);
        Independent += Set.noneDependsOn(&*I, /*IgnoreDefs=*/false);
      }
    }
    Clock::time_point SweepEnd = Clock::now();

    outs() << MF.getName() << '\t' << MF.size() << '\t' << NumInstrs << '\t'
           << MF.getRegInfo().getNumVirtRegs() << '\t'
           << nanoseconds(LiveIntervalsStart, LiveIntervalsEnd) << '\t'
           << nanoseconds(ChainsStart, ChainsEnd) << '\t'
           << nanoseconds(ChainsEnd, SweepEnd) << '\t' << Independent << '\n';
    return false;
  }
};
char MeasureAnalyses::ID = 0;

/// Forwards the target's code-generation passes up to the register
/// coalescer; there it adds the measurement and drops the rest.
class PassesUpToCoalescer : public legacy::PassManagerBase {
  legacy::PassManagerBase &PM;
  bool Stopped = false;

public:
  explicit PassesUpToCoalescer(legacy::PassManagerBase &PM) : PM(PM) {}
  bool stopped() const { return Stopped; }

  void add(Pass *P) override {
    if (!Stopped && P->getPassID() == &RegisterCoalescerID) {
      Stopped = true;
      // What LiveIntervals requires runs first, outside the clock.
      PM.add(createAAResultsWrapperPass());
      PM.add(Pass::createPass(&MachineDominatorsID));
      PM.add(new SlotIndexes());
      PM.add(new StartClock());
      PM.add(Pass::createPass(&LiveIntervalsID));
      PM.add(new MeasureAnalyses());
    }
    if (Stopped)
      delete P;
    else
      PM.add(P);
  }
};

} // namespace

int main(int Argc, char **Argv) {
  InitLLVM X(Argc, Argv);
  SetBackNewHandler();
  linkVektTarget();
  PassRegistry &Registry = *PassRegistry::getPassRegistry();
  initializeCore(Registry);
  initializeCodeGen(Registry);
  initializeAnalysis(Registry);
  prepareCommandLine();
  parseCommandLine(Argc, Argv, "Times machine analyses per function\n");

  LLVMContext Context;
  std::unique_ptr<Module> M;
  ErrorOr<std::unique_ptr<MemoryBuffer>> Buffer =
      MemoryBuffer::getFileOrSTDIN(InputFilename);
  if (!Buffer) {
    WithColor::error(errs(), "kgen-analysis-bench")
        << InputFilename << ": " << Buffer.getError().message() << '\n';
    return 1;
  }
  std::string ErrMsg;
  M = ParseBitcodeFile((*Buffer)->getMemBufferRef(), Context, &ErrMsg,
                       /*PlainPragmaGlobals=*/false);
  if (!M) {
    WithColor::error(errs(), "kgen-analysis-bench")
        << InputFilename << ": " << ErrMsg << '\n';
    return 1;
  }

  const VelmorTargetEntry *Entry = lookupVelmorTarget(TargetName);
  if (!Entry) {
    WithColor::error(errs(), "kgen-analysis-bench")
        << "unknown target '" << TargetName << "'\n";
    return 1;
  }
  std::unique_ptr<VelmorTargetMachine> TM(
      Entry->Ctor(*Entry->TheTarget, *M, "", ""));

  legacy::PassManager PM;
  PM.add(new TargetLibraryInfoWrapperPass(Triple(M->getTargetTriple())));
  PassesUpToCoalescer Passes(PM);
  raw_null_ostream Null;
  if (TM->addPassesToEmitFile(Passes, Null, CGFT_AssemblyFile,
                              /*Fast=*/false) == VelmorTargetMachine::Error ||
      !Passes.stopped()) {
    WithColor::error(errs(), "kgen-analysis-bench")
        << "the target's passes have no register coalescer\n";
    return 1;
  }
  outs() << "function\tblocks\tinstructions\tvirtregs\tliveintervals_ns\t"
            "defuse_ns\tdepsweep_ns\tindependent\n";
  PM.run(*M);
  return GetReturnCode();
}
