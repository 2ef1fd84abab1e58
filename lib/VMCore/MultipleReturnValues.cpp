//===- MultipleReturnValues.cpp - getresult and returns of several values -===//

#include "velmor/IR/MultipleReturnValues.h"
#include "velmor/Bitcode/DialectMap.h"
#include "velmor/IR/StructAlignment.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Metadata.h"

using namespace llvm;
using namespace velmor;

/// True when \p RI returns a structure without padding elements built from
/// undef by one insertion per element, each link used only by the next: the
/// form scalar replacement leaves for a structure returned by value.
static bool returnsWholeInsertChain(const ReturnInst &RI) {
  const Value *Returned = RI.getReturnValue();
  auto *STy = dyn_cast_or_null<StructType>(Returned ? Returned->getType()
                                                    : nullptr);
  if (!STy || getAlignedStructInfo(STy))
    return false;
  SmallVector<bool, 4> Set(STy->getNumElements(), false);
  while (const auto *IVI = dyn_cast<InsertValueInst>(Returned)) {
    if (IVI->getNumIndices() != 1 || Set[IVI->getIndices()[0]] ||
        !IVI->hasOneUse())
      return false;
    Set[IVI->getIndices()[0]] = true;
    Returned = IVI->getAggregateOperand();
  }
  return isa<UndefValue>(Returned) && !is_contained(Set, false);
}

bool velmor::isMultipleValueReturn(const ReturnInst &RI) {
  return RI.getMetadata(dialect::MultiValueRetKind) != nullptr ||
         returnsWholeInsertChain(RI);
}

void velmor::getReturnValues(const ReturnInst &RI,
                             SmallVectorImpl<Value *> &Vals) {
  Value *Returned = RI.getReturnValue();
  if (!isMultipleValueReturn(RI)) {
    if (Returned)
      Vals.push_back(Returned);
    return;
  }
  auto *STy = dyn_cast_or_null<StructType>(Returned ? Returned->getType()
                                                    : nullptr);
  if (!STy)
    VELMOR_INTERNAL_ERROR("Unknown instruction!");
  // Walked from the last insertion: an insertion of a field that a later
  // one overrides does not count. A field that no insertion sets (one that
  // folding found undefined) returns undef.
  const AlignedStructInfo *Info = getAlignedStructInfo(STy);
  unsigned NumFields = Info ? Info->Fields.size() : STy->getNumElements();
  SmallVector<Value *, 4> ByField(NumFields, nullptr);
  Value *Agg = Returned;
  while (auto *IVI = dyn_cast<InsertValueInst>(Agg)) {
    if (IVI->getNumIndices() != 1)
      VELMOR_INTERNAL_ERROR("Unknown instruction!");
    Value *&Slot = ByField[getFieldOfElementIndex(STy, IVI->getIndices()[0])];
    if (!Slot)
      Slot = IVI->getOperand(1);
    Agg = IVI->getAggregateOperand();
  }
  if (!isa<UndefValue>(Agg))
    VELMOR_INTERNAL_ERROR("Unknown instruction!");
  for (unsigned Field = 0; Field != NumFields; ++Field) {
    Value *V = ByField[Field];
    Vals.push_back(V ? V
                     : UndefValue::get(STy->getElementType(
                           getElementIndexOfField(STy, Field))));
  }
}

ReturnInst *velmor::createMultipleValueReturn(ArrayRef<Value *> Vals,
                                              BasicBlock *BB) {
  auto *STy = cast<StructType>(BB->getParent()->getReturnType());
  Value *Agg = UndefValue::get(STy);
  for (unsigned Field = 0; Field != Vals.size(); ++Field)
    Agg = InsertValueInst::Create(Agg, Vals[Field],
                                  {getElementIndexOfField(STy, Field)}, "",
                                  BB);
  ReturnInst *RI = ReturnInst::Create(BB->getContext(), Agg, BB);
  RI->setMetadata(dialect::MultiValueRetKind, MDNode::get(BB->getContext(), {}));
  return RI;
}

unsigned velmor::getGetResultField(const ExtractValueInst &EVI) {
  auto *STy = dyn_cast<StructType>(EVI.getAggregateOperand()->getType());
  if (!STy || EVI.getNumIndices() != 1)
    VELMOR_INTERNAL_ERROR("Unknown instruction!");
  return getFieldOfElementIndex(STy, EVI.getIndices()[0]);
}

ExtractValueInst *velmor::createGetResult(Value *Agg, unsigned Field,
                                          const Twine &Name,
                                          Instruction *InsertBefore) {
  auto *STy = cast<StructType>(Agg->getType());
  return ExtractValueInst::Create(Agg, {getElementIndexOfField(STy, Field)},
                                  Name, InsertBefore);
}
