//===- BranchFolding.cpp - Control-flow optimisation after allocation -----===//
//
// A preparation sweep corrects the successor lists and empties blocks that
// hold only debug values and implicit definitions. Then, until an iteration
// changes nothing: identical tails of blocks without successors and of the
// predecessors of each join are merged (one copy stays, the others branch
// to it); identical first instructions of sibling blocks move into the
// predecessors they share; every block after the entry block is optimised
// in layout order, and blocks left without predecessors are deleted. Last,
// duplicate jump tables are folded into the first of their kind and unused
// ones emptied.
//
// Liveness after a merge or a hoist is recomputed from the successors'
// live-ins: the blocks that changed get new live-in lists and kill and dead
// flags, so the code stays valid whatever flags the copies carried.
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
#include "velmor/CodeGen/MachineIR/MachineInstrDependencySet.h"
#include "velmor/Support/CommandLine.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Support/VelmorOptions.h"
#include "velmor/Target/VelmorInstrHooks.h"
#include "velmor/Target/VelmorRegisterHooks.h"
#include "velmor/Target/VelmorTargetMachine.h"

#include "llvm/ADT/DepthFirstIterator.h"
#include "llvm/ADT/SetVector.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/ADT/Statistic.h"
#include "llvm/CodeGen/LivePhysRegs.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineFunctionPass.h"
#include "llvm/CodeGen/MachineJumpTableInfo.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetRegisterInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"
#include "llvm/Support/CommandLine.h"

using namespace llvm;
using namespace velmor;

#define DEBUG_TYPE "branchfolding"

STATISTIC(NumTailMerge, "Number of block tails merged");
STATISTIC(NumBranchOpts, "Number of branches optimized");
STATISTIC(NumDeadBlocks, "Number of dead blocks removed");
STATISTIC(NumHoisted, "Number of instructions hoisted into predecessors");

static cl::opt<bool> DisableBranchFolding("disable-branch-folding",
                                          cl::Hidden,
                                          cl::desc("Disable BranchFolder pass"));
// libLLVM registers these three names for its own branch folder, which
// never runs here.
static OptionNameTakeover EnableTailMergeName("enable-tail-merge");
static cl::opt<cl::boolOrDefault>
    FlagEnableTailMerge("enable-tail-merge", cl::init(cl::BOU_UNSET),
                        cl::Hidden);
static OptionNameTakeover TailMergeThresholdName("tail-merge-threshold");
static cl::opt<unsigned> TailMergeThreshold(
    "tail-merge-threshold",
    cl::desc("Max number of predecessors to consider tail merging"),
    cl::init(100), cl::Hidden);
static OptionNameTakeover TailMergeSizeName("tail-merge-size");
static cl::opt<unsigned>
    TailMergeSize("tail-merge-size",
                  cl::desc("Min number of instructions to consider tail merging"),
                  cl::init(3), cl::Hidden);

namespace {
/// A block's branch as the target analyses it.
struct BranchInfo {
  bool Unanalysable = true;
  MachineBasicBlock *TBB = nullptr;
  MachineBasicBlock *FBB = nullptr;
  SmallVector<MachineOperand, 4> Cond;
};

/// A tail-merge candidate: the hash of its last instruction and the block.
using MergePotentialsElt = std::pair<unsigned, MachineBasicBlock *>;
/// A candidate of the best common tail: its index in the candidate list and
/// the first instruction of its part of the tail.
using SameTailElt = std::pair<unsigned, MachineBasicBlock::iterator>;

class BranchFolder : public MachineFunctionPass {
  const TargetInstrInfo *TII = nullptr;
  const TargetRegisterInfo *TRI = nullptr;
  const VelmorInstrHooks *Hooks = nullptr;
  const bool EnableTailMerge;
  std::vector<MergePotentialsElt> MergePotentials;
  std::vector<SameTailElt> SameTails;

public:
  static char ID;
  explicit BranchFolder(bool EnableTailMerge)
      : MachineFunctionPass(ID),
        EnableTailMerge(FlagEnableTailMerge == cl::BOU_UNSET
                            ? EnableTailMerge
                            : FlagEnableTailMerge == cl::BOU_TRUE) {}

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

  bool TailMergeBlocks(MachineFunction &MF);
  bool TryMergeBlocks(MachineBasicBlock *SuccBB, MachineBasicBlock *PredBB);
  unsigned ComputeCommonTailLength(MachineBasicBlock *MBB1,
                                   MachineBasicBlock *MBB2,
                                   MachineBasicBlock::iterator &I1,
                                   MachineBasicBlock::iterator &I2) const;
  bool isWorthMerging(MachineBasicBlock *MBB1, MachineBasicBlock *MBB2,
                      unsigned Length, MachineBasicBlock::iterator I1,
                      MachineBasicBlock::iterator I2,
                      MachineBasicBlock *SuccBB,
                      MachineBasicBlock *PredBB) const;
  MachineBasicBlock *SplitMBBAt(MachineBasicBlock &MBB,
                                MachineBasicBlock::iterator I);
  void ReplaceTailWithBranchTo(MachineBasicBlock::iterator OldInst,
                               MachineBasicBlock &NewDest);
  void FixTail(MachineBasicBlock *MBB, MachineBasicBlock *SuccBB);
  unsigned instructionCost(MachineBasicBlock::iterator Begin,
                           MachineBasicBlock::iterator End) const;

  bool HoistCommonCode(MachineFunction &MF);
  bool HoistCommonCodeOfGroup(ArrayRef<MachineBasicBlock *> Group,
                              ArrayRef<MachineBasicBlock *> Preds);
};
} // namespace

char BranchFolder::ID = 0;

FunctionPass *velmor::createBranchFoldingPass(bool EnableTailMerge) {
  return new BranchFolder(EnableTailMerge);
}

/// The kind number of \p MO in the tail hash.
static unsigned hashKind(const MachineOperand &MO) {
  switch (MO.getType()) {
  case MachineOperand::MO_Register:
    return 0;
  case MachineOperand::MO_Immediate:
    return 1;
  case MachineOperand::MO_FPImmediate:
    return 2;
  case MachineOperand::MO_MachineBasicBlock:
    return 3;
  case MachineOperand::MO_FrameIndex:
    return 4;
  case MachineOperand::MO_ConstantPoolIndex:
    return 5;
  case MachineOperand::MO_JumpTableIndex:
    return 6;
  case MachineOperand::MO_ExternalSymbol:
    return 7;
  case MachineOperand::MO_GlobalAddress:
    return 8;
  default:
    return MO.getType();
  }
}

/// The part of \p MO's value that goes into the tail hash.
static unsigned hashValue(const MachineOperand &MO) {
  switch (MO.getType()) {
  case MachineOperand::MO_Register:
    return MO.getReg();
  case MachineOperand::MO_Immediate:
    return static_cast<unsigned>(MO.getImm());
  case MachineOperand::MO_MachineBasicBlock:
    return MO.getMBB()->getNumber();
  case MachineOperand::MO_FrameIndex:
  case MachineOperand::MO_ConstantPoolIndex:
  case MachineOperand::MO_JumpTableIndex:
    return MO.getIndex();
  case MachineOperand::MO_GlobalAddress:
  case MachineOperand::MO_ExternalSymbol:
    return static_cast<unsigned>(MO.getOffset());
  default:
    return 0;
  }
}

unsigned velmor::HashEndOfMBB(const MachineBasicBlock &MBB) {
  if (MBB.empty())
    return 0;
  const MachineInstr &MI = MBB.back();
  if (isDebugValue(MI))
    VELMOR_INTERNAL_ERROR("Dead DBG_VALUE? No DECLARE supposed.");
  unsigned Hash = MI.getOpcode();
  for (unsigned I = 0, E = MI.getNumOperands(); I != E; ++I) {
    const MachineOperand &MO = MI.getOperand(I);
    Hash += ((hashValue(MO) << 3) | hashKind(MO)) << (I & 31);
  }
  return Hash;
}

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
  TRI = MF.getSubtarget().getRegisterInfo();
  Hooks = &static_cast<const VelmorTargetMachine &>(MF.getTarget())
               .getInstrHooks(MF.getFunction());

  bool Changed = prepareBlocks(MF);
  bool Iterate = true;
  while (Iterate) {
    Iterate = EnableTailMerge && TailMergeBlocks(MF);
    Iterate |= HoistCommonCode(MF);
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

//===----------------------------------------------------------------------===//
// Tail merging
//===----------------------------------------------------------------------===//

/// Orders candidates by hash, then by block number.
static bool MergeCompare(const MergePotentialsElt &A,
                         const MergePotentialsElt &B) {
  if (A.first != B.first)
    return A.first < B.first;
  if (A.second->getNumber() == B.second->getNumber())
    VELMOR_INTERNAL_ERROR("Predecessor appears twice");
  return A.second->getNumber() < B.second->getNumber();
}

/// Adds to \p Dest's live-ins the registers live in front of \p From, whose
/// tail \p Dest is about to take over, and recomputes \p Dest's kill and
/// dead flags. Both tails lead to the same successors, so what is live in
/// front of either is live in front of the other; only the flags the copies
/// carried may differ.
static void mergeTailLiveness(MachineBasicBlock::iterator From,
                              MachineBasicBlock &Dest) {
  MachineBasicBlock &Old = *From->getParent();
  const TargetRegisterInfo &TRI =
      *Old.getParent()->getSubtarget().getRegisterInfo();
  LivePhysRegs Live(TRI);
  Live.addLiveOutsNoPristines(Old);
  for (MachineBasicBlock::iterator I = Old.end(); I != From;)
    Live.stepBackward(*--I);
  addLiveIns(Dest, Live);
  Dest.sortUniqueLiveIns();
}

unsigned BranchFolder::ComputeCommonTailLength(
    MachineBasicBlock *MBB1, MachineBasicBlock *MBB2,
    MachineBasicBlock::iterator &I1, MachineBasicBlock::iterator &I2) const {
  I1 = MBB1->end();
  I2 = MBB2->end();
  bool Mergeable = Hooks->initializeTailMergeability();
  unsigned Count = 0, Length = 0;
  MachineBasicBlock::iterator P1 = I1, P2 = I2;
  while (P1 != MBB1->begin() && P2 != MBB2->begin()) {
    MachineInstr &X = *std::prev(P1);
    MachineInstr &Y = *std::prev(P2);
    if (!X.isIdenticalTo(Y, MachineInstr::CheckDefs))
      break;
    Hooks->updateTailMergeability(X, Mergeable);
    ++Count;
    P1 = isDebugValue(X) ? X.getIterator()
                         : carryingDBG_VALUEs_begin(X).getIterator();
    P2 = isDebugValue(Y) ? Y.getIterator()
                         : carryingDBG_VALUEs_begin(Y).getIterator();
    if (Mergeable) {
      Length = Count;
      I1 = P1;
      I2 = P2;
    }
  }
  return Length;
}

/// The terminators at the end of \p MBB.
static unsigned countTerminators(MachineBasicBlock &MBB) {
  unsigned Count = 0;
  bool SeenDebugValue = false;
  for (MachineBasicBlock::reverse_iterator I = MBB.rbegin(), E = MBB.rend();
       I != E; ++I) {
    if (isDebugValue(*I)) {
      SeenDebugValue = true;
      continue;
    }
    if (!I->isTerminator())
      break;
    if (SeenDebugValue)
      VELMOR_INTERNAL_ERROR("Found DBG_VALUE below a terminator.");
    ++Count;
  }
  return Count;
}

bool BranchFolder::isWorthMerging(MachineBasicBlock *MBB1,
                                  MachineBasicBlock *MBB2, unsigned Length,
                                  MachineBasicBlock::iterator I1,
                                  MachineBasicBlock::iterator I2,
                                  MachineBasicBlock *SuccBB,
                                  MachineBasicBlock *PredBB) const {
  if (Length == 0)
    return false;
  // A fall-through predecessor reaches the shared tail without a branch.
  if (PredBB == MBB1 || PredBB == MBB2) {
    if (Length > countTerminators(PredBB == MBB1 ? *MBB2 : *MBB1))
      return true;
  }
  // One block is wholly the tail and lies right after the other.
  if (std::next(MBB1->getIterator()) == MBB2->getIterator() &&
      I2 == MBB2->begin())
    return true;
  if (std::next(MBB2->getIterator()) == MBB1->getIterator() &&
      I1 == MBB1->begin())
    return true;

  // The unconditional branches taken out of both blocks count as one more
  // shared instruction.
  unsigned Effective = Length;
  if (SuccBB && MBB1 != PredBB && MBB2 != PredBB &&
      !MBB1->back().isBarrier() && !MBB2->back().isBarrier())
    ++Effective;
  if (Effective >= TailMergeSize)
    return true;
  if (!OptimizeForSize)
    return false;
  if (Effective >= 2 && (I1 == MBB1->begin() || I2 == MBB2->begin()))
    return true;
  unsigned Size = 0;
  for (MachineBasicBlock::iterator I = I1, E = MBB1->end(); I != E; ++I)
    Size += TII->getInstSizeInBytes(*I);
  return static_cast<int>(Size) >=
         static_cast<int>(Hooks->getTailMergeThresholdForSize());
}

unsigned BranchFolder::instructionCost(MachineBasicBlock::iterator Begin,
                                       MachineBasicBlock::iterator End) const {
  unsigned Cost = 0;
  for (MachineBasicBlock::iterator I = Begin; I != End; ++I) {
    if (isDebugValue(*I))
      continue;
    if (I->isCall())
      Cost += 10;
    else if (I->mayStore() || (I->mayLoad() && I->hasOneMemOperand()))
      Cost += 2;
    else
      ++Cost;
  }
  return Cost;
}

MachineBasicBlock *BranchFolder::SplitMBBAt(MachineBasicBlock &MBB,
                                            MachineBasicBlock::iterator I) {
  MachineFunction &MF = *MBB.getParent();
  MachineBasicBlock *NewMBB = MF.CreateMachineBasicBlock(MBB.getBasicBlock());
  MF.insert(std::next(MBB.getIterator()), NewMBB);
  NewMBB->transferSuccessors(&MBB);
  MBB.addSuccessor(NewMBB);
  NewMBB->splice(NewMBB->end(), &MBB, I, MBB.end());
  LivePhysRegs Live;
  computeAndAddLiveIns(Live, *NewMBB);
  NewMBB->sortUniqueLiveIns();
  return NewMBB;
}

void BranchFolder::ReplaceTailWithBranchTo(MachineBasicBlock::iterator OldInst,
                                           MachineBasicBlock &NewDest) {
  MachineBasicBlock &Old = *OldInst->getParent();
  while (!Old.succ_empty())
    Old.removeSuccessor(std::prev(Old.succ_end()));
  if (!isDebugValue(*OldInst) && carriesDBG_VALUEs(*OldInst))
    VELMOR_INTERNAL_ERROR("Splitted at wrong place?");
  Old.erase(OldInst, Old.end());

  // The shared code stands for several places of the source.
  for (MachineInstr &MI : llvm::make_early_inc_range(NewDest)) {
    if (isDeclare(MI))
      VELMOR_INTERNAL_ERROR("No support");
    if (isDBG_VALUE(MI))
      MI.eraseFromParent();
    else
      MI.setDebugLoc(DebugLoc());
  }
  if (std::next(Old.getIterator()) != NewDest.getIterator())
    TII->insertBranch(Old, &NewDest, nullptr, {}, DebugLoc());
  Old.addSuccessor(&NewDest);
  ++NumTailMerge;
}

void BranchFolder::FixTail(MachineBasicBlock *MBB, MachineBasicBlock *SuccBB) {
  MachineFunction::iterator Next = std::next(MBB->getIterator());
  if (Next != MBB->getParent()->end()) {
    BranchInfo BI = analyzeBranch(*MBB);
    if (!BI.Unanalysable && BI.TBB == &*Next && !BI.Cond.empty() && !BI.FBB) {
      SmallVector<MachineOperand, 4> NewCond(BI.Cond);
      if (!TII->reverseBranchCondition(NewCond)) {
        replaceBranch(*MBB, SuccBB, nullptr, NewCond);
        return;
      }
    }
  }
  TII->insertBranch(*MBB, SuccBB, nullptr, {}, DebugLoc());
}

bool BranchFolder::TryMergeBlocks(MachineBasicBlock *SuccBB,
                                  MachineBasicBlock *PredBB) {
  MachineFunction &MF = *MergePotentials.front().second->getParent();
  bool MadeChange = false;
  std::stable_sort(MergePotentials.begin(), MergePotentials.end(),
                   MergeCompare);

  while (MergePotentials.size() > 1) {
    unsigned CurHash = MergePotentials.back().first;

    // The longest tails worth merging that the last candidates share.
    SameTails.clear();
    unsigned BestLength = 0;
    int BestIdx = -1;
    for (int C = MergePotentials.size() - 1;
         C >= 0 && MergePotentials[C].first == CurHash; --C) {
      for (int D = C - 1; D >= 0 && MergePotentials[D].first == CurHash; --D) {
        MachineBasicBlock::iterator TC, TD;
        unsigned Length = ComputeCommonTailLength(
            MergePotentials[C].second, MergePotentials[D].second, TC, TD);
        if (!isWorthMerging(MergePotentials[C].second,
                            MergePotentials[D].second, Length, TC, TD, SuccBB,
                            PredBB))
          continue;
        if (Length > BestLength) {
          SameTails.assign(1, SameTailElt(C, TC));
          BestLength = Length;
          BestIdx = C;
        }
        if (C == BestIdx && Length == BestLength)
          SameTails.push_back(SameTailElt(D, TD));
      }
    }

    if (SameTails.empty()) {
      while (!MergePotentials.empty() &&
             MergePotentials.back().first == CurHash) {
        MachineBasicBlock *MBB = MergePotentials.back().second;
        if (SuccBB && MBB != PredBB)
          FixTail(MBB, SuccBB);
        MergePotentials.pop_back();
      }
      continue;
    }

    auto blockOf = [&](const SameTailElt &E) {
      return MergePotentials[E.first].second;
    };
    auto isWholeTail = [&](const SameTailElt &E) {
      MachineBasicBlock *MBB = blockOf(E);
      return E.second == MBB->begin() && MBB != &MF.front();
    };

    SmallVector<unsigned, 8> Removed;
    auto mergeInto = [&](const SameTailElt &From, MachineBasicBlock &Dest) {
      mergeTailLiveness(From.second, Dest);
      ReplaceTailWithBranchTo(From.second, Dest);
      recomputeLivenessFlags(Dest);
      Removed.push_back(From.first);
    };

    auto Whole = llvm::find_if(SameTails, isWholeTail);
    if (Whole != SameTails.end()) {
      MachineBasicBlock *Dest = blockOf(*Whole);
      for (const SameTailElt &E : SameTails)
        if (&E != &*Whole)
          mergeInto(E, *Dest);
    } else {
      // Split one of the first two so that it holds the tail alone: the
      // fall-through predecessor, else the one that keeps less code.
      SameTailElt &A = SameTails[0], &B = SameTails[1];
      MachineBasicBlock *ABlock = blockOf(A), *BBlock = blockOf(B);
      SameTailElt *Split;
      if (ABlock == PredBB)
        Split = &A;
      else if (BBlock == PredBB)
        Split = &B;
      else
        Split = instructionCost(ABlock->begin(), A.second) <
                        instructionCost(BBlock->begin(), B.second)
                    ? &A
                    : &B;
      MachineBasicBlock *NewMBB = SplitMBBAt(*blockOf(*Split), Split->second);
      Split->second = NewMBB->begin();
      MergePotentials[Split->first].second = NewMBB;
      if (isWholeTail(B)) {
        mergeInto(A, *blockOf(B));
      } else {
        if (!isWholeTail(A))
          VELMOR_INTERNAL_ERROR("Didn't split block correctly?");
        mergeInto(B, *blockOf(A));
      }
    }
    llvm::sort(Removed, std::greater<unsigned>());
    for (unsigned Idx : Removed)
      MergePotentials.erase(MergePotentials.begin() + Idx);
    MadeChange = true;
  }
  return MadeChange;
}

bool BranchFolder::TailMergeBlocks(MachineFunction &MF) {
  bool MadeChange = false;

  // Blocks that leave the function.
  MergePotentials.clear();
  for (MachineBasicBlock &MBB : MF)
    if (MBB.succ_empty())
      MergePotentials.push_back({HashEndOfMBB(MBB), &MBB});
  if (MergePotentials.size() > 1 &&
      MergePotentials.size() < TailMergeThreshold)
    MadeChange |= TryMergeBlocks(nullptr, nullptr);

  // The predecessors of each join, with their branches to it taken out for
  // the time of the merge.
  for (MachineBasicBlock &Join : MF) {
    if (Join.pred_size() < 2 || Join.pred_size() >= TailMergeThreshold ||
        Join.isEHPad())
      continue;
    MachineFunction::iterator JoinIt = Join.getIterator();
    MachineBasicBlock *PredBB =
        JoinIt == MF.begin() ? nullptr : &*std::prev(JoinIt);

    SmallVector<MachineBasicBlock *, 8> Candidates;
    SmallSetVector<MachineBasicBlock *, 8> Preds(Join.pred_begin(),
                                                 Join.pred_end());
    for (MachineBasicBlock *P : Preds) {
      if (P == &Join)
        continue;
      BranchInfo BI = analyzeBranch(*P);
      if (BI.Unanalysable)
        continue;
      if (!OptimizeForSize && !BI.Cond.empty() && BI.TBB == &Join && !BI.FBB)
        continue;
      SmallVector<MachineOperand, 4> NewCond(BI.Cond);
      if (!BI.Cond.empty() && BI.TBB == &Join) {
        if (TII->reverseBranchCondition(NewCond))
          continue;
        if (!BI.FBB) {
          MachineFunction::iterator Next = std::next(P->getIterator());
          BI.FBB = Next == MF.end() ? nullptr : &*Next;
        }
      }
      if (BI.TBB && (BI.Cond.empty() || BI.FBB)) {
        DebugLoc DL = getBranchDebugLoc(*P);
        TII->removeBranch(*P);
        if (!BI.Cond.empty())
          TII->insertBranch(*P, BI.TBB == &Join ? BI.FBB : BI.TBB, nullptr,
                            NewCond, DL);
      }
      Candidates.push_back(P);
    }

    MergePotentials.clear();
    for (MachineBasicBlock *P : Candidates)
      MergePotentials.push_back({HashEndOfMBB(*P), P});
    if (MergePotentials.size() > 1)
      MadeChange |= TryMergeBlocks(&Join, PredBB);

    PredBB = &*std::prev(Join.getIterator());
    if (MergePotentials.size() == 1 &&
        MergePotentials.front().second != PredBB)
      FixTail(MergePotentials.front().second, &Join);
  }
  return MadeChange;
}

//===----------------------------------------------------------------------===//
// Hoisting of common leading code
//===----------------------------------------------------------------------===//

/// The first instruction of \p MBB that is not a debug value, or its end.
static MachineBasicBlock::iterator firstRealInstr(MachineBasicBlock &MBB) {
  MachineBasicBlock::iterator I = MBB.begin();
  while (I != MBB.end() && isDebugValue(*I))
    ++I;
  return I;
}

/// Where an instruction goes in front of \p I: before the debug values
/// that \p I carries.
static MachineBasicBlock::iterator insertionPoint(MachineBasicBlock &MBB,
                                                  MachineBasicBlock::iterator I) {
  if (I == MBB.end())
    return I;
  return carryingDBG_VALUEs_begin(*I).getIterator();
}

bool BranchFolder::HoistCommonCode(MachineFunction &MF) {
  bool Changed = false;
  SmallPtrSet<MachineBasicBlock *, 16> Joined;
  for (MachineBasicBlock *MBB : depth_first(&MF.front())) {
    if (Joined.count(MBB) || MBB->empty() || MBB->pred_empty() ||
        MBB->isEHPad())
      continue;
    // Code moves out of the siblings only when every way into them passes
    // through a predecessor.
    auto isEnteredElsewhere = [&](MachineBasicBlock *B) {
      return B == &MF.front() || B->isEHPad() || B->hasAddressTaken();
    };
    // The siblings: every successor of every predecessor of the group. The
    // predecessors keep the order they were found in, so that the output
    // does not depend on where blocks lie in memory.
    SmallVector<MachineBasicBlock *, 8> Group{MBB};
    SmallSetVector<MachineBasicBlock *, 8> Preds;
    Joined.insert(MBB);
    for (unsigned I = 0; I != Group.size(); ++I)
      for (MachineBasicBlock *P : Group[I]->predecessors())
        if (Preds.insert(P))
          for (MachineBasicBlock *S : P->successors())
            if (!is_contained(Group, S)) {
              Group.push_back(S);
              Joined.insert(S);
            }
    if (Preds.size() >= Group.size() ||
        llvm::any_of(Group, [&](MachineBasicBlock *B) {
          return Preds.count(B) || isEnteredElsewhere(B);
        }))
      continue;
    if (Group.size() == 1)
      VELMOR_INTERNAL_ERROR("Not supposed.");
    Changed |= HoistCommonCodeOfGroup(Group, Preds.getArrayRef());
  }
  return Changed;
}

bool BranchFolder::HoistCommonCodeOfGroup(
    ArrayRef<MachineBasicBlock *> Group, ArrayRef<MachineBasicBlock *> Preds) {
  MachineFunction &MF = *Group.front()->getParent();
  unsigned FlagsReg = static_cast<const VelmorTargetMachine &>(MF.getTarget())
                          .getRegisterHooks(MF.getFunction())
                          ->getFlagsRegister();

  // Per predecessor, two places for the hoisted code: before its first
  // terminator (B) and, where a conditional branch reads the flags, before
  // the instruction that sets them (A). Each set holds what the code would
  // move across.
  struct InsertPoints {
    MachineBasicBlock::iterator A, B;
  };
  SmallVector<InsertPoints, 8> Points;
  MachineInstrDependencySet DepA(MF, nullptr, nullptr);
  MachineInstrDependencySet DepB(MF, nullptr, nullptr);
  for (MachineBasicBlock *P : Preds) {
    MachineBasicBlock::iterator B = P->getFirstTerminator(), A = B;
    BranchInfo BI = analyzeBranch(*P);
    if (!BI.Unanalysable && !BI.Cond.empty()) {
      if (B == P->end())
        VELMOR_INTERNAL_ERROR("Not supposed.");
      int UseIdx = B->findRegisterUseOperandIdx(FlagsReg, false, TRI);
      if (UseIdx < 0)
        VELMOR_INTERNAL_ERROR("Not supposed");
      if (!B->getOperand(UseIdx).isUndef()) {
        for (MachineBasicBlock::iterator I = B; I != P->begin();) {
          --I;
          if (I->definesRegister(FlagsReg, TRI)) {
            A = I;
            break;
          }
        }
      }
    }
    Points.push_back({A, B});
    DepA.recordDependency(A, P->end(), true);
    DepB.recordDependency(B, P->end(), true);
  }

  bool Changed = false;
  while (!Group.front()->empty()) {
    MachineBasicBlock::iterator X0It = firstRealInstr(*Group.front());
    if (X0It == Group.front()->end() || X0It->isTerminator())
      break;
    MachineInstr &X0 = *X0It;
    bool OkA = DepA.noneDependsOn(&X0, false);
    bool OkB = DepB.noneDependsOn(&X0, false);
    bool AllIdentical = true;
    for (MachineBasicBlock *G : Group.drop_front()) {
      MachineBasicBlock::iterator Xk = firstRealInstr(*G);
      if (Xk == G->end() || !Xk->isIdenticalTo(X0, MachineInstr::CheckDefs)) {
        AllIdentical = false;
        break;
      }
      OkA &= DepA.noneDependsOn(&*Xk, false);
      OkB &= DepB.noneDependsOn(&*Xk, false);
    }
    if (!AllIdentical || (!OkA && !OkB))
      break;

    // One copy per predecessor. It reads a register as undefined only when
    // every sibling's copy did; kill and dead flags are recomputed below.
    for (unsigned PI = 0; PI != Preds.size(); ++PI) {
      MachineBasicBlock *P = Preds[PI];
      MachineInstr *Copy = MF.CloneMachineInstr(&X0);
      Copy->setDebugLoc(DebugLoc());
      for (MachineBasicBlock *G : Group) {
        const MachineInstr &Xk = *firstRealInstr(*G);
        for (unsigned OI = 0, OE = Copy->getNumOperands(); OI != OE; ++OI) {
          MachineOperand &MO = Copy->getOperand(OI);
          if (MO.isReg() && MO.isUse() && MO.isUndef() &&
              !Xk.getOperand(OI).isUndef())
            MO.setIsUndef(false);
        }
      }
      MachineBasicBlock::iterator Where = OkA ? Points[PI].A : Points[PI].B;
      P->insert(insertionPoint(*P, Where), Copy);
      if (!OkA && Points[PI].A != Points[PI].B)
        DepA.recordDependency(Copy);
    }
    for (MachineBasicBlock *G : Group) {
      MachineInstr &Xk = *firstRealInstr(*G);
      G->erase(carryingDBG_VALUEs_begin(Xk).getIterator(),
               std::next(Xk.getIterator()));
    }
    ++NumHoisted;
    Changed = true;
  }
  if (!Changed)
    return false;

  for (MachineBasicBlock *G : Group) {
    recomputeLiveIns(*G);
    G->sortUniqueLiveIns();
  }
  for (MachineBasicBlock *P : Preds)
    recomputeLivenessFlags(*P);
  return true;
}
