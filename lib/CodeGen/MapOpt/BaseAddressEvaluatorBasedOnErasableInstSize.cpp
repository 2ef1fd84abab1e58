//===- BaseAddressEvaluatorBasedOnErasableInstSize.cpp --------------------===//

#include "velmor/CodeGen/MapOpt/BaseAddressEvaluatorBasedOnErasableInstSize.h"
#include "velmor/CodeGen/MapOpt/BaseAddressSelection.h"
#include "velmor/CodeGen/MapOpt/MapOptTargetAnalyzer.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/SmallPtrSet.h"

using namespace llvm;
using namespace velmor;

int BaseAddressEvaluatorBasedOnErasableInstSize::evaluate(
    BaseAddressInfo &Info, BaseAddressSelection &Selection) {
  int Score = -Selection.getInitialCost();
  // An instruction that serves several variables counts once.
  SmallPtrSet<const MachineInstr *, 32> Counted;
  for (const auto &GVEntry : Info.GVInfos)
    for (const auto &Entry : GVEntry.second.TargetInsts) {
      const MachineInstr &MI = *Entry.first;
      if (!Counted.insert(&MI).second)
        continue;
      const MapOptTargetAnalyzer *A = Selection.getAnalyzer(MI);
      if (!A)
        VELMOR_INTERNAL_ERROR("Failed to get MapOptTargetAnalyzer.");
      Score += int(A->getInstSizeInBytes(MI)) -
               int(A->getOptimizedInstSizeInBytes(MI, Info));
    }
  return Score;
}
