//===- FreeInst.cpp - The dialect's heap release in memory ----------------===//

#include "velmor/IR/FreeInst.h"
#include "velmor/Bitcode/DialectMap.h"

using namespace llvm;
using namespace velmor;

bool FreeInst::classof(const Value *V) {
  const auto *CI = dyn_cast<CallInst>(V);
  return CI && dialect::isFreeFunction(CI->getCalledFunction());
}
