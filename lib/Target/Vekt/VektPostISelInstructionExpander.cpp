//===- VektPostISelInstructionExpander.cpp - Double moves -----------------===//
//
// A DMOV_D_I64_R or DMOV_D_R_R_R whose register reaches only word reads,
// possibly through DP copies, becomes one or two general-register moves;
// the reads read those registers and the copies vanish. Otherwise
// DMOV_D_R_R_R is built from word insertions and DMOV_D_I64_R stays for
// the later stages.
//
//===----------------------------------------------------------------------===//

#include "VektPostISelInstructionExpander.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektRegisterInfo.h"
#include "velmor/CodeGen/InstructionSelection/InstructionSelectionInMachineFunction.h"
#include "velmor/CodeGen/InstructionSelection/InstructionSelector.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/SmallVector.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"
#include "llvm/IR/Constants.h"

using namespace llvm;
using namespace velmor;

namespace {

/// Rewrites one double-precision definition; all state but the
/// instruction information belongs to one rewrite call.
class VektDMovExpander final : public velmor::InstructionSelector {
  const TargetInstrInfo &TII;
  MachineInstr *MI = nullptr;
  Register DPReg;
  Register HighReg;
  Register LowReg;
  MachineRegisterInfo *MRI = nullptr;
  SmallVector<MachineInstr *, 4> Copies;
  SmallVector<MachineInstr *, 4> HighReaders;
  SmallVector<MachineInstr *, 4> LowReaders;

  bool analyzeUseOfDPReg(Register Reg);
  void expandDPRegDefToMovs();
  /// Builds the DP register from word insertions when it stays.
  bool expandFallback();

public:
  explicit VektDMovExpander(const TargetInstrInfo &TII) : TII(TII) {}
  bool rewrite(MachineInstr &MI) override;
};

class VektPostISelInstructionExpander final
    : public InstructionSelectionInMachineFunction {
  std::unique_ptr<VektDMovExpander> Expander;

public:
  static char ID;
  VektPostISelInstructionExpander()
      : InstructionSelectionInMachineFunction(
            ID, /*EraseCarriedDbgValues=*/false) {}

  StringRef getPassName() const override {
    return "Vekt Post ISel Instruction Expander";
  }
  bool runOnMachineFunction(MachineFunction &MF) override {
    if (!Expander)
      Expander = std::make_unique<VektDMovExpander>(
          *MF.getSubtarget().getInstrInfo());
    return InstructionSelectionInMachineFunction::runOnMachineFunction(MF);
  }
  velmor::InstructionSelector *getSelector(MachineInstr &MI) override {
    unsigned Opcode = MI.getOpcode();
    if (Opcode == velmor::Vekt::DMOV_D_I64_R || Opcode == velmor::Vekt::DMOV_D_R_R_R)
      return Expander.get();
    return nullptr;
  }
};

} // namespace

char VektPostISelInstructionExpander::ID = 0;

bool VektDMovExpander::analyzeUseOfDPReg(Register Reg) {
  for (MachineInstr &User : MRI->use_nodbg_instructions(Reg)) {
    switch (User.getOpcode()) {
    case velmor::Vekt::DMOV_L_RH_R:
      HighReaders.push_back(&User);
      break;
    case velmor::Vekt::DMOV_L_RL_R:
      LowReaders.push_back(&User);
      break;
    case velmor::Vekt::DMOV_D_R_R: {
      Register Dst = User.getOperand(0).getReg();
      if (!Dst.isVirtual() || !analyzeUseOfDPReg(Dst))
        return false;
      Copies.push_back(&User);
      break;
    }
    default:
      return false;
    }
  }
  return true;
}

void VektDMovExpander::expandDPRegDefToMovs() {
  MachineBasicBlock &MBB = *MI->getParent();
  const DebugLoc &DL = MI->getDebugLoc();
  bool High = !HighReaders.empty(), Low = !LowReaders.empty();
  if (!High && !Low) {
    InstructionSelectionInMachineFunction::markAsInvalidated(*MI);
    return;
  }
  switch (MI->getOpcode()) {
  case velmor::Vekt::DMOV_D_I64_R: {
    APInt Bits = MI->getOperand(1).getFPImm()->getValueAPF().bitcastToAPInt();
    if (Bits.getBitWidth() != 64)
      VELMOR_INTERNAL_ERROR("Not supposed.");
    uint64_t V = Bits.getZExtValue();
    int64_t HighWord = int64_t(V >> 32), LowWord = int64_t(V & 0xFFFFFFFFu);
    MI->setDesc(TII.get(velmor::Vekt::MOV_L_I32_R));
    if (Low) {
      if (High)
        BuildMI(MBB, *MI, DL, TII.get(velmor::Vekt::MOV_L_I32_R), HighReg)
            .addImm(HighWord);
      MI->getOperand(0).setReg(LowReg);
      MI->getOperand(1).ChangeToImmediate(LowWord);
    } else {
      MI->getOperand(0).setReg(HighReg);
      MI->getOperand(1).ChangeToImmediate(HighWord);
    }
    return;
  }
  case velmor::Vekt::DMOV_D_R_R_R: {
    Register Hi = MI->getOperand(2).getReg();
    MI->setDesc(TII.get(velmor::Vekt::MOV_L_R_R));
    if (Low) {
      if (High)
        BuildMI(MBB, *MI, DL, TII.get(velmor::Vekt::MOV_L_R_R), HighReg).addReg(Hi);
      MI->getOperand(0).setReg(LowReg);
      MI->RemoveOperand(2);
    } else {
      MI->getOperand(0).setReg(HighReg);
      MI->RemoveOperand(1);
    }
    MI->getOperand(1).setIsKill(false);
    return;
  }
  default:
    VELMOR_INTERNAL_ERROR("Not supposed.");
  }
}

bool VektDMovExpander::expandFallback() {
  if (MI->getOpcode() != velmor::Vekt::DMOV_D_R_R_R)
    return false;
  Register Lo = MI->getOperand(1).getReg(), Hi = MI->getOperand(2).getReg();
  if (Lo.isVirtual()) {
    const MachineInstr *LoDef = MRI->getVRegDef(Lo);
    if (LoDef && LoDef->getOpcode() == velmor::Vekt::MOV_L_U4_R &&
        LoDef->getOperand(1).isImm() && LoDef->getOperand(1).getImm() == 0) {
      MI->setDesc(TII.get(velmor::Vekt::DMOV_D_R_RH));
      MI->RemoveOperand(1);
      return true;
    }
  }
  MachineBasicBlock &MBB = *MI->getParent();
  const DebugLoc &DL = MI->getDebugLoc();
  Register Undef = MRI->createVirtualRegister(&velmor::Vekt::DPRegsRegClass);
  Register WithLow = MRI->createVirtualRegister(&velmor::Vekt::DPRegsRegClass);
  BuildMI(MBB, *MI, DL, TII.get(TargetOpcode::IMPLICIT_DEF), Undef);
  BuildMI(MBB, *MI, DL, TII.get(velmor::Vekt::DMOV_L_R_RL), WithLow)
      .addReg(Lo)
      .addReg(Undef);
  Register Dst = MI->getOperand(0).getReg();
  MI->setDesc(TII.get(velmor::Vekt::DMOV_L_R_RH));
  while (MI->getNumOperands() > 1)
    MI->RemoveOperand(MI->getNumOperands() - 1);
  MI->getOperand(0).setReg(Dst);
  MachineInstrBuilder(*MBB.getParent(), *MI).addReg(Hi).addReg(WithLow);
  return true;
}

bool VektDMovExpander::rewrite(MachineInstr &Def) {
  MI = &Def;
  DPReg = Def.getOperand(0).getReg();
  MRI = &Def.getMF()->getRegInfo();
  bool Changed;
  if (DPReg.isVirtual() && analyzeUseOfDPReg(DPReg)) {
    if (!HighReaders.empty())
      HighReg = MRI->createVirtualRegister(&velmor::Vekt::GPRegsRegClass);
    if (!LowReaders.empty())
      LowReg = MRI->createVirtualRegister(&velmor::Vekt::GPRegsRegClass);
    expandDPRegDefToMovs();
    for (MachineInstr *Reader : HighReaders) {
      Reader->setDesc(TII.get(velmor::Vekt::MOV_L_R_R));
      Reader->getOperand(1).setReg(HighReg);
      Reader->getOperand(1).setIsKill(false);
    }
    for (MachineInstr *Reader : LowReaders) {
      Reader->setDesc(TII.get(velmor::Vekt::MOV_L_R_R));
      Reader->getOperand(1).setReg(LowReg);
      Reader->getOperand(1).setIsKill(false);
    }
    for (MachineInstr *Copy : Copies)
      InstructionSelectionInMachineFunction::markAsInvalidated(*Copy);
    Changed = true;
  } else {
    Changed = expandFallback();
  }
  MI = nullptr;
  MRI = nullptr;
  Copies.clear();
  HighReaders.clear();
  LowReaders.clear();
  return Changed;
}

FunctionPass *
velmor::createVektPostISelInstructionExpanderPass(const TargetMachine &) {
  return new VektPostISelInstructionExpander();
}

static RegisterVelmorPass
    X("vekt-post-isel-expander", "Vekt Post ISel Instruction Expander",
      velmor::callDefaultCtor<VektPostISelInstructionExpander>);
