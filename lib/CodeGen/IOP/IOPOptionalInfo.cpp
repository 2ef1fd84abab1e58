//===- IOPOptionalInfo.cpp - One block of the "$iop" section --------------===//

#include "velmor/CodeGen/IOP/IOPOptionalInfo.h"
#include "velmor/CodeGen/ELF/ELFWriter.h"
#include "velmor/CodeGen/IOP/IOPWriter.h"
#include "velmor/CodeGen/Mangler.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/GlobalValue.h"

using namespace llvm;
using namespace velmor;

IOPOptionalInfo::~IOPOptionalInfo() = default;

/// The ELF writer's current section; positions need one.
static const ELFWriter::ELFSection &currentSection(const IOPWriter &W) {
  const ELFWriter::ELFSection *S = W.getELFWriter().getCurrentSection();
  if (!S)
    VELMOR_INTERNAL_ERROR("カレントセクションが未設定");
  return *S;
}

uint32_t IOPOptionalInfo::getSectionNameIndex() const {
  return Writer->getOffsetInIOPStringInfo(currentSection(*Writer).Name);
}

uint32_t IOPOptionalInfo::getOffsetFromSectionTop() const {
  return currentSection(*Writer).Size;
}

uint32_t IOPOptionalInfo::getCurrentFunctionSize() const {
  return Writer->getELFWriter().getLastSymbol().Size;
}

uint32_t IOPOptionalInfo::getOffsetFromFunctionTopToCurrentInst() const {
  uint32_t Top = currentSection(*Writer).Size;
  return Top - Writer->getELFWriter().getLastSymbol().Value;
}

uint32_t IOPOptionalInfo::getSourceFileNameIndex() const {
  return Writer->getOffsetInIOPStringInfo(
      Writer->getELFWriter().getSourceFullPath());
}

uint32_t IOPOptionalInfo::getSymbolNameIndex(const GlobalValue &GV) const {
  return Writer->getOffsetInIOPStringInfo(
      Writer->getMangler().getValueName(&GV));
}

uint16_t IOPOptionalInfo::getTypeInfo(const GlobalValue &GV) const {
  return getTypeCode(GV.getValueType());
}

uint16_t IOPOptionalInfo::getTypeCode(Type *Ty) {
  uint16_t Array = 0;
  while (Ty->isArrayTy() || Ty->isVectorTy()) {
    Array = 0x0040;
    Ty = Ty->isArrayTy() ? Ty->getArrayElementType()
                         : cast<VectorType>(Ty)->getElementType();
  }
  switch (Ty->getTypeID()) {
  case Type::FunctionTyID:
    if (Array)
      VELMOR_INTERNAL_ERROR("不正な型情報");
    return 0x0400;
  case Type::IntegerTyID:
    switch (Ty->getIntegerBitWidth()) {
    case 8:
      return Array | 0x0001;
    case 16:
      return Array | 0x0002;
    case 32:
      return Array | 0x0004;
    case 64:
      return Array | 0x2000;
    default:
      VELMOR_INTERNAL_ERROR("整数型のビットサイズが不正");
    }
  case Type::FloatTyID:
    return Array | 0x0008;
  case Type::DoubleTyID:
    return Array | 0x0010;
  case Type::PointerTyID:
    return Array | 0x0020;
  case Type::StructTyID:
    return Array | 0x0080;
  // The dialect's 16-bit floating-point type has no code of its own; a valid
  // program that defines such a variable must not stop.
  case Type::HalfTyID:
    return Array;
  default:
    VELMOR_INTERNAL_ERROR("不正な型情報");
  }
}
