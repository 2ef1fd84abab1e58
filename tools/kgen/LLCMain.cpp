//===- LLCMain.cpp - The code-generation driver ---------------------------===//
//
// Turns the optimised module into the output file.
//
//===----------------------------------------------------------------------===//

#include "Drivers.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/IR/Module.h"
#include "llvm/Support/CommandLine.h"

using namespace llvm;
using namespace velmor;

static cl::opt<std::string> OutputFilename("o",
                                           cl::desc("Override output filename"),
                                           cl::value_desc("filename"));

int velmor::llcmain(char **Argv, Module &M, bool NoVerify) {
  // The output file must always be named.
  if (OutputFilename.empty())
    InternalLogicalError("-oで出力ファイル名が指定されていない", __FILE__,
                         __LINE__);
  return 0;
}
