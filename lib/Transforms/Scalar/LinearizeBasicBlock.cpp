//===- LinearizeBasicBlock.cpp - Lay blocks out along the dominator tree --===//
//
// Rewrites the order of a function's block list; the control-flow graph is
// unchanged. Each block follows its immediate dominator, the children of a
// block are laid out one whole subtree after another, a subtree waits until
// every block outside it that branches into it is laid out (where possible),
// and blocks that leave a loop come after their siblings. Blocks the entry
// does not reach keep their order at the end. Large functions take a plain
// depth-first walk of the dominator tree instead.
//
//===----------------------------------------------------------------------===//

#include "velmor/IR/ParamAttr.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Transforms/Scalar.h"

#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/DepthFirstIterator.h"
#include "llvm/Analysis/LoopInfo.h"
#include "llvm/IR/Dominators.h"
#include "llvm/IR/Function.h"
#include "llvm/Pass.h"
#include "llvm/Support/CommandLine.h"

#include <list>
#include <vector>

using namespace llvm;
using namespace velmor;

static cl::opt<bool> DisableLinearize("disable-linearize-basic-block",
                                      cl::Hidden);

static cl::opt<bool>
    DTNest("linearize-basic-block-depth-first", cl::Hidden,
           cl::desc("linearize by dominator tree depth first"));

static cl::opt<unsigned> DTRootSucMaxBlocks(
    "linearize-basic-block-root-suc-max-blocks", cl::Hidden, cl::init(4000),
    cl::desc("max blocks of linearize by dominator tree root suc"));

static cl::opt<bool> DisableLinearizeExitLoop("disable-linearize-exit-loop-block",
                                              cl::Hidden);

namespace {

/// The new layout of one function, with a set for the membership test.
struct OrderList {
  std::vector<BasicBlock *> Blocks;
  DenseSet<const BasicBlock *> Members;

  void append(BasicBlock *BB) {
    Blocks.push_back(BB);
    Members.insert(BB);
  }
  bool contains(const BasicBlock *BB) const { return Members.count(BB); }
};

class LinearizeBasicBlock : public FunctionPass {
public:
  static char ID;
  LinearizeBasicBlock() : FunctionPass(ID) {}

  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.addRequired<DominatorTreeWrapperPass>();
    AU.addRequired<LoopInfoWrapperPass>();
    AU.addPreserved<LoopInfoWrapperPass>();
  }
  bool runOnFunction(Function &F) override;

private:
  void linearizeByRootSuc(BasicBlock *R, OrderList &L);
  void linearizeByDepthFirst(OrderList &L);
  bool isReady(BasicBlock *X, const OrderList &L) const;
  void collectLoopExits(const Loop &L);

  DominatorTree *DT = nullptr;
  /// The exit blocks of every loop of the function.
  DenseSet<const BasicBlock *> LoopExits;
};

} // namespace

char LinearizeBasicBlock::ID = 0;

static RegisterPass<LinearizeBasicBlock>
    LLVMRegistration("linearize-basic-block",
                     "Linearize Function has BasicBlocks", false, false);
static RegisterVelmorPass
    Registration("linearize-basic-block", "Linearize Function has BasicBlocks",
                 velmor::callDefaultCtor<LinearizeBasicBlock>);

FunctionPass *velmor::createLinearizeBasicBlockPass() {
  return new LinearizeBasicBlock();
}

void LinearizeBasicBlock::collectLoopExits(const Loop &L) {
  SmallVector<BasicBlock *, 8> Exits;
  L.getUniqueExitBlocks(Exits);
  LoopExits.insert(Exits.begin(), Exits.end());
  for (const Loop *Sub : L)
    collectLoopExits(*Sub);
}

/// \p X is ready when every block that branches to it is \p X itself, lies
/// in its dominator subtree (a back edge) or is laid out already.
bool LinearizeBasicBlock::isReady(BasicBlock *X, const OrderList &L) const {
  for (User *U : X->users()) {
    auto *Term = dyn_cast<Instruction>(U);
    if (!Term || !Term->isTerminator())
      continue;
    BasicBlock *P = Term->getParent();
    if (P == X || L.contains(P))
      continue;
    // LLVM counts an unreachable block as dominated by every block; such a
    // predecessor is never laid out here, so it keeps X waiting.
    if (!DT->isReachableFromEntry(P) || !DT->dominates(X, P))
      return false;
  }
  return true;
}

void LinearizeBasicBlock::linearizeByRootSuc(BasicBlock *R, OrderList &L) {
  L.append(R);
  DomTreeNode *Node = DT->getNode(R);
  if (Node->isLeaf())
    return;
  std::list<BasicBlock *> Regular, Exit;
  for (DomTreeNode *Child : Node->children()) {
    BasicBlock *C = Child->getBlock();
    if (!DisableLinearizeExitLoop && LoopExits.count(C))
      Exit.push_back(C);
    else
      Regular.push_back(C);
  }
  while (true) {
    while (!Regular.empty()) {
      bool Progress = false;
      for (auto It = Regular.begin(); It != Regular.end();) {
        if (!isReady(*It, L)) {
          ++It;
          continue;
        }
        linearizeByRootSuc(*It, L);
        It = Regular.erase(It);
        Progress = true;
      }
      // No child can wait for another to finish: take them in tree order.
      if (!Progress) {
        for (BasicBlock *C : Regular)
          linearizeByRootSuc(C, L);
        Regular.clear();
      }
    }
    if (Exit.empty())
      return;
    Regular.swap(Exit);
  }
}

void LinearizeBasicBlock::linearizeByDepthFirst(OrderList &L) {
  for (DomTreeNode *Node : depth_first(DT->getRootNode()))
    L.append(Node->getBlock());
}

bool LinearizeBasicBlock::runOnFunction(Function &F) {
  if (hasFunctionAttr(F, ParamAttr::InlineAsm) || DisableLinearize)
    return false;
  DT = &getAnalysis<DominatorTreeWrapperPass>().getDomTree();
  LoopInfo &LI = getAnalysis<LoopInfoWrapperPass>().getLoopInfo();

  OrderList L;
  if (DTNest || F.size() > DTRootSucMaxBlocks) {
    linearizeByDepthFirst(L);
  } else {
    LoopExits.clear();
    for (const Loop *Top : LI)
      collectLoopExits(*Top);
    linearizeByRootSuc(&F.getEntryBlock(), L);
  }

  // Blocks the entry does not reach keep their order, behind all others.
  if (L.Blocks.size() != F.size())
    for (BasicBlock &BB : F)
      if (!L.contains(&BB))
        L.append(&BB);
  if (L.Blocks.size() != F.size())
    InternalLogicalError("LinearizeBBList isn't same as Function's BBlist",
                         "lib/Transforms/Scalar/LinearizeBasicBlock", __LINE__);

  auto Old = F.begin();
  for (BasicBlock *BB : L.Blocks) {
    if (&*Old != BB)
      break;
    ++Old;
  }
  if (Old == F.end())
    return false;
  // Moving each block to the end in turn leaves them in the new order.
  Function::BasicBlockListType &Blocks = F.getBasicBlockList();
  for (BasicBlock *BB : L.Blocks)
    Blocks.splice(Blocks.end(), Blocks, BB->getIterator());
  return true;
}
