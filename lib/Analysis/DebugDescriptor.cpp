//===- DebugDescriptor.cpp - Fields of debug descriptor globals -----------===//

#include "velmor/Analysis/DebugDescriptor.h"

#include "llvm/Analysis/ValueTracking.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/GlobalVariable.h"

using namespace llvm;

namespace velmor {

GlobalVariable *getDescriptor(Value *V) {
  if (!V)
    return nullptr;
  return dyn_cast<GlobalVariable>(V->stripPointerCasts());
}

Constant *getDescriptorField(const GlobalVariable *D, unsigned Idx) {
  if (!D || !D->hasInitializer())
    return nullptr;
  const auto *Init = dyn_cast<ConstantStruct>(D->getInitializer());
  if (!Init || Idx >= Init->getNumOperands())
    return nullptr;
  return Init->getOperand(Idx);
}

unsigned getDescriptorTag(const GlobalVariable *D) {
  return static_cast<unsigned>(getDescriptorUnsigned(D, 0) & 0xFFFF);
}

std::string getDescriptorString(const GlobalVariable *D, unsigned Idx) {
  StringRef Str;
  if (Constant *C = getDescriptorField(D, Idx))
    if (getConstantStringInfo(C, Str))
      return Str.str();
  return std::string();
}

uint64_t getDescriptorUnsigned(const GlobalVariable *D, unsigned Idx) {
  if (auto *CI = dyn_cast_or_null<ConstantInt>(getDescriptorField(D, Idx)))
    if (CI->getBitWidth() <= 64)
      return CI->getZExtValue();
  return 0;
}

GlobalVariable *getDescriptorGlobal(const GlobalVariable *D, unsigned Idx) {
  return getDescriptor(getDescriptorField(D, Idx));
}

bool isCompositeTypeTag(unsigned Tag) {
  switch (Tag) {
  case TagArrayType:
  case TagEnumerationType:
  case TagStructureType:
  case TagSubroutineType:
  case TagUnionType:
  case TagVectorType:
    return true;
  default:
    return false;
  }
}

bool isVariableDescriptor(const GlobalVariable *D) {
  unsigned Tag = getDescriptorTag(D);
  return Tag == TagAutoVariable || Tag == TagArgVariable ||
         Tag == TagReturnVariable;
}

} // namespace velmor
