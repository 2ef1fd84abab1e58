//===- MachineBasicBlockAdditions.cpp - Block queries and edits -----------===//

#include "velmor/CodeGen/MachineIR/MachineBasicBlockAdditions.h"
#include "velmor/CodeGen/MachineIR/MachineInstrAdditions.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Target/VelmorRegisterHooks.h"
#include "velmor/Target/VelmorTargetMachine.h"

#include "llvm/CodeGen/MachineFrameInfo.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/CodeGen/RegisterScavenging.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetRegisterInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"
#include "llvm/IR/BasicBlock.h"

using namespace llvm;

namespace velmor {

unsigned effectiveSize(const MachineBasicBlock &MBB,
                       bool UpToFirstTerminator) {
  unsigned Size = 0;
  for (const MachineInstr &MI : MBB) {
    if (UpToFirstTerminator && MI.isTerminator())
      break;
    if (!isDebugValue(MI) && !MI.isImplicitDef() && !isPlaceHolder(MI))
      ++Size;
  }
  return Size;
}

const MachineBasicBlock *skipEmptyBlocks(const MachineBasicBlock &MBB) {
  const MachineFunction &MF = *MBB.getParent();
  for (auto I = MBB.getIterator(); I != MF.end(); ++I)
    if (!I->empty())
      return &*I;
  return nullptr;
}

std::string getName(const MachineBasicBlock &MBB) {
  const BasicBlock *BB = MBB.getBasicBlock();
  return BB ? BB->getName().str() : std::string();
}

/// Whether reserved register \p Reg is read in a successor path of \p MBB
/// before it is written.
static bool isReservedLiveOut(const MachineBasicBlock &MBB, unsigned Reg) {
  const MachineFunction &MF = *MBB.getParent();
  const TargetRegisterInfo *TRI = MF.getSubtarget().getRegisterInfo();
  const VelmorRegisterHooks *Hooks =
      static_cast<const VelmorTargetMachine &>(MF.getTarget())
          .getRegisterHooks(MF.getFunction());
  if (!Hooks || !Hooks->isReservedAndFullyModeled(Reg, MF))
    VELMOR_INTERNAL_ERROR("Not supposed.");

  SmallVector<const MachineBasicBlock *, 8> WorkList{&MBB};
  SmallPtrSet<const MachineBasicBlock *, 8> Visited;
  while (!WorkList.empty()) {
    const MachineBasicBlock *Block = WorkList.pop_back_val();
    for (const MachineBasicBlock *Succ : Block->successors()) {
      if (!Visited.insert(Succ).second)
        continue;
      bool Redefined = false;
      for (const MachineInstr &MI : *Succ) {
        if (isDebugValue(MI))
          continue;
        if (MI.readsRegister(Reg, TRI))
          return true;
        if (MI.modifiesRegister(Reg, TRI)) {
          Redefined = true;
          break;
        }
      }
      if (!Redefined)
        WorkList.push_back(Succ);
    }
  }
  return false;
}

bool isLiveOut(const MachineBasicBlock &MBB, unsigned Reg) {
  const MachineFunction &MF = *MBB.getParent();
  const TargetRegisterInfo *TRI = MF.getSubtarget().getRegisterInfo();
  if (TRI->getReservedRegs(MF).test(Reg))
    return isReservedLiveOut(MBB, Reg);
  // The scavenger only reads the block.
  auto &Block = const_cast<MachineBasicBlock &>(MBB);
  RegScavenger RS;
  RS.enterBasicBlock(Block);
  if (!Block.empty())
    RS.forward(std::prev(Block.end()));
  return RS.isRegUsed(Reg);
}

BitVector computeLiveIns(const MachineBasicBlock &MBB, const BitVector &Live) {
  const MachineFunction *MF = MBB.getParent();
  if (!MF)
    VELMOR_INTERNAL_ERROR("Not supposed.");
  const TargetRegisterInfo *TRI = MF->getSubtarget().getRegisterInfo();
  BitVector Pristine = MF->getFrameInfo().getPristineRegs(*MF);
  BitVector Reserved = TRI->getReservedRegs(*MF);
  BitVector LiveIns(TRI->getNumRegs());
  for (unsigned Reg : Live.set_bits()) {
    if (Reg == 0 || Reg >= TRI->getNumRegs() || Pristine.test(Reg) ||
        Reserved.test(Reg))
      continue;
    bool SuperLive = false;
    for (MCSuperRegIterator Super(Reg, TRI); Super.isValid(); ++Super)
      if (*Super < Live.size() && Live.test(*Super))
        SuperLive = true;
    if (!SuperLive)
      LiveIns.set(Reg);
  }
  return LiveIns;
}

void setLiveIns(MachineBasicBlock &MBB, const BitVector &Live) {
  if (!MBB.livein_empty())
    VELMOR_INTERNAL_ERROR("Not supposed.");
  // The vector must outlive the loop: a range over the bits of a temporary
  // would read freed storage.
  BitVector LiveIns = computeLiveIns(MBB, Live);
  for (unsigned Reg : LiveIns.set_bits())
    MBB.addLiveIn(Reg);
}

DebugLoc findDebugLoc(MachineBasicBlock &MBB,
                      MachineBasicBlock::iterator Pos) {
  if (Pos != MBB.end() && !isDebugValue(*Pos))
    return Pos->getDebugLoc();
  if (Pos == MBB.begin())
    return DebugLoc();
  const MachineInstr &Prev = *std::prev(Pos);
  if (!isDebugValue(Prev))
    return Prev.getDebugLoc();
  if (Pos != MBB.end())
    VELMOR_INTERNAL_ERROR("Don't insert an instruction between DebugValues.");
  return DebugLoc();
}

void eraseDebugValuesReferencing(MachineBasicBlock &MBB, unsigned Reg,
                                 MachineBasicBlock::iterator First,
                                 MachineBasicBlock::iterator Last) {
  const TargetRegisterInfo *TRI =
      MBB.getParent()->getSubtarget().getRegisterInfo();
  for (MachineBasicBlock::iterator I = First; I != Last;) {
    MachineInstr &MI = *I++;
    if (isDebugValue(MI) && MI.readsRegister(Reg, TRI))
      MI.eraseFromParent();
  }
}

/// Moves the incoming pairs of \p PHI from the single block of \p Preds to
/// \p NewBlock: the last such pair gets the new block, the others go.
static void retargetPHI(MachineInstr &PHI,
                        const SmallPtrSetImpl<MachineBasicBlock *> &Preds,
                        MachineBasicBlock *NewBlock) {
  bool Moved = false;
  for (int I = PHI.getNumOperands() - 2; I >= 1; I -= 2) {
    MachineOperand &Block = PHI.getOperand(I + 1);
    if (!Preds.count(Block.getMBB()))
      continue;
    if (!Moved) {
      Block.setMBB(NewBlock);
      Moved = true;
      continue;
    }
    PHI.RemoveOperand(I + 1);
    PHI.RemoveOperand(I);
  }
}

/// Moves the incoming pairs of \p PHI from the blocks of \p Preds into a new
/// PHI at the end of \p NewBlock, which \p PHI then reads from there.
static void splitPHI(MachineInstr &PHI,
                     const SmallPtrSetImpl<MachineBasicBlock *> &Preds,
                     MachineBasicBlock *NewBlock) {
  MachineFunction &MF = *NewBlock->getParent();
  MachineRegisterInfo &MRI = MF.getRegInfo();
  const TargetInstrInfo &TII = *MF.getSubtarget().getInstrInfo();
  Register Result = PHI.getOperand(0).getReg();
  Register NewReg = MRI.createVirtualRegister(MRI.getRegClass(Result));
  MachineInstrBuilder NewPHI =
      BuildMI(*NewBlock, NewBlock->end(), PHI.getDebugLoc(),
              TII.get(TargetOpcode::PHI), NewReg);
  SmallPtrSet<MachineBasicBlock *, 8> Added;
  for (unsigned I = 1; I < PHI.getNumOperands();) {
    MachineBasicBlock *From = PHI.getOperand(I + 1).getMBB();
    if (!Preds.count(From)) {
      I += 2;
      continue;
    }
    if (Added.insert(From).second)
      NewPHI.addReg(PHI.getOperand(I).getReg(), 0,
                    PHI.getOperand(I).getSubReg())
          .addMBB(From);
    PHI.RemoveOperand(I + 1);
    PHI.RemoveOperand(I);
  }
  MachineInstrBuilder(MF, PHI).addReg(NewReg).addMBB(NewBlock);
}

/// Whether \p MBB may run on into the next block in layout without a
/// branch. An explicit branch to that block does not count: a block placed
/// between them takes nothing from it.
static bool mayFallThrough(MachineBasicBlock &MBB) {
  const TargetInstrInfo &TII = *MBB.getParent()->getSubtarget().getInstrInfo();
  MachineBasicBlock *TBB = nullptr, *FBB = nullptr;
  SmallVector<MachineOperand, 4> Cond;
  if (TII.analyzeBranch(MBB, TBB, FBB, Cond))
    return MBB.empty() || !MBB.back().isBarrier();
  return !TBB || (!FBB && !Cond.empty());
}

MachineBasicBlock *
splitEntryFor(MachineBasicBlock &MBB,
              const SmallPtrSetImpl<MachineBasicBlock *> &Preds) {
  MachineFunction &MF = *MBB.getParent();
  if (Preds.empty() || Preds.size() >= MBB.pred_size() ||
      MBB.getIterator() == MF.begin())
    VELMOR_INTERNAL_ERROR("Not supposed.");
  MachineBasicBlock *Prev = &*std::prev(MBB.getIterator());
  if (!Preds.count(Prev) && mayFallThrough(*Prev))
    return nullptr;

  MachineBasicBlock *NewBlock = MF.CreateMachineBasicBlock(MBB.getBasicBlock());
  MF.insert(MBB.getIterator(), NewBlock);
  for (const MachineBasicBlock::RegisterMaskPair &LI : MBB.liveins())
    NewBlock->addLiveIn(LI);
  NewBlock->addSuccessor(&MBB);
  for (MachineBasicBlock *Pred : Preds)
    Pred->ReplaceUsesOfBlockWith(&MBB, NewBlock);

  for (MachineInstr &PHI : MBB.phis()) {
    if (Preds.size() == 1)
      retargetPHI(PHI, Preds, NewBlock);
    else
      splitPHI(PHI, Preds, NewBlock);
  }
  return NewBlock;
}

} // namespace velmor
