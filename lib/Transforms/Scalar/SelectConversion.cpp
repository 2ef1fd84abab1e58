//===- SelectConversion.cpp - Branches choosing a value to max/min/abs ----===//
//
// Removes small conditional branches whose only job is to choose between two
// values for a PHI node, when the choice is a maximum, a minimum or an
// absolute value: the branch becomes unconditional, the arms disappear and
// a call of the family's max/min/abs intrinsic takes the PHI node's entries.
// Two shapes are converted: the diamond (both arms branch to the join) and
// the triangle (one arm, the head branching to the join directly).
//
// Pattern matching finds further choices: arms that store the chosen value
// to one address, arms that return it, a triangle whose arm is empty (only
// when the pass is created with prevention), and triangles whose arm
// overwrites a value the head loaded (behind an option). The head then
// computes the call, stores it unconditionally and, for returning arms,
// returns. An arm that stores to memory the other path leaves alone is only
// converted when the head loaded that memory and nothing wrote it since, so
// the unconditional store writes back the value already there.
//
// The value an arm computes (a load or an extension) then runs on every
// path. The conversion is decided before anything is moved, and an arm
// instruction that could trap or that is a volatile access is never moved,
// so that no path executes an access the program did not make.
//
//===----------------------------------------------------------------------===//

#include "velmor/IR/IRQueries.h"
#include "velmor/IR/InstructionFlags.h"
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
#include "llvm/IR/PatternMatch.h"
#include "llvm/Pass.h"
#include "llvm/Support/CommandLine.h"

using namespace llvm;
using namespace velmor;

#define DEBUG_TYPE "selectconversion"

STATISTIC(NumPHIToSelect, "Number that was converted from PHI into Select");
STATISTIC(NumSelectByPatternMatch,
          "Number that was converted into Select in pattern match");

static cl::opt<bool>
    DisableSelectConversion("selectconversion-disable",
                            cl::desc("selectconversion : Disable select "
                                     "conversion."));

static cl::opt<bool>
    DisablePHIToSelect("selectconversion-disable-phi-to-select", cl::Hidden,
                       cl::desc("Disable conversion from phi to select."));

static cl::opt<bool> DisableSelectPatternMatch(
    "selectconversion-disable-patten-match", cl::Hidden,
    cl::desc("Disable conversion to select by pattern match."));

static cl::opt<bool> EnableNonPHITrianglePattern(
    "selectconversion-enable-non-phi-triangle-pat", cl::Hidden,
    cl::desc("Enable conversion of non phi triangle patterns."));

namespace {

class SelectConversion : public FunctionPass {
public:
  static char ID;
  explicit SelectConversion(bool WithPrevention = false)
      : FunctionPass(ID), WithPrevention(WithPrevention) {}

  bool runOnFunction(Function &F) override;

private:
  bool tryConversionOfLozengeType(BasicBlock &Head);
  bool tryConversionOfTriangleType(BasicBlock &Head);
  bool tryPatternMatch(BasicBlock &Head);
  bool tryConversionForMAXAndMIN(BasicBlock &Head);
  bool tryConversionForMaxMinOfContinuousTriangleType(BasicBlock &Head);
  bool tryConversionForABS(BasicBlock &Head);
  bool tryConversionForMaxMinOfNonPHITriangleType(BasicBlock &Head);
  bool tryConversionForABSOfNonPHITriangleType(BasicBlock &Head);
  bool isConditionalBranchOfLozengeType(BasicBlock &Head, BasicBlock *&T,
                                        BasicBlock *&F, BasicBlock *&J);
  bool isConditionalBranchOfTriangleType(BasicBlock &Head, BasicBlock *&T,
                                         BasicBlock *&J);
  void replaceElementOfPHINode(PHINode &P, Value &R, BasicBlock &BB, unsigned I,
                               unsigned J);
  void deleteDeadValues();
  /// Ends a conversion that replaced the head's branch: the compare \p C
  /// may be dead, and the arms \p T and \p F, now unreferenced, go.
  void eraseCompareAndArms(ICmpInst *C, BasicBlock *T, BasicBlock *F);

  /// Converts the continuous triangle as well.
  bool WithPrevention;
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

FunctionPass *velmor::createSelectConversionPass(bool WithPrevention) {
  return new SelectConversion(WithPrevention);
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

//===----------------------------------------------------------------------===//
// Conversions found by pattern matching
//===----------------------------------------------------------------------===//

/// True when \p Arm holds, besides debug markers and its terminator, at most
/// one store, which must not be atomic; it is returned in \p S (null when
/// there is none).
static bool isOneStoreInBlock(BasicBlock &Arm, StoreInst *&S) {
  S = nullptr;
  for (Instruction &I : Arm) {
    if (I.isTerminator() || isDbgMarkerCall(&I))
      continue;
    auto *Store = dyn_cast<StoreInst>(&I);
    if (!Store || S || Store->isAtomic())
      return false;
    S = Store;
  }
  return true;
}

/// Nothing after \p L in its block, up to the terminator, may write memory.
static bool isSafeMemoryAfter(const LoadInst &L) {
  for (const Instruction *I = L.getNextNode(); !I->isTerminator();
       I = I->getNextNode())
    if (!isDbgMarkerCall(I) && I->mayWriteToMemory())
      return false;
  return true;
}

/// \p V is a plain load of \p Ptr in \p Head whose value the memory still
/// holds when \p Head branches: storing \p V back there changes nothing.
static bool isLoadKeptUntilBranch(const Value *V, const Value *Ptr,
                                  const BasicBlock &Head) {
  const auto *L = dyn_cast<LoadInst>(V);
  return L && L->isSimple() && L->getPointerOperand() == Ptr &&
         L->getParent() == &Head && isSafeMemoryAfter(*L);
}

/// The value \p I negates when it is a subtraction from zero, else null.
static Value *getNegatedOperand(Value *I) {
  using namespace PatternMatch;
  Value *X;
  return isa<BinaryOperator>(I) && match(I, m_Neg(m_Value(X))) ? X : nullptr;
}

/// Inserts before \p Before a store of \p V to \p S's address with S's
/// alignment and access marks; volatile when \p Volatile.
static StoreInst *copyStore(StoreInst &S, Value *V, bool Volatile,
                            Instruction *Before) {
  auto *Copy = new StoreInst(V, S.getPointerOperand(), Volatile, S.getAlign(),
                             Before);
  copyAccessMarks(S, *Copy, MarkEvenAccess | MarkTypeChanged);
  Copy->setDebugLoc(S.getDebugLoc());
  return Copy;
}

static ReturnInst *getReturn(BasicBlock &B) {
  return dyn_cast<ReturnInst>(B.getTerminator());
}

static bool isUndefOrNull(const Value *V) { return !V || isa<UndefValue>(V); }

/// Makes \p Br an unconditional branch to \p Dest.
static void makeUnconditional(BranchInst *Br, BasicBlock *Dest) {
  BranchInst::Create(Dest, Br);
  Br->eraseFromParent();
}

/// Replaces the head's branch \p Br by a return of \p V (nothing when null).
static void returnFromHead(BranchInst *Br, Value *V) {
  ReturnInst::Create(Br->getContext(), V, Br);
  Br->eraseFromParent();
}

void SelectConversion::eraseCompareAndArms(ICmpInst *C, BasicBlock *T,
                                           BasicBlock *F) {
  DeadValues.insert(C);
  deleteDeadValues();
  if (!T->use_empty() || !F->use_empty())
    VELMOR_INTERNAL_ERROR("Block not empty");
  T->eraseFromParent();
  F->eraseFromParent();
}

/// The arm \p Arm negates \p V and returns the negation, or stores it back
/// to the address \p V was loaded from in \p Head and returns nothing.
static bool isTrueBlockDoneInSelect(BasicBlock &Head, BasicBlock &Arm,
                                    Value &V, Instruction *&N,
                                    StoreInst *&S) {
  ReturnInst *Ret = getReturn(Arm);
  if (!Ret)
    return false;
  N = nullptr;
  S = nullptr;
  for (Instruction &I : Arm) {
    if (isDbgMarkerCall(&I))
      continue;
    if (Value *Negated = getNegatedOperand(&I)) {
      if (N || Negated != &V)
        return false;
      N = &I;
    } else if (auto *Store = dyn_cast<StoreInst>(&I)) {
      if (S || !N || Store->getValueOperand() != N || !Store->isSimple() ||
          !isLoadKeptUntilBranch(&V, Store->getPointerOperand(), Head))
        return false;
      S = Store;
    } else {
      if (&I != Ret)
        return false;
      break;
    }
  }
  if (!N)
    return false;
  Value *RV = Ret->getReturnValue();
  return S ? isUndefOrNull(RV) : RV == N || (RV && isa<UndefValue>(RV));
}

/// The arm \p Arm keeps \p V: it returns V, or nothing when the other arm
/// stores (undef in either case).
static bool isFalseBlockDoneInSelect(BasicBlock &Arm, const Value &V,
                                     bool OtherStores) {
  ReturnInst *Ret = getReturn(Arm);
  if (!Ret)
    return false;
  for (Instruction &I : Arm)
    if (&I != Ret && !isDbgMarkerCall(&I))
      return false;
  Value *RV = Ret->getReturnValue();
  if (RV && isa<UndefValue>(RV))
    return true;
  return OtherStores ? !RV : RV == &V;
}

/// Loads of \p S's address in \p Join that follow the new unconditional
/// store of \p R, with no write between, take \p R; only when every branch
/// into \p Join comes from \p S's block or \p R's.
static void replaceInstsWithIntrinsic(BasicBlock *Join, StoreInst *S,
                                      CallInst *R) {
  for (User *U : Join->users()) {
    auto *I = dyn_cast<Instruction>(U);
    if (!I || !I->isTerminator() ||
        (I->getParent() != S->getParent() && I->getParent() != R->getParent()))
      return;
  }
  SmallVector<LoadInst *, 4> Loads;
  for (Instruction &I : make_range(Join->getFirstNonPHI()->getIterator(),
                                   Join->getTerminator()->getIterator())) {
    if (isDbgMarkerCall(&I))
      continue;
    if (I.mayWriteToMemory())
      break;
    auto *L = dyn_cast<LoadInst>(&I);
    if (L && L->isSimple() && L->getPointerOperand() == S->getPointerOperand())
      Loads.push_back(L);
  }
  for (LoadInst *L : Loads) {
    L->replaceAllUsesWith(R);
    L->eraseFromParent();
  }
}

/// Every PHI node of \p Join takes the same value from \p T and \p F.
static bool armsAgreeInPHIs(BasicBlock &Join, BasicBlock &T, BasicBlock &F) {
  for (PHINode &P : Join.phis())
    if (P.getIncomingValueForBlock(&T) != P.getIncomingValueForBlock(&F))
      return false;
  return true;
}

bool SelectConversion::tryConversionForMAXAndMIN(BasicBlock &Head) {
  if (!isConditionalBranch(Head))
    return false;
  auto *Br = cast<BranchInst>(Head.getTerminator());
  BasicBlock *T, *F, *J = nullptr;
  if (!isConditionalBranchOfLozengeType(Head, T, F, J)) {
    T = Br->getSuccessor(0);
    F = Br->getSuccessor(1);
    if (!getReturn(*T) || !getReturn(*F))
      return false;
  }
  if (!T->hasOneUse() || !F->hasOneUse())
    return false;
  StoreInst *ST, *SF;
  if (!isOneStoreInBlock(*T, ST) || !isOneStoreInBlock(*F, SF))
    return false;
  StoreInst *S = ST ? ST : SF;
  if (S && !(ST && SF) && S->isVolatile())
    return false;
  // The join's PHI nodes lose the arms' entries for one entry of the head.
  if (J && !armsAgreeInPHIs(*J, *T, *F))
    return false;
  Value *RT = J ? nullptr : getReturn(*T)->getReturnValue();
  Value *RF = J ? nullptr : getReturn(*F)->getReturnValue();

  auto *C = cast<ICmpInst>(Br->getCondition());
  Value *A = C->getOperand(0), *B = C->getOperand(1);
  Value *X, *Y;
  if (ST && SF) {
    // One merged store: it must write one address, volatile only when both
    // were.
    if (SF->getPointerOperand() != ST->getPointerOperand() ||
        SF->isVolatile() != ST->isVolatile() || RT != RF)
      return false;
    X = ST->getValueOperand();
    Y = SF->getValueOperand();
  } else if (S) {
    // The other path leaves the memory as the head loaded it.
    Value *V = S->getValueOperand();
    Value *L;
    if (A == V) {
      L = B;
    } else if (B == V) {
      L = A;
    } else {
      if (!isa<ConstantInt>(V) || (isa<ConstantInt>(A) && isa<ConstantInt>(B)))
        return false;
      L = isa<ConstantInt>(A) ? B : A;
    }
    if (!isLoadKeptUntilBranch(L, S->getPointerOperand(), Head) || RT != RF)
      return false;
    X = ST ? V : L;
    Y = ST ? L : V;
  } else {
    if (J || !RT || !RF)
      return false;
    X = RT;
    Y = RF;
  }
  if (!isMaxMin(C, X, Y))
    return false;

  CallInst *R = intrinsicMaxMin(C, X, Y, Br);
  if (!R)
    VELMOR_INTERNAL_ERROR("論理エラー");
  if (S) {
    StoreInst *Merged = copyStore(*S, R, S->isVolatile(), Br);
    if (ST && SF)
      Merged->setAlignment(std::min(ST->getAlign(), SF->getAlign()));
  }
  if (J) {
    for (PHINode &P : J->phis()) {
      P.setIncomingBlock(P.getBasicBlockIndex(F), &Head);
      P.removeIncomingValue(T, /*DeletePHIIfEmpty=*/false);
    }
    makeUnconditional(Br, J);
  } else {
    returnFromHead(Br, S ? RT : R);
  }
  eraseCompareAndArms(C, T, F);
  return true;
}

bool SelectConversion::tryConversionForMaxMinOfContinuousTriangleType(
    BasicBlock &Head) {
  BasicBlock *T, *J;
  if (!WithPrevention || !canGenerateMaxMinSelect(&Head, T, J))
    return false;
  auto *Br = cast<BranchInst>(Head.getTerminator());
  auto *C = cast<ICmpInst>(Br->getCondition());
  PHINode *P;
  if (!hasOnePHINode(*J, P))
    VELMOR_INTERNAL_ERROR("The target phi wasn't found.");
  Value *FromHead = P->getIncomingValueForBlock(&Head);
  Value *FromArm = P->getIncomingValueForBlock(T);
  // A PHI node naming itself occurs only in unreachable code; the call
  // cannot take its place there.
  if (FromHead == P || FromArm == P)
    return false;
  bool JoinOnTrueEdge = Br->getSuccessor(0) == J;
  Value *X = JoinOnTrueEdge ? FromHead : FromArm;
  Value *Y = JoinOnTrueEdge ? FromArm : FromHead;
  CallInst *R = intrinsicMaxMin(C, X, Y, Br);
  if (!R)
    VELMOR_INTERNAL_ERROR("Failed to generate a new intrinsic.");
  P->replaceAllUsesWith(R);
  P->removeIncomingValue(T, /*DeletePHIIfEmpty=*/false);
  makeUnconditional(Br, J);
  T->eraseFromParent();
  DeadValues.insert({C, P});
  deleteDeadValues();
  return true;
}

bool SelectConversion::tryConversionForABS(BasicBlock &Head) {
  if (!isConditionalBranch(Head))
    return false;
  auto *Br = cast<BranchInst>(Head.getTerminator());
  BasicBlock *T = Br->getSuccessor(0), *F = Br->getSuccessor(1);
  if (!getReturn(*T) || !getReturn(*F) || !T->hasOneUse() || !F->hasOneUse())
    return false;
  auto *C = cast<ICmpInst>(Br->getCondition());
  if (!isCmpInstForConversionOfSelConvABS(*C))
    return false;
  Value *V = isa<ConstantInt>(C->getOperand(0)) ? C->getOperand(1)
                                                : C->getOperand(0);
  Instruction *N;
  StoreInst *S;
  bool NegationInT = true;
  if (!isTrueBlockDoneInSelect(Head, *T, *V, N, S) ||
      !isFalseBlockDoneInSelect(*F, *V, S != nullptr)) {
    NegationInT = false;
    if (!isTrueBlockDoneInSelect(Head, *F, *V, N, S) ||
        !isFalseBlockDoneInSelect(*T, *V, S != nullptr))
      return false;
  }
  Value *X = NegationInT ? N : V, *Y = NegationInT ? V : N;
  if (X == Y || !isIntrinsicABS(C, X, Y))
    return false;
  // Without a store the call is returned: an arm returning undef must not
  // make a function of another type return it.
  Type *RetTy = Head.getParent()->getReturnType();
  if (!S && RetTy != V->getType())
    return false;

  CallInst *Abs = insertIntrinsicAbs(V, Br);
  if (!Abs)
    VELMOR_INTERNAL_ERROR("論理エラー");
  Value *RetV = Abs;
  if (S) {
    copyStore(*S, Abs, /*Volatile=*/false, Br);
    RetV = getReturn(*T)->getReturnValue();
  }
  returnFromHead(Br, RetV);
  eraseCompareAndArms(C, T, F);
  return true;
}

/// Every PHI node of \p J takes \p FromHead from \p Head and \p FromArm from
/// \p Arm.
static bool phisTake(BasicBlock &J, BasicBlock &Head, Value *FromHead,
                     BasicBlock &Arm, Value *FromArm) {
  for (PHINode &P : J.phis())
    if (P.getIncomingValueForBlock(&Head) != FromHead ||
        P.getIncomingValueForBlock(&Arm) != FromArm)
      return false;
  return true;
}

/// The head of a triangle into \p J branches there unconditionally after a
/// store of \p R copied from the arm's store \p S; the arm \p T goes, the
/// PHI nodes of \p J take \p R, and loads in \p J read \p R.
static void rewriteNonPHITriangle(BasicBlock &Head, BasicBlock *T,
                                  BasicBlock *J, StoreInst *S, CallInst *R) {
  auto *Br = cast<BranchInst>(Head.getTerminator());
  copyStore(*S, R, /*Volatile=*/false, Br);
  makeUnconditional(Br, J);
  for (PHINode &P : J->phis())
    P.setIncomingValueForBlock(&Head, R);
  J->removePredecessor(T);
  replaceInstsWithIntrinsic(J, S, R);
}

bool SelectConversion::tryConversionForMaxMinOfNonPHITriangleType(
    BasicBlock &Head) {
  BasicBlock *T, *J;
  if (!isConditionalBranch(Head) ||
      !isConditionalBranchOfTriangleType(Head, T, J))
    return false;
  StoreInst *S;
  if (!isOneStoreInBlock(*T, S) || !S || S->isVolatile())
    return false;
  auto *Br = cast<BranchInst>(Head.getTerminator());
  auto *C = cast<ICmpInst>(Br->getCondition());
  Value *A = C->getOperand(0), *B = C->getOperand(1);
  Value *V = S->getValueOperand();
  Value *L =
      (isa<ConstantInt>(V) && isa<ConstantInt>(A)) || V == A ? B : A;
  bool ArmOnTrueEdge = Br->getSuccessor(0) == T;
  Value *X = ArmOnTrueEdge ? V : L, *Y = ArmOnTrueEdge ? L : V;
  if (!isMaxMin(C, X, Y) ||
      !isLoadKeptUntilBranch(L, S->getPointerOperand(), Head) ||
      !phisTake(*J, Head, L, *T, V))
    return false;

  CallInst *R = intrinsicMaxMin(C, X, Y, Br);
  if (!R)
    VELMOR_INTERNAL_ERROR("論理エラー");
  rewriteNonPHITriangle(Head, T, J, S, R);
  T->eraseFromParent();
  DeadValues.insert(C);
  deleteDeadValues();
  return true;
}

bool SelectConversion::tryConversionForABSOfNonPHITriangleType(
    BasicBlock &Head) {
  BasicBlock *T, *J;
  if (!isConditionalBranch(Head) ||
      !isConditionalBranchOfTriangleType(Head, T, J))
    return false;
  auto *Br = cast<BranchInst>(Head.getTerminator());
  auto *C = cast<ICmpInst>(Br->getCondition());
  if (!isCmpInstForConversionOfSelConvABS(*C))
    return false;
  StoreInst *S = nullptr;
  Instruction *N = nullptr;
  for (Instruction &I : *T) {
    if (I.isTerminator() || isDbgMarkerCall(&I))
      continue;
    if (auto *Store = dyn_cast<StoreInst>(&I)) {
      if (S)
        return false;
      S = Store;
    } else if (getNegatedOperand(&I) && !N) {
      N = &I;
    } else {
      return false;
    }
  }
  if (!S || !S->isSimple())
    return false;
  if (!N)
    N = dyn_cast<Instruction>(S->getValueOperand());
  if (!N || S->getValueOperand() != N || !getNegatedOperand(N))
    return false;
  Value *A = C->getOperand(0), *B = C->getOperand(1);
  Value *X = getNegatedOperand(N) == A ? A : B;
  bool ArmOnTrueEdge = Br->getSuccessor(0) == T;
  if (!(ArmOnTrueEdge ? isIntrinsicABS(C, N, X) : isIntrinsicABS(C, X, N)) ||
      getNegatedOperand(N) != X ||
      !isLoadKeptUntilBranch(X, S->getPointerOperand(), Head) ||
      !phisTake(*J, Head, X, *T, N))
    return false;

  CallInst *Abs = insertIntrinsicAbs(X, Br);
  if (!Abs)
    VELMOR_INTERNAL_ERROR("論理エラー");
  bool NegationInArm = N->getParent() == T;
  rewriteNonPHITriangle(Head, T, J, S, Abs);
  T->eraseFromParent();
  DeadValues.insert(C);
  if (!NegationInArm)
    DeadValues.insert(N);
  deleteDeadValues();
  return true;
}

bool SelectConversion::tryPatternMatch(BasicBlock &B) {
  return tryConversionForMAXAndMIN(B) ||
         (EnableNonPHITrianglePattern &&
          tryConversionForMaxMinOfNonPHITriangleType(B)) ||
         tryConversionForMaxMinOfContinuousTriangleType(B) ||
         tryConversionForABS(B) ||
         (EnableNonPHITrianglePattern &&
          tryConversionForABSOfNonPHITriangleType(B));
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
    } else if (!DisableSelectPatternMatch && tryPatternMatch(B)) {
      ++NumSelectByPatternMatch;
      Changed = true;
    }
    It = std::next(B.getIterator());
  }
  return Changed;
}
