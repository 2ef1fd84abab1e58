//===- VektStackObjectAddressOffsetAdjuster.cpp - Vekt SP offsets ---------===//
//
// A Vekt stack-object reference is a frame-index operand with its offset
// immediate right in front of it; a DBG_VALUE holds the offset right
// behind the frame index instead.
//
//===----------------------------------------------------------------------===//

#include "VektStackObjectAddressOffsetAdjuster.h"

#include "velmor/CodeGen/AroundAllocation/StackObjectAddressOffsetAdjuster.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/MachineFrameInfo.h"
#include "llvm/CodeGen/MachineFunction.h"

using namespace llvm;
using namespace velmor;

namespace {
class VektStackObjectAddressOffsetAdjuster final
    : public StackObjectAddressOffsetAdjuster {
  bool AdjustFixed;
  bool AdjustNonFixed;

public:
  static char ID;
  VektStackObjectAddressOffsetAdjuster(bool AdjustNonFixed, bool AdjustFixed)
      : StackObjectAddressOffsetAdjuster(ID), AdjustFixed(AdjustFixed),
        AdjustNonFixed(AdjustNonFixed) {}

  void getOffsetOperands(MachineInstr &MI,
                         SmallVectorImpl<MachineOperand *> &Ops) override;
};
} // namespace

char VektStackObjectAddressOffsetAdjuster::ID = 0;

void VektStackObjectAddressOffsetAdjuster::getOffsetOperands(
    MachineInstr &MI, SmallVectorImpl<MachineOperand *> &Ops) {
  const MachineFrameInfo &MFI = MI.getMF()->getFrameInfo();
  int NumFixed = int(MFI.getNumFixedObjects());
  bool IsDebugValue = MI.isDebugValue();
  for (unsigned I = 1, E = MI.getNumOperands(); I < E; ++I) {
    const MachineOperand &MO = MI.getOperand(I);
    if (!MO.isFI())
      continue;
    int FI = MO.getIndex();
    bool IsFixed = FI < 0 && FI >= -NumFixed;
    if (!(IsFixed ? AdjustFixed : AdjustNonFixed))
      continue;
    unsigned OffsetIdx = IsDebugValue ? I + 1 : I - 1;
    if (OffsetIdx >= E || !MI.getOperand(OffsetIdx).isImm())
      VELMOR_INTERNAL_ERROR("Not supposed");
    Ops.push_back(&MI.getOperand(OffsetIdx));
  }
}

FunctionPass *velmor::createVektStackObjectAddressOffsetAdjusterPass(
    bool AdjustNonFixed, bool AdjustFixed) {
  return new VektStackObjectAddressOffsetAdjuster(AdjustNonFixed, AdjustFixed);
}
