//===- RegAllocLinearScan.cpp - The linear-scan allocator -----------------===//
//
// Scans the live intervals in order of their start. Intervals of physical
// registers are fixed; an interval of a virtual register receives a free
// register, is spilled, or makes the scan spill the intervals that hold the
// cheapest register and back up to where they started. The spiller then
// rewrites the function from the virtual register map.
//
//===----------------------------------------------------------------------===//

#include "velmor/CodeGen/RegAlloc/RegAllocLinearScan.h"
#include "velmor/CodeGen/RegAlloc/LiveIntervalAnalysis.h"
#include "velmor/CodeGen/RegAlloc/PhysRegTracker.h"
#include "velmor/CodeGen/RegAlloc/SimpleRegisterCoalescing.h"
#include "velmor/CodeGen/RegAlloc/Spiller.h"
#include "velmor/CodeGen/RegAlloc/VirtRegMap.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Target/VelmorRegisterHooks.h"
#include "velmor/Target/VelmorTargetMachine.h"

#include "llvm/ADT/EquivalenceClasses.h"
#include "llvm/ADT/SmallSet.h"
#include "llvm/ADT/Statistic.h"
#include "llvm/CodeGen/MachineDominators.h"
#include "llvm/CodeGen/MachineFunctionPass.h"
#include "llvm/CodeGen/MachineLoopInfo.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/CodeGen/RegAllocRegistry.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetRegisterInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <map>
#include <queue>

using namespace llvm;
namespace velmor {

#define DEBUG_TYPE "regalloc"

STATISTIC(NumIters, "Number of iterations performed");
STATISTIC(NumBacktracks, "Number of times we had to backtrack");
STATISTIC(NumCoalesce, "Number of copies coalesced");

static RegisterRegAlloc
    linearscanRegAlloc("linearscan", "  linear scan register allocator",
                       velmor::createLinearScanRegisterAllocator);

namespace {
using IntervalPtr = std::pair<LiveInterval *, LiveInterval::iterator>;
using IntervalPtrs = std::vector<IntervalPtr>;

/// Orders the unhandled queue: the smallest start comes out first.
struct StartAfter {
  bool operator()(const LiveInterval *A, const LiveInterval *B) const {
    return A->beginNumber() > B->beginNumber();
  }
};

class RALinScan : public MachineFunctionPass {
public:
  static char ID;
  RALinScan() : MachineFunctionPass(ID) {}

  StringRef getPassName() const override {
    return "Linear Scan Register Allocator";
  }
  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.addRequired<velmor::LiveIntervals>();
    AU.addRequiredTransitive<SimpleRegisterCoalescing>();
    AU.addRequired<MachineLoopInfo>();
    AU.addPreserved<MachineLoopInfo>();
    AU.addPreserved<MachineDominatorTree>();
    MachineFunctionPass::getAnalysisUsage(AU);
  }
  MachineFunctionProperties getSetProperties() const override {
    return MachineFunctionProperties().set(
        MachineFunctionProperties::Property::NoVRegs);
  }
  bool runOnMachineFunction(MachineFunction &Fn) override;

private:
  void computeRelatedClasses();
  const TargetRegisterClass *oneClassOf(unsigned Reg);
  bool related(const TargetRegisterClass *A, const TargetRegisterClass *B);
  void initIntervalSets();
  void linearScan();
  void processActiveIntervals(unsigned Point);
  void processInactiveIntervals(unsigned Point);
  void assignRegOrStackSlotAtInterval(LiveInterval *Cur);
  unsigned getFreePhysReg(LiveInterval *Cur);
  void addLiveIns();
  /// Gives \p Cur, which holds \p Reg, the register of the source of the
  /// copy that defines it when the copy kills that source and nothing in
  /// \p Cur writes it; returns the register \p Cur holds then.
  unsigned attemptTrivialCoalescing(LiveInterval &Cur, unsigned Reg);
  ArrayRef<MCPhysReg> order(const TargetRegisterClass *RC);
  void addParts(unsigned Reg, BitVector &To);

  EquivalenceClasses<const TargetRegisterClass *> RelatedRegClasses;
  std::map<unsigned, const TargetRegisterClass *> OneClassForEachPhysReg;
  MachineFunction *MF = nullptr;
  const TargetRegisterInfo *TRI = nullptr;
  const TargetInstrInfo *TII = nullptr;
  MachineRegisterInfo *MRI = nullptr;
  BitVector AllocatableRegs;
  velmor::LiveIntervals *LIs = nullptr;
  std::vector<LiveInterval *> Handled;
  IntervalPtrs Fixed, Active, Inactive;
  std::priority_queue<LiveInterval *, std::vector<LiveInterval *>, StartAfter>
      Unhandled;
  std::unique_ptr<PhysRegTracker> PRT;
  std::unique_ptr<VirtRegMap> VRM;
  std::unique_ptr<Spiller> SpillerObj;
  std::map<unsigned, BitVector> CalleeSavedParts;
  BitVector UsedCalleeSavedParts;
  /// Allocation orders without reserved registers, per class.
  DenseMap<const TargetRegisterClass *, SmallVector<MCPhysReg, 16>> Orders;
};
} // namespace

char RALinScan::ID = 0;

FunctionPass *createLinearScanRegisterAllocator() {
  return new RALinScan();
}

static void checkVirtual(unsigned Reg) {
  if (!Register::isVirtualRegister(Reg))
    VELMOR_INTERNAL_ERROR("Can only allocate virtual registers!");
}

/// Moves \p Entry forward to the first range that ends after \p Point.
static void advance(IntervalPtr &Entry, unsigned Point) {
  LiveInterval *LI = Entry.first;
  if (LI->empty() || LI->endNumber() <= Point) {
    Entry.second = LI->end();
    return;
  }
  while (Entry.second != LI->end() && Entry.second->end <= Point)
    ++Entry.second;
}

/// Moves each position back to the range that holds \p Point, or to the
/// last range before it.
static void revertVectorIteratorsTo(IntervalPtrs &List, unsigned Point) {
  for (IntervalPtr &Entry : List) {
    LiveInterval *LI = Entry.first;
    LiveInterval::iterator I = std::upper_bound(
        LI->begin(), Entry.second, Point,
        [](unsigned P, const LiveRange &R) { return P < R.start; });
    Entry.second = I == LI->begin() ? I : std::prev(I);
  }
}

static float addWeight(float X, float W) {
  if (X > FLT_MAX || W > FLT_MAX)
    return HUGE_VALF;
  float Sum = X + W;
  return Sum > FLT_MAX ? FLT_MAX : Sum;
}

ArrayRef<MCPhysReg> RALinScan::order(const TargetRegisterClass *RC) {
  auto It = Orders.find(RC);
  if (It != Orders.end())
    return It->second;
  SmallVector<MCPhysReg, 16> &O = Orders[RC];
  for (MCPhysReg R : RC->getRawAllocationOrder(*MF))
    if (!MRI->isReserved(R))
      O.push_back(R);
  return O;
}

void RALinScan::addParts(unsigned Reg, BitVector &To) {
  auto It = CalleeSavedParts.find(Reg);
  if (It != CalleeSavedParts.end())
    To |= It->second;
}

void RALinScan::computeRelatedClasses() {
  bool HasAliases = false;
  for (const TargetRegisterClass *RC : TRI->regclasses()) {
    RelatedRegClasses.insert(RC);
    for (MCPhysReg R : *RC) {
      HasAliases |= MCRegAliasIterator(R, TRI, false).isValid();
      auto [It, Inserted] = OneClassForEachPhysReg.try_emplace(R, RC);
      if (!Inserted)
        RelatedRegClasses.unionSets(It->second, RC);
    }
  }
  if (!HasAliases)
    return;
  // Copied first: looking up an alias may add entries.
  std::vector<std::pair<unsigned, const TargetRegisterClass *>> Entries(
      OneClassForEachPhysReg.begin(), OneClassForEachPhysReg.end());
  for (auto &[R, RC] : Entries)
    for (MCRegAliasIterator A(R, TRI, false); A.isValid(); ++A) {
      const TargetRegisterClass *AC = oneClassOf(*A);
      RelatedRegClasses.insert(AC);
      RelatedRegClasses.unionSets(RC, AC);
    }
}

const TargetRegisterClass *RALinScan::oneClassOf(unsigned Reg) {
  return OneClassForEachPhysReg.try_emplace(Reg, nullptr).first->second;
}

bool RALinScan::related(const TargetRegisterClass *A,
                        const TargetRegisterClass *B) {
  // A register in no class that never met the partition is related to no
  // class.
  if (RelatedRegClasses.findValue(A) == RelatedRegClasses.end() ||
      RelatedRegClasses.findValue(B) == RelatedRegClasses.end())
    return false;
  return RelatedRegClasses.getLeaderValue(A) ==
         RelatedRegClasses.getLeaderValue(B);
}

bool RALinScan::runOnMachineFunction(MachineFunction &Fn) {
  MF = &Fn;
  TRI = Fn.getSubtarget().getRegisterInfo();
  TII = Fn.getSubtarget().getInstrInfo();
  MRI = &Fn.getRegInfo();
  AllocatableRegs = TRI->getAllocatableSet(Fn);
  LIs = &getAnalysis<velmor::LiveIntervals>();
  Orders.clear();
  CalleeSavedParts.clear();
  if (const VelmorRegisterHooks *Hooks =
          static_cast<const VelmorTargetMachine &>(Fn.getTarget())
              .getRegisterHooks(Fn.getFunction()))
    CalleeSavedParts = Hooks->getReg2CalleeSavedPartMap(Fn);
  UsedCalleeSavedParts.clear();
  UsedCalleeSavedParts.resize(TRI->getNumRegs());
  if (RelatedRegClasses.empty())
    computeRelatedClasses();
  if (!PRT)
    PRT = std::make_unique<PhysRegTracker>(*TRI);
  VRM = std::make_unique<VirtRegMap>(Fn);
  if (!SpillerObj)
    SpillerObj.reset(createSpiller());

  initIntervalSets();
  linearScan();
  SpillerObj->runOnMachineFunction(Fn, *VRM, *LIs);

  // The allocation is final: block live-ins are sorted and unique, and no
  // virtual register is left.
  for (MachineBasicBlock &MBB : Fn)
    MBB.sortUniqueLiveIns();
  VRM.reset();
  MRI->clearVirtRegs();

  Unhandled = decltype(Unhandled)();
  Fixed.clear();
  Active.clear();
  Inactive.clear();
  Handled.clear();
  CalleeSavedParts.clear();
  UsedCalleeSavedParts.clear();
  return true;
}

void RALinScan::initIntervalSets() {
  if (!Unhandled.empty() || !Fixed.empty() || !Active.empty() ||
      !Inactive.empty())
    VELMOR_INTERNAL_ERROR("interval sets should be empty on initialization");
  for (auto &[Reg, LI] : *LIs) {
    if (Register::isPhysicalRegister(Reg)) {
      if (LI->empty())
        continue;
      addParts(Reg, UsedCalleeSavedParts);
      Fixed.push_back({LI.get(), LI->begin()});
    } else if (LI->empty()) {
      assignRegOrStackSlotAtInterval(LI.get());
    } else {
      Unhandled.push(LI.get());
    }
  }
}

void RALinScan::linearScan() {
  while (!Unhandled.empty()) {
    LiveInterval *Cur = Unhandled.top();
    Unhandled.pop();
    ++NumIters;
    if (Cur->empty())
      VELMOR_INTERNAL_ERROR("Empty interval in unhandled set.");
    processActiveIntervals(Cur->beginNumber());
    processInactiveIntervals(Cur->beginNumber());
    checkVirtual(Cur->reg);
    assignRegOrStackSlotAtInterval(Cur);
  }
  while (!Active.empty()) {
    checkVirtual(Active.back().first->reg);
    PRT->delRegUse(VRM->getPhys(Active.back().first->reg));
    Active.pop_back();
  }
  Inactive.clear();
  addLiveIns();
}

unsigned RALinScan::attemptTrivialCoalescing(LiveInterval &Cur,
                                             unsigned Reg) {
  if (Cur.preference == Reg || Cur.getNumValNums() != 1)
    return Reg;
  const VNInfo *VN = Cur.getValNumInfo(0);
  if (!VN->hasDefiningInstr())
    return Reg;
  MachineInstr *CopyMI = LIs->getInstructionFromIndex(VN->def);
  unsigned Src, Dst;
  if (!CopyMI || !isMoveInstr(*CopyMI, Src, Dst) ||
      CopyMI->findRegisterUseOperandIdx(Src, /*isKill=*/true, TRI) < 0)
    return Reg;
  if (Register::isVirtualRegister(Src)) {
    if (!VRM->isAssignedReg(Src))
      return Reg;
    Src = VRM->getPhys(Src);
  }
  if (Src == Reg || !MRI->getRegClass(Cur.reg)->contains(Src) ||
      LIs->conflictsWithPhysRegDef(Cur, *VRM, Src, CopyMI))
    return Reg;
  VRM->clearVirt(Cur.reg);
  VRM->assignVirt2Phys(Cur.reg, Src);
  ++NumCoalesce;
  return Src;
}

void RALinScan::addLiveIns() {
  MachineBasicBlock *Entry = &MF->front();
  SmallVector<MachineBasicBlock *, 8> LiveInMBBs;
  for (auto &[IntervalReg, LI] : *LIs) {
    unsigned Reg = IntervalReg;
    if (Register::isVirtualRegister(Reg)) {
      if (!VRM->isAssignedReg(Reg))
        continue;
      Reg = attemptTrivialCoalescing(*LI, VRM->getPhys(Reg));
      if (VRM->getSplitParent(IntervalReg))
        continue;
    }
    if (!Reg)
      continue;
    for (const LiveRange &R : *LI) {
      if (!LIs->findLiveInMBBs(R, LiveInMBBs))
        continue;
      for (MachineBasicBlock *MBB : LiveInMBBs)
        if (MBB != Entry)
          MBB->addLiveIn(Reg);
      LiveInMBBs.clear();
    }
  }
}

void RALinScan::processActiveIntervals(unsigned Point) {
  for (unsigned I = 0; I < Active.size();) {
    IntervalPtr &Entry = Active[I];
    advance(Entry, Point);
    LiveInterval *LI = Entry.first;
    if (Entry.second == LI->end() || Entry.second->start > Point) {
      checkVirtual(LI->reg);
      PRT->delRegUse(VRM->getPhys(LI->reg));
      if (Entry.second != LI->end())
        Inactive.push_back(Entry);
      Active[I] = Active.back();
      Active.pop_back();
      continue;
    }
    ++I;
  }
}

void RALinScan::processInactiveIntervals(unsigned Point) {
  for (unsigned I = 0; I < Inactive.size();) {
    IntervalPtr &Entry = Inactive[I];
    advance(Entry, Point);
    LiveInterval *LI = Entry.first;
    if (Entry.second == LI->end()) {
      Inactive[I] = Inactive.back();
      Inactive.pop_back();
      continue;
    }
    if (Entry.second->start <= Point) {
      checkVirtual(LI->reg);
      PRT->addRegUse(VRM->getPhys(LI->reg));
      Active.push_back(Entry);
      Inactive[I] = Inactive.back();
      Inactive.pop_back();
      continue;
    }
    ++I;
  }
}

/// The position from which an entry's interval is compared with the current
/// one: the range holding \p Start or the one before it.
static LiveInterval::const_iterator comparisonStart(const IntervalPtr &Entry,
                                                    unsigned Start) {
  LiveInterval::const_iterator Q = Entry.second;
  if (Q != Entry.first->begin() &&
      (Q == Entry.first->end() || Q->start > Start))
    --Q;
  return Q;
}

/// The range before an inactive entry's position, where the comparison with
/// the current interval starts.
static LiveInterval::const_iterator rangeBefore(const IntervalPtr &Entry) {
  return Entry.second == Entry.first->begin() ? Entry.second
                                              : std::prev(Entry.second);
}

void RALinScan::assignRegOrStackSlotAtInterval(LiveInterval *Cur) {
  const TargetRegisterClass *RC = MRI->getRegClass(Cur->reg);
  ArrayRef<MCPhysReg> Order = order(RC);
  if (Order.empty())
    VELMOR_INTERNAL_ERROR("No allocatable register in this register class!");

  if (Cur->empty()) {
    unsigned R = Cur->preference ? Cur->preference : Order.front();
    VRM->assignVirt2Phys(Cur->reg, R);
    return;
  }

  PhysRegTracker Backup = *PRT;
  unsigned StartPosition = Cur->beginNumber();
  std::vector<std::pair<unsigned, float>> SpillWeightsToAdd;

  // A copy from a register suggests that register.
  if (!Cur->preference && Cur->getNumValNums() == 1 &&
      Cur->getValNumInfo(0)->hasDefiningInstr()) {
    unsigned Src, Dst;
    if (MachineInstr *CopyMI =
            LIs->getInstructionFromIndex(Cur->getValNumInfo(0)->def))
      if (isMoveInstr(*CopyMI, Src, Dst)) {
        unsigned R = 0;
        if (Register::isPhysicalRegister(Src))
          R = Src;
        else if (Register::isVirtualRegister(Src))
          R = VRM->getPhys(Src);
        if (R && AllocatableRegs.test(R) && RC->contains(R))
          Cur->preference = R;
      }
  }

  // Registers of inactive intervals that overlap are reserved for the query.
  for (IntervalPtr &Entry : Inactive) {
    LiveInterval *I = Entry.first;
    checkVirtual(I->reg);
    if (related(MRI->getRegClass(I->reg), RC) &&
        Cur->overlapsFrom(*I, rangeBefore(Entry))) {
      unsigned R = VRM->getPhys(I->reg);
      PRT->addRegUse(R);
      SpillWeightsToAdd.push_back({R, I->weight});
    }
  }

  unsigned PhysReg = getFreePhysReg(Cur);
  unsigned BestPhysReg = PhysReg;

  // The speculative answer may collide with a fixed interval.
  if (PhysReg) {
    bool Conflict = false;
    for (IntervalPtr &Entry : Fixed) {
      LiveInterval *I = Entry.first;
      if ((I->reg != PhysReg && !TRI->regsOverlap(I->reg, PhysReg)) ||
          I->endNumber() <= StartPosition)
        continue;
      advance(Entry, StartPosition);
      if (Cur->overlapsFrom(*I, comparisonStart(Entry, StartPosition))) {
        Conflict = true;
        break;
      }
    }
    if (Conflict) {
      for (IntervalPtr &Entry : Fixed) {
        LiveInterval *I = Entry.first;
        if (!related(oneClassOf(I->reg), RC) ||
            I->endNumber() <= StartPosition)
          continue;
        advance(Entry, StartPosition);
        if (Cur->overlapsFrom(*I, comparisonStart(Entry, StartPosition))) {
          PRT->addRegUse(I->reg);
          SpillWeightsToAdd.push_back({I->reg, I->weight});
        }
      }
      PhysReg = getFreePhysReg(Cur);
    }
  }

  *PRT = Backup;

  if (PhysReg) {
    VRM->assignVirt2Phys(Cur->reg, PhysReg);
    addParts(PhysReg, UsedCalleeSavedParts);
    PRT->addRegUse(PhysReg);
    Active.push_back({Cur, Cur->begin()});
    Handled.push_back(Cur);
    return;
  }

  // Every register is taken: weigh what holds each one.
  std::vector<float> SpillWeights(TRI->getNumRegs(), 0.0f);
  auto AddToReg = [&](unsigned Reg, float W) {
    for (MCRegAliasIterator A(Reg, TRI, true); A.isValid(); ++A)
      SpillWeights[*A] = addWeight(SpillWeights[*A], W);
  };
  for (auto &[R, W] : SpillWeightsToAdd)
    AddToReg(R, W);
  for (IntervalPtr &Entry : Active) {
    checkVirtual(Entry.first->reg);
    AddToReg(VRM->getPhys(Entry.first->reg), Entry.first->weight);
  }
  std::vector<std::pair<unsigned, float>> RegsWeights;
  for (MCPhysReg R : Order)
    RegsWeights.push_back({R, SpillWeights[R]});
  llvm::sort(RegsWeights,
             [](const std::pair<unsigned, float> &A,
                const std::pair<unsigned, float> &B) {
               return A.second < B.second;
             });
  unsigned MinReg = RegsWeights.front().first;
  float MinWeight = RegsWeights.front().second;

  if (std::isinf(MinWeight)) {
    if (std::isinf(Cur->weight) || Cur->getSize() < InstrSlots::NUM)
      // Freeing a register around the references of an interval that
      // cannot be spilled needs emergency saves, which this spiller does
      // not make.
      VELMOR_INTERNAL_ERROR("Ran out of the register.");
    MinReg = BestPhysReg ? BestPhysReg : Order.front();
  }

  // Spilling the interval itself is cheapest.
  if (Cur->weight <= FLT_MAX && MinWeight >= Cur->weight) {
    for (LiveInterval *Added : LIs->addIntervalsForSpills(*Cur, *VRM))
      Unhandled.push(Added);
    return;
  }

  // Spill what holds the cheapest register and scan again from where the
  // earliest of those intervals starts.
  ++NumBacktracks;
  Unhandled.push(Cur);
  if (!Register::isPhysicalRegister(MinReg))
    VELMOR_INTERNAL_ERROR("did not choose a register to spill?");
  BitVector ToSpill(TRI->getNumRegs());
  for (MCRegAliasIterator A(MinReg, TRI, true); A.isValid(); ++A)
    ToSpill.set(*A);

  unsigned EarliestStart = Cur->beginNumber();
  std::vector<LiveInterval *> Added;
  SmallSet<unsigned, 8> Spilled;
  auto SpillEntry = [&](IntervalPtr &Entry, LiveInterval::const_iterator From) {
    LiveInterval *I = Entry.first;
    if (!ToSpill.test(VRM->getPhys(I->reg)) || !Cur->overlapsFrom(*I, From))
      return;
    EarliestStart = std::min(EarliestStart, I->beginNumber());
    std::vector<LiveInterval *> New = LIs->addIntervalsForSpills(*I, *VRM);
    Added.insert(Added.end(), New.begin(), New.end());
    Spilled.insert(I->reg);
  };
  for (IntervalPtr &Entry : Active)
    SpillEntry(Entry, Entry.second);
  for (IntervalPtr &Entry : Inactive)
    SpillEntry(Entry, rangeBefore(Entry));

  while (!Handled.empty() && Handled.back()->beginNumber() >= EarliestStart) {
    LiveInterval *H = Handled.back();
    Handled.pop_back();
    auto Find = [H](IntervalPtrs &List) {
      return llvm::find_if(List,
                           [H](const IntervalPtr &E) { return E.first == H; });
    };
    auto A = Find(Active);
    auto In = Find(Inactive);
    if (A != Active.end()) {
      Active.erase(A);
      if (Register::isPhysicalRegister(H->reg))
        VELMOR_INTERNAL_ERROR("");
      if (!Spilled.count(H->reg))
        Unhandled.push(H);
      PRT->delRegUse(VRM->getPhys(H->reg));
      VRM->clearVirt(H->reg);
    } else if (In != Inactive.end()) {
      Inactive.erase(In);
      if (Register::isPhysicalRegister(H->reg))
        VELMOR_INTERNAL_ERROR("");
      if (!Spilled.count(H->reg))
        Unhandled.push(H);
      VRM->clearVirt(H->reg);
    } else {
      checkVirtual(H->reg);
      VRM->clearVirt(H->reg);
      Unhandled.push(H);
    }
    H->preference = 0;
  }

  revertVectorIteratorsTo(Active, EarliestStart);
  revertVectorIteratorsTo(Inactive, EarliestStart);
  revertVectorIteratorsTo(Fixed, EarliestStart);

  // Intervals that expired before the current one but were live at the
  // earliest start are active again, so that the rescan expires them.
  for (LiveInterval *H : Handled)
    if (!H->empty() && H->endNumber() > EarliestStart &&
        H->endNumber() <= Cur->beginNumber()) {
      Active.push_back({H, H->begin()});
      if (Register::isPhysicalRegister(H->reg))
        VELMOR_INTERNAL_ERROR("");
      PRT->addRegUse(VRM->getPhys(H->reg));
    }

  for (LiveInterval *I : Added)
    Unhandled.push(I);
}

unsigned RALinScan::getFreePhysReg(LiveInterval *Cur) {
  const TargetRegisterClass *RC = MRI->getRegClass(Cur->reg);
  std::vector<unsigned> InactiveCounts;
  unsigned MaxInactiveCount = 0;
  for (IntervalPtr &Entry : Inactive) {
    checkVirtual(Entry.first->reg);
    if (!related(MRI->getRegClass(Entry.first->reg), RC))
      continue;
    unsigned R = VRM->getPhys(Entry.first->reg);
    if (InactiveCounts.size() <= R)
      InactiveCounts.resize(R + 1);
    MaxInactiveCount = std::max(MaxInactiveCount, ++InactiveCounts[R]);
  }

  if (Cur->preference && PRT->isRegAvail(Cur->preference))
    return Cur->preference;

  if (Cur->preferredRegs)
    for (const unsigned *R = Cur->preferredRegs; *R; ++R) {
      if (!AllocatableRegs.test(*R) || !PRT->isRegAvail(*R))
        continue;
      auto It = CalleeSavedParts.find(*R);
      if (It == CalleeSavedParts.end())
        return *R;
      BitVector Parts = It->second;
      Parts &= UsedCalleeSavedParts;
      if (Parts == It->second)
        return *R;
    }

  ArrayRef<MCPhysReg> Order = order(RC);
  if (Order.empty())
    VELMOR_INTERNAL_ERROR("No allocatable register in this register class!");
  auto CountOf = [&](unsigned R) {
    return R < InactiveCounts.size() ? InactiveCounts[R] : 0;
  };
  const MCPhysReg *I = Order.begin(), *E = Order.end();
  while (I != E && !PRT->isRegAvail(*I))
    ++I;
  if (I == E)
    return 0;
  unsigned FreeReg = *I;
  unsigned FreeCount = CountOf(FreeReg);
  for (++I; I != E && FreeCount != MaxInactiveCount; ++I)
    if (PRT->isRegAvail(*I) && CountOf(*I) > FreeCount) {
      FreeReg = *I;
      FreeCount = CountOf(*I);
    }
  return FreeReg;
}

} // namespace velmor
