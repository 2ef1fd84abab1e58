//===- StructAlignment.cpp - Structure types with an alignment value ------===//

#include "velmor/IR/StructAlignment.h"
#include "velmor/Support/ErrorHandling.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/IR/DataLayout.h"
#include "llvm/IR/DerivedTypes.h"
#include <algorithm>
#include <map>
#include <string>
#include <tuple>

using namespace llvm;
using namespace velmor;

namespace {

using StructKey = std::tuple<std::vector<Type *>, bool, unsigned, std::string>;

struct ContextTable {
  std::map<StructKey, StructType *> Types;
  DenseMap<const StructType *, AlignedStructInfo> Infos;
};

/// The side tables of all contexts; never destroyed, entries of a context
/// are dropped by forgetAlignedStructTypes.
std::map<const LLVMContext *, ContextTable> &getTables() {
  static auto *Tables = new std::map<const LLVMContext *, ContextTable>();
  return *Tables;
}

uint64_t roundUp(uint64_t Value, uint64_t Align) {
  return (Value + Align - 1) / Align * Align;
}

/// True when LLVM lays the literal structure out exactly as \p L.
bool sameAsLLVM(StructType *Literal, const DialectStructLayout &L,
                const DataLayout &DL, bool CompareAlignment) {
  const StructLayout *SL = DL.getStructLayout(Literal);
  for (unsigned I = 0, E = L.Offsets.size(); I != E; ++I)
    if (SL->getElementOffset(I) != L.Offsets[I])
      return false;
  if (SL->getSizeInBytes() != L.Size)
    return false;
  return !CompareAlignment || SL->getAlignment().value() == L.Alignment;
}

} // end anonymous namespace

const AlignedStructInfo *
velmor::getAlignedStructInfo(const StructType *STy) {
  auto &Tables = getTables();
  auto It = Tables.find(&STy->getContext());
  if (It == Tables.end())
    return nullptr;
  auto InfoIt = It->second.Infos.find(STy);
  return InfoIt == It->second.Infos.end() ? nullptr : &InfoIt->second;
}

unsigned velmor::getStructAlignmentValue(const StructType *STy) {
  const AlignedStructInfo *Info = getAlignedStructInfo(STy);
  return Info ? Info->AlignmentValue : 0;
}

unsigned velmor::getElementIndexOfField(const StructType *STy,
                                        unsigned Field) {
  if (const AlignedStructInfo *Info = getAlignedStructInfo(STy)) {
    if (Field >= Info->ElementIndex.size())
      VELMOR_INTERNAL_ERROR("Element number out of range!");
    return Info->ElementIndex[Field];
  }
  if (Field >= STy->getNumElements())
    VELMOR_INTERNAL_ERROR("Element number out of range!");
  return Field;
}

unsigned velmor::getFieldOfElementIndex(const StructType *STy,
                                        unsigned Element) {
  if (const AlignedStructInfo *Info = getAlignedStructInfo(STy)) {
    for (unsigned F = 0, E = Info->ElementIndex.size(); F != E; ++F)
      if (Info->ElementIndex[F] == Element)
        return F;
    VELMOR_INTERNAL_ERROR("Element number out of range!");
  }
  if (Element >= STy->getNumElements())
    VELMOR_INTERNAL_ERROR("Element number out of range!");
  return Element;
}

unsigned velmor::getDialectABIAlignment(Type *Ty, const DataLayout &DL) {
  if (auto *STy = dyn_cast<StructType>(Ty))
    if (const AlignedStructInfo *Info = getAlignedStructInfo(STy))
      return Info->Layout.Alignment;
  if (auto *ATy = dyn_cast<ArrayType>(Ty))
    return getDialectABIAlignment(ATy->getElementType(), DL);
  return DL.getABITypeAlign(Ty).value();
}

uint64_t velmor::getDialectAllocSize(Type *Ty, const DataLayout &DL) {
  if (auto *STy = dyn_cast<StructType>(Ty))
    if (const AlignedStructInfo *Info = getAlignedStructInfo(STy))
      return Info->Layout.Size;
  if (auto *ATy = dyn_cast<ArrayType>(Ty))
    return ATy->getNumElements() *
           getDialectAllocSize(ATy->getElementType(), DL);
  return DL.getTypeAllocSize(Ty).getFixedSize();
}

DialectStructLayout velmor::computeDialectLayout(ArrayRef<Type *> Fields,
                                                 bool Packed,
                                                 unsigned AlignmentValue,
                                                 const DataLayout &DL) {
  DialectStructLayout L;
  uint64_t StructAlign = AlignmentValue;
  uint64_t Offset = 0;
  for (Type *Ty : Fields) {
    uint64_t FieldAlign = getDialectABIAlignment(Ty, DL);
    // A packed structure with alignment value 0 would align its fields to
    // 0; they are laid out byte-aligned instead.
    if (Packed)
      FieldAlign = std::max<uint64_t>(std::min(FieldAlign, StructAlign), 1);
    StructAlign = std::max(StructAlign, FieldAlign);
    Offset = roundUp(Offset, FieldAlign);
    L.Offsets.push_back(Offset);
    Offset += getDialectAllocSize(Ty, DL);
  }
  L.Alignment = StructAlign ? unsigned(StructAlign) : 1;
  L.Size = roundUp(Offset, L.Alignment);
  return L;
}

StructType *velmor::getAlignedStructType(LLVMContext &Ctx,
                                         ArrayRef<Type *> Fields, bool Packed,
                                         unsigned AlignmentValue,
                                         const DataLayout &DL) {
  DialectStructLayout L =
      computeDialectLayout(Fields, Packed, AlignmentValue, DL);
  StructType *Literal = StructType::get(Ctx, Fields, Packed);
  if (AlignmentValue == 0 && sameAsLLVM(Literal, L, DL, true))
    return Literal;

  ContextTable &Table = getTables()[&Ctx];
  StructKey Key(Fields.vec(), Packed, AlignmentValue,
                DL.getStringRepresentation());
  auto Found = Table.Types.find(Key);
  if (Found != Table.Types.end())
    return Found->second;

  AlignedStructInfo Info;
  Info.Fields = Fields.vec();
  Info.Packed = Packed;
  Info.AlignmentValue = AlignmentValue;
  Info.Layout = L;

  StructType *STy = StructType::create(Ctx, "velmor.struct");
  if (sameAsLLVM(Literal, L, DL, false)) {
    STy->setBody(Fields, Packed);
    for (unsigned I = 0, E = Fields.size(); I != E; ++I)
      Info.ElementIndex.push_back(I);
  } else {
    // Place every field at its dialect offset with explicit padding.
    SmallVector<Type *, 16> Body;
    Type *I8 = Type::getInt8Ty(Ctx);
    uint64_t End = 0;
    for (unsigned I = 0, E = Fields.size(); I != E; ++I) {
      if (L.Offsets[I] > End)
        Body.push_back(ArrayType::get(I8, L.Offsets[I] - End));
      Info.ElementIndex.push_back(Body.size());
      Body.push_back(Fields[I]);
      End = L.Offsets[I] + DL.getTypeAllocSize(Fields[I]).getFixedSize();
    }
    if (L.Size > End)
      Body.push_back(ArrayType::get(I8, L.Size - End));
    STy->setBody(Body, /*isPacked=*/true);
  }
  Table.Types.emplace(std::move(Key), STy);
  Table.Infos.try_emplace(STy, std::move(Info));
  return STy;
}

void velmor::forgetAlignedStructTypes(LLVMContext &Ctx) {
  getTables().erase(&Ctx);
}
