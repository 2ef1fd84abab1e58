//===- ProcessImplicitDefs.cpp - Undefined values before liveness ---------===//
//
// The reachable blocks are scanned in depth-first preorder with a map from
// each register to the IMPLICIT_DEF of it seen in the block. A copy of such
// a register becomes an IMPLICIT_DEF of its destination; any other read is
// marked undef, and reads a fresh register unless it ends the value there.
// An IMPLICIT_DEF whose value a read ends is erased. At the block end a
// physical register's IMPLICIT_DEF is erased, and so is a virtual
// register's when the register has no other kind of definition, after its
// reads everywhere were made undef.
//
// Two-address code may define a tracked register again in the same block
// (a sub-register copy, a plain redefinition, a call clobbering a physical
// register); reads after that see the new value, so such a definition ends
// the tracking and the IMPLICIT_DEF stays.
//
//===----------------------------------------------------------------------===//

#include "velmor/CodeGen/AroundAllocation/ProcessImplicitDefs.h"
#include "velmor/CodeGen/MachineIR/MachineInstrAdditions.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/DepthFirstIterator.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/Analysis/AliasAnalysis.h"
#include "llvm/CodeGen/LiveVariables.h"
#include "llvm/CodeGen/MachineDominators.h"
#include "llvm/CodeGen/MachineFunctionPass.h"
#include "llvm/CodeGen/MachineLoopInfo.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/CodeGen/Passes.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetRegisterInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"

#include <map>

using namespace llvm;
using namespace velmor;

namespace {
using ImpDefMap = std::map<unsigned, MachineInstr *>;

class ProcessImplicitDefs : public MachineFunctionPass {
public:
  static char ID;
  ProcessImplicitDefs() : MachineFunctionPass(ID) {}

  StringRef getPassName() const override {
    return "Process Implicit Definitions";
  }

  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.setPreservesCFG();
    AU.addPreserved<AAResultsWrapperPass>();
    AU.addPreserved<LiveVariables>();
    AU.addPreserved<MachineDominatorTree>();
    AU.addPreserved<MachineLoopInfo>();
    AU.addPreservedID(PHIEliminationID);
    AU.addPreservedID(TwoAddressInstructionPassID);
    AU.addRequired<LiveVariables>();
    MachineFunctionPass::getAnalysisUsage(AU);
  }

  bool runOnMachineFunction(MachineFunction &MF) override;

private:
  bool TurnIntoImplicitDef(MachineInstr &MI, unsigned Reg);
  bool ReplaceAllUsesOfImpDefReg(MachineInstr &MI, unsigned Reg);
  void AddImpDefRegInfo(unsigned Reg, MachineInstr &ImpDef, ImpDefMap &Map);
  void RemoveImpDefRegInfo(unsigned Reg, ImpDefMap &Map);
  void EraseProcessedImplicitDef(MachineInstr &MI);

  void retireImplicitDef(unsigned Reg, ImpDefMap &Map);
  void forgetRedefinedRegisters(const MachineInstr &MI, ImpDefMap &Map);
  bool isMove(const MachineInstr &MI, Register &Src, Register &Dst) const;
  void checkRegister(unsigned Reg) const;

  const TargetInstrInfo *TII = nullptr;
  const TargetRegisterInfo *TRI = nullptr;
  MachineRegisterInfo *MRI = nullptr;
  LiveVariables *LV = nullptr;
};
} // namespace

char ProcessImplicitDefs::ID = 0;

static RegisterVelmorPass
    Registration("processimpdefs", "Process Implicit Definitions",
                 velmor::callDefaultCtor<ProcessImplicitDefs>);

void ProcessImplicitDefs::checkRegister(unsigned Reg) const {
  if (Reg == 0)
    VELMOR_INTERNAL_ERROR("Invalid register number!");
  if (Register::isPhysicalRegister(Reg) && Reg >= TRI->getNumRegs())
    VELMOR_INTERNAL_ERROR("Invalid register number!");
}

/// A whole-register copy: the target's move recognition, on LLVM 14 the
/// COPY and what the target's isCopyInstr reports.
bool ProcessImplicitDefs::isMove(const MachineInstr &MI, Register &Src,
                                 Register &Dst) const {
  Optional<DestSourcePair> Pair = TII->isCopyInstr(MI);
  if (!Pair || Pair->Destination->getSubReg() || Pair->Source->getSubReg())
    return false;
  Src = Pair->Source->getReg();
  Dst = Pair->Destination->getReg();
  return Src && Dst;
}

bool ProcessImplicitDefs::TurnIntoImplicitDef(MachineInstr &MI, unsigned Reg) {
  checkRegister(Reg);
  bool Killed = MI.killsRegister(Reg);
  MI.setDesc(TII->get(TargetOpcode::IMPLICIT_DEF));
  for (unsigned I = MI.getNumOperands(); I-- > 1;)
    MI.RemoveOperand(I);
  if (Killed && Register::isVirtualRegister(Reg))
    LV->getVarInfo(Reg).removeKill(MI);
  return Killed;
}

/// Whether an explicit or implicit use operand of \p MI names \p Reg.
static bool hasUseOperand(const MachineInstr &MI, unsigned Reg) {
  return llvm::any_of(MI.operands(), [Reg](const MachineOperand &MO) {
    return MO.isReg() && MO.isUse() && MO.getReg() == Reg;
  });
}

/// Whether \p MI defines \p Reg in place: a use of it is tied to a
/// definition of it.
static bool isRedefinedInPlace(const MachineInstr &MI, unsigned Reg) {
  for (unsigned I = 0, E = MI.getNumOperands(); I != E; ++I) {
    const MachineOperand &MO = MI.getOperand(I);
    unsigned DefIdx;
    if (MO.isReg() && MO.isUse() && MO.getReg() == Reg &&
        MI.isRegTiedToDefOperand(I, &DefIdx) &&
        MI.getOperand(DefIdx).getReg() == Reg)
      return true;
  }
  return false;
}

bool ProcessImplicitDefs::ReplaceAllUsesOfImpDefReg(MachineInstr &MI,
                                                    unsigned Reg) {
  checkRegister(Reg);
  if (!hasUseOperand(MI, Reg))
    VELMOR_INTERNAL_ERROR("The instruction must use the reg.");
  bool IsVirtual = Register::isVirtualRegister(Reg);
  bool Ends = MI.killsRegister(Reg) || isRedefinedInPlace(MI, Reg);
  Register NewReg;
  if (IsVirtual) {
    if (Ends)
      LV->getVarInfo(Reg).removeKill(MI);
    else
      NewReg = MRI->createVirtualRegister(MRI->getRegClass(Reg));
  }
  for (MachineOperand &MO : MI.operands()) {
    if (!MO.isReg() || !MO.isUse() || MO.getReg() != Reg)
      continue;
    MO.setIsKill(false);
    MO.setIsUndef(true);
    if (NewReg)
      MO.setReg(NewReg);
  }
  return Ends;
}

void ProcessImplicitDefs::AddImpDefRegInfo(unsigned Reg, MachineInstr &ImpDef,
                                           ImpDefMap &Map) {
  checkRegister(Reg);
  Map.emplace(Reg, &ImpDef);
  if (Register::isPhysicalRegister(Reg))
    for (MCSubRegIterator Sub(Reg, TRI); Sub.isValid(); ++Sub)
      Map.emplace(*Sub, &ImpDef);
}

void ProcessImplicitDefs::RemoveImpDefRegInfo(unsigned Reg, ImpDefMap &Map) {
  checkRegister(Reg);
  Map.erase(Reg);
  if (Register::isPhysicalRegister(Reg))
    for (MCSubRegIterator Sub(Reg, TRI); Sub.isValid(); ++Sub)
      Map.erase(*Sub);
}

void ProcessImplicitDefs::EraseProcessedImplicitDef(MachineInstr &MI) {
  if (!MI.isImplicitDef())
    VELMOR_INTERNAL_ERROR("Must be an IMPLICIT_DEF.");
  Register Reg = MI.getOperand(0).getReg();
  // Live variables lists a dead definition among the kills.
  if (Reg.isVirtual())
    LV->getVarInfo(Reg).removeKill(MI);
  MachineFunction &MF = *MI.getMF();
  MI.removeFromParent();
  MF.deleteMachineInstr(&MI);
}

/// Erases the IMPLICIT_DEF entered under \p Reg and every entry naming it,
/// including those of a physical register's other keys.
void ProcessImplicitDefs::retireImplicitDef(unsigned Reg, ImpDefMap &Map) {
  MachineInstr *ImpDef = Map.at(Reg);
  RemoveImpDefRegInfo(Reg, Map);
  for (auto It = Map.begin(); It != Map.end();)
    It = It->second == ImpDef ? Map.erase(It) : std::next(It);
  EraseProcessedImplicitDef(*ImpDef);
}

void ProcessImplicitDefs::forgetRedefinedRegisters(const MachineInstr &MI,
                                                   ImpDefMap &Map) {
  for (const MachineOperand &MO : MI.operands()) {
    if (MO.isRegMask()) {
      for (auto It = Map.begin(); It != Map.end();)
        It = Register::isPhysicalRegister(It->first) &&
                     MO.clobbersPhysReg(It->first)
                 ? Map.erase(It)
                 : std::next(It);
      continue;
    }
    if (!MO.isReg() || !MO.isDef() || !MO.getReg())
      continue;
    Register Def = MO.getReg();
    if (Def.isVirtual()) {
      Map.erase(Def);
      continue;
    }
    for (auto It = Map.begin(); It != Map.end();)
      It = Register::isPhysicalRegister(It->first) &&
                   TRI->regsOverlap(It->first, Def)
               ? Map.erase(It)
               : std::next(It);
  }
}

bool ProcessImplicitDefs::runOnMachineFunction(MachineFunction &MF) {
  if (MF.empty())
    VELMOR_INTERNAL_ERROR("Empty function is unexpected.");
  TII = MF.getSubtarget().getInstrInfo();
  TRI = MF.getSubtarget().getRegisterInfo();
  MRI = &MF.getRegInfo();
  LV = &getAnalysis<LiveVariables>();

  bool Changed = false;
  for (MachineBasicBlock *MBB : depth_first(&MF)) {
    ImpDefMap Map;
    for (MachineBasicBlock::iterator I = MBB->begin(), E = MBB->end();
         I != E;) {
      MachineInstr &MI = *I;
      if (isDebugValue(MI)) {
        ++I;
        continue;
      }

      if (MI.isImplicitDef()) {
        ++I;
        MachineOperand &MO = MI.getOperand(0);
        if (MO.getSubReg())
          VELMOR_INTERNAL_ERROR("Part-def not supported.");
        if (MO.isDead()) {
          EraseProcessedImplicitDef(MI);
          Changed = true;
          continue;
        }
        if (!MO.getReg())
          VELMOR_INTERNAL_ERROR("Defining invalid register.");
        AddImpDefRegInfo(MO.getReg(), MI, Map);
        continue;
      }

      Register Src, Dst;
      if (isMove(MI, Src, Dst) && Map.count(Src)) {
        // Processed again as the IMPLICIT_DEF it becomes.
        if (TurnIntoImplicitDef(MI, Src))
          retireImplicitDef(Src, Map);
        Changed = true;
        continue;
      }

      ++I;
      for (unsigned OpIdx = 0; OpIdx != MI.getNumOperands(); ++OpIdx) {
        const MachineOperand &MO = MI.getOperand(OpIdx);
        if (!MO.isReg() || MO.isDef() || !MO.getReg())
          continue;
        auto Entry = Map.find(MO.getReg());
        if (Entry == Map.end())
          continue;
        Changed = true;
        if (ReplaceAllUsesOfImpDefReg(MI, Entry->first))
          retireImplicitDef(Entry->first, Map);
      }
      forgetRedefinedRegisters(MI, Map);
    }

    while (!Map.empty()) {
      unsigned Reg = Map.begin()->first;
      if (Register::isPhysicalRegister(Reg)) {
        retireImplicitDef(Reg, Map);
        Changed = true;
        continue;
      }
      bool OnlyImplicit = llvm::all_of(
          MRI->def_instructions(Reg),
          [](const MachineInstr &Def) { return Def.isImplicitDef(); });
      if (!OnlyImplicit) {
        Map.erase(Map.begin());
        continue;
      }
      SmallPtrSet<MachineInstr *, 8> Readers;
      for (MachineInstr &UseMI : MRI->use_instructions(Reg))
        if (!isDebugValue(UseMI))
          Readers.insert(&UseMI);
      for (MachineInstr *UseMI : Readers) {
        Register MoveSrc, MoveDst;
        if (isMove(*UseMI, MoveSrc, MoveDst)) {
          if (MoveSrc != Reg)
            VELMOR_INTERNAL_ERROR("Must be a use of IMPLICIT_DEF.");
          TurnIntoImplicitDef(*UseMI, Reg);
        } else {
          ReplaceAllUsesOfImpDefReg(*UseMI, Reg);
        }
      }
      retireImplicitDef(Reg, Map);
      Changed = true;
    }
  }
  return Changed;
}

FunctionPass *velmor::createProcessImplicitDefsPass() {
  return new ProcessImplicitDefs();
}
