//===- RememberUnionRefFunction.cpp - Marking union-free functions --------===//

#include "velmor/Analysis/RememberUnionRefFunction.h"

#include "velmor/IR/IRQueries.h"
#include "velmor/IR/ParamAttr.h"
#include "velmor/PassTable/PassTable.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Instruction.h"
#include "llvm/Pass.h"
#include "llvm/Support/CommandLine.h"

using namespace llvm;
using namespace velmor;

static cl::opt<bool>
    DisableRememberUnionRefFunction("disable-remember-union-ref-function",
                                    cl::Hidden, cl::ZeroOrMore);

static cl::opt<bool> CheckArgumentOperand(
    "check-argument-operand-at-remembering-union-ref-function", cl::Hidden,
    cl::ZeroOrMore, cl::init(true));

namespace {

class RememberUnionRefFunction : public FunctionPass {
public:
  static char ID;
  RememberUnionRefFunction() : FunctionPass(ID) {}

  StringRef getPassName() const override {
    return "Remember union ref function";
  }
  bool runOnFunction(Function &F) override;

private:
  static bool mayBeUnionType(const Value *V);
  static bool mayHaveUnionRef(const User *U);
};

} // namespace

char RememberUnionRefFunction::ID = 0;

static RegisterPass<RememberUnionRefFunction>
    LLVMRegistration("remember-union-ref-function",
                     "Remember union ref function", false, false);
static RegisterVelmorPass
    Registration("remember-union-ref-function", "Remember union ref function",
                 velmor::callDefaultCtor<RememberUnionRefFunction>);

FunctionPass *velmor::createRememberUnionRefFunctionPass() {
  return new RememberUnionRefFunction();
}

bool RememberUnionRefFunction::mayBeUnionType(const Value *V) {
  const auto *PT = dyn_cast<PointerType>(V->getType());
  return PT && !PT->isOpaque() &&
         PT->getNonOpaquePointerElementType()->isStructTy();
}

bool RememberUnionRefFunction::mayHaveUnionRef(const User *U) {
  if (const auto *I = dyn_cast<Instruction>(U))
    if (isJustForDbgInfo(*I))
      return false;
  if (mayBeUnionType(U))
    return true;
  if (!isa<Instruction>(U) && !isa<ConstantExpr>(U))
    return false;
  for (const Value *Op : U->operands()) {
    if (isa<Instruction>(Op))
      continue;
    if (isa<Argument>(Op)) {
      if (CheckArgumentOperand && mayBeUnionType(Op))
        return true;
      continue;
    }
    if (const auto *C = dyn_cast<Constant>(Op))
      if (mayHaveUnionRef(C))
        return true;
  }
  return false;
}

bool RememberUnionRefFunction::runOnFunction(Function &F) {
  if (DisableRememberUnionRefFunction ||
      hasFunctionAttr(F, ParamAttr::InlineAsm))
    return false;
  for (const BasicBlock &BB : F)
    for (const Instruction &I : BB)
      if (mayHaveUnionRef(&I))
        return false;
  setHasNoUnionRef(F, true);
  return true;
}
