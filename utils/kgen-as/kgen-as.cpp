//===- kgen-as.cpp - Textual IR to bitcode of the dialect -----------------===//
//
// A test tool: reads LLVM 14 textual IR with typed pointers, applies the
// conventions by which such IR stands for the dialect's own features, checks
// the module and writes it as bitcode of the dialect.
//
// Conventions beyond those the writer reads directly (attribute strings
// "velmor-<name>", !velmor.* instruction marks, helper calls for malloc, free
// and unwind): globals in the pragma section "velmor.pragma" are moved to the
// module's pragma-global list, so that they are written after all other
// globals, unless -plain-pragma-globals is given.
//
//===----------------------------------------------------------------------===//

#include "velmor/Bitcode/ReaderWriter.h"
#include "velmor/IR/ModuleExtension.h"
#include "velmor/Support/CommandLine.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/AsmParser/Parser.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/ModuleSummaryIndex.h"
#include "llvm/IR/Module.h"
#include "llvm/IR/Verifier.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/InitLLVM.h"
#include "llvm/Support/SourceMgr.h"
#include "llvm/Support/raw_ostream.h"

#include <memory>
#include <string>
#include <vector>

using namespace llvm;
using namespace velmor;

static cl::opt<std::string> InputFilename(cl::Positional,
                                          cl::desc("<input .ll file>"),
                                          cl::init("-"));

static cl::opt<std::string>
    OutputFilename("o", cl::desc("Output bitcode file ('-' for stdout)"),
                   cl::value_desc("filename"));

static cl::opt<bool> PlainPragmaGlobals(
    "plain-pragma-globals",
    cl::desc("Keep globals of the pragma section among the ordinary globals"));

static cl::opt<bool> DisableVerify("disable-verify",
                                   cl::desc("Do not verify the module"));

/// The output name: -o, else the input name with ".bc" for ".ll".
static std::string getOutputName() {
  if (!OutputFilename.empty())
    return OutputFilename;
  if (InputFilename == "-")
    return "-";
  StringRef In = InputFilename;
  if (In.endswith(".ll"))
    return (In.drop_back(3) + ".bc").str();
  return (In + ".bc").str();
}

int main(int Argc, char **Argv) {
  InitLLVM X(Argc, Argv);
  SetBackNewHandler();
  prepareCommandLine();
  parseCommandLine(Argc, Argv,
                              "textual IR to bitcode dialect assembler\n");

  LLVMContext Context;
  SMDiagnostic Err;
  // Debug information of the dialect has no version flag; LLVM's upgrade
  // would strip it.
  std::unique_ptr<Module> M =
      parseAssemblyFileWithIndexNoUpgradeDebugInfo(InputFilename, Err, Context,
                                                   nullptr,
                                                   [](StringRef) {
                                                     return None;
                                                   })
          .Mod;
  if (!M) {
    Err.print(Argv[0], errs());
    return 1;
  }
  // The dialect has typed pointers only.
  if (!Context.supportsTypedPointers()) {
    errs() << Argv[0] << ": " << InputFilename
           << ": error: opaque pointers ('ptr') are not supported\n";
    return 1;
  }

  if (!DisableVerify) {
    // Locations of the dialect are scoped by plain nodes, which LLVM's
    // debug-information checks do not accept; only the IR itself must be
    // valid.
    bool BrokenDebugInfo = false;
    std::string Problems;
    raw_string_ostream ProblemStream(Problems);
    if (verifyModule(*M, &ProblemStream, &BrokenDebugInfo)) {
      errs() << Argv[0] << ": " << InputFilename
             << ": error: input module is broken!\n"
             << ProblemStream.str();
      return 1;
    }
  }

  if (!PlainPragmaGlobals)
    ModuleExtension::get(*M).movePragmaSectionGlobalsFromModule();

  std::string OutputName = getOutputName();
  if (OutputName == "-") {
    WriteBitcodeToFile(*M, outs());
    return 0;
  }

  std::error_code EC;
  raw_fd_ostream Out(OutputName, EC, sys::fs::OF_None);
  if (EC)
    VelmorOutputErrorMessage(OutputName, 0, E33330, "", "");
  // A failure removes the output; a device or other special file named as
  // output is never removed.
  bool Regular = sys::fs::is_regular_file(OutputName);
  if (Regular)
    registerOutputFile(OutputName);
  WriteBitcodeToFile(*M, Out);
  Out.close();
  if (Out.has_error()) {
    Out.clear_error();
    VelmorOutputErrorMessage(OutputName, 0, E33303, "", "");
  }
  if (Regular)
    unregisterOutputFile(OutputName);
  return 0;
}
