//===- CommandLine.cpp - Option parsing shared by both programs -----------===//

#include "velmor/Support/CommandLine.h"

#include "CategorizedHelpPrinter.h"

#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/StringSaver.h"

#include <cstdlib>

using namespace llvm;
using namespace velmor;

namespace {
/// The options libLLVM registered before any option of ours. Shared
/// libraries are initialised before the program, and this object is
/// initialised first within the program, so the snapshot holds exactly
/// LLVM's options.
struct LLVMOptionSnapshot {
  DenseSet<cl::Option *> Options;
  LLVMOptionSnapshot() {
    for (auto &Entry : cl::getRegisteredOptions())
      Options.insert(Entry.second);
  }
};
} // namespace

__attribute__((init_priority(101))) static LLVMOptionSnapshot LLVMOptions;

OptionNameTakeover::OptionNameTakeover(StringRef Name) {
  auto &Registered = cl::getRegisteredOptions();
  auto It = Registered.find(Name);
  if (It != Registered.end())
    It->second->removeArgument();
}

void velmor::prepareCommandLine() {
  CategorizedHelpPrinter::install();
  for (auto &Entry : cl::getRegisteredOptions()) {
    cl::Option *O = Entry.second;
    if (O->getNumOccurrencesFlag() == cl::Optional &&
        O->getFormattingFlag() != cl::Positional)
      O->setNumOccurrencesFlag(cl::ZeroOrMore);
    // LLVM's own options stay usable but are listed by no help text; the
    // help options themselves stay visible.
    StringRef Name = Entry.first();
    if (LLVMOptions.Options.count(O) && !Name.startswith("help") &&
        Name != "version")
      O->setHiddenFlag(cl::ReallyHidden);
  }
}

bool velmor::parseCommandLine(int Argc, const char *const *Argv,
                              const char *Overview, raw_ostream *Errs) {
  CategorizedHelpPrinter::setProgram(Argv[0], Overview);
  return cl::ParseCommandLineOptions(Argc, Argv, Overview, Errs);
}

void velmor::parseEnvironmentOptions(const char *ProgName, const char *VarName,
                                     const char *Overview) {
  const char *Value = std::getenv(VarName);
  if (!Value)
    return;
  BumpPtrAllocator Alloc;
  StringSaver Saver(Alloc);
  SmallVector<const char *, 32> Args;
  Args.push_back(ProgName);
  cl::TokenizeGNUCommandLine(Value, Saver, Args);

  // The command line has already supplied what the positional arguments
  // require; the variable may hold options alone, so this parse must not
  // demand them again. Positional words it does hold are still taken.
  auto &Positionals = cl::TopLevelSubCommand->PositionalOpts;
  SmallVector<cl::NumOccurrencesFlag, 4> Saved;
  for (cl::Option *O : Positionals) {
    Saved.push_back(O->getNumOccurrencesFlag());
    if (O->getNumOccurrencesFlag() == cl::Required)
      O->setNumOccurrencesFlag(cl::Optional);
    else if (O->getNumOccurrencesFlag() == cl::OneOrMore)
      O->setNumOccurrencesFlag(cl::ZeroOrMore);
  }
  cl::ParseCommandLineOptions(int(Args.size()), Args.data(), Overview);
  for (unsigned I = 0, E = Positionals.size(); I != E; ++I)
    Positionals[I]->setNumOccurrencesFlag(Saved[I]);
}
