//===- Intrinsics.cpp - Lookup, names, types and declarations -------------===//
//
// The catalogue's operations over the generated constant tables.
//
//===----------------------------------------------------------------------===//

#include "velmor/IR/Intrinsics.h"
#include "velmor/Bitcode/DialectMap.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Intrinsics.h"
#include "llvm/IR/Module.h"

#include <algorithm>
#include <cstdint>

using namespace llvm;

namespace velmor {

namespace {

/// One distinct type of the catalogue's signatures.
struct TypeDesc {
  enum Kind : uint8_t {
    Void,
    Integer,     // A: bit width
    Float,
    Double,
    BFloat,
    EmptyStruct, // the anonymous, not packed {}
    Pointer,     // A: pointee type index; address space 0
    Vector,      // A: element type index, B: element count
    Overload     // A: 0 for any0, 1 for any1
  };
  Kind K;
  uint16_t A;
  uint16_t B;
};

/// Marks the places without a description in IntrinsicDesc::Signature.
constexpr uint16_t NoSignature = 0xFFFF;

/// One identifier's description. A signature is, at its offset in
/// SignatureTable: the variable-argument flag, the parameter count, the
/// result type index and the parameter type indices.
struct IntrinsicDesc {
  uint16_t Signature;
  uint16_t Attributes;
  uint8_t Overload;
};

#include "IntrinsicTables.inc"

static_assert(array_lengthof(NameTable) == Intrinsic::num_intrinsics,
              "name table and enumeration disagree");
static_assert(array_lengthof(DescTable) == Intrinsic::num_intrinsics,
              "description table and enumeration disagree");

// The source positions that the catalogue's internal errors report.
constexpr const char *FunctionPath = "lib/VMCore/Function";
constexpr const char *TablePath = "build/include/llvm/Intrinsics";
constexpr const char *CastingPath = "include/llvm/Support/Casting";

StringRef nameOf(uint16_t Id) { return NameTable[Id]; }

/// Binary search for \p Name in a list of identifiers sorted by name.
unsigned findIn(ArrayRef<uint16_t> Sorted, StringRef Name) {
  const uint16_t *It = std::lower_bound(
      Sorted.begin(), Sorted.end(), Name,
      [](uint16_t Id, StringRef N) { return nameOf(Id) < N; });
  if (It != Sorted.end() && nameOf(*It) == Name)
    return *It;
  return 0;
}

Type *buildType(LLVMContext &C, uint16_t Index, ArrayRef<Type *> Tys) {
  const TypeDesc &D = TypeTable[Index];
  switch (D.K) {
  case TypeDesc::Void:
    return Type::getVoidTy(C);
  case TypeDesc::Integer:
    return IntegerType::get(C, D.A);
  case TypeDesc::Float:
    return Type::getFloatTy(C);
  case TypeDesc::Double:
    return Type::getDoubleTy(C);
  case TypeDesc::BFloat:
    return Type::getBFloatTy(C);
  case TypeDesc::EmptyStruct:
    return StructType::get(C, {}, /*isPacked=*/false);
  case TypeDesc::Pointer:
    return PointerType::get(buildType(C, D.A, Tys), 0);
  case TypeDesc::Vector:
    return FixedVectorType::get(buildType(C, D.A, Tys), D.B);
  case TypeDesc::Overload:
    // A caller that omits an overload type would leave the position empty;
    // refuse instead of building an ill-formed type.
    if (D.A >= Tys.size() || !Tys[D.A])
      VELMOR_INTERNAL_ERROR("Missing overload type for intrinsic!");
    return Tys[D.A];
  }
  VELMOR_INTERNAL_ERROR("Corrupt intrinsic type table!");
}

} // namespace

Intrinsic::ID Intrinsic::lookupIntrinsicID(StringRef Name, bool Quiet) {
  if (Name.size() <= 4 || Name[4] != '.' || !Name.startswith("llvm"))
    return not_intrinsic;
  if (Name.size() == 5 && !Quiet)
    InternalLogicalError("'llvm.' is an invalid intrinsic name!", FunctionPath,
                         646);

  if (unsigned Id = findIn(FixedByName, Name))
    return ID(Id);
  // An overloaded intrinsic matches its name followed by "." and anything.
  for (size_t Dot = Name.find('.', 5); Dot != StringRef::npos;
       Dot = Name.find('.', Dot + 1))
    if (unsigned Id = findIn(OverloadedByName, Name.take_front(Dot)))
      return ID(Id);

  // Names that LLVM 14 itself defines belong to LLVM's own tables.
  if (Quiet || llvm::Function::lookupIntrinsicID(Name) !=
                   llvm::Intrinsic::not_intrinsic)
    return not_intrinsic;
  InternalLogicalError("Invalid LLVM intrinsic name", FunctionPath, 652);
}

std::string Intrinsic::getValueTypeName(Type *Ty) {
  if (auto *VT = dyn_cast<FixedVectorType>(Ty)) {
    Type *Elt = VT->getElementType();
    if (Elt->isIntegerTy() || Elt->isFloatingPointTy())
      return "v" + std::to_string(VT->getNumElements()) +
             getValueTypeName(Elt);
  }
  if (Ty->isIntegerTy())
    return "i" + std::to_string(Ty->getIntegerBitWidth());
  switch (Ty->getTypeID()) {
  case Type::HalfTyID:
    return "f16";
  case Type::BFloatTyID:
    return "bf16";
  case Type::FloatTyID:
    return "f32";
  case Type::DoubleTyID:
    return "f64";
  case Type::X86_FP80TyID:
    return "f80";
  case Type::FP128TyID:
    return "f128";
  case Type::PPC_FP128TyID:
    return "ppcf128";
  default:
    break;
  }
  VELMOR_INTERNAL_ERROR("Unknown type!");
}

std::string Intrinsic::getName(ID Id, ArrayRef<Type *> Tys) {
  if (Id >= num_intrinsics)
    InternalLogicalError("Invalid intrinsic ID!", FunctionPath, 670);
  std::string Result = NameTable[Id].str();
  for (Type *Ty : Tys)
    if (Ty)
      Result += "." + getValueTypeName(Ty);
  return Result;
}

FunctionType *Intrinsic::getType(LLVMContext &Context, ID Id,
                                 ArrayRef<Type *> Tys) {
  if (Id == not_intrinsic || Id >= num_intrinsics ||
      DescTable[Id].Signature == NoSignature)
    InternalLogicalError("Invalid intrinsic!", TablePath, 22997);
  const uint16_t *Sig = &SignatureTable[DescTable[Id].Signature];
  bool IsVarArg = Sig[0];
  unsigned NumParams = Sig[1];
  Type *Result = buildType(Context, Sig[2], Tys);
  SmallVector<Type *, 8> Params;
  for (unsigned I = 0; I != NumParams; ++I)
    Params.push_back(buildType(Context, Sig[3 + I], Tys));
  return FunctionType::get(Result, Params, IsVarArg);
}

unsigned Intrinsic::getAttributeBits(ID Id) {
  if (Id >= num_intrinsics)
    return AttrNoUnwind;
  return DescTable[Id].Attributes;
}

AttributeList Intrinsic::getParamAttrs(LLVMContext &Context, ID Id) {
  unsigned Bits = getAttributeBits(Id);
  AttrBuilder B(Context);
  if (Bits & AttrNoUnwind)
    B.addAttribute(Attribute::NoUnwind);
  if (Bits & AttrReadNone)
    B.addAttribute(Attribute::ReadNone);
  if (Bits & AttrReadOnly)
    B.addAttribute(Attribute::ReadOnly);
  if (Bits & AttrNoReturn)
    B.addAttribute(Attribute::NoReturn);
  return AttributeList::get(Context, AttributeList::FunctionIndex, B);
}

Intrinsic::OverloadKind Intrinsic::getOverloadKind(ID Id) {
  if (Id >= num_intrinsics)
    return NotOverloaded;
  return OverloadKind(DescTable[Id].Overload);
}

unsigned Intrinsic::getNumOverloadTypes(ID Id) {
  switch (getOverloadKind(Id)) {
  case NotOverloaded:
    return 0;
  case OverloadTwoIntegers:
    return 2;
  default:
    return 1;
  }
}

bool Intrinsic::isReserved(ID Id) {
  return Id != not_intrinsic && Id < num_intrinsics &&
         DescTable[Id].Signature == NoSignature;
}

Function *Intrinsic::getDeclaration(Module *M, ID Id, ArrayRef<Type *> Tys) {
  LLVMContext &Context = M->getContext();
  FunctionType *FTy = getType(Context, Id, Tys);
  std::string CatalogueName = getName(Id, Tys);
  // In memory the intrinsic has the name and attributes the bitcode reader
  // gives it: a name LLVM 14 claims with another type is prefixed, and the
  // debug markers keep readnone and readonly in a form LLVM 14 does not act
  // on.
  std::string Name = dialect::getLLVM14FunctionName(CatalogueName, FTy, *M);
  AttributeList Attrs =
      dialect::isDebugMarkerName(CatalogueName)
          ? dialect::attributesFromDialect(Context, {{0, getAttributeBits(Id)}},
                                           FTy->getReturnType(),
                                           FTy->params(), /*KeepAlive=*/true)
          : getParamAttrs(Context, Id);

  auto Create = [&] {
    Function *F =
        Function::Create(FTy, GlobalValue::ExternalLinkage, Name, M);
    F->setAttributes(Attrs);
    return F;
  };

  GlobalValue *Existing = M->getNamedValue(Name);
  if (!Existing)
    return Create();
  if (Existing->hasLocalLinkage()) {
    // A local symbol is not the intrinsic: move it to a fresh unique name.
    Existing->setName("");
    Function *F = Create();
    Existing->setName(Name);
    return F;
  }
  auto *F = dyn_cast<Function>(Existing);
  if (!F || F->getFunctionType() != FTy)
    InternalLogicalError("cast<Ty>() argument of incompatible type!",
                         CastingPath, 313);
  return F;
}

Intrinsic::ID getIntrinsicID(const Function &F, bool Quiet) {
  if (!F.hasName())
    return Intrinsic::not_intrinsic;
  StringRef Name = F.getName();
  // The reader keeps a dialect intrinsic whose name LLVM 14 claims with
  // another type under a prefixed name; it is still our intrinsic.
  StringRef Dialect = Name;
  if (Dialect.consume_front(dialect::RenamedIntrinsicPrefix) &&
      Dialect.startswith("llvm."))
    Name = Dialect;
  else if (F.getIntrinsicID() != llvm::Intrinsic::not_intrinsic)
    Quiet = true;
  return Intrinsic::lookupIntrinsicID(Name, Quiet);
}

Intrinsic::ID getCalledIntrinsicID(const Value *V) {
  const auto *CI = dyn_cast<CallInst>(V);
  const Function *Callee = CI ? CI->getCalledFunction() : nullptr;
  return Callee ? getIntrinsicID(*Callee, /*Quiet=*/true)
                : Intrinsic::not_intrinsic;
}

} // namespace velmor
