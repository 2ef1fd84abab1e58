//===- CloneDbgValues.cpp - Carry the trace over to cloned code -----------===//

#include "velmor/Analysis/BCRevRegTracker.h"
#include "velmor/Analysis/DbgRegTracker.h"
#include "velmor/Transforms/Utils/DbgRegTracePasses.h"

#include "llvm/IR/Function.h"

using namespace llvm;
using namespace velmor;

void velmor::CloneDbgValuesFromValueMap(
    const DenseMap<const Value *, Value *> &ValueMap, const Function *OldFunc,
    Function *NewFunc) {
  DbgRegTracker *Source = DbgRegTracker::getDbgRegTracker(OldFunc);
  if (!Source)
    return;
  BCRevRegTracker View;
  Source->getBCRevRegTracker(View, nullptr);
  DbgRegTracker *Target =
      NewFunc ? DbgRegTracker::getDbgRegTracker(NewFunc) : Source;
  if (!Target)
    return;
  Target->clone(ValueMap, View);
}

void velmor::CloneDbgValuesFromValueMap(const ValueToValueMapTy &ValueMap,
                                        const Function *OldFunc,
                                        Function *NewFunc) {
  DenseMap<const Value *, Value *> Map;
  for (const auto &Entry : ValueMap)
    if (Value *Copy = Entry.second)
      Map[Entry.first] = Copy;
  CloneDbgValuesFromValueMap(Map, OldFunc, NewFunc);
}
