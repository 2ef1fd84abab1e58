//===- FoldTwoEntryPHINode.cpp - Selects for the PHI nodes of a merge -----===//
//
// A merge block with two predecessors that hang off one conditional branch
// (a diamond or a triangle) only chooses values when its arms compute nothing
// but cheap, non-trapping instructions. Such a merge becomes straight-line
// code: the arm instructions move in front of the branch and every PHI node
// becomes a select on the branch condition. By default only the merges that
// choose a maximum, a minimum or an absolute value are folded, so that the
// later select conversion finds them.
//
//===----------------------------------------------------------------------===//

#include "SimplifyCFGInternal.h"

#include "velmor/IR/IRQueries.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Transforms/Utils/SelectUtils.h"
#include "velmor/Transforms/Utils/SimplifyCFG.h"

#include "llvm/ADT/SetVector.h"
#include "llvm/Analysis/ValueTracking.h"
#include "llvm/IR/CFG.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/DataLayout.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Module.h"

using namespace llvm;
using namespace velmor;

cl::opt<unsigned> velmor::PhiNodeThresHold(
    "phi-node-number-of-make-selct-inst-threshold", cl::Hidden, cl::init(1),
    cl::desc("PHI node threshold(>0) for make select inst in CFGSimplifyPass"));

cl::opt<bool> velmor::SelectInvalidatesAddCondition(
    "simplifycfg-select-invalidates-add-condition", cl::Hidden, cl::init(false),
    cl::desc("simplifycfg : select invalidates an additional condition"));

static cl::opt<bool>
    DisableSelect("simplifycfg-disable-select", cl::Hidden, cl::init(false),
                  cl::desc("Making Simplifycfg passing select is controlled"));

static cl::opt<bool>
    EnableSelectForFabs("simplifycfg-enable-select-for-fabs", cl::Hidden,
                        cl::init(false),
                        cl::desc("Enable trans phi to select for fabs"));

static cl::opt<bool>
    DisableAddCondition("trans-phi-to-select-disable-add-condition", cl::Hidden,
                        cl::init(true),
                        cl::desc("select invalidates an additional condition"));

using SpeculationSet = SmallSetVector<Instruction *, 8>;

/// True when a load of \p Ty through \p Ptr can be executed on every path:
/// the address lies inside a stack slot or a global variable that surely
/// exists. Addresses made of constants alone (null, an integer turned into a
/// pointer) may name device registers or nothing at all, and stay unread.
static bool isSpeculatableLoadAddress(Value *Ptr, Type *Ty,
                                      const DataLayout &DL) {
  APInt Offset(DL.getIndexTypeSizeInBits(Ptr->getType()), 0);
  Value *Base = Ptr->stripAndAccumulateConstantOffsets(
      DL, Offset, /*AllowNonInbounds=*/false);
  uint64_t Size;
  if (auto *AI = dyn_cast<AllocaInst>(Base)) {
    auto *N = dyn_cast<ConstantInt>(AI->getArraySize());
    if (!N || !AI->getAllocatedType()->isSized())
      return false;
    Size = DL.getTypeAllocSize(AI->getAllocatedType()) * N->getZExtValue();
  } else if (auto *GV = dyn_cast<GlobalVariable>(Base)) {
    if (GV->hasExternalWeakLinkage() || !GV->getValueType()->isSized())
      return false;
    Size = DL.getTypeAllocSize(GV->getValueType());
  } else {
    return false;
  }
  if (!Ty->isSized() || Offset.isNegative())
    return false;
  return Offset.getZExtValue() + DL.getTypeStoreSize(Ty) <= Size;
}

/// True when \p V is available in the block that decides the branch of merge
/// block \p BB, possibly after moving it there; a moved instruction goes into
/// \p ToSpec. With a null set nothing may move.
static bool dominatesMergePoint(Value *V, BasicBlock *BB,
                                SpeculationSet *ToSpec, bool &Negation) {
  auto *I = dyn_cast<Instruction>(V);
  if (!I) {
    if (auto *CE = dyn_cast<ConstantExpr>(V))
      return isSafeToSpeculativelyExecute(CE);
    return true;
  }
  BasicBlock *P = I->getParent();
  if (P == BB)
    return false;
  auto *Br = dyn_cast<BranchInst>(P->getTerminator());
  if (!Br || !Br->isUnconditional() || Br->getSuccessor(0) != BB)
    return true;
  if (!ToSpec)
    return false;
  if (ToSpec->count(I))
    return true;

  switch (I->getOpcode()) {
  case Instruction::Add:
  case Instruction::Sub:
  case Instruction::Shl:
  case Instruction::LShr:
  case Instruction::AShr:
  case Instruction::And:
  case Instruction::Or:
  case Instruction::Xor:
  case Instruction::ICmp:
    if (I->getOperand(0)->getType()->isFPOrFPVectorTy())
      return false;
    break;
  case Instruction::FSub: {
    // Only the negation -0.0 - x, the arm of a floating-point absolute value.
    auto *Zero = dyn_cast<ConstantFP>(I->getOperand(0));
    if (!EnableSelectForFabs || !Zero || !Zero->isNegativeZeroValue())
      return false;
    Negation = true;
    break;
  }
  case Instruction::FNeg:
    // The same negation as written by newer front ends.
    if (!EnableSelectForFabs || I->getType()->isVectorTy())
      return false;
    Negation = true;
    break;
  case Instruction::Load: {
    auto *LI = cast<LoadInst>(I);
    const DataLayout &DL = P->getModule()->getDataLayout();
    if (LI->isVolatile() || getFirstRelevantInst(P) != LI ||
        !isSpeculatableLoadAddress(LI->getPointerOperand(), LI->getType(), DL))
      return false;
    break;
  }
  case Instruction::Trunc:
    break;
  default:
    return false;
  }

  for (Value *Op : I->operands())
    if (!dominatesMergePoint(Op, BB, nullptr, Negation))
      return false;
  ToSpec->insert(I);
  return true;
}

/// The condition deciding which of the two predecessors of \p BB is taken,
/// with the predecessor reached when it holds (\p IfTrue) and the other one.
static BranchInst *getIfCondition(BasicBlock *BB, BasicBlock *&IfTrue,
                                  BasicBlock *&IfFalse) {
  auto PI = pred_begin(BB);
  BasicBlock *P1 = *PI++;
  BasicBlock *P2 = *PI;
  auto *B1 = dyn_cast<BranchInst>(P1->getTerminator());
  auto *B2 = dyn_cast<BranchInst>(P2->getTerminator());
  if (!B1 || !B2)
    return nullptr;
  if (B1->isConditional() != B2->isConditional()) {
    // A triangle: the conditional one branches to BB and to the other arm.
    if (B2->isConditional()) {
      std::swap(P1, P2);
      std::swap(B1, B2);
    }
    if (!P2->getSinglePredecessor() || P2->getSinglePredecessor() != P1)
      return nullptr;
    if (B1->getSuccessor(0) == P2 && B1->getSuccessor(1) == BB) {
      IfTrue = P2;
      IfFalse = P1;
    } else if (B1->getSuccessor(0) == BB && B1->getSuccessor(1) == P2) {
      IfTrue = P1;
      IfFalse = P2;
    } else {
      return nullptr;
    }
    return B1;
  }
  if (B1->isConditional())
    return nullptr;
  // A diamond: both arms have one incoming edge from one block.
  BasicBlock *D = P1->getSinglePredecessor();
  if (!D || D != P2->getSinglePredecessor() || P1 == P2)
    return nullptr;
  auto *DB = dyn_cast<BranchInst>(D->getTerminator());
  if (!DB)
    return nullptr;
  if (!DB->isConditional())
    VELMOR_INTERNAL_ERROR("Two successors but not conditional?");
  IfTrue = DB->getSuccessor(0);
  IfFalse = DB->getSuccessor(1);
  return DB;
}

bool velmor::FoldTwoEntryPHINode(PHINode *PN, unsigned MaxPhis,
                                 bool AnyPattern) {
  BasicBlock *BB = PN->getParent();
  if (!BB->hasNPredecessors(2))
    VELMOR_INTERNAL_ERROR(
        "Function can only handle blocks with 2 predecessors!");

  BasicBlock *IfTrue, *IfFalse;
  BranchInst *DomBI = getIfCondition(BB, IfTrue, IfFalse);
  if (!DomBI)
    return false;
  Value *Cond = DomBI->getCondition();
  BasicBlock *DomBlock = DomBI->getParent();

  if (MaxPhis &&
      unsigned(std::distance(BB->phis().begin(), BB->phis().end())) > MaxPhis)
    return false;

  bool Changed = false;
  bool Negation = false;
  SpeculationSet ToSpec;
  for (auto It = BB->begin(); auto *P = dyn_cast<PHINode>(It);) {
    ++It;
    Value *V = P->getIncomingValue(0);
    if (V == P->getIncomingValue(1)) {
      P->replaceAllUsesWith(V == P ? UndefValue::get(P->getType()) : V);
      P->eraseFromParent();
      Changed = true;
      continue;
    }
    if (!dominatesMergePoint(P->getIncomingValue(0), BB, &ToSpec, Negation) ||
        !dominatesMergePoint(P->getIncomingValue(1), BB, &ToSpec, Negation))
      return Changed;
  }
  if (!isa<PHINode>(BB->front()))
    return Changed;

  if (DisableSelect && !Negation)
    return Changed;

  // The arms may hold nothing but what is moved.
  for (BasicBlock *Arm : {IfTrue, IfFalse}) {
    if (Arm == DomBlock)
      continue;
    for (Instruction &I : *Arm)
      if (!I.isTerminator() && !ToSpec.count(&I) && !isJustForDbgInfo(I))
        return Changed;
  }

  if (!AnyPattern) {
    auto *Cmp = dyn_cast<ICmpInst>(Cond);
    PHINode *Only;
    if (!Cmp || !Cmp->hasOneUse() || !hasOnePHINode(*BB, Only))
      return Changed;
    Value *T = Only->getIncomingValueForBlock(IfTrue);
    Value *F = Only->getIncomingValueForBlock(IfFalse);
    if (!((isEffectiveInstructionForMaxOrMin(T) &&
           isEffectiveInstructionForMaxOrMin(F)) ||
          isIntrinsicABS(Cmp, T, F)) ||
        !isEffectiveConstantValue(*Cmp, *T, *F))
      return Changed;
  }

  for (BasicBlock *Arm : {IfTrue, IfFalse})
    if (Arm != DomBlock)
      DomBlock->getInstList().splice(DomBI->getIterator(), Arm->getInstList(),
                                     Arm->begin(),
                                     Arm->getTerminator()->getIterator());

  Instruction *InsertPt = &*BB->getFirstInsertionPt();
  while (auto *P = dyn_cast<PHINode>(&BB->front())) {
    auto *Sel =
        SelectInst::Create(Cond, P->getIncomingValueForBlock(IfTrue),
                           P->getIncomingValueForBlock(IfFalse), "", InsertPt);
    Sel->takeName(P);
    P->replaceAllUsesWith(Sel);
    P->eraseFromParent();
  }
  return true;
}

bool velmor::transPhiToSelect(BasicBlock *BB, unsigned MaxPhis) {
  auto *PN = dyn_cast<PHINode>(&BB->front());
  if (!PN || PN->getNumIncomingValues() != 2)
    return false;
  return FoldTwoEntryPHINode(PN, MaxPhis, DisableAddCondition);
}

bool velmor::cleanupAfterTransPhiToSelect(BasicBlock *BB) {
  auto *BI = dyn_cast<BranchInst>(BB->getTerminator());
  if (!BI || BI->isConditional() || BI->getSuccessor(0) == BB)
    return false;
  for (Instruction &I : *BB)
    if (&I != BI && !isa<PHINode>(I) && !isJustForDbgInfo(I))
      return false;
  SmallVector<BasicBlock *, 8> Preds(predecessors(BB));
  if (!tryToSimplifyUncondBranchFromEmptyBlock(BB, BI->getSuccessor(0)))
    return false;
  for (BasicBlock *P : Preds) {
    auto *PBI = dyn_cast<BranchInst>(P->getTerminator());
    if (!PBI || !PBI->isConditional() ||
        PBI->getSuccessor(0) != PBI->getSuccessor(1))
      continue;
    auto *NewBI = BranchInst::Create(PBI->getSuccessor(0), P);
    NewBI->takeName(PBI);
    PBI->eraseFromParent();
  }
  return true;
}
