//===- FuncInfoHolder.cpp - Function sizes and loop depths for inlining ---===//

#include "velmor/Transforms/Utils/FuncInfoHolder.h"

#include "velmor/Analysis/InlineCostAnalyzer.h"
#include "velmor/IR/IRQueries.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/IR/Instructions.h"
#include "llvm/IR/IntrinsicInst.h"
#include "llvm/IR/Module.h"
#include "llvm/Support/CommandLine.h"

using namespace llvm;
using namespace velmor;

static cl::opt<bool> NotInlineAdjustCondition("not-inline-adjust-condition",
                                              cl::Hidden, cl::init(true));

char FuncInfoHolder::ID = 0;

static RegisterPass<FuncInfoHolder>
    LLVMRegistration("funcinfo-holder", "Function Info Holder for Inliner",
                     false, true);
static RegisterVelmorPass Registration("funcinfo-holder",
                                       "Function Info Holder for Inliner",
                                       velmor::callDefaultCtor<FuncInfoHolder>);

static FuncInfoHolder::AdjustInfoTy countInstructions(const Function &F) {
  FuncInfoHolder::AdjustInfoTy Info;
  for (const BasicBlock &BB : F) {
    for (const Instruction &I : BB) {
      if (isa<PHINode>(I))
        ++Info.PHINodes;
      else if (isa<CallInst>(I) && !isDbgMarkerCall(&I) &&
               !isa<DbgInfoIntrinsic>(I))
        ++Info.Calls;
      else if (isa<LoadInst>(I))
        ++Info.Loads;
    }
    ++Info.Blocks;
  }
  return Info;
}

bool FuncInfoHolder::runOnModule(Module &M) {
  Sizes.clear();
  AdjustInfos.clear();
  SizeTotal = InlinedSmallTotal = 0;
  InlineCostAnalyzer Analyzer;
  for (const Function &F : M) {
    int Size = Analyzer.getInlineSize(F);
    Sizes[&F] = Size;
    SizeTotal += Size;
    if (NotInlineAdjustCondition)
      AdjustInfos[&F] = countInstructions(F);
  }
  return false;
}

void FuncInfoHolder::addInlinedSmallFunction(const Function *F, int Amount) {
  auto It = Sizes.find(F);
  if (It == Sizes.end())
    VELMOR_INTERNAL_ERROR("FunctionSizeMap is invalid.");
  InlinedSmallTotal += It->second - Amount;
}

void FuncInfoHolder::removeFuncInfo(const Function *F) {
  Sizes.erase(F);
  AdjustInfos.erase(F);
  LoopNests.erase(F);
}
