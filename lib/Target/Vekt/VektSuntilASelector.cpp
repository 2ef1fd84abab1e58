//===- VektSuntilASelector.cpp - Late expansion of SUNTIL_A ---------------===//

#include "VektSuntilASelector.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektExpansionBlocks.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/TargetInstrInfo.h"

using namespace llvm;
using namespace velmor;

bool VektSuntilASelector::rewrite(MachineInstr &MI) {
  const unsigned R1 = Vekt::R1, R2 = Vekt::R2, R3 = Vekt::R3;
  const unsigned FLAGS = Vekt::FLAGS;
  if (!usesRegister(MI, R1) || !usesRegister(MI, R2))
    VELMOR_INTERNAL_ERROR("Not supposed.");
  bool U1 = isUndefUse(MI, R1), U2 = isUndefUse(MI, R2);
  bool K2 = isKilledUse(MI, R2), D1 = isDeadDef(MI, R1);
  SmallVector<MachineMemOperand *, 2> MemOps(MI.memoperands_begin(),
                                             MI.memoperands_end());
  MachineBasicBlock *M = MI.getParent();
  MachineFunction &MF = *M->getParent();
  DebugLoc DL = MI.getDebugLoc();
  SmallVector<MachineBasicBlock *, 8> Blocks = createExpansionBlocks(MI, 2);
  MachineBasicBlock *A = Blocks[0], *B = Blocks[1], *F = Blocks[2];

  // M: R3 = the bytes up to the next multiple of 4.
  rewriteInPlace(MI, *TII, Vekt::NEG_R_R);
  MachineInstrBuilder(MF, MI)
      .addReg(R3, RegState::Define)
      .addReg(R1, getUndefRegState(U1));
  BuildMI(M, DL, TII->get(Vekt::AND_U4_R), R3).addImm(3).addReg(R3);
  if (U1)
    BuildMI(M, DL, TII->get(TargetOpcode::IMPLICIT_DEF), R1);
  MachineInstr *Br = BuildMI(M, DL, TII->get(Vekt::BEQ_Lbl)).addMBB(B);
  regOperand(*Br, FLAGS, false).setIsKill();
  M->addSuccessor(A);
  M->addSuccessor(B);

  // A: the head.
  MachineInstr *Head = BuildMI(A, DL, TII->get(Vekt::SUNTIL_B));
  regOperand(*Head, R1, false).setIsKill();
  regOperand(*Head, R3, false).setIsKill();
  regOperand(*Head, FLAGS, false).setIsUndef();
  if (U2)
    regOperand(*Head, R2, false).setIsUndef();
  Head->setMemRefs(MF, MemOps);
  Br = BuildMI(A, DL, TII->get(Vekt::BEQ_Lbl)).addMBB(F);
  regOperand(*Br, FLAGS, false).setIsKill();
  A->addSuccessor(B);
  A->addSuccessor(F);

  // B: the rest; R3 is 0 on both ways in, all ones after NOT.
  BuildMI(B, DL, TII->get(Vekt::NOT_R), R3).addReg(R3);
  MachineInstr *Rest = BuildMI(B, DL, TII->get(Vekt::SUNTIL_B));
  regOperand(*Rest, R1, true).setIsDead(D1);
  regOperand(*Rest, R3, true).setIsDead();
  regOperand(*Rest, FLAGS, true).setIsDead();
  regOperand(*Rest, R1, false).setIsKill();
  if (U2 || K2)
    addKillOrUndef(!U2, R2, *Rest);
  regOperand(*Rest, R3, false).setIsKill();
  regOperand(*Rest, FLAGS, false).setIsUndef();
  Rest->setMemRefs(MF, MemOps);
  B->addSuccessor(F);

  recomputeLiveIns({A, B, F});
  return true;
}
