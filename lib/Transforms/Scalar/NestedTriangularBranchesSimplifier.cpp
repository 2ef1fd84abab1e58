//===- NestedTriangularBranchesSimplifier.cpp - Nested clamps to max/min --===//
//
// Finds two-level clamps written as nested branches,
//
//   root:   x > 100 ? join(100) : inner
//   inner:  x < 0   ? join(0)   : middle
//   middle: join(x)
//
// and replaces them by a maximum and a minimum call in the root. The inner
// triangle first gets a join block of its own whose PHI node chooses between
// the inner compare's operands; the two triangles are then rewritten one
// after the other, inner first, and the join is merged into the root.
//
// The form test requires the bounds in order (lower at most upper), so that
// the two calls give the branches' value on every path; the rewrite works
// on the compared type and truncates to the PHI node's type at the end.
//
//===----------------------------------------------------------------------===//

#include "velmor/IR/IRQueries.h"
#include "velmor/IR/ParamAttr.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Transforms/Scalar.h"
#include "velmor/Transforms/Utils/IntrinsicVelmor.h"

#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/IR/CFG.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"
#include "llvm/Pass.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Transforms/Utils/BasicBlockUtils.h"
#include "llvm/Transforms/Utils/Local.h"

using namespace llvm;
using namespace velmor;

#define DEBUG_TYPE "nested-triangular-branches-simplifier"

static cl::opt<bool> EnableToSimplifyNestedTriangularBranches(
    "enable-to-simplify-nested-triangular-branches", cl::Hidden,
    cl::desc(""));

namespace {

class NestedTriangularBranchesSimplifier : public FunctionPass {
public:
  static char ID;
  NestedTriangularBranchesSimplifier() : FunctionPass(ID) {}

  bool runOnFunction(Function &F) override;

private:
  /// A block ending in a conditional branch (Top) to Middle and Bottom,
  /// Middle leading to Bottom, which holds the PHI node. A rewrite sets
  /// Middle and Bottom to null when it deletes them.
  template <typename T> struct TriangularBranch {
    BasicBlock *Top;
    T Middle;
    BasicBlock *Bottom;
  };
  using SimpleTriangle = TriangularBranch<BasicBlock *>;
  using NestedTriangle = TriangularBranch<SimpleTriangle>;

  bool nestedTriangularBranchesAreMaxMinForm(const NestedTriangle &N) const;
  bool canHoistInstsInMiddle(const NestedTriangle &N) const;
  void prepareForSimplifyingBranches(NestedTriangle &N);
  void performToApplyOfIntrinsic(SimpleTriangle &T);
};

} // namespace

char NestedTriangularBranchesSimplifier::ID = 0;

static RegisterPass<NestedTriangularBranchesSimplifier>
    LLVMRegistration("nested-triangular-branches-simplifier",
                     "Simplify nested triangular branches.", false, false);
static RegisterVelmorPass
    Registration("nested-triangular-branches-simplifier",
                 "Simplify nested triangular branches.",
                 velmor::callDefaultCtor<NestedTriangularBranchesSimplifier>);

FunctionPass *velmor::createNestedTriangularBranchesSimplifierPass() {
  return new NestedTriangularBranchesSimplifier();
}

/// The block's PHI node when it is the first instruction and the only PHI.
static PHINode *getSinglePhiInBB(BasicBlock *BB) {
  if (!BB)
    VELMOR_INTERNAL_ERROR("Value cannot be null.");
  auto *P = dyn_cast<PHINode>(&BB->front());
  if (!P)
    return nullptr;
  Instruction *Next = P->getNextNode();
  return Next && isa<PHINode>(Next) ? nullptr : P;
}

static PHINode *getTargetPhi(BasicBlock *BB) {
  PHINode *P = getSinglePhiInBB(BB);
  if (!P)
    VELMOR_INTERNAL_ERROR("The target phi wasn't found.");
  return P;
}

static BranchInst *getConditionalBranch(BasicBlock *BB) {
  auto *Br = dyn_cast<BranchInst>(BB->getTerminator());
  if (!Br || !Br->isConditional())
    VELMOR_INTERNAL_ERROR("An unexpected terminator instruction was found.");
  return Br;
}

/// \p A truncated to \p B's width equals \p B.
static bool areEqualOrTruncated(const ConstantInt &A, const ConstantInt &B) {
  if (A.getBitWidth() < B.getBitWidth())
    VELMOR_INTERNAL_ERROR("Not supposed.");
  return A.getValue().trunc(B.getBitWidth()) == B.getValue();
}

static bool rootRefersToTwoBBsAsSucc(BasicBlock *Root, BasicBlock *X,
                                     BasicBlock *Y) {
  auto *Br = dyn_cast<BranchInst>(Root->getTerminator());
  if (!Br || !Br->isConditional())
    return false;
  BasicBlock *S0 = Br->getSuccessor(0), *S1 = Br->getSuccessor(1);
  return (S0 == X && S1 == Y) || (S0 == Y && S1 == X);
}

/// An ordering compare with exactly one integer-constant operand, which is
/// returned in \p K; \p X gets the other operand.
static bool getConstantCompare(Value *V, ICmpInst *&C, ConstantInt *&K,
                               Value *&X) {
  C = dyn_cast<ICmpInst>(V);
  if (!C || C->isEquality())
    return false;
  auto *K0 = dyn_cast<ConstantInt>(C->getOperand(0));
  auto *K1 = dyn_cast<ConstantInt>(C->getOperand(1));
  if (!K0 == !K1)
    return false;
  K = K1 ? K1 : K0;
  X = C->getOperand(K1 ? 0 : 1);
  return true;
}

static bool constantOnRight(const ICmpInst &C) {
  return isa<ConstantInt>(C.getOperand(1));
}

static bool isLessFamily(ICmpInst::Predicate P) {
  return P == ICmpInst::ICMP_ULT || P == ICmpInst::ICMP_ULE ||
         P == ICmpInst::ICMP_SLT || P == ICmpInst::ICMP_SLE;
}

/// The values \p P takes when the branch of \p Top holds (\p T) and when it
/// does not (\p F); the branch goes to \p Bottom on one edge and to
/// \p Middle on the other.
static void getTrueAndFalseValues(PHINode &P, BranchInst &Br, BasicBlock *Top,
                                  BasicBlock *Middle, BasicBlock *Bottom,
                                  Value *&T, Value *&F, const char *Error) {
  if (Br.getSuccessor(0) == Bottom) {
    T = P.getIncomingValueForBlock(Top);
    F = P.getIncomingValueForBlock(Middle);
  } else if (Br.getSuccessor(1) == Bottom) {
    T = P.getIncomingValueForBlock(Middle);
    F = P.getIncomingValueForBlock(Top);
  } else {
    VELMOR_INTERNAL_ERROR(Error);
  }
}

bool NestedTriangularBranchesSimplifier::nestedTriangularBranchesAreMaxMinForm(
    const NestedTriangle &N) const {
  BasicBlock *Root = N.Top, *Inner = N.Middle.Top, *Middle = N.Middle.Middle;
  BasicBlock *Join = N.Bottom;
  PHINode *P = getTargetPhi(Join);
  BranchInst *InnerBr = getConditionalBranch(Inner);

  ICmpInst *C2;
  ConstantInt *K2;
  Value *X;
  if (!getConstantCompare(InnerBr->getCondition(), C2, K2, X))
    return false;
  // The intrinsics exist for 8, 16 and 32 bits only.
  Type *Ty = C2->getOperand(0)->getType();
  if (!Ty->isIntegerTy(8) && !Ty->isIntegerTy(16) && !Ty->isIntegerTy(32))
    return false;

  Value *T2, *F2;
  getTrueAndFalseValues(*P, *InnerBr, Inner, Middle, Join, T2, F2,
                        "The inner branch isn't the triangle.");
  auto *KT = dyn_cast<ConstantInt>(T2);
  auto *KF = dyn_cast<ConstantInt>(F2);
  if (!KT == !KF)
    return false;
  Value *Other = KT ? F2 : T2;
  if (auto *Tr = dyn_cast<TruncInst>(Other))
    Other = Tr->getOperand(0);
  if (Other != X || !areEqualOrTruncated(*K2, KT ? *KT : *KF))
    return false;

  BranchInst *RootBr = getConditionalBranch(Root);
  ICmpInst *C1;
  ConstantInt *K1;
  Value *X1;
  if (!getConstantCompare(RootBr->getCondition(), C1, K1, X1) ||
      C1->getOperand(0)->getType() != Ty || X1 != X)
    return false;
  auto *KRoot = dyn_cast<ConstantInt>(P->getIncomingValueForBlock(Root));
  if (!KRoot || !areEqualOrTruncated(*K1, *KRoot))
    return false;

  // A flag of true marks a lower bound (a maximum), false an upper bound.
  bool Outer = (RootBr->getSuccessor(0) == Join) ^ constantOnRight(*C1) ^
               isLessFamily(C1->getPredicate());
  bool InnerFlag = (KT != nullptr) ^ constantOnRight(*C2) ^
                   isLessFamily(C2->getPredicate());
  if (Outer == InnerFlag || C1->isSigned() != C2->isSigned())
    return false;
  const APInt &Lower = Outer ? K1->getValue() : K2->getValue();
  const APInt &Upper = Outer ? K2->getValue() : K1->getValue();
  return C1->isSigned() ? Lower.sle(Upper) : Lower.ule(Upper);
}

/// \p I is a truncation used only by \p P.
static bool isTruncForPhi(const Instruction &I, const PHINode *P) {
  return isa<TruncInst>(I) && I.hasOneUse() && *I.user_begin() == P;
}

bool NestedTriangularBranchesSimplifier::canHoistInstsInMiddle(
    const NestedTriangle &N) const {
  BasicBlock *Inner = N.Middle.Top, *Middle = N.Middle.Middle;
  PHINode *P = getTargetPhi(N.Bottom);
  for (Instruction &I : *Middle)
    if (!I.isTerminator() && !isJustForDbgInfo(I) && !isTruncForPhi(I, P))
      return false;
  Instruction *InnerBr = Inner->getTerminator();
  for (Instruction &I : *Inner) {
    if (I.isTerminator() || isJustForDbgInfo(I) || isTruncForPhi(I, P))
      continue;
    if (!isa<ICmpInst>(I) || !I.hasOneUse() || *I.user_begin() != InnerBr)
      return false;
  }
  return true;
}

void NestedTriangularBranchesSimplifier::prepareForSimplifyingBranches(
    NestedTriangle &N) {
  BasicBlock *Root = N.Top, *Inner = N.Middle.Top, *Middle = N.Middle.Middle;
  BasicBlock *Join = N.Bottom;
  PHINode *P = getTargetPhi(Join);
  auto *C1 = cast<ICmpInst>(getConditionalBranch(Root)->getCondition());
  Value *K1 = isa<ConstantInt>(C1->getOperand(0)) ? C1->getOperand(0)
                                                  : C1->getOperand(1);

  BranchInst *InnerBr = getConditionalBranch(Inner);
  auto *C2 = cast<CmpInst>(InnerBr->getCondition());
  Value *A = C2->getOperand(0), *B = C2->getOperand(1);
  int InnerIndex = P->getBasicBlockIndex(Inner);
  if (InnerIndex < 0)
    VELMOR_INTERNAL_ERROR("Invalid value number!");
  Value *V = P->getIncomingValue(InnerIndex);
  if (isa<ConstantInt>(V) != isa<ConstantInt>(A))
    std::swap(A, B);

  LLVMContext &Ctx = Join->getContext();
  BasicBlock *NewBB = BasicBlock::Create(Ctx, Join->getName() + ".bs",
                                         Join->getParent(), Join);
  BranchInst::Create(Join, NewBB);
  if (InnerBr->getSuccessor(0) == Join)
    InnerBr->setSuccessor(0, NewBB);
  else if (InnerBr->getSuccessor(1) == Join)
    InnerBr->setSuccessor(1, NewBB);
  else
    VELMOR_INTERNAL_ERROR("The inner branch isn't the triangle.");
  auto *MiddleBr = dyn_cast<BranchInst>(Middle->getTerminator());
  if (!MiddleBr || !MiddleBr->isUnconditional())
    VELMOR_INTERNAL_ERROR("An unexpected terminator instruction was found.");
  MiddleBr->setSuccessor(0, NewBB);

  PHINode *In = PHINode::Create(A->getType(), 2, P->getName() + ".in",
                                NewBB->getTerminator());
  In->addIncoming(A, Inner);
  In->addIncoming(B, Middle);
  Instruction *InsertPt = Join->getFirstNonPHI();
  PHINode *Ext =
      PHINode::Create(A->getType(), 2, P->getName() + ".ext", InsertPt);
  Ext->addIncoming(K1, Root);
  Ext->addIncoming(In, NewBB);
  Value *Result = Ext;
  if (P->getType() != A->getType())
    Result = new TruncInst(Ext, P->getType(), P->getName() + ".tr", InsertPt);
  P->replaceAllUsesWith(Result);
  RecursivelyDeleteTriviallyDeadInstructions(P);
  N.Middle.Bottom = NewBB;
}

void NestedTriangularBranchesSimplifier::performToApplyOfIntrinsic(
    SimpleTriangle &Tri) {
  BasicBlock *Top = Tri.Top, *Middle = Tri.Middle, *Bottom = Tri.Bottom;
  BranchInst *Br = getConditionalBranch(Top);
  auto *C = dyn_cast<ICmpInst>(Br->getCondition());
  if (!C || C->isEquality())
    VELMOR_INTERNAL_ERROR("An unexpected comparison instruction was found.");
  PHINode *Q = getTargetPhi(Bottom);
  Value *T, *F;
  getTrueAndFalseValues(*Q, *Br, Top, Middle, Bottom, T, F,
                        "The branch isn't the triangle.");

  bool K0 = isa<ConstantInt>(C->getOperand(0));
  bool K1 = isa<ConstantInt>(C->getOperand(1));
  if (K0 == K1)
    VELMOR_INTERNAL_ERROR(
        "Either operand of the icmp instruction must be constant.");
  ICmpInst::Predicate Pred = K1 ? C->getPredicate() : C->getSwappedPredicate();
  if (isa<ConstantInt>(F)) {
    if (isa<ConstantInt>(T))
      VELMOR_INTERNAL_ERROR(
          "The constant must be only either a value of TRUE or FALSE.");
    Pred = ICmpInst::getInversePredicate(Pred);
    std::swap(T, F);
  }

  CallInst *Call;
  switch (Pred) {
  case ICmpInst::ICMP_SLT:
  case ICmpInst::ICMP_SLE:
    Call = insertIntrinsicSMax(T, F, Br);
    break;
  case ICmpInst::ICMP_SGT:
  case ICmpInst::ICMP_SGE:
    Call = insertIntrinsicSMin(T, F, Br);
    break;
  case ICmpInst::ICMP_ULT:
  case ICmpInst::ICMP_ULE:
    Call = insertIntrinsicUMax(T, F, Br);
    break;
  case ICmpInst::ICMP_UGT:
  case ICmpInst::ICMP_UGE:
    Call = insertIntrinsicUMin(T, F, Br);
    break;
  default:
    VELMOR_INTERNAL_ERROR(
        "The predicate of the icmp instruction isn't allowed.");
  }
  if (!Call)
    VELMOR_INTERNAL_ERROR("Failed to generate a new intrinsic function.");

  for (Instruction &I : make_early_inc_range(
           make_range(Middle->begin(), Middle->getTerminator()->getIterator())))
    I.moveBefore(Call);
  Q->replaceAllUsesWith(Call);
  RecursivelyDeleteTriviallyDeadInstructions(Q);
  BranchInst::Create(Bottom, Br);
  Br->eraseFromParent();
  RecursivelyDeleteTriviallyDeadInstructions(C);
  Middle->replaceAllUsesWith(Bottom);
  Middle->eraseFromParent();
  Tri.Middle = nullptr;
  if (MergeBlockIntoPredecessor(Bottom))
    Tri.Bottom = nullptr;
}

bool NestedTriangularBranchesSimplifier::runOnFunction(Function &F) {
  if (!EnableToSimplifyNestedTriangularBranches ||
      hasFunctionAttr(F, ParamAttr::InlineAsm))
    return false;
  // Rewrites delete only the middle and inner blocks of the current join,
  // each with a single predecessor, and the join itself: no later candidate.
  SmallVector<BasicBlock *, 8> Joins;
  for (BasicBlock &BB : F)
    if (pred_size(&BB) == 3 && getSinglePhiInBB(&BB))
      Joins.push_back(&BB);

  bool Changed = false;
  for (BasicBlock *Join : Joins) {
    if (pred_size(Join) != 3)
      VELMOR_INTERNAL_ERROR("The number of predecessors must be three.");
    BasicBlock *Middle = nullptr;
    bool Skip = false;
    for (BasicBlock *Pred : predecessors(Join)) {
      auto *Br = dyn_cast<BranchInst>(Pred->getTerminator());
      if (!Br) {
        Skip = true;
        break;
      }
      if (Br->isConditional())
        continue;
      if (Br->getSuccessor(0) != Join)
        VELMOR_INTERNAL_ERROR("The edge is illegal.");
      if (Middle) {
        Skip = true;
        break;
      }
      Middle = Pred;
    }
    if (Skip || !Middle)
      continue;
    BasicBlock *Inner = nullptr, *Root = nullptr;
    for (BasicBlock *Pred : predecessors(Join)) {
      if (Pred == Middle)
        continue;
      if (rootRefersToTwoBBsAsSucc(Pred, Middle, Join))
        Inner = Pred;
      else
        Root = Pred;
    }
    // A root that is the join itself closes a loop: the calls would land
    // behind the join's own instructions.
    if (!Inner || !Root || Root == Join ||
        !rootRefersToTwoBBsAsSucc(Root, Inner, Join) ||
        Middle->getSinglePredecessor() != Inner ||
        Inner->getSinglePredecessor() != Root)
      continue;

    NestedTriangle N{Root, {Inner, Middle, Join}, Join};
    if (!nestedTriangularBranchesAreMaxMinForm(N) || !canHoistInstsInMiddle(N))
      continue;
    prepareForSimplifyingBranches(N);
    performToApplyOfIntrinsic(N.Middle);
    SimpleTriangle Outer{Root, Inner, Join};
    performToApplyOfIntrinsic(Outer);
    Changed = true;
  }
  return Changed;
}
