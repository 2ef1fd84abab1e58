//===- ClearDbgRegTrace.cpp - Discard the debug-value trace ---------------===//

#include "velmor/Analysis/DbgRegTracker.h"
#include "velmor/IR/ParamAttr.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Transforms/Utils/DbgRegTracePasses.h"

#include "llvm/IR/Function.h"
#include "llvm/Pass.h"

using namespace llvm;
using namespace velmor;

namespace {

class ClearDbgRegTrace : public FunctionPass {
public:
  static char ID;
  ClearDbgRegTrace() : FunctionPass(ID) {}

  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.setPreservesAll();
  }

  bool runOnFunction(Function &F) override {
    if (!hasFunctionAttr(F, ParamAttr::InlineAsm))
      DbgRegTracker::eraseDbgRegTracker(&F);
    return false;
  }
};

} // namespace

char ClearDbgRegTrace::ID = 0;

static RegisterPass<ClearDbgRegTrace>
    LLVMRegistration("clear-dbg-reg-trace", "clear debug register trace",
                     false, false);
static RegisterVelmorPass Registration("clear-dbg-reg-trace",
                                       "clear debug register trace",
                                       llvm::callDefaultCtor<ClearDbgRegTrace>);

FunctionPass *velmor::createClearDbgRegTracePass() {
  return new ClearDbgRegTrace();
}
