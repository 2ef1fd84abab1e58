//===- BitcastElimination.cpp - Direct calls through callee bitcasts ------===//
//
// Front ends call a function declared without a prototype through a bitcast
// of the function to a variadic type. When the function is defined here and
// the call's arguments fit its parameters exactly, the call is rewritten as
// a direct call, which later passes (inlining, argument promotion) see.
//
//===----------------------------------------------------------------------===//

#include "velmor/IR/ParamAttr.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Transforms/Scalar.h"

#include "llvm/ADT/Statistic.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/Instructions.h"
#include "llvm/Pass.h"
#include "llvm/Support/CommandLine.h"

#include <utility>
#include <vector>

using namespace llvm;
using namespace velmor;

#define DEBUG_TYPE "bitcast-elimination"

STATISTIC(NumBitcastInstEliminated, "Number of bitcastinst eliminated");

static cl::opt<bool>
    DisableBitcastElim("disable-bitcast-elimination", cl::Hidden,
                       cl::desc("Disable bitcast elimination pass"));

static cl::opt<bool> EnableAllArgParameterAttribute(
    "enable-bitcast-elimination-matching-all-arg-parameter-attribute",
    cl::Hidden);

namespace {

class BitcastElimination : public FunctionPass {
public:
  static char ID;
  BitcastElimination() : FunctionPass(ID) {}

  bool runOnFunction(Function &F) override;

private:
  bool checkArgs(CallInst *C, Function *G) const;
};

} // namespace

char BitcastElimination::ID = 0;

static RegisterPass<BitcastElimination>
    LLVMRegistration("bitcast-elimination",
                     "Eliminate bitcast instruction for call instruction.",
                     false, false);
static RegisterVelmorPass
    Registration("bitcast-elimination",
                 "Eliminate bitcast instruction for call instruction.",
                 velmor::callDefaultCtor<BitcastElimination>);

FunctionPass *velmor::createBitcastEliminationPass() {
  return new BitcastElimination();
}

/// The defined function that \p C calls through a bitcast to a variadic
/// type of a shape front ends use for unprototyped calls; null otherwise.
static Function *getCandidateCallee(const CallInst &C) {
  const auto *CE = dyn_cast<ConstantExpr>(C.getCalledOperand());
  if (!CE || CE->getOpcode() != Instruction::BitCast)
    return nullptr;
  auto *G = dyn_cast<Function>(CE->getOperand(0));
  if (!G || G->isDeclaration())
    return nullptr;
  auto *FT = dyn_cast<FunctionType>(CE->getType()->getPointerElementType());
  if (!FT || !FT->isVarArg())
    return nullptr;
  if (FT->getNumParams() == 0)
    return G;
  // One fixed parameter: the hidden result pointer of a structure return.
  if (FT->getNumParams() != 1 || G->arg_empty())
    return nullptr;
  auto *PT = dyn_cast<PointerType>(FT->getParamType(0));
  if (!PT || !PT->getPointerElementType()->isStructTy() ||
      !G->hasParamAttribute(0, Attribute::StructRet))
    return nullptr;
  return G;
}

bool BitcastElimination::checkArgs(CallInst *C, Function *G) const {
  // A variadic callee needs an argument for every fixed parameter.
  if (G->isVarArg() ? C->arg_size() < G->arg_size()
                    : C->arg_size() != G->arg_size())
    return false;
  AttributeList CallAttrs = C->getAttributes();
  AttributeList CalleeAttrs = G->getAttributes();
  for (Argument &Param : G->args()) {
    unsigned I = Param.getArgNo();
    if (C->getArgOperand(I)->getType() != Param.getType())
      return false;
    if (EnableAllArgParameterAttribute) {
      if (CallAttrs.getParamAttrs(I) != CalleeAttrs.getParamAttrs(I))
        return false;
      continue;
    }
    for (Attribute::AttrKind Kind :
         {Attribute::StructRet, Attribute::ByVal, Attribute::NoAlias})
      if (CallAttrs.hasParamAttr(I, Kind) != CalleeAttrs.hasParamAttr(I, Kind))
        return false;
  }
  return true;
}

/// True when the result of \p C can come from \p G: both are i32, or \p G
/// returns nothing and the result of \p C is unused.
static bool resultFits(const CallInst &C, const Function &G) {
  Type *RetTy = G.getReturnType();
  if (RetTy->isIntegerTy(32))
    return C.getType()->isIntegerTy(32);
  return RetTy->isVoidTy() && C.use_empty();
}

bool BitcastElimination::runOnFunction(Function &F) {
  if (hasFunctionAttr(F, ParamAttr::InlineAsm) || DisableBitcastElim)
    return false;

  std::vector<std::pair<CallInst *, Function *>> Candidates;
  for (BasicBlock &BB : F)
    for (Instruction &I : BB)
      if (auto *C = dyn_cast<CallInst>(&I))
        if (Function *G = getCandidateCallee(*C))
          Candidates.emplace_back(C, G);

  bool Changed = false;
  for (auto &[C, G] : Candidates) {
    // A call whose convention differs from the callee's is undefined; the
    // rewrite must not make it look defined.
    if (C->getCallingConv() != G->getCallingConv() || !checkArgs(C, G) ||
        !resultFits(*C, *G))
      continue;
    std::vector<Value *> Args(C->arg_begin(), C->arg_end());
    CallInst *New = CallInst::Create(G->getFunctionType(), G, Args, "", C);
    AttributeList Attrs = C->getAttributes();
    if (G->getReturnType()->isVoidTy())
      Attrs = Attrs.removeAttributesAtIndex(F.getContext(),
                                            AttributeList::ReturnIndex);
    New->setAttributes(Attrs);
    New->setCallingConv(G->getCallingConv());
    New->setDebugLoc(C->getDebugLoc());
    if (!G->getReturnType()->isVoidTy()) {
      New->takeName(C);
      C->replaceAllUsesWith(New);
    }
    C->eraseFromParent();
    ++NumBitcastInstEliminated;
    Changed = true;
  }
  return Changed;
}
