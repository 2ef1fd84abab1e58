//===- CopyCombiner.cpp - Copies merged into their neighbours -------------===//
//
// After allocation, a register copy D <- S is merged
//  - with an earlier comparison of S with zero into one instruction that
//    copies and sets the flags as the comparison did, placed where the
//    comparison may move down or the copy up, or
//  - with a following two-address instruction that overwrites D into the
//    three-address form reading S.
// Kill and dead flags must be valid; the pass keeps them so.
//
//===----------------------------------------------------------------------===//

#include "velmor/CodeGen/MachineIR/IntraMBBAnalysis.h"
#include "velmor/CodeGen/MachineIR/IntraMBBLivenessAnalysis.h"
#include "velmor/CodeGen/MachineIR/MachineBasicBlockAdditions.h"
#include "velmor/CodeGen/MachineIR/MachineInstrAdditions.h"
#include "velmor/CodeGen/MachineIR/MachineInstrDependencySet.h"
#include "velmor/CodeGen/MachineOpt/MachineOptPasses.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Target/VelmorInstrHooks.h"
#include "velmor/Target/VelmorRegisterHooks.h"
#include "velmor/Target/VelmorTargetMachine.h"

#include "llvm/Analysis/AliasAnalysis.h"
#include "llvm/CodeGen/MachineFunctionPass.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetRegisterInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"

using namespace llvm;
using namespace velmor;

namespace {
class CopyCombiner : public MachineFunctionPass {
  const VelmorTargetMachine &TM;
  IntraMBBLivenessAnalysis Liveness;
  // Per function.
  const TargetInstrInfo *TII = nullptr;
  const TargetRegisterInfo *TRI = nullptr;
  const VelmorInstrHooks *Hooks = nullptr;
  AAResults *AA = nullptr;
  MachineFunction *MF = nullptr;

public:
  static char ID;
  explicit CopyCombiner(const VelmorTargetMachine &TM)
      : MachineFunctionPass(ID), TM(TM) {}

  StringRef getPassName() const override { return "Copy Combiner"; }

  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.addRequired<AAResultsWrapperPass>();
    AU.addPreserved<AAResultsWrapperPass>();
    MachineFunctionPass::getAnalysisUsage(AU);
  }

  bool runOnMachineFunction(MachineFunction &MF) override;

private:
  bool tryToCombineCopyAndComparisonWithZero(MachineInstr &Copy,
                                             MachineBasicBlock &MBB,
                                             unsigned SrcReg, unsigned DstReg);
  /// Whether every reader of the flags \p C sets accepts them from the
  /// substitute; readers beyond the block are not looked for.
  bool flagReadersAcceptSubstitute(const MachineInstr &C,
                                   unsigned Flags) const;
  /// Replaces \p Copy and the two-address instruction after it by the
  /// three-address form; the instruction to go on with, or null.
  MachineInstr *tryToCombineCopyAndTwoAddress(MachineInstr &Copy,
                                              MachineInstr &N, unsigned SrcReg,
                                              unsigned DstReg);
};
} // namespace

char CopyCombiner::ID = 0;

FunctionPass *velmor::createCopyCombinerPass(const TargetMachine &TM) {
  return new CopyCombiner(static_cast<const VelmorTargetMachine &>(TM));
}

bool CopyCombiner::runOnMachineFunction(MachineFunction &Fn) {
  MF = &Fn;
  TII = Fn.getSubtarget().getInstrInfo();
  TRI = Fn.getSubtarget().getRegisterInfo();
  Hooks = &TM.getInstrHooks(Fn.getFunction());
  AA = &getAnalysis<AAResultsWrapperPass>().getAAResults();
  bool Changed = false;
  for (MachineBasicBlock &MBB : Fn) {
    bool Analysed = false;
    for (MachineBasicBlock::iterator I = MBB.begin(); I != MBB.end();) {
      MachineInstr &M = *I;
      MachineBasicBlock::iterator Next = std::next(I);
      I = Next;
      Optional<DestSourcePair> Move = TII->isCopyInstr(M);
      if (!Move)
        continue;
      unsigned SrcReg = Move->Source->getReg();
      unsigned DstReg = Move->Destination->getReg();
      if (M.registerDefIsDead(DstReg, TRI))
        continue;
      if (!Analysed) {
        Liveness.analyze(&MBB);
        Analysed = true;
      }
      if (tryToCombineCopyAndComparisonWithZero(M, MBB, SrcReg, DstReg)) {
        Changed = true;
        Analysed = false;
        continue;
      }
      if (Next == MBB.end())
        break;
      MachineInstr &N = getDBG_VALUEsCarrier(*Next);
      I = N.getIterator();
      if (MachineInstr *New =
              tryToCombineCopyAndTwoAddress(M, N, SrcReg, DstReg)) {
        Changed = true;
        Analysed = false;
        I = std::next(New->getIterator());
      }
    }
  }
  return Changed;
}

bool CopyCombiner::flagReadersAcceptSubstitute(const MachineInstr &C,
                                               unsigned Flags) const {
  const MachineBasicBlock &MBB = *C.getParent();
  for (MachineBasicBlock::const_iterator I = std::next(C.getIterator()),
                                        E = MBB.end();
       I != E; ++I) {
    int Use = I->findRegisterUseOperandIdx(Flags, false, TRI);
    if (Use >= 0) {
      if (!Hooks->acceptsSubstitutionForComparisonWithZero(*I))
        return false;
      if (I->getOperand(Use).isKill())
        return true;
    }
    if (I->modifiesRegister(Flags, TRI))
      return true;
  }
  for (const MachineBasicBlock *Succ : MBB.successors())
    if (Succ->isLiveIn(Flags))
      return false;
  return true;
}

bool CopyCombiner::tryToCombineCopyAndComparisonWithZero(MachineInstr &Copy,
                                                         MachineBasicBlock &MBB,
                                                         unsigned SrcReg,
                                                         unsigned DstReg) {
  const MachineInstr *Def = nullptr;
  if (!Liveness.lookUpDef(SrcReg, MachineBasicBlock::const_iterator(Copy),
                          Def))
    return false;
  MachineBasicBlock::iterator Start =
      Def ? std::next(MachineBasicBlock::iterator(
                const_cast<MachineInstr *>(Def)))
          : MBB.begin();
  MachineInstr *C = nullptr;
  for (MachineBasicBlock::iterator I = Start; &*I != &Copy; ++I) {
    unsigned Reg;
    if (Hooks->isComparisonWithZero(*I, Reg) && Reg == SrcReg) {
      C = &*I;
      break;
    }
  }
  if (!C)
    return false;
  unsigned Flags = TM.getRegisterHooks(MF->getFunction())->getFlagsRegister();
  if (C->registerDefIsDead(Flags, TRI) ||
      !flagReadersAcceptSubstitute(*C, Flags))
    return false;

  bool AtCopy = true;
  if (std::next(C->getIterator()) != Copy.getIterator()) {
    MachineInstrDependencySet Deps(*MF, AA, nullptr);
    Deps.recordDependency(
        std::next(MachineBasicBlock::const_iterator(*C)),
        MachineBasicBlock::const_iterator(Copy), false);
    if (!Deps.noneDependsOn(C, false)) {
      if (!Deps.noneDependsOn(&Copy, false))
        return false;
      AtCopy = false;
    }
  }
  MachineInstr &Position = AtCopy ? Copy : *C;
  MachineInstr *Substitute = Hooks->insertSubstituteForCopyAndComparisonWithZero(
      MBB, Position.getIterator(), DstReg, SrcReg);
  if (Copy.findRegisterUseOperandIdx(SrcReg, true, TRI) >= 0) {
    if (AtCopy) {
      Substitute->addRegisterKilled(SrcReg, TRI);
    } else {
      // The comparison goes before the substitute first, so that the
      // search for the last reader does not stop at it.
      MBB.splice(Substitute->getIterator(), &MBB, C->getIterator());
      MachineInstr *Last = IntraMBBAnalysis(*TRI).findLastRegisterUse(
          std::next(Copy.getReverseIterator()),
          std::next(Substitute->getReverseIterator()), SrcReg);
      if (!Last)
        InternalLogicalError("少なくともsubstituteが使用している",
                             "lib/CodeGen/CopyCombiner", __LINE__);
      eraseDebugValuesReferencing(MBB, SrcReg, std::next(Last->getIterator()),
                                  Copy.getIterator());
      Last->addRegisterKilled(SrcReg, TRI);
    }
  }
  // The one whose place the substitute took leaves its debug values to it.
  MF->deleteMachineInstr(removeFromParent(*C, /*KeepCarrierRule=*/AtCopy));
  MF->deleteMachineInstr(removeFromParent(Copy, /*KeepCarrierRule=*/!AtCopy));
  return true;
}

MachineInstr *CopyCombiner::tryToCombineCopyAndTwoAddress(MachineInstr &Copy,
                                                          MachineInstr &N,
                                                          unsigned SrcReg,
                                                          unsigned DstReg) {
  if (!N.getDesc().isConvertibleTo3Addr())
    return nullptr;
  const MachineOperand *Tied = nullptr;
  for (unsigned Op = 1, E = N.getNumExplicitOperands(); Op < E; ++Op) {
    const MachineOperand &MO = N.getOperand(Op);
    if (MO.isReg() && MO.isUse() && MO.isTied() && MO.getReg() == DstReg) {
      Tied = &MO;
      break;
    }
  }
  if (!Tied || Tied->isUndef())
    return nullptr;
  MachineInstr *New = TII->convertToThreeAddress(N, nullptr, nullptr);
  if (!New)
    return nullptr;
  // The source stays live after the copy unless the copy killed it.
  for (MachineOperand &MO : New->operands())
    if (MO.isReg() && MO.isUse() && MO.getReg() == DstReg) {
      MO.setReg(SrcReg);
      MO.setIsKill(false);
    }
  for (const MachineOperand &MO : Copy.operands())
    if (MO.isReg() && MO.isUse() && MO.isKill())
      New->addRegisterKilled(MO.getReg(), TRI);
  MF->deleteMachineInstr(removeFromParent(Copy, /*KeepCarrierRule=*/true));
  MF->deleteMachineInstr(removeFromParent(N, /*KeepCarrierRule=*/true));
  return New;
}
