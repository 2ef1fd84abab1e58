//===- BitcodeHistoryDump.cpp - Print the IR after each pass --------------===//

#include "velmor/Transforms/Utils/BitcodeHistoryDump.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/Hashing.h"
#include "llvm/Analysis/CallGraph.h"
#include "llvm/Analysis/CallGraphSCCPass.h"
#include "llvm/Analysis/LoopInfo.h"
#include "llvm/Analysis/LoopPass.h"
#include "llvm/CodeGen/MachineFunctionPass.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/LegacyPassManager.h"
#include "llvm/IR/LegacyPassManagers.h"
#include "llvm/IR/Module.h"
#include "llvm/Pass.h"
#include "llvm/PassRegistry.h"
#include "llvm/Support/CommandLine.h"

#include <memory>

using namespace llvm;
using namespace velmor;

PassHistoryMode velmor::DebugPassHistory = PassHistoryMode::None;

static cl::opt<PassHistoryMode, true> DebugPassHistoryOpt(
    "debug-pass-history", cl::Hidden,
    cl::desc("Print bitcode after each pass"),
    cl::location(DebugPassHistory), cl::init(PassHistoryMode::None),
    cl::values(
        clEnumValN(PassHistoryMode::None, "none", "disable"),
        clEnumValN(PassHistoryMode::IfChanged, "if-changed",
                   "print if bitcode was changed"),
        clEnumValN(PassHistoryMode::Always, "always", "print always")));

bool velmor::shouldDumpBitcodeHistory(const Pass &P) {
  const PassInfo *PI =
      PassRegistry::getPassRegistry()->getPassInfo(P.getPassID());
  if (PI && (PI->isCFGOnlyPass() || PI->isAnalysis()))
    return false;
  // The verifier checks; it never transforms.
  if (PI && PI->getPassArgument() == "verify")
    return false;
  if (const_cast<Pass &>(P).getAsPMDataManager())
    return false;
  return !dynamic_cast<const MachineFunctionPass *>(&P);
}

void velmor::dumpPostBitcode(const Pass &P, Value *V, Module *M,
                             StringRef Name, bool Changed, raw_ostream &OS) {
  if (DebugPassHistory == PassHistoryMode::None ||
      !shouldDumpBitcodeHistory(P))
    return;
  OS << "********** DONE '" << P.getPassName() << "' on '" << Name << "'\n";
  if (Changed)
    OS << "===> CHANGED BY '" << P.getPassName() << "' on '" << Name
       << "' ===>\n";
  else if (DebugPassHistory != PassHistoryMode::Always)
    return;
  if (V) {
    V->print(OS);
    OS << '\n';
  } else if (M) {
    OS << '\n';
    M->print(OS, nullptr);
  } else {
    VELMOR_INTERNAL_ERROR("何かはダンプさせろ");
  }
}

namespace {

/// What the wrappers of every pass kind share: ownership of the wrapped
/// pass, which runs with the wrapper's analysis resolver (the pass manager
/// fills it with what the wrapped pass requires).
template <typename PassKind> class HistoryDumpWrapper : public PassKind {
protected:
  std::unique_ptr<PassKind> Inner;

  explicit HistoryDumpWrapper(char &ID, PassKind *Inner)
      : PassKind(ID), Inner(Inner) {}

  PassKind &inner() {
    if (Inner->getResolver() != this->getResolver())
      Inner->setResolver(this->getResolver());
    return *Inner;
  }

public:
  ~HistoryDumpWrapper() override {
    // The resolver belongs to the wrapper and is freed by its destructor.
    Inner->setResolver(nullptr);
  }

  StringRef getPassName() const override { return Inner->getPassName(); }
  void getAnalysisUsage(AnalysisUsage &AU) const override {
    Inner->getAnalysisUsage(AU);
  }
  void releaseMemory() override { Inner->releaseMemory(); }
  void preparePassManager(PMStack &PMS) override {
    Inner->preparePassManager(PMS);
  }
  void print(raw_ostream &OS, const Module *M) const override {
    Inner->print(OS, M);
  }
};

class HistoryDumpFunctionPass : public HistoryDumpWrapper<FunctionPass> {
public:
  static char ID;
  explicit HistoryDumpFunctionPass(FunctionPass *P)
      : HistoryDumpWrapper(ID, P) {}

  bool doInitialization(Module &M) override {
    return inner().doInitialization(M);
  }
  bool doFinalization(Module &M) override { return inner().doFinalization(M); }
  bool runOnFunction(Function &F) override {
    bool Changed = inner().runOnFunction(F);
    dumpPostBitcode(*Inner, &F, nullptr, F.getName(), Changed);
    return Changed;
  }
};

class HistoryDumpLoopPass : public HistoryDumpWrapper<LoopPass> {
public:
  static char ID;
  explicit HistoryDumpLoopPass(LoopPass *P) : HistoryDumpWrapper(ID, P) {}

  bool doInitialization(Loop *L, LPPassManager &LPM) override {
    return inner().doInitialization(L, LPM);
  }
  bool doFinalization() override { return inner().doFinalization(); }
  bool runOnLoop(Loop *L, LPPassManager &LPM) override {
    Function *F = L->getHeader()->getParent();
    bool Changed = inner().runOnLoop(L, LPM);
    dumpPostBitcode(*Inner, F, nullptr, F->getName(), Changed);
    return Changed;
  }
};

class HistoryDumpCallGraphSCCPass : public HistoryDumpWrapper<CallGraphSCCPass> {
public:
  static char ID;
  explicit HistoryDumpCallGraphSCCPass(CallGraphSCCPass *P)
      : HistoryDumpWrapper(ID, P) {}

  bool doInitialization(CallGraph &CG) override {
    return inner().doInitialization(CG);
  }
  bool doFinalization(CallGraph &CG) override {
    return inner().doFinalization(CG);
  }
  bool runOnSCC(CallGraphSCC &SCC) override {
    bool Changed = inner().runOnSCC(SCC);
    dumpPostBitcode(*Inner, nullptr, &SCC.getCallGraph().getModule(),
                    "The CallGraph", Changed);
    return Changed;
  }
};

class HistoryDumpModulePass : public HistoryDumpWrapper<ModulePass> {
public:
  static char ID;
  explicit HistoryDumpModulePass(ModulePass *P) : HistoryDumpWrapper(ID, P) {}

  bool doInitialization(Module &M) override {
    return inner().doInitialization(M);
  }
  bool doFinalization(Module &M) override { return inner().doFinalization(M); }
  bool runOnModule(Module &M) override {
    bool Changed = inner().runOnModule(M);
    dumpPostBitcode(*Inner, nullptr, &M, "The Module", Changed);
    return Changed;
  }
};

/// The text of a module before a pass that cannot be wrapped ran.
struct ModuleSnapshot {
  hash_code Text;
};

static hash_code hashModuleText(const Module &M) {
  std::string Text;
  raw_string_ostream OS(Text);
  M.print(OS, nullptr);
  return hash_value(OS.str());
}

/// Takes the snapshot in front of such a pass.
class HistorySnapshotPass : public ModulePass {
  std::shared_ptr<ModuleSnapshot> Snapshot;

public:
  static char ID;
  explicit HistorySnapshotPass(std::shared_ptr<ModuleSnapshot> Snapshot)
      : ModulePass(ID), Snapshot(std::move(Snapshot)) {}
  StringRef getPassName() const override { return "Bitcode history snapshot"; }
  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.setPreservesAll();
  }
  bool runOnModule(Module &M) override {
    Snapshot->Text = hashModuleText(M);
    return false;
  }
};

/// Dumps after such a pass; the pass counts as changed when the module's
/// text differs from the snapshot.
class HistoryReportPass : public ModulePass {
  const Pass &Observed;
  std::shared_ptr<ModuleSnapshot> Snapshot;

public:
  static char ID;
  HistoryReportPass(const Pass &Observed,
                    std::shared_ptr<ModuleSnapshot> Snapshot)
      : ModulePass(ID), Observed(Observed), Snapshot(std::move(Snapshot)) {}
  StringRef getPassName() const override { return "Bitcode history dump"; }
  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.setPreservesAll();
  }
  bool runOnModule(Module &M) override {
    dumpPostBitcode(Observed, nullptr, &M, "The Module",
                    hashModuleText(M) != Snapshot->Text);
    return false;
  }
};

} // namespace

char HistorySnapshotPass::ID = 0;
char HistoryReportPass::ID = 0;
char HistoryDumpFunctionPass::ID = 0;
char HistoryDumpLoopPass::ID = 0;
char HistoryDumpCallGraphSCCPass::ID = 0;
char HistoryDumpModulePass::ID = 0;

/// True when module pass \p P asks for function-level analyses, which the
/// pass manager hands out on the fly only to the pass that it scheduled
/// itself; such a pass cannot run inside a wrapper. The dump after it then
/// compares the module's text instead of asking the pass.
static bool needsOnTheFlyAnalyses(Pass &P) {
  AnalysisUsage AU;
  P.getAnalysisUsage(AU);
  for (AnalysisID ID : AU.getRequiredSet()) {
    const PassInfo *PI = PassRegistry::getPassRegistry()->getPassInfo(ID);
    if (!PI || !PI->getNormalCtor())
      continue;
    std::unique_ptr<Pass> Required(PI->createPass());
    if (Required->getPotentialPassManagerType() >
        PMT_ModulePassManager)
      return true;
  }
  return false;
}

Pass *velmor::wrapWithHistoryDump(Pass *P) {
  if (DebugPassHistory == PassHistoryMode::None || !shouldDumpBitcodeHistory(*P))
    return P;
  switch (P->getPassKind()) {
  case PT_Function:
    return new HistoryDumpFunctionPass(static_cast<FunctionPass *>(P));
  case PT_Loop:
    return new HistoryDumpLoopPass(static_cast<LoopPass *>(P));
  case PT_CallGraphSCC:
    return new HistoryDumpCallGraphSCCPass(static_cast<CallGraphSCCPass *>(P));
  case PT_Module:
    if (needsOnTheFlyAnalyses(*P))
      return P;
    return new HistoryDumpModulePass(static_cast<ModulePass *>(P));
  default:
    return P;
  }
}

void velmor::addPassWithHistoryDump(legacy::PassManagerBase &PM, Pass *P) {
  Pass *Wrapped = wrapWithHistoryDump(P);
  if (Wrapped != P || DebugPassHistory == PassHistoryMode::None ||
      P->getPassKind() != PT_Module || !shouldDumpBitcodeHistory(*P)) {
    PM.add(Wrapped);
    return;
  }
  auto Snapshot = std::make_shared<ModuleSnapshot>();
  PM.add(new HistorySnapshotPass(Snapshot));
  PM.add(P);
  PM.add(new HistoryReportPass(*P, Snapshot));
}
