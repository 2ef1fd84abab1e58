//===- VerifyDbgRegTrace.cpp - Prune the debug-value trace ----------------===//
//
// Counts the variables and stop points that the trace has lost, then lets the
// trace drop every stop point at which its holder is not available.
//
//===----------------------------------------------------------------------===//

#include "velmor/Analysis/DbgInfoIntrinsics.h"
#include "velmor/Analysis/DbgIntrinsicTracker.h"
#include "velmor/Analysis/DbgRegTracker.h"
#include "velmor/IR/ParamAttr.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Transforms/Utils/DbgRegTracePasses.h"

#include "llvm/ADT/Statistic.h"
#include "llvm/IR/Dominators.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalValue.h"
#include "llvm/InitializePasses.h"
#include "llvm/Pass.h"
#include "llvm/Support/CommandLine.h"

using namespace llvm;
using namespace velmor;

#define DEBUG_TYPE "verify-dbg-reg-trace"

// Counted also when LLVM's own statistics are compiled out (release builds),
// so that a driver printing them has real numbers.
static TrackingStatistic NumAllLostVariables = {
    DEBUG_TYPE, "NumAllLostVariables",
    "Number of all lost variable for var debug info"};
static TrackingStatistic NumUnknownStopPoints = {
    DEBUG_TYPE, "NumUnknownStopPoints",
    "Number of unknown(not managed) stoppoint for var debug info"};

bool velmor::DisableDbgRegVerify = false;

static cl::opt<bool, true>
    DisableDbgRegVerifyOpt("disable-dbg-reg-verify", cl::desc(""),
                           cl::location(DisableDbgRegVerify));

namespace {

class VerifyDbgRegTrace : public FunctionPass {
public:
  static char ID;
  VerifyDbgRegTrace() : FunctionPass(ID) {
    initializeDominatorTreeWrapperPassPass(*PassRegistry::getPassRegistry());
  }

  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.addRequired<DbgIntrinsicTracker>();
    AU.addRequired<DominatorTreeWrapperPass>();
    AU.setPreservesAll();
  }

  bool runOnFunction(Function &F) override;
};

} // namespace

char VerifyDbgRegTrace::ID = 0;

static RegisterPass<VerifyDbgRegTrace>
    LLVMRegistration("verify-dbg-reg-trace", "verify debug register trace",
                     false, false);
static RegisterVelmorPass Registration("verify-dbg-reg-trace",
                                       "verify debug register trace",
                                       llvm::callDefaultCtor<VerifyDbgRegTrace>);

bool VerifyDbgRegTrace::runOnFunction(Function &F) {
  if (hasFunctionAttr(F, ParamAttr::InlineAsm) || DisableDbgRegVerify)
    return false;
  DbgIntrinsicTracker &Index = getAnalysis<DbgIntrinsicTracker>();
  DbgRegTracker *DRT = DbgRegTracker::getDbgRegTracker(&F);
  if (!DRT)
    return false;
  DRT->setLabel("verify-dbg-reg-trace");

  for (DbgInfoIntrinsic *I : Index.getDbgDeclare(&F)) {
    auto *D = dyn_cast<DbgDeclareInst>(I);
    if (!D)
      VELMOR_INTERNAL_ERROR("Declares is not DbgDeclareInst");
    auto *Var = dyn_cast<GlobalValue>(D->getVariable());
    if (!Var || !DRT->existDbgVarInfo(Var))
      ++NumAllLostVariables;
  }
  for (DbgInfoIntrinsic *I : Index.getDbgStopPoint(&F)) {
    auto *P = dyn_cast<DbgStopPointInst>(I);
    if (!P)
      VELMOR_INTERNAL_ERROR("Stoppoints is not DbgStopPointInst");
    if (!DRT->existDbgStopPoint(P))
      ++NumUnknownStopPoints;
  }

  DRT->verify(&getAnalysis<DominatorTreeWrapperPass>().getDomTree());
  return false;
}

FunctionPass *velmor::createVerifyDbgRegTracePass() {
  return new VerifyDbgRegTrace();
}
