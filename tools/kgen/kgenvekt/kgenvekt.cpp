//===- kgenvekt.cpp - The back end's program entry ------------------------===//
//
// Prepares the process, reads exactly one bitcode module, runs the optimiser
// driver and then the code-generation driver on it, and turns the outcome
// into the exit code.
//
//===----------------------------------------------------------------------===//

#include "../Drivers.h"
#include "velmor/Bitcode/ReaderWriter.h"
#include "velmor/Support/CheckPassOptions.h"
#include "velmor/Support/CommandLine.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Support/MapFileOption.h"
#include "velmor/Support/ProgramGuard.h"

#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Module.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/ManagedStatic.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/Signals.h"

#include <string>

using namespace llvm;
using namespace velmor;

static cl::opt<std::string> InputFilename(cl::Positional,
                                          cl::desc("<input bitcode file>"),
                                          cl::init("-"),
                                          cl::value_desc("filename"));

static cl::opt<bool> NoVerify("disable-verify", cl::Hidden,
                              cl::desc("Do not verify result module"));

// The architecture number of this program for the pass-name check.
static const int VektArchitecture = 2;

static int run(int Argc, char **Argv) {
  SetBackNewHandler();
  setLLCPassArgument(VektArchitecture);
  if (checkCommandlineOption(Argc, Argv))
    return 1;

  prepareCommandLine();
  parseCommandLine(Argc, Argv, "llvm compiler backend for Vekt\n");
  parseEnvironmentOptions("kgenvekt", "ENV_VEKT", "kgenvekt Environment");
  sys::PrintStackTraceOnErrorSignal(Argv[0]);
  // The map file of an earlier link is checked before any module is read.
  loadMapFileOption();

  LLVMContext Context;
  std::unique_ptr<Module> M;
  {
    ErrorOr<std::unique_ptr<MemoryBuffer>> Buffer =
        MemoryBuffer::getFileOrSTDIN(InputFilename);
    if (Buffer) {
      std::string ErrMsg;
      M = ParseBitcodeFile((*Buffer)->getMemBufferRef(), Context, &ErrMsg,
                           /*PlainPragmaGlobals=*/false);
    }
  }
  if (!M)
    VelmorOutputErrorMessage("", 0, E33330, "", "");

  if (optmain(Argv, *M, InputFilename, NoVerify))
    return 1;
  if (llcmain(Argv, *M, NoVerify) != 0)
    return 1;
  return GetReturnCode();
}

int main(int Argc, char **Argv) {
  llvm_shutdown_obj ShutdownGuard;
  static const ProgramGuardSite Site = {"tools/kgen/kgenvekt/kgenvekt", 124,
                                        130};
  return runGuarded(Argv[0], Site, [&] { return run(Argc, Argv); });
}
