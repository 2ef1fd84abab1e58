//===- SimpleRegisterCoalescing.cpp - Copy coalescing before allocation ---===//
//
// A copy is joined when the live intervals of its source and destination
// are disjoint, or overlap only where the destination holds the value the
// copy gave it and the source still holds the value it copied. Between two
// virtual registers of one class the source disappears into the
// destination; with an allocatable physical register the virtual register
// disappears into the physical one, unless that would tie the physical
// register down over a long, sparsely used range or a register overlapping
// it lives there. A virtual register that only holds a copy of a reserved
// register the target models fully becomes that register.
//
//===----------------------------------------------------------------------===//

#include "velmor/CodeGen/RegAlloc/SimpleRegisterCoalescing.h"
#include "velmor/CodeGen/RegAlloc/LiveIntervalAnalysis.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Target/OptionLookup.h"
#include "velmor/Target/VelmorPassConfig.h"
#include "velmor/Target/VelmorRegisterHooks.h"
#include "velmor/Target/VelmorTargetMachine.h"

#include "llvm/ADT/SmallSet.h"
#include "llvm/ADT/Statistic.h"
#include "llvm/CodeGen/MachineDominators.h"
#include "llvm/CodeGen/MachineLoopInfo.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/CodeGen/Passes.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetRegisterInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/raw_ostream.h"

#include <cfloat>
#include <cmath>

using namespace llvm;
namespace velmor {

#define DEBUG_TYPE "regcoalescing"

STATISTIC(numJoins, "Number of interval joins performed");
STATISTIC(numPeep, "Number of identity moves eliminated after coalescing");
STATISTIC(numAborts, "Number of times interval joining aborted");

static cl::opt<bool> NewHeuristic("new-coalescer-heuristic",
                                  cl::desc("Use new coalescer heuristic"),
                                  cl::init(false));
static cl::opt<bool> PhysJoin(
    "coalesce-phys-copies",
    cl::desc("Coalesce copies from/to physreg (default=true)"),
    cl::init(true));

// libLLVM-14 registers "join-liveintervals" with this meaning; its object is
// read.
static bool joiningEnabled() {
  return getBoolOption("join-liveintervals", true);
}

char SimpleRegisterCoalescing::ID = 0;

static RegisterPass<SimpleRegisterCoalescing>
    LLVMRegistration("simple-register-coalescing",
                     "Simple Register Coalescing");
static RegisterVelmorPass
    Registration("simple-register-coalescing", "Simple Register Coalescing",
                 callDefaultCtor<SimpleRegisterCoalescing>);

FunctionPass *createSimpleRegisterCoalescer() {
  return new SimpleRegisterCoalescing();
}

bool CopyRecSort::operator()(const CopyRec &L, const CopyRec &R) const {
  if (L.LoopDepth != R.LoopDepth)
    return L.LoopDepth < R.LoopDepth;
  return !L.isBackEdge && R.isBackEdge;
}

SimpleRegisterCoalescing::SimpleRegisterCoalescing()
    : MachineFunctionPass(ID) {}

void SimpleRegisterCoalescing::getAnalysisUsage(AnalysisUsage &AU) const {
  AU.addPreserved<velmor::LiveIntervals>();
  AU.addPreserved<MachineLoopInfo>();
  AU.addPreserved<MachineDominatorTree>();
  AU.addPreservedID(PHIEliminationID);
  AU.addPreservedID(TwoAddressInstructionPassID);
  AU.addRequired<velmor::LiveIntervals>();
  AU.addRequired<MachineLoopInfo>();
  MachineFunctionPass::getAnalysisUsage(AU);
}

bool SimpleRegisterCoalescing::runOnMachineFunction(MachineFunction &Fn) {
  coalesce(Fn, getAnalysis<velmor::LiveIntervals>(),
           getAnalysis<MachineLoopInfo>());
  return true;
}

void SimpleRegisterCoalescing::coalesce(MachineFunction &Fn,
                                        LiveIntervals &Intervals,
                                        const MachineLoopInfo &LoopInfo) {
  MF = &Fn;
  MRI = &Fn.getRegInfo();
  TRI = Fn.getSubtarget().getRegisterInfo();
  TII = Fn.getSubtarget().getInstrInfo();
  LIs = &Intervals;
  Loops = &LoopInfo;
  Allocatable = TRI->getAllocatableSet(Fn);
  ClassSizes.clear();

  if (joiningEnabled())
    joinIntervals();
  rewrite();
  computeSpillWeights();
  JoinedCopies.clear();
}

void SimpleRegisterCoalescing::print(raw_ostream &OS, const Module *M) const {
  if (LIs)
    LIs->print(OS, M);
}

void SimpleRegisterCoalescing::joinIntervals() {
  if (NewHeuristic)
    JoinQueue = std::make_unique<decltype(JoinQueue)::element_type>();

  std::vector<CopyRec> TryAgain;
  if (Loops->begin() == Loops->end()) {
    for (MachineBasicBlock &MBB : *MF)
      CopyCoalesceInMBB(&MBB, TryAgain);
  } else {
    // Deeper loops first; blocks of one depth by number.
    std::vector<std::pair<unsigned, MachineBasicBlock *>> Blocks;
    for (MachineBasicBlock &MBB : *MF)
      Blocks.push_back({Loops->getLoopDepth(&MBB), &MBB});
    llvm::sort(Blocks, [](const auto &L, const auto &R) {
      if (L.first != R.first)
        return L.first > R.first;
      return L.second->getNumber() < R.second->getNumber();
    });
    for (auto &[Depth, MBB] : Blocks)
      CopyCoalesceInMBB(MBB, TryAgain);
  }

  if (!JoinQueue) {
    // Copies deferred by the first pass may have become joinable; sweep
    // while a sweep resolves any of them.
    for (bool Progress = true; Progress;) {
      Progress = false;
      for (CopyRec &Rec : TryAgain) {
        if (!Rec.MI)
          continue;
        bool Again = false;
        if (JoinCopy(Rec, Again) || !Again) {
          Rec.MI = nullptr;
          Progress = true;
        }
      }
    }
    return;
  }

  SmallVector<CopyRec, 16> Retry;
  for (;;) {
    bool Progress = false;
    while (!JoinQueue->empty()) {
      CopyRec Rec = JoinQueue->top();
      JoinQueue->pop();
      bool Again = false;
      if (JoinCopy(Rec, Again))
        Progress = true;
      else if (Again)
        Retry.push_back(Rec);
    }
    if (!Progress)
      break;
    while (!Retry.empty())
      JoinQueue->push(Retry.pop_back_val());
  }
  JoinQueue.reset();
}

void SimpleRegisterCoalescing::CopyCoalesceInMBB(
    MachineBasicBlock *MBB, std::vector<CopyRec> &TryAgain) {
  unsigned Depth = Loops->getLoopDepth(MBB);
  std::vector<CopyRec> EmptySrc, Phys, Virt;
  for (MachineInstr &MI : *MBB) {
    unsigned Src, Dst;
    if (!isMoveInstr(MI, Src, Dst))
      continue;
    bool Physical = Register::isPhysicalRegister(Src) ||
                    Register::isPhysicalRegister(Dst);
    if (JoinQueue) {
      if (PhysJoin || !Physical)
        JoinQueue->push({&MI, Depth, isBackEdgeCopy(&MI, Dst)});
      continue;
    }
    CopyRec Rec{&MI, 0, false};
    if (LIs->hasInterval(Src) && LIs->getInterval(Src).empty())
      EmptySrc.push_back(Rec);
    else if (Physical)
      Phys.push_back(Rec);
    else
      Virt.push_back(Rec);
  }
  if (JoinQueue)
    return;
  auto Try = [&](std::vector<CopyRec> &List) {
    for (CopyRec &Rec : List) {
      bool Again = false;
      if (!JoinCopy(Rec, Again) && Again)
        TryAgain.push_back(Rec);
    }
  };
  Try(EmptySrc);
  if (PhysJoin)
    Try(Phys);
  Try(Virt);
}

bool SimpleRegisterCoalescing::JoinCopy(CopyRec &Rec, bool &Again) {
  Again = false;
  MachineInstr *CopyMI = Rec.MI;
  if (JoinedCopies.count(CopyMI))
    return false;
  unsigned Src, Dst;
  if (!isMoveInstr(*CopyMI, Src, Dst))
    VELMOR_INTERNAL_ERROR("Unrecognized copy instruction!");
  if (Src == Dst)
    return false;
  bool SrcPhys = Register::isPhysicalRegister(Src);
  bool DstPhys = Register::isPhysicalRegister(Dst);
  if (SrcPhys && DstPhys)
    return false;

  if (SrcPhys && !Allocatable.test(Src)) {
    const VelmorRegisterHooks *Hooks =
        static_cast<const VelmorTargetMachine &>(MF->getTarget())
            .getRegisterHooks(MF->getFunction());
    if (Hooks && Hooks->isReservedAndFullyModeled(Src, *MF))
      return JoinCopyFromReservedRegister(CopyMI, Src, Dst);
    return false;
  }
  if (DstPhys && !Allocatable.test(Dst))
    return false;

  if (differingRegisterClasses(Src, Dst)) {
    Again = true;
    return false;
  }
  if (!LIs->hasInterval(Src) || !LIs->hasInterval(Dst))
    return false;
  LiveInterval &SrcInt = LIs->getInterval(Src);
  LiveInterval &DstInt = LIs->getInterval(Dst);
  if (SrcInt.reg != Src || DstInt.reg != Dst)
    VELMOR_INTERNAL_ERROR("Register mapping is horribly broken!");

  if (SrcPhys || DstPhys) {
    unsigned P = SrcPhys ? Src : Dst, V = SrcPhys ? Dst : Src;
    LiveInterval &VI = SrcPhys ? DstInt : SrcInt;
    // A register named with a sub-register index cannot simply become P.
    for (const MachineOperand &MO : MRI->reg_operands(V))
      if (MO.getSubReg())
        return false;
    const MachineOperand *D = CopyMI->findRegisterDefOperand(Dst);
    if (D && !D->isDead()) {
      if (isTooSparseForPhysJoin(P, V, Rec.isBackEdge)) {
        VI.preference = P;
        ++numAborts;
        Again = true;
        return false;
      }
      if (RegAllocCalicoIsActive() && !VI.empty() &&
          LIs->getMBBFromIndex(VI.beginNumber()) !=
              LIs->getMBBFromIndex(VI.endNumber() - 1))
        return false;
    }
    if (overlapsAliasOf(VI, P)) {
      if (!VI.preference)
        VI.preference = P;
      Again = true;
      return false;
    }
  }

  bool Swapped = false;
  if (!JoinIntervals(DstInt, SrcInt, CopyMI, Swapped)) {
    // The physical register remains a hint for the allocator.
    if ((SrcPhys || DstPhys) && !(SrcPhys ? DstInt : SrcInt).preference)
      (SrcPhys ? DstInt : SrcInt).preference = SrcPhys ? Src : Dst;
    Again = true;
    return false;
  }
  unsigned OrigSrc = Src, OrigDst = Dst;
  if (Swapped)
    std::swap(Src, Dst);
  if (!Register::isVirtualRegister(Src))
    VELMOR_INTERNAL_ERROR("LiveInterval::join didn't work right!");
  LiveInterval &Survivor = LIs->getInterval(Dst);
  LiveInterval &Absorbed = LIs->getInterval(Src);
  if (Register::isPhysicalRegister(Dst))
    extendPhysReg(Dst, Absorbed);

  CopyMI->addRegisterKilled(OrigSrc, TRI, true);
  if (MachineOperand *D = CopyMI->findRegisterDefOperand(OrigDst))
    if (D->isDead() &&
        Survivor.liveAt(InstrSlots::getStoreIndex(
            LIs->getInstructionIndex(CopyMI))))
      D->setIsDead(false);
  JoinedCopies.insert(CopyMI);
  if (JoinQueue) {
    // Copies that define the joined values may now be joinable too.
    for (unsigned V = 0, E = Absorbed.getNumValNums(); V != E; ++V) {
      const VNInfo *VN = Absorbed.getValNumInfo(V);
      if (!VN->hasDefiningInstr())
        continue;
      MachineInstr *MI = LIs->getInstructionFromIndex(VN->def);
      unsigned S, D;
      if (!MI || JoinedCopies.count(MI) || !isMoveInstr(*MI, S, D))
        continue;
      if (!PhysJoin && (Register::isPhysicalRegister(S) ||
                        Register::isPhysicalRegister(D)))
        continue;
      JoinQueue->push({MI, Loops->getLoopDepth(MI->getParent()),
                       isBackEdgeCopy(MI, Dst)});
    }
  }
  UpdateRegDefsUses(Src, Dst);
  LIs->removeInterval(Src);

  ++numJoins;
  return true;
}

bool SimpleRegisterCoalescing::JoinIntervals(LiveInterval &DstInt,
                                             LiveInterval &SrcInt,
                                             MachineInstr *CopyMI,
                                             bool &Swapped) {
  unsigned Base = LIs->getInstructionIndex(CopyMI);
  // The value copied and the value the copy defines.
  LiveInterval::const_iterator SrcAt =
      SrcInt.find(InstrSlots::getUseIndex(Base));
  LiveInterval::const_iterator DstAt =
      DstInt.find(InstrSlots::getDefIndex(Base));
  if (SrcAt == SrcInt.end() || DstAt == DstInt.end())
    return false;
  VNInfo *SrcVN = SrcAt->valno, *DstVN = DstAt->valno;
  if (DstVN->def != InstrSlots::getDefIndex(Base))
    return false;

  // Where both are live they must hold the one value: the destination the
  // copy's, the source the one it copied. Every later definition of the
  // source starts a range of another value, so a changed source shows.
  LiveInterval::const_iterator I = SrcInt.begin(), IE = SrcInt.end();
  LiveInterval::const_iterator J = DstInt.begin(), JE = DstInt.end();
  while (I != IE && J != JE) {
    if (I->start < J->end && J->start < I->end &&
        (I->valno != SrcVN || J->valno != DstVN))
      return false;
    if (I->end <= J->end)
      ++I;
    else
      ++J;
  }

  // A physical register always survives.
  Swapped = Register::isPhysicalRegister(SrcInt.reg);
  LiveInterval &Survivor = Swapped ? SrcInt : DstInt;
  LiveInterval &Absorbed = Swapped ? DstInt : SrcInt;
  VNInfo *Joined = Swapped ? SrcVN : DstVN;
  if (!Swapped) {
    // The copy's value becomes the copied one.
    DstVN->def = SrcVN->def;
    DstVN->copy = SrcVN->copy;
  }
  Joined->hasPHIKill |= SrcVN->hasPHIKill | DstVN->hasPHIKill;
  VNInfo *Copied = Swapped ? DstVN : SrcVN;
  DenseMap<const VNInfo *, VNInfo *> Map;
  Map[Copied] = Joined;
  for (unsigned V = 0, E = Absorbed.getNumValNums(); V != E; ++V)
    if (const VNInfo *VN = Absorbed.getValNumInfo(V); VN != Copied) {
      VNInfo *New = Survivor.getNextValue(VN->def, VN->copy);
      New->hasPHIKill = VN->hasPHIKill;
      Map[VN] = New;
    }
  for (const LiveRange &R : Absorbed)
    Survivor.addRange(LiveRange(R.start, R.end, Map[R.valno]));
  if (Absorbed.preference && !Survivor.preference &&
      Register::isVirtualRegister(Survivor.reg))
    Survivor.preference = Absorbed.preference;
  return true;
}

bool SimpleRegisterCoalescing::isTooSparseForPhysJoin(unsigned P, unsigned V,
                                                      bool BackEdge) {
  const TargetRegisterClass *RC = MRI->getRegClass(V);
  auto [It, Inserted] = ClassSizes.try_emplace(RC, 0);
  if (Inserted)
    It->second = TRI->getAllocatableSet(*MF, RC).count();
  unsigned Threshold = 2 * It->second * (BackEdge ? 2 : 1);
  unsigned Length = LIs->getInterval(V).getSize() / InstrSlots::NUM;
  if (Length <= Threshold)
    return false;
  unsigned Uses = std::distance(MRI->use_nodbg_instructions(V).begin(),
                                MRI->use_nodbg_instructions(V).end());
  return float(Uses) / float(Length) < 1.0 / Threshold;
}

bool SimpleRegisterCoalescing::overlapsAliasOf(const LiveInterval &VI,
                                               unsigned P) {
  for (MCRegAliasIterator A(P, TRI, /*IncludeSelf=*/false); A.isValid(); ++A)
    if (LIs->hasInterval(*A) && LIs->getInterval(*A).overlaps(VI))
      return true;
  return false;
}

void SimpleRegisterCoalescing::extendPhysReg(unsigned P,
                                             const LiveInterval &VI) {
  for (MCSubRegIterator S(P, TRI); S.isValid(); ++S) {
    if (MRI->isReserved(*S))
      continue;
    LiveInterval &SI = LIs->getOrCreateInterval(*S);
    VNInfo *Clobber = SI.getNextValue(VNInfo::UnknownDef, nullptr);
    for (const LiveRange &R : VI)
      SI.addRange(LiveRange(R.start, R.end, Clobber));
  }
  // The entry block cannot receive a virtual register's value.
  SmallVector<MachineBasicBlock *, 8> LiveInMBBs;
  for (const LiveRange &R : VI)
    LIs->findLiveInMBBs(R, LiveInMBBs);
  for (MachineBasicBlock *MBB : LiveInMBBs)
    if (MBB != &MF->front() && !MBB->isLiveIn(P))
      MBB->addLiveIn(P);
}

bool SimpleRegisterCoalescing::differingRegisterClasses(unsigned RegA,
                                                        unsigned RegB) const {
  if (Register::isPhysicalRegister(RegA)) {
    if (Register::isPhysicalRegister(RegB))
      VELMOR_INTERNAL_ERROR("Shouldn't consider two physregs!");
    return !MRI->getRegClass(RegB)->contains(RegA);
  }
  if (Register::isPhysicalRegister(RegB))
    return !MRI->getRegClass(RegA)->contains(RegB);
  return MRI->getRegClass(RegA) != MRI->getRegClass(RegB);
}

bool SimpleRegisterCoalescing::JoinCopyFromReservedRegister(
    MachineInstr *CopyMI, unsigned SrcReg, unsigned DstReg) {
  if (!LIs->hasInterval(DstReg))
    return false;
  LiveInterval &DstInt = LIs->getInterval(DstReg);
  if (DstInt.getNumValNums() != 1 ||
      LIs->conflictsWithPhysRegDef(DstInt, SrcReg))
    return false;
  for (MachineOperand &MO :
       llvm::make_early_inc_range(MRI->reg_operands(DstReg))) {
    if (MO.getSubReg())
      VELMOR_INTERNAL_ERROR("Not supposed.");
    if (MO.isDef())
      MO.setIsDead(false);
    else
      MO.setIsKill(false);
    MO.setReg(SrcReg);
  }
  LIs->removeInterval(DstReg);
  JoinedCopies.insert(CopyMI);
  return true;
}

void SimpleRegisterCoalescing::UpdateRegDefsUses(unsigned SrcReg,
                                                 unsigned DstReg) {
  for (MachineOperand &MO :
       llvm::make_early_inc_range(MRI->reg_operands(SrcReg))) {
    if (Register::isPhysicalRegister(DstReg))
      MO.substPhysReg(DstReg, *TRI);
    else
      MO.setReg(DstReg);
  }
}

bool SimpleRegisterCoalescing::isBackEdgeCopy(MachineInstr *CopyMI,
                                              unsigned DstReg) const {
  MachineBasicBlock *MBB = CopyMI->getParent();
  const MachineLoop *L = Loops->getLoopFor(MBB);
  if (!L)
    return false;
  MachineBasicBlock *Header = L->getHeader();
  if (Header->pred_size() != 2)
    return false;
  MachineBasicBlock *P0 = *Header->pred_begin();
  MachineBasicBlock *P1 = *std::next(Header->pred_begin());
  bool In0 = L->contains(P0), In1 = L->contains(P1);
  if (In0 == In1 || (In0 ? P0 : P1) != MBB)
    return false;
  if (!LIs->hasInterval(DstReg))
    return false;
  const LiveInterval &LI = LIs->getInterval(DstReg);
  LiveInterval::const_iterator R = LI.find(
      InstrSlots::getDefIndex(LIs->getInstructionIndex(CopyMI)));
  if (R == LI.end())
    VELMOR_INTERNAL_ERROR("LiveRange not found.");
  if (!R->valno->hasPHIKill)
    return false;
  unsigned Next = InstrSlots::getBaseIndex(LIs->getMBBEndIdx(MBB)) +
                  InstrSlots::NUM;
  for (const LiveRange &Range : LI)
    if (Range.end == Next)
      return true;
  return false;
}

void SimpleRegisterCoalescing::deleteInstr(MachineInstr *MI) {
  JoinedCopies.erase(MI);
  LIs->RemoveMachineInstrFromMaps(MI);
  MI->eraseFromParent();
  ++numPeep;
}

void SimpleRegisterCoalescing::rewrite() {
  // Joined copies have become identities; they go with those of the input.
  for (MachineBasicBlock &MBB : *MF)
    for (MachineInstr &MI : llvm::make_early_inc_range(MBB)) {
      unsigned Src, Dst;
      if (JoinedCopies.count(&MI) ||
          (isMoveInstr(MI, Src, Dst) && Src == Dst))
        deleteInstr(&MI);
    }

  // A kill stays only where the register's interval ends.
  for (MachineBasicBlock &MBB : *MF)
    for (MachineInstr &MI : MBB) {
      if (MI.isDebugInstr())
        continue;
      unsigned Base = LIs->getInstructionIndex(&MI);
      for (MachineOperand &MO : MI.operands())
        if (MO.isReg() && MO.isKill() && MO.getReg() &&
            LIs->hasInterval(MO.getReg()) &&
            !LIs->getInterval(MO.getReg()).killedAt(Base))
          MO.setIsKill(false);
    }
}

/// \p X plus \p Y, kept at the float maximum; +infinity stays.
static float saturatingAdd(float X, float Y) {
  if (std::isinf(X))
    return X;
  float Sum = X + Y;
  return Sum > FLT_MAX ? FLT_MAX : Sum;
}

static float saturatingMul(float X, float Y) {
  if (std::isinf(X))
    return X;
  float P = X * Y;
  return P > FLT_MAX ? FLT_MAX : P;
}

void SimpleRegisterCoalescing::computeSpillWeights() {
  // Each instruction that names a virtual register adds 10 to the power of
  // its loop depth to the register's weight, once per instruction.
  for (MachineBasicBlock &MBB : *MF) {
    float Increment = std::pow(10.0f, float(Loops->getLoopDepth(&MBB)));
    for (MachineInstr &MI : MBB) {
      if (MI.isDebugInstr())
        continue;
      SmallSet<unsigned, 4> Weighted;
      for (const MachineOperand &MO : MI.operands()) {
        if (!MO.isReg() || !Register::isVirtualRegister(MO.getReg()) ||
            !LIs->hasInterval(MO.getReg()) ||
            !Weighted.insert(MO.getReg()).second)
          continue;
        LiveInterval &LI = LIs->getInterval(MO.getReg());
        LI.weight = saturatingAdd(LI.weight, Increment);
      }
    }
  }

  for (auto &[Reg, LI] : *LIs) {
    if (!Register::isVirtualRegister(Reg))
      continue;
    bool ZeroLength = llvm::all_of(*LI, [](const LiveRange &R) {
      return R.end - R.start <= InstrSlots::NUM;
    });
    if (ZeroLength) {
      LI->weight = HUGE_VALF;
    } else {
      bool IsLoad = false;
      if (LIs->isReMaterializable(*LI, IsLoad))
        LI->weight = saturatingMul(LI->weight, IsLoad ? 0.9f : 0.5f);
      if (LI->preference)
        LI->weight = saturatingMul(LI->weight, 1.01f);
    }
    if (!std::isinf(LI->weight))
      LI->weight /= float(LI->getSize());
  }
}

} // namespace velmor
