//===- VektOpcodeClasses.cpp - Opcode classes by name ---------------------===//

#include "VektOpcodeClasses.h"

#include "llvm/MC/MCInstrInfo.h"

#include <regex>
#include <vector>

using namespace llvm;

BitVector velmor::opcodesMatching(const MCInstrInfo &MII,
                                  ArrayRef<const char *> Patterns) {
  std::vector<std::regex> Rules;
  for (const char *P : Patterns)
    Rules.emplace_back(P, std::regex::ECMAScript | std::regex::optimize);
  BitVector Set(MII.getNumOpcodes());
  for (unsigned Op = 0, E = MII.getNumOpcodes(); Op != E; ++Op) {
    std::string Name = MII.getName(Op).str();
    for (const std::regex &R : Rules)
      if (std::regex_match(Name, R)) {
        Set.set(Op);
        break;
      }
  }
  return Set;
}
