//===- VektSmovuASelector.cpp - Late expansion of SMOVU_A -----------------===//

#include "VektSmovuASelector.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektExpansionBlocks.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/TargetInstrInfo.h"

using namespace llvm;
using namespace velmor;

bool VektSmovuASelector::rewrite(MachineInstr &MI) {
  const unsigned R1 = Vekt::R1, R2 = Vekt::R2, R3 = Vekt::R3;
  const unsigned R14 = Vekt::R14, R15 = Vekt::R15, FLAGS = Vekt::FLAGS;
  for (unsigned Reg : {R1, R2, R14, R15, FLAGS})
    if (!isDeadDef(MI, Reg))
      VELMOR_INTERNAL_ERROR("Not supposed.");
  if (!MI.getOperand(0).isImm())
    VELMOR_INTERNAL_ERROR("Wrong MachineOperand accessor");
  if (!usesRegister(MI, R3) || !usesRegister(MI, R1) || !usesRegister(MI, R2))
    VELMOR_INTERNAL_ERROR("Not supposed.");
  bool MayBeZero = MI.getOperand(0).getImm() == 1;
  bool U1 = isUndefUse(MI, R1), U2 = isUndefUse(MI, R2);
  bool U3 = isUndefUse(MI, R3), D3 = isDeadDef(MI, R3);
  SmallVector<MachineMemOperand *, 2> MemOps(MI.memoperands_begin(),
                                             MI.memoperands_end());
  MachineBasicBlock *M = MI.getParent();
  MachineFunction &MF = *M->getParent();
  DebugLoc DL = MI.getDebugLoc();
  SmallVector<MachineBasicBlock *, 8> Blocks =
      createExpansionBlocks(MI, MayBeZero ? 5 : 4);
  MachineBasicBlock *P = MayBeZero ? Blocks[0] : M;
  MachineBasicBlock **Rest = Blocks.begin() + (MayBeZero ? 1 : 0);
  MachineBasicBlock *A = Rest[0], *B = Rest[1], *C = Rest[2], *D = Rest[3];
  MachineBasicBlock *F = Rest[4];
  auto KillFlags = [](MachineInstr *Br) {
    regOperand(*Br, Vekt::FLAGS, false).setIsKill();
  };

  // M: a zero count copies nothing.
  if (MayBeZero) {
    BuildMI(*M, MI, DL, TII->get(Vekt::CMP_U4_R))
        .addImm(0)
        .addReg(R3, getUndefRegState(U3));
    if (U3 && !D3)
      BuildMI(*M, MI, DL, TII->get(TargetOpcode::IMPLICIT_DEF), R3);
    rewriteInPlace(MI, *TII, Vekt::BEQ_Lbl);
    MachineInstrBuilder(MF, MI).addMBB(F).addReg(FLAGS, RegState::Implicit |
                                                            RegState::Kill);
    M->addSuccessor(P);
    M->addSuccessor(F);
  }

  // P: R15 = the bytes up to the source's next multiple of 4; an aligned
  // source goes straight to SMOVU.
  MachineBasicBlock::iterator At = MayBeZero ? P->end() : MI.getIterator();
  MachineInstr *Neg = BuildMI(*P, At, DL, TII->get(Vekt::NEG_R_R), R15)
                          .addReg(R2, getUndefRegState(U2));
  regOperand(*Neg, FLAGS, true).setIsDead();
  BuildMI(*P, At, DL, TII->get(Vekt::AND_U4_R), R15).addImm(3).addReg(R15);
  if (U1)
    BuildMI(*P, At, DL, TII->get(TargetOpcode::IMPLICIT_DEF), R1);
  if (U2)
    BuildMI(*P, At, DL, TII->get(TargetOpcode::IMPLICIT_DEF), R2);
  if (U3 && !(MayBeZero && !D3))
    BuildMI(*P, At, DL, TII->get(TargetOpcode::IMPLICIT_DEF), R3);
  if (MayBeZero) {
    KillFlags(BuildMI(P, DL, TII->get(Vekt::BEQ_Lbl)).addMBB(D));
  } else {
    rewriteInPlace(MI, *TII, Vekt::BEQ_Lbl);
    MachineInstrBuilder(MF, MI).addMBB(D).addReg(FLAGS, RegState::Implicit |
                                                            RegState::Kill);
  }
  P->addSuccessor(A);
  P->addSuccessor(D);

  // A: one byte; the count may run out.
  BuildMI(A, DL, TII->get(Vekt::MOV_B_Mrp_R), R14)
      .addReg(R2, RegState::Define)
      .addReg(R2);
  BuildMI(A, DL, TII->get(Vekt::SUB_U4_R), R3).addImm(1).addReg(R3);
  BuildMI(A, DL, TII->get(Vekt::MOV_B_R_Mrp), R1).addReg(R14).addReg(R1);
  KillFlags(BuildMI(A, DL, TII->get(Vekt::BEQ_Lbl)).addMBB(F));
  A->addSuccessor(B);
  A->addSuccessor(F);

  // B: the terminator ends the copy.
  BuildMI(B, DL, TII->get(Vekt::CMP_U4_R))
      .addImm(0)
      .addReg(R14, RegState::Kill);
  KillFlags(BuildMI(B, DL, TII->get(Vekt::BEQ_Lbl)).addMBB(F));
  B->addSuccessor(C);
  B->addSuccessor(F);

  // C: more head bytes?
  BuildMI(C, DL, TII->get(Vekt::SUB_U4_R), R15).addImm(1).addReg(R15);
  KillFlags(BuildMI(C, DL, TII->get(Vekt::BNE_Lbl)).addMBB(A));
  C->addSuccessor(D);
  C->addSuccessor(A);

  // D: the rest from the aligned source.
  MachineInstr *Move = BuildMI(D, DL, TII->get(Vekt::SMOVU));
  for (unsigned Reg : {R1, R2, R3})
    regOperand(*Move, Reg, false).setIsKill();
  regOperand(*Move, R1, true).setIsDead();
  regOperand(*Move, R2, true).setIsDead();
  regOperand(*Move, R3, true).setIsDead(D3);
  Move->setMemRefs(MF, MemOps);
  D->addSuccessor(F);

  SmallVector<MachineBasicBlock *, 8> Chain;
  if (MayBeZero)
    Chain.push_back(P);
  Chain.append({A, B, C, D, F});
  recomputeLiveIns(Chain);
  return true;
}
