//===- Demangle.h - Readable forms of mangled symbol names ------*- C++ -*-===//
//
// Demangles the symbol names of the C++ front end: names whose parts are
// separated by two underscores, length-prefixed class names, one-letter type
// codes with the family qualifiers, template argument lists and the prefixes
// of compiler-generated symbols. The debug-information writer uses it to name
// the global variables of C++ compilation units.
//
// The result is built in a growable string, so any name fits and the calls
// are reentrant; nesting is limited, so no input can exhaust the stack.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_SUPPORT_DEMANGLE_H
#define VELMOR_SUPPORT_DEMANGLE_H

#include "llvm/ADT/StringRef.h"

#include <string>

namespace velmor {

/// Demangles \p Id (an assembler name without its symbol prefix) into
/// \p Output. Returns true when the name is malformed or input is left
/// unread; \p Output then holds what was printed before the first error.
bool decode_identifier(llvm::StringRef Id, std::string &Output);

/// Demangles the assembler-level symbol \p Name into \p Result. Returns 0
/// when \p Result is a demangled name; otherwise non-zero, with \p Result
/// the unchanged name (for the three-character special prefixes, the first
/// character followed by the text after the prefix).
int c_decode(llvm::StringRef Name, std::string &Result);

} // namespace velmor

#endif // VELMOR_SUPPORT_DEMANGLE_H
