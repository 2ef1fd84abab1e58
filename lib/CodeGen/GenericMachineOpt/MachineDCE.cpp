//===- MachineDCE.cpp - Machine dead code elimination ---------------------===//
//
// Marks alive what must stay (stores, calls, branches, returns, instructions
// with side effects or volatile memory references, writes of reserved
// registers, debug values), then what alive instructions read: virtual
// registers through their definitions, physical registers by a backward
// scan of each block. Everything else is erased.
//
// Physical registers may be live across blocks: custom inserters split
// blocks after selection, so a register defined in one block can be read in
// a later one. Each block's backward scan therefore starts from what its
// successors need at their tops (their live-ins and their own upward-exposed
// reads), and the scans repeat until nothing more becomes alive or live.
//
// A read keeps the register and every register overlapping it live; a
// definition ends the liveness of the register and its sub-registers only,
// so that writing one half of a pair never hides a read of the other half.
//
//===----------------------------------------------------------------------===//

#include "velmor/CodeGen/GenericMachineOpt/MachineDCE.h"
#include "velmor/CodeGen/MachineIR/MachineInstrAdditions.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/BitVector.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineFunctionPass.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/CodeGen/TargetRegisterInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"

#include <set>
#include <vector>

using namespace llvm;
using namespace velmor;

namespace {
class MachineDCE : public MachineFunctionPass {
public:
  static char ID;
  MachineDCE() : MachineFunctionPass(ID) {}

  StringRef getPassName() const override {
    return "Machine Dead Code Elimination";
  }
  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.setPreservesCFG();
    MachineFunctionPass::getAnalysisUsage(AU);
  }
  bool runOnMachineFunction(MachineFunction &MF) override;
};
} // namespace

char MachineDCE::ID = 0;

FunctionPass *velmor::createMachineDCEPass() { return new MachineDCE(); }


static bool definesReservedRegister(const MachineInstr &MI,
                                    const BitVector &Reserved) {
  for (const MachineOperand &MO : MI.operands())
    if (MO.isReg() && MO.isDef() && MO.getReg().isPhysical() &&
        Reserved.test(MO.getReg()))
      return true;
  return false;
}

/// Whether \p MI stays whatever reads its results. A PHI never does by
/// itself.
static bool isRoot(const MachineInstr &MI, const BitVector &Reserved) {
  if (MI.isPHI())
    return false;
  if (isDebugValue(MI) || MI.isDebugInstr() || MI.isPosition() ||
      MI.isInlineAsm())
    return true;
  if (MI.isReturn() || MI.isCall() || MI.isBranch() || MI.isTerminator() ||
      MI.mayStore() || MI.hasUnmodeledSideEffects())
    return true;
  return hasVolatileMemoryRef(MI) || definesReservedRegister(MI, Reserved);
}

namespace {
/// The alive set and the work list of the analysis.
struct AliveInstructions {
  std::set<MachineInstr *> &Alive;
  SmallVector<MachineInstr *, 64> WorkList;

  explicit AliveInstructions(std::set<MachineInstr *> &Alive)
      : Alive(Alive) {}

  /// Makes \p MI alive; debug values are never followed.
  void insert(MachineInstr &MI) {
    if (Alive.insert(&MI).second && !isDebugValue(MI) && !MI.isDebugInstr())
      WorkList.push_back(&MI);
  }
};
} // namespace

/// Makes alive every definition of the virtual registers the work list's
/// instructions read, until the work list is empty.
static void followVirtualRegisters(AliveInstructions &A,
                                   const MachineRegisterInfo &MRI) {
  while (!A.WorkList.empty()) {
    MachineInstr *MI = A.WorkList.pop_back_val();
    for (const MachineOperand &MO : MI->operands()) {
      if (!MO.isReg() || !MO.isUse() || !MO.getReg().isVirtual())
        continue;
      bool HasDef = false;
      for (MachineInstr &Def : MRI.def_instructions(MO.getReg())) {
        HasDef = true;
        A.insert(Def);
      }
      if (!HasDef && !MO.isUndef())
        VELMOR_INTERNAL_ERROR("Not supposed.");
    }
  }
}

/// Scans \p MBB backwards from \p Live (what is live at its end), making
/// alive the definitions of live physical registers; leaves in \p Live what
/// is live at its top.
static void scanBlock(MachineBasicBlock &MBB, BitVector &Live,
                      AliveInstructions &A, const TargetRegisterInfo &TRI) {
  for (MachineInstr &MI : llvm::reverse(MBB)) {
    if (isDebugValue(MI) || MI.isDebugInstr())
      continue;
    bool IsAlive = A.Alive.count(&MI);
    if (!IsAlive)
      for (const MachineOperand &MO : MI.operands())
        if (MO.isReg() && MO.isDef() && MO.getReg().isPhysical() &&
            Live.test(MO.getReg())) {
          A.insert(MI);
          IsAlive = true;
        }
    for (const MachineOperand &MO : MI.operands())
      if (MO.isReg() && MO.isDef() && MO.getReg().isPhysical())
        for (MCSubRegIterator SR(MO.getReg(), &TRI, true); SR.isValid(); ++SR)
          Live.reset(*SR);
    if (!IsAlive)
      continue;
    for (const MachineOperand &MO : MI.operands())
      if (MO.isReg() && MO.isUse() && !MO.isUndef() &&
          MO.getReg().isPhysical())
        for (MCRegAliasIterator AR(MO.getReg(), &TRI, true); AR.isValid();
             ++AR)
          Live.set(*AR);
  }
}

/// Fills \p Alive with what must stay and \p Parameters with the physical
/// registers live at the top of the entry block. Changes nothing.
static void lookUpAliveInstructionsAndParameters(MachineFunction &MF,
                                                 std::set<MachineInstr *> &Alive,
                                                 BitVector &Parameters) {
  const TargetRegisterInfo *TRI = MF.getSubtarget().getRegisterInfo();
  if (!TRI)
    VELMOR_INTERNAL_ERROR("Not supposed.");
  const MachineRegisterInfo &MRI = MF.getRegInfo();
  BitVector Reserved = TRI->getReservedRegs(MF);

  AliveInstructions A(Alive);
  for (MachineBasicBlock &MBB : MF)
    for (MachineInstr &MI : MBB)
      if (isRoot(MI, Reserved))
        A.insert(MI);
  if (A.WorkList.empty())
    return;

  unsigned NumRegs = TRI->getNumRegs();
  std::vector<BitVector> LiveAtTop(MF.getNumBlockIDs(), BitVector(NumRegs));
  bool TopsGrew = true;
  while (!A.WorkList.empty() || TopsGrew) {
    followVirtualRegisters(A, MRI);
    TopsGrew = false;
    for (MachineBasicBlock &MBB : MF) {
      BitVector Live(NumRegs);
      for (const MachineBasicBlock *Succ : MBB.successors()) {
        Live |= LiveAtTop[Succ->getNumber()];
        for (const MachineBasicBlock::RegisterMaskPair &LI : Succ->liveins())
          for (MCRegAliasIterator AR(LI.PhysReg, TRI, true); AR.isValid();
               ++AR)
            Live.set(*AR);
      }
      scanBlock(MBB, Live, A, *TRI);
      BitVector &Top = LiveAtTop[MBB.getNumber()];
      if (Live.test(Top)) {
        Top |= Live;
        TopsGrew = true;
      }
    }
  }
  Parameters = LiveAtTop[MF.front().getNumber()];
}

bool MachineDCE::runOnMachineFunction(MachineFunction &MF) {
  const TargetRegisterInfo *TRI = MF.getSubtarget().getRegisterInfo();
  if (!TRI)
    VELMOR_INTERNAL_ERROR("Not supposed.");
  BitVector Parameters(TRI->getNumRegs());
  std::set<MachineInstr *> Alive;
  lookUpAliveInstructionsAndParameters(MF, Alive, Parameters);

  bool Changed = false;
  for (MachineBasicBlock &MBB : MF)
    for (MachineInstr &MI : llvm::make_early_inc_range(MBB))
      if (!Alive.count(&MI)) {
        MF.deleteMachineInstr(removeFromParent(MI, false));
        Changed = true;
      }

  if (MF.empty())
    return Changed;
  MachineBasicBlock &Entry = MF.front();
  SmallVector<MCPhysReg, 8> Unread;
  for (const MachineBasicBlock::RegisterMaskPair &LI : Entry.liveins())
    if (!Parameters.test(LI.PhysReg))
      Unread.push_back(LI.PhysReg);
  if (Unread.empty())
    return Changed;
  if (!Changed)
    VELMOR_INTERNAL_ERROR("Not supposed.");
  for (MCPhysReg Reg : Unread)
    Entry.removeLiveIn(Reg);
  return Changed;
}
