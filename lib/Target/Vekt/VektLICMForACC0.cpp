//===- VektLICMForACC0.cpp - Accumulation kept in A0 across a loop --------===//
//
// The loop block L, laid out between its fall-through preheader P and its
// exit E, holds MULLO_R_R, MACLO_R_R..., MVFACMI_R T, ADD_R_R T, R. When R
// is 0 on entry (MOV_L_U4_R 0 in P) and nothing else in L touches R, A0 is
// cleared in P by multiplying R with itself, the MULLO_R_R accumulates, and
// E starts with MVFACMI_R R. Runs after allocation; the kill and dead flags
// of L are recomputed first, since earlier passes may have left them stale.
//
//===----------------------------------------------------------------------===//

#include "VektLICMForACC0.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "velmor/CodeGen/MachineIR/IntraMBBLivenessAnalysis.h"
#include "velmor/CodeGen/MachineIR/MachineInstrAdditions.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/LivePhysRegs.h"
#include "llvm/CodeGen/MachineFunctionPass.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"

using namespace llvm;
using namespace velmor;

namespace {
class VektLICMForACC0 final : public MachineFunctionPass {
  const TargetInstrInfo *TII = nullptr;
  const TargetRegisterInfo *TRI = nullptr;
  MachineInstr *Add = nullptr;
  MachineBasicBlock *Loop = nullptr;
  MachineInstr *Mul = nullptr;
  MachineInstr *MoveFromAcc = nullptr;
  MachineBasicBlock *Preheader = nullptr;
  MachineBasicBlock *Exit = nullptr;
  unsigned SumReg = 0;

  bool analyzeInstructionSequence();
  bool isSumZeroAtPreheaderEnd() const;
  bool isSumOnlyAddedInLoop() const;
  void rewrite();

public:
  static char ID;
  VektLICMForACC0() : MachineFunctionPass(ID) {}

  StringRef getPassName() const override { return "Vekt LICM for ACC0 pass"; }
  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.setPreservesCFG();
    MachineFunctionPass::getAnalysisUsage(AU);
  }
  bool runOnMachineFunction(MachineFunction &MF) override;
};
} // namespace

char VektLICMForACC0::ID = 0;

static const unsigned A0 = velmor::Vekt::A0;

/// The first instruction at or after \p I that is no debug value.
static MachineBasicBlock::iterator skipDebugValues(MachineBasicBlock::iterator I,
                                                   MachineBasicBlock::iterator E) {
  while (I != E && isDebugValue(*I))
    ++I;
  return I;
}

bool VektLICMForACC0::analyzeInstructionSequence() {
  if (Loop->isLiveIn(A0))
    return false;
  MachineBasicBlock::iterator I = Loop->begin(), E = Loop->end();
  for (; I != E; ++I)
    if (!isDebugValue(*I) && I->modifiesRegister(A0, TRI))
      break;
  if (I == E || I->getOpcode() != velmor::Vekt::MULLO_R_R ||
      I->registerDefIsDead(A0, TRI))
    return false;
  Mul = &*I;

  for (I = skipDebugValues(std::next(I), E);; I = skipDebugValues(++I, E)) {
    if (I == E)
      return false;
    if (!I->readsRegister(A0, TRI))
      continue;
    if (!I->killsRegister(A0, TRI))
      return false;
    if (I->getOpcode() == velmor::Vekt::MACLO_R_R) {
      if (I->registerDefIsDead(A0, TRI))
        return false;
      continue;
    }
    if (I->getOpcode() != velmor::Vekt::MVFACMI_R)
      return false;
    MoveFromAcc = &*I;
    break;
  }

  Register Moved = MoveFromAcc->getOperand(0).getReg();
  if (MoveFromAcc->getOperand(0).isDead())
    return false;
  I = skipDebugValues(std::next(MoveFromAcc->getIterator()), E);
  if (I == E || I->getOpcode() != velmor::Vekt::ADD_R_R ||
      !I->killsRegister(Moved, TRI))
    return false;
  Add = &*I;
  SumReg = Add->getOperand(0).getReg();
  if (Add->getOperand(0).isDead())
    return false;

  for (I = std::next(I); I != E; ++I)
    if (!isDebugValue(*I) && I->modifiesRegister(A0, TRI))
      return false;
  return true;
}

bool VektLICMForACC0::isSumZeroAtPreheaderEnd() const {
  IntraMBBLivenessAnalysis Liveness;
  Liveness.analyze(Preheader);
  const MachineInstr *Def = nullptr;
  if (!Liveness.lookUpDef(SumReg, Preheader->end(), Def) || !Def)
    return false;
  return Def->getOpcode() == velmor::Vekt::MOV_L_U4_R &&
         Def->getOperand(1).isImm() && Def->getOperand(1).getImm() == 0;
}

bool VektLICMForACC0::isSumOnlyAddedInLoop() const {
  if (!Loop->isLiveIn(SumReg) || !Exit->isLiveIn(SumReg))
    return false;
  for (const MachineInstr &MI : *Loop) {
    if (&MI == Add || isDebugValue(MI))
      continue;
    for (const MachineOperand &MO : MI.operands())
      if (MO.isReg() && MO.getReg() == SumReg && !MO.isUndef())
        return false;
  }
  return true;
}

void VektLICMForACC0::rewrite() {
  Loop->removeLiveIn(SumReg);
  Loop->addLiveIn(A0);
  Exit->removeLiveIn(SumReg);
  Exit->addLiveIn(A0);

  BuildMI(*Preheader, Preheader->end(), DebugLoc(),
          TII->get(velmor::Vekt::MULLO_R_R))
      .addReg(SumReg, RegState::Kill)
      .addReg(SumReg);

  removeFromParent(*MoveFromAcc, /*KeepCarrierRule=*/true);
  Exit->insert(Exit->begin(), MoveFromAcc);
  MoveFromAcc->getOperand(0).setReg(SumReg);

  Mul->setDesc(TII->get(velmor::Vekt::MACLO_R_R));
  Mul->addOperand(MachineOperand::CreateReg(A0, /*isDef=*/false,
                                            /*isImp=*/true, /*isKill=*/true));

  MachineFunction &MF = *Loop->getParent();
  MF.deleteMachineInstr(removeFromParent(*Add, /*KeepCarrierRule=*/true));
}

bool VektLICMForACC0::runOnMachineFunction(MachineFunction &MF) {
  TII = MF.getSubtarget().getInstrInfo();
  TRI = MF.getSubtarget().getRegisterInfo();
  if (MF.empty())
    return false;
  bool Changed = false;
  for (auto It = std::next(MF.begin()); It != MF.end(); ++It) {
    Loop = &*It;
    Add = Mul = MoveFromAcc = nullptr;
    Preheader = Exit = nullptr;
    SumReg = 0;
    if (Loop->pred_size() != 2 || Loop->succ_size() != 2 ||
        !Loop->isSuccessor(Loop))
      continue;
    Preheader = &*std::prev(It);
    if (Preheader->getFirstTerminator() != Preheader->end())
      continue;
    if (!Preheader->isSuccessor(Loop))
      VELMOR_INTERNAL_ERROR("Not supposed");
    if (std::next(It) == MF.end())
      continue;
    Exit = &*std::next(It);
    if (!Loop->isSuccessor(Exit) || Exit->pred_size() != 1)
      continue;
    recomputeLivenessFlags(*Loop);
    if (!analyzeInstructionSequence() || !isSumZeroAtPreheaderEnd() ||
        !isSumOnlyAddedInLoop())
      continue;
    rewrite();
    Changed = true;
  }
  return Changed;
}

FunctionPass *velmor::createVektLICMForACC0Pass(const TargetMachine &) {
  return new VektLICMForACC0();
}

static RegisterVelmorPass X("vekt-licm-acc0", "Vekt LICM for ACC0 pass",
                            velmor::callDefaultCtor<VektLICMForACC0>);
