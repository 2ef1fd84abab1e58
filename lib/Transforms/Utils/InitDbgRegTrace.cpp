//===- InitDbgRegTrace.cpp - Build the debug-value trace ------------------===//
//
// Numbers the stop points of a function, records every declared variable as
// held by its stack slot (or argument) throughout the function, and unlinks
// the declarations from the slots: from here on the trace, kept current by
// the transformations, says where each variable lives.
//
//===----------------------------------------------------------------------===//

#include "velmor/Analysis/DbgInfoIntrinsics.h"
#include "velmor/Analysis/DbgIntrinsicTracker.h"
#include "velmor/Analysis/DbgRegTracker.h"
#include "velmor/IR/ParamAttr.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Transforms/Utils/DbgRegTracePasses.h"

#include "llvm/IR/Function.h"
#include "llvm/Pass.h"

using namespace llvm;
using namespace velmor;

namespace {

class InitDbgRegTrace : public FunctionPass {
public:
  static char ID;
  InitDbgRegTrace() : FunctionPass(ID) {}

  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.addRequired<DbgIntrinsicTracker>();
    AU.setPreservesAll();
  }

  bool runOnFunction(Function &F) override;
};

} // namespace

char InitDbgRegTrace::ID = 0;

static RegisterPass<InitDbgRegTrace>
    LLVMRegistration("init-dbg-reg-trace", "initialyze debug register trace",
                     false, false);
static RegisterVelmorPass
    Registration("init-dbg-reg-trace", "initialyze debug register trace",
                 llvm::callDefaultCtor<InitDbgRegTrace>);

bool InitDbgRegTrace::runOnFunction(Function &F) {
  if (hasFunctionAttr(F, ParamAttr::InlineAsm))
    return false;
  DbgIntrinsicTracker &Index = getAnalysis<DbgIntrinsicTracker>();
  DbgRegTracker *DRT = DbgRegTracker::getDbgRegTracker(&F);
  if (!DRT)
    DRT = DbgRegTracker::createDbgRegTracker(&F);
  DRT->setLabel("init-dbg-reg-trace");

  for (DbgInfoIntrinsic *I : Index.getDbgStopPoint(&F)) {
    auto *P = dyn_cast<DbgStopPointInst>(I);
    if (!P)
      VELMOR_INTERNAL_ERROR("Stoppoints is not DbgStopPointInst");
    DRT->addManagedDbgStopPoint(P);
  }
  for (DbgInfoIntrinsic *I : Index.getDbgDeclare(&F)) {
    auto *D = dyn_cast<DbgDeclareInst>(I);
    if (!D)
      VELMOR_INTERNAL_ERROR("Declares is not DbgDeclareInst");
    DRT->add(D);
    DbgRegTracker::unlinkLocalVariable(D);
    DbgRegTracker::moveToEntryBlock(D);
  }

  // Once every visited function is erased, the next query rescans.
  Index.DbgDeclareMap.erase(&F);
  Index.DbgStopPointMap.erase(&F);
  return false;
}

FunctionPass *velmor::createInitDbgRegTracePass() {
  return new InitDbgRegTrace();
}
