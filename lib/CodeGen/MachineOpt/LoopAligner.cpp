//===- LoopAligner.cpp - Loop entry points get the code alignment ---------===//
//
// Under a code-alignment directive that aligns loop headers (all loops,
// innermost loops, or every branch destination), the block where each loop's
// code begins gets the directive's alignment: the header, unless the block
// laid out before it belongs to the loop and may fall through into it; then
// the loop's first block in layout.
//
//===----------------------------------------------------------------------===//

#include "velmor/CodeGen/MachineIR/MachineLoopPass.h"
#include "velmor/CodeGen/MachineOpt/MachineOptPasses.h"
#include "velmor/IR/PragmaDirectiveBase.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Target/VelmorTargetMachine.h"

#include "llvm/CodeGen/MachineLoopInfo.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"

using namespace llvm;
using namespace velmor;

static const char SourcePath[] = "lib/CodeGen/LoopAligner";

namespace {
class LoopAligner : public MachineLoopPass {
  CodeAlignDirective Directive;
  const TargetInstrInfo *TII = nullptr;

public:
  static char ID;
  LoopAligner() : MachineLoopPass(ID) {}

  StringRef getPassName() const override { return "Loop aligner"; }

  void getAnalysisUsage(AnalysisUsage &AU) const override {
    MachineLoopPass::getAnalysisUsage(AU);
    AU.addPreserved<MachineLoopInfo>();
  }

  bool runOnMachineFunction(MachineFunction &MF) override;
  bool runOnMachineLoop(MachineLoop &L) override;

private:
  /// Whether \p MBB surely does not fall through: it ends in an
  /// unconditional jump.
  bool endsInJump(MachineBasicBlock &MBB) const;
};
} // namespace

char LoopAligner::ID = 0;

FunctionPass *velmor::createLoopAlignerPass() { return new LoopAligner(); }

bool LoopAligner::runOnMachineFunction(MachineFunction &MF) {
  if (getAnalysis<MachineLoopInfo>().empty())
    return false;
  if (!MF.getSubtarget().getTargetLowering())
    return false;
  const auto &TM = static_cast<const VelmorTargetMachine &>(MF.getTarget());
  Directive = TM.getPragmaDirectiveBase()->getCodeAlignDirective(
      MF.getFunction());
  if (Directive.Site == CodeAlign::None ||
      Directive.Site == CodeAlign::FunctionEntries)
    return false;
  if (Directive.Site > CodeAlign::BranchDestinations)
    InternalLogicalError("Illegal code align site", SourcePath, __LINE__);
  TII = MF.getSubtarget().getInstrInfo();
  if (!TII)
    InternalLogicalError("TargetInstrInfo pointer is null", SourcePath,
                         __LINE__);
  MF.RenumberBlocks();
  return MachineLoopPass::runOnMachineFunction(MF);
}

bool LoopAligner::endsInJump(MachineBasicBlock &MBB) const {
  MachineBasicBlock *TBB = nullptr, *FBB = nullptr;
  SmallVector<MachineOperand, 4> Cond;
  if (TII->analyzeBranch(MBB, TBB, FBB, Cond))
    return false;
  return Cond.empty() ? TBB != nullptr : FBB != nullptr;
}

bool LoopAligner::runOnMachineLoop(MachineLoop &L) {
  switch (Directive.Site) {
  case CodeAlign::InnermostLoopHeaders:
    if (!L.getSubLoops().empty())
      return false;
    break;
  case CodeAlign::LoopHeaders:
  case CodeAlign::BranchDestinations:
    break;
  default:
    InternalLogicalError("Illegal code align site", SourcePath, __LINE__);
  }
  MachineBasicBlock *Header = L.getHeader();
  MachineBasicBlock *Target = nullptr;
  MachineFunction::iterator Pos = Header->getIterator();
  MachineBasicBlock *Prev =
      Pos == Header->getParent()->begin() ? nullptr : &*std::prev(Pos);
  if (!Prev || !L.contains(Prev) || endsInJump(*Prev)) {
    Target = Header;
  } else {
    for (MachineBasicBlock *MBB : L.getBlocks())
      if (!Target || MBB->getNumber() < Target->getNumber())
        Target = MBB;
  }
  if (!Target)
    InternalLogicalError("There is not a target basic block", SourcePath,
                         __LINE__);
  Target->setAlignment(Align(Directive.Alignment));
  return true;
}
