//===- Mangler.h - Assembler names of globals -------------------*- C++ -*-===//
//
// Gives every global value its assembler name: the global prefix followed
// by the IR name, with the characters the assembler does not accept escaped
// as "_" and two hexadecimal digits and "_". A name beginning with "\1" is
// used verbatim, without prefix; an unnamed global gets a numbered name.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_MANGLER_H
#define VELMOR_CODEGEN_MANGLER_H

#include "llvm/ADT/DenseMap.h"

#include <string>

namespace llvm {
class GlobalValue;
} // namespace llvm

namespace velmor {

class Mangler {
  std::string Prefix;
  bool DotIsAcceptable = true;
  llvm::DenseMap<const llvm::GlobalValue *, unsigned> AnonymousIDs;

public:
  explicit Mangler(const char *Prefix) : Prefix(Prefix ? Prefix : "") {}

  /// Whether "." may stand in an assembler name unescaped.
  void setDotIsAcceptable(bool V) { DotIsAcceptable = V; }

  std::string getValueName(const llvm::GlobalValue *GV);
  /// \p Name with the prefix and the escapes.
  std::string makeNameProper(const std::string &Name) const;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_MANGLER_H
