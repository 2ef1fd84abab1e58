//===- CheckPassOptions.cpp - Refuse code-generation pass names -----------===//
//
// Code-generation passes are registered with the pass registry, so their
// names could be given as options. The back end does not accept them: the raw
// command line is checked before any option is parsed.
//
//===----------------------------------------------------------------------===//

#include "velmor/Support/CheckPassOptions.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/STLExtras.h"
#include "llvm/Support/Path.h"
#include "llvm/Support/raw_ostream.h"

#include <string>
#include <vector>

using namespace llvm;
using namespace velmor;

static std::vector<std::string> PassList;
static bool PassCheck = false;

static const char *const Arch1Names[] = {
    "-module-map-pass", "-module-address", "-literal-collector",
    "-load-collector", "-direct-branch-collector"};

static const char *const CommonNames[] = {"-branching-basic-block-splitter",
                                          "-callframesize",
                                          "-collector-metadata",
                                          "-def-use-chain",
                                          "-empty-block-eliminator",
                                          "-global-variable-map",
                                          "-liveintervals",
                                          "-livevars",
                                          "-machine-cse",
                                          "-machine-dbgvalue-verify",
                                          "-machinedomtree",
                                          "-machine-licm",
                                          "-machine-loops",
                                          "-machinemoduleinfo",
                                          "-machine-sink",
                                          "-peephole-opts",
                                          "-phi-node-elimination",
                                          "-spillrestoreslotinserter",
                                          "-spillrestoreslotremover",
                                          "-simple-register-coalescing",
                                          "-strong-phi-node-elimination",
                                          "-twoaddressinstruction",
                                          "-unreachableblockelim"};

void velmor::setLLCPassArgument(int Arch) {
  if (Arch == 0)
    return;
  if (Arch < 0 || Arch > 5)
    InternalLogicalError("Illegal architecture was input", __FILE__, __LINE__);
  PassCheck = true;
  if (Arch == 1)
    PassList.insert(PassList.end(), std::begin(Arch1Names),
                    std::end(Arch1Names));
  PassList.insert(PassList.end(), std::begin(CommonNames),
                  std::end(CommonNames));
}

// The option name an argument would reach the parser with: one or two
// leading dashes, and without a "=value" part.
static std::string optionSpelling(StringRef Arg) {
  if (Arg.startswith("--"))
    Arg = Arg.drop_front();
  return Arg.split('=').first.str();
}

bool velmor::checkCommandlineOption(int Argc, const char *const *Argv) {
  if (!PassCheck || Argc < 2)
    return false;
  StringRef ProgName = sys::path::filename(Argv[0]);
  bool Rejected = false;
  for (int I = 1; I < Argc; ++I) {
    StringRef Arg = Argv[I];
    if (!Arg.startswith("-"))
      continue;
    if (!is_contained(PassList, optionSpelling(Arg)))
      continue;
    errs() << ProgName << ": Unknown command line argument '" << Arg
           << "'.  Try: '" << ProgName << " --help'\n";
    Rejected = true;
  }
  return Rejected;
}
