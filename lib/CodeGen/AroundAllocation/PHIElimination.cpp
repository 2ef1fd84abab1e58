//===- PHIElimination.cpp - Lowering machine PHIs to copies ---------------===//
//
// Each PHI is lowered on its own: a fresh incoming register I per PHI, the
// copy R <- I at the top of the PHI's block (after an entry place-holder),
// and I <- S in front of each predecessor's first terminator, or in front
// of its exit place-holder when it falls through. A source defined by an
// IMPLICIT_DEF gives an IMPLICIT_DEF of I instead of a copy; a PHI of
// IMPLICIT_DEF sources only becomes an IMPLICIT_DEF of its result. Live
// variables are kept up to date when they are computed. The function leaves
// SSA form and holds no PHIs afterwards.
//
//===----------------------------------------------------------------------===//

#include "velmor/CodeGen/AroundAllocation/PHIElimination.h"
#include "velmor/CodeGen/MachineIR/MachineInstrAdditions.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/Statistic.h"
#include "llvm/CodeGen/LiveVariables.h"
#include "llvm/CodeGen/MachineDominators.h"
#include "llvm/CodeGen/MachineFunctionPass.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/MachineLoopInfo.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"

#include <algorithm>
#include <map>

using namespace llvm;
using namespace velmor;

#define DEBUG_TYPE "phielim"

STATISTIC(NumAtomic, "Number of atomic phis lowered");

namespace {
class PNE : public MachineFunctionPass {
public:
  static char ID;
  PNE() : MachineFunctionPass(ID) {}

  StringRef getPassName() const override {
    return "Eliminate PHI nodes for register allocation";
  }

  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.addUsedIfAvailable<LiveVariables>();
    AU.addPreserved<LiveVariables>();
    AU.addPreserved<MachineLoopInfo>();
    AU.addPreserved<MachineDominatorTree>();
    MachineFunctionPass::getAnalysisUsage(AU);
  }

  bool runOnMachineFunction(MachineFunction &MF) override;

private:
  void lowerPHINodes(MachineBasicBlock &MBB);
  void lowerAtomicPHINode(MachineBasicBlock &MBB,
                          MachineBasicBlock::iterator InsertPt);
  bool isLiveOut(Register Src, MachineBasicBlock &Pred);

  MachineRegisterInfo *MRI = nullptr;
  const TargetInstrInfo *TII = nullptr;
  LiveVariables *LV = nullptr;
  /// How many operand pairs of PHIs not yet lowered name (block, register).
  std::map<std::pair<unsigned, unsigned>, unsigned> PHIUses;
  /// The IMPLICIT_DEFs that define PHI sources.
  SmallPtrSet<MachineInstr *, 4> ImpDefs;
};
} // namespace

char PNE::ID = 0;

static RegisterVelmorPass
    Registration("phi-node-elimination",
                 "Eliminate PHI nodes for register allocation",
                 velmor::callDefaultCtor<PNE>);

/// Whether \p Reg has a reader other than a debug value.
static bool hasNonDebugUse(const MachineRegisterInfo &MRI, Register Reg) {
  for (const MachineInstr &UseMI : MRI.use_instructions(Reg))
    if (!isDebugValue(UseMI))
      return true;
  return false;
}

/// The IMPLICIT_DEF that defines \p Reg, or null.
static MachineInstr *getImplicitDef(const MachineRegisterInfo &MRI,
                                    Register Reg) {
  MachineInstr *Def = MRI.getVRegDef(Reg);
  return Def && Def->isImplicitDef() ? Def : nullptr;
}

bool PNE::runOnMachineFunction(MachineFunction &MF) {
  MRI = &MF.getRegInfo();
  TII = MF.getSubtarget().getInstrInfo();
  LV = getAnalysisIfAvailable<LiveVariables>();

  for (MachineBasicBlock &MBB : MF)
    for (MachineInstr &MI : MBB) {
      if (!MI.isPHI())
        break;
      for (unsigned I = 1, E = MI.getNumOperands(); I + 1 < E; I += 2)
        ++PHIUses[{MI.getOperand(I + 1).getMBB()->getNumber(),
                   MI.getOperand(I).getReg()}];
    }

  bool Changed = false;
  for (MachineBasicBlock &MBB : MF)
    if (!MBB.empty() && MBB.front().isPHI()) {
      lowerPHINodes(MBB);
      Changed = true;
    }

  // Source definitions that only PHIs read are left without a reader.
  for (MachineInstr *DefMI : ImpDefs) {
    Register Reg = DefMI->getOperand(0).getReg();
    if (hasNonDebugUse(*MRI, Reg))
      continue;
    if (LV && Reg.isVirtual()) {
      LiveVariables::VarInfo &VI = LV->getVarInfo(Reg);
      VI.Kills.clear();
      VI.AliveBlocks.clear();
    }
    DefMI->removeFromParent();
    MF.deleteMachineInstr(DefMI);
  }
  ImpDefs.clear();
  PHIUses.clear();

  MRI->leaveSSA();
  MF.getProperties().set(MachineFunctionProperties::Property::NoPHIs);
  return Changed;
}

void PNE::lowerPHINodes(MachineBasicBlock &MBB) {
  MachineBasicBlock::iterator InsertPt = MBB.begin();
  while (InsertPt != MBB.end() && InsertPt->isPHI())
    ++InsertPt;
  if (InsertPt != MBB.end() && isPlaceHolder(*InsertPt))
    ++InsertPt;
  while (!MBB.empty() && MBB.front().isPHI())
    lowerAtomicPHINode(MBB, InsertPt);
}

bool PNE::isLiveOut(Register Src, MachineBasicBlock &Pred) {
  auto Pending = PHIUses.find({Pred.getNumber(), Src});
  if (Pending != PHIUses.end() && Pending->second != 0)
    return true;
  LiveVariables::VarInfo &VI = LV->getVarInfo(Src);
  for (const MachineBasicBlock *Succ : Pred.successors())
    if (VI.AliveBlocks.test(Succ->getNumber()))
      return true;
  if (Pred.succ_size() <= 2) {
    for (const MachineBasicBlock *Succ : Pred.successors())
      for (const MachineInstr *Kill : VI.Kills)
        if (Kill->getParent() == Succ)
          return true;
    return false;
  }
  SmallVector<const MachineBasicBlock *, 8> Succs(Pred.successors());
  llvm::sort(Succs);
  for (const MachineInstr *Kill : VI.Kills)
    if (std::binary_search(Succs.begin(), Succs.end(), Kill->getParent()))
      return true;
  return false;
}

void PNE::lowerAtomicPHINode(MachineBasicBlock &MBB,
                             MachineBasicBlock::iterator InsertPt) {
  MachineFunction &MF = *MBB.getParent();
  MachineInstr *PHI = MBB.remove(&MBB.front());
  Register DestReg = PHI->getOperand(0).getReg();
  const TargetRegisterClass *RC = MRI->getRegClass(DestReg);
  const DebugLoc &DL = PHI->getDebugLoc();
  unsigned NumSrcs = (PHI->getNumOperands() - 1) / 2;

  bool AllImplicit = true;
  for (unsigned I = 0; I != NumSrcs; ++I) {
    Register Src = PHI->getOperand(1 + 2 * I).getReg();
    if (!Src.isVirtual() || !getImplicitDef(*MRI, Src)) {
      AllImplicit = false;
      break;
    }
  }

  Register IncomingReg;
  MachineInstr *NewMI;
  if (AllImplicit) {
    NewMI = BuildMI(MBB, InsertPt, DL, TII->get(TargetOpcode::IMPLICIT_DEF),
                    DestReg);
  } else {
    IncomingReg = MRI->createVirtualRegister(RC);
    NewMI = BuildMI(MBB, InsertPt, DL, TII->get(TargetOpcode::COPY), DestReg)
                .addReg(IncomingReg);
  }

  if (LV) {
    // A dead definition is listed among the kills.
    bool IsDead = llvm::is_contained(LV->getVarInfo(DestReg).Kills, PHI);
    if (IncomingReg)
      LV->addVirtualRegisterKilled(IncomingReg, *NewMI);
    LV->removeVirtualRegistersKilled(*PHI);
    if (IsDead) {
      LV->addVirtualRegisterDead(DestReg, *NewMI);
      LV->removeVirtualRegisterDead(DestReg, *PHI);
    }
  }

  for (unsigned I = 0; I != NumSrcs; ++I) {
    auto Key = std::make_pair(PHI->getOperand(2 + 2 * I).getMBB()->getNumber(),
                              unsigned(PHI->getOperand(1 + 2 * I).getReg()));
    --PHIUses[Key];
  }

  // The pair listed last for a predecessor decides its copy.
  SmallPtrSet<MachineBasicBlock *, 8> Handled;
  for (unsigned I = NumSrcs; I-- != 0;) {
    Register Src = PHI->getOperand(1 + 2 * I).getReg();
    MachineBasicBlock &Pred = *PHI->getOperand(2 + 2 * I).getMBB();
    if (!Src.isVirtual())
      VELMOR_INTERNAL_ERROR(
          "Machine PHI Operands must all be virtual registers!");
    if (!Handled.insert(&Pred).second)
      continue;

    // A predecessor that falls through keeps its exit place-holder last,
    // also when the place-holder is all it holds.
    MachineBasicBlock::iterator CopyPt = Pred.getFirstTerminator();
    if (CopyPt == Pred.end() && !Pred.empty() && isPlaceHolder(Pred.back()))
      CopyPt = std::prev(Pred.end());

    if (MachineInstr *SrcDef = getImplicitDef(*MRI, Src)) {
      ImpDefs.insert(SrcDef);
      if (!AllImplicit)
        BuildMI(Pred, CopyPt, DL, TII->get(TargetOpcode::IMPLICIT_DEF),
                IncomingReg);
      continue;
    }

    MachineInstr *Copy =
        BuildMI(Pred, CopyPt, DL, TII->get(TargetOpcode::COPY), IncomingReg)
            .addReg(Src);
    if (!LV || isLiveOut(Src, Pred))
      continue;
    MachineInstr *KillMI = Copy;
    MachineBasicBlock::iterator Term = Pred.getFirstTerminator();
    if (Term != Pred.end() && Term->readsRegister(Src))
      KillMI = &*Term;
    LV->addVirtualRegisterKilled(Src, *KillMI);
    LV->getVarInfo(Src).AliveBlocks.reset(Pred.getNumber());
  }

  MF.deleteMachineInstr(PHI);
  ++NumAtomic;
}

FunctionPass *velmor::createPHIEliminationPass() { return new PNE(); }
