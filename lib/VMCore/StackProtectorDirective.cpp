//===- StackProtectorDirective.cpp - A decoded "stack_protector" ----------===//

#include "velmor/IR/StackProtectorDirective.h"
#include "PragmaConstants.h"
#include "velmor/IR/PragmaDirectiveBase.h"
#include "velmor/Support/ErrorHandling.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Instruction.h"

using namespace llvm;
using namespace velmor;

StackProtectorDirective::StackProtectorDirective(const GlobalVariable &Info) {
  initialize(Info);
}

StackProtectorDirective::StackProtectorDirective(const MachineFunction &MF) {
  // The query reads nothing of a target's directive object, so the base
  // class answers for every target.
  GlobalVariable *Info = nullptr;
  if (!PragmaDirectiveBase().hasStackProtectorDirective(MF.getFunction(),
                                                        Info) ||
      !Info)
    VELMOR_INTERNAL_ERROR("Not supposed.");
  initialize(*Info);
}

void StackProtectorDirective::initialize(const GlobalVariable &Info) {
  if (!Info.hasInitializer())
    VELMOR_INTERNAL_ERROR("GV doesn't have initializer!");
  const auto *CS = dyn_cast<ConstantStruct>(Info.getInitializer());
  if (!CS || CS->getNumOperands() != 4)
    VELMOR_INTERNAL_ERROR("Not supposed.");
  const auto *Fail = dyn_cast<ConstantExpr>(CS->getOperand(3));
  if (!isa<ConstantInt>(CS->getOperand(0)) ||
      !isa<ConstantInt>(CS->getOperand(1)) ||
      !isa<ConstantInt>(CS->getOperand(2)) || !Fail ||
      Fail->getOpcode() != Instruction::BitCast ||
      !isa<Function>(Fail->getOperand(0)))
    VELMOR_INTERNAL_ERROR("Invalid operand");
  GuardValue = unsigned(pragma::getZExtValue(CS->getOperand(0)));
  LargeLocal = !cast<ConstantInt>(CS->getOperand(1))->isZero();
  SecondFlag = !cast<ConstantInt>(CS->getOperand(2))->isZero();
  FailureFunction = cast<Function>(Fail->getOperand(0));
}
