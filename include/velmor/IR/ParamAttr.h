//===- ParamAttr.h - The 32-bit attribute word ------------------*- C++ -*-===//
//
// Functions and parameters carry a 32-bit attribute word in the bitcode
// dialect: bits 0-20 are single attributes, bits 24-31 an alignment in plain
// bytes. In memory the word lives in LLVM's AttributeList: an attribute LLVM
// 14 has with the same meaning maps to it, every other bit to a string
// attribute "velmor-<name>" (the bitcode dialect's reader and writer do the
// conversion of whole attribute lists).
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_IR_PARAMATTR_H
#define VELMOR_IR_PARAMATTR_H

#include <string>

namespace llvm {
class Argument;
class Function;
} // namespace llvm

namespace velmor {

namespace ParamAttr {

enum Attributes : unsigned {
  None = 0,
  ZExt = 1u << 0,
  SExt = 1u << 1,
  NoReturn = 1u << 2,
  InReg = 1u << 3,
  StructRet = 1u << 4,
  NoUnwind = 1u << 5,
  NoAlias = 1u << 6,
  ByVal = 1u << 7,
  Nest = 1u << 8,
  ReadNone = 1u << 9,
  ReadOnly = 1u << 10,
  NoInline = 1u << 11,
  AlwaysInline = 1u << 12,
  InlineAsm = 1u << 13,
  NoUnionRef = 1u << 14,
  SuppressBody = 1u << 15,
  Volatile = 1u << 16,
  PageNo = 1u << 17,
  NoTailCallHazard = 1u << 18,
  Naked = 1u << 19,
  HasTry = 1u << 20,
  AlignmentMask = 0xFFu << 24
};

/// The alignment held in bits 24-31 of \p Word, in bytes (0: none).
inline unsigned getAlignment(unsigned Word) { return Word >> 24; }

/// The printed form of \p Word: the text of every set attribute, each
/// followed by a blank, then "align N " when an alignment is set.
std::string getAsString(unsigned Word);

/// The name of the string attribute that holds \p Bit in memory
/// ("velmor-inlineasm", ...). Every bit has one; LLVM's own attribute is
/// used instead where it means the same and is valid at that place.
std::string getStringAttrName(Attributes Bit);

} // namespace ParamAttr

/// True when function \p F has the function-level attribute \p Bit, held
/// either as LLVM 14's attribute of the same meaning or as the string
/// attribute.
bool hasFunctionAttr(const llvm::Function &F, ParamAttr::Attributes Bit);

/// True when the parameter has the volatile attribute.
bool hasVolatileAttr(const llvm::Argument &A);

/// Sets (true) or clears (false) the function's "no union reference"
/// attribute; every other attribute stays as it is.
void setHasNoUnionRef(llvm::Function &F, bool Value);

/// Sets or clears the function's "no tail-call hazard" attribute.
void setHasNoTailCallHazard(llvm::Function &F, bool Value);

} // namespace velmor

#endif // VELMOR_IR_PARAMATTR_H
