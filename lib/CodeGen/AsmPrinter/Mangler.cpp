//===- Mangler.cpp - Assembler names of globals ---------------------------===//

#include "velmor/CodeGen/Mangler.h"

#include "llvm/IR/GlobalValue.h"

using namespace llvm;
using namespace velmor;

static const char HexDigits[] = "0123456789ABCDEF";

std::string Mangler::makeNameProper(const std::string &Name) const {
  if (!Name.empty() && Name[0] == '\1')
    return Name.substr(1);
  std::string Result = Prefix;
  for (unsigned char C : Name) {
    bool Acceptable = isalnum(C) || C == '_' || C == '$' ||
                      (C == '.' && DotIsAcceptable);
    if (Acceptable) {
      Result += C;
      continue;
    }
    Result += '_';
    Result += HexDigits[C >> 4];
    Result += HexDigits[C & 15];
    Result += '_';
  }
  return Result;
}

std::string Mangler::getValueName(const GlobalValue *GV) {
  if (GV->hasName())
    return makeNameProper(GV->getName().str());
  auto It = AnonymousIDs.try_emplace(GV, AnonymousIDs.size()).first;
  return makeNameProper("__unnamed_" + std::to_string(It->second));
}
