//===- InstCombineCompareRanges.cpp - Pairs of compares of one value ------===//
//
// Two compares joined by and, or or xor become one when they compare the
// same two operands (their predicates merge through three-bit codes: bit 0
// "greater", bit 1 "equal", bit 2 "less"), or when they compare one value
// with two different constants: the tables below then keep one of them,
// give a constant, or test a range with a single compare.
//
// A rewrite that would bring an unsigned compare into code that had none is
// not made under -opt-reject-unsigned-cmp.
//
//===----------------------------------------------------------------------===//

#include "InstCombineHelpers.h"
#include "InstCombiner.h"

#include "velmor/Support/ErrorHandling.h"
#include "velmor/Support/VelmorOptions.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/Instructions.h"

using namespace llvm;
using namespace velmor;

static const char *const Source = "lib/Transforms/Scalar/InstructionCombining";

/// The three-bit code of an integer predicate.
static unsigned getICmpCode(ICmpInst::Predicate P) {
  switch (P) {
  case ICmpInst::ICMP_UGT:
  case ICmpInst::ICMP_SGT:
    return 1;
  case ICmpInst::ICMP_EQ:
    return 2;
  case ICmpInst::ICMP_UGE:
  case ICmpInst::ICMP_SGE:
    return 3;
  case ICmpInst::ICMP_ULT:
  case ICmpInst::ICMP_SLT:
    return 4;
  case ICmpInst::ICMP_NE:
    return 5;
  case ICmpInst::ICMP_ULE:
  case ICmpInst::ICMP_SLE:
    return 6;
  default:
    InternalLogicalError("Illegal ICmp code!", Source, 0);
  }
}

/// The compare of code \p Code (signed or not) of \p L and \p R, or the
/// constant it reduces to (codes 0 and 7).
static Value *getICmpValue(bool Signed, unsigned Code, Value *L, Value *R,
                           Type *ResultTy) {
  ICmpInst::Predicate P;
  switch (Code) {
  case 0:
    return ConstantInt::getFalse(ResultTy);
  case 1:
    P = Signed ? ICmpInst::ICMP_SGT : ICmpInst::ICMP_UGT;
    break;
  case 2:
    P = ICmpInst::ICMP_EQ;
    break;
  case 3:
    P = Signed ? ICmpInst::ICMP_SGE : ICmpInst::ICMP_UGE;
    break;
  case 4:
    P = Signed ? ICmpInst::ICMP_SLT : ICmpInst::ICMP_ULT;
    break;
  case 5:
    P = ICmpInst::ICMP_NE;
    break;
  case 6:
    P = Signed ? ICmpInst::ICMP_SLE : ICmpInst::ICMP_ULE;
    break;
  case 7:
    return ConstantInt::getTrue(ResultTy);
  default:
    InternalLogicalError("Illegal ICmp code!", Source, 0);
  }
  return new ICmpInst(P, L, R);
}

/// True when a signed and an unsigned relation are not mixed.
static bool predicatesFoldable(ICmpInst::Predicate A, ICmpInst::Predicate B) {
  return ICmpInst::isSigned(A) == ICmpInst::isSigned(B) ||
         ICmpInst::isEquality(A) || ICmpInst::isEquality(B);
}

namespace {
/// Merges compares of the operands of a reference compare.
class FoldICmpLogical {
public:
  FoldICmpLogical(InstCombiner &IC, ICmpInst *Ref)
      : IC(IC), LHS(Ref->getOperand(0)), RHS(Ref->getOperand(1)),
        Pred(Ref->getPredicate()) {}

  /// True when \p V compares the same two operands, in either order, with a
  /// predicate that merges with the reference one.
  bool shouldApply(Value *V) const {
    auto *Cmp = dyn_cast<ICmpInst>(V);
    if (!Cmp || !predicatesFoldable(Pred, Cmp->getPredicate()))
      return false;
    return (Cmp->getOperand(0) == LHS && Cmp->getOperand(1) == RHS) ||
           (Cmp->getOperand(0) == RHS && Cmp->getOperand(1) == LHS);
  }

  /// \p Log combines a compare that shouldApply accepts (operand 0) with
  /// the reference compare (operand 1): the merged compare or constant.
  Instruction *apply(BinaryOperator &Log) const {
    auto *Cmp = cast<ICmpInst>(Log.getOperand(0));
    ICmpInst::Predicate Other = Cmp->getOperand(0) == LHS
                                    ? Cmp->getPredicate()
                                    : Cmp->getSwappedPredicate();
    unsigned L = getICmpCode(Other), R = getICmpCode(Pred), Code;
    switch (Log.getOpcode()) {
    case Instruction::And:
      Code = L & R;
      break;
    case Instruction::Or:
      Code = L | R;
      break;
    case Instruction::Xor:
      Code = L ^ R;
      break;
    default:
      InternalLogicalError("Illegal logical opcode!", Source, 0);
    }
    bool Signed = ICmpInst::isSigned(Other) || ICmpInst::isSigned(Pred);
    Value *V = getICmpValue(Signed, Code, LHS, RHS, Log.getType());
    if (auto *New = dyn_cast<Instruction>(V))
      return New;
    return IC.ReplaceInstUsesWith(Log, V);
  }

private:
  InstCombiner &IC;
  Value *LHS, *RHS;
  ICmpInst::Predicate Pred;
};
} // namespace

Instruction *InstCombiner::foldCompareOfSameOperands(BinaryOperator &I) {
  auto *Ref = dyn_cast<ICmpInst>(I.getOperand(1));
  if (!Ref)
    return nullptr;
  FoldICmpLogical Fold(*this, Ref);
  if (!AssociativeOpt(I, [&](Value *V) { return Fold.shouldApply(V); }))
    return nullptr;
  return Fold.apply(I);
}

Instruction *InstCombiner::InsertRangeTest(Value *V, ConstantInt *Lo,
                                           ConstantInt *Hi, bool Signed,
                                           bool Inside, Instruction &IB) {
  const APInt &L = Lo->getValue(), &H = Hi->getValue();
  if (Signed ? L.sgt(H) : L.ugt(H))
    InternalLogicalError("Lo is not <= Hi in range emission code!", Source, 0);
  Type *Ty = V->getType();
  bool LoIsMin = Signed ? L.isMinSignedValue() : L.isMinValue();
  if (Inside) {
    // Lo <= V < Hi.
    if (L == H)
      return new ICmpInst(ICmpInst::ICMP_NE, V, V);
    if (LoIsMin)
      return new ICmpInst(Signed ? ICmpInst::ICMP_SLT : ICmpInst::ICMP_ULT, V,
                          Hi);
    Instruction *Off = InsertNewInstBefore(
        BinaryOperator::CreateAdd(V, ConstantInt::get(Ty, -L),
                                  V->getName() + ".off"),
        IB);
    return new ICmpInst(ICmpInst::ICMP_ULT, Off, ConstantInt::get(Ty, H - L));
  }
  // V < Lo or V >= Hi.
  if (L == H)
    return new ICmpInst(ICmpInst::ICMP_EQ, V, V);
  if (LoIsMin)
    return new ICmpInst(Signed ? ICmpInst::ICMP_SGT : ICmpInst::ICMP_UGT, V,
                        ConstantInt::get(Ty, H - 1));
  Instruction *Off =
      InsertNewInstBefore(BinaryOperator::CreateAdd(V, ConstantInt::get(Ty, -L),
                                                    V->getName() + ".off"),
                          IB);
  return new ICmpInst(ICmpInst::ICMP_UGT, Off, ConstantInt::get(Ty, H - 1 - L));
}

/// V + (-C) compared unsigned with \p Bound: the two compares of V with C
/// and C+1 as one.
static Instruction *offsetTest(InstCombiner &IC, Value *V, ConstantInt *C,
                               ICmpInst::Predicate P, uint64_t Bound,
                               Instruction &I) {
  Type *Ty = V->getType();
  Instruction *Off = IC.InsertNewInstBefore(
      BinaryOperator::CreateAdd(V, ConstantInt::get(Ty, -C->getValue()),
                                V->getName() + ".off"),
      I);
  return new ICmpInst(P, Off, ConstantInt::get(Ty, Bound));
}

namespace {
/// The kinds of strict predicates the range tables know. Two relational
/// predicates reach the tables only with the same signedness.
enum RangeKind { Eq, Ne, Lt, Gt };

/// What a table entry does with X P1 C1 and X P2 C2, C1 < C2.
enum RangeAction {
  Unchanged, ///< no change
  Left,      ///< the left compare
  Right,     ///< the right compare
  False,     ///< the constant false
  True,      ///< the constant true
  NextOff,   ///< and: X != C1 & X != C1+1 is X - C1 u> 1; or: X == C1 |
             ///< X == C1+1 is X - C1 u< 2
  NextLeft,  ///< and: X != C1 & X < C1+1 is X < C1
  NextRight, ///< and: X > C1 & X != C1+1 is X > C1+1
  Range      ///< and: C1 < X < C2 is a range; or: X < C1 | X > C2 is
             ///< outside one
};
} // namespace

static RangeKind rangeKind(ICmpInst::Predicate P) {
  switch (P) {
  case ICmpInst::ICMP_EQ:
    return Eq;
  case ICmpInst::ICMP_NE:
    return Ne;
  case ICmpInst::ICMP_ULT:
  case ICmpInst::ICMP_SLT:
    return Lt;
  case ICmpInst::ICMP_UGT:
  case ICmpInst::ICMP_SGT:
    return Gt;
  default:
    InternalLogicalError("Unknown integer condition code!", Source, 0);
  }
}

// Rows: the left kind; columns: the right kind (Eq, Ne, Lt, Gt).
static const RangeAction AndTable[4][4] = {
    /* Eq */ {False, Left, Left, False},
    /* Ne */ {Right, NextOff, NextLeft, Right},
    /* Lt */ {False, Left, Left, False},
    /* Gt */ {Right, NextRight, Range, Right},
};
static const RangeAction OrTable[4][4] = {
    /* Eq */ {NextOff, Right, Right, Unchanged},
    /* Ne */ {Left, True, True, Left},
    /* Lt */ {Unchanged, Right, Right, Range},
    /* Gt */ {Left, True, True, Left},
};

Instruction *InstCombiner::foldRangePair(ICmpInst *LHS, ICmpInst *RHS,
                                         BinaryOperator &I) {
  bool IsAnd = I.getOpcode() == Instruction::And;
  Value *X = LHS->getOperand(0);
  auto *LC = cast<ConstantInt>(LHS->getOperand(1));
  auto *RC = cast<ConstantInt>(RHS->getOperand(1));
  ICmpInst::Predicate LP = LHS->getPredicate(), RP = RHS->getPredicate();
  bool Next = LC->getValue() + 1 == RC->getValue();
  const auto &Table = IsAnd ? AndTable : OrTable;
  switch (Table[rangeKind(LP)][rangeKind(RP)]) {
  case Unchanged:
    return nullptr;
  case Left:
    return ReplaceInstUsesWith(I, LHS);
  case Right:
    return ReplaceInstUsesWith(I, RHS);
  case False:
    return ReplaceInstUsesWith(I, ConstantInt::getFalse(I.getType()));
  case True:
    return ReplaceInstUsesWith(I, ConstantInt::getTrue(I.getType()));
  case NextOff:
    if (!Next || RejectUnsignedCmp)
      return nullptr;
    return offsetTest(*this, X, LC,
                      IsAnd ? ICmpInst::ICMP_UGT : ICmpInst::ICMP_ULT,
                      IsAnd ? 1 : 2, I);
  case NextLeft:
    return Next ? new ICmpInst(RP, X, LC) : nullptr;
  case NextRight:
    return Next ? new ICmpInst(LP, X, RC) : nullptr;
  case Range: {
    bool Signed = ICmpInst::isSigned(LP);
    if (Signed && RejectUnsignedCmp)
      return nullptr;
    if (IsAnd)
      return InsertRangeTest(X, AddOne(LC), RC, Signed, true, I);
    // X > the largest value is never true: compares of that kind are left
    // to the compare rules.
    if (Signed ? RC->getValue().isMaxSignedValue()
               : RC->getValue().isMaxValue())
      return nullptr;
    return InsertRangeTest(X, LC, AddOne(RC), Signed, false, I);
  }
  }
  llvm_unreachable("covered switch");
}

Instruction *InstCombiner::foldCompareConstantPair(BinaryOperator &I) {
  auto *LHS = dyn_cast<ICmpInst>(I.getOperand(0));
  auto *RHS = dyn_cast<ICmpInst>(I.getOperand(1));
  if (!LHS || !RHS || !isa<ConstantInt>(LHS->getOperand(1)) ||
      !isa<ConstantInt>(RHS->getOperand(1)))
    return nullptr;
  bool IsAnd = I.getOpcode() == Instruction::And;
  ICmpInst::Predicate LP = LHS->getPredicate(), RP = RHS->getPredicate();
  auto NonStrict = [](ICmpInst::Predicate P) {
    return P == ICmpInst::ICMP_UGE || P == ICmpInst::ICMP_ULE ||
           P == ICmpInst::ICMP_SGE || P == ICmpInst::ICMP_SLE;
  };
  bool Tabled = LHS->getOperand(0) == RHS->getOperand(0) && !NonStrict(LP) &&
                !NonStrict(RP) && predicatesFoldable(LP, RP);
  if (Tabled) {
    auto *LC = cast<ConstantInt>(LHS->getOperand(1));
    auto *RC = cast<ConstantInt>(RHS->getOperand(1));
    bool Signed = ICmpInst::isSigned(LP) ||
                  (ICmpInst::isEquality(LP) && ICmpInst::isSigned(RP));
    // The larger constant goes on the right.
    if (Signed ? LC->getValue().sgt(RC->getValue())
               : LC->getValue().ugt(RC->getValue()))
      std::swap(LHS, RHS);
    if (LHS->getOperand(1) == RHS->getOperand(1))
      InternalLogicalError("Compares not folded above?", Source, 0);
    if (Instruction *NV = foldRangePair(LHS, RHS, I))
      return NV;
    LHS = cast<ICmpInst>(I.getOperand(0));
    RHS = cast<ICmpInst>(I.getOperand(1));
  }
  return FoldLogOpOfMaskedICmps(LHS, RHS, IsAnd, I);
}
