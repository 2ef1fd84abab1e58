//===- SplitBlockPerInstruction.cpp - Small blocks for code generation ----===//
//
// Cuts blocks before instruction selection. By default every debug stop
// point gets its own block: a block is cut in front of each stop point that
// follows another in it. With -enable-split-bpi-by-inst every piece holds
// one real instruction besides the branch to the next piece. In both modes
// the PHI nodes at the top of a block are first cut off from the rest.
//
//===----------------------------------------------------------------------===//

#include "velmor/IR/IRQueries.h"
#include "velmor/IR/Intrinsics.h"
#include "velmor/IR/ParamAttr.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Transforms/Scalar.h"

#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"
#include "llvm/Pass.h"
#include "llvm/Support/CommandLine.h"

#include <vector>

using namespace llvm;
using namespace velmor;

static cl::opt<bool>
    EnableSplitPerInst("enable-split-bpi-by-inst",
                       cl::desc("Split Per Instruction(default=false)"));

namespace {

class SplitBlockPerInstruction : public FunctionPass {
public:
  static char ID;
  explicit SplitBlockPerInstruction(const TargetLowering *TLI = nullptr)
      : FunctionPass(ID), TLI(TLI) {}

  bool runOnFunction(Function &F) override;

private:
  bool transform(BasicBlock *BB);
  bool splitPerStopPoint(BasicBlock *BB);
  void splitPerInstruction(BasicBlock *BB);

  /// The target's lowering information; kept for the target, not read.
  const TargetLowering *TLI;
};

} // namespace

char SplitBlockPerInstruction::ID = 0;

static RegisterPass<SplitBlockPerInstruction>
    LLVMRegistration("split-block-per-instruction",
                     "Split block per instruction", false, false);
static RegisterVelmorPass
    Registration("split-block-per-instruction", "Split block per instruction",
                 velmor::callDefaultCtor<SplitBlockPerInstruction>);

FunctionPass *
velmor::createSplitBlockPerInstructionPass(const TargetLowering *TLI) {
  return new SplitBlockPerInstruction(TLI);
}

static BasicBlock *split(BasicBlock *BB, Instruction *Before) {
  return BB->splitBasicBlock(Before, BB->getName() + ".split");
}

static bool isStopPoint(const Instruction &I) {
  return getCalledIntrinsicID(&I) == velmor::Intrinsic::dbg_stoppoint;
}

bool SplitBlockPerInstruction::splitPerStopPoint(BasicBlock *BB) {
  bool Changed = false;
  std::vector<BasicBlock *> Work{BB};
  while (!Work.empty()) {
    BasicBlock *Y = Work.back();
    Work.pop_back();
    bool SeenStopPoint = false;
    for (Instruction &I : *Y) {
      if (!isStopPoint(I))
        continue;
      if (SeenStopPoint) {
        Work.push_back(split(Y, &I));
        Changed = true;
        break;
      }
      SeenStopPoint = true;
    }
  }
  return Changed;
}

void SplitBlockPerInstruction::splitPerInstruction(BasicBlock *BB) {
  while (getNumNonDBGInsts(*BB) > 2) {
    auto It = BB->begin();
    while (isJustForDbgInfo(*It))
      ++It;
    BB = split(BB, &*std::next(It));
  }
}

bool SplitBlockPerInstruction::transform(BasicBlock *BB) {
  bool Changed = false;
  BasicBlock *X = BB;
  if (isa<PHINode>(BB->front())) {
    Instruction *First = BB->getFirstNonPHI();
    if (First == BB->getTerminator())
      return false;
    X = split(BB, First);
    Changed = true;
  }
  if (!EnableSplitPerInst)
    return splitPerStopPoint(X) || Changed;
  if (getNumNonDBGInsts(*X) <= 2)
    return Changed;
  splitPerInstruction(X);
  return true;
}

bool SplitBlockPerInstruction::runOnFunction(Function &F) {
  if (F.empty() || hasFunctionAttr(F, ParamAttr::InlineAsm))
    return false;
  std::vector<BasicBlock *> Blocks;
  for (BasicBlock &BB : F)
    Blocks.push_back(&BB);
  bool Changed = false;
  for (BasicBlock *BB : Blocks)
    Changed |= transform(BB);
  return Changed;
}
