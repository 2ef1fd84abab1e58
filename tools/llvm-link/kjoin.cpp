//===- kjoin.cpp - Links bitcode modules into one -------------------------===//
//
// Reads the first input as the composite module, links every further input
// into it in command-line order, verifies the result and writes it in the
// bitcode dialect.
//
//===----------------------------------------------------------------------===//

#include "velmor/Bitcode/ReaderWriter.h"
#include "velmor/IR/IntrinsicVerifier.h"
#include "velmor/IR/Verifier.h"
#include "velmor/Linker/Linker.h"
#include "velmor/Support/CommandLine.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Support/ProgramGuard.h"

#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Module.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/ManagedStatic.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/Signals.h"
#include "llvm/Support/SystemUtils.h"
#include "llvm/Support/raw_ostream.h"

using namespace llvm;
using namespace velmor;

static cl::list<std::string> InputFilenames(cl::Positional, cl::OneOrMore,
                                            cl::desc("<input bitcode files>"));

static cl::opt<std::string> OutputFilename("o", cl::init("-"),
                                           cl::desc("Override output filename"),
                                           cl::value_desc("filename"));

static cl::opt<bool> Verbose("v",
                             cl::desc("Print information about actions taken"));

static cl::opt<bool> DumpAsm("d", cl::Hidden,
                             cl::desc("Print assembly as linked"));

static std::unique_ptr<Module> loadFile(const std::string &Name,
                                        LLVMContext &Context) {
  std::unique_ptr<Module> M;
  ErrorOr<std::unique_ptr<MemoryBuffer>> Buffer =
      MemoryBuffer::getFileOrSTDIN(Name);
  if (Buffer) {
    std::string ErrMsg;
    M = ParseBitcodeFile((*Buffer)->getMemBufferRef(), Context, &ErrMsg,
                         /*PlainPragmaGlobals=*/true);
  }
  if (!M)
    VelmorOutputErrorMessage("", 0, E33302, "", "");
  return M;
}

static int run(int Argc, char **Argv) {
  SetBackNewHandler();
  prepareCommandLine();
  parseCommandLine(Argc, Argv, "kjoin\n");
  parseEnvironmentOptions("kjoin", "LINK_ENV", "kjoin Environment");
  sys::PrintStackTraceOnErrorSignal(Argv[0]);

  if (InputFilenames.empty())
    InternalLogicalError("OneOrMore is not working",
                         "tools/llvm-link/llvm-link", 177);

  LLVMContext Context;
  std::unique_ptr<Module> Composite = loadFile(InputFilenames[0], Context);
  velmor::Linker L(*Composite);
  for (unsigned I = 1, E = InputFilenames.size(); I != E; ++I) {
    std::unique_ptr<Module> M = loadFile(InputFilenames[I], Context);
    if (Verbose)
      errs() << "Linking in '" << InputFilenames[I] << "'\n";
    std::string ErrMsg;
    if (L.LinkModules(*M, &ErrMsg))
      InternalLogicalError(ErrMsg, "tools/llvm-link/llvm-link", 209);
  }

  if (DumpAsm) {
    errs() << "Here's the assembly:\n";
    Composite->print(errs(), nullptr);
  }

  // Verify before the output is opened, so that a broken module leaves no
  // empty output file behind. A module the verifier finds broken ends the
  // run with an internal error.
  velmor::verifyModule(*Composite);
  if (verifyIntrinsicDeclarations(*Composite)) {
    errs() << Argv[0] << ": linked module is broken!\n";
    return 1;
  }

  std::unique_ptr<raw_fd_ostream> File;
  raw_ostream *Out = &outs();
  if (OutputFilename != "-") {
    std::error_code EC;
    File =
        std::make_unique<raw_fd_ostream>(OutputFilename, EC, sys::fs::OF_None);
    if (EC)
      VelmorOutputErrorMessage("", 0, E33330, "", "");
    registerOutputFile(OutputFilename);
    Out = File.get();
  }

  if (Verbose)
    errs() << "Writing bitcode...\n";
  if (File || !CheckBitcodeOutputToConsole(*Out))
    WriteBitcodeToFile(*Composite, *Out);
  if (File) {
    File->close();
    if (File->has_error())
      VelmorOutputErrorMessage("", 0, E33303, "", "");
    unregisterOutputFile(OutputFilename);
  }
  return GetReturnCode();
}

int main(int Argc, char **Argv) {
  llvm_shutdown_obj ShutdownGuard;
  static const ProgramGuardSite Site = {"tools/llvm-link/llvm-link", 0, 0};
  return runGuarded(Argv[0], Site, [&] { return run(Argc, Argv); });
}
