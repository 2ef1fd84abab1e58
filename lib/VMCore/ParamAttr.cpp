//===- ParamAttr.cpp - The 32-bit attribute word --------------------------===//

#include "velmor/IR/ParamAttr.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/IR/Function.h"

using namespace llvm;
using namespace velmor;

namespace {

struct BitInfo {
  ParamAttr::Attributes Bit;
  const char *Name;   ///< the attribute's name
  bool Printed;       ///< whether getAsString shows it
  /// LLVM 14's function attribute of the same meaning, or None.
  Attribute::AttrKind FnKind;
};

/// The single-bit attributes in printing order.
const BitInfo Bits[] = {
    {ParamAttr::ZExt, "zeroext", true, Attribute::None},
    {ParamAttr::SExt, "signext", true, Attribute::None},
    {ParamAttr::NoReturn, "noreturn", true, Attribute::NoReturn},
    {ParamAttr::NoUnwind, "nounwind", true, Attribute::NoUnwind},
    {ParamAttr::InReg, "inreg", true, Attribute::None},
    {ParamAttr::NoAlias, "noalias", true, Attribute::None},
    {ParamAttr::StructRet, "sret", true, Attribute::None},
    {ParamAttr::ByVal, "byval", true, Attribute::None},
    {ParamAttr::Nest, "nest", true, Attribute::None},
    {ParamAttr::ReadNone, "readnone", true, Attribute::ReadNone},
    {ParamAttr::ReadOnly, "readonly", true, Attribute::ReadOnly},
    {ParamAttr::NoInline, "noinline", true, Attribute::NoInline},
    {ParamAttr::AlwaysInline, "alwaysinline", true, Attribute::AlwaysInline},
    {ParamAttr::InlineAsm, "inlineasm", true, Attribute::None},
    {ParamAttr::NoUnionRef, "nounionref", true, Attribute::None},
    {ParamAttr::SuppressBody, "suppressbody", true, Attribute::None},
    {ParamAttr::Volatile, "volatile", true, Attribute::None},
    {ParamAttr::PageNo, "pageno", true, Attribute::None},
    {ParamAttr::NoTailCallHazard, "notailcallhazard", false, Attribute::None},
    {ParamAttr::Naked, "naked", true, Attribute::Naked},
    {ParamAttr::HasTry, "hastry", true, Attribute::None},
};

const BitInfo *findBit(ParamAttr::Attributes Bit) {
  for (const BitInfo &Info : Bits)
    if (Info.Bit == Bit)
      return &Info;
  return nullptr;
}

void setStringFnAttr(Function &F, ParamAttr::Attributes Bit, bool Value) {
  std::string Name = ParamAttr::getStringAttrName(Bit);
  if (Value)
    F.addFnAttr(Name);
  else
    F.removeFnAttr(Name);
}

} // end anonymous namespace

std::string ParamAttr::getAsString(unsigned Word) {
  std::string Result;
  for (const BitInfo &Info : Bits)
    if ((Word & Info.Bit) && Info.Printed) {
      Result += Info.Name;
      Result += ' ';
    }
  if (unsigned Align = getAlignment(Word))
    Result += "align " + utostr(Align) + " ";
  return Result;
}

std::string ParamAttr::getStringAttrName(Attributes Bit) {
  const BitInfo *Info = findBit(Bit);
  return Info ? std::string("velmor-") + Info->Name : std::string();
}

bool velmor::hasFunctionAttr(const Function &F, ParamAttr::Attributes Bit) {
  const BitInfo *Info = findBit(Bit);
  if (!Info)
    return false;
  if (Info->FnKind != Attribute::None && F.hasFnAttribute(Info->FnKind))
    return true;
  return F.hasFnAttribute(ParamAttr::getStringAttrName(Bit));
}

bool velmor::hasVolatileAttr(const Argument &A) {
  return A.getParent()->getAttributes().hasParamAttr(
      A.getArgNo(), ParamAttr::getStringAttrName(ParamAttr::Volatile));
}

void velmor::setHasNoUnionRef(Function &F, bool Value) {
  setStringFnAttr(F, ParamAttr::NoUnionRef, Value);
}

void velmor::setHasNoTailCallHazard(Function &F, bool Value) {
  setStringFnAttr(F, ParamAttr::NoTailCallHazard, Value);
}
