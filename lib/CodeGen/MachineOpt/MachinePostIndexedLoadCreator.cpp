//===- MachinePostIndexedLoadCreator.cpp - Load and step fused ------------===//
//
// On SSA machine code, a register-indirect load L from A and an addition of
// the load's step to A become one post-indexed load, which reads through A
// and defines A plus the step. The pair must run together (one block, or
// blocks that dominate and post-dominate each other). The fused load takes
// the addition's place when the load may sink to it, otherwise the load's
// place. Unless -create-post-indexed-load-even-if-copy-instr-increases is
// given, A must die at the instruction that is folded away, so that the
// post-indexed form's tie costs no copy.
//
//===----------------------------------------------------------------------===//

#include "velmor/CodeGen/AroundAllocation/TemporarilyKillDeadMarker.h"
#include "velmor/CodeGen/MachineIR/MachineInstrAdditions.h"
#include "velmor/CodeGen/MachineOpt/MachineOptPasses.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Target/VelmorInstrHooks.h"
#include "velmor/Target/VelmorTargetMachine.h"

#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/CodeGen/MachineDominators.h"
#include "llvm/CodeGen/MachineFunctionPass.h"
#include "llvm/CodeGen/MachinePostDominators.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"
#include "llvm/Support/CommandLine.h"

using namespace llvm;
using namespace velmor;

static cl::opt<bool>
    EnableMachinePostIndexedLoad("machine-post-indexed-load", cl::Hidden,
                                 cl::desc("Create post-indexed loads"));
static cl::opt<bool> CreatePostIndexedLoadEvenIfCopyInstrIncreases(
    "create-post-indexed-load-even-if-copy-instr-increases", cl::Hidden,
    cl::desc("Create post-indexed loads even where a copy is needed"));

namespace {
class MachinePostIndexedLoadCreator : public MachineFunctionPass {
  const VelmorTargetMachine &TM;
  // Per function.
  const VelmorInstrHooks *Hooks = nullptr;
  const TargetRegisterInfo *TRI = nullptr;
  MachineRegisterInfo *MRI = nullptr;
  MachineDominatorTree *MDT = nullptr;
  MachinePostDominatorTree *MPDT = nullptr;

public:
  static char ID;
  explicit MachinePostIndexedLoadCreator(const VelmorTargetMachine &TM)
      : MachineFunctionPass(ID), TM(TM) {}

  StringRef getPassName() const override {
    return "Machine post-indexed load creator";
  }

  void getAnalysisUsage(AnalysisUsage &AU) const override {
    // The trees are built only when the pass has something to do.
    if (EnableMachinePostIndexedLoad) {
      AU.addRequired<MachineDominatorTree>();
      AU.addRequired<MachinePostDominatorTree>();
    }
    AU.setPreservesCFG();
    MachineFunctionPass::getAnalysisUsage(AU);
  }

  bool runOnMachineFunction(MachineFunction &MF) override;

private:
  /// Fuses load \p L with an addition of one of its steps; true on success.
  bool tryToFuse(MachineInstr &L);
  /// Whether an instruction that can run after \p From and before \p To
  /// reads \p Reg.
  bool hasUseBetween(unsigned Reg, MachineInstr &From, MachineInstr &To) const;
  /// Whether load \p L may move down to \p A in its block.
  bool maySink(MachineInstr &L, MachineInstr &A, unsigned DstReg) const;
};
} // namespace

char MachinePostIndexedLoadCreator::ID = 0;

FunctionPass *
velmor::createMachinePostIndexedLoadCreatorPass(const TargetMachine &TM) {
  return new MachinePostIndexedLoadCreator(
      static_cast<const VelmorTargetMachine &>(TM));
}


bool MachinePostIndexedLoadCreator::runOnMachineFunction(MachineFunction &MF) {
  if (!EnableMachinePostIndexedLoad)
    return false;
  Hooks = &TM.getInstrHooks(MF.getFunction());
  TRI = MF.getSubtarget().getRegisterInfo();
  MRI = &MF.getRegInfo();
  MDT = &getAnalysis<MachineDominatorTree>();
  MPDT = &getAnalysis<MachinePostDominatorTree>();
  TemporarilyKillDeadMarker Marker(MF);
  bool Changed = false;
  for (MachineBasicBlock &MBB : MF) {
    bool Fused;
    do {
      Fused = false;
      for (MachineInstr &L : make_range(MBB.rbegin(), MBB.rend()))
        if (tryToFuse(L)) {
          Fused = Changed = true;
          break;
        }
    } while (Fused);
  }
  return Changed;
}

bool MachinePostIndexedLoadCreator::hasUseBetween(unsigned Reg,
                                                  MachineInstr &From,
                                                  MachineInstr &To) const {
  SmallPtrSet<const MachineInstr *, 32> Between;
  SmallPtrSet<const MachineBasicBlock *, 8> Entered;
  using Position = std::pair<MachineBasicBlock::iterator, MachineBasicBlock *>;
  SmallVector<Position, 8> WorkList{
      {std::next(From.getIterator()), From.getParent()}};
  while (!WorkList.empty()) {
    auto [I, MBB] = WorkList.pop_back_val();
    bool Reached = false;
    for (; I != MBB->end(); ++I) {
      if (&*I == &To) {
        Reached = true;
        break;
      }
      Between.insert(&*I);
    }
    if (Reached)
      continue;
    for (MachineBasicBlock *Succ : MBB->successors())
      if (Entered.insert(Succ).second)
        WorkList.push_back({Succ->begin(), Succ});
  }
  if (Between.empty())
    return false;
  for (const MachineOperand &U : MRI->use_nodbg_operands(Reg))
    if (Between.count(U.getParent()))
      return true;
  return false;
}

bool MachinePostIndexedLoadCreator::maySink(MachineInstr &L, MachineInstr &A,
                                            unsigned DstReg) const {
  if (hasUseBetween(DstReg, L, A))
    return false;
  bool Volatile = hasVolatileMemoryRef(L);
  for (MachineBasicBlock::iterator I = std::next(L.getIterator());; ++I) {
    if (I == L.getParent()->end())
      InternalLogicalError("newPositionがtail側にない",
                           "lib/CodeGen/MachinePostIndexedLoadCreator",
                           __LINE__);
    if (&*I == &A)
      return true;
    if (I->mayStore() || I->isCall() || I->isTerminator() ||
        Hooks->writesProcessorState(I->getDesc()))
      return false;
    if (Volatile && hasVolatileMemoryRef(*I))
      return false;
  }
}

/// Whether \p First comes before \p Second in their common block.
static bool comesFirst(const MachineInstr &First, const MachineInstr &Second) {
  for (const MachineInstr &MI : *First.getParent()) {
    if (&MI == &First)
      return true;
    if (&MI == &Second)
      return false;
  }
  return false;
}

bool MachinePostIndexedLoadCreator::tryToFuse(MachineInstr &L) {
  SmallVector<PostIndexedLoadInfo, 2> Forms;
  unsigned AddrReg, DstReg;
  if (!Hooks->isSimpleLoadForPostIndexedLoad(L, Forms, AddrReg, DstReg))
    return false;
  bool EvenIfCopy = CreatePostIndexedLoadEvenIfCopyInstrIncreases;
  for (MachineOperand &U : MRI->use_nodbg_operands(AddrReg)) {
    MachineInstr &A = *U.getParent();
    long Imm;
    unsigned AddReg;
    if (!Hooks->isAddImm(A, Imm, AddReg))
      continue;
    const PostIndexedLoadInfo *Form = nullptr;
    for (const PostIndexedLoadInfo &F : Forms)
      if (int64_t(int32_t(F.Increment)) == int64_t(Imm)) {
        Form = &F;
        break;
      }
    if (!Form)
      continue;

    MachineBasicBlock *LB = L.getParent(), *AB = A.getParent();
    bool LoadFirst;
    if (LB == AB)
      LoadFirst = comesFirst(L, A);
    else if (MDT->dominates(LB, AB) && MPDT->dominates(AB, LB))
      LoadFirst = true;
    else if (MDT->dominates(AB, LB) && MPDT->dominates(LB, AB))
      LoadFirst = false;
    else
      continue;

    MachineInstr *Position = nullptr;
    if (LoadFirst) {
      bool AddKills = A.findRegisterUseOperandIdx(AddrReg, true, TRI) >= 0;
      if (LB == AB && maySink(L, A, DstReg)) {
        if (!EvenIfCopy && !AddKills)
          continue;
        Position = &A;
      } else {
        if (!EvenIfCopy && (hasUseBetween(AddrReg, L, A) || !AddKills))
          continue;
        Position = &L;
      }
    } else {
      if (hasUseBetween(AddReg, A, L))
        continue;
      if (!EvenIfCopy && L.findRegisterUseOperandIdx(AddrReg, true, TRI) < 0)
        continue;
      Position = &L;
    }
    Hooks->convertToPostIndexedLoad(L, A, Position->getIterator(),
                                    Form->Opcode);
    return true;
  }
  return false;
}
