//===- SwitchSimplification.cpp - Remove impossible switch edges ----------===//
//
// Proves edges of a switch impossible and removes them. A switch on a PHI
// node of constants whose reachable values, less those that equality guards
// above the switch rule out, all have cases gets its default edge sent to a
// new block holding a marked `unreachable`. A switch on any other
// instruction loses the cases its known bits contradict, and its default
// edge when the remaining cases cover every value the unknown bits allow.
// No block is deleted.
//
//===----------------------------------------------------------------------===//

#include "velmor/IR/InstructionFlags.h"
#include "velmor/IR/ParamAttr.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Transforms/Scalar.h"
#include "velmor/Transforms/Utils/SimplifyCFG.h"

#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/ADT/Statistic.h"
#include "llvm/Analysis/ValueTracking.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Module.h"
#include "llvm/Pass.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/KnownBits.h"

#include <cstdint>
#include <iterator>
#include <set>
#include <utility>

using namespace llvm;
using namespace velmor;

#define DEBUG_TYPE "switch-simplification"

STATISTIC(NumSimplifiedSwitch, "Number of simplified switch");
STATISTIC(NumErasedUnreachableEdges, "Number of erased unreachable edges");

static cl::opt<bool>
    DisableSwitchSimplification("disable-switch-simplification", cl::Hidden);

static cl::opt<unsigned> MaxCheckingInputvalueEdgest(
    "max-checking-inputvalue-edgest", cl::Hidden, cl::init(100),
    cl::desc("The max check inputvalue edgest for switch simplification"));

static cl::opt<bool> DisableEraseUnreachableCases(
    "disable-switch-simplification-erase-unreachable-cases", cl::Hidden);

static cl::opt<bool> DisableSetEraseUnreachableInst(
    "disable-switch-simplification-set-erase-unreachable-inst", cl::Hidden);

namespace {

using ValueSet = std::set<int64_t>;

class SwitchSimplification : public FunctionPass {
public:
  static char ID;
  SwitchSimplification() : FunctionPass(ID) {}

  bool runOnFunction(Function &F) override;

private:
  bool simplifyOnPHI(BasicBlock *BB, SwitchInst *SI, PHINode *PN);
  bool eraseUnreachableCases(BasicBlock *BB, SwitchInst *SI);
  void eraseUnreachableEdge(BasicBlock *BB, BasicBlock *Succ, SwitchInst *SI,
                            unsigned Idx);
};

} // namespace

char SwitchSimplification::ID = 0;

static RegisterPass<SwitchSimplification>
    LLVMRegistration("switch-simplification", "Simplify the switch", false,
                     false);
static RegisterVelmorPass
    Registration("switch-simplification", "Simplify the switch",
                 velmor::callDefaultCtor<SwitchSimplification>);

FunctionPass *velmor::createSwitchSimplificationPass() {
  return new SwitchSimplification();
}

/// Adds to \p Reach every constant \p PN can take; false when a value that
/// is neither an integer constant nor a PHI node reaches it.
static bool getReachableValues(PHINode *PN, PHINode *Root, ValueSet &Reach,
                               SmallPtrSetImpl<PHINode *> &Visited) {
  Visited.insert(PN);
  for (Value *V : PN->incoming_values()) {
    if (auto *C = dyn_cast<ConstantInt>(V)) {
      Reach.insert(C->getSExtValue());
      continue;
    }
    auto *P = dyn_cast<PHINode>(V);
    if (!P)
      return false;
    if (P == Root || Visited.count(P))
      continue;
    if (!getReachableValues(P, Root, Reach, Visited))
      return false;
  }
  return true;
}

/// Removes the first entry of \p BB from each PHI node of \p Succ.
static void removePHIEntries(BasicBlock *Succ, BasicBlock *BB) {
  for (PHINode &PN : Succ->phis()) {
    int Idx = PN.getBasicBlockIndex(BB);
    if (Idx >= 0)
      PN.removeIncomingValue(Idx, /*DeletePHIIfEmpty=*/false);
  }
}

void SwitchSimplification::eraseUnreachableEdge(BasicBlock *BB,
                                                BasicBlock *Succ,
                                                SwitchInst *SI, unsigned Idx) {
  Function *F = BB->getParent();
  BasicBlock *New = BasicBlock::Create(
      BB->getContext(), Succ->getName() + ".unreachable", F, Succ);
  auto *U = new UnreachableInst(BB->getContext(), New);
  if (!DisableSetEraseUnreachableInst)
    setEraseMarkedUnreachable(*U, true);
  SI->setSuccessor(Idx, New);
  maintainLoopIDOnCFGEdgeRemoval(*F);
  removePHIEntries(Succ, BB);
}

bool SwitchSimplification::simplifyOnPHI(BasicBlock *BB, SwitchInst *SI,
                                         PHINode *PN) {
  ValueSet Reach;
  SmallPtrSet<PHINode *, 8> Visited;
  if (!getReachableValues(PN, PN, Reach, Visited))
    return false;

  // Equality guards on the PHI node along the single predecessors above.
  ValueSet Excluded;
  BasicBlock *Prev = BB;
  BasicBlock *Cur = BB->getSinglePredecessor();
  for (unsigned I = 0; Cur && I != MaxCheckingInputvalueEdgest; ++I) {
    auto *BI = dyn_cast<BranchInst>(Cur->getTerminator());
    auto *Cmp = BI && BI->isConditional()
                    ? dyn_cast<ICmpInst>(BI->getCondition())
                    : nullptr;
    if (Cmp && Cmp->isEquality()) {
      Value *Other = Cmp->getOperand(0) == PN   ? Cmp->getOperand(1)
                     : Cmp->getOperand(1) == PN ? Cmp->getOperand(0)
                                                : nullptr;
      if (auto *K = dyn_cast_or_null<ConstantInt>(Other)) {
        int64_t KV = K->getSExtValue();
        bool OnTrue = BI->getSuccessor(0) == Prev;
        // Only K passes the guard, or every value but K does.
        if (OnTrue == (Cmp->getPredicate() == CmpInst::ICMP_EQ)) {
          for (int64_t V : Reach)
            if (V != KV)
              Excluded.insert(V);
        } else {
          Excluded.insert(KV);
        }
      }
    }
    if (Cur == PN->getParent())
      break;
    Prev = Cur;
    Cur = Cur->getSinglePredecessor();
  }
  for (int64_t V : Excluded)
    Reach.erase(V);

  ValueSet CaseSet;
  for (auto &Case : SI->cases())
    CaseSet.insert(Case.getCaseValue()->getSExtValue());
  for (int64_t V : Reach)
    if (!CaseSet.count(V))
      return false;

  eraseUnreachableEdge(BB, SI->getDefaultDest(), SI, 0);
  ++NumErasedUnreachableEdges;
  ++NumSimplifiedSwitch;
  return true;
}

bool SwitchSimplification::eraseUnreachableCases(BasicBlock *BB,
                                                 SwitchInst *SI) {
  if (DisableEraseUnreachableCases)
    return false;
  auto *C = dyn_cast<Instruction>(SI->getCondition());
  if (!C)
    return false;
  unsigned W = C->getType()->getIntegerBitWidth();
  KnownBits Known =
      computeKnownBits(C, BB->getModule()->getDataLayout(), /*Depth=*/0);
  APInt MaxValInCond = ~Known.Zero | Known.One;

  // LLVM's removeCase moves the last case into the gap; the cases are taken
  // off from the back and the feasible ones put back, in their order.
  SmallVector<std::pair<ConstantInt *, BasicBlock *>, 16> Kept;
  bool Removed = false;
  for (auto &Case : SI->cases()) {
    const APInt &CV = Case.getCaseValue()->getValue();
    if ((CV & Known.Zero).isZero() && (CV & Known.One) == Known.One &&
        CV.ule(MaxValInCond)) {
      Kept.push_back({Case.getCaseValue(), Case.getCaseSuccessor()});
      continue;
    }
    removePHIEntries(Case.getCaseSuccessor(), BB);
    ++NumErasedUnreachableEdges;
    Removed = true;
  }
  if (Removed) {
    while (SI->getNumCases())
      SI->removeCase(std::prev(SI->case_end()));
    for (auto &KC : Kept)
      SI->addCase(KC.first, KC.second);
  }

  BasicBlock *D = SI->getDefaultDest();
  unsigned U = W - (Known.Zero | Known.One).countPopulation();
  bool Redirected = false;
  if (U <= 63 && !isa<UnreachableInst>(D->getFirstNonPHI()) &&
      SI->getNumCases() == (uint64_t(1) << U)) {
    eraseUnreachableEdge(BB, D, SI, 0);
    ++NumErasedUnreachableEdges;
    Redirected = true;
  }
  if (!Removed && !Redirected)
    return false;
  maintainLoopIDOnCFGEdgeRemoval(*BB->getParent());
  ++NumSimplifiedSwitch;
  return true;
}

bool SwitchSimplification::runOnFunction(Function &F) {
  if (hasFunctionAttr(F, ParamAttr::InlineAsm) || DisableSwitchSimplification)
    return false;
  bool Changed = false;
  for (BasicBlock &BB : F) {
    auto *SI = dyn_cast<SwitchInst>(BB.getTerminator());
    if (!SI || SI->getNumCases() == 0)
      continue;
    // Case values wider than 64 bits do not fit the sets of the PHI method
    // nor the 64-bit reading of the known-bits method.
    if (SI->getCondition()->getType()->getIntegerBitWidth() > 64)
      continue;
    if (auto *PN = dyn_cast<PHINode>(SI->getCondition()))
      Changed |= simplifyOnPHI(&BB, SI, PN);
    else
      Changed |= eraseUnreachableCases(&BB, SI);
  }
  return Changed;
}
