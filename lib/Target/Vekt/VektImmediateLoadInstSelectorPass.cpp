//===- VektImmediateLoadInstSelectorPass.cpp - Moves off a base -----------===//
//
// Each block is walked backwards with the liveness of FLAGS, since the add
// that replaces a move writes FLAGS and the move does not. FLAGS that a
// successor reads before writing it is live at the block's end.
//
//===----------------------------------------------------------------------===//

#include "VektImmediateLoadInstSelectorPass.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektSubtarget.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/SmallVector.h"
#include "llvm/CodeGen/MachineFunctionPass.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/Support/MathExtras.h"
#include "llvm/Target/TargetMachine.h"

using namespace llvm;
using namespace velmor;

namespace {
class VektImmediateLoadInstSelector final : public MachineFunctionPass {
  unsigned BaseAddressValue = 0;
  /// 0 when the pass was made by name: then both come from the subtarget.
  unsigned BaseRegister = 0;
  const TargetInstrInfo *TII = nullptr;
  const TargetRegisterInfo *TRI = nullptr;

  bool isCandidateOpcode(unsigned Opcode) const;
  bool isRewritableImmediateLoadInst(const MachineInstr &MI) const;
  bool isFlagsLiveOut(const MachineBasicBlock &MBB) const;
  /// The add replacing a move of \p Imm of \p Size bytes, or 0.
  unsigned chooseAdd(int64_t Displacement, unsigned Size) const;

public:
  static char ID;
  VektImmediateLoadInstSelector() : MachineFunctionPass(ID) {}
  VektImmediateLoadInstSelector(unsigned BaseAddressValue,
                                unsigned BaseRegister)
      : MachineFunctionPass(ID), BaseAddressValue(BaseAddressValue),
        BaseRegister(BaseRegister) {}

  StringRef getPassName() const override {
    return "Vekt immediate load instruction selector";
  }
  bool runOnMachineFunction(MachineFunction &MF) override;
};
} // namespace

char VektImmediateLoadInstSelector::ID = 0;

static bool fitsUpper32(int64_t Imm) {
  uint64_t Upper = uint64_t(Imm) >> 32;
  return Upper == 0 || Upper == 0xFFFFFFFFu;
}

bool VektImmediateLoadInstSelector::isCandidateOpcode(unsigned Opcode) const {
  return Opcode == velmor::Vekt::MOV_L_I32_R || Opcode == velmor::Vekt::MOV_L_S24_R ||
         Opcode == velmor::Vekt::MOV_L_S16_R;
}

bool VektImmediateLoadInstSelector::isRewritableImmediateLoadInst(
    const MachineInstr &MI) const {
  return isCandidateOpcode(MI.getOpcode()) && MI.getNumOperands() >= 2 &&
         MI.getOperand(1).isImm() && fitsUpper32(MI.getOperand(1).getImm());
}

bool VektImmediateLoadInstSelector::isFlagsLiveOut(
    const MachineBasicBlock &MBB) const {
  for (const MachineBasicBlock *Succ : MBB.successors()) {
    if (Succ->isLiveIn(velmor::Vekt::FLAGS))
      return true;
    for (const MachineInstr &MI : *Succ) {
      if (MI.findRegisterUseOperandIdx(velmor::Vekt::FLAGS, false, TRI) >= 0)
        return true;
      if (MI.findRegisterDefOperandIdx(velmor::Vekt::FLAGS, false, true, TRI) >= 0)
        break;
    }
  }
  return false;
}

unsigned VektImmediateLoadInstSelector::chooseAdd(int64_t Displacement,
                                                  unsigned Size) const {
  unsigned Add = isInt<8>(Displacement)    ? velmor::Vekt::ADD_S8_R_R
                 : isInt<16>(Displacement) ? velmor::Vekt::ADD_S16_R_R
                 : isInt<24>(Displacement) ? velmor::Vekt::ADD_S24_R_R
                                           : 0;
  if (!Add || TII->get(Add).getSize() >= Size)
    return 0;
  return Add;
}

bool VektImmediateLoadInstSelector::runOnMachineFunction(MachineFunction &MF) {
  TII = MF.getSubtarget().getInstrInfo();
  TRI = MF.getSubtarget().getRegisterInfo();
  unsigned BaseValue = BaseAddressValue, BaseReg = BaseRegister;
  if (!BaseReg) {
    const auto &ST = MF.getSubtarget<velmor::VektSubtarget>();
    BaseValue = ST.getBaseAddressValue();
    BaseReg = ST.getBaseAddressRegister();
    if (!BaseReg)
      return false;
  }

  SmallVector<MachineInstr *, 8> Replaced;
  for (MachineBasicBlock &MBB : MF) {
    bool FlagsLive = isFlagsLiveOut(MBB);
    for (MachineInstr &MI : llvm::reverse(MBB)) {
      int DefIdx = MI.findRegisterDefOperandIdx(velmor::Vekt::FLAGS, false, true, TRI);
      int UseIdx = MI.findRegisterUseOperandIdx(velmor::Vekt::FLAGS, false, TRI);
      bool Candidate = !FlagsLive && isCandidateOpcode(MI.getOpcode()) &&
                       MI.getNumOperands() >= 2 && MI.getOperand(1).isImm() &&
                       fitsUpper32(MI.getOperand(1).getImm());
      if (!Candidate) {
        if (UseIdx >= 0)
          FlagsLive = true;
        else if (DefIdx >= 0)
          FlagsLive = false;
        continue;
      }
      if (DefIdx >= 0 || UseIdx >= 0)
        VELMOR_INTERNAL_ERROR("Not supposed.");
      if (!isRewritableImmediateLoadInst(MI))
        VELMOR_INTERNAL_ERROR("illegal opcode.");

      int64_t Displacement =
          MI.getOperand(1).getImm() - int64_t(uint64_t(BaseValue));
      unsigned Add = chooseAdd(Displacement, MI.getDesc().getSize());
      if (!Add)
        continue;
      MachineInstr *AddMI = BuildMI(MBB, MI, MI.getDebugLoc(), TII->get(Add),
                                    MI.getOperand(0).getReg())
                                .addImm(Displacement)
                                .addReg(BaseReg);
      // Nothing reads FLAGS before its next definition.
      AddMI->addRegisterDead(velmor::Vekt::FLAGS, TRI);
      Replaced.push_back(&MI);
      // The add is the instruction before MI now: it defines FLAGS, which
      // is therefore dead above it.
      FlagsLive = false;
    }
  }
  for (MachineInstr *MI : Replaced)
    MI->eraseFromParent();
  return !Replaced.empty();
}

FunctionPass *velmor::createVektImmediateLoadInstSelectorPass(
    const TargetMachine &, unsigned BaseAddressValue, unsigned BaseRegister) {
  return new VektImmediateLoadInstSelector(BaseAddressValue, BaseRegister);
}

static RegisterVelmorPass
    X("vekt-immediate-load-selector", "Vekt immediate load instruction selector",
      velmor::callDefaultCtor<VektImmediateLoadInstSelector>);
