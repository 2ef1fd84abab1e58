//===- SelectUtils.cpp - Maximum, minimum and absolute value of selects ---===//

#include "velmor/Transforms/Utils/SelectUtils.h"
#include "velmor/IR/IRQueries.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Transforms/Utils/IntrinsicVelmor.h"

#include "llvm/Analysis/ValueTracking.h"
#include "llvm/IR/CFG.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Module.h"
#include "llvm/IR/PatternMatch.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/KnownBits.h"

using namespace llvm;
using namespace velmor;

static cl::opt<bool> DisableRangeOfConstantCheck(
    "disable-range-check-of-constant", cl::Hidden, cl::init(false),
    cl::desc("Disable Range Check Of Constant Value for SelectUtils"));

namespace {

enum PatternCode : unsigned {
  NoPattern = 0,
  SignedMax = 1,
  SignedMin = 2,
  UnsignedMax = 3,
  UnsignedMin = 4
};

/// True when the sign bits of \p A and \p B are both known zero or both
/// known one.
bool signBitsAreSame(const Value *A, const Value *B, const DataLayout &DL) {
  if (A->getType()->getPrimitiveSizeInBits() == 0)
    return false;
  if (A->getType() != B->getType())
    VELMOR_INTERNAL_ERROR("Supposed to have the same value type.");
  KnownBits KA = computeKnownBits(A, DL);
  KnownBits KB = computeKnownBits(B, DL);
  return (KA.isNonNegative() && KB.isNonNegative()) ||
         (KA.isNegative() && KB.isNegative());
}

/// The constant K for which "x Pred C" reads "x Pred' K" with the inclusive
/// and the exclusive form of Pred exchanged; null when K would wrap.
ConstantInt *getSlidedConstant(ICmpInst::Predicate Pred, ConstantInt *C) {
  const APInt &V = C->getValue();
  bool Up;
  switch (Pred) {
  case ICmpInst::ICMP_UGT:
  case ICmpInst::ICMP_ULE:
    if (V.isMaxValue())
      return nullptr;
    Up = true;
    break;
  case ICmpInst::ICMP_SGT:
  case ICmpInst::ICMP_SLE:
    if (V.isMaxSignedValue())
      return nullptr;
    Up = true;
    break;
  case ICmpInst::ICMP_SGE:
  case ICmpInst::ICMP_SLT:
    if (V.isMinSignedValue())
      return nullptr;
    Up = false;
    break;
  case ICmpInst::ICMP_UGE:
  case ICmpInst::ICMP_ULT:
    if (V.isMinValue())
      return nullptr;
    Up = false;
    break;
  default:
    VELMOR_INTERNAL_ERROR("論理エラー");
  }
  return ConstantInt::get(C->getContext(), Up ? V + 1 : V - 1);
}

/// The pattern of "select (A Pred B), A, B", or with \p Reversed of
/// "select (A Pred B), B, A". Unsigned patterns need agreeing sign bits.
unsigned getDirectPattern(ICmpInst::Predicate Pred, const Value *A,
                          const Value *B, bool Reversed, const DataLayout &DL) {
  bool Greater;
  switch (Pred) {
  case ICmpInst::ICMP_SGT:
  case ICmpInst::ICMP_SGE:
  case ICmpInst::ICMP_UGT:
  case ICmpInst::ICMP_UGE:
    Greater = true;
    break;
  case ICmpInst::ICMP_SLT:
  case ICmpInst::ICMP_SLE:
  case ICmpInst::ICMP_ULT:
  case ICmpInst::ICMP_ULE:
    Greater = false;
    break;
  default:
    VELMOR_INTERNAL_ERROR("論理エラー");
  }
  bool Max = Greater != Reversed;
  if (ICmpInst::isSigned(Pred))
    return Max ? SignedMax : SignedMin;
  if (!signBitsAreSame(A, B, DL))
    return NoPattern;
  return Max ? UnsignedMax : UnsignedMin;
}

/// A constant of at most four bits, read unsigned.
bool isSmall(const ConstantInt &C) { return C.getValue().ule(15); }

/// The compare "x Pred C" with the constant C on the right; false when not
/// exactly one operand of \p Cmp is an integer constant.
bool getNormalisedCompare(const ICmpInst &Cmp, Value *&X, ConstantInt *&C,
                          ICmpInst::Predicate &Pred) {
  auto *C0 = dyn_cast<ConstantInt>(Cmp.getOperand(0));
  auto *C1 = dyn_cast<ConstantInt>(Cmp.getOperand(1));
  if (bool(C0) == bool(C1))
    return false;
  X = Cmp.getOperand(C1 ? 0 : 1);
  C = C1 ? C1 : C0;
  Pred = C1 ? Cmp.getPredicate() : Cmp.getSwappedPredicate();
  return true;
}

/// The condition of \p Sel when it is an integer compare used only there.
ICmpInst *getSingleUseCompare(SelectInst *Sel) {
  auto *Cmp = dyn_cast<ICmpInst>(Sel->getCondition());
  return Cmp && Cmp->hasOneUse() ? Cmp : nullptr;
}

/// Compared values of at most 32 bits, and chosen values of a type the
/// intrinsic family has (i8, i16 or i32): an intrinsic can be formed.
bool hasIntrinsicWidth(const ICmpInst *Cmp, const Value *TrueV) {
  Type *Ty = TrueV->getType();
  return Cmp->getOperand(0)->getType()->getScalarSizeInBits() <= 32 &&
         (Ty->isIntegerTy(8) || Ty->isIntegerTy(16) || Ty->isIntegerTy(32));
}

/// True when \p Cmp is a signed test of x against zero, read "x Pred C"
/// with C 0 or a constant that slides to 0 (x sgt -1, x slt 1, ...).
bool getSignTest(const ICmpInst &Cmp, Value *&X, ICmpInst::Predicate &Pred) {
  ConstantInt *C;
  if (!getNormalisedCompare(Cmp, X, C, Pred) || !ICmpInst::isSigned(Pred))
    return false;
  if (C->isZero())
    return true;
  ConstantInt *Slid = getSlidedConstant(Pred, C);
  return Slid && Slid->isZero();
}

} // namespace

bool velmor::hasOnePHINode(BasicBlock &BB, PHINode *&PN) {
  PHINode *Found = nullptr;
  for (Instruction &I : BB) {
    auto *Phi = dyn_cast<PHINode>(&I);
    if (!Phi)
      continue;
    if (Found)
      return false;
    Found = PN = Phi;
  }
  return Found != nullptr;
}

bool velmor::isEffectiveInstructionForMaxOrMin(const Value *V) {
  if (!V || !isa<Instruction>(V))
    return true;
  return isa<LoadInst>(V) || isa<TruncInst>(V) || isa<ZExtInst>(V) ||
         isa<SExtInst>(V);
}

bool velmor::isCmpInstForConversionOfSelConvABS(const ICmpInst &Cmp) {
  Value *X;
  ICmpInst::Predicate Pred;
  return getSignTest(Cmp, X, Pred);
}

bool velmor::isEffectiveForIntrinsicABS(const ICmpInst &Cmp,
                                        const Value &TrueV,
                                        const Value &FalseV) {
  using namespace PatternMatch;
  Value *X;
  ICmpInst::Predicate Pred;
  if (!getSignTest(Cmp, X, Pred))
    return false;
  bool NegIsFalse = Pred == ICmpInst::ICMP_SGT || Pred == ICmpInst::ICMP_SGE;
  const Value &Neg = NegIsFalse ? FalseV : TrueV;
  const Value &Other = NegIsFalse ? TrueV : FalseV;
  Value *Y;
  if (!match(&Neg, m_Neg(m_Value(Y))) || Y != &Other)
    return false;
  return X == Y || match(Y, m_SExt(m_Specific(X)));
}

bool velmor::isEffectiveConstantValue(const ICmpInst &Cmp, const Value &TrueV,
                                      const Value &FalseV) {
  const auto *CT = dyn_cast<ConstantInt>(&TrueV);
  const auto *CF = dyn_cast<ConstantInt>(&FalseV);
  if (!CT && !CF)
    return true;
  if (!CT || !CF)
    return DisableRangeOfConstantCheck || !isSmall(CT ? *CT : *CF);
  if (Cmp.isEquality())
    return true;
  const APInt &T = CT->getValue(), &F = CF->getValue();
  return (T.isZero() && F.isPowerOf2()) || (F.isZero() && T.isPowerOf2()) ||
         T == ~F;
}

unsigned velmor::isIntrinsicABS(ICmpInst *Cmp, Value *TrueV, Value *FalseV) {
  using namespace PatternMatch;
  if (!hasIntrinsicWidth(Cmp, TrueV) ||
      !isEffectiveForIntrinsicABS(*Cmp, *TrueV, *FalseV))
    return 0;
  if (match(TrueV, m_Neg(m_Specific(FalseV))))
    return 2;
  if (match(FalseV, m_Neg(m_Specific(TrueV))))
    return 1;
  return 0;
}

bool velmor::intrinsicABS(SelectInst *Sel) {
  ICmpInst *Cmp = getSingleUseCompare(Sel);
  if (!Cmp)
    return false;
  Value *TrueV = Sel->getTrueValue(), *FalseV = Sel->getFalseValue();
  CallInst *Abs;
  switch (isIntrinsicABS(Cmp, TrueV, FalseV)) {
  case 0:
    return false;
  case 1:
    Abs = insertIntrinsicAbs(TrueV, Sel);
    break;
  case 2:
    Abs = insertIntrinsicAbs(FalseV, Sel);
    break;
  default:
    VELMOR_INTERNAL_ERROR("Logical Error");
  }
  Sel->replaceAllUsesWith(Abs);
  return true;
}

unsigned velmor::isMaxMin(ICmpInst *Cmp, Value *TrueV, Value *FalseV) {
  if (!hasIntrinsicWidth(Cmp, TrueV))
    return NoPattern;
  if (isa<ConstantInt>(TrueV) && isa<ConstantInt>(FalseV))
    return NoPattern;
  if (Cmp->isEquality())
    return NoPattern;
  const DataLayout &DL = Cmp->getModule()->getDataLayout();
  ICmpInst::Predicate CmpPred = Cmp->getPredicate();
  Value *Op0 = Cmp->getOperand(0), *Op1 = Cmp->getOperand(1);
  if (TrueV == Op0 && FalseV == Op1)
    return getDirectPattern(CmpPred, TrueV, FalseV, /*Reversed=*/false, DL);
  if (TrueV == Op1 && FalseV == Op0)
    return getDirectPattern(CmpPred, FalseV, TrueV, /*Reversed=*/true, DL);

  // One arm is the compared value x, the other a constant K that is the
  // compare's constant C slid by one: "x sgt 20 ? x : 21" is max(x, 21).
  bool TrueIsX = TrueV == Op0 || TrueV == Op1;
  bool FalseIsX = FalseV == Op0 || FalseV == Op1;
  if (TrueIsX == FalseIsX)
    return NoPattern;
  auto *K = dyn_cast<ConstantInt>(TrueIsX ? FalseV : TrueV);
  Value *X;
  ConstantInt *C;
  ICmpInst::Predicate Pred;
  if (!K || !getNormalisedCompare(*Cmp, X, C, Pred) ||
      X != (TrueIsX ? TrueV : FalseV))
    return NoPattern;
  if (!isEffectiveConstantValue(*Cmp, *TrueV, *FalseV))
    return NoPattern;
  if (K != getSlidedConstant(Pred, C))
    return NoPattern;
  bool Signed = ICmpInst::isSigned(Pred);
  if (!Signed && !signBitsAreSame(TrueV, FalseV, DL))
    return NoPattern;
  bool Greater = Pred == ICmpInst::ICMP_UGT || Pred == ICmpInst::ICMP_UGE ||
                 Pred == ICmpInst::ICMP_SGT || Pred == ICmpInst::ICMP_SGE;
  bool Max = Greater == TrueIsX;
  if (Signed)
    return Max ? SignedMax : SignedMin;
  return Max ? UnsignedMax : UnsignedMin;
}

CallInst *velmor::intrinsicMaxMin(ICmpInst *Cmp, Value *TrueV, Value *FalseV,
                                  Instruction *InsertBefore) {
  Value *A = FalseV, *B = TrueV;
  if (isa<ConstantInt>(TrueV) && !isa<ConstantInt>(FalseV))
    std::swap(A, B);
  switch (isMaxMin(Cmp, TrueV, FalseV)) {
  case SignedMax:
    return insertIntrinsicSMax(A, B, InsertBefore);
  case SignedMin:
    return insertIntrinsicSMin(A, B, InsertBefore);
  case UnsignedMax:
    return insertIntrinsicUMax(A, B, InsertBefore);
  case UnsignedMin:
    return insertIntrinsicUMin(A, B, InsertBefore);
  default:
    return nullptr;
  }
}

bool velmor::intrinsicMaxMin(SelectInst *Sel) {
  ICmpInst *Cmp = getSingleUseCompare(Sel);
  Value *TrueV = Sel->getTrueValue(), *FalseV = Sel->getFalseValue();
  if (!Cmp || !isEffectiveConstantValue(*Cmp, *TrueV, *FalseV))
    return false;
  CallInst *Call = intrinsicMaxMin(Cmp, TrueV, FalseV, Sel);
  if (!Call)
    return false;
  Sel->replaceAllUsesWith(Call);
  return true;
}

bool velmor::tryToGetTriangularBranch(BasicBlock *BB, BasicBlock *&Then,
                                      BasicBlock *&Merge) {
  if (!BB)
    VELMOR_INTERNAL_ERROR("Value cannot be null.");
  auto *BI = dyn_cast<BranchInst>(BB->getTerminator());
  if (!BI || !BI->isConditional())
    return false;
  auto BranchesTo = [](BasicBlock *From, BasicBlock *To) {
    auto *Br = dyn_cast<BranchInst>(From->getTerminator());
    return Br && Br->isUnconditional() && Br->getSuccessor(0) == To;
  };
  BasicBlock *T = BI->getSuccessor(0), *F = BI->getSuccessor(1);
  BasicBlock *Arm, *Join;
  if (BranchesTo(T, F)) {
    Arm = T;
    Join = F;
  } else if (BranchesTo(F, T)) {
    Arm = F;
    Join = T;
  } else {
    return false;
  }
  if (Arm->getSinglePredecessor() != BB)
    return false;
  SmallVector<BasicBlock *, 2> Preds(predecessors(Join));
  if (Preds.size() != 2 || !is_contained(Preds, BB) ||
      !is_contained(Preds, Arm))
    return false;
  Then = Arm;
  Merge = Join;
  return true;
}

bool velmor::canGenerateMaxMinSelect(BasicBlock *BB, BasicBlock *&Then,
                                     BasicBlock *&Merge) {
  BasicBlock *Arm, *Join;
  if (!tryToGetTriangularBranch(BB, Arm, Join))
    return false;
  for (Instruction &I : *Arm)
    if (!I.isTerminator() && !isJustForDbgInfo(I))
      return false;
  auto *BI = cast<BranchInst>(BB->getTerminator());
  auto *Cmp = dyn_cast<ICmpInst>(BI->getCondition());
  PHINode *PN;
  if (!Cmp || !hasOnePHINode(*Join, PN))
    return false;
  Value *FromBB = PN->getIncomingValueForBlock(BB);
  Value *FromArm = PN->getIncomingValueForBlock(Arm);
  Value *TrueV, *FalseV;
  if (BI->getSuccessor(0) == Join) {
    TrueV = FromBB;
    FalseV = FromArm;
  } else if (BI->getSuccessor(1) == Join) {
    TrueV = FromArm;
    FalseV = FromBB;
  } else {
    VELMOR_INTERNAL_ERROR("The branch isn't the triangle.");
  }
  if (isMaxMin(Cmp, TrueV, FalseV) == NoPattern)
    return false;
  Then = Arm;
  Merge = Join;
  return true;
}

bool velmor::canGenerateMaxMinSelect(BasicBlock *BB) {
  BasicBlock *Then, *Merge;
  return canGenerateMaxMinSelect(BB, Then, Merge);
}
