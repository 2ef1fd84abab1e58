//===- BranchFolding.cpp - Control-flow optimisation after allocation -----===//
//
// A preparation sweep corrects the successor lists and empties blocks that
// hold only debug values and implicit definitions. Then every block after
// the entry block is optimised in layout order, and blocks left without
// predecessors are deleted, until a whole sweep changes nothing. Last,
// duplicate jump tables are folded into the first of their kind and unused
// ones emptied.
//
// The per-block step works on the block and on the one laid out before it:
// empty blocks are bypassed, branches to the next block and two-way
// branches with one destination are simplified, a block is merged into the
// predecessor that falls into it, a block that only branches is bypassed,
// and blocks move after a predecessor or before a successor that nothing
// falls into, so that fall-throughs arise.
//
//===----------------------------------------------------------------------===//

#include "velmor/CodeGen/GenericMachineOpt/BranchFolding.h"
#include "velmor/CodeGen/AroundAllocation/UnreachableMBBElim.h"
#include "velmor/CodeGen/MachineIR/MachineInstrAdditions.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Target/VelmorInstrHooks.h"
#include "velmor/Target/VelmorTargetMachine.h"

#include "llvm/ADT/SmallVector.h"
#include "llvm/ADT/Statistic.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineFunctionPass.h"
#include "llvm/CodeGen/MachineJumpTableInfo.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"
#include "llvm/Support/CommandLine.h"

using namespace llvm;
using namespace velmor;

#define DEBUG_TYPE "branchfolding"

STATISTIC(NumBranchOpts, "Number of branches optimized");
STATISTIC(NumDeadBlocks, "Number of dead blocks removed");

static cl::opt<bool> DisableBranchFolding("disable-branch-folding",
                                          cl::Hidden,
                                          cl::desc("Disable BranchFolder pass"));

namespace {
/// A block's branch as the target analyses it.
struct BranchInfo {
  bool Unanalysable = true;
  MachineBasicBlock *TBB = nullptr;
  MachineBasicBlock *FBB = nullptr;
  SmallVector<MachineOperand, 4> Cond;
};

class BranchFolder : public MachineFunctionPass {
  const TargetInstrInfo *TII = nullptr;
  const VelmorInstrHooks *Hooks = nullptr;

public:
  static char ID;
  BranchFolder() : MachineFunctionPass(ID) {}

  StringRef getPassName() const override { return "Control Flow Optimizer"; }
  void getAnalysisUsage(AnalysisUsage &AU) const override {
    MachineFunctionPass::getAnalysisUsage(AU);
  }
  bool runOnMachineFunction(MachineFunction &MF) override;

private:
  BranchInfo analyzeBranch(MachineBasicBlock &MBB) const;
  bool prepareBlocks(MachineFunction &MF);
  bool OptimizeBlock(MachineBasicBlock *MBB);
  bool CanFallThrough(MachineBasicBlock &MBB, const BranchInfo &BI) const;
  bool CanFallThrough(MachineBasicBlock &MBB) const {
    return CanFallThrough(MBB, analyzeBranch(MBB));
  }
  void replaceBranch(MachineBasicBlock &MBB, MachineBasicBlock *TBB,
                     MachineBasicBlock *FBB,
                     ArrayRef<MachineOperand> Cond) const;
  void RemoveDeadBlock(MachineBasicBlock *MBB);
  bool OptimizeJumpTables(MachineFunction &MF);
};
} // namespace

char BranchFolder::ID = 0;

FunctionPass *velmor::createBranchFoldingPass() { return new BranchFolder(); }

BranchInfo BranchFolder::analyzeBranch(MachineBasicBlock &MBB) const {
  BranchInfo BI;
  BI.Unanalysable = TII->analyzeBranch(MBB, BI.TBB, BI.FBB, BI.Cond, false);
  if (BI.Unanalysable) {
    BI.TBB = BI.FBB = nullptr;
    BI.Cond.clear();
  }
  return BI;
}

/// Whether control can never fall off the end of \p MBB.
static bool blockHasNoFallThrough(const MachineBasicBlock &MBB) {
  return MBB.succ_empty() || (!MBB.empty() && MBB.back().isBarrier());
}

/// The debug location of \p MBB's first terminator, for a branch that
/// replaces it.
static DebugLoc getBranchDebugLoc(MachineBasicBlock &MBB) {
  MachineBasicBlock::iterator I = MBB.getFirstTerminator();
  return I != MBB.end() ? I->getDebugLoc() : DebugLoc();
}

void BranchFolder::replaceBranch(MachineBasicBlock &MBB,
                                 MachineBasicBlock *TBB,
                                 MachineBasicBlock *FBB,
                                 ArrayRef<MachineOperand> Cond) const {
  DebugLoc DL = getBranchDebugLoc(MBB);
  TII->removeBranch(MBB);
  if (TBB)
    TII->insertBranch(MBB, TBB, FBB, Cond, DL);
}

bool BranchFolder::CanFallThrough(MachineBasicBlock &MBB,
                                  const BranchInfo &BI) const {
  MachineFunction::iterator Next = std::next(MBB.getIterator());
  if (Next == MBB.getParent()->end() || !MBB.isSuccessor(&*Next))
    return false;
  if (BI.Unanalysable || !BI.TBB)
    return true;
  if (BI.TBB == &*Next || BI.FBB == &*Next)
    return true;
  if (BI.Cond.empty())
    return false;
  return !BI.FBB;
}

/// Corrects the successor lists, then empties every block that holds only
/// debug values and implicit definitions.
bool BranchFolder::prepareBlocks(MachineFunction &MF) {
  bool Changed = false;
  for (MachineBasicBlock &MBB : MF) {
    BranchInfo BI = analyzeBranch(MBB);
    if (!BI.Unanalysable)
      Changed |= CorrectExtraCFGEdges(MBB, BI.TBB, BI.FBB, !BI.Cond.empty());

    bool OnlyFillers = true;
    for (const MachineInstr &MI : MBB) {
      if (isDBG_VALUE(MI))
        continue;
      if (!MI.isImplicitDef()) {
        OnlyFillers = false;
        break;
      }
      for (const MachineOperand &MO : llvm::drop_begin(MI.operands())) {
        if (!MO.isReg() || !MO.isImplicit())
          VELMOR_INTERNAL_ERROR("Not supposed.");
        if (!MO.isDef())
          OnlyFillers = false;
      }
      if (!OnlyFillers)
        break;
    }
    if (OnlyFillers && !MBB.empty()) {
      while (!MBB.empty())
        MBB.back().eraseFromParent();
      Changed = true;
    }
  }
  return Changed;
}

void BranchFolder::RemoveDeadBlock(MachineBasicBlock *MBB) {
  while (!MBB->succ_empty())
    MBB->removeSuccessor(std::prev(MBB->succ_end()));
  MBB->eraseFromParent();
  ++NumDeadBlocks;
}

bool BranchFolder::OptimizeJumpTables(MachineFunction &MF) {
  MachineJumpTableInfo *MJTI = MF.getJumpTableInfo();
  if (!MJTI)
    return false;
  const std::vector<MachineJumpTableEntry> &JTs = MJTI->getJumpTables();
  if (JTs.empty())
    return false;

  // Each table maps to the first one with the same destinations.
  std::vector<unsigned> Mapping(JTs.size(), 0);
  for (unsigned I = 1, E = JTs.size(); I != E; ++I) {
    if (JTs[I].MBBs.empty())
      continue;
    unsigned First = 0;
    while (JTs[First].MBBs != JTs[I].MBBs)
      ++First;
    Mapping[I] = First;
  }

  BitVector Used(JTs.size());
  for (MachineBasicBlock &MBB : MF)
    for (MachineInstr &MI : MBB)
      for (MachineOperand &MO : MI.operands())
        if (MO.isJTI()) {
          MO.setIndex(Mapping[MO.getIndex()]);
          Used.set(MO.getIndex());
        }

  bool Changed = false;
  for (unsigned I = 0, E = JTs.size(); I != E; ++I)
    if (!Used.test(I) && !JTs[I].MBBs.empty()) {
      MJTI->RemoveJumpTable(I);
      Changed = true;
    }
  return Changed;
}

bool BranchFolder::runOnMachineFunction(MachineFunction &MF) {
  TII = MF.getSubtarget().getInstrInfo();
  if (!TII || DisableBranchFolding)
    return false;
  Hooks = &static_cast<const VelmorTargetMachine &>(MF.getTarget())
               .getInstrHooks(MF.getFunction());

  bool Changed = prepareBlocks(MF);
  bool Iterate = true;
  while (Iterate) {
    Iterate = false;
    MF.RenumberBlocks();
    for (MachineFunction::iterator I = std::next(MF.begin()); I != MF.end();) {
      MachineBasicBlock *MBB = &*I++;
      Iterate |= OptimizeBlock(MBB);
      // A block whose address is taken stays even when nothing branches
      // to it.
      if (MBB->pred_empty() && !MBB->hasAddressTaken()) {
        RemoveDeadBlock(MBB);
        Iterate = true;
      }
    }
    Changed |= Iterate;
  }
  Changed |= OptimizeJumpTables(MF);
  return Changed;
}

bool BranchFolder::OptimizeBlock(MachineBasicBlock *MBB) {
  MachineFunction &MF = *MBB->getParent();
  bool MadeChange = false;

ReoptimizeBlock:
  MachineFunction::iterator Next = std::next(MBB->getIterator());
  MachineBasicBlock *F = Next == MF.end() ? nullptr : &*Next;

  // An empty block: its predecessors go straight to the next block.
  if (MBB->empty() && !MBB->isEHPad()) {
    if (MBB->pred_empty() || !F || !MBB->isSuccessor(F))
      return MadeChange;
    while (!MBB->pred_empty())
      (*std::prev(MBB->pred_end()))->ReplaceUsesOfBlockWith(MBB, F);
    if (MachineJumpTableInfo *MJTI = MF.getJumpTableInfo())
      MJTI->ReplaceMBBInJumpTables(MBB, F);
    if (MBB->getAlignment() != Align(1))
      F->setAlignment(MBB->getAlignment());
    return true;
  }

  MachineBasicBlock &Prev = *std::prev(MBB->getIterator());
  BranchInfo PBI = analyzeBranch(Prev);
  if (!PBI.Unanalysable) {
    MadeChange |=
        CorrectExtraCFGEdges(Prev, PBI.TBB, PBI.FBB, !PBI.Cond.empty());

    // Prev falls into the block, its only predecessor: one block.
    if (!PBI.TBB && PBI.Cond.empty() && MBB->pred_size() == 1 &&
        !MBB->isEHPad() && !MBB->hasAddressTaken()) {
      if (Prev.succ_size() != 1 || !Prev.isSuccessor(MBB))
        VELMOR_INTERNAL_ERROR("Not supposed.");
      Prev.splice(Prev.end(), MBB, MBB->begin(), MBB->end());
      Prev.removeSuccessor(Prev.succ_begin());
      if (!Prev.succ_empty())
        VELMOR_INTERNAL_ERROR("Not Supposed.");
      Prev.transferSuccessors(MBB);
      return true;
    }

    // Both destinations of Prev are one block.
    if (PBI.TBB && PBI.TBB == PBI.FBB) {
      replaceBranch(Prev, PBI.TBB == MBB ? nullptr : PBI.TBB, nullptr, {});
      MadeChange = true;
      ++NumBranchOpts;
      goto ReoptimizeBlock;
    }

    // Prev branches to the block, its layout successor.
    if (PBI.TBB == MBB) {
      if (!PBI.FBB) {
        TII->removeBranch(Prev);
        MadeChange = true;
        ++NumBranchOpts;
        goto ReoptimizeBlock;
      }
      SmallVector<MachineOperand, 4> NewCond(PBI.Cond);
      if (!TII->reverseBranchCondition(NewCond)) {
        replaceBranch(Prev, PBI.FBB, nullptr, NewCond);
        MadeChange = true;
        ++NumBranchOpts;
        goto ReoptimizeBlock;
      }
    } else if (PBI.FBB == MBB) {
      replaceBranch(Prev, PBI.TBB, nullptr, PBI.Cond);
      MadeChange = true;
      ++NumBranchOpts;
      goto ReoptimizeBlock;
    }
  }

  BranchInfo CBI = analyzeBranch(*MBB);
  if (!CBI.Unanalysable) {
    MadeChange |=
        CorrectExtraCFGEdges(*MBB, CBI.TBB, CBI.FBB, !CBI.Cond.empty());
  }
  if (!CBI.Unanalysable && CBI.TBB) {
    // Both destinations of the block are one block.
    if (CBI.TBB == CBI.FBB) {
      replaceBranch(*MBB, CBI.TBB == F ? nullptr : CBI.TBB, nullptr, {});
      MadeChange = true;
      ++NumBranchOpts;
      goto ReoptimizeBlock;
    }

    // The block's unconditional branch goes back to itself: that becomes
    // the conditional one.
    if (CBI.TBB != MBB && CBI.FBB == MBB) {
      SmallVector<MachineOperand, 4> NewCond(CBI.Cond);
      if (!TII->reverseBranchCondition(NewCond)) {
        replaceBranch(*MBB, CBI.FBB, CBI.TBB, NewCond);
        MadeChange = true;
        ++NumBranchOpts;
        goto ReoptimizeBlock;
      }
    }

    // A block that only branches: its predecessors branch to its
    // destination instead.
    if (CBI.Cond.empty() && !CBI.FBB && !MBB->isEHPad() && CBI.TBB != MBB) {
      MachineBasicBlock::iterator First = MBB->begin();
      while (First != MBB->end() &&
             (isDBG_VALUE(*First) || First->isImplicitDef()))
        ++First;
      bool OnlyBranch = First != MBB->end() && First->isBranch();
      bool PrevFallsIn = Prev.isSuccessor(MBB) && !blockHasNoFallThrough(Prev);
      if (OnlyBranch && !(PrevFallsIn && PBI.Unanalysable)) {
        if (PrevFallsIn && PBI.TBB != MBB && PBI.FBB != MBB) {
          // Prev's fall-through into the block becomes a branch.
          if (!PBI.TBB) {
            if (!PBI.Cond.empty() || PBI.FBB)
              VELMOR_INTERNAL_ERROR("Bad branch analysis");
            PBI.TBB = MBB;
          } else {
            if (PBI.FBB)
              VELMOR_INTERNAL_ERROR("Machine CFG out of date!");
            PBI.FBB = MBB;
          }
          replaceBranch(Prev, PBI.TBB, PBI.FBB, PBI.Cond);
        }

        bool DidChange = false;
        bool HasBranchToSelf = false;
        unsigned PI = 0;
        while (PI != MBB->pred_size()) {
          MachineBasicBlock *Pred = *(MBB->pred_begin() + PI);
          if (Pred == MBB) {
            ++PI;
            HasBranchToSelf = true;
            continue;
          }
          Pred->ReplaceUsesOfBlockWith(MBB, CBI.TBB);
          DidChange = true;
        }
        if (MachineJumpTableInfo *MJTI = MF.getJumpTableInfo())
          MJTI->ReplaceMBBInJumpTables(MBB, CBI.TBB);
        if (MBB->getAlignment() != Align(1))
          CBI.TBB->setAlignment(MBB->getAlignment());
        if (DidChange) {
          ++NumBranchOpts;
          MadeChange = true;
          if (!HasBranchToSelf)
            return MadeChange;
        }
      }
    }
  }

  // Layout: only where nothing falls into the block.
  if (CanFallThrough(Prev, PBI))
    return MadeChange;
  bool CurFallsThru = CanFallThrough(*MBB, CBI);

  // Move the block after a predecessor that falls through nowhere.
  if (!MBB->isEHPad()) {
    for (MachineBasicBlock *Pred : MBB->predecessors()) {
      if (Pred == MBB || Pred == &Prev || CanFallThrough(*Pred) ||
          Hooks->BlockShouldFallThrough(*MBB))
        continue;
      if (CurFallsThru &&
          ((CBI.TBB && CBI.FBB) || Pred->getNumber() > MBB->getNumber()))
        continue;
      // The block keeps reaching the block after it, now by a branch.
      if (F && MBB->isSuccessor(F) && !blockHasNoFallThrough(*MBB))
        TII->insertBranch(*MBB, F, nullptr, {}, getBranchDebugLoc(*MBB));
      MBB->moveAfter(Pred);
      MadeChange = true;
      goto ReoptimizeBlock;
    }
  }
  if (CurFallsThru)
    return MadeChange;

  // Move the block before a successor that nothing falls into.
  for (MachineBasicBlock *Succ : MBB->successors()) {
    if (Succ == MBB || Succ == &MF.front() || Succ->isEHPad())
      continue;
    MachineBasicBlock &SuccPrev = *std::prev(Succ->getIterator());
    if (&SuccPrev == MBB || CanFallThrough(SuccPrev))
      continue;
    MBB->moveBefore(Succ);
    MadeChange = true;
    goto ReoptimizeBlock;
  }
  return MadeChange;
}
