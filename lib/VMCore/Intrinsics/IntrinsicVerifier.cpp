//===- IntrinsicVerifier.cpp - Declarations against the catalogue ---------===//
//
// The catalogue's prototype check: the declared type against the catalogue's
// (a pointer position takes any pointer, an overload position any type of
// its kind, a repeated overload position the same type), the mangled name of
// an overloaded intrinsic, and the function attributes.
//
//===----------------------------------------------------------------------===//

#include "velmor/IR/IntrinsicVerifier.h"
#include "velmor/Bitcode/DialectMap.h"
#include "velmor/IR/Intrinsics.h"

#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Intrinsics.h"
#include "llvm/IR/Module.h"
#include "llvm/Support/raw_ostream.h"

using namespace llvm;

namespace velmor {

namespace {

/// The catalogue's attribute bits that \p F carries, natively or, where the
/// reader keeps a call alive, as the string attribute "velmor-<name>".
unsigned getCatalogueAttributeBits(const Function &F) {
  static const struct {
    unsigned Bit;
    Attribute::AttrKind Kind;
    const char *StringForm;
  } Bits[] = {
      {Intrinsic::AttrNoUnwind, Attribute::NoUnwind, "velmor-nounwind"},
      {Intrinsic::AttrReadNone, Attribute::ReadNone, "velmor-readnone"},
      {Intrinsic::AttrReadOnly, Attribute::ReadOnly, "velmor-readonly"},
      {Intrinsic::AttrNoReturn, Attribute::NoReturn, "velmor-noreturn"},
  };
  unsigned Result = 0;
  for (const auto &B : Bits)
    if (F.hasFnAttribute(B.Kind) || F.hasFnAttribute(B.StringForm))
      Result |= B.Bit;
  return Result;
}

/// Named, bodiless structure types that stand for the overload types while
/// the catalogue's type is compared with a declaration.
Type *getPlaceholder(LLVMContext &C, unsigned Index) {
  std::string Name = "velmor.intrinsic.any" + std::to_string(Index);
  if (StructType *ST = StructType::getTypeByName(C, Name))
    return ST;
  return StructType::create(C, Name);
}

class DeclarationChecker {
public:
  DeclarationChecker(const Function &F, Intrinsic::ID Id)
      : F(F), Id(Id), Kind(Intrinsic::getOverloadKind(Id)) {}

  /// The reason \p F is broken, empty when it is sound.
  std::string check(IntrinsicCheck What) {
    LLVMContext &C = F.getContext();
    Type *Placeholders[] = {getPlaceholder(C, 0), getPlaceholder(C, 1)};
    FunctionType *Expected = Intrinsic::getType(C, Id, Placeholders);
    FunctionType *Declared = F.getFunctionType();

    if (Expected->getNumParams() != Declared->getNumParams())
      return "Intrinsic prototype has incorrect number of arguments!";
    if (Expected->isVarArg() != Declared->isVarArg())
      return Declared->isVarArg()
                 ? "Intrinsic was not defined with variable arguments!"
                 : "Intrinsic requires a variable argument list!";
    std::string Reason = checkPosition(Expected->getReturnType(),
                                       Declared->getReturnType(), 0);
    for (unsigned I = 0, E = Expected->getNumParams(); Reason.empty() && I != E;
         ++I)
      Reason = checkPosition(Expected->getParamType(I),
                             Declared->getParamType(I), I + 1);
    if (!Reason.empty())
      return Reason;

    if (Kind != Intrinsic::NotOverloaded &&
        getDialectName() !=
            Intrinsic::getName(Id, makeArrayRef(Overloads,
                                                Intrinsic::getNumOverloadTypes(
                                                    Id))))
      return "Intrinsic name not mangled correctly for type arguments!";

    if (What == IntrinsicCheck::Full &&
        getCatalogueAttributeBits(F) != Intrinsic::getAttributeBits(Id))
      return "Intrinsic has wrong parameter attributes!";
    return "";
  }

private:
  StringRef getDialectName() const {
    StringRef Name = F.getName();
    Name.consume_front(dialect::RenamedIntrinsicPrefix);
    return Name;
  }

  static std::string describe(unsigned Position) {
    if (Position == 0)
      return "Intrinsic result type";
    return "Intrinsic parameter #" + std::to_string(Position - 1);
  }

  /// Compares one position; \p Position 0 is the result, N parameter N-1.
  std::string checkPosition(Type *Expected, Type *Declared, unsigned Position) {
    if (auto *PT = dyn_cast<PointerType>(Expected)) {
      if (!Declared->isPointerTy())
        return describe(Position) +
               " is not a pointer and a pointer is required.";
      Type *Pointee = PT->getPointerElementType();
      if (overloadIndex(Pointee) < 0)
        return "";
      return checkOverload(overloadIndex(Pointee),
                           Declared->getPointerElementType(), Position);
    }
    if (overloadIndex(Expected) >= 0)
      return checkOverload(overloadIndex(Expected), Declared, Position);
    if (Expected != Declared)
      return describe(Position) + " is of wrong type.";
    return "";
  }

  int overloadIndex(Type *Ty) const {
    auto *ST = dyn_cast<StructType>(Ty);
    if (!ST || !ST->hasName())
      return -1;
    StringRef Name = ST->getName();
    if (Name == "velmor.intrinsic.any0")
      return 0;
    if (Name == "velmor.intrinsic.any1")
      return 1;
    return -1;
  }

  std::string checkOverload(int Index, Type *Declared, unsigned Position) {
    if (Overloads[Index])
      return Overloads[Index] == Declared
                 ? ""
                 : describe(Position) + " does not match the overload type.";
    Type *Scalar = Declared->getScalarType();
    bool IsVector = isa<FixedVectorType>(Declared);
    bool IsScalar = Declared->isIntegerTy() || Declared->isFloatingPointTy();
    if (!IsVector && !IsScalar)
      Scalar = nullptr;
    if (Kind == Intrinsic::OverloadFloat) {
      if (!Scalar || !Scalar->isFloatingPointTy())
        return describe(Position) + " is not a floating-point type.";
    } else if (!Scalar || !Scalar->isIntegerTy()) {
      return describe(Position) + " is not an integer type.";
    }
    Overloads[Index] = Declared;
    return "";
  }

  const Function &F;
  Intrinsic::ID Id;
  Intrinsic::OverloadKind Kind;
  Type *Overloads[2] = {nullptr, nullptr};
};

} // namespace

bool verifyIntrinsicDeclaration(const Function &F, raw_ostream *OS,
                                IntrinsicCheck What) {
  // LLVM 14's own intrinsics are checked by LLVM's verifier.
  if (F.getIntrinsicID() != llvm::Intrinsic::not_intrinsic)
    return false;
  Intrinsic::ID Id =
      getIntrinsicID(F, /*Quiet=*/What == IntrinsicCheck::Prototype);
  if (Id == Intrinsic::not_intrinsic)
    return false;
  std::string Reason = DeclarationChecker(F, Id).check(What);
  if (Reason.empty())
    return false;
  if (OS) {
    *OS << Reason << '\n';
    F.printAsOperand(*OS, /*PrintType=*/true, F.getParent());
    *OS << '\n';
  }
  return true;
}

bool verifyIntrinsicDeclarations(const Module &M, raw_ostream *OS,
                                 IntrinsicCheck What) {
  bool Broken = false;
  for (const Function &F : M)
    Broken |= verifyIntrinsicDeclaration(F, OS, What);
  return Broken;
}

} // namespace velmor
