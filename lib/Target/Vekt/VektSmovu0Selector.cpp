//===- VektSmovu0Selector.cpp - Late expansion of SMOVU_0 -----------------===//

#include "VektSmovu0Selector.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektExpansionBlocks.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/TargetInstrInfo.h"

using namespace llvm;
using namespace velmor;

bool VektSmovu0Selector::rewrite(MachineInstr &MI) {
  const unsigned R1 = Vekt::R1, R2 = Vekt::R2, R3 = Vekt::R3;
  const unsigned R15 = Vekt::R15, FLAGS = Vekt::FLAGS;
  for (unsigned Reg : {R1, R2, R3, R15, FLAGS})
    if (!isDeadDef(MI, Reg))
      VELMOR_INTERNAL_ERROR("Not supposed.");
  if (!usesRegister(MI, R1) || !usesRegister(MI, R2))
    VELMOR_INTERNAL_ERROR("Not supposed.");
  bool U1 = isUndefUse(MI, R1), U2 = isUndefUse(MI, R2);
  SmallVector<MachineMemOperand *, 2> MemOps(MI.memoperands_begin(),
                                             MI.memoperands_end());
  MachineBasicBlock *M = MI.getParent();
  MachineFunction &MF = *M->getParent();
  DebugLoc DL = MI.getDebugLoc();
  SmallVector<MachineBasicBlock *, 8> Blocks = createExpansionBlocks(MI, 3);
  MachineBasicBlock *A = Blocks[0], *B = Blocks[1], *C = Blocks[2];
  MachineBasicBlock *F = Blocks[3];

  // M: R3 = the bytes up to the source's next multiple of 4.
  rewriteInPlace(MI, *TII, Vekt::NEG_R_R);
  MachineInstrBuilder(MF, MI)
      .addReg(R3, RegState::Define)
      .addReg(R2, getUndefRegState(U2))
      .addReg(FLAGS, RegState::ImplicitDefine | RegState::Dead);
  BuildMI(M, DL, TII->get(Vekt::AND_U4_R), R3).addImm(3).addReg(R3);
  if (U2)
    BuildMI(M, DL, TII->get(TargetOpcode::IMPLICIT_DEF), R2);
  if (U1)
    BuildMI(M, DL, TII->get(TargetOpcode::IMPLICIT_DEF), R1);
  MachineInstr *Br = BuildMI(M, DL, TII->get(Vekt::BEQ_Lbl)).addMBB(C);
  regOperand(*Br, FLAGS, false).setIsKill();
  M->addSuccessor(A);
  M->addSuccessor(C);

  // A: one byte; the terminator ends the copy.
  BuildMI(A, DL, TII->get(Vekt::MOV_B_Mrp_R), R15)
      .addReg(R2, RegState::Define)
      .addReg(R2);
  BuildMI(A, DL, TII->get(Vekt::CMP_U4_R)).addImm(0).addReg(R15);
  BuildMI(A, DL, TII->get(Vekt::MOV_B_R_Mrp), R1)
      .addReg(R15, RegState::Kill)
      .addReg(R1);
  Br = BuildMI(A, DL, TII->get(Vekt::BEQ_Lbl)).addMBB(F);
  regOperand(*Br, FLAGS, false).setIsKill();
  A->addSuccessor(B);
  A->addSuccessor(F);

  // B: more head bytes?
  BuildMI(B, DL, TII->get(Vekt::SUB_U4_R), R3).addImm(1).addReg(R3);
  Br = BuildMI(B, DL, TII->get(Vekt::BNE_Lbl)).addMBB(A);
  regOperand(*Br, FLAGS, false).setIsKill();
  B->addSuccessor(C);
  B->addSuccessor(A);

  // C: the rest from the aligned source; R3 is 0 here, all ones after NOT.
  MachineInstr *Not = BuildMI(C, DL, TII->get(Vekt::NOT_R), R3).addReg(R3);
  regOperand(*Not, FLAGS, true).setIsDead();
  MachineInstr *Move = BuildMI(C, DL, TII->get(Vekt::SMOVU));
  for (unsigned Reg : {R1, R2, R3}) {
    regOperand(*Move, Reg, false).setIsKill();
    regOperand(*Move, Reg, true).setIsDead();
  }
  Move->setMemRefs(MF, MemOps);
  C->addSuccessor(F);

  recomputeLiveIns({A, B, C, F});
  return true;
}
