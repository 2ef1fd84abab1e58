//===- VektRegReallocUndef.cpp - Undef operands off tied results ----------===//
//
// The allocator may give an undef source the register of the tied result,
// since the source's value is never read; the vector unit still must not
// see the two overlap. Such a source moves to the first register of its
// class's allocation order that avoids the result.
//
//===----------------------------------------------------------------------===//

#include "VektRegReallocUndef.h"
#include "VektRegisterInfo.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/MachineFunctionPass.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"

using namespace llvm;
using namespace velmor;

namespace {
class VektRegReallocUndef final : public MachineFunctionPass {
  const VektRegisterInfo *TRI = nullptr;

  bool runOnMachineInstr(MachineInstr &MI) const;

public:
  static char ID;
  VektRegReallocUndef() : MachineFunctionPass(ID) {}

  StringRef getPassName() const override {
    return "Vekt reallocate to undefined operand pass";
  }
  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.setPreservesCFG();
    MachineFunctionPass::getAnalysisUsage(AU);
  }
  bool runOnMachineFunction(MachineFunction &MF) override;
};
} // namespace

char VektRegReallocUndef::ID = 0;

/// The source operand of \p Desc tied to its operand 0, or -1.
static int findTiedToSrcOperand(const MCInstrDesc &Desc) {
  for (unsigned I = 1, E = Desc.getNumOperands(); I < E; ++I)
    if (Desc.getOperandConstraint(I, MCOI::TIED_TO) == 0)
      return int(I);
  return -1;
}

bool VektRegReallocUndef::runOnMachineInstr(MachineInstr &MI) const {
  int TiedIdx = findTiedToSrcOperand(MI.getDesc());
  if (TiedIdx < 0 || unsigned(TiedIdx) >= MI.getNumOperands())
    return false;
  const MachineOperand &Second = MI.getOperand(1);
  if (Second.isReg() && Second.isDef())
    VELMOR_INTERNAL_ERROR("No support for multiple tied-to");
  Register Tied = MI.getOperand(TiedIdx).getReg();
  if (!Tied.isPhysical() ||
      !VektRegisterInfo::isVPRegRegisterClass(
          TRI->getPhysicalRegisterRegClass(Tied)))
    return false;

  const MachineFunction &MF = *MI.getMF();
  bool Changed = false;
  for (unsigned I = 0, E = MI.getNumExplicitOperands(); I != E; ++I) {
    MachineOperand &MO = MI.getOperand(I);
    if (int(I) == TiedIdx || !MO.isReg() || !MO.isUndef())
      continue;
    Register Reg = MO.getReg();
    if (!Reg.isPhysical() || !TRI->regsOverlap(Reg, Tied))
      continue;
    const TargetRegisterClass *RC = TRI->getPhysicalRegisterRegClass(Reg);
    MCPhysReg Free = 0;
    for (MCPhysReg C : RC->getRawAllocationOrder(MF))
      if (!TRI->regsOverlap(C, Tied)) {
        Free = C;
        break;
      }
    if (!Free)
      VELMOR_INTERNAL_ERROR("Not supposed");
    MO.setReg(Free);
    Changed = true;
  }
  return Changed;
}

bool VektRegReallocUndef::runOnMachineFunction(MachineFunction &MF) {
  TRI = static_cast<const VektRegisterInfo *>(
      MF.getSubtarget().getRegisterInfo());
  bool Changed = false;
  for (MachineBasicBlock &MBB : MF)
    for (MachineInstr &MI : MBB)
      Changed |= runOnMachineInstr(MI);
  return Changed;
}

FunctionPass *velmor::createVektRegReallocUndefPass(const TargetMachine &) {
  return new VektRegReallocUndef();
}

static RegisterVelmorPass X("vekt-realloc-undef",
                            "Vekt reallocate to undefined operand pass",
                            velmor::callDefaultCtor<VektRegReallocUndef>);
