//===- DbgRegTraceHooks.cpp - Trace upkeep for standard transforms --------===//

#include "velmor/Transforms/Utils/DbgRegTraceHooks.h"
#include "velmor/Analysis/BCRevRegTracker.h"
#include "velmor/Analysis/DbgRegTracker.h"

#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"

using namespace llvm;
using namespace velmor;

static DbgRegTracker *traceOf(const Instruction *I) {
  return I->getParent() ? DbgRegTracker::getDbgRegTracker(I->getFunction())
                        : nullptr;
}

void velmor::traceBeginPromotion(Function &F) {
  if (DbgRegTracker *DRT = DbgRegTracker::getDbgRegTracker(&F))
    DRT->setLabel("mem2reg");
}

void velmor::tracePromotedSlotValue(AllocaInst *Slot, Value *Current,
                                    DbgStopPointInst *P) {
  DbgRegTracker *DRT = traceOf(Slot);
  if (!DRT)
    return;
  if (isa<AllocaInst>(Current))
    DRT->remove(Slot);
  else
    DRT->update(Slot, Current, P);
}

void velmor::traceLoopClosingPhi(Value *V, PHINode *Phi, Loop *L) {
  if (DbgRegTracker *DRT = traceOf(Phi))
    DRT->updateOutsideLoop(V, Phi, L);
}

void velmor::traceDropValue(Instruction *I) {
  if (DbgRegTracker *DRT = traceOf(I))
    DRT->remove(I);
}

void velmor::traceThreadedBlock(Function &F, const ValueToValueMapTy &VMap) {
  DbgRegTracker *DRT = DbgRegTracker::getDbgRegTracker(&F);
  if (!DRT)
    return;
  BCRevRegTracker View;
  DRT->getBCRevRegTracker(View, nullptr);
  DRT->clone(VMap, View);
}

void velmor::traceInlinedBody(Function &Caller, const Function &Callee,
                              const ValueToValueMapTy &VMap) {
  DbgRegTracker *Target = DbgRegTracker::getDbgRegTracker(&Caller);
  DbgRegTracker *Source = DbgRegTracker::getDbgRegTracker(&Callee);
  if (Target && Source)
    Target->cloneFromOtherDRT(VMap, *Source);
}

void velmor::traceFunctionDeleted(Function &F) {
  DbgRegTracker::eraseDbgRegTracker(&F);
}

bool velmor::traceNeedsValueRegister(const Value *V) {
  const Function *F = nullptr;
  if (const auto *A = dyn_cast<Argument>(V))
    F = A->getParent();
  else if (const auto *I = dyn_cast<Instruction>(V))
    F = I->getParent() ? I->getFunction() : nullptr;
  DbgRegTracker *DRT = DbgRegTracker::getDbgRegTracker(F);
  return DRT && DRT->contains(V);
}
