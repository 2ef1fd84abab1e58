//===- Intrinsics.h - The intrinsic catalogue -------------------*- C++ -*-===//
//
// Every intrinsic function both programs know: its identifier, name, function
// type and function attributes. The tables are generated at build time from
// lib/VMCore/Intrinsics/Intrinsics.desc; the operations here are pure
// functions over them.
//
// Identifiers are dense in catalogue order and live only inside one run; files
// name intrinsics by name. They are independent of LLVM 14's own
// llvm::Intrinsic::ID: code generation sees ours through
// VelmorTargetIntrinsicInfo, above llvm::Intrinsic::num_intrinsics.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_IR_INTRINSICS_H
#define VELMOR_IR_INTRINSICS_H

#include "llvm/ADT/ArrayRef.h"
#include "llvm/ADT/StringRef.h"
#include "llvm/IR/Attributes.h"
#include <string>

namespace llvm {
class Function;
class FunctionType;
class LLVMContext;
class Module;
class Type;
class Value;
} // namespace llvm

namespace velmor {
namespace Intrinsic {

/// The identifiers; an enumerator is the name after "llvm." with "." replaced
/// by "_" (vacopy, vaend and vastart for the variable-argument intrinsics).
enum ID : unsigned {
  not_intrinsic = 0,
#include "velmor/IR/IntrinsicEnums.inc"
  num_intrinsics
};

/// The function-attribute bits of the catalogue, at their places in the
/// bitcode dialect's attribute word.
enum AttributeBits : unsigned {
  AttrNoReturn = 1u << 2,
  AttrNoUnwind = 1u << 5,
  AttrReadNone = 1u << 9,
  AttrReadOnly = 1u << 10
};

/// How an intrinsic's type and name are completed by the caller's types.
enum OverloadKind : unsigned {
  NotOverloaded = 0,
  OverloadInteger = 1,     ///< one integer type (scalar or vector)
  OverloadFloat = 2,       ///< one floating-point type (scalar or vector)
  OverloadTwoIntegers = 3  ///< two integer types
};

/// The identifier that \p Name denotes, not_intrinsic when it denotes none.
/// A name beginning with "llvm." that matches no entry is an internal error
/// unless \p Quiet or LLVM 14 itself knows the name.
ID lookupIntrinsicID(llvm::StringRef Name, bool Quiet);

/// The name of \p Id, completed by "." and the value-type name of every
/// non-null entry of \p Tys. An identifier above the catalogue is an internal
/// error.
std::string getName(ID Id, llvm::ArrayRef<llvm::Type *> Tys = {});

/// The value-type name of \p Ty ("i32", "f32", "bf16", "v4i32", ...). A type
/// that has none (pointer, structure, ...) is an internal error.
std::string getValueTypeName(llvm::Type *Ty);

/// The function type of \p Id with the overload types \p Tys. Identifier 0,
/// an identifier above the catalogue and a place kept for a host target
/// family are internal errors.
llvm::FunctionType *getType(llvm::LLVMContext &Context, ID Id,
                            llvm::ArrayRef<llvm::Type *> Tys = {});

/// The attribute bits of \p Id: nounwind, plus readnone, readonly or
/// noreturn. Unknown identifiers get nounwind alone.
unsigned getAttributeBits(ID Id);

/// The attribute list of \p Id: getAttributeBits at the function index.
llvm::AttributeList getParamAttrs(llvm::LLVMContext &Context, ID Id);

/// The declaration of \p Id with the overload types \p Tys in \p M, created
/// when absent, under the name and with the attributes the bitcode reader
/// would give it (a name LLVM 14 claims with another type is prefixed, see
/// velmor/Bitcode/DialectMap.h). A local global holding the name is renamed
/// out of the way; a global of the name with another type or kind is an
/// internal error.
llvm::Function *getDeclaration(llvm::Module *M, ID Id,
                               llvm::ArrayRef<llvm::Type *> Tys = {});

OverloadKind getOverloadKind(ID Id);

/// The number of overload types \p Id takes (0, 1 or 2).
unsigned getNumOverloadTypes(ID Id);

inline bool isOverloaded(ID Id) {
  return getOverloadKind(Id) != NotOverloaded;
}

/// True for the places that the catalogue keeps for the intrinsics of the
/// host's own target families (PowerPC, Cell SPU, X86): they have a
/// number but no description, and no name matches them.
bool isReserved(ID Id);

} // namespace Intrinsic

/// The catalogue identifier of \p F. The bitcode reader's in-memory spelling
/// of a dialect name that LLVM 14 claims otherwise ("velmor.llvm.X") denotes
/// the intrinsic "llvm.X"; functions that LLVM 14 itself knows are never
/// reported unknown.
Intrinsic::ID getIntrinsicID(const llvm::Function &F, bool Quiet = false);

/// The catalogue identifier of the function that the call \p V names
/// directly (no look through casts); not_intrinsic for any other value and
/// for a function outside the catalogue.
Intrinsic::ID getCalledIntrinsicID(const llvm::Value *V);

} // namespace velmor

#endif // VELMOR_IR_INTRINSICS_H
