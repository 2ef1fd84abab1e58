//===- PeepholeOptimizer.cpp - Comparisons with zero made redundant -------===//
//
// For each comparison C of a virtual register R with zero: when R's single
// definition D stands in C's block and sets the flags as C would, nothing
// between D and C writes the flags (nor reads them, unless D writes them),
// and every flags reader after C up to the next unpredicated flags writer
// accepts D's flags, C is deleted. Readers in other blocks are not looked
// for: a flags register live out of the block keeps C's liveness on D.
//
//===----------------------------------------------------------------------===//

#include "velmor/CodeGen/AroundAllocation/PeepholeOptimizer.h"
#include "velmor/CodeGen/MachineIR/MachineInstrAdditions.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Target/VelmorInstrHooks.h"
#include "velmor/Target/VelmorRegisterHooks.h"
#include "velmor/Target/VelmorTargetMachine.h"

#include "llvm/ADT/SmallVector.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineFunctionPass.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"
#include "llvm/Support/CommandLine.h"

using namespace llvm;
using namespace velmor;

static cl::opt<bool> EliminateComparisonInstruction(
    "peephole-opt-eliminateComparisonInstruction", cl::Hidden, cl::init(true),
    cl::desc("run eliminateComparisonInstruction"));

namespace {
class PeepholeOptimizer : public MachineFunctionPass {
public:
  static char ID;
  PeepholeOptimizer() : MachineFunctionPass(ID) {}
  explicit PeepholeOptimizer(const VelmorTargetMachine &TM)
      : MachineFunctionPass(ID), TM(&TM) {}

  StringRef getPassName() const override { return "Peephole Optimizations"; }
  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.setPreservesCFG();
    MachineFunctionPass::getAnalysisUsage(AU);
  }
  bool runOnMachineFunction(MachineFunction &MF) override;

private:
  bool tryToEliminateComparisonInstruction(MachineFunction &MF) const;
  bool tryToEliminate(MachineInstr &C, unsigned Reg, unsigned Flags) const;

  /// Null in the instance made by name, which reads the target of each
  /// function instead.
  const VelmorTargetMachine *TM = nullptr;
  // Per function.
  const TargetInstrInfo *TII = nullptr;
  const VelmorInstrHooks *Hooks = nullptr;
  const VelmorRegisterHooks *RegHooks = nullptr;
};
} // namespace

char PeepholeOptimizer::ID = 0;

static RegisterVelmorPass
    Registration("peephole-opts", "Peephole Optimizations",
                 velmor::callDefaultCtor<PeepholeOptimizer>);

FunctionPass *velmor::createPeepholeOptimizerPass(const TargetMachine &TM) {
  return new PeepholeOptimizer(static_cast<const VelmorTargetMachine &>(TM));
}

bool PeepholeOptimizer::runOnMachineFunction(MachineFunction &MF) {
  if (!EliminateComparisonInstruction)
    return false;
  const VelmorTargetMachine &Target =
      TM ? *TM : static_cast<const VelmorTargetMachine &>(MF.getTarget());
  TII = MF.getSubtarget().getInstrInfo();
  Hooks = &Target.getInstrHooks(MF.getFunction());
  RegHooks = Target.getRegisterHooks(MF.getFunction());
  return tryToEliminateComparisonInstruction(MF);
}

static bool writes(const MachineInstr &MI, unsigned Reg) {
  return MI.findRegisterDefOperandIdx(Reg) != -1;
}

static bool reads(const MachineInstr &MI, unsigned Reg) {
  return MI.findRegisterUseOperandIdx(Reg) != -1;
}

bool PeepholeOptimizer::tryToEliminateComparisonInstruction(
    MachineFunction &MF) const {
  bool Changed = false;
  for (MachineBasicBlock &MBB : MF)
    for (auto I = MBB.begin(), E = MBB.end(); I != E;) {
      MachineInstr &C = *I++;
      if (C.getDesc().hasUnmodeledSideEffects())
        continue;
      unsigned Reg = 0;
      if (!Hooks->isComparisonWithZero(C, Reg))
        continue;
      if (Reg == 0)
        VELMOR_INTERNAL_ERROR("this is not a register!");
      if (Register::isPhysicalRegister(Reg))
        continue;
      if (!RegHooks)
        VELMOR_INTERNAL_ERROR("この関数は機種ごとに実装して使うこと");
      Changed |= tryToEliminate(C, Reg, RegHooks->getFlagsRegister());
    }
  return Changed;
}

bool PeepholeOptimizer::tryToEliminate(MachineInstr &C, unsigned Reg,
                                       unsigned Flags) const {
  MachineBasicBlock &MBB = *C.getParent();
  const MachineRegisterInfo &MRI = MBB.getParent()->getRegInfo();
  auto Def = MRI.def_instr_begin(Reg);
  if (Def == MRI.def_instr_end())
    VELMOR_INTERNAL_ERROR("Cannot dereference end iterator!");
  if (std::next(Def) != MRI.def_instr_end())
    VELMOR_INTERNAL_ERROR("SSAの状態でなければ DI を使うな");
  MachineInstr &D = *Def;
  if (!Hooks->substitutesForComparisonWithZero(D) || D.getParent() != &MBB)
    return false;

  // Nothing between D and C may change the flags; when D leaves them
  // alone, nothing may read the flags that C would replace.
  bool DWritesFlags = writes(D, Flags);
  for (MachineBasicBlock::iterator X = std::next(D.getIterator());; ++X) {
    if (X == MBB.end())
      VELMOR_INTERNAL_ERROR(" comparisonWithZeroI は見つかるはず");
    if (&*X == &C)
      break;
    if (writes(*X, Flags) || (!DWritesFlags && reads(*X, Flags)))
      return false;
  }

  // The readers of C's flags: up to the first writer that surely executes.
  SmallVector<MachineInstr *, 4> Readers;
  for (MachineBasicBlock::iterator Y = std::next(C.getIterator()),
                                   E = MBB.end();
       Y != E; ++Y) {
    if (reads(*Y, Flags))
      Readers.push_back(&*Y);
    if (writes(*Y, Flags) && !TII->isPredicated(*Y))
      break;
  }
  for (MachineInstr *Y : Readers)
    if (!Hooks->acceptsSubstitutionForComparisonWithZero(*Y))
      return false;

  // D's flags now reach C's readers: its definition is dead only where
  // C's was.
  int CFlags = C.findRegisterDefOperandIdx(Flags);
  bool CFlagsDead = CFlags == -1 || C.getOperand(CFlags).isDead();
  int DFlags = D.findRegisterDefOperandIdx(Flags);
  if (DFlags != -1 && !CFlagsDead)
    D.getOperand(DFlags).setIsDead(false);

  MachineFunction &MF = *MBB.getParent();
  removeFromParent(C, /*KeepCarrierRule=*/false);
  MF.deleteMachineInstr(&C);
  Hooks->modifyCalculationMIAfterSubstitutionForComparisonWithZero(D);
  return true;
}
