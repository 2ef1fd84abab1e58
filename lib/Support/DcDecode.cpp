//===- DcDecode.cpp - Demangling assembler-level symbol names -------------===//
//
// Strips the symbol prefix of an assembler name ("_", or "$" with an
// optional bank digit) and demangles the rest. The prefixes "__$" and "$_$"
// mark special symbols whose first character is kept when they do not
// demangle.
//
//===----------------------------------------------------------------------===//

#include "velmor/Support/Demangle.h"

using namespace llvm;

namespace velmor {

int c_decode(StringRef Name, std::string &Result) {
  auto At = [&](size_t I) { return I < Name.size() ? Name[I] : '\0'; };
  size_t Start;
  bool Special = false;
  if (At(0) == '_') {
    Special = At(1) == '_' && At(2) == '$';
    Start = Special ? 3 : 1;
  } else if (At(0) == '$') {
    if (At(1) >= '1' && At(1) <= '3') {
      Start = 2;
    } else {
      Special = At(1) == '_' && At(2) == '$';
      Start = Special ? 3 : 1;
    }
  } else {
    Result = Name.str();
    return 1;
  }

  StringRef Rest = Name.substr(Start);
  std::string Decoded;
  bool Error = decode_identifier(Rest, Decoded);
  if (!Error && Decoded != Rest) {
    Result = std::move(Decoded);
    return 0;
  }
  if (!Special) {
    Result = Name.str();
    return 1;
  }
  // A special symbol that does not demangle reads as its first character
  // followed by the rest; only a malformed one counts as failed.
  Result = Name.substr(0, 1).str() + Rest.str();
  return Error ? 1 : 0;
}

} // namespace velmor
