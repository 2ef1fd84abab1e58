//===- TransPhiToSelect.cpp - PHI nodes of merge blocks to selects --------===//
//
// When enabled, the PHI nodes at the head of blocks merging two paths become
// selects on the condition that split the paths, and the blocks this leaves
// empty are removed. A loop that would receive too many selects keeps the
// whole function unchanged: the measure counts, per outermost loop, every
// block that begins with one to the in-block threshold of PHI nodes.
//
//===----------------------------------------------------------------------===//

#include "velmor/IR/ParamAttr.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Transforms/Scalar.h"
#include "velmor/Transforms/Utils/SimplifyCFG.h"

#include "llvm/ADT/Statistic.h"
#include "llvm/Analysis/LoopInfo.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"
#include "llvm/InitializePasses.h"
#include "llvm/Pass.h"
#include "llvm/PassRegistry.h"
#include "llvm/Support/CommandLine.h"

#include <vector>

using namespace llvm;
using namespace velmor;

#define DEBUG_TYPE "trans-phi-to-select"

STATISTIC(NumTransPhiToSelect, "Number of trans-phi-to-select iterated");

static cl::opt<bool> EnablePhiToSelect("enable-trans-phi-to-select",
                                       cl::Hidden);

static cl::opt<unsigned> ThresholdOfTargetInBB(
    "trans-phi-to-select-threshold-of-target-in-block", cl::Hidden,
    cl::init(3),
    cl::desc("PHI node threshold(>0) for make select inst in "
             "TransPhiToSelectPass"));

static cl::opt<unsigned>
    ThresholdOfTargetInLoop("trans-phi-to-select-threshold-of-target-in-loop",
                            cl::Hidden, cl::init(30));

namespace {

class TransPhiToSelectPass : public FunctionPass {
public:
  static char ID;
  TransPhiToSelectPass() : FunctionPass(ID) {
    initializeLoopInfoWrapperPassPass(*PassRegistry::getPassRegistry());
  }

  bool runOnFunction(Function &F) override;
  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.addRequired<LoopInfoWrapperPass>();
    AU.addPreserved<LoopInfoWrapperPass>();
  }

private:
  bool exceedsLoopThreshold() const;
  void cleanup(Function &F);

  LoopInfo *LI = nullptr;
};

} // namespace

char TransPhiToSelectPass::ID = 0;

static RegisterPass<TransPhiToSelectPass>
    LLVMRegistration("trans-phi-to-select", "Transform phi to select", false,
                     false);
static RegisterVelmorPass
    Registration("trans-phi-to-select", "Transform phi to select",
                 velmor::callDefaultCtor<TransPhiToSelectPass>);

FunctionPass *velmor::createTransPhiToSelectPass() {
  return new TransPhiToSelectPass();
}

static unsigned countLeadingPHIs(const BasicBlock &BB) {
  unsigned N = 0;
  for (auto It = BB.begin(); isa<PHINode>(*It); ++It)
    ++N;
  return N;
}

bool TransPhiToSelectPass::exceedsLoopThreshold() const {
  for (const Loop *L : *LI) {
    unsigned Total = 0;
    for (const BasicBlock *BB : L->blocks()) {
      unsigned N = countLeadingPHIs(*BB);
      if (N == 0 || N > ThresholdOfTargetInBB)
        continue;
      Total += N;
      if (Total > ThresholdOfTargetInLoop)
        return true;
    }
  }
  return false;
}

void TransPhiToSelectPass::cleanup(Function &F) {
  std::vector<BasicBlock *> Blocks;
  for (BasicBlock &BB : F)
    if (&BB != &F.getEntryBlock())
      Blocks.push_back(&BB);
  for (BasicBlock *BB : Blocks) {
    // Removing a header would leave its loop without one; LoopInfo, which
    // this pass keeps, could not follow.
    if (LI->isLoopHeader(BB))
      continue;
    // The clean-up deletes the block when it succeeds; the pointer is then
    // only a key for LoopInfo, which must forget it.
    if (cleanupAfterTransPhiToSelect(BB))
      LI->removeBlock(BB);
  }
}

bool TransPhiToSelectPass::runOnFunction(Function &F) {
  if (!EnablePhiToSelect || hasFunctionAttr(F, ParamAttr::InlineAsm))
    return false;
  LI = &getAnalysis<LoopInfoWrapperPass>().getLoopInfo();
  if (exceedsLoopThreshold())
    return false;

  bool Changed = false;
  for (auto It = std::next(F.begin()); It != F.end(); ++It)
    Changed |= transPhiToSelect(&*It, ThresholdOfTargetInBB);
  if (!Changed)
    return false;
  cleanup(F);
  ++NumTransPhiToSelect;
  return true;
}
