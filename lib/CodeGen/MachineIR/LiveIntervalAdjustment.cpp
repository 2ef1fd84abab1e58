//===- LiveIntervalAdjustment.cpp - Keeping register liveness right -------===//

#include "velmor/CodeGen/MachineIR/LiveIntervalAdjustment.h"
#include "velmor/CodeGen/MachineIR/MachineBasicBlockAdditions.h"
#include "velmor/CodeGen/MachineIR/MachineInstrAdditions.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineInstr.h"
#include "llvm/CodeGen/TargetRegisterInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"

#include <deque>

using namespace llvm;

namespace velmor {

namespace {
/// What a step of the backward walk found.
enum class WalkStep { Continue, Done };

/// Walks backwards from each work-list entry (a block and the instruction
/// the walk starts before) and, at a block start, hands the block to the
/// caller to queue predecessors.
class BackwardWalk {
  MachineInstr &MI;
  std::deque<std::pair<MachineBasicBlock *, MachineBasicBlock::iterator>>
      WorkList;

public:
  SmallPtrSet<MachineBasicBlock *, 4> Visited;

  explicit BackwardWalk(MachineInstr &MI) : MI(MI) {
    WorkList.emplace_back(MI.getParent(), MI.getIterator());
  }

  void push(MachineBasicBlock *MBB) {
    Visited.insert(MBB);
    WorkList.emplace_back(MBB, MBB->end());
  }

  template <typename VisitT, typename StartT>
  void run(VisitT Visit, StartT ReachedStart) {
    for (bool First = true; !WorkList.empty(); First = false) {
      auto [MBB, Start] = WorkList.front();
      WorkList.pop_front();
      bool Done = false;
      for (auto I = Start; I != MBB->begin() && !Done;) {
        MachineInstr &Prev = *--I;
        if (!First && &Prev == &MI)
          VELMOR_INTERNAL_ERROR("Not supposed.");
        Done = Visit(Prev) == WalkStep::Done;
      }
      if (!Done)
        ReachedStart(*MBB);
    }
  }
};
} // namespace

static const TargetRegisterInfo &registerInfo(const MachineInstr &MI) {
  return *MI.getMF()->getSubtarget().getRegisterInfo();
}

static void checkNotReserved(const MachineInstr &MI, unsigned Reg) {
  const MachineFunction &MF = *MI.getMF();
  if (registerInfo(MI).getReservedRegs(MF).test(Reg))
    VELMOR_INTERNAL_ERROR("Not supported.");
}

static bool definesExactly(const MachineInstr &MI, unsigned Reg) {
  return llvm::any_of(MI.operands(), [&](const MachineOperand &MO) {
    return MO.isReg() && MO.isDef() && MO.getReg() == Reg;
  });
}

static bool readsExactly(const MachineInstr &MI, unsigned Reg) {
  return llvm::any_of(MI.operands(), [&](const MachineOperand &MO) {
    return MO.isReg() && MO.readsReg() && MO.getReg() == Reg;
  });
}

void shortenLiveInterval(MachineInstr *MI, unsigned Reg) {
  checkNotReserved(*MI, Reg);
  const TargetRegisterInfo &TRI = registerInfo(*MI);
  SmallVector<MachineInstr *, 4> DebugReaders;
  BackwardWalk Walk(*MI);
  Walk.run(
      [&](MachineInstr &I) {
        if (definesExactly(I, Reg)) {
          I.addRegisterDead(Reg, &TRI);
          return WalkStep::Done;
        }
        if (!readsExactly(I, Reg))
          return WalkStep::Continue;
        if (isDebugValue(I)) {
          DebugReaders.push_back(&I);
          return WalkStep::Continue;
        }
        return I.addRegisterKilled(Reg, &TRI) ? WalkStep::Done
                                              : WalkStep::Continue;
      },
      [&](MachineBasicBlock &MBB) {
        if (!MBB.isLiveIn(Reg))
          VELMOR_INTERNAL_ERROR("Not a live in!");
        MBB.removeLiveIn(Reg);
        for (MachineBasicBlock *Pred : MBB.predecessors()) {
          if (Walk.Visited.count(Pred) ||
              llvm::any_of(Pred->successors(),
                           [&](const MachineBasicBlock *Succ) {
                             return Succ->isLiveIn(Reg);
                           }))
            continue;
          if (isLiveOut(*Pred, Reg))
            Walk.push(Pred);
        }
      });
  MachineFunction &MF = *MI->getMF();
  for (MachineInstr *D : llvm::reverse(DebugReaders))
    MF.deleteMachineInstr(removeFromParent(*D, false));
}

void extendLiveInterval(MachineInstr *MI, unsigned Reg) {
  checkNotReserved(*MI, Reg);
  BackwardWalk Walk(*MI);
  Walk.run(
      [&](MachineInstr &I) {
        if (definesExactly(I, Reg)) {
          MachineOperand *Dead = I.findRegisterDefOperand(Reg, true);
          if (!Dead)
            VELMOR_INTERNAL_ERROR("Not supposed.");
          Dead->setIsDead(false);
          return WalkStep::Done;
        }
        MachineOperand *Kill = I.findRegisterUseOperand(Reg, true);
        if (!Kill)
          return WalkStep::Continue;
        Kill->setIsKill(false);
        return WalkStep::Done;
      },
      [&](MachineBasicBlock &MBB) {
        // A block reached again on another path already has the live-in.
        if (!MBB.isLiveIn(Reg)) {
          MBB.addLiveIn(Reg);
          MBB.sortUniqueLiveIns();
        }
        for (MachineBasicBlock *Pred : MBB.predecessors())
          if (!Walk.Visited.count(Pred) && !isLiveOut(*Pred, Reg))
            Walk.push(Pred);
      });
}

void rewriteDbgValuesInRange(
    unsigned Start, unsigned End, unsigned OldReg, unsigned NewReg,
    std::map<unsigned, std::vector<MachineInstr *>> &DbgValues) {
  if (Start >= End)
    return;
  auto First = DbgValues.lower_bound(Start);
  auto Last = DbgValues.lower_bound(End);
  for (auto It = First; It != Last; ++It) {
    for (MachineInstr *DV : It->second) {
      if (llvm::any_of(DV->operands(), [](const MachineOperand &MO) {
            return MO.isReg() && MO.isImplicit();
          }))
        VELMOR_INTERNAL_ERROR(
            "StackObjectOffsetAdjuster ran before RALinScan?");
      unsigned NumOps = DV->getNumOperands();
      for (unsigned I = 2; I <= NumOps; I += 2) {
        if (I >= NumOps || !DV->getOperand(I).isImm())
          VELMOR_INTERNAL_ERROR("Invalid debug value operand.");
        MachineOperand &Loc = DV->getOperand(I - 1);
        if (Loc.isReg() && Loc.getReg() == OldReg)
          Loc.setReg(NewReg);
      }
    }
  }
  DbgValues.erase(First, Last);
}

} // namespace velmor
