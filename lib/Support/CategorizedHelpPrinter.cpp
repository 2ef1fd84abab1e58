//===- CategorizedHelpPrinter.cpp - -help that lists only our categories --===//
//
// libLLVM registers option categories of its own (colours, GlobalISel rules,
// a loop optimiser) whose options we hide completely. LLVM's help printer
// still lists such a category under -help-hidden, saying it has no options.
// This printer takes over -help, -help-hidden and -h: it groups the options
// that are shown by their categories and lists a category only when it has
// something to show, in LLVM's layout.
//
//===----------------------------------------------------------------------===//

#include "CategorizedHelpPrinter.h"

#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/Path.h"
#include "llvm/Support/raw_ostream.h"

#include <cstdlib>
#include <map>

using namespace llvm;
using namespace velmor;

namespace {
struct HelpText {
  std::string ProgramName;
  std::string Overview;
};
} // namespace

static HelpText &helpText() {
  static HelpText Text;
  return Text;
}

void CategorizedHelpPrinter::setProgram(StringRef Argv0, StringRef Overview) {
  helpText().ProgramName = sys::path::filename(Argv0).str();
  helpText().Overview = Overview.str();
}

void CategorizedHelpPrinter::print(bool ShowHidden) {
  // Every option once (aliases share the object), sorted by name.
  SmallVector<std::pair<StringRef, cl::Option *>, 128> Options;
  SmallPtrSet<cl::Option *, 32> Seen;
  for (auto &Entry : cl::getRegisteredOptions()) {
    cl::Option *O = Entry.second;
    if (O->getOptionHiddenFlag() == cl::ReallyHidden ||
        (O->getOptionHiddenFlag() == cl::Hidden && !ShowHidden))
      continue;
    if (Seen.insert(O).second)
      Options.push_back({Entry.first(), O});
  }
  llvm::sort(Options, [](const auto &A, const auto &B) {
    return A.first.compare(B.first) < 0;
  });

  size_t Width = 0;
  std::map<std::string, SmallVector<cl::Option *, 32>> ByCategory;
  std::map<std::string, StringRef> Descriptions;
  for (auto &Entry : Options) {
    Width = std::max(Width, Entry.second->getOptionWidth());
    for (cl::OptionCategory *Category : Entry.second->Categories) {
      ByCategory[Category->getName().str()].push_back(Entry.second);
      Descriptions[Category->getName().str()] = Category->getDescription();
    }
  }

  const HelpText &Text = helpText();
  if (!Text.Overview.empty())
    outs() << "OVERVIEW: " << Text.Overview << "\n";
  outs() << "USAGE: " << Text.ProgramName << " [options]";
  for (cl::Option *O : cl::TopLevelSubCommand->PositionalOpts) {
    if (O->hasArgStr())
      outs() << " --" << O->ArgStr;
    outs() << " " << O->HelpStr;
  }
  if (cl::Option *After = cl::TopLevelSubCommand->ConsumeAfterOpt)
    outs() << " " << After->HelpStr;
  outs() << "\n\nOPTIONS:\n";
  for (auto &Category : ByCategory) {
    outs() << "\n" << Category.first << ":\n";
    StringRef Description = Descriptions[Category.first];
    if (!Description.empty())
      outs() << Description << "\n";
    outs() << "\n";
    for (cl::Option *O : Category.second)
      O->printOptionInfo(Width);
  }
  outs().flush();
}

namespace {
/// Prints the help and ends the program when the option is given.
struct HelpOptionValue {
  bool ShowHidden;
  void operator=(bool Value) {
    if (!Value)
      return;
    CategorizedHelpPrinter::print(ShowHidden);
    std::exit(0);
  }
};
} // namespace

void CategorizedHelpPrinter::install() {
  static bool Installed = false;
  if (Installed)
    return;
  Installed = true;

  auto &Registered = cl::getRegisteredOptions();
  auto Help = Registered.find("help");
  if (Help == Registered.end())
    return;
  // Our options join LLVM's generic category, next to -version.
  cl::OptionCategory *Generic = Help->second->Categories.front();
  for (StringRef Name : {"h", "help", "help-hidden"}) {
    auto It = Registered.find(Name);
    if (It != Registered.end())
      It->second->removeArgument();
  }

  static HelpOptionValue ShowHelp{false}, ShowHiddenHelp{true};
  static cl::opt<HelpOptionValue, true, cl::parser<bool>> HelpOption(
      "help", cl::desc("Display available options (--help-hidden for more)"),
      cl::location(ShowHelp), cl::ValueDisallowed, cl::cat(*Generic));
  static cl::opt<HelpOptionValue, true, cl::parser<bool>> HiddenHelpOption(
      "help-hidden", cl::desc("Display all available options"),
      cl::location(ShowHiddenHelp), cl::Hidden, cl::ValueDisallowed,
      cl::cat(*Generic));
  static cl::alias ShortHelp("h", cl::desc("Alias for --help"),
                             cl::aliasopt(HelpOption), cl::cat(*Generic));
  (void)HiddenHelpOption;
  (void)ShortHelp;
}
