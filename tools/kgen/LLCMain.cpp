//===- LLCMain.cpp - The code-generation driver ---------------------------===//
//
// Turns the optimised module into the output file: selects the target,
// builds the subtarget features, creates the target machine, opens the
// output and runs the target's code-generation passes over the module.
//
//===----------------------------------------------------------------------===//

#include "Drivers.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Target/TargetLinking.h"
#include "velmor/Target/VelmorTargetMachine.h"
#include "velmor/Target/VelmorTargetRegistry.h"

#include "llvm/Analysis/TargetLibraryInfo.h"
#include "llvm/IR/LegacyPassManager.h"
#include "llvm/IR/Module.h"
#include "llvm/IR/Verifier.h"
#include "llvm/MC/SubtargetFeature.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/raw_ostream.h"

#include <memory>
#include <vector>

using namespace llvm;
using namespace velmor;

namespace {
/// Parses -march: the names of the registered targets, looked up when the
/// option is parsed and listed by -help with their descriptions.
class TargetNameParser : public cl::generic_parser_base {
  mutable std::vector<cl::OptionValue<const VelmorTargetEntry *>> Values;

public:
  using parser_data_type = const VelmorTargetEntry *;

  explicit TargetNameParser(cl::Option &O) : generic_parser_base(O) {}

  unsigned getNumOptions() const override {
    return unsigned(getVelmorTargets().size());
  }
  StringRef getOption(unsigned N) const override {
    return getVelmorTargets()[N].Name;
  }
  StringRef getDescription(unsigned N) const override {
    return getVelmorTargets()[N].ShortDesc;
  }
  const cl::GenericOptionValue &getOptionValue(unsigned N) const override {
    Values.clear();
    for (const VelmorTargetEntry &E : getVelmorTargets())
      Values.emplace_back(&E);
    return Values[N];
  }

  bool parse(cl::Option &O, StringRef ArgName, StringRef Arg,
             const VelmorTargetEntry *&Value) {
    StringRef Name = Owner.hasArgStr() ? Arg : ArgName;
    if (const VelmorTargetEntry *E = lookupVelmorTarget(Name)) {
      Value = E;
      return false;
    }
    return O.error("Cannot find option named '" + Name + "'!");
  }
};
} // namespace

static cl::opt<std::string> OutputFilename("o",
                                           cl::desc("Override output filename"),
                                           cl::value_desc("filename"));

static cl::opt<bool>
    Fast("fast",
         cl::desc("Generate code quickly, potentially sacrificing code quality"));

static cl::opt<std::string>
    TargetTriple("mtriple", cl::desc("Override target triple for module"));

static cl::opt<const VelmorTargetEntry *, false, TargetNameParser>
    MArch("march", cl::desc("Architecture to generate code for:"));

static cl::opt<std::string>
    MCPU("mcpu",
         cl::desc("Target a specific cpu type (-mcpu=help for details)"),
         cl::value_desc("cpu-name"), cl::init(""));

static cl::list<std::string>
    MAttrs("mattr", cl::CommaSeparated,
           cl::desc("Target specific attributes (-mattr=help for details)"),
           cl::value_desc("a1,+a2,-a3,..."));

static cl::opt<CodeGenFileType> FileType(
    "filetype", cl::init(CGFT_AssemblyFile),
    cl::desc(
        "Choose a file type (not all types are supported by all targets):"),
    cl::values(clEnumValN(CGFT_AssemblyFile, "asm",
                          "  Emit an assembly ('.s') file"),
               clEnumValN(CGFT_ObjectFile, "obj",
                          "  Emit a native object ('.o') file [experimental]"),
               clEnumValN(CGFT_Null, "dynlib",
                          "  Emit a native dynamic library ('.so') file "
                          "[experimental]")));

// Keeps every target, with its registration, in the program.
static void linkTargets() { linkVektTarget(); }

/// Builds the feature string from -mattr (in the given order).
static std::string buildFeatureString() {
  if (MCPU.empty() && MAttrs.empty())
    return "";
  SubtargetFeatures Features;
  for (const std::string &Attr : MAttrs)
    Features.AddFeature(Attr);
  return Features.getString();
}

std::string velmor::getSelectedMArchName() {
  const VelmorTargetEntry *Entry = MArch;
  return Entry ? Entry->Name : "";
}

int velmor::llcmain(char **Argv, Module &M, bool NoVerify) {
  linkTargets();
  std::string ProgramPath = Argv[0];

  if (!TargetTriple.empty())
    M.setTargetTriple(TargetTriple);

  const VelmorTargetEntry *Entry = MArch;
  if (!Entry) {
    std::string Reason;
    Entry = getClosestTargetForModule(M, Reason);
    if (!Entry)
      VELMOR_INTERNAL_ERROR(ProgramPath +
                            ": error auto-selecting target for module '" +
                            Reason +
                            "'.  Please use the -march option to explicitly "
                            "pick a target.");
  }

  std::unique_ptr<VelmorTargetMachine> TM(
      Entry->Ctor(*Entry->TheTarget, M, MCPU, buildFeatureString()));
  if (!TM)
    VELMOR_INTERNAL_ERROR("Could not allocate target machine!");

  // The output file must always be named.
  if (OutputFilename.empty())
    VELMOR_INTERNAL_ERROR("-oで出力ファイル名が指定されていない");

  std::unique_ptr<raw_fd_ostream> OutFile;
  raw_fd_ostream *Out = &outs();
  if (OutputFilename != "-") {
    registerOutputFile(OutputFilename);
    std::error_code EC;
    OutFile = std::make_unique<raw_fd_ostream>(OutputFilename, EC,
                                               sys::fs::OF_None);
    if (EC)
      VelmorOutputErrorMessage("", 0, E33330, "", "");
    Out = OutFile.get();
  }

  if (!TM->WantsWholeFile())
    VELMOR_INTERNAL_ERROR("Invalid file model!");

  legacy::PassManager PM;
  PM.add(new TargetLibraryInfoWrapperPass(Triple(M.getTargetTriple())));
  if (!NoVerify)
    PM.add(llvm::createVerifierPass(/*FatalErrors=*/true));
  if (TM->addPassesToEmitWholeFile(PM, *Out, FileType, Fast)) {
    if (OutFile) {
      OutFile.reset();
      sys::fs::remove(OutputFilename);
    }
    VELMOR_INTERNAL_ERROR(ProgramPath +
                          ": target does not support generation of this" +
                          " file type!");
  }
  PM.run(M);

  Out->flush();
  if (OutFile) {
    OutFile->close();
    if (OutFile->has_error()) {
      OutFile->clear_error();
      VelmorOutputErrorMessage("", 0, E33303, "", "");
    }
    unregisterOutputFile(OutputFilename);
  }
  return 0;
}
