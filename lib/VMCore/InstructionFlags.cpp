//===- InstructionFlags.cpp - Per-instruction marks as metadata -----------===//

#include "velmor/IR/InstructionFlags.h"
#include "velmor/Support/ErrorHandling.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Metadata.h"

using namespace llvm;
using namespace velmor;

static bool hasFlag(const Instruction &I, const char *Name) {
  return I.getMetadata(Name) != nullptr;
}

static void setFlag(Instruction &I, const char *Name, bool Value) {
  I.setMetadata(Name, Value ? MDNode::get(I.getContext(), None) : nullptr);
}

bool velmor::isEvenAccess(const Instruction &I) {
  return hasFlag(I, EvenAccessMDName);
}

void velmor::setEvenAccess(Instruction &I, bool Value) {
  setFlag(I, EvenAccessMDName, Value);
}

bool velmor::isTypeChanged(const Instruction &I) {
  return hasFlag(I, TypeChangedMDName);
}

void velmor::setTypeChanged(Instruction &I, bool Value) {
  setFlag(I, TypeChangedMDName, Value);
}

static void checkAccess(const Instruction &I) {
  if (!isa<LoadInst>(I) && !isa<StoreInst>(I))
    VELMOR_INTERNAL_ERROR("cast<Ty>() argument of incompatible type!");
}

void velmor::copyAccessMarks(const Instruction &From, Instruction &To,
                             unsigned Marks) {
  checkAccess(From);
  checkAccess(To);
  if (Marks & MarkAlignment) {
    Align A = getLoadStoreAlignment(const_cast<Instruction *>(&From));
    if (auto *LI = dyn_cast<LoadInst>(&To))
      LI->setAlignment(A);
    else
      cast<StoreInst>(To).setAlignment(A);
  }
  if (Marks & MarkVolatile) {
    bool Volatile = isa<LoadInst>(From) ? cast<LoadInst>(From).isVolatile()
                                        : cast<StoreInst>(From).isVolatile();
    if (auto *LI = dyn_cast<LoadInst>(&To))
      LI->setVolatile(Volatile);
    else
      cast<StoreInst>(To).setVolatile(Volatile);
  }
  if (Marks & MarkEvenAccess)
    setEvenAccess(To, isEvenAccess(From));
  if (Marks & MarkTypeChanged)
    setTypeChanged(To, isTypeChanged(From));
}

static void checkCallSite(const Instruction &I) {
  if (!isa<CallInst>(I) && !isa<InvokeInst>(I))
    VELMOR_INTERNAL_ERROR("cast<Ty>() argument of incompatible type!");
}

bool velmor::isSecondInliningTarget(const Instruction &I) {
  checkCallSite(I);
  return hasFlag(I, SecondInliningMDName);
}

void velmor::setIsSecondInliningTarget(Instruction &I, bool Value) {
  checkCallSite(I);
  setFlag(I, SecondInliningMDName, Value);
}

static void checkUnreachable(const Instruction &I) {
  if (!isa<UnreachableInst>(I))
    VELMOR_INTERNAL_ERROR("cast<Ty>() argument of incompatible type!");
}

bool velmor::isEraseMarkedUnreachable(const Instruction &I) {
  checkUnreachable(I);
  return hasFlag(I, EraseUnreachableMDName);
}

void velmor::setEraseMarkedUnreachable(Instruction &I, bool Value) {
  checkUnreachable(I);
  setFlag(I, EraseUnreachableMDName, Value);
}
