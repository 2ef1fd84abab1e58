//===- VektIntrinsicMemchrSelector.cpp - Late expansion of MEMCHR ---------===//

#include "VektIntrinsicMemchrSelector.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektExpansionBlocks.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/TargetInstrInfo.h"

using namespace llvm;
using namespace velmor;

bool VektIntrinsicMemchrSelector::rewrite(MachineInstr &MI) {
  const unsigned R1 = Vekt::R1, R2 = Vekt::R2, R3 = Vekt::R3;
  const unsigned R15 = Vekt::R15, FLAGS = Vekt::FLAGS;
  if (!usesRegister(MI, R1))
    VELMOR_INTERNAL_ERROR("Not supposed.");
  bool U1 = isUndefUse(MI, R1), U2 = isUndefUse(MI, R2);
  bool U3 = isUndefUse(MI, R3);
  bool K1 = isKilledUse(MI, R1), K2 = isKilledUse(MI, R2);
  bool K3 = isKilledUse(MI, R3), D1 = isDeadDef(MI, R1);
  MachineBasicBlock *M = MI.getParent();
  MachineFunction &MF = *M->getParent();
  DebugLoc DL = MI.getDebugLoc();
  SmallVector<MachineBasicBlock *, 8> Blocks = createExpansionBlocks(MI, 5);
  MachineBasicBlock *A = Blocks[0], *B = Blocks[1], *C = Blocks[2];
  MachineBasicBlock *D = Blocks[3], *E = Blocks[4], *F = Blocks[5];
  auto KillFlags = [](MachineInstr *Br) {
    regOperand(*Br, Vekt::FLAGS, false).setIsKill();
  };

  // M: R15 = the head's length; an aligned start searches all at once.
  MachineInstr *Neg = BuildMI(*M, MI, DL, TII->get(Vekt::NEG_R_R), R15)
                          .addReg(R1, getUndefRegState(U1));
  regOperand(*Neg, FLAGS, true).setIsDead();
  BuildMI(*M, MI, DL, TII->get(Vekt::AND_U4_R), R15).addImm(3).addReg(R15);
  rewriteInPlace(MI, *TII, Vekt::BEQ_Lbl);
  MachineInstrBuilder(MF, MI).addMBB(B).addReg(FLAGS, RegState::Implicit |
                                                          RegState::Kill);
  M->addSuccessor(A);
  M->addSuccessor(B);

  // A: a count within the head is one search as well.
  BuildMI(A, DL, TII->get(Vekt::CMP_R_R))
      .addReg(R15)
      .addReg(R3, getUndefRegState(U3));
  KillFlags(BuildMI(A, DL, TII->get(Vekt::BGTU_Lbl)).addMBB(C));
  A->addSuccessor(B);
  A->addSuccessor(C);

  // B: one search; Count - 1 leaves Z clear when it examines nothing.
  BuildMI(B, DL, TII->get(Vekt::CMP_U4_R))
      .addImm(1)
      .addReg(R3, getUndefRegState(U3));
  MachineInstr *All = BuildMI(B, DL, TII->get(Vekt::SUNTIL_B));
  if (K1 || U1)
    addKillOrUndef(K1, R1, *All);
  if (K2 || U2)
    addKillOrUndef(K2, R2, *All);
  if (K3 || U3)
    addKillOrUndef(K3, R3, *All);
  regOperand(*All, FLAGS, false).setIsKill();
  regOperand(*All, R3, true).setIsDead();
  BuildMI(B, DL, TII->get(Vekt::BRA_Lbl)).addMBB(E);
  B->addSuccessor(E);

  // C: R3 = the head's length, R15 = the count after it; a match in the
  // head ends the search.
  BuildMI(C, DL, TII->get(Vekt::XCHG_R_R), R15)
      .addReg(R3, getUndefRegState(U3) | getKillRegState(K3))
      .addReg(R15, RegState::Kill)
      .addReg(R3, RegState::ImplicitDefine);
  MachineInstr *Sub =
      BuildMI(C, DL, TII->get(Vekt::SUB_R_R), R15).addReg(R3).addReg(R15);
  regOperand(*Sub, FLAGS, true).setIsDead();
  MachineInstr *Head = BuildMI(C, DL, TII->get(Vekt::SUNTIL_B));
  if (K1 || U1)
    addKillOrUndef(K1, R1, *Head);
  if (U2)
    regOperand(*Head, R2, false).setIsUndef();
  regOperand(*Head, R3, false).setIsKill();
  regOperand(*Head, FLAGS, false).setIsUndef();
  regOperand(*Head, R3, true).setIsDead();
  KillFlags(BuildMI(C, DL, TII->get(Vekt::BEQ_Lbl)).addMBB(F));
  C->addSuccessor(D);
  C->addSuccessor(F);

  // D: the rest.
  BuildMI(D, DL, TII->get(Vekt::MOV_L_R_R), R3).addReg(R15, RegState::Kill);
  MachineInstr *Rest = BuildMI(D, DL, TII->get(Vekt::SUNTIL_B));
  regOperand(*Rest, R1, false).setIsKill();
  if (K2 || U2)
    addKillOrUndef(K2, R2, *Rest);
  regOperand(*Rest, R3, false).setIsKill();
  regOperand(*Rest, FLAGS, false).setIsUndef();
  regOperand(*Rest, R3, true).setIsDead();
  D->addSuccessor(E);

  // E: nothing found gives 1, which F turns into 0.
  KillFlags(BuildMI(E, DL, TII->get(Vekt::STNZ_S8_R), R1).addImm(1).addReg(R1));
  E->addSuccessor(F);

  // F: one past the match becomes the match.
  MachineInstr *Back = BuildMI(*F, F->begin(), DL, TII->get(Vekt::SUB_U4_R), R1)
                           .addImm(1)
                           .addReg(R1);
  regOperand(*Back, R1, true).setIsDead(D1);
  regOperand(*Back, FLAGS, true).setIsDead();

  recomputeLiveIns({A, B, C, D, E, F});
  return true;
}
