//===- FuncInfoSetter.cpp - Loop depths of functions for inlining ---------===//

#include "velmor/Transforms/Utils/FuncInfoSetter.h"

#include "velmor/PassTable/PassTable.h"
#include "velmor/Transforms/Utils/FuncInfoHolder.h"

#include "llvm/Analysis/LoopInfo.h"
#include "llvm/IR/Function.h"
#include "llvm/Pass.h"

#include <algorithm>

using namespace llvm;
using namespace velmor;

namespace {

class FuncInfoSetter : public FunctionPass {
public:
  static char ID;
  FuncInfoSetter() : FunctionPass(ID) {}

  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.addRequired<FuncInfoHolder>();
    AU.addRequired<LoopInfoWrapperPass>();
    AU.setPreservesAll();
  }

  bool runOnFunction(Function &F) override;
};

} // namespace

char FuncInfoSetter::ID = 0;

static RegisterPass<FuncInfoSetter> LLVMRegistration("function-info-setter",
                                                     "Function Info Setter",
                                                     false, false);
static RegisterVelmorPass
    Registration("function-info-setter", "Function Info Setter",
                 velmor::callDefaultCtor<FuncInfoSetter>);

FunctionPass *velmor::createFuncInfoSetterPass() {
  return new FuncInfoSetter();
}

bool FuncInfoSetter::runOnFunction(Function &F) {
  if (F.hasFnAttribute(Attribute::OptimizeForSize))
    return false;
  // Each loop's header gives that loop's depth; the deepest loops are the
  // innermost ones, so looking at every loop finds the maximum.
  LoopInfo &LI = getAnalysis<LoopInfoWrapperPass>().getLoopInfo();
  int Depth = 0;
  for (const Loop *L : LI.getLoopsInPreorder())
    Depth = std::max<int>(Depth, L->getLoopDepth());
  getAnalysis<FuncInfoHolder>().setMaxLoopNest(&F, Depth);
  return false;
}
