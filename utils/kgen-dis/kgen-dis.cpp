//===- kgen-dis.cpp - Bitcode of the dialect to textual IR ----------------===//
//
// A test tool: reads one module of the bitcode dialect and prints it as
// LLVM 14 textual IR. Globals of the pragma section are printed among the
// ordinary globals, where kgen-as finds them again by their section.
//
//===----------------------------------------------------------------------===//

#include "velmor/Bitcode/ReaderWriter.h"
#include "velmor/Support/CommandLine.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Module.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/InitLLVM.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/raw_ostream.h"

#include <memory>
#include <string>

using namespace llvm;
using namespace velmor;

static cl::opt<std::string> InputFilename(cl::Positional,
                                          cl::desc("<input bitcode file>"),
                                          cl::init("-"));

static cl::opt<std::string>
    OutputFilename("o", cl::desc("Output file ('-' for stdout)"),
                   cl::value_desc("filename"), cl::init("-"));

int main(int Argc, char **Argv) {
  InitLLVM X(Argc, Argv);
  SetBackNewHandler();
  prepareCommandLine();
  parseCommandLine(Argc, Argv,
                              "bitcode dialect to textual IR disassembler\n");

  ErrorOr<std::unique_ptr<MemoryBuffer>> Buffer =
      MemoryBuffer::getFileOrSTDIN(InputFilename);
  if (!Buffer)
    VelmorOutputErrorMessage("", 0, E33330, "", "");

  LLVMContext Context;
  std::string ErrMsg;
  std::unique_ptr<Module> M =
      ParseBitcodeFile((*Buffer)->getMemBufferRef(), Context, &ErrMsg,
                       /*PlainPragmaGlobals=*/true);
  if (!M)
    VelmorOutputErrorMessage("", 0, E33302, "", "");

  if (OutputFilename == "-") {
    M->print(outs(), nullptr);
    return GetReturnCode();
  }
  std::error_code EC;
  registerOutputFile(OutputFilename);
  raw_fd_ostream Out(OutputFilename, EC, sys::fs::OF_Text);
  if (EC)
    VelmorOutputErrorMessage("", 0, E33330, "", "");
  M->print(Out, nullptr);
  Out.close();
  if (Out.has_error()) {
    Out.clear_error();
    VelmorOutputErrorMessage("", 0, E33303, "", "");
  }
  unregisterOutputFile(OutputFilename);
  return GetReturnCode();
}
