//===- TransOptIntrinsics.cpp - Expand optimiser-only intrinsics ----------===//
//
// The maximum, minimum and absolute-value intrinsics of the "llvm.velmor"
// family serve the optimiser only. Near the end of the pipeline each call
// becomes an integer compare and a select, which code generation handles
// like any other; the combine blocker and every other intrinsic stay.
//
//===----------------------------------------------------------------------===//

#include "velmor/PassTable/PassTable.h"
#include "velmor/Transforms/Scalar.h"
#include "velmor/Transforms/Utils/IntrinsicVelmor.h"
#include "velmor/Transforms/Utils/TransIntrinsicInsts.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/InstrTypes.h"
#include "llvm/IR/Instructions.h"
#include "llvm/Support/CommandLine.h"

#include <string>

using namespace llvm;
using namespace velmor;

static cl::opt<bool> DisableTransOptIntrinsics(
    "disable-trans-opt-intrinsics",
    cl::desc("Disable to transform intrinsics used by opt only."));

namespace {

class TransOptIntrinsics : public TransIntrinsicInsts {
public:
  static char ID;
  TransOptIntrinsics() : TransIntrinsicInsts(ID) {}

  StringRef getPassName() const override { return "TransOptIntrinsics"; }
  bool runOnFunction(Function &F) override;
  Value *getTransformedInstructions(CallInst *Call) override;
};

} // namespace

char TransOptIntrinsics::ID = 0;

static RegisterPass<TransOptIntrinsics>
    LLVMRegistration("trans-opt-intrinsics",
                     "Transform Intrinsics used by opt only to Instructions.",
                     false, false);
static RegisterVelmorPass
    Registration("trans-opt-intrinsics",
                 "Transform Intrinsics used by opt only to Instructions.",
                 velmor::callDefaultCtor<TransOptIntrinsics>);

FunctionPass *velmor::createTransOptIntrinsicsPass() {
  return new TransOptIntrinsics();
}

bool TransOptIntrinsics::runOnFunction(Function &F) {
  if (DisableTransOptIntrinsics)
    return false;
  return TransIntrinsicInsts::runOnFunction(F);
}

Value *TransOptIntrinsics::getTransformedInstructions(CallInst *Call) {
  bool IsMaxMin = isaVelmorMaxMin(Call);
  if (!IsMaxMin && !isaVelmorABS(Call))
    return nullptr;
  CmpInst::Predicate P =
      isaVelmorUMaxMin(Call) ? CmpInst::ICMP_ULT : CmpInst::ICMP_SLT;
  // A constant goes first, where the compare of a max(c, x) shape wants it.
  if (IsMaxMin && isa<ConstantInt>(Call->getArgOperand(1))) {
    Value *A = Call->getArgOperand(0);
    Call->setArgOperand(0, Call->getArgOperand(1));
    Call->setArgOperand(1, A);
  }
  std::string N = Call->getName().str();
  Value *A = Call->getArgOperand(0);
  if (!IsMaxMin) {
    N += ".abs";
    Value *C = new ICmpInst(Call, P, A, ConstantInt::get(A->getType(), 0),
                            N + "_cmp");
    Value *M = BinaryOperator::CreateNeg(A, N + "_neg", Call);
    return SelectInst::Create(C, M, A, N + "_sel", Call);
  }
  Value *B = Call->getArgOperand(1);
  Value *C;
  if (isaVelmorMax(Call)) {
    N += ".max";
    C = new ICmpInst(Call, P, A, B, N + "_cmp");
  } else {
    N += ".min";
    C = new ICmpInst(Call, P, B, A, N + "_cmp");
  }
  return SelectInst::Create(C, B, A, N + "_sel", Call);
}
