//===- StackObjectAddressOffsetAdjuster.cpp - SP moves in offsets ---------===//

#include "velmor/CodeGen/AroundAllocation/StackObjectAddressOffsetAdjuster.h"
#include "velmor/CodeGen/AroundAllocation/CallFrameSizeAnalysis.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/TargetFrameLowering.h"
#include "llvm/CodeGen/TargetRegisterInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"
#include "llvm/IR/DataLayout.h"
#include "llvm/Support/MathExtras.h"

using namespace llvm;
using namespace velmor;

/// Whether \p MF addresses its stack objects from a stack pointer that
/// moves inside the function.
static bool addressesFromMovingStackPointer(const MachineFunction &MF) {
  const TargetFrameLowering &TFL = *MF.getSubtarget().getFrameLowering();
  return !TFL.hasFP(MF) && !TFL.hasReservedCallFrame(MF);
}

void StackObjectAddressOffsetAdjuster::getAnalysisUsage(
    AnalysisUsage &AU) const {
  AU.setPreservesCFG();
  AU.addRequired<CallFrameSize>();
  MachineFunctionPass::getAnalysisUsage(AU);
}

bool StackObjectAddressOffsetAdjuster::runOnMachineFunction(
    MachineFunction &MF) {
  if (MF.empty() || !addressesFromMovingStackPointer(MF))
    return true;
  unsigned PointerBits = (8 * MF.getDataLayout().getPointerSize()) % 256;
  const CallFrameSize &Sizes = getAnalysis<CallFrameSize>();
  Register FrameReg = MF.getSubtarget().getRegisterInfo()->getFrameRegister(MF);
  MachineOperand Dependence = MachineOperand::CreateReg(
      FrameReg, /*isDef=*/false, /*isImp=*/true);

  SmallVector<MachineOperand *, 2> Ops;
  for (MachineBasicBlock &MBB : MF)
    for (MachineInstr &MI : MBB) {
      getOffsetOperands(MI, Ops);
      if (Ops.empty())
        continue;
      for (MachineOperand *MO : Ops) {
        if (!MO->isImm())
          VELMOR_INTERNAL_ERROR("Wrong MachineOperand accessor");
        int64_t Sum = MO->getImm() + Sizes.sizeAt(&MI);
        // The sum is an address offset of pointer width: it wraps there,
        // and keeps its sign so that a negative offset stays small.
        if (PointerBits > 0 && PointerBits < 64)
          Sum = SignExtend64(uint64_t(Sum), PointerBits);
        MO->setImm(Sum);
      }
      MI.addOperand(MF, Dependence);
      Ops.clear();
    }
  return true;
}

void StackObjectAddressOffsetAdjuster::eliminateDependenceToStackPointer(
    MachineInstr &MI) {
  const MachineFunction &MF = *MI.getMF();
  if (!addressesFromMovingStackPointer(MF))
    return;
  Register FrameReg = MF.getSubtarget().getRegisterInfo()->getFrameRegister(MF);
  for (unsigned I = MI.getNumOperands(); I-- > MI.getNumExplicitOperands();) {
    const MachineOperand &MO = MI.getOperand(I);
    if (MO.isReg() && !MO.isDef() && MO.getReg() == FrameReg) {
      MI.RemoveOperand(I);
      return;
    }
  }
  VELMOR_INTERNAL_ERROR("StackObjectAddressOffsetAdjuster should have added one.");
}
