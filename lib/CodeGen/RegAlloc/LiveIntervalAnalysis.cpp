//===- LiveIntervalAnalysis.cpp - Index-based live intervals --------------===//
//
// Liveness is solved per block over all tracked registers (no kill flag is
// trusted: the passes before allocation need not keep them), then each block
// is walked backwards to cut the ranges.
//
//===----------------------------------------------------------------------===//

#include "velmor/CodeGen/RegAlloc/LiveIntervalAnalysis.h"
#include "velmor/CodeGen/RegAlloc/VirtRegMap.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/BitVector.h"
#include "llvm/ADT/PostOrderIterator.h"
#include "llvm/ADT/SmallSet.h"
#include "llvm/CodeGen/LiveVariables.h"
#include "llvm/CodeGen/MachineDominators.h"
#include "llvm/CodeGen/MachineLoopInfo.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetRegisterInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"
#include "llvm/PassRegistry.h"
#include "llvm/Support/raw_ostream.h"

#include <algorithm>
#include <cmath>

using namespace llvm;
namespace velmor {

char LiveIntervals::ID = 0;

// Allocators require the analysis through LLVM's pass manager, which creates
// it from LLVM's registry; there "liveintervals" is LLVM's own analysis.
static RegisterPass<velmor::LiveIntervals>
    LLVMRegistration("velmor-liveintervals", "Live Interval Analysis", false,
                     true);
static RegisterVelmorPass
    Registration("liveintervals", "Live Interval Analysis",
                 velmor::callDefaultCtor<velmor::LiveIntervals>);

bool isMoveInstr(const MachineInstr &MI, unsigned &Src,
                         unsigned &Dst) {
  if (!MI.isCopy() || MI.getOperand(0).getSubReg() ||
      MI.getOperand(1).getSubReg())
    return false;
  Dst = MI.getOperand(0).getReg();
  Src = MI.getOperand(1).getReg();
  return true;
}

LiveIntervals::LiveIntervals() : MachineFunctionPass(ID) {}

void LiveIntervals::getAnalysisUsage(AnalysisUsage &AU) const {
  AU.setPreservesCFG();
  AU.addPreserved<MachineLoopInfo>();
  AU.addPreserved<MachineDominatorTree>();
  AU.addPreserved<LiveVariables>();
  MachineFunctionPass::getAnalysisUsage(AU);
}

void LiveIntervals::releaseMemory() {
  Intervals.clear();
  MI2Idx.clear();
  Idx2MI.clear();
  MBB2Idx.clear();
  Idx2MBB.clear();
}

bool LiveIntervals::runOnMachineFunction(MachineFunction &Fn) {
  analyze(Fn);
  return false;
}

void LiveIntervals::analyze(MachineFunction &Fn) {
  releaseMemory();
  MF = &Fn;
  MRI = &Fn.getRegInfo();
  TRI = Fn.getSubtarget().getRegisterInfo();
  computeNumbering();
  computeIntervals();
}

void LiveIntervals::computeNumbering() {
  unsigned Index = 0;
  MBB2Idx.assign(MF->getNumBlockIDs(), {0, 0});
  SmallVector<MachineInstr *, 4> Pending;
  for (MachineBasicBlock &MBB : *MF) {
    unsigned Start = Index;
    for (MachineInstr &MI : MBB) {
      if (MI.isDebugInstr()) {
        Pending.push_back(&MI);
        continue;
      }
      MI2Idx[&MI] = Index;
      for (MachineInstr *Dbg : Pending)
        MI2Idx[Dbg] = Index;
      Pending.clear();
      Idx2MI.push_back(&MI);
      Index += InstrSlots::NUM;
    }
    if (Index == Start) {
      // An empty block still owns one index.
      Idx2MI.push_back(nullptr);
      Index += InstrSlots::NUM;
    }
    // Debug values at the end of a block have no carrier; they take the
    // last index of the block.
    for (MachineInstr *Dbg : Pending)
      MI2Idx[Dbg] = Index - InstrSlots::NUM;
    Pending.clear();
    MBB2Idx[MBB.getNumber()] = {Start, Index - 1};
    Idx2MBB.push_back({Start, &MBB});
  }
}

namespace {
/// The registers an instruction reads and writes, as keys of the liveness
/// bit vectors: physical registers by number, virtual ones after them.
struct RegKeys {
  SmallVector<unsigned, 8> Uses;
  SmallVector<unsigned, 8> Defs;
};
} // namespace

void LiveIntervals::computeIntervals() {
  const unsigned NumPhys = TRI->getNumRegs();
  const unsigned NumKeys = NumPhys + MRI->getNumVirtRegs();
  auto KeyOf = [&](Register R) {
    return R.isVirtual() ? NumPhys + R.virtRegIndex() : unsigned(R);
  };
  auto RegOf = [&](unsigned Key) {
    return Key < NumPhys ? Key : unsigned(Register::index2VirtReg(Key - NumPhys));
  };
  auto Tracked = [&](MCRegister R) { return R && !MRI->isReserved(R); };
  auto AddPhys = [&](SmallVectorImpl<unsigned> &Keys, MCRegister R) {
    for (MCSubRegIterator S(R, TRI, /*IncludeSelf=*/true); S.isValid(); ++S)
      if (Tracked(*S))
        Keys.push_back(*S);
  };
  auto Collect = [&](const MachineInstr &MI, RegKeys &K) {
    K.Uses.clear();
    K.Defs.clear();
    for (const MachineOperand &MO : MI.operands()) {
      if (MO.isRegMask()) {
        for (unsigned R = 1; R != NumPhys; ++R)
          if (Tracked(R) && MO.clobbersPhysReg(R))
            K.Defs.push_back(R);
        continue;
      }
      if (!MO.isReg() || !MO.getReg())
        continue;
      Register R = MO.getReg();
      if (R.isPhysical()) {
        if (MO.readsReg())
          AddPhys(K.Uses, R.asMCReg());
        if (MO.isDef())
          AddPhys(K.Defs, R.asMCReg());
        continue;
      }
      if (MO.readsReg())
        K.Uses.push_back(KeyOf(R));
      if (MO.isDef())
        K.Defs.push_back(KeyOf(R));
    }
    for (SmallVectorImpl<unsigned> *V : {&K.Uses, &K.Defs}) {
      llvm::sort(*V);
      V->erase(std::unique(V->begin(), V->end()), V->end());
    }
  };

  // Upward-exposed uses and definitions per block.
  unsigned NumBlocks = MF->getNumBlockIDs();
  std::vector<BitVector> Gen(NumBlocks), Kill(NumBlocks), LiveIn(NumBlocks),
      LiveOut(NumBlocks);
  RegKeys K;
  for (MachineBasicBlock &MBB : *MF) {
    BitVector &G = Gen[MBB.getNumber()], &D = Kill[MBB.getNumber()];
    G.resize(NumKeys);
    D.resize(NumKeys);
    for (const MachineBasicBlock::RegisterMaskPair &P : MBB.liveins())
      for (MCSubRegIterator S(P.PhysReg, TRI, true); S.isValid(); ++S)
        if (Tracked(*S))
          G.set(*S);
    for (const MachineInstr &MI : MBB) {
      if (MI.isDebugInstr())
        continue;
      Collect(MI, K);
      for (unsigned U : K.Uses)
        if (!D.test(U))
          G.set(U);
      for (unsigned Def : K.Defs)
        D.set(Def);
    }
    LiveIn[MBB.getNumber()] = G;
    LiveOut[MBB.getNumber()].resize(NumKeys);
  }
  ReversePostOrderTraversal<MachineFunction *> RPOT(MF);
  SmallVector<MachineBasicBlock *, 16> Order(RPOT.begin(), RPOT.end());
  // Blocks that cannot be reached still get their own liveness.
  for (MachineBasicBlock &MBB : *MF)
    if (!is_contained(Order, &MBB))
      Order.push_back(&MBB);
  for (bool Changed = true; Changed;) {
    Changed = false;
    for (MachineBasicBlock *MBB : llvm::reverse(Order)) {
      unsigned N = MBB->getNumber();
      BitVector Out(NumKeys);
      for (MachineBasicBlock *Succ : MBB->successors())
        Out |= LiveIn[Succ->getNumber()];
      if (Out == LiveOut[N])
        continue;
      LiveOut[N] = Out;
      BitVector In = Out;
      In.reset(Kill[N]);
      In |= Gen[N];
      if (In != LiveIn[N]) {
        LiveIn[N] = std::move(In);
        Changed = true;
      }
    }
  }

  // Value numbers: one per defining instruction; ranges that enter a block
  // belong to the single definition of the register or, with several, to a
  // value of unknown definition.
  DenseMap<std::pair<unsigned, const MachineInstr *>, VNInfo *> DefVNs;
  DenseMap<unsigned, VNInfo *> JoinVNs;
  auto IntervalOf = [&](unsigned Key) -> LiveInterval & {
    return getOrCreateInterval(RegOf(Key));
  };
  auto DefVN = [&](unsigned Key, MachineInstr &MI) {
    VNInfo *&VN = DefVNs[{Key, &MI}];
    if (!VN) {
      unsigned Src, Dst;
      VN = IntervalOf(Key).getNextValue(
          InstrSlots::getDefIndex(getInstructionIndex(&MI)),
          isMoveInstr(MI, Src, Dst) ? &MI : nullptr);
    }
    return VN;
  };
  auto EnteringVN = [&](unsigned Key) {
    VNInfo *&VN = JoinVNs[Key];
    if (VN)
      return VN;
    Register R = RegOf(Key);
    if (R.isVirtual())
      if (MachineInstr *Def = MRI->getUniqueVRegDef(R))
        if (!Def->isDebugInstr())
          return VN = DefVN(Key, *Def);
    VN = IntervalOf(Key).getNextValue(VNInfo::UnknownDef, nullptr);
    VN->hasPHIKill = true;
    return VN;
  };

  DenseMap<unsigned, unsigned> Live;
  for (MachineBasicBlock &MBB : *MF) {
    unsigned N = MBB.getNumber();
    Live.clear();
    for (unsigned Key : LiveOut[N].set_bits())
      Live[Key] = MBB2Idx[N].second + 1;
    for (MachineInstr &MI : llvm::reverse(MBB)) {
      if (MI.isDebugInstr())
        continue;
      unsigned Base = getInstructionIndex(&MI);
      Collect(MI, K);
      for (unsigned Def : K.Defs) {
        auto It = Live.find(Def);
        unsigned End = It == Live.end() ? Base + InstrSlots::STORE : It->second;
        if (It != Live.end())
          Live.erase(It);
        IntervalOf(Def).addRange(
            LiveRange(Base + InstrSlots::DEF, End, DefVN(Def, MI)));
      }
      for (unsigned U : K.Uses)
        Live.try_emplace(U, Base + InstrSlots::DEF);
    }
    for (auto &[Key, End] : Live)
      IntervalOf(Key).addRange(
          LiveRange(MBB2Idx[N].first, End, EnteringVN(Key)));
  }

  // Every virtual register referenced outside debug values has an interval.
  for (unsigned I = 0, E = MRI->getNumVirtRegs(); I != E; ++I) {
    Register R = Register::index2VirtReg(I);
    if (!MRI->reg_nodbg_empty(R))
      getOrCreateInterval(R);
  }
}

bool LiveIntervals::isReMaterializable(const LiveInterval &LI,
                                       bool &IsLoad) const {
  IsLoad = false;
  if (!LI.getNumValNums())
    return false;
  const TargetInstrInfo *TII = MF->getSubtarget().getInstrInfo();
  for (unsigned V = 0, E = LI.getNumValNums(); V != E; ++V) {
    const VNInfo *VN = LI.getValNumInfo(V);
    MachineInstr *Def =
        VN->hasDefiningInstr() ? getInstructionFromIndex(VN->def) : nullptr;
    if (!Def || !TII->isTriviallyReMaterializable(*Def))
      return false;
    IsLoad |= Def->mayLoad();
  }
  return true;
}

LiveInterval &LiveIntervals::getInterval(unsigned Reg) {
  auto It = Intervals.find(Reg);
  if (It == Intervals.end())
    VELMOR_INTERNAL_ERROR("Interval does not exist for register");
  return *It->second;
}

LiveInterval &LiveIntervals::getOrCreateInterval(unsigned Reg) {
  std::unique_ptr<LiveInterval> &LI = Intervals[Reg];
  if (!LI) {
    if (Register::isPhysicalRegister(Reg) &&
        (Reg >= TRI->getNumRegs() || MRI->isReserved(Reg))) {
      Intervals.erase(Reg);
      VELMOR_INTERNAL_ERROR(
          "Create an interval for an analysis target register only.");
    }
    LI = std::make_unique<LiveInterval>(
        Reg, Register::isPhysicalRegister(Reg) ? HUGE_VALF : 0.0f);
  }
  return *LI;
}

unsigned
LiveIntervals::getInstructionIndex(const MachineInstr *MI) const {
  auto It = MI2Idx.find(MI);
  if (It == MI2Idx.end())
    VELMOR_INTERNAL_ERROR("instruction not in maps");
  return It->second;
}

MachineInstr *
LiveIntervals::getInstructionFromIndex(unsigned Index) const {
  unsigned I = Index / InstrSlots::NUM;
  return I < Idx2MI.size() ? Idx2MI[I] : nullptr;
}

unsigned
LiveIntervals::getMBBStartIdx(const MachineBasicBlock *MBB) const {
  return MBB2Idx[MBB->getNumber()].first;
}

unsigned
LiveIntervals::getMBBEndIdx(const MachineBasicBlock *MBB) const {
  return MBB2Idx[MBB->getNumber()].second;
}

MachineBasicBlock *LiveIntervals::getMBBFromIndex(unsigned Index) const {
  auto It = std::upper_bound(
      Idx2MBB.begin(), Idx2MBB.end(), Index,
      [](unsigned I, const std::pair<unsigned, MachineBasicBlock *> &P) {
        return I < P.first;
      });
  if (It == Idx2MBB.begin() || Index > getMBBEndIdx(std::prev(It)->second))
    VELMOR_INTERNAL_ERROR("index does not correspond to an MBB");
  return std::prev(It)->second;
}

bool LiveIntervals::findLiveInMBBs(
    const LiveRange &R, SmallVectorImpl<MachineBasicBlock *> &MBBs) const {
  auto It = std::lower_bound(
      Idx2MBB.begin(), Idx2MBB.end(), R.start,
      [](const std::pair<unsigned, MachineBasicBlock *> &P, unsigned I) {
        return P.first < I;
      });
  bool Found = false;
  for (; It != Idx2MBB.end() && It->first < R.end; ++It) {
    MBBs.push_back(It->second);
    Found = true;
  }
  return Found;
}

bool LiveIntervals::conflictsWithPhysRegDef(const LiveInterval &LI,
                                            unsigned Reg) const {
  for (const LiveRange &R : LI)
    for (unsigned Index = InstrSlots::getBaseIndex(R.start); Index < R.end;
         Index += InstrSlots::NUM)
      if (MachineInstr *MI = getInstructionFromIndex(Index))
        if (MI->modifiesRegister(Reg, TRI))
          return true;
  return false;
}

bool LiveIntervals::conflictsWithPhysRegDef(const LiveInterval &LI,
                                            const VirtRegMap &VRM,
                                            unsigned Reg,
                                            const MachineInstr *Skip) const {
  for (const LiveRange &R : LI)
    for (unsigned Index = InstrSlots::getBaseIndex(R.start); Index < R.end;
         Index += InstrSlots::NUM) {
      MachineInstr *MI = getInstructionFromIndex(Index);
      if (!MI || MI == Skip)
        continue;
      for (const MachineOperand &MO : MI->operands()) {
        if (MO.isRegMask() && MO.clobbersPhysReg(Reg))
          return true;
        if (!MO.isReg() || !MO.getReg())
          continue;
        unsigned R = MO.getReg();
        if (Register::isVirtualRegister(R)) {
          if (!VRM.isAssignedReg(R))
            continue;
          R = VRM.getPhys(R);
        }
        if (R && TRI->regsOverlap(R, Reg))
          return true;
      }
    }
  return false;
}

void LiveIntervals::RemoveMachineInstrFromMaps(MachineInstr *MI) {
  auto It = MI2Idx.find(MI);
  if (It == MI2Idx.end())
    return;
  unsigned I = It->second / InstrSlots::NUM;
  if (!MI->isDebugInstr() && I < Idx2MI.size() && Idx2MI[I] == MI)
    Idx2MI[I] = nullptr;
  MI2Idx.erase(It);
}

std::vector<LiveInterval *>
LiveIntervals::addIntervalsForSpills(LiveInterval &LI,
                                             VirtRegMap &VRM) {
  std::vector<LiveInterval *> Added;
  int Slot = VRM.getStackSlot(LI.reg);
  if (Slot == VirtRegMap::NO_STACK_SLOT)
    Slot = VRM.assignVirt2StackSlot(LI.reg);
  const TargetRegisterClass *RC = MRI->getRegClass(LI.reg);

  SmallVector<MachineInstr *, 8> Users;
  for (MachineInstr &MI : MRI->reg_instructions(LI.reg))
    if (!is_contained(Users, &MI))
      Users.push_back(&MI);
  for (MachineInstr *MI : Users) {
    if (MI->isDebugInstr()) {
      // The register no longer holds the value everywhere: the debug value
      // loses its location.
      for (MachineOperand &MO : MI->operands())
        if (MO.isReg() && MO.getReg() == LI.reg)
          MO.setReg(0);
      continue;
    }
    Register New = MRI->createVirtualRegister(RC);
    bool Reads = false, Writes = false;
    for (MachineOperand &MO : MI->operands()) {
      if (!MO.isReg() || MO.getReg() != LI.reg)
        continue;
      MO.setReg(New);
      Reads |= MO.readsReg();
      Writes |= MO.isDef();
    }
    unsigned Base = getInstructionIndex(MI);
    LiveInterval &NewLI = getOrCreateInterval(New);
    NewLI.weight = HUGE_VALF;
    unsigned Start = Base + (Reads ? InstrSlots::LOAD : InstrSlots::DEF);
    unsigned End = Base + (Writes ? InstrSlots::STORE : InstrSlots::DEF);
    NewLI.addRange(LiveRange(
        Start, End, NewLI.getNextValue(Base + InstrSlots::DEF, nullptr)));
    VRM.grow();
    VRM.assignVirt2StackSlot(New, Slot);
    Added.push_back(&NewLI);
  }
  return Added;
}

void LiveIntervals::print(raw_ostream &OS, const Module *) const {
  OS << "********** INTERVALS **********\n";
  for (const auto &[Reg, LI] : Intervals) {
    LI->print(OS, TRI);
    OS << '\n';
  }
}

} // namespace velmor
