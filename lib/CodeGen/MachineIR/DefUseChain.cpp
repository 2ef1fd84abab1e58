//===- DefUseChain.cpp - Register def-use chains of a function ------------===//
//
// The chains are those of classic reaching definitions with one set of
// definitions per block, but the sets are never built over all definitions
// and all blocks: the data flow splits into one problem per register, and
// each is solved only where it is read.
//
// For a register X, a block lets X's definitions through when it defines
// neither X nor a register aliasing X; otherwise it passes on only its own
// last definitions of X ("gen"). A block needs the definitions of X reaching
// its entry when it reads X, or a sub-register of X, before its own
// instructions change them. Per register the blocks that need X are walked
// backwards through blocks letting X through (X is "live" there), and each
// source of definitions of X (a block generating them, or the function's
// entry with X's pseudo definition) is flooded forwards through the live
// blocks. The cost follows the live regions and the chains, never the
// product of blocks and definitions.
//
// The block scan that builds the chains keeps one current definition list
// per register and resets only the lists it touches, using block stamps.
//
//===----------------------------------------------------------------------===//

#include "velmor/CodeGen/MachineIR/DefUseChain.h"
#include "velmor/CodeGen/MachineIR/DenseRegisterIndex.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/ArrayRef.h"
#include "llvm/ADT/BitVector.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/CodeGen/TargetRegisterInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"
#include "llvm/PassRegistry.h"

#include <algorithm>

using namespace llvm;
using namespace velmor;

char DefUseChain::ID = 0;

// Passes that require the chains find them through LLVM's registry.
static RegisterPass<DefUseChain> LLVMRegistration("def-use-chain",
                                                  "Define-Use Analysis", false,
                                                  false);
static RegisterVelmorPass
    TableRegistration("def-use-chain", "Define-Use Analysis",
                      velmor::callDefaultCtor<DefUseChain>);

namespace {

/// Members of a list of records grouped by their register index, each group
/// in the list's order.
struct RegisterGroups {
  std::vector<unsigned> Begin;   ///< Group of X: Members[Begin[X], Begin[X+1]).
  std::vector<unsigned> Members; ///< Positions in the record list.

  template <typename Record>
  void group(const std::vector<Record> &Records, unsigned NumRegs) {
    Begin.assign(NumRegs + 1, 0);
    Members.resize(Records.size());
    for (const Record &R : Records)
      ++Begin[R.Reg + 1];
    for (unsigned X = 0; X != NumRegs; ++X)
      Begin[X + 1] += Begin[X];
    for (unsigned I = 0, E = Records.size(); I != E; ++I)
      Members[Begin[Records[I].Reg]++] = I;
    // Each Begin[X] now holds the end of group X, which is where group X+1
    // begins.
    for (unsigned X = NumRegs; X != 0; --X)
      Begin[X] = Begin[X - 1];
    Begin[0] = 0;
  }

  ArrayRef<unsigned> operator[](unsigned X) const {
    return makeArrayRef(Members).slice(Begin[X], Begin[X + 1] - Begin[X]);
  }
};

} // namespace

class DefUseChain::Builder {
public:
  /// Builds the chains of \p MF into \p Out, whose pseudo definitions
  /// exist already.
  void build(MachineFunction &MF, DefUseChain &Out);

private:
  /// A block that needs the definitions of a register at its entry.
  struct Need {
    unsigned Reg;
    unsigned Block;
  };
  /// A definition that a block passes on to its successors.
  struct Gen {
    unsigned Reg;
    unsigned Block;
    unsigned Def;
  };
  /// A block that ends the definitions of a register reaching it.
  struct Kill {
    unsigned Reg;
    unsigned Block;
  };
  /// The definitions (by number) of one register current at the scan point.
  struct CurrentDefs {
    unsigned Stamp = ~0u;
    SmallVector<unsigned, 4> Defs;
  };

  void start(MachineFunction &MF, DefUseChain &Out);
  void collectDefinitions(MachineBasicBlock &MBB);
  void collectGenKill(MachineBasicBlock &MBB);
  void markNeed(Register Reg, unsigned Block);
  void solveRegister(unsigned X);
  void flood(ArrayRef<unsigned> Defs);
  void chainBlock(MachineBasicBlock &MBB);
  void seed(CurrentDefs &Cur, Register Reg);
  void setCurrent(Register Reg, int Def, unsigned Block);
  void sortUsesByDefinition();

  MachineFunction *MF = nullptr;
  DefUseChain *Out = nullptr;
  const TargetRegisterInfo *TRI = nullptr;
  DenseRegisterIndex Index;

  /// Definitions by number: the pseudo definitions first, then those of
  /// the function in layout, instruction and operand order; with their
  /// slots and whether they are passed over (their instruction also defines
  /// one of their register's super-registers).
  std::vector<MachineOperand *> DefOperands;
  std::vector<unsigned> DefSlot;
  BitVector Skipped;
  /// The number of the pseudo definition of each physical register.
  DenseMap<unsigned, unsigned> PseudoDefOf;
  /// The definition numbers of each block, by block number.
  std::vector<unsigned> BlockDefBegin, BlockDefEnd;
  unsigned NumSlots = 0;

  std::vector<Need> Needs; ///< In block order.
  std::vector<unsigned> BlockNeedBegin, BlockNeedEnd;
  std::vector<Gen> Gens;
  std::vector<Kill> Kills;
  RegisterGroups Needed, Generated, Killed;
  /// Definitions reaching the block of each need, unordered.
  std::vector<SmallVector<unsigned, 2>> Reached;

  /// Per-register stamps of the block scans.
  std::vector<unsigned> Touched, NeedMarked, KilledLater;
  unsigned ScanStamp = 0;

  /// Per-block stamps of the per-register solution.
  std::vector<unsigned> KillMark, NeedMark, NeedSlot, LiveMark, Visited;
  unsigned RegToken = 0, SourceToken = 0;
  SmallVector<MachineBasicBlock *, 16> Worklist;

  std::vector<CurrentDefs> Current;
  std::vector<unsigned> NeedOfReg;
  /// (slot of a definition, use) for every link, in chaining order.
  std::vector<std::pair<unsigned, MachineOperand *>> Links;
};

/// The register of a register operand; register 0 is a broken function.
static Register checkedRegister(const MachineOperand &MO) {
  Register Reg = MO.getReg();
  if (!Reg)
    VELMOR_INTERNAL_ERROR("this is not a register!");
  return Reg;
}

void DefUseChain::Builder::start(MachineFunction &Fn, DefUseChain &Chains) {
  MF = &Fn;
  Out = &Chains;
  TRI = Fn.getSubtarget().getRegisterInfo();
  Index = DenseRegisterIndex(*TRI, &Fn.getRegInfo());

  DefOperands.clear();
  DefSlot.clear();
  Skipped.clear();
  PseudoDefOf.clear();
  for (MachineOperand &PD : Out->LiveInPhysRegDefs) {
    PseudoDefOf[PD.getReg()] = DefOperands.size();
    DefOperands.push_back(&PD);
    DefSlot.push_back(0); // Known once the instructions have their slots.
    Skipped.push_back(false);
  }
  NumSlots = 0;
  Needs.clear();
  Gens.clear();
  Kills.clear();
  Links.clear();

  unsigned NumBlocks = Fn.getNumBlockIDs();
  for (std::vector<unsigned> *PerBlock :
       {&BlockDefBegin, &BlockDefEnd, &BlockNeedBegin, &BlockNeedEnd,
        &KillMark, &NeedMark, &NeedSlot, &LiveMark, &Visited})
    PerBlock->assign(NumBlocks, 0);
  for (std::vector<unsigned> *PerReg : {&Touched, &NeedMarked, &KilledLater})
    PerReg->assign(Index.size(), 0);
  ScanStamp = RegToken = SourceToken = 0;
}

/// Whether def operand \p OpNo of \p MI is passed over: the instruction
/// also defines one of its register's super-registers.
static bool isSkippedDef(const MachineInstr &MI, unsigned OpNo,
                         const TargetRegisterInfo &TRI) {
  Register Reg = MI.getOperand(OpNo).getReg();
  if (!Reg.isPhysical())
    return false;
  for (const MachineOperand &Other : MI.operands())
    if (Other.isReg() && Other.isDef() && Other.getReg().isPhysical() &&
        TRI.isSuperRegister(Reg, Other.getReg()))
      return true;
  return false;
}

void DefUseChain::Builder::markNeed(Register Reg, unsigned Block) {
  unsigned X = Index(Reg);
  if (NeedMarked[X] == ScanStamp)
    return;
  NeedMarked[X] = ScanStamp;
  Needs.push_back({X, Block});
}

void DefUseChain::Builder::collectDefinitions(MachineBasicBlock &MBB) {
  unsigned B = MBB.getNumber();
  ++ScanStamp;
  BlockDefBegin[B] = DefOperands.size();
  BlockNeedBegin[B] = Needs.size();
  for (MachineInstr &MI : MBB) {
    Out->FirstSlot[&MI] = {NumSlots, MI.getNumOperands()};
    unsigned NumDefs = 0;
    for (const MachineOperand &MO : MI.operands()) {
      if (!MO.isReg())
        continue;
      Register Reg = checkedRegister(MO);
      if (MO.isDef()) {
        ++NumDefs;
        continue;
      }
      // The first event of a register in the block is a read: the block
      // needs the definitions reaching its entry, of the register and of
      // the super-registers whose definitions cover it.
      unsigned X = Index(Reg);
      if (Touched[X] == ScanStamp)
        continue;
      Touched[X] = ScanStamp;
      markNeed(Reg, B);
      if (Reg.isPhysical())
        for (MCSuperRegIterator S(Reg, TRI); S.isValid(); ++S)
          markNeed(*S, B);
    }
    for (unsigned OpNo = 0, E = MI.getNumOperands(); OpNo != E; ++OpNo) {
      MachineOperand &MO = MI.getOperand(OpNo);
      if (!MO.isReg() || !MO.isDef())
        continue;
      bool Skip = NumDefs > 1 && isSkippedDef(MI, OpNo, *TRI);
      DefOperands.push_back(&MO);
      DefSlot.push_back(NumSlots + OpNo);
      Skipped.push_back(Skip);
      if (Skip)
        continue;
      Register Reg = MO.getReg();
      Touched[Index(Reg)] = ScanStamp;
      if (Reg.isPhysical()) {
        for (MCSuperRegIterator S(Reg, TRI); S.isValid(); ++S)
          Touched[*S] = ScanStamp;
        for (MCSubRegIterator S(Reg, TRI); S.isValid(); ++S)
          Touched[*S] = ScanStamp;
      }
    }
    NumSlots += MI.getNumOperands();
  }
  BlockDefEnd[B] = DefOperands.size();
  BlockNeedEnd[B] = Needs.size();
}

void DefUseChain::Builder::collectGenKill(MachineBasicBlock &MBB) {
  unsigned B = MBB.getNumber();
  ++ScanStamp;
  auto KillHere = [&](unsigned X) {
    if (KilledLater[X] == ScanStamp)
      return;
    KilledLater[X] = ScanStamp;
    Kills.push_back({X, B});
  };
  // Visited from the last instruction back: a definition passes on when no
  // later instruction of the block defines its register or an alias.
  unsigned Next = BlockDefEnd[B];
  for (MachineInstr &MI : llvm::reverse(MBB)) {
    unsigned First = Next;
    for (const MachineOperand &MO : MI.operands())
      if (MO.isReg() && MO.isDef())
        --First;
    Next = First;
    unsigned Num = First;
    for (const MachineOperand &MO : MI.operands()) {
      if (!MO.isReg() || !MO.isDef())
        continue;
      unsigned X = Index(MO.getReg());
      if (!Skipped[Num] && KilledLater[X] != ScanStamp)
        Gens.push_back({X, B, Num});
      ++Num;
    }
    Num = First;
    for (const MachineOperand &MO : MI.operands()) {
      if (!MO.isReg() || !MO.isDef())
        continue;
      if (!Skipped[Num++]) {
        Register Reg = MO.getReg();
        KillHere(Index(Reg));
        if (Reg.isPhysical())
          for (MCRegAliasIterator A(Reg, TRI, false); A.isValid(); ++A)
            KillHere(*A);
      }
    }
  }
}

void DefUseChain::Builder::solveRegister(unsigned X) {
  ++RegToken;
  for (unsigned K : Killed[X])
    KillMark[Kills[K].Block] = RegToken;

  // The blocks whose entry values of X are read, through the blocks that
  // let X through on the way there.
  Worklist.clear();
  for (unsigned N : Needed[X]) {
    unsigned B = Needs[N].Block;
    NeedMark[B] = LiveMark[B] = RegToken;
    NeedSlot[B] = N;
    Worklist.push_back(MF->getBlockNumbered(B));
  }
  while (!Worklist.empty()) {
    MachineBasicBlock *MBB = Worklist.pop_back_val();
    for (MachineBasicBlock *Pred : MBB->predecessors()) {
      unsigned P = Pred->getNumber();
      if (KillMark[P] != RegToken && LiveMark[P] != RegToken) {
        LiveMark[P] = RegToken;
        Worklist.push_back(Pred);
      }
    }
  }

  // The function's entry holds the pseudo definition of X.
  MachineBasicBlock &Entry = MF->front();
  auto Pseudo = PseudoDefOf.find(X);
  if (Pseudo != PseudoDefOf.end() &&
      LiveMark[Entry.getNumber()] == RegToken) {
    Worklist.push_back(&Entry);
    flood(Pseudo->second);
  }

  // Each block defining X hands its last definitions to its successors.
  ArrayRef<unsigned> Group = Generated[X];
  SmallVector<unsigned, 4> Defs;
  for (unsigned I = 0, E = Group.size(); I != E;) {
    unsigned B = Gens[Group[I]].Block;
    Defs.clear();
    for (; I != E && Gens[Group[I]].Block == B; ++I)
      Defs.push_back(Gens[Group[I]].Def);
    for (MachineBasicBlock *Succ : MF->getBlockNumbered(B)->successors())
      if (LiveMark[Succ->getNumber()] == RegToken)
        Worklist.push_back(Succ);
    flood(Defs);
  }
}

/// Carries \p Defs from the blocks on the worklist through the live blocks
/// that let them through, to every block that needs them.
void DefUseChain::Builder::flood(ArrayRef<unsigned> Defs) {
  ++SourceToken;
  for (MachineBasicBlock *MBB : Worklist)
    Visited[MBB->getNumber()] = SourceToken;
  while (!Worklist.empty()) {
    MachineBasicBlock *MBB = Worklist.pop_back_val();
    unsigned B = MBB->getNumber();
    if (NeedMark[B] == RegToken)
      Reached[NeedSlot[B]].append(Defs.begin(), Defs.end());
    if (KillMark[B] == RegToken)
      continue;
    for (MachineBasicBlock *Succ : MBB->successors()) {
      unsigned S = Succ->getNumber();
      if (LiveMark[S] == RegToken && Visited[S] != SourceToken) {
        Visited[S] = SourceToken;
        Worklist.push_back(Succ);
      }
    }
  }
}

/// Makes \p Cur the definitions reaching the block's entry of \p Reg and of
/// its super-registers, in ascending order.
void DefUseChain::Builder::seed(CurrentDefs &Cur, Register Reg) {
  const auto &Own = Reached[NeedOfReg[Index(Reg)]];
  Cur.Defs.assign(Own.begin(), Own.end());
  if (Reg.isPhysical())
    for (MCSuperRegIterator S(Reg, TRI); S.isValid(); ++S) {
      const auto &More = Reached[NeedOfReg[*S]];
      Cur.Defs.append(More.begin(), More.end());
    }
  llvm::sort(Cur.Defs);
}

/// Makes definition \p Def (or none, for -1) the current one of \p Reg.
void DefUseChain::Builder::setCurrent(Register Reg, int Def, unsigned Block) {
  CurrentDefs &Cur = Current[Index(Reg)];
  Cur.Stamp = Block;
  Cur.Defs.clear();
  if (Def >= 0)
    Cur.Defs.push_back(Def);
}

void DefUseChain::Builder::chainBlock(MachineBasicBlock &MBB) {
  unsigned B = MBB.getNumber();
  for (unsigned N = BlockNeedBegin[B]; N != BlockNeedEnd[B]; ++N)
    NeedOfReg[Needs[N].Reg] = N;
  std::vector<unsigned> &DefsBegin = Out->DefsBegin;
  std::vector<MachineOperand *> &DefsOfUse = Out->DefsOfUse;
  unsigned Num = BlockDefBegin[B];
  for (MachineInstr &MI : MBB) {
    // Uses see the definitions in force before the instruction.
    unsigned Slot = Out->FirstSlot[&MI].first;
    for (MachineOperand &MO : MI.operands()) {
      DefsBegin[Slot++] = DefsOfUse.size();
      if (!MO.isReg() || MO.isDef())
        continue;
      CurrentDefs &Cur = Current[Index(MO.getReg())];
      if (Cur.Stamp != B) {
        seed(Cur, MO.getReg());
        Cur.Stamp = B;
      }
      for (unsigned D : Cur.Defs) {
        DefsOfUse.push_back(DefOperands[D]);
        Links.push_back({DefSlot[D], &MO});
      }
    }
    for (MachineOperand &MO : MI.operands()) {
      if (!MO.isReg() || !MO.isDef())
        continue;
      unsigned D = Num++;
      if (Skipped[D])
        continue;
      Register Reg = MO.getReg();
      setCurrent(Reg, D, B);
      if (!Reg.isPhysical())
        continue;
      for (MCSuperRegIterator S(Reg, TRI); S.isValid(); ++S)
        setCurrent(*S, -1, B);
      for (MCSubRegIterator S(Reg, TRI); S.isValid(); ++S)
        setCurrent(*S, D, B);
    }
  }
}

/// Groups the links by definition, keeping the chaining order of the uses.
void DefUseChain::Builder::sortUsesByDefinition() {
  std::vector<unsigned> &Begin = Out->UsesBegin;
  Begin.assign(NumSlots + 1, 0);
  for (const auto &L : Links)
    ++Begin[L.first + 1];
  for (unsigned S = 0; S != NumSlots; ++S)
    Begin[S + 1] += Begin[S];
  Out->UsesOfDef.resize(Links.size());
  for (const auto &L : Links)
    Out->UsesOfDef[Begin[L.first]++] = L.second;
  for (unsigned S = NumSlots; S != 0; --S)
    Begin[S] = Begin[S - 1];
  Begin[0] = 0;
}

void DefUseChain::Builder::build(MachineFunction &Fn, DefUseChain &Chains) {
  start(Fn, Chains);
  unsigned NumInstrs = 0;
  for (const MachineBasicBlock &MBB : Fn)
    NumInstrs += MBB.size();
  Out->FirstSlot.reserve(NumInstrs);
  for (MachineBasicBlock &MBB : Fn) {
    collectDefinitions(MBB);
    collectGenKill(MBB);
  }
  Out->NumInstrSlots = NumSlots;
  for (unsigned P = 0, E = Out->LiveInPhysRegDefs.size(); P != E; ++P)
    DefSlot[P] = NumSlots++;

  Reached.assign(Needs.size(), {});
  Needed.group(Needs, Index.size());
  Generated.group(Gens, Index.size());
  Killed.group(Kills, Index.size());
  for (unsigned X = 0, E = Index.size(); X != E; ++X)
    if (!Needed[X].empty())
      solveRegister(X);

  Current.assign(Index.size(), {});
  NeedOfReg.assign(Index.size(), 0);
  Out->DefsBegin.assign(NumSlots + 1, 0);
  for (MachineBasicBlock &MBB : Fn)
    chainBlock(MBB);
  for (unsigned S = Out->NumInstrSlots; S != NumSlots + 1; ++S)
    Out->DefsBegin[S] = Out->DefsOfUse.size();
  sortUsesByDefinition();
}

DefUseChain::DefUseChain() : MachineFunctionPass(ID) {}

DefUseChain::~DefUseChain() = default;

StringRef DefUseChain::getPassName() const {
  return "Machine Def-Use Analysis";
}

void DefUseChain::getAnalysisUsage(AnalysisUsage &AU) const {
  AU.setPreservesAll();
  MachineFunctionPass::getAnalysisUsage(AU);
}

void DefUseChain::releaseMemory() {
  FirstSlot.clear();
  NumInstrSlots = 0;
  DefsBegin.clear();
  DefsOfUse.clear();
  UsesBegin.clear();
  UsesOfDef.clear();
  LiveInPhysRegDefs.clear();
}

void DefUseChain::createLiveInPhysRegDefs(const MachineFunction &MF) {
  const TargetRegisterInfo &TRI = *MF.getSubtarget().getRegisterInfo();
  const MachineRegisterInfo &MRI = MF.getRegInfo();
  // Once selection froze them, the function's reserved registers are kept.
  BitVector Reserved = MRI.reservedRegsFrozen() ? MRI.getReservedRegs()
                                                : TRI.getReservedRegs(MF);
  const MachineBasicBlock &Entry = MF.front();
  for (unsigned Reg = 1, E = TRI.getNumRegs(); Reg != E; ++Reg)
    if (!MRI.use_nodbg_empty(Reg) &&
        (Entry.isLiveIn(Reg) || Reserved.test(Reg)))
      LiveInPhysRegDefs.push_back(
          MachineOperand::CreateReg(Reg, /*isDef=*/true, /*isImp=*/true));
}

bool DefUseChain::runOnMachineFunction(MachineFunction &MF) {
  releaseMemory();
  if (MF.empty())
    return false;
  createLiveInPhysRegDefs(MF);
  if (!Work)
    Work = std::make_unique<Builder>();
  Work->build(MF, *this);
  return false;
}

bool DefUseChain::findSlot(const MachineOperand &MO, unsigned &Slot) const {
  if (const MachineInstr *MI = MO.getParent()) {
    auto It = FirstSlot.find(MI);
    unsigned OpNo = MI->getOperandNo(&MO);
    if (It == FirstSlot.end() || OpNo >= It->second.second)
      return false;
    Slot = It->second.first + OpNo;
    return true;
  }
  // A pseudo definition of the last run.
  if (LiveInPhysRegDefs.empty() || &MO < &LiveInPhysRegDefs.front() ||
      &MO > &LiveInPhysRegDefs.back())
    return false;
  Slot = NumInstrSlots + unsigned(&MO - &LiveInPhysRegDefs.front());
  return true;
}

/// The register operand \p MO given to a query; \p IsDef tells which kind
/// the query takes.
static const MachineOperand &checkQuery(const MachineOperand *MO,
                                        bool IsDef) {
  if (!MO)
    VELMOR_INTERNAL_ERROR("Bad Operand!");
  if (!MO->isReg())
    VELMOR_INTERNAL_ERROR("Wrong MachineOperand accessor");
  if (MO->isDef() != IsDef)
    VELMOR_INTERNAL_ERROR("Bad Operand!");
  return *MO;
}

DefUseChain::OperandList DefUseChain::defs(const MachineOperand *Use) const {
  const MachineOperand &MO = checkQuery(Use, /*IsDef=*/false);
  unsigned Slot;
  if (findSlot(MO, Slot) && DefsBegin[Slot] != DefsBegin[Slot + 1])
    return makeArrayRef(DefsOfUse)
        .slice(DefsBegin[Slot], DefsBegin[Slot + 1] - DefsBegin[Slot]);
  if (MO.isDebug() || MO.isUndef())
    return {};
  VELMOR_INTERNAL_ERROR("Not supposed.");
}

DefUseChain::OperandList DefUseChain::uses(const MachineOperand *Def) const {
  const MachineOperand &MO = checkQuery(Def, /*IsDef=*/true);
  unsigned Slot;
  if (!findSlot(MO, Slot))
    return {};
  return makeArrayRef(UsesOfDef)
      .slice(UsesBegin[Slot], UsesBegin[Slot + 1] - UsesBegin[Slot]);
}
