//===- StripCombineBlocker.cpp - See through a combine blocker ------------===//

#include "velmor/Analysis/StripCombineBlocker.h"
#include "velmor/IR/Intrinsics.h"

#include "llvm/IR/Instructions.h"

using namespace llvm;
using namespace velmor;

const Value *velmor::StripCombineBlocker(const Value *V) {
  switch (getCalledIntrinsicID(V)) {
  case velmor::Intrinsic::velmor_combine_blocker_i8:
  case velmor::Intrinsic::velmor_combine_blocker_i16:
  case velmor::Intrinsic::velmor_combine_blocker_i32:
    return cast<CallInst>(V)->getArgOperand(0);
  default:
    return V;
  }
}
