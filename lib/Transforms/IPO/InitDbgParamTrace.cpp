//===- InitDbgParamTrace.cpp - Record the parameters of the debug trace ---===//
//
// At the head of the pipelines, with debug information on, every function
// with declarations gets its debug register trace, and each declaration of a
// parameter records which argument holds it. The passes that follow (the
// calling-convention adjustment first) keep that record current when they
// rewrite arguments. The pass adds trace data only and reports no change.
//
//===----------------------------------------------------------------------===//

#include "velmor/Analysis/DbgInfoIntrinsics.h"
#include "velmor/Analysis/DbgIntrinsicTracker.h"
#include "velmor/Analysis/DbgRegTracker.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Transforms/IPO.h"

#include "llvm/IR/Module.h"
#include "llvm/Pass.h"

using namespace llvm;
using namespace velmor;

namespace {

class InitDbgParamTrace : public ModulePass {
public:
  static char ID;
  InitDbgParamTrace() : ModulePass(ID) {}

  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.addRequired<DbgIntrinsicTracker>();
  }
  bool runOnModule(Module &M) override;
};

} // namespace

char InitDbgParamTrace::ID = 0;

static RegisterPass<InitDbgParamTrace>
    LLVMRegistration("init-dbg-param-trace",
                     "Initialize to generate Arg variable debug info", false,
                     false);
static RegisterVelmorPass
    Registration("init-dbg-param-trace",
                 "Initialize to generate Arg variable debug info",
                 velmor::callDefaultCtor<InitDbgParamTrace>);

ModulePass *velmor::createInitDbgParamTrace() {
  return new InitDbgParamTrace();
}

bool InitDbgParamTrace::runOnModule(Module &M) {
  DbgIntrinsicTracker &Index = getAnalysis<DbgIntrinsicTracker>();
  // The index may be older than the IR: the next query rebuilds it.
  Index.DbgDeclareMap.clear();
  Index.DbgStopPointMap.clear();

  for (Function &F : M) {
    if (F.isDeclaration())
      continue;
    DbgIntrinsicTracker::CallList &Declares = Index.getDbgDeclare(&F);
    if (Declares.empty())
      continue;
    // A new trace, in place of any the function had.
    DbgRegTracker::eraseDbgRegTracker(&F);
    DbgRegTracker *DRT = DbgRegTracker::createDbgRegTracker(&F);
    DRT->setLabel("init-dbg-param-trace");
    for (DbgInfoIntrinsic *I : Declares) {
      auto *D = dyn_cast<DbgDeclareInst>(I);
      if (!D)
        VELMOR_INTERNAL_ERROR("Declares is not DbgDeclareInst");
      DRT->addParam(D);
    }
  }
  return false;
}
