//===- MachineExtElim.cpp - Redundant sign and zero extensions ------------===//
//
// Two phases over SSA machine code, both asking the target what an
// extension is and which instructions extend or read only low bits:
//
// Merge: for a value whose readers are all extensions of one kind, readers
// of its low bits only, or instructions that pass low bits on to values of
// the same sort, each use reached by exactly one of those extensions (and
// not by the definition) reads the extension's result instead. The
// unextended and the extended value then need not live side by side.
//
// Elimination: an extension whose source is already extended that way,
// looking through PHIs and plain copies, is handed to the target to remove.
//
//===----------------------------------------------------------------------===//

#include "velmor/CodeGen/AroundAllocation/TemporarilyKillDeadMarker.h"
#include "velmor/CodeGen/MachineOpt/MachineOptPasses.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Target/VelmorInstrHooks.h"
#include "velmor/Target/VelmorTargetMachine.h"

#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/CodeGen/MachineFunctionPass.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"

#include <map>
#include <set>
#include <utility>

using namespace llvm;
using namespace velmor;

static const char SourcePath[] = "lib/CodeGen/MachineExtElim";

namespace {
/// The extensions of one kind that read each register of a group.
using ExtensionGroup = std::map<unsigned, std::set<MachineInstr *>>;

class MachineExtElim : public MachineFunctionPass {
  const VelmorTargetMachine &TM;
  // Per function.
  const VelmorInstrHooks *Hooks = nullptr;
  const TargetInstrInfo *TII = nullptr;
  MachineRegisterInfo *MRI = nullptr;

public:
  static char ID;
  explicit MachineExtElim(const VelmorTargetMachine &TM)
      : MachineFunctionPass(ID), TM(TM) {}

  StringRef getPassName() const override {
    return "Machine Sign/Zero Extension Elimination Pass";
  }

  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.setPreservesCFG();
    MachineFunctionPass::getAnalysisUsage(AU);
  }

  bool runOnMachineFunction(MachineFunction &MF) override;

private:
  bool mergeAnyExtendedValuesAndZeroOrSignExtendedValues(MachineFunction &MF);
  /// Collects the group of \p Start into \p Group; false when the group is
  /// given up.
  bool collectGroup(unsigned Start, unsigned Width, bool Signed,
                    ExtensionGroup &Group) const;
  bool replaceAnyExtendedValueWithZeroOrSignExtendedValue(
      MachineFunction &MF, ExtensionGroup &Group);
  /// The one stopping point (the definition or an extension of \p Exts)
  /// that reaches \p Use, or null when none or several do.
  MachineInstr *findReachingStop(MachineOperand &Use, const MachineInstr *Def,
                                 const std::set<MachineInstr *> &Exts) const;
  bool eliminateRedundantExtendInReg(MachineFunction &MF);
  bool isSourceExtended(unsigned Src, unsigned Width, bool Signed) const;
};
} // namespace

char MachineExtElim::ID = 0;

FunctionPass *velmor::createMachineExtElimPass(const TargetMachine &TM) {
  return new MachineExtElim(static_cast<const VelmorTargetMachine &>(TM));
}

bool MachineExtElim::runOnMachineFunction(MachineFunction &MF) {
  Hooks = &TM.getInstrHooks(MF.getFunction());
  TII = MF.getSubtarget().getInstrInfo();
  MRI = &MF.getRegInfo();
  TemporarilyKillDeadMarker Marker(MF);
  bool Changed = mergeAnyExtendedValuesAndZeroOrSignExtendedValues(MF);
  Changed |= eliminateRedundantExtendInReg(MF);
  return Changed;
}

bool MachineExtElim::collectGroup(unsigned Start, unsigned Width, bool Signed,
                                  ExtensionGroup &Group) const {
  SmallVector<unsigned, 8> WorkList{Start};
  for (size_t I = 0; I != WorkList.size(); ++I) {
    for (MachineOperand &U : MRI->use_nodbg_operands(WorkList[I])) {
      MachineInstr &User = *U.getParent();
      unsigned Dest, Src, UserWidth;
      bool UserSigned;
      if (Hooks->isExtendInReg(User, Dest, Src, UserWidth, UserSigned) &&
          UserWidth == Width && UserSigned == Signed) {
        Group[Src].insert(&User);
        continue;
      }
      if (Hooks->usesLowerBitsOnly(U, Width))
        continue;
      if (!Hooks->higherInputBitDoesNotAffectLowerOutputBit(U))
        return false;
      for (const MachineOperand &D : User.operands()) {
        if (!D.isReg() || !D.isDef() || !D.getReg())
          continue;
        if (D.getReg().isVirtual()) {
          if (!is_contained(WorkList, D.getReg()))
            WorkList.push_back(D.getReg());
        } else if (!D.isDead()) {
          return false;
        }
      }
    }
  }
  return true;
}

bool MachineExtElim::mergeAnyExtendedValuesAndZeroOrSignExtendedValues(
    MachineFunction &MF) {
  std::set<MachineInstr *> Processed;
  bool Changed = false;
  for (MachineBasicBlock &MBB : MF)
    for (MachineInstr &MI : MBB) {
      if (Processed.count(&MI))
        continue;
      unsigned Dest, Src, Width;
      bool Signed;
      if (!Hooks->isExtendInReg(MI, Dest, Src, Width, Signed))
        continue;
      if (!Register::isVirtualRegister(Src))
        InternalLogicalError("Not supposed.", SourcePath, __LINE__);
      ExtensionGroup Group;
      if (!collectGroup(Src, Width, Signed, Group))
        continue;
      for (auto &Entry : Group)
        Processed.insert(Entry.second.begin(), Entry.second.end());
      Changed |= replaceAnyExtendedValueWithZeroOrSignExtendedValue(MF, Group);
    }
  return Changed;
}

MachineInstr *
MachineExtElim::findReachingStop(MachineOperand &Use, const MachineInstr *Def,
                                 const std::set<MachineInstr *> &Exts) const {
  MachineInstr &User = *Use.getParent();
  using Position = std::pair<MachineBasicBlock::iterator, MachineBasicBlock *>;
  SmallVector<Position, 8> Stack;
  if (User.isPHI()) {
    MachineBasicBlock *Pred =
        User.getOperand(User.getOperandNo(&Use) + 1).getMBB();
    Stack.push_back({Pred->end(), Pred});
  } else {
    Stack.push_back({User.getIterator(), User.getParent()});
  }
  SmallPtrSet<MachineBasicBlock *, 8> Visited;
  MachineInstr *Stop = nullptr;
  while (!Stack.empty()) {
    auto [I, MBB] = Stack.pop_back_val();
    bool Stopped = false;
    while (I != MBB->begin()) {
      --I;
      if (&*I != Def && !Exts.count(&*I))
        continue;
      // A second stopping point on any path, even the same instruction,
      // means the use is not reached by one value alone.
      if (Stop)
        return nullptr;
      Stop = &*I;
      Stopped = true;
      break;
    }
    if (Stopped)
      continue;
    for (MachineBasicBlock *Pred : MBB->predecessors())
      if (Visited.insert(Pred).second)
        Stack.push_back({Pred->end(), Pred});
  }
  return Stop;
}

bool MachineExtElim::replaceAnyExtendedValueWithZeroOrSignExtendedValue(
    MachineFunction &MF, ExtensionGroup &Group) {
  bool Changed = false;
  for (auto &[Reg, Exts] : Group) {
    const MachineInstr *Def = MRI->getVRegDef(Reg);
    SmallVector<std::pair<MachineOperand *, Register>, 8> Pending;
    bool Abandoned = false;
    for (MachineOperand &U : MRI->use_nodbg_operands(Reg)) {
      MachineInstr *Stop = findReachingStop(U, Def, Exts);
      if (!Stop) {
        Abandoned = true;
        break;
      }
      if (Stop != Def)
        Pending.push_back({&U, Stop->getOperand(0).getReg()});
    }
    if (Abandoned)
      continue;
    for (auto &[U, NewReg] : Pending) {
      U->setReg(NewReg);
      U->setIsKill(false);
    }
    Changed |= !Pending.empty();
  }
  return Changed;
}

bool MachineExtElim::isSourceExtended(unsigned Src, unsigned Width,
                                      bool Signed) const {
  SmallVector<MachineOperand *, 8> Defs;
  // A register without definition (a physical register live into the
  // function) is not known to be extended.
  auto Append = [&](Register R) {
    if (MRI->def_empty(R))
      return false;
    MachineOperand *D = &*MRI->def_begin(R);
    if (!is_contained(Defs, D))
      Defs.push_back(D);
    return true;
  };
  if (!Append(Src))
    return false;
  for (size_t I = 0; I != Defs.size(); ++I) {
    MachineOperand &O = *Defs[I];
    MachineInstr &MI = *O.getParent();
    if (MI.isPHI()) {
      for (unsigned Op = 1, E = MI.getNumOperands(); Op < E; Op += 2)
        if (!Append(MI.getOperand(Op).getReg()))
          return false;
      continue;
    }
    if (Optional<DestSourcePair> Move = TII->isCopyInstr(MI))
      if (Move->Source->getReg().isVirtual()) {
        if (!Append(Move->Source->getReg()))
          return false;
        continue;
      }
    if (!Hooks->isExtended(O, Width, Signed))
      return false;
  }
  return true;
}

bool MachineExtElim::eliminateRedundantExtendInReg(MachineFunction &MF) {
  bool Changed = false;
  for (MachineBasicBlock &MBB : MF)
    for (MachineInstr &MI : make_early_inc_range(MBB)) {
      unsigned Src, Width;
      bool Signed;
      if (!Hooks->hasExtendInReg(MI, Src, Width, Signed))
        continue;
      if (!Register::isVirtualRegister(Src))
        InternalLogicalError("Not supposed.", SourcePath, __LINE__);
      if (isSourceExtended(Src, Width, Signed))
        Changed |= Hooks->eraseExtendInReg(MI);
    }
  return Changed;
}
