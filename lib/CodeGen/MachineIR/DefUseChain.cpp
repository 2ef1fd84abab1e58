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
  RegisterGroups(const std::vector<Record> &Records, unsigned NumRegs)
      : Begin(NumRegs + 1, 0), Members(Records.size()) {
    for (const Record &R : Records)
      ++Begin[R.Reg + 1];
    for (unsigned X = 0; X != NumRegs; ++X)
      Begin[X + 1] += Begin[X];
    std::vector<unsigned> Next(Begin.begin(), Begin.end() - 1);
    for (unsigned I = 0, E = Records.size(); I != E; ++I)
      Members[Next[Records[I].Reg]++] = I;
  }

  ArrayRef<unsigned> operator[](unsigned X) const {
    return makeArrayRef(Members).slice(Begin[X], Begin[X + 1] - Begin[X]);
  }
};

/// The working state of one run.
class ChainBuilder {
public:
  ChainBuilder(MachineFunction &MF,
               std::vector<MachineOperand> &PseudoDefs);

  void build(DefUseChain::ChainMap &DefToUses,
             DefUseChain::ChainMap &UseToDefs);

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
  /// The definitions of one register current at the scan point.
  struct CurrentDefs {
    unsigned Stamp = ~0u;
    DefUseChain::OperandList List;
  };

  void collectDefinitions(MachineBasicBlock &MBB);
  void collectGenKill(MachineBasicBlock &MBB);
  void solveRegister(unsigned X, const RegisterGroups &Needed,
                     const RegisterGroups &Generated,
                     const RegisterGroups &Killed);
  void flood(ArrayRef<unsigned> Defs);
  void chainBlock(MachineBasicBlock &MBB, DefUseChain::ChainMap &DefToUses,
                  DefUseChain::ChainMap &UseToDefs);
  void seed(CurrentDefs &Cur, Register Reg);
  void setCurrent(Register Reg, MachineOperand *Def, unsigned Block);
  void markNeed(Register Reg, unsigned Block);

  MachineFunction &MF;
  const TargetRegisterInfo &TRI;
  const DenseRegisterIndex Index;

  /// Definitions by number: the pseudo definitions first, then those of
  /// the function in layout, instruction and operand order.
  std::vector<MachineOperand *> DefOperands;
  /// Definitions passed over because their instruction also defines a
  /// super-register of theirs.
  BitVector Skipped;
  /// The number of the pseudo definition of each physical register.
  DenseMap<unsigned, unsigned> PseudoDefOf;
  /// The definition numbers of each block, by block number.
  std::vector<unsigned> BlockDefBegin, BlockDefEnd;

  std::vector<Need> Needs; ///< In block order.
  std::vector<unsigned> BlockNeedBegin, BlockNeedEnd;
  std::vector<Gen> Gens;
  std::vector<Kill> Kills;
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
};

} // namespace

/// The register of a register operand; register 0 is a broken function.
static Register checkedRegister(const MachineOperand &MO) {
  Register Reg = MO.getReg();
  if (!Reg)
    VELMOR_INTERNAL_ERROR("this is not a register!");
  return Reg;
}

ChainBuilder::ChainBuilder(MachineFunction &MF,
                           std::vector<MachineOperand> &PseudoDefs)
    : MF(MF), TRI(*MF.getSubtarget().getRegisterInfo()),
      Index(TRI, &MF.getRegInfo()) {
  for (MachineOperand &PD : PseudoDefs) {
    PseudoDefOf[PD.getReg()] = DefOperands.size();
    DefOperands.push_back(&PD);
    Skipped.push_back(false);
  }
  unsigned NumBlocks = MF.getNumBlockIDs();
  BlockDefBegin.assign(NumBlocks, 0);
  BlockDefEnd.assign(NumBlocks, 0);
  BlockNeedBegin.assign(NumBlocks, 0);
  BlockNeedEnd.assign(NumBlocks, 0);
  for (std::vector<unsigned> *Marks : {&KillMark, &NeedMark, &NeedSlot,
                                       &LiveMark, &Visited})
    Marks->assign(NumBlocks, 0);
  for (std::vector<unsigned> *Marks : {&Touched, &NeedMarked, &KilledLater})
    Marks->assign(Index.size(), 0);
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

void ChainBuilder::markNeed(Register Reg, unsigned Block) {
  unsigned X = Index(Reg);
  if (NeedMarked[X] == ScanStamp)
    return;
  NeedMarked[X] = ScanStamp;
  Needs.push_back({X, Block});
}

void ChainBuilder::collectDefinitions(MachineBasicBlock &MBB) {
  unsigned B = MBB.getNumber();
  ++ScanStamp;
  BlockDefBegin[B] = DefOperands.size();
  BlockNeedBegin[B] = Needs.size();
  for (MachineInstr &MI : MBB) {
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
        for (MCSuperRegIterator S(Reg, &TRI); S.isValid(); ++S)
          markNeed(*S, B);
    }
    for (unsigned OpNo = 0, E = MI.getNumOperands(); OpNo != E; ++OpNo) {
      MachineOperand &MO = MI.getOperand(OpNo);
      if (!MO.isReg() || !MO.isDef())
        continue;
      bool Skip = NumDefs > 1 && isSkippedDef(MI, OpNo, TRI);
      DefOperands.push_back(&MO);
      Skipped.push_back(Skip);
      if (Skip)
        continue;
      Register Reg = MO.getReg();
      Touched[Index(Reg)] = ScanStamp;
      if (Reg.isPhysical()) {
        for (MCSuperRegIterator S(Reg, &TRI); S.isValid(); ++S)
          Touched[*S] = ScanStamp;
        for (MCSubRegIterator S(Reg, &TRI); S.isValid(); ++S)
          Touched[*S] = ScanStamp;
      }
    }
  }
  BlockDefEnd[B] = DefOperands.size();
  BlockNeedEnd[B] = Needs.size();
}

void ChainBuilder::collectGenKill(MachineBasicBlock &MBB) {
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
          for (MCRegAliasIterator A(Reg, &TRI, false); A.isValid(); ++A)
            KillHere(*A);
      }
    }
  }
}

void ChainBuilder::solveRegister(unsigned X, const RegisterGroups &Needed,
                                 const RegisterGroups &Generated,
                                 const RegisterGroups &Killed) {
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
    Worklist.push_back(MF.getBlockNumbered(B));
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
  MachineBasicBlock &Entry = MF.front();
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
    for (MachineBasicBlock *Succ : MF.getBlockNumbered(B)->successors())
      if (LiveMark[Succ->getNumber()] == RegToken)
        Worklist.push_back(Succ);
    flood(Defs);
  }
}

/// Carries \p Defs from the blocks on the worklist through the live blocks
/// that let them through, to every block that needs them.
void ChainBuilder::flood(ArrayRef<unsigned> Defs) {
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
void ChainBuilder::seed(CurrentDefs &Cur, Register Reg) {
  const auto &Own = Reached[NeedOfReg[Index(Reg)]];
  SmallVector<unsigned, 8> Nums(Own.begin(), Own.end());
  if (Reg.isPhysical())
    for (MCSuperRegIterator S(Reg, &TRI); S.isValid(); ++S) {
      const auto &More = Reached[NeedOfReg[*S]];
      Nums.append(More.begin(), More.end());
    }
  llvm::sort(Nums);
  Cur.List.clear();
  for (unsigned N : Nums)
    Cur.List.push_back(DefOperands[N]);
}

void ChainBuilder::setCurrent(Register Reg, MachineOperand *Def,
                              unsigned Block) {
  CurrentDefs &Cur = Current[Index(Reg)];
  Cur.Stamp = Block;
  Cur.List.clear();
  if (Def)
    Cur.List.push_back(Def);
}

void ChainBuilder::chainBlock(MachineBasicBlock &MBB,
                              DefUseChain::ChainMap &DefToUses,
                              DefUseChain::ChainMap &UseToDefs) {
  unsigned B = MBB.getNumber();
  for (unsigned N = BlockNeedBegin[B]; N != BlockNeedEnd[B]; ++N)
    NeedOfReg[Needs[N].Reg] = N;
  unsigned Num = BlockDefBegin[B];
  for (MachineInstr &MI : MBB) {
    // Uses see the definitions in force before the instruction.
    for (MachineOperand &MO : MI.operands()) {
      if (!MO.isReg() || MO.isDef())
        continue;
      CurrentDefs &Cur = Current[Index(MO.getReg())];
      if (Cur.Stamp != B) {
        seed(Cur, MO.getReg());
        Cur.Stamp = B;
      }
      if (Cur.List.empty())
        continue;
      UseToDefs[&MO] = Cur.List;
      for (MachineOperand *Def : Cur.List)
        DefToUses[Def].push_back(&MO);
    }
    for (MachineOperand &MO : MI.operands()) {
      if (!MO.isReg() || !MO.isDef() || Skipped[Num++])
        continue;
      Register Reg = MO.getReg();
      setCurrent(Reg, &MO, B);
      if (!Reg.isPhysical())
        continue;
      for (MCSuperRegIterator S(Reg, &TRI); S.isValid(); ++S)
        setCurrent(*S, nullptr, B);
      for (MCSubRegIterator S(Reg, &TRI); S.isValid(); ++S)
        setCurrent(*S, &MO, B);
    }
  }
}

void ChainBuilder::build(DefUseChain::ChainMap &DefToUses,
                         DefUseChain::ChainMap &UseToDefs) {
  for (MachineBasicBlock &MBB : MF) {
    collectDefinitions(MBB);
    collectGenKill(MBB);
  }
  Reached.resize(Needs.size());
  RegisterGroups Needed(Needs, Index.size());
  RegisterGroups Generated(Gens, Index.size());
  RegisterGroups Killed(Kills, Index.size());
  for (unsigned X = 0, E = Index.size(); X != E; ++X)
    if (!Needed[X].empty())
      solveRegister(X, Needed, Generated, Killed);

  Current.resize(Index.size());
  NeedOfReg.assign(Index.size(), 0);
  for (MachineBasicBlock &MBB : MF)
    chainBlock(MBB, DefToUses, UseToDefs);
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
  DefToUses.clear();
  UseToDefs.clear();
  LiveInPhysRegDefs.clear();
}

void DefUseChain::createLiveInPhysRegDefs(const MachineFunction &MF) {
  const TargetRegisterInfo &TRI = *MF.getSubtarget().getRegisterInfo();
  const MachineRegisterInfo &MRI = MF.getRegInfo();
  BitVector Reserved = TRI.getReservedRegs(MF);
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
  ChainBuilder(MF, LiveInPhysRegDefs).build(DefToUses, UseToDefs);
  return false;
}

const DefUseChain::OperandList &
DefUseChain::defs(const MachineOperand *Use) const {
  if (!Use)
    VELMOR_INTERNAL_ERROR("Bad Operand!");
  if (!Use->isReg())
    VELMOR_INTERNAL_ERROR("Wrong MachineOperand accessor");
  if (Use->isDef())
    VELMOR_INTERNAL_ERROR("Bad Operand!");
  auto It = UseToDefs.find(Use);
  if (It != UseToDefs.end())
    return It->second;
  if (Use->isDebug() || Use->isUndef())
    return EmptyChain;
  VELMOR_INTERNAL_ERROR("Not supposed.");
}

const DefUseChain::OperandList &
DefUseChain::uses(const MachineOperand *Def) const {
  if (!Def)
    VELMOR_INTERNAL_ERROR("Bad Operand!");
  if (!Def->isReg())
    VELMOR_INTERNAL_ERROR("Wrong MachineOperand accessor");
  if (!Def->isDef())
    VELMOR_INTERNAL_ERROR("Bad Operand!");
  auto It = DefToUses.find(Def);
  return It == DefToUses.end() ? EmptyChain : It->second;
}
