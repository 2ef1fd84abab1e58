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
