//===- VektSmovuNSelector.cpp - Late expansion of SMOVU_N -----------------===//

#include "VektSmovuNSelector.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektExpansionBlocks.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/TargetInstrInfo.h"

using namespace llvm;
using namespace velmor;

// With R1₀ and n the values of R1 and R3 on entry: R5 = R1₀ - 2 + n is the
// last byte a copy of n bytes to R1₀ - 1 writes.
bool VektSmovuNSelector::rewrite(MachineInstr &MI) {
  const unsigned R1 = Vekt::R1, R2 = Vekt::R2, R3 = Vekt::R3;
  const unsigned R5 = Vekt::R5, R14 = Vekt::R14, R15 = Vekt::R15;
  const unsigned FLAGS = Vekt::FLAGS;
  if (!MI.getOperand(0).isImm() || !MI.getOperand(1).isImm())
    VELMOR_INTERNAL_ERROR("Wrong MachineOperand accessor");
  if (!usesRegister(MI, R1) || !usesRegister(MI, R3))
    VELMOR_INTERNAL_ERROR("Not supposed.");
  bool MayBeZero = MI.getOperand(0).getImm() == 1;
  bool Avoid = MI.getOperand(1).getImm() == 1;
  bool U1 = isUndefUse(MI, R1), U2 = isUndefUse(MI, R2);
  bool U3 = isUndefUse(MI, R3);
  bool K2 = isKilledUse(MI, R2), K3 = isKilledUse(MI, R3);
  SmallVector<MachineMemOperand *, 2> MemOps(MI.memoperands_begin(),
                                             MI.memoperands_end());
  MachineBasicBlock *M = MI.getParent();
  MachineFunction &MF = *M->getParent();
  DebugLoc DL = MI.getDebugLoc();
  SmallVector<MachineBasicBlock *, 8> Blocks =
      createExpansionBlocks(MI, MayBeZero ? 3 : 2);
  MachineBasicBlock *P = MayBeZero ? Blocks[0] : M;
  MachineBasicBlock **Rest = Blocks.begin() + (MayBeZero ? 1 : 0);
  MachineBasicBlock *A = Rest[0], *B = Rest[1], *F = Rest[2];
  auto KillFlags = [](MachineInstr *Br) {
    regOperand(*Br, Vekt::FLAGS, false).setIsKill();
  };

  // M: R1 = R1₀ - 2, R5 = R1₀ - 2 + n; a zero count only terminates.
  rewriteInPlace(MI, *TII, Vekt::SUB_U4_R);
  MachineInstrBuilder(MF, MI)
      .addReg(R1, RegState::Define)
      .addImm(2)
      .addReg(R1, getUndefRegState(U1))
      .addReg(FLAGS, RegState::ImplicitDefine | RegState::Dead);
  MachineInstr *End = BuildMI(M, DL, TII->get(Vekt::ADD_R_R_R), R5)
                          .addReg(R1)
                          .addReg(R3, getUndefRegState(U3));
  regOperand(*End, FLAGS, true).setIsDead();
  if (MayBeZero) {
    BuildMI(M, DL, TII->get(Vekt::CMP_U4_R))
        .addImm(0)
        .addReg(R3, getUndefRegState(U3));
    KillFlags(BuildMI(M, DL, TII->get(Vekt::BEQ_Lbl)).addMBB(B));
    M->addSuccessor(P);
    M->addSuccessor(B);
  }

  // P: the copy to R1₀ - 1, over the destination's terminator.
  MachineInstr *Step =
      BuildMI(P, DL, TII->get(Vekt::ADD_U4_R), R1).addImm(1).addReg(R1);
  regOperand(*Step, FLAGS, true).setIsDead();
  MachineInstr *Copy;
  if (Avoid) {
    Copy = BuildMI(P, DL, TII->get(Vekt::SMOVU_A)).addImm(0);
    for (unsigned Reg : {R1, R2, R14, R15, FLAGS})
      regOperand(*Copy, Reg, true).setIsDead();
  } else {
    Copy = BuildMI(P, DL, TII->get(Vekt::SMOVU));
    regOperand(*Copy, R1, true).setIsDead();
    regOperand(*Copy, R2, true).setIsDead();
  }
  regOperand(*Copy, R1, false).setIsKill();
  if (K2 || U2)
    addKillOrUndef(K2, R2, *Copy);
  if (K3 || U3)
    addKillOrUndef(K3, R3, *Copy);
  Copy->setMemRefs(MF, MemOps);
  // Count left over: the copy stopped after a zero byte.
  BuildMI(P, DL, TII->get(Vekt::CMP_U4_R)).addImm(0).addReg(R3);
  KillFlags(BuildMI(P, DL, TII->get(Vekt::BNE_Lbl)).addMBB(F));
  P->addSuccessor(A);
  P->addSuccessor(F);

  // A: the count ran out; a zero last byte already terminates.
  BuildMI(A, DL, TII->get(Vekt::CMP_MrUB_R)).addReg(R5).addReg(R3);
  KillFlags(BuildMI(A, DL, TII->get(Vekt::BEQ_Lbl)).addMBB(F));
  A->addSuccessor(B);
  A->addSuccessor(F);

  // B: the terminator after the last byte (R3 is 0 here).
  BuildMI(B, DL, TII->get(Vekt::MOV_B_R_Md8r))
      .addReg(R3, RegState::Kill)
      .addImm(1)
      .addReg(R5, RegState::Kill);
  B->addSuccessor(F);

  SmallVector<MachineBasicBlock *, 8> Chain;
  if (MayBeZero)
    Chain.push_back(P);
  Chain.append({A, B, F});
  recomputeLiveIns(Chain);
  return true;
}
