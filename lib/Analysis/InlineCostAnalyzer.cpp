//===- InlineCostAnalyzer.cpp - Sizes of functions for inlining -----------===//

#include "velmor/Analysis/InlineCostAnalyzer.h"

#include "velmor/IR/IRQueries.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/IntrinsicInst.h"

using namespace llvm;
using namespace velmor;

/// Calls that emit no code: the dialect's debug markers and LLVM's own.
static bool isDebugCall(const Instruction &I) {
  return isDbgMarkerCall(&I) || isa<DbgInfoIntrinsic>(I);
}

/// Instructions that disappear in code generation: casts that keep the bits
/// and GEPs that fold into their memory access.
static bool isFree(const Instruction &I) {
  if (auto *CI = dyn_cast<CastInst>(&I))
    return CI->isLosslessCast() || isa<IntToPtrInst>(CI) ||
           isa<PtrToIntInst>(CI);
  if (auto *GEP = dyn_cast<GetElementPtrInst>(&I))
    return GEP->hasAllConstantIndices();
  return false;
}

int InlineCostAnalyzer::FunctionInfo::CountCodeReductionForConstant(
    const Value *V) {
  int Reduction = 0;
  for (const User *U : V->users()) {
    if (isa<BranchInst>(U)) {
      Reduction += 40; // A conditional branch folds away.
    } else if (auto *SI = dyn_cast<SwitchInst>(U)) {
      Reduction += (SI->getNumSuccessors() - 1) * 40;
    } else if (auto *CB = dyn_cast<CallBase>(U)) {
      // An indirect call becomes a direct one.
      if (CB->getCalledOperand() == V)
        Reduction += 500;
    } else if (auto *I = dyn_cast<Instruction>(U)) {
      // An instruction of constants folds, and so may its users.
      bool AllConstant = all_of(I->operands(), [&](const Value *Op) {
        return Op == V || isa<Constant>(Op);
      });
      if (AllConstant)
        Reduction += 5 + CountCodeReductionForConstant(I);
    }
  }
  return Reduction;
}

int InlineCostAnalyzer::FunctionInfo::CountCodeReductionForAlloca(
    const Value *V) {
  if (!V->getType()->isPointerTy())
    return 0;
  int Reduction = 0;
  for (const User *U : V->users()) {
    if (isa<LoadInst>(U) || isa<StoreInst>(U)) {
      Reduction += 10;
    } else if (auto *GEP = dyn_cast<GetElementPtrInst>(U)) {
      // Only fixed offsets into the object let it be split up.
      if (!GEP->hasAllConstantIndices())
        return 0;
      Reduction += 15 + CountCodeReductionForAlloca(GEP);
    } else {
      return 0;
    }
  }
  return Reduction;
}

void InlineCostAnalyzer::FunctionInfo::analyzeFunction(const Function &F) {
  NumInsts = NumBlocks = NumVectorInsts = 0;
  for (const BasicBlock &BB : F) {
    for (const Instruction &I : BB) {
      if (isDebugCall(I) || isFree(I))
        continue;
      if (isa<ExtractElementInst>(I) || I.getType()->isVectorTy())
        ++NumVectorInsts;
      ++NumInsts;
    }
    ++NumBlocks;
  }
  ArgumentWeights.clear();
  for (const Argument &A : F.args())
    ArgumentWeights.push_back(
        {CountCodeReductionForConstant(&A), CountCodeReductionForAlloca(&A)});
}

const InlineCostAnalyzer::FunctionInfo &
InlineCostAnalyzer::getFunctionInfo(const Function &F) {
  FunctionInfo &Info = CachedFunctionInfo[&F];
  if (Info.NumBlocks == 0)
    Info.analyzeFunction(F);
  return Info;
}

unsigned InlineCostAnalyzer::getInlineSize(const Function &F) {
  return getFunctionInfo(F).NumInsts;
}
