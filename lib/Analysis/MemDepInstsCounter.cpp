//===- MemDepInstsCounter.cpp - Memory-access counts of a function --------===//

#include "velmor/Analysis/MemDepInstsCounter.h"
#include "velmor/IR/FreeInst.h"
#include "velmor/PassTable/PassTable.h"

#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"
#include "llvm/Pass.h"
#include "llvm/PassRegistry.h"
#include "llvm/Support/CommandLine.h"

using namespace llvm;
using namespace velmor;

static cl::opt<bool> DisableMemDepInstsCounter("disable-mem-dep-insts-counter",
                                               cl::Hidden, cl::desc(""));

char MemDepInstsCounter::ID = 0;

static const char CounterName[] = "mem-dep-insts-counter";
static const char CounterDescription[] =
    "Counts the load/store/free/vaarg Instructions";

namespace {
/// Passes that require the counter find it in LLVM's registry, where it is
/// marked as an analysis so that no bitcode-history dump follows it.
struct MemDepInstsCounterRegistration {
  MemDepInstsCounterRegistration() {
    auto *PI = new PassInfo(
        CounterDescription, CounterName, &MemDepInstsCounter::ID,
        PassInfo::NormalCtor_t(llvm::callDefaultCtor<MemDepInstsCounter>),
        /*isCFGOnly=*/false, /*is_analysis=*/true);
    PassRegistry::getPassRegistry()->registerPass(*PI, /*ShouldFree=*/true);
  }
};
} // namespace

static MemDepInstsCounterRegistration Registration;

static RegisterVelmorPass
    TableEntry(CounterName, CounterDescription, velmor::callDefaultCtor<MemDepInstsCounter>);

MemDepInstsCounter::MemDepInstsCounter() : FunctionPass(ID) {}

FunctionPass *velmor::createMemDepInstsCounterPass() {
  return new MemDepInstsCounter();
}

void MemDepInstsCounter::getAnalysisUsage(AnalysisUsage &AU) const {
  AU.setPreservesAll();
}

void MemDepInstsCounter::initialize() {
  NumLoads = NumStores = NumFrees = NumVAArgs = 0;
}

void MemDepInstsCounter::countNumInsts(Function &F) {
  for (BasicBlock &BB : F)
    for (Instruction &I : BB) {
      if (isa<LoadInst>(I))
        ++NumLoads;
      else if (isa<StoreInst>(I))
        ++NumStores;
      else if (isa<FreeInst>(I))
        ++NumFrees;
      else if (isa<VAArgInst>(I))
        ++NumVAArgs;
    }
}

bool MemDepInstsCounter::runOnFunction(Function &F) {
  initialize();
  if (!DisableMemDepInstsCounter)
    countNumInsts(F);
  return false;
}
