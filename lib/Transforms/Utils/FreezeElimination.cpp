//===- FreezeElimination.cpp - Removal of freeze instructions -------------===//
//
// A freeze gives all its uses one value chosen once. When no path from the
// freeze passes two of its uses (following its value through PHI nodes and
// bitcasts), nothing can tell the chosen value from the operand, and the
// operand takes its place. Otherwise the choice must be made here: the
// undefined parts of a constant operand become zero. A freeze of a computed
// value becomes that value: the code generator gives every use of one value
// one register, so all uses read the same bits.
//
//===----------------------------------------------------------------------===//

#include "velmor/Transforms/Utils/FreezeElimination.h"

#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/IR/CFG.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"
#include "llvm/Pass.h"

using namespace llvm;

namespace {

class FreezeElimination : public FunctionPass {
public:
  static char ID;
  FreezeElimination() : FunctionPass(ID) {}

  StringRef getPassName() const override {
    return "FreezeInst Elimination Pass";
  }

  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.setPreservesCFG();
  }

  bool runOnFunction(Function &F) override;
};

} // namespace

char FreezeElimination::ID = 0;

FunctionPass *velmor::createFreezeEliminationPass() {
  return new FreezeElimination();
}

/// Collects in \p Real the users of \p FI's value, looking through PHI nodes
/// and bitcasts. False when one of them is reached twice.
static bool collectRealUsers(FreezeInst &FI,
                             SmallPtrSetImpl<Instruction *> &Real) {
  SmallVector<Instruction *, 8> Stack{&FI};
  SmallPtrSet<PHINode *, 8> SeenPHIs;
  while (!Stack.empty()) {
    Instruction *Cur = Stack.pop_back_val();
    for (User *U : Cur->users()) {
      auto *UI = cast<Instruction>(U);
      if (auto *PN = dyn_cast<PHINode>(UI)) {
        if (SeenPHIs.insert(PN).second)
          Stack.push_back(PN);
      } else if (isa<BitCastInst>(UI)) {
        Stack.push_back(UI);
      } else if (!Real.insert(UI).second) {
        return false;
      }
    }
  }
  return true;
}

/// Whether \p FI's value is used at most once on every path.
static bool isUsedOnce(FreezeInst &FI) {
  SmallPtrSet<Instruction *, 8> Real;
  if (!collectRealUsers(FI, Real))
    return false;
  // Backwards from each use to the freeze: a use met on the way shares a
  // path with the first one. A block once entered from below is not
  // entered again, by this search or a later one.
  SmallPtrSet<BasicBlock *, 16> Entered;
  SmallVector<BasicBlock *, 16> Work;
  for (Instruction *U : Real) {
    auto Scan = [&](BasicBlock *BB, BasicBlock::iterator From) {
      for (auto It = From; It != BB->begin();) {
        Instruction *I = &*--It;
        if (I == &FI)
          return true;
        if (Real.count(I))
          return false;
      }
      for (BasicBlock *Pred : predecessors(BB))
        if (Entered.insert(Pred).second)
          Work.push_back(Pred);
      return true;
    };
    if (!Scan(U->getParent(), U->getIterator()))
      return false;
    while (!Work.empty()) {
      BasicBlock *BB = Work.pop_back_val();
      if (!Scan(BB, BB->end()))
        return false;
    }
  }
  return true;
}

/// \p C with each undefined or poison part replaced by zero.
static Constant *withUndefAsZero(Constant *C) {
  if (isa<UndefValue>(C))
    return Constant::getNullValue(C->getType());
  if (!isa<ConstantAggregate>(C))
    return C;
  SmallVector<Constant *, 8> Elts;
  bool Changed = false;
  for (Value *Op : C->operands()) {
    Constant *New = withUndefAsZero(cast<Constant>(Op));
    Changed |= New != Op;
    Elts.push_back(New);
  }
  if (!Changed)
    return C;
  if (isa<VectorType>(C->getType()))
    return ConstantVector::get(Elts);
  if (auto *AT = dyn_cast<ArrayType>(C->getType()))
    return ConstantArray::get(AT, Elts);
  return ConstantStruct::get(cast<StructType>(C->getType()), Elts);
}

bool FreezeElimination::runOnFunction(Function &F) {
  bool Changed = false;
  for (BasicBlock &BB : F) {
    for (auto It = BB.begin(); It != BB.end();) {
      auto *FI = dyn_cast<FreezeInst>(&*It++);
      if (!FI)
        continue;
      Value *Op = FI->getOperand(0);
      Value *Repl = Op;
      if (auto *C = dyn_cast<Constant>(Op)) {
        Constant *Defined = withUndefAsZero(C);
        if (Defined != C && !isUsedOnce(*FI))
          Repl = Defined;
      }
      // A freeze of itself can only stand in unreachable code.
      if (Repl == FI)
        Repl = Constant::getNullValue(FI->getType());
      FI->replaceAllUsesWith(Repl);
      FI->eraseFromParent();
      Changed = true;
    }
  }
  return Changed;
}
