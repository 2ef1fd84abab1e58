//===- VektRegAllocACC1.cpp - Loop sums of products in ACC1 ---------------===//
//
// The chain S = PHI(I, A), A = ADD_R_R S, MUL_R_R x, y becomes
// MACLO_R_R_R A1, x, y: A1 receives the initial sum I rotated by 16 in its
// low and high words before the loop, so that its middle word holds I, and
// MVFACMI_I_R_R 0 reads the sum back at the start of the one exit block
// that needs S or A. Innermost loops are tried first; one chain per loop.
//
//===----------------------------------------------------------------------===//

#include "VektRegAllocACC1.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektRegisterInfo.h"
#include "velmor/CodeGen/AroundAllocation/TemporarilyKillDeadMarker.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/CodeGen/MachineDominators.h"
#include "llvm/CodeGen/MachineFunctionPass.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/MachineLoopInfo.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"

using namespace llvm;
using namespace velmor;

namespace VK = velmor::Vekt;

namespace {
class VektRegAllocACC1 final : public MachineFunctionPass {
  const TargetInstrInfo *TII = nullptr;
  const TargetRegisterInfo *TRI = nullptr;
  MachineRegisterInfo *MRI = nullptr;
  MachineDominatorTree *MDT = nullptr;

  bool runOnMachineLoop(MachineLoop &L) const;
  bool runOnMachineLoopHelper(MachineLoop &L) const;
  bool analyzePHI(MachineInstr *PHI, MachineLoop &L, MachineInstr *&Mul,
                  MachineInstr *&Add) const;
  bool isQualifyingFactor(Register Reg) const;
  bool usesOutsideAreDominatedBy(Register Reg, MachineBasicBlock *Slot,
                                 MachineLoop &L) const;

public:
  static char ID;
  VektRegAllocACC1() : MachineFunctionPass(ID) {}

  StringRef getPassName() const override {
    return "Vekt register allocation pass for ACC1";
  }
  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.addRequired<MachineDominatorTree>();
    AU.addRequired<MachineLoopInfo>();
    MachineFunctionPass::getAnalysisUsage(AU);
  }
  bool runOnMachineFunction(MachineFunction &MF) override;
};
} // namespace

char VektRegAllocACC1::ID = 0;

/// Whether an instruction other than \p MI in a block of \p L reads \p Reg.
static bool isOtherUserInLoop(unsigned Reg, MachineInstr *MI, MachineLoop &L,
                              MachineRegisterInfo &MRI) {
  for (MachineInstr &User : MRI.use_nodbg_instructions(Reg))
    if (&User != MI && L.contains(User.getParent()))
      return true;
  return false;
}

/// The accumulator instructions list A0 among their implicit uses whatever
/// accumulator they name; on A1 that use reads nothing.
static MachineInstr &readsNoA0(MachineInstr &MI) {
  for (MachineOperand &MO : MI.implicit_operands())
    if (MO.isReg() && MO.isUse() && MO.getReg() == VK::A0)
      MO.setIsUndef();
  return MI;
}

bool VektRegAllocACC1::isQualifyingFactor(Register Reg) const {
  if (!Reg.isVirtual())
    return false;
  const MachineInstr *Def = MRI->getVRegDef(Reg);
  if (!Def)
    return false;
  switch (Def->getOpcode()) {
  case VK::MOV_W_Md16r_R: case VK::MOV_W_Md8r_R: case VK::MOV_W_Mdf_R:
  case VK::MOV_W_Mr_R: case VK::MOV_W_Mrr_R: case VK::MOV_W_R_R:
  case VK::MOVU_B_Md16r_R: case VK::MOVU_B_Md8r_R: case VK::MOVU_B_Mdf_R:
  case VK::MOVU_B_Mr_R: case VK::MOVU_B_Mrr_R: case VK::MOVU_B_R_R:
  case VK::MOV_B_Md16r_R: case VK::MOV_B_Md8r_R: case VK::MOV_B_Mdf_R:
  case VK::MOV_B_Mr_R: case VK::MOV_B_Mrr_R: case VK::MOV_B_R_R:
    return true;
  // Loads that also update their address: only the loaded value.
  case VK::MOV_W_Mmr_R: case VK::MOV_W_Mrp_R: case VK::MOVU_B_Mmr_R:
  case VK::MOVU_B_Mrp_R: case VK::MOV_B_Mmr_R: case VK::MOV_B_Mrp_R:
    return Def->getOperand(0).isReg() && Def->getOperand(0).getReg() == Reg;
  default:
    return false;
  }
}

bool VektRegAllocACC1::analyzePHI(MachineInstr *PHI, MachineLoop &L,
                                  MachineInstr *&Mul,
                                  MachineInstr *&Add) const {
  Register Sum = PHI->getOperand(0).getReg();
  Add = nullptr;
  for (unsigned I = 1, E = PHI->getNumOperands(); I + 1 < E; I += 2) {
    if (!L.contains(PHI->getOperand(I + 1).getMBB()))
      continue;
    MachineInstr *Def = MRI->getVRegDef(PHI->getOperand(I).getReg());
    if (!Def || Def->getOpcode() != VK::ADD_R_R ||
        !Def->readsRegister(Sum, TRI) || (Add && Add != Def))
      return false;
    Add = Def;
  }
  if (!Add)
    VELMOR_INTERNAL_ERROR("Not supposed.");

  Register Result = Add->getOperand(0).getReg();
  if (isOtherUserInLoop(Result, PHI, L, *MRI) ||
      !Add->registerDefIsDead(VK::FLAGS, TRI) ||
      isOtherUserInLoop(Sum, Add, L, *MRI))
    return false;

  Register Addend = Add->getOperand(1).getReg() == Sum
                        ? Add->getOperand(2).getReg()
                        : Add->getOperand(1).getReg();
  Mul = Addend.isVirtual() ? MRI->getVRegDef(Addend) : nullptr;
  if (!Mul || Mul->getOpcode() != VK::MUL_R_R ||
      !MRI->hasOneNonDBGUse(Addend) || !L.contains(Mul->getParent()))
    return false;
  return isQualifyingFactor(Mul->getOperand(1).getReg()) &&
         isQualifyingFactor(Mul->getOperand(2).getReg());
}

/// Whether every use of \p Reg outside \p L is dominated by the start of
/// \p Slot, where its value is read back; a PHI use counts at the end of
/// its incoming block.
bool VektRegAllocACC1::usesOutsideAreDominatedBy(Register Reg,
                                                 MachineBasicBlock *Slot,
                                                 MachineLoop &L) const {
  for (MachineOperand &MO : MRI->use_nodbg_operands(Reg)) {
    MachineInstr &User = *MO.getParent();
    if (L.contains(User.getParent()))
      continue;
    MachineBasicBlock *At =
        User.isPHI() ? User.getOperand(User.getOperandNo(&MO) + 1).getMBB()
                     : User.getParent();
    if (!Slot || !MDT->dominates(Slot, At))
      return false;
  }
  return true;
}

bool VektRegAllocACC1::runOnMachineLoopHelper(MachineLoop &L) const {
  // A1 used in the loop already: leave it. The accumulator instructions
  // also write A0, so a loop that keeps values in A0 is left alone too.
  for (MachineBasicBlock *MBB : L.blocks())
    for (MachineInstr &MI : *MBB)
      if (MI.readsRegister(VK::A1, TRI) || MI.modifiesRegister(VK::A1, TRI) ||
          MI.readsRegister(VK::A0, TRI))
        return false;

  MachineBasicBlock *Header = L.getHeader();
  MachineInstr *PHI = nullptr, *Mul = nullptr, *Add = nullptr;
  for (MachineInstr &Candidate : Header->phis())
    if (analyzePHI(&Candidate, L, Mul, Add)) {
      PHI = &Candidate;
      break;
    }
  if (!PHI)
    return false;
  Register Sum = PHI->getOperand(0).getReg();
  Register Result = Add->getOperand(0).getReg();

  SmallVector<MachineBasicBlock *, 4> Exits;
  for (MachineBasicBlock *MBB : L.blocks())
    for (MachineBasicBlock *Succ : MBB->successors())
      if (!L.contains(Succ))
        Exits.push_back(Succ);

  MachineBasicBlock *SumSlot = nullptr, *ResultSlot = nullptr;
  for (MachineBasicBlock *Exit : Exits) {
    bool AfterAdd = MDT->dominates(Add->getParent(), Exit);
    if (AfterAdd) {
      const MachineOperand *Use =
          Add->findRegisterUseOperand(Sum, /*isKill=*/false, TRI);
      if (!Use || !Use->isKill())
        return false;
    }
    Register Leaving = AfterAdd ? Result : Sum;
    MachineBasicBlock *&Slot = AfterAdd ? ResultSlot : SumSlot;
    unsigned Users = 0;
    SmallPtrSet<MachineInstr *, 4> Seen;
    for (MachineInstr &User : MRI->use_nodbg_instructions(Leaving))
      if (Seen.insert(&User).second)
        ++Users;
    if (Users > 1) {
      if (Slot && Slot != Exit)
        return false;
      Slot = Exit;
    }
  }
  // The read-back goes first in its block, which PHIs would have to
  // precede; and it must reach every use outside the loop.
  for (MachineBasicBlock *Slot : {SumSlot, ResultSlot})
    if (Slot && !Slot->empty() && Slot->front().isPHI())
      return false;
  if (!usesOutsideAreDominatedBy(Sum, SumSlot, L) ||
      !usesOutsideAreDominatedBy(Result, ResultSlot, L))
    return false;

  // The rotation writes FLAGS: a preheader whose branch reads FLAGS only
  // takes an initial sum that needs none.
  SmallVector<std::pair<Register, MachineBasicBlock *>, 2> Initial;
  for (unsigned I = 1, E = PHI->getNumOperands(); I + 1 < E; I += 2) {
    MachineBasicBlock *Pred = PHI->getOperand(I + 1).getMBB();
    if (L.contains(Pred) ||
        llvm::any_of(Initial, [&](auto &P) { return P.second == Pred; }))
      continue;
    Register Init = PHI->getOperand(I).getReg();
    const MachineInstr *Def = MRI->getVRegDef(Init);
    bool Zero = Def && Def->getOpcode() == VK::MOV_L_U4_R &&
                Def->getOperand(1).isImm() && Def->getOperand(1).getImm() == 0;
    if (!Zero)
      for (MachineBasicBlock::iterator T = Pred->getFirstTerminator();
           T != Pred->end(); ++T)
        if (T->readsRegister(VK::FLAGS, TRI))
          return false;
    Initial.push_back({Zero ? Register() : Init, Pred});
  }

  for (auto [Slot, Reg] : {std::make_pair(SumSlot, Sum),
                           std::make_pair(ResultSlot, Result)})
    if (Slot) {
      readsNoA0(*BuildMI(*Slot, Slot->begin(), DebugLoc(),
                         TII->get(VK::MVFACMI_I_R_R), Reg)
                     .addImm(0)
                     .addReg(VK::A1));
      Slot->addLiveIn(VK::A1);
    }
  for (MachineBasicBlock *MBB : L.blocks())
    MBB->addLiveIn(VK::A1);

  for (unsigned I = 1, E = PHI->getNumOperands(); I + 1 < E; I += 2) {
    MachineBasicBlock *Pred = PHI->getOperand(I + 1).getMBB();
    auto It = llvm::find_if(Initial, [&](auto &P) { return P.second == Pred; });
    if (It == Initial.end())
      continue;
    Register Init = PHI->getOperand(I).getReg(), Rotated = Init;
    MachineBasicBlock::iterator At = Pred->getFirstTerminator();
    if (It->first) {
      Rotated = MRI->createVirtualRegister(&VK::GPRegsRegClass);
      BuildMI(*Pred, At, DebugLoc(), TII->get(VK::ROTR_I5_R), Rotated)
          .addImm(16)
          .addReg(Init);
    }
    readsNoA0(*BuildMI(*Pred, At, DebugLoc(), TII->get(VK::MVTACLO_R_R), VK::A1)
                   .addReg(Rotated));
    readsNoA0(*BuildMI(*Pred, At, DebugLoc(), TII->get(VK::MVTACHI_R_R), VK::A1)
                   .addReg(Rotated));
    Initial.erase(It);
  }

  Register Factors[2];
  for (unsigned I = 0; I != 2; ++I) {
    Register Reg = Mul->getOperand(I + 1).getReg();
    const MachineInstr *Def = MRI->getVRegDef(Reg);
    Factors[I] = Def && Def->getOpcode() == VK::MOV_W_R_R
                     ? Def->getOperand(1).getReg()
                     : Reg;
  }
  readsNoA0(*BuildMI(*Add->getParent(), Add, Add->getDebugLoc(),
                     TII->get(VK::MACLO_R_R_R), VK::A1)
                 .addReg(Factors[0])
                 .addReg(Factors[1])
                 .addReg(VK::A1));

  PHI->eraseFromParent();
  Add->eraseFromParent();
  Mul->eraseFromParent();
  return true;
}

bool VektRegAllocACC1::runOnMachineLoop(MachineLoop &L) const {
  bool InnerChanged = false;
  for (MachineLoop *Inner : L)
    InnerChanged |= runOnMachineLoop(*Inner);
  if (InnerChanged)
    return true;
  return runOnMachineLoopHelper(L);
}

bool VektRegAllocACC1::runOnMachineFunction(MachineFunction &MF) {
  TII = MF.getSubtarget().getInstrInfo();
  TRI = MF.getSubtarget().getRegisterInfo();
  MRI = &MF.getRegInfo();
  MDT = &getAnalysis<MachineDominatorTree>();
  TemporarilyKillDeadMarker Flags(MF);
  bool Changed = false;
  for (MachineLoop *L : getAnalysis<MachineLoopInfo>())
    Changed |= runOnMachineLoop(*L);
  return Changed;
}

FunctionPass *velmor::createVektRegAllocACC1Pass(const TargetMachine &) {
  return new VektRegAllocACC1();
}

static RegisterVelmorPass X("vekt-regalloc-acc1",
                            "Vekt register allocation pass for ACC1",
                            velmor::callDefaultCtor<VektRegAllocACC1>);
