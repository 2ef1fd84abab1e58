//===- Local.cpp - Small local IR helpers ---------------------------------===//

#include "velmor/Transforms/Utils/Local.h"

#include "llvm/ADT/MapVector.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Operator.h"

using namespace llvm;
using namespace velmor;

/// \p V as an addition that carries wrap flags, or null.
static const OverflowingBinaryOperator *asAdd(const Value *V) {
  auto *Op = dyn_cast<OverflowingBinaryOperator>(V);
  return Op && Op->getOpcode() == Instruction::Add ? Op : nullptr;
}

bool velmor::isNoSignedWrapIfAdd(const Value *V) {
  const OverflowingBinaryOperator *Add = asAdd(V);
  return Add && Add->hasNoSignedWrap();
}

bool velmor::setNoSignedWrapIfAdd(Value *V) {
  const OverflowingBinaryOperator *Add = asAdd(V);
  if (!Add)
    return false;
  if (auto *I = dyn_cast<Instruction>(V)) {
    I->setHasNoSignedWrap(true);
    return true;
  }
  // Constant expressions keep their flags in the subclass data, which only
  // a new expression can set; uses of the old one move to it.
  if (Add->hasNoSignedWrap())
    return true;
  auto *CE = cast<ConstantExpr>(V);
  Constant *NSW =
      ConstantExpr::getAdd(CE->getOperand(0), CE->getOperand(1),
                           Add->hasNoUnsignedWrap(), /*HasNSW=*/true);
  CE->replaceAllUsesWith(NSW);
  return true;
}

bool velmor::correctPHIOperands(PHINode *PN, StringRef) {
  BasicBlock *BB = PN->getParent();
  if (!BB)
    return false;
  // Edges from each predecessor, less the entries the node has for it. A
  // map vector keeps the predecessors in the order of their first edge.
  MapVector<BasicBlock *, int> Missing;
  for (BasicBlock *Pred : predecessors(BB))
    ++Missing[Pred];
  for (BasicBlock *In : PN->blocks()) {
    auto It = Missing.find(In);
    if (It != Missing.end())
      --It->second;
  }
  bool Changed = false;
  for (auto &Entry : Missing) {
    // The copied value is that of the predecessor's first entry; a
    // predecessor without any entry has no value to copy.
    int First = PN->getBasicBlockIndex(Entry.first);
    if (Entry.second <= 0 || First < 0)
      continue;
    Value *V = PN->getIncomingValue(First);
    for (int I = 0; I != Entry.second; ++I)
      PN->addIncoming(V, Entry.first);
    Changed = true;
  }
  return Changed;
}
