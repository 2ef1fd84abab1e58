//===- VektIntrinsicMacxSelector.cpp - Late expansion of MACL/MACW --------===//
//
// The pseudo's operands are the result, four scratch registers (dead
// definitions), the two array addresses, the element count and what is
// known of the count's parity: 0 even, 1 odd (and so not zero), anything
// else unknown. The scratch registers hold the inputs that stay live after
// the pseudo and the two loaded words, so no register has to be found.
//
//===----------------------------------------------------------------------===//

#include "VektIntrinsicMacxSelector.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektExpansionBlocks.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/TargetInstrInfo.h"

#include <set>

using namespace llvm;
using namespace velmor;

static void killUse(MachineInstr *MI, Register Reg) {
  regOperand(*MI, Reg, /*Def=*/false).setIsKill();
}

void VektIntrinsicMacxSelector::buildMACXLoopMBB(
    MachineBasicBlock *Loop, MachineBasicBlock *Pred, MachineBasicBlock *Exit,
    Register P1, Register P2, Register N, Register T1, Register T2,
    const DebugLoc &DL) const {
  Pred->addSuccessor(Loop);
  BuildMI(Loop, DL, TII->get(Vekt::MOV_L_Mrp_R), T1)
      .addReg(P1, RegState::Define)
      .addReg(P1);
  BuildMI(Loop, DL, TII->get(Vekt::MOV_L_Mrp_R), T2)
      .addReg(P2, RegState::Define)
      .addReg(P2);
  BuildMI(Loop, DL, TII->get(Vekt::SUB_U4_R), N).addImm(2).addReg(N);
  killUse(BuildMI(Loop, DL, TII->get(Vekt::MACLO_R_R)).addReg(T1).addReg(T2),
          Vekt::A0);
  killUse(BuildMI(Loop, DL, TII->get(Vekt::MACHI_R_R))
              .addReg(T1, RegState::Kill)
              .addReg(T2, RegState::Kill),
          Vekt::A0);
  killUse(BuildMI(Loop, DL, TII->get(Vekt::BNE_Lbl)).addMBB(Loop), Vekt::FLAGS);
  Loop->addSuccessor(Loop);
  Loop->addSuccessor(Exit);
}

bool VektIntrinsicMacxSelector::rewrite(MachineInstr &MI) {
  // The result and the scratch registers, in register order.
  MachineOperand &ResOp = MI.getOperand(0);
  if (!ResOp.isReg())
    VELMOR_INTERNAL_ERROR("Wrong MachineOperand accessor");
  Register Res = ResOp.getReg();
  bool ResDead = ResOp.isDead();
  std::set<unsigned> Free;
  Free.insert(Res);
  for (unsigned I = 1; I != 5; ++I) {
    const MachineOperand &MO = MI.getOperand(I);
    if (!MO.isReg())
      VELMOR_INTERNAL_ERROR("Wrong MachineOperand accessor");
    if (!MO.isDead())
      VELMOR_INTERNAL_ERROR("Not supposed.");
    Free.insert(MO.getReg());
  }
  if (Free.size() != 5)
    VELMOR_INTERNAL_ERROR("Should allocate distinct registers.");

  // The inputs: a register that dies here is used as it is; one that stays
  // live is copied into a scratch register, which the loop then updates. A
  // register that the pseudo also defines dies here even when its use
  // carries no kill flag; it must not be overwritten by a copy before it is
  // read. An input in the same register as an earlier one is copied, so
  // that each is advanced by itself.
  MachineBasicBlock *M = MI.getParent();
  DebugLoc DL = MI.getDebugLoc();
  Register In[3];
  for (unsigned I = 0; I != 3; ++I) {
    const MachineOperand &MO = MI.getOperand(5 + I);
    if (!MO.isReg())
      VELMOR_INTERNAL_ERROR("Wrong MachineOperand accessor");
    Register Reg = MO.getReg();
    if (!Reg)
      VELMOR_INTERNAL_ERROR("Not supposed");
    bool Dies = MO.isKill() || Free.count(Reg);
    if (Dies && !is_contained(makeArrayRef(In, I), Reg)) {
      In[I] = Reg;
      Free.erase(Reg);
    }
  }
  for (unsigned I = 0; I != 3; ++I) {
    const MachineOperand &MO = MI.getOperand(5 + I);
    if (In[I])
      continue;
    Register Copy = *Free.begin();
    Free.erase(Free.begin());
    BuildMI(*M, MI, DL, TII->get(Vekt::MOV_L_R_R), Copy)
        .addReg(MO.getReg(), getUndefRegState(MO.isUndef()));
    In[I] = Copy;
  }
  // Five scratch registers less at most three inputs leave two distinct
  // registers for the loaded words.
  Register P1 = In[0], P2 = In[1], N = In[2];
  Register T1 = *Free.begin(), T2 = *Free.rbegin();

  const MachineOperand &KOp = MI.getOperand(8);
  if (!KOp.isImm())
    VELMOR_INTERNAL_ERROR("Wrong MachineOperand accessor");
  int64_t K = KOp.getImm();
  unsigned Opcode = MI.getOpcode();
  if (!MI.memoperands_empty())
    VELMOR_INTERNAL_ERROR("Should move memoperands.");

  // Blocks: M, then for an unknown parity Q, W, K, L2, T; for an odd count
  // L2; for an even count W; and E, which takes what followed the pseudo.
  bool Odd = K == 1, Even = K == 0;
  SmallVector<MachineBasicBlock *, 8> Blocks =
      createExpansionBlocks(MI, Odd || Even ? 1 : 5);
  MachineBasicBlock *E = Blocks.back();
  MachineFunction &MF = *M->getParent();

  // M: A0 = 0, as the product of a zero with itself.
  rewriteInPlace(MI, *TII, Vekt::MOV_L_U4_R);
  MachineInstrBuilder(MF, MI).addReg(T1, RegState::Define).addImm(0);
  MI.addImplicitDefUseOperands(MF);
  BuildMI(M, DL, TII->get(Vekt::MULLO_R_R))
      .addReg(T1, RegState::Kill)
      .addReg(T1);

  auto BranchTo = [&](MachineBasicBlock *From, unsigned Opc,
                      MachineBasicBlock *To) {
    killUse(BuildMI(From, DL, TII->get(Opc)).addMBB(To), Vekt::FLAGS);
    From->addSuccessor(To);
  };
  MachineBasicBlock *Last = nullptr;
  if (Odd) {
    // The odd element is left for E; the pairs before it may be none.
    BuildMI(M, DL, TII->get(Vekt::SUB_U4_R), N).addImm(1).addReg(N);
    BranchTo(M, Vekt::BEQ_Lbl, E);
    buildMACXLoopMBB(Blocks[0], M, E, P1, P2, N, T1, T2, DL);
    Last = E;
  } else {
    BuildMI(M, DL, TII->get(Vekt::CMP_U4_R)).addImm(0).addReg(N);
    BranchTo(M, Vekt::BEQ_Lbl, E);
    if (Even) {
      buildMACXLoopMBB(Blocks[0], M, E, P1, P2, N, T1, T2, DL);
    } else {
      MachineBasicBlock *Q = Blocks[0], *W = Blocks[1], *KB = Blocks[2];
      MachineBasicBlock *L2 = Blocks[3], *T = Blocks[4];
      M->addSuccessor(Q);
      // Q: an odd count goes to K.
      BuildMI(Q, DL, TII->get(Vekt::BTST_I5_R)).addImm(0).addReg(N);
      BranchTo(Q, Vekt::BGEU_Lbl, KB);
      // W: pairs only.
      buildMACXLoopMBB(W, Q, E, P1, P2, N, T1, T2, DL);
      BuildMI(W, DL, TII->get(Vekt::BRA_Lbl)).addMBB(E);
      // K: the pairs before the odd element, if any, then T.
      BuildMI(KB, DL, TII->get(Vekt::SUB_U4_R), N).addImm(1).addReg(N);
      BranchTo(KB, Vekt::BEQ_Lbl, T);
      buildMACXLoopMBB(L2, KB, T, P1, P2, N, T1, T2, DL);
      T->addSuccessor(E);
      Last = T;
    }
  }

  // The odd element, by itself; in E before E's own instructions.
  MachineBasicBlock::iterator Behind = E->begin();
  if (Last) {
    MachineBasicBlock::iterator At = Last == E ? Behind : Last->end();
    BuildMI(*Last, At, DL, TII->get(Vekt::MOV_W_Mr_R), T1)
        .addReg(P1, RegState::Kill);
    BuildMI(*Last, At, DL, TII->get(Vekt::MOV_W_Mr_R), T2)
        .addReg(P2, RegState::Kill);
    killUse(BuildMI(*Last, At, DL, TII->get(Vekt::MACLO_R_R))
                .addReg(T1, RegState::Kill)
                .addReg(T2, RegState::Kill),
            Vekt::A0);
  }

  // The result: the middle word of A0, or its rounded high halfword.
  unsigned Read = Vekt::MVFACMI_R;
  if (Opcode != Vekt::MACL_R_R_R_R_R_R_R_R) {
    killUse(BuildMI(*E, Behind, DL, TII->get(Vekt::RACW_I))
                .addImm(Opcode == Vekt::MACW1_R_R_R_R_R_R_R_R ? 1 : 2),
            Vekt::A0);
    Read = Vekt::MVFACHI_R;
  }
  killUse(BuildMI(*E, Behind, DL, TII->get(Read))
              .addReg(Res, RegState::Define | getDeadRegState(ResDead)),
          Vekt::A0);

  recomputeLiveIns(Blocks);
  return true;
}
