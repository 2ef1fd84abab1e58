//===- TracedPromotion.cpp - Keep the trace through slot promotion --------===//
//
// LLVM's promotion of stack slots to registers knows nothing of the trace: a
// promoted slot is deleted and takes every variable it held with it. This
// wrapper runs such a pass so that each stop point is handed to the value
// that the slot holds there: before the pass it places a probe load of every
// traced, promotable slot in front of every stop point; the promotion
// replaces each probe by the slot's current value there, and the probe's
// handle hands the stop point over to that value. Probes left over (slots
// that were not promoted) are erased afterwards.
//
//===----------------------------------------------------------------------===//

#include "velmor/Analysis/DbgInfoIntrinsics.h"
#include "velmor/Analysis/DbgRegTracker.h"
#include "velmor/IR/ForwardingPass.h"
#include "velmor/IR/ParamAttr.h"
#include "velmor/Transforms/Utils/DbgRegTraceHooks.h"
#include "velmor/Transforms/Utils/DbgRegTracePasses.h"

#include "llvm/IR/Function.h"
#include "llvm/IR/InstIterator.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/ValueHandle.h"
#include "llvm/Pass.h"
#include "llvm/Transforms/Utils/PromoteMemToReg.h"

#include <memory>
#include <vector>

using namespace llvm;
using namespace velmor;

namespace {

/// Watches one probe load: when the promotion replaces it, the slot's
/// variables at the probe's stop point go to the replacing value.
class ProbeHandle final : public CallbackVH {
  AllocaInst *Slot;
  DbgStopPointInst *StopPoint;

public:
  ProbeHandle(LoadInst *Probe, AllocaInst *Slot, DbgStopPointInst *StopPoint)
      : CallbackVH(Probe), Slot(Slot), StopPoint(StopPoint) {}

  void allUsesReplacedWith(Value *New) override {
    tracePromotedSlotValue(Slot, New, StopPoint);
    setValPtr(nullptr);
  }
  void deleted() override { setValPtr(nullptr); }

  /// The probe, while it was neither replaced nor deleted.
  LoadInst *getProbe() const { return cast_or_null<LoadInst>(getValPtr()); }
};

class TracedPromotion : public ForwardingPass<FunctionPass> {
public:
  static char ID;
  explicit TracedPromotion(FunctionPass *Inner) : ForwardingPass(ID, Inner) {}

  bool runOnFunction(Function &F) override;
};

} // namespace

char TracedPromotion::ID = 0;

/// Places the probes of \p F; none when \p F has no trace.
static std::vector<std::unique_ptr<ProbeHandle>> placeProbes(Function &F) {
  std::vector<std::unique_ptr<ProbeHandle>> Probes;
  DbgRegTracker *DRT = DbgRegTracker::getDbgRegTracker(&F);
  if (!DRT || hasFunctionAttr(F, ParamAttr::InlineAsm))
    return Probes;
  std::vector<AllocaInst *> Slots;
  std::vector<DbgStopPointInst *> StopPoints;
  for (Instruction &I : instructions(F)) {
    if (auto *P = dyn_cast<DbgStopPointInst>(&I))
      StopPoints.push_back(P);
    else if (auto *AI = dyn_cast<AllocaInst>(&I))
      if (DRT->contains(AI) && AI->getAllocatedType()->isSingleValueType() &&
          isAllocaPromotable(AI))
        Slots.push_back(AI);
  }
  for (AllocaInst *Slot : Slots)
    for (DbgStopPointInst *P : StopPoints) {
      auto *Probe = new LoadInst(Slot->getAllocatedType(), Slot,
                                 Slot->getName() + ".probe", P);
      Probes.push_back(std::make_unique<ProbeHandle>(Probe, Slot, P));
    }
  return Probes;
}

bool TracedPromotion::runOnFunction(Function &F) {
  shareResolver();
  std::vector<std::unique_ptr<ProbeHandle>> Probes = placeProbes(F);
  bool Changed = Inner->runOnFunction(F);
  for (const auto &Handle : Probes)
    if (LoadInst *Probe = Handle->getProbe())
      if (Probe->use_empty())
        Probe->eraseFromParent();
  return Changed;
}

FunctionPass *velmor::wrapPromotionWithTrace(FunctionPass *Promote) {
  return new TracedPromotion(Promote);
}
