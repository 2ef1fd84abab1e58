//===- SelectConversion.cpp - Branches choosing a value to max/min/abs ----===//
//
// Removes small conditional branches whose only job is to choose between two
// values for a PHI node, when the choice is a maximum, a minimum or an
// absolute value: the branch becomes unconditional, the arms disappear and
// a call of the family's max/min/abs intrinsic takes the PHI node's entries.
// Two shapes are converted: the diamond (both arms branch to the join) and
// the triangle (one arm, the head branching to the join directly).
//
// The value an arm computes (a load or an extension) then runs on every
// path. The conversion is decided before anything is moved, and an arm
// instruction that could trap or that is a volatile access is never moved,
// so that no path executes an access the program did not make.
//
//===----------------------------------------------------------------------===//

#include "velmor/IR/IRQueries.h"
#include "velmor/IR/ParamAttr.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Transforms/Scalar.h"
#include "velmor/Transforms/Utils/IntrinsicVelmor.h"
#include "velmor/Transforms/Utils/SelectUtils.h"

#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/Statistic.h"
#include "llvm/Analysis/ValueTracking.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"
#include "llvm/Pass.h"
#include "llvm/Support/CommandLine.h"

using namespace llvm;
using namespace velmor;

#define DEBUG_TYPE "selectconversion"

STATISTIC(NumPHIToSelect, "Number that was converted from PHI into Select");

static cl::opt<bool>
    DisableSelectConversion("selectconversion-disable",
                            cl::desc("selectconversion : Disable select "
                                     "conversion."));

static cl::opt<bool>
    DisablePHIToSelect("selectconversion-disable-phi-to-select", cl::Hidden,
                       cl::desc("Disable conversion from phi to select."));

namespace {

class SelectConversion : public FunctionPass {
public:
  static char ID;
  SelectConversion() : FunctionPass(ID) {}

  bool runOnFunction(Function &F) override;

private:
  bool tryConversionOfLozengeType(BasicBlock &Head);
  bool tryConversionOfTriangleType(BasicBlock &Head);
  bool isConditionalBranchOfLozengeType(BasicBlock &Head, BasicBlock *&T,
                                        BasicBlock *&F, BasicBlock *&J);
  bool isConditionalBranchOfTriangleType(BasicBlock &Head, BasicBlock *&T,
                                         BasicBlock *&J);
  void replaceElementOfPHINode(PHINode &P, Value &R, BasicBlock &BB, unsigned I,
                               unsigned J);
  void deleteDeadValues();

  /// Values a conversion may have left without uses.
  SmallPtrSet<Value *, 4> DeadValues;
};

} // namespace

char SelectConversion::ID = 0;

static RegisterPass<SelectConversion>
    LLVMRegistration("selectconversion", "Conversion to SelectInst.", false,
                     false);
static RegisterVelmorPass
    Registration("selectconversion", "Conversion to SelectInst.",
                 velmor::callDefaultCtor<SelectConversion>);

FunctionPass *velmor::createSelectConversionPass() {
  return new SelectConversion();
}

/// \p B ends in a conditional branch on a single-use ordering compare of
/// values at most 32 bits wide.
static bool isConditionalBranch(BasicBlock &B) {
  auto *Br = dyn_cast<BranchInst>(B.getTerminator());
  if (!Br || !Br->isConditional())
    return false;
  auto *Cmp = dyn_cast<ICmpInst>(Br->getCondition());
  return Cmp && Cmp->hasOneUse() && !Cmp->isEquality() &&
         Cmp->getOperand(0)->getType()->getScalarSizeInBits() <= 32;
}

/// The block \p B branches to unconditionally, or null.
static BasicBlock *getUnconditionalSuccessor(BasicBlock &B) {
  auto *Br = dyn_cast_or_null<BranchInst>(B.getTerminator());
  return Br && Br->isUnconditional() ? Br->getSuccessor(0) : nullptr;
}

bool SelectConversion::isConditionalBranchOfLozengeType(BasicBlock &Head,
                                                        BasicBlock *&T,
                                                        BasicBlock *&F,
                                                        BasicBlock *&J) {
  auto *Br = cast<BranchInst>(Head.getTerminator());
  BasicBlock *ST = Br->getSuccessor(0), *SF = Br->getSuccessor(1);
  BasicBlock *JT = getUnconditionalSuccessor(*ST);
  if (!JT || JT != getUnconditionalSuccessor(*SF))
    return false;
  T = ST;
  F = SF;
  J = JT;
  return true;
}

bool SelectConversion::isConditionalBranchOfTriangleType(BasicBlock &Head,
                                                         BasicBlock *&T,
                                                         BasicBlock *&J) {
  auto *Br = cast<BranchInst>(Head.getTerminator());
  BasicBlock *ST = Br->getSuccessor(0), *SF = Br->getSuccessor(1);
  BasicBlock *Arm, *Join;
  if (getUnconditionalSuccessor(*ST) == SF) {
    Arm = ST;
    Join = SF;
  } else if (getUnconditionalSuccessor(*SF) == ST) {
    Arm = SF;
    Join = ST;
  } else {
    return false;
  }
  if (Arm == Join || Arm->getSinglePredecessor() != &Head)
    return false;
  unsigned FromHead = 0, FromArm = 0;
  for (BasicBlock *Pred : predecessors(Join)) {
    FromHead += Pred == &Head;
    FromArm += Pred == Arm;
  }
  if (FromHead != 1 || FromArm != 1)
    return false;
  T = Arm;
  J = Join;
  return true;
}

/// The arm \p Arm is referenced by the head's branch alone. LLVM 14 keeps a
/// PHI node's incoming blocks outside the use lists, and the only PHI node
/// that can name the arm is the join's single one.
static bool canUsingPointBeOptimized(const BasicBlock &Arm) {
  return Arm.hasOneUse() && isa<BranchInst>(*Arm.user_begin());
}

/// The arm holds nothing but debug markers, its branch and at most the
/// instruction computing \p V, which is returned in \p Found.
static bool isPossibleOptimizationInstInBlock(BasicBlock &Arm, Value &V,
                                              Instruction *&Found) {
  if (!isa_and_nonnull<BranchInst>(Arm.getTerminator()))
    VELMOR_INTERNAL_ERROR("Pointer is a null");
  Found = nullptr;
  for (Instruction &I : Arm) {
    if (I.isTerminator() || isDbgMarkerCall(&I))
      continue;
    if (&I != &V)
      return false;
    Found = &I;
  }
  return true;
}

static unsigned getNumberOfPHIElement(const PHINode &P, const BasicBlock &B) {
  for (unsigned I = 0, E = P.getNumIncomingValues(); I != E; ++I)
    if (P.getIncomingBlock(I) == &B)
      return I;
  VELMOR_INTERNAL_ERROR("Illegal phi element number");
}

void SelectConversion::replaceElementOfPHINode(PHINode &P, Value &R,
                                               BasicBlock &BB, unsigned I,
                                               unsigned J) {
  unsigned N = P.getNumIncomingValues();
  if (N < 2)
    VELMOR_INTERNAL_ERROR("Illegal element number of phi node");
  if (N == 2) {
    P.replaceAllUsesWith(&R);
    P.eraseFromParent();
    return;
  }
  BasicBlock *BlockI = P.getIncomingBlock(I);
  BasicBlock *BlockJ = P.getIncomingBlock(J);
  P.addIncoming(&R, &BB);
  P.removeIncomingValue(BlockI);
  P.removeIncomingValue(BlockJ);
}

void SelectConversion::deleteDeadValues() {
  for (Value *V : DeadValues)
    if (auto *I = dyn_cast<Instruction>(V))
      if (I->use_empty() && !I->mayHaveSideEffects())
        I->eraseFromParent();
  DeadValues.clear();
}

/// The instructions \p Arms moves into the head may run there on every path:
/// none may trap or be a volatile access.
static bool canHoist(ArrayRef<Instruction *> Arms) {
  for (Instruction *I : Arms)
    if (I && !isSafeToSpeculativelyExecute(I))
      return false;
  return true;
}

/// Which intrinsic replaces the choice of \p TrueV where \p Cmp holds and of
/// \p FalseV otherwise: a maximum or minimum, an absolute value, or none.
enum class Replacement { None, MaxMin, Abs };

static Replacement classify(ICmpInst *Cmp, Value *TrueV, Value *FalseV) {
  if (isMaxMin(Cmp, TrueV, FalseV))
    return Replacement::MaxMin;
  if (isIntrinsicABS(Cmp, TrueV, FalseV))
    return Replacement::Abs;
  return Replacement::None;
}

/// Inserts the call that \p Kind names before \p Before.
static CallInst *createReplacement(Replacement Kind, ICmpInst *Cmp,
                                   Value *TrueV, Value *FalseV,
                                   Instruction *Before) {
  CallInst *R = nullptr;
  if (Kind == Replacement::MaxMin)
    R = intrinsicMaxMin(Cmp, TrueV, FalseV, Before);
  else if (Kind == Replacement::Abs)
    R = insertIntrinsicAbs(
        isIntrinsicABS(Cmp, TrueV, FalseV) == 2 ? FalseV : TrueV, Before);
  if (!R)
    VELMOR_INTERNAL_ERROR("論理エラー");
  return R;
}

/// Moves the arm instructions \p Arms (null entries skipped) in front of the
/// head's branch \p Br, inserts \p Kind's call there and makes \p Br an
/// unconditional branch to \p Join.
static CallInst *rewriteHead(BranchInst *Br, ArrayRef<Instruction *> Arms,
                             Replacement Kind, Value *TrueV, Value *FalseV,
                             BasicBlock *Join) {
  for (Instruction *I : Arms)
    if (I)
      I->moveBefore(Br);
  auto *Cmp = cast<ICmpInst>(Br->getCondition());
  CallInst *R = createReplacement(Kind, Cmp, TrueV, FalseV, Br);
  BranchInst::Create(Join, Br);
  Br->eraseFromParent();
  return R;
}

bool SelectConversion::tryConversionOfLozengeType(BasicBlock &Head) {
  BasicBlock *T, *F, *J;
  if (!isConditionalBranch(Head) ||
      !isConditionalBranchOfLozengeType(Head, T, F, J))
    return false;
  PHINode *P;
  if (!hasOnePHINode(*J, P) || !canUsingPointBeOptimized(*T) ||
      !canUsingPointBeOptimized(*F))
    return false;
  unsigned I = getNumberOfPHIElement(*P, *T);
  Value *VT = P->getIncomingValue(I);
  Instruction *IT, *IF;
  if (!isPossibleOptimizationInstInBlock(*T, *VT, IT))
    return false;
  unsigned J2 = getNumberOfPHIElement(*P, *F);
  Value *VF = P->getIncomingValue(J2);
  if (!isPossibleOptimizationInstInBlock(*F, *VF, IF))
    return false;
  auto *Br = cast<BranchInst>(Head.getTerminator());
  auto *C = cast<ICmpInst>(Br->getCondition());
  if (!(isEffectiveInstructionForMaxOrMin(IT) &&
        isEffectiveInstructionForMaxOrMin(IF)) &&
      !isIntrinsicABS(C, VT, VF))
    return false;
  if (!isEffectiveConstantValue(*C, *VT, *VF))
    return false;
  Replacement Kind = classify(C, VT, VF);
  if (Kind == Replacement::None || !canHoist({IT, IF}))
    return false;

  CallInst *R = rewriteHead(Br, {IT, IF}, Kind, VT, VF, J);
  replaceElementOfPHINode(*P, *R, Head, I, J2);
  DeadValues.insert({IT, IF, VT, VF, C});
  DeadValues.erase(nullptr);
  deleteDeadValues();
  if (!T->use_empty() || !F->use_empty())
    VELMOR_INTERNAL_ERROR("Block not empty.");
  T->eraseFromParent();
  F->eraseFromParent();
  return true;
}

bool SelectConversion::tryConversionOfTriangleType(BasicBlock &Head) {
  BasicBlock *T, *J;
  if (!isConditionalBranch(Head) ||
      !isConditionalBranchOfTriangleType(Head, T, J))
    return false;
  PHINode *P;
  if (!hasOnePHINode(*J, P) || !canUsingPointBeOptimized(*T))
    return false;
  unsigned I = getNumberOfPHIElement(*P, *T);
  Value *VT = P->getIncomingValue(I);
  Instruction *IT;
  if (!isPossibleOptimizationInstInBlock(*T, *VT, IT))
    return false;
  unsigned J2 = getNumberOfPHIElement(*P, Head);
  Value *VH = P->getIncomingValue(J2);
  auto *Br = cast<BranchInst>(Head.getTerminator());
  auto *C = cast<ICmpInst>(Br->getCondition());
  bool ArmOnTrueEdge = Br->getSuccessor(0) == T;
  Value *VTrue = ArmOnTrueEdge ? VT : VH;
  Value *VFalse = ArmOnTrueEdge ? VH : VT;
  if (!isEffectiveInstructionForMaxOrMin(IT) &&
      !isIntrinsicABS(C, VTrue, VFalse))
    return false;
  if (!isEffectiveConstantValue(*C, *VT, *VH))
    return false;
  if (isa<ConstantInt>(VT) && !isEffectiveInstructionForMaxOrMin(VH))
    return false;
  Replacement Kind = classify(C, VTrue, VFalse);
  if (Kind == Replacement::None || !canHoist({IT}))
    return false;

  CallInst *R = rewriteHead(Br, {IT}, Kind, VTrue, VFalse, J);
  replaceElementOfPHINode(*P, *R, Head, I, J2);
  DeadValues.insert({IT, C, VTrue, VFalse});
  DeadValues.erase(nullptr);
  deleteDeadValues();
  if (!T->use_empty())
    VELMOR_INTERNAL_ERROR("Block not empty");
  T->eraseFromParent();
  return true;
}

bool SelectConversion::runOnFunction(Function &F) {
  if (DisableSelectConversion || hasFunctionAttr(F, ParamAttr::InlineAsm))
    return false;
  bool Changed = false;
  for (auto It = F.begin(); It != F.end();) {
    BasicBlock &B = *It;
    if (!DisablePHIToSelect &&
        (tryConversionOfLozengeType(B) || tryConversionOfTriangleType(B))) {
      ++NumPHIToSelect;
      Changed = true;
    }
    It = std::next(B.getIterator());
  }
  return Changed;
}
