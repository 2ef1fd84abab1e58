//===- PassTableParser.cpp - Pass names as command-line options -----------===//

#include "velmor/PassTable/PassTableParser.h"

#include <algorithm>

using namespace llvm;
using namespace velmor;

PassTableParser::~PassTableParser() { PassTable::get().removeListener(this); }

void PassTableParser::initialize() {
  cl::parser<const PassTableEntry *>::initialize();
  PassTable::get().addListener(this);
}

void PassTableParser::passRegistered(const PassTableEntry &Entry) {
  // Only a pass that can be made without arguments can be named.
  if (!Entry.Create)
    return;
  addLiteralOption(Entry.Name, &Entry, Entry.Description);
  // Keep the values sorted by name so that the help text does not depend on
  // the order in which the registrars ran.
  auto Pos = std::upper_bound(
      Values.begin(), Values.end() - 1, Values.back(),
      [](const OptionInfo &A, const OptionInfo &B) { return A.Name < B.Name; });
  std::rotate(Pos, Values.end() - 1, Values.end());
}
