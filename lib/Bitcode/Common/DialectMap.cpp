//===- DialectMap.cpp - Dialect features and their LLVM 14 forms ----------===//

#include "velmor/Bitcode/DialectMap.h"
#include "velmor/Bitcode/DialectCodes.h"

#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/StringSwitch.h"
#include "llvm/IR/Attributes.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Intrinsics.h"
#include "llvm/IR/Metadata.h"
#include "llvm/IR/Module.h"
#include "llvm/Support/MathExtras.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::bitc;

namespace {

/// Where a bit of slot 0 goes: to the function or to the return value.
enum class Place { Function, Value };

struct BitInfo {
  uint32_t Bit;
  const char *Name;
  Attribute::AttrKind Kind; // None: no LLVM 14 counterpart
  Place Slot0;
};

const BitInfo BitTable[] = {
    {ATTR_ZEXT, "zeroext", Attribute::ZExt, Place::Value},
    {ATTR_SEXT, "signext", Attribute::SExt, Place::Value},
    {ATTR_NORETURN, "noreturn", Attribute::NoReturn, Place::Function},
    {ATTR_INREG, "inreg", Attribute::InReg, Place::Value},
    {ATTR_SRET, "sret", Attribute::StructRet, Place::Value},
    {ATTR_NOUNWIND, "nounwind", Attribute::NoUnwind, Place::Function},
    {ATTR_NOALIAS, "noalias", Attribute::NoAlias, Place::Value},
    {ATTR_BYVAL, "byval", Attribute::ByVal, Place::Value},
    {ATTR_NEST, "nest", Attribute::Nest, Place::Value},
    {ATTR_READNONE, "readnone", Attribute::ReadNone, Place::Function},
    {ATTR_READONLY, "readonly", Attribute::ReadOnly, Place::Function},
    {ATTR_NOINLINE, "noinline", Attribute::NoInline, Place::Function},
    {ATTR_ALWAYSINLINE, "alwaysinline", Attribute::AlwaysInline,
     Place::Function},
    {ATTR_INLINEASM, "inlineasm", Attribute::None, Place::Function},
    {ATTR_NOUNIONREF, "nounionref", Attribute::None, Place::Function},
    {ATTR_SUPPRESSBODY, "suppressbody", Attribute::None, Place::Function},
    {ATTR_VOLATILE, "volatile", Attribute::None, Place::Value},
    {ATTR_PAGENO, "pageno", Attribute::None, Place::Function},
    {ATTR_NO_TAILCALL_HAZARD, "notailcallhazard", Attribute::None,
     Place::Function},
    {ATTR_NAKED, "naked", Attribute::Naked, Place::Function},
    {ATTR_HASTRY, "hastry", Attribute::None, Place::Function},
};

constexpr const char *StringAttrPrefix = "velmor-";
constexpr const char *AlignStringAttr = "velmor-align";

std::string stringAttrName(const char *Name) {
  return std::string(StringAttrPrefix) + Name;
}

/// Function attributes that LLVM 14 refuses together: the later one of a
/// pair stays a string attribute.
bool conflictsWithEarlier(Attribute::AttrKind Kind, const AttrBuilder &B) {
  switch (Kind) {
  case Attribute::ReadOnly:
    return B.contains(Attribute::ReadNone);
  case Attribute::AlwaysInline:
    return B.contains(Attribute::NoInline);
  default:
    return false;
  }
}

/// The place an attribute set stands for.
enum class Target { Fn, Ret, Param };

/// Adds the bits of \p Word meant for \p Where to \p B, for a value of
/// type \p Ty (null for the function itself or an unknown type).
void addBits(AttrBuilder &B, uint32_t Word, Type *Ty, Target Where,
             bool KeepAlive) {
  bool IsFunction = Where == Target::Fn;
  bool Slot0 = Where != Target::Param;
  AttributeMask Incompatible =
      Ty ? AttributeFuncs::typeIncompatible(Ty) : AttributeMask();
  for (const BitInfo &Info : BitTable) {
    if (!(Word & Info.Bit))
      continue;
    if (Slot0 && (Info.Slot0 == Place::Function) != IsFunction)
      continue;
    Attribute::AttrKind Kind = Info.Kind;
    bool Native = Kind != Attribute::None;
    if (Native && KeepAlive &&
        (Kind == Attribute::ReadNone || Kind == Attribute::ReadOnly))
      Native = false;
    if (Native &&
        !(Where == Target::Fn    ? Attribute::canUseAsFnAttr(Kind)
          : Where == Target::Ret ? Attribute::canUseAsRetAttr(Kind)
                                 : Attribute::canUseAsParamAttr(Kind)))
      Native = false;
    if (Native && Ty && Incompatible.contains(Kind))
      Native = false;
    if (Native && conflictsWithEarlier(Kind, B))
      Native = false;
    if (Native && (Kind == Attribute::ByVal || Kind == Attribute::StructRet)) {
      auto *PT = dyn_cast_or_null<PointerType>(Ty);
      Type *Pointee = PT ? PT->getPointerElementType() : nullptr;
      if (!Pointee || !Pointee->isSized())
        Native = false;
      else if (Kind == Attribute::ByVal)
        B.addByValAttr(Pointee);
      else
        B.addStructRetAttr(Pointee);
      if (Native)
        continue;
    }
    if (Native)
      B.addAttribute(Kind);
    else
      B.addAttribute(stringAttrName(Info.Name));
  }
  // The alignment byte belongs to the value (slot 0: the return value).
  uint32_t AlignBytes = Word >> ATTR_ALIGNMENT_SHIFT;
  if (AlignBytes == 0 || IsFunction)
    return;
  if (isPowerOf2_32(AlignBytes) && Ty && Ty->isPointerTy() &&
      !Incompatible.contains(Attribute::Alignment))
    B.addAlignmentAttr(Align(AlignBytes));
  else
    B.addAttribute(AlignStringAttr, std::to_string(AlignBytes));
}

/// The attribute word of one attribute set.
uint32_t wordOf(const AttributeSet &AS) {
  uint32_t Word = 0;
  for (const BitInfo &Info : BitTable) {
    if ((Info.Kind != Attribute::None && AS.hasAttribute(Info.Kind)) ||
        AS.hasAttribute(stringAttrName(Info.Name)))
      Word |= Info.Bit;
  }
  uint64_t AlignBytes = 0;
  if (MaybeAlign A = AS.getAlignment())
    AlignBytes = A->value();
  Attribute S = AS.getAttribute(AlignStringAttr);
  if (S.isValid())
    S.getValueAsString().getAsInteger(10, AlignBytes);
  Word |= uint32_t(AlignBytes & 0xFF) << ATTR_ALIGNMENT_SHIFT;
  return Word;
}

bool hasNumberedName(const Function *F, StringRef Base) {
  if (!F)
    return false;
  StringRef Name = F->getName();
  if (!Name.consume_front(Base))
    return false;
  if (Name.empty())
    return true;
  if (!Name.consume_front("."))
    return false;
  unsigned N;
  return !Name.getAsInteger(10, N);
}

} // namespace

unsigned dialect::getAccessFlags(const Instruction &I) {
  bool Volatile;
  if (auto *LI = dyn_cast<LoadInst>(&I))
    Volatile = LI->isVolatile();
  else if (auto *SI = dyn_cast<StoreInst>(&I))
    Volatile = SI->isVolatile();
  else
    return 0;
  unsigned Flags = Volatile ? unsigned(ACCESS_VOLATILE) : 0u;
  LLVMContext &Ctx = I.getContext();
  if (I.getMetadata(Ctx.getMDKindID(EvenAccessKind)))
    Flags |= ACCESS_EVENACCESS;
  if (I.getMetadata(Ctx.getMDKindID(TypeChangedKind)))
    Flags |= ACCESS_TYPECHANGED;
  return Flags;
}

void dialect::setAccessFlags(Instruction &I, unsigned Flags) {
  bool Volatile = Flags & ACCESS_VOLATILE;
  if (auto *LI = dyn_cast<LoadInst>(&I))
    LI->setVolatile(Volatile);
  else if (auto *SI = dyn_cast<StoreInst>(&I))
    SI->setVolatile(Volatile);
  else
    return;
  LLVMContext &Ctx = I.getContext();
  MDNode *Mark = MDNode::get(Ctx, None);
  I.setMetadata(Ctx.getMDKindID(EvenAccessKind),
                (Flags & ACCESS_EVENACCESS) ? Mark : nullptr);
  I.setMetadata(Ctx.getMDKindID(TypeChangedKind),
                (Flags & ACCESS_TYPECHANGED) ? Mark : nullptr);
}

bool dialect::isMallocFunction(const Function *F) {
  return hasNumberedName(F, MallocFunctionName);
}

bool dialect::isFreeFunction(const Function *F) {
  return hasNumberedName(F, FreeFunctionName);
}

bool dialect::isDialectHelperFunction(const Function &F) {
  return isMallocFunction(&F) || isFreeFunction(&F) ||
         F.getName() == UnwindFunctionName ||
         F.getName() == PersonalityFunctionName;
}

bool dialect::isDebugMarkerName(StringRef Name) {
  return StringSwitch<bool>(Name)
      .Cases("llvm.dbg.stoppoint", "llvm.dbg.func.start",
             "llvm.dbg.region.start", "llvm.dbg.region.end", "llvm.dbg.declare",
             true)
      .Default(false);
}

std::string dialect::getLLVM14FunctionName(StringRef Name, FunctionType *FTy,
                                           Module &M) {
  if (!Name.startswith("llvm."))
    return Name.str();
  Intrinsic::ID ID = Function::lookupIntrinsicID(Name);
  if (ID == Intrinsic::not_intrinsic)
    return Name.str();
  SmallVector<Intrinsic::IITDescriptor, 8> Table;
  Intrinsic::getIntrinsicInfoTableEntries(ID, Table);
  ArrayRef<Intrinsic::IITDescriptor> Rest = Table;
  SmallVector<Type *, 4> OverloadTys;
  bool Matches = Intrinsic::matchIntrinsicSignature(FTy, Rest, OverloadTys) ==
                     Intrinsic::MatchIntrinsicTypes_Match &&
                 !Intrinsic::matchIntrinsicVarArg(FTy->isVarArg(), Rest);
  if (Matches) {
    std::string Expected = Intrinsic::isOverloaded(ID)
                               ? Intrinsic::getName(ID, OverloadTys, &M, FTy)
                               : Intrinsic::getName(ID).str();
    if (Expected == Name)
      return Name.str();
  }
  return std::string(RenamedIntrinsicPrefix) + Name.str();
}

StringRef dialect::getDialectFunctionName(StringRef Name) {
  StringRef Rest = Name;
  if (Rest.consume_front(RenamedIntrinsicPrefix) && Rest.startswith("llvm."))
    return Rest;
  return Name;
}

const char *dialect::getAttributeBitName(uint32_t Bit) {
  for (const BitInfo &Info : BitTable)
    if (Info.Bit == Bit)
      return Info.Name;
  return nullptr;
}

AttributeList dialect::attributesFromDialect(LLVMContext &Ctx,
                                             ArrayRef<AttrSlot> Slots,
                                             Type *RetTy,
                                             ArrayRef<Type *> ParamTypes,
                                             bool KeepAlive) {
  AttrBuilder FnB(Ctx), RetB(Ctx);
  SmallVector<AttributeSet, 8> ParamSets;
  for (const AttrSlot &Slot : Slots) {
    if (Slot.first == 0) {
      addBits(FnB, Slot.second, nullptr, Target::Fn, KeepAlive);
      addBits(RetB, Slot.second, RetTy, Target::Ret, KeepAlive);
      continue;
    }
    unsigned ArgNo = Slot.first - 1;
    Type *Ty = ArgNo < ParamTypes.size() ? ParamTypes[ArgNo] : nullptr;
    AttrBuilder B(Ctx);
    addBits(B, Slot.second, Ty, Target::Param, KeepAlive);
    if (ParamSets.size() <= ArgNo)
      ParamSets.resize(ArgNo + 1);
    ParamSets[ArgNo] =
        ParamSets[ArgNo].addAttributes(Ctx, AttributeSet::get(Ctx, B));
  }
  return AttributeList::get(Ctx, AttributeSet::get(Ctx, FnB),
                            AttributeSet::get(Ctx, RetB), ParamSets);
}

SmallVector<dialect::AttrSlot, 4>
dialect::attributesToDialect(const AttributeList &AL) {
  SmallVector<AttrSlot, 4> Slots;
  uint32_t Slot0 = wordOf(AL.getFnAttrs()) | wordOf(AL.getRetAttrs());
  if (Slot0)
    Slots.push_back({0, Slot0});
  for (unsigned I = 0, E = AL.getNumAttrSets(); I + 2 < E; ++I)
    if (uint32_t Word = wordOf(AL.getParamAttrs(I)))
      Slots.push_back({I + 1, Word});
  return Slots;
}

Instruction::CastOps dialect::castFromDialect(Instruction::CastOps Opcode,
                                              Type *SrcTy, Type *DestTy) {
  if (Opcode == Instruction::BitCast && SrcTy->isPtrOrPtrVectorTy() &&
      DestTy->isPtrOrPtrVectorTy() &&
      SrcTy->getPointerAddressSpace() != DestTy->getPointerAddressSpace())
    return Instruction::AddrSpaceCast;
  return Opcode;
}
