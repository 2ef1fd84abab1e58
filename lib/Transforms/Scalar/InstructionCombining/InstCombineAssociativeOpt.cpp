//===- InstCombineAssociativeOpt.cpp - Search along an operator chain -----===//
//
// A chain is the visited operator's first operand, that one's first operand
// and so on, while each is an instruction of the same opcode with a single
// use. When a term of the chain qualifies, the chain is rotated so that the
// term becomes the visited operator's first operand: the top of the chain
// takes over the visited operator's uses and each link below hands its
// second operand one link down. The terms' order along the chain stays;
// only the qualifying term moves to the visited operator. Rotated links lose
// their wrap flags, which held for the old partial sums only.
//
//===----------------------------------------------------------------------===//

#include "InstCombiner.h"

#include "llvm/IR/Constants.h"

using namespace llvm;
using namespace velmor;

bool InstCombiner::AssociativeOpt(BinaryOperator &Root,
                                  function_ref<bool(Value *)> Qualifies) {
  if (Qualifies(Root.getOperand(0)))
    return true;
  unsigned Opcode = Root.getOpcode();
  auto *Found = dyn_cast<BinaryOperator>(Root.getOperand(0));
  for (; Found && Found->getOpcode() == Opcode && Found->hasOneUse();
       Found = dyn_cast<BinaryOperator>(Found->getOperand(0))) {
    if (Qualifies(Found->getOperand(1)))
      break;
    if (Qualifies(Found->getOperand(0))) {
      Found->swapOperands();
      break;
    }
  }
  if (!Found || Found->getOpcode() != Opcode || !Found->hasOneUse())
    return false;

  auto *Top = cast<BinaryOperator>(Root.getOperand(0));
  if (Top == &Root) {
    // Only unreachable code can hold an operator that is its own operand.
    Root.replaceAllUsesWith(Constant::getNullValue(Root.getType()));
    return false;
  }
  Root.setOperand(0, Found->getOperand(1));
  Value *Carried = Top->getOperand(1);
  AddUsersToWorkList(Root);
  Root.replaceAllUsesWith(Top);
  Top->setOperand(1, &Root);
  Top->moveAfter(&Root);
  Top->dropPoisonGeneratingFlags();
  Root.dropPoisonGeneratingFlags();
  AddToWorkList(Top);
  Instruction *Placed = &Root;
  for (auto *Link = Top; Link != Found;) {
    auto *Next = cast<BinaryOperator>(Link->getOperand(0));
    Next->moveBefore(Placed);
    Placed = Next;
    Value *Old = Next->getOperand(1);
    Next->setOperand(1, Carried);
    Next->dropPoisonGeneratingFlags();
    AddToWorkList(Next);
    Carried = Old;
    Link = Next;
  }
  return true;
}
