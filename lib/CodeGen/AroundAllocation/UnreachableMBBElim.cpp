//===- UnreachableMBBElim.cpp - Unreachable machine blocks ----------------===//

#include "velmor/CodeGen/AroundAllocation/UnreachableMBBElim.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/DepthFirstIterator.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineFunctionPass.h"
#include "llvm/CodeGen/MachineJumpTableInfo.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"

#include <vector>

using namespace llvm;
using namespace velmor;

namespace {
class UnreachableMBBElim : public MachineFunctionPass {
public:
  static char ID;
  UnreachableMBBElim() : MachineFunctionPass(ID) {}

  StringRef getPassName() const override {
    return "Unreachable machine basic block elimination";
  }
  bool runOnMachineFunction(MachineFunction &MF) override;
};
} // namespace

char UnreachableMBBElim::ID = 0;

FunctionPass *velmor::createUnreachableMBBEliminationPass() {
  return new UnreachableMBBElim();
}

bool velmor::CorrectExtraCFGEdges(MachineBasicBlock &MBB,
                                  MachineBasicBlock *TBB,
                                  MachineBasicBlock *FBB, bool IsCond) {
  // A missing target is the next block, where the block falls through.
  MachineFunction::iterator Next = std::next(MBB.getIterator());
  MachineBasicBlock *FallThrough =
      Next == MBB.getParent()->end() ? nullptr : &*Next;
  if (IsCond && !FBB)
    FBB = FallThrough;
  if (!IsCond && !TBB)
    TBB = FallThrough;

  bool Changed = false;
  for (auto It = MBB.succ_begin(); It != MBB.succ_end();) {
    MachineBasicBlock *Succ = *It;
    if (Succ == TBB || Succ == FBB || Succ->isEHPad()) {
      ++It;
      continue;
    }
    It = MBB.removeSuccessor(It);
    Changed = true;
  }
  return Changed;
}

/// After the edge from \p Pred to \p MBB went: drops \p Pred's pairs from
/// the PHIs of \p MBB and folds a PHI whose remaining pairs all carry one
/// register into that register.
static void updatePHIs(MachineBasicBlock &MBB, MachineBasicBlock &Pred) {
  if (MBB.pred_empty())
    return;
  MachineRegisterInfo &MRI = MBB.getParent()->getRegInfo();
  for (auto I = MBB.begin(); I != MBB.end() && I->isPHI();) {
    MachineInstr &PHI = *I++;
    for (unsigned Op = PHI.getNumOperands(); Op > 2; Op -= 2)
      if (PHI.getOperand(Op - 1).getMBB() == &Pred) {
        PHI.RemoveOperand(Op - 1);
        PHI.RemoveOperand(Op - 2);
      }
    if (PHI.getNumOperands() < 3)
      VELMOR_INTERNAL_ERROR("No value input to phi??");
    Register Incoming = PHI.getOperand(1).getReg();
    bool Single = true;
    for (unsigned Op = 3, E = PHI.getNumOperands(); Op < E; Op += 2)
      Single &= PHI.getOperand(Op).getReg() == Incoming;
    if (!Single)
      continue;
    Register Result = PHI.getOperand(0).getReg();
    PHI.eraseFromParent();
    if (Incoming != Result)
      MRI.replaceRegWith(Result, Incoming);
  }
}

bool UnreachableMBBElim::runOnMachineFunction(MachineFunction &MF) {
  const TargetInstrInfo &TII = *MF.getSubtarget().getInstrInfo();
  for (MachineBasicBlock &MBB : MF) {
    MachineBasicBlock *TBB = nullptr, *FBB = nullptr;
    SmallVector<MachineOperand, 4> Cond;
    if (TII.analyzeBranch(MBB, TBB, FBB, Cond))
      continue;
    std::vector<MachineBasicBlock *> Before(MBB.succ_begin(), MBB.succ_end());
    if (!CorrectExtraCFGEdges(MBB, TBB, FBB, !Cond.empty()))
      continue;
    SmallPtrSet<MachineBasicBlock *, 4> Present(MBB.succ_begin(),
                                                MBB.succ_end());
    for (MachineBasicBlock *Succ : Before)
      if (!Present.count(Succ))
        updatePHIs(*Succ, MBB);
  }

  df_iterator_default_set<MachineBasicBlock *, 16> Reachable;
  for (MachineBasicBlock *MBB : depth_first_ext(&MF.front(), Reachable))
    (void)MBB;
  if (Reachable.size() == MF.size())
    return false;

  std::vector<MachineBasicBlock *> Dead;
  for (MachineBasicBlock &MBB : MF) {
    if (Reachable.count(&MBB))
      continue;
    Dead.push_back(&MBB);
    for (auto It = MBB.succ_begin(); It != MBB.succ_end();) {
      MachineBasicBlock *Succ = *It;
      if (!Reachable.count(Succ)) {
        ++It;
        continue;
      }
      It = MBB.removeSuccessor(It);
      updatePHIs(*Succ, MBB);
    }
  }
  MachineJumpTableInfo *JTI = MF.getJumpTableInfo();
  for (MachineBasicBlock *MBB : Dead) {
    if (JTI)
      JTI->RemoveMBBFromJumpTables(MBB);
    MBB->eraseFromParent();
  }
  return true;
}
