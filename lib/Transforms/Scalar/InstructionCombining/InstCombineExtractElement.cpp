//===- InstCombineExtractElement.cpp - Rules for extractelement ------------===//
//
// An extraction reads one element: the scalar that produced it is looked
// up through insertions and shuffles, the vector operand is simplified to
// the one element demanded, and a single-use operation whose operands are
// cheap to take apart is done on the element alone.
//
//===----------------------------------------------------------------------===//

#include "InstCombiner.h"
#include "InstCombineHelpers.h"

#include "llvm/IR/Constants.h"

using namespace llvm;
using namespace velmor;

/// The scalar that element \p EltNo of \p V already is, looking through
/// insertions at constant indices and shuffles; null when there is none.
static Value *FindScalarElement(Value *V, uint64_t EltNo) {
  auto *VTy = dyn_cast<FixedVectorType>(V->getType());
  if (!VTy)
    return nullptr;
  unsigned W = VTy->getNumElements();
  if (EltNo >= W)
    return UndefValue::get(VTy->getElementType());
  if (auto *C = dyn_cast<Constant>(V))
    return C->getAggregateElement(unsigned(EltNo));
  if (auto *IE = dyn_cast<InsertElementInst>(V)) {
    auto *Idx = dyn_cast<ConstantInt>(IE->getOperand(2));
    if (!Idx)
      return nullptr;
    if (Idx->getValue() == EltNo)
      return IE->getOperand(1);
    return FindScalarElement(IE->getOperand(0), EltNo);
  }
  if (auto *SV = dyn_cast<ShuffleVectorInst>(V)) {
    int Src = SV->getMaskValue(unsigned(EltNo));
    if (Src < 0)
      return UndefValue::get(VTy->getElementType());
    auto *LTy = cast<FixedVectorType>(SV->getOperand(0)->getType());
    unsigned LW = LTy->getNumElements();
    if (unsigned(Src) < LW)
      return FindScalarElement(SV->getOperand(0), Src);
    return FindScalarElement(SV->getOperand(1), Src - LW);
  }
  return nullptr;
}

Instruction *InstCombiner::visitExtractElementInst(ExtractElementInst &EI) {
  Value *Vec = EI.getVectorOperand();
  Value *Idx = EI.getIndexOperand();
  if (isa<UndefValue>(Vec))
    return ReplaceInstUsesWith(EI, UndefValue::get(EI.getType()));
  if (isa<ConstantAggregateZero>(Vec))
    return ReplaceInstUsesWith(EI, Constant::getNullValue(EI.getType()));
  // Every element of a splat is the same, whatever the index.
  if (auto *C = dyn_cast<Constant>(Vec))
    if (Constant *Splat = C->getSplatValue())
      return ReplaceInstUsesWith(EI, Splat);

  auto *VTy = dyn_cast<FixedVectorType>(Vec->getType());
  if (!VTy)
    return nullptr;
  unsigned W = VTy->getNumElements();
  auto *IdxC = dyn_cast<ConstantInt>(Idx);
  if (IdxC) {
    uint64_t EltNo = IdxC->getValue().getLimitedValue();
    if (EltNo >= W)
      return ReplaceInstUsesWith(EI, UndefValue::get(EI.getType()));
    // Only one element of a single-use vector is read.
    if (W != 1 && W <= 64 && Vec->hasOneUse()) {
      uint64_t UndefElts;
      if (Value *V = SimplifyDemandedVectorElts(Vec, 1ULL << EltNo, UndefElts,
                                                0)) {
        EI.setOperand(0, V);
        return &EI;
      }
    }
    if (Value *Elt = FindScalarElement(Vec, EltNo))
      return ReplaceInstUsesWith(EI, Elt);
    // Through a bit cast between vectors of one element count, the element
    // is the cast of the source's element.
    if (auto *BC = dyn_cast<BitCastInst>(Vec)) {
      auto *SrcTy = dyn_cast<FixedVectorType>(BC->getSrcTy());
      if (SrcTy && SrcTy->getNumElements() == W)
        if (Value *Elt = FindScalarElement(BC->getOperand(0), EltNo))
          return new BitCastInst(Elt, EI.getType());
    }
  }

  auto *I = dyn_cast<Instruction>(Vec);
  if (!I || !I->hasOneUse())
    return nullptr;
  if (auto *BO = dyn_cast<BinaryOperator>(I)) {
    if (!CheapToScalarize(BO, IdxC != nullptr))
      return nullptr;
    Value *L = InsertNewInstBefore(
        ExtractElementInst::Create(BO->getOperand(0), Idx,
                                   EI.getName() + ".lhs"),
        EI);
    Value *R = InsertNewInstBefore(
        ExtractElementInst::Create(BO->getOperand(1), Idx,
                                   EI.getName() + ".rhs"),
        EI);
    return BinaryOperator::Create(BO->getOpcode(), L, R);
  }
  if (auto *IE = dyn_cast<InsertElementInst>(I)) {
    if (IE->getOperand(2) == Idx)
      return ReplaceInstUsesWith(EI, IE->getOperand(1));
    // Two different constant indices: the element comes from the vector
    // the insertion started from. The index types may differ, so the
    // values are compared.
    auto *InsIdx = dyn_cast<ConstantInt>(IE->getOperand(2));
    if (!IdxC || !InsIdx)
      return nullptr;
    if (InsIdx->getValue().getLimitedValue() ==
        IdxC->getValue().getLimitedValue())
      return ReplaceInstUsesWith(EI, IE->getOperand(1));
    AddUsesToWorkList(EI);
    EI.setOperand(0, IE->getOperand(0));
    return &EI;
  }
  if (auto *SV = dyn_cast<ShuffleVectorInst>(I)) {
    if (!IdxC)
      return nullptr;
    int Src = SV->getMaskValue(unsigned(IdxC->getValue().getLimitedValue()));
    if (Src < 0)
      return ReplaceInstUsesWith(EI, UndefValue::get(EI.getType()));
    unsigned LW =
        cast<FixedVectorType>(SV->getOperand(0)->getType())->getNumElements();
    Value *SrcVec = SV->getOperand(unsigned(Src) < LW ? 0 : 1);
    unsigned SrcIdx = unsigned(Src) < LW ? Src : Src - LW;
    return ExtractElementInst::Create(
        SrcVec, ConstantInt::get(Type::getInt32Ty(EI.getContext()), SrcIdx));
  }
  return nullptr;
}
