//===- TemporaryRegisterFinder.cpp - Scratch registers after allocation ---===//
//
// LLVM 14's scavenger searches no candidate set of its own: the registers
// of the candidate class it reports available are intersected with the
// best-scored candidates.
//
//===----------------------------------------------------------------------===//

#include "velmor/CodeGen/AroundAllocation/TemporaryRegisterFinder.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/CodeGen/TargetRegisterInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"

#include <vector>

using namespace llvm;
using namespace velmor;

TemporaryRegisterFinder::TemporaryRegisterFinder(MachineFunction &MF)
    : TRI(MF.getSubtarget().getRegisterInfo()), MRI(&MF.getRegInfo()) {}

TemporaryRegisterFinder::~TemporaryRegisterFinder() = default;

static void checkBit(const BitVector &Set, unsigned Bit) {
  if (Bit >= Set.size())
    VELMOR_INTERNAL_ERROR("Out-of-bounds Bit access.");
}

unsigned TemporaryRegisterFinder::FindTemporaryReg(MachineInstr &MI) {
  BitVector Best(TRI->getNumRegs());
  SetUpRegScavengerforThePointBeforeMI(MI);
  LookUpLeastScheduingHazardTemporaryRegisters(MI, Best);
  unsigned Reg = 0;
  if (CandidateClass) {
    BitVector Free = RS.getRegsAvailable(CandidateClass);
    Free &= Best;
    int First = Free.find_first();
    Reg = First < 0 ? 0 : unsigned(First);
  }
  if (!Reg)
    VELMOR_INTERNAL_ERROR("Could not find a temporary register");
  // A register mask marks as used every register whose bit it clears.
  std::vector<uint32_t> Mask(MachineOperand::getRegMaskSize(TRI->getNumRegs()),
                             ~0u);
  Mask[Reg / 32] &= ~(1u << (Reg % 32));
  MRI->addPhysRegsUsedFromRegMask(Mask.data());
  return Reg;
}

void TemporaryRegisterFinder::SetUpRegScavengerforThePointBeforeMI(
    MachineInstr &MI) {
  MachineBasicBlock &MBB = *MI.getParent();
  RS.enterBasicBlock(MBB);
  for (MachineBasicBlock::iterator I = MBB.begin(); &*I != &MI; ++I)
    RS.forward();
}

void TemporaryRegisterFinder::LookUpLeastScheduingHazardTemporaryRegisters(
    MachineInstr &MI, BitVector &Result) {
  Result.reset();
  unsigned Best = 0;
  for (unsigned Reg : Candidates) {
    checkBit(Result, Reg);
    if (RS.isRegUsed(Reg))
      continue;
    unsigned Score = EvaluateDependency(Reg, MI);
    if (Score < Best)
      continue;
    if (Score > Best) {
      Result.reset();
      Best = Score;
    }
    Result.set(Reg);
  }
}

/// Whether \p Reg is \p Reg itself or a register containing \p Reg.
static bool coversRegister(const TargetRegisterInfo &TRI, Register OpReg,
                           unsigned Reg) {
  return OpReg == Reg || (OpReg.isPhysical() && Reg != 0 &&
                          TRI.isSuperRegister(MCRegister(Reg), OpReg));
}

unsigned TemporaryRegisterFinder::EvaluateInputDependency(
    unsigned Reg, MachineInstr &MI) const {
  MachineBasicBlock &MBB = *MI.getParent();
  for (MachineBasicBlock::iterator X = MI.getIterator(); X != MBB.begin();) {
    --X;
    if (StopScheduling(*X))
      return 1;
    for (const MachineOperand &MO : X->operands())
      if (MO.isReg() && MO.isUse() && MO.isKill() &&
          coversRegister(*TRI, MO.getReg(), Reg))
        return DependsOn(MI, *X) ? 1 : 0;
  }
  return 1;
}

unsigned TemporaryRegisterFinder::EvaluateOutputDependency(
    unsigned Reg, MachineInstr &MI) const {
  MachineBasicBlock &MBB = *MI.getParent();
  for (MachineBasicBlock::iterator X = MI.getIterator(); X != MBB.end(); ++X) {
    if (StopScheduling(*X))
      return 1;
    for (const MachineOperand &MO : X->operands())
      if (MO.isReg() && MO.isDef() && coversRegister(*TRI, MO.getReg(), Reg))
        return DependsOn(*X, MI) ? 1 : 0;
  }
  return 1;
}

unsigned TemporaryRegisterFinder::EvaluateDependency(unsigned Reg,
                                                     MachineInstr &MI) const {
  unsigned Input = EvaluateInputDependency(Reg, MI);
  return Input + EvaluateOutputDependency(Reg, MI);
}

bool TemporaryRegisterFinder::DependsOn(const MachineInstr &Later,
                                        const MachineInstr &Earlier) const {
  unsigned MemoryBit = TRI->getNumRegs();
  BitVector Deps(MemoryBit + 1);
  if (&Later == &Earlier)
    return false;
  for (MachineBasicBlock::const_iterator X = Earlier.getIterator();
       &*X != &Later; ++X) {
    bool Tainted = &*X == &Earlier || DependsOn(Deps, *X);
    for (const MachineOperand &MO : X->operands()) {
      if (!MO.isReg() || !MO.isDef() || !MO.getReg())
        continue;
      checkBit(Deps, MO.getReg());
      Deps[MO.getReg()] = Tainted;
    }
    if (Tainted && X->mayStore())
      Deps.set(MemoryBit);
  }
  return DependsOn(Deps, Later);
}

bool TemporaryRegisterFinder::DependsOn(const BitVector &Deps,
                                        const MachineInstr &MI) const {
  unsigned MemoryBit = TRI->getNumRegs();
  checkBit(Deps, MemoryBit);
  if (MI.mayLoad() && Deps.test(MemoryBit))
    return true;
  for (const MachineOperand &MO : MI.operands()) {
    if (!MO.isReg() || !MO.isUse() || !MO.getReg())
      continue;
    checkBit(Deps, MO.getReg());
    if (Deps.test(MO.getReg()))
      return true;
  }
  return false;
}
