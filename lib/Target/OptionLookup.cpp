//===- OptionLookup.cpp - Read options defined elsewhere -------------------===//

#include "velmor/Target/OptionLookup.h"

#include "llvm/Support/CommandLine.h"

using namespace llvm;

static cl::Option *findOption(StringRef Name) {
  auto &Registered = cl::getRegisteredOptions();
  auto It = Registered.find(Name);
  return It == Registered.end() ? nullptr : It->second;
}

bool velmor::getBoolOption(StringRef Name, bool Default) {
  if (auto *O = dynamic_cast<cl::opt<bool> *>(findOption(Name)))
    return *O;
  return Default;
}

bool velmor::isOptionGiven(StringRef Name) {
  cl::Option *O = findOption(Name);
  return O && O->getNumOccurrences() > 0;
}
