//===- ReaderFuzzer.cpp - libFuzzer target of the bitcode dialect reader --===//
//
// Feeds every input to ParseBitcodeFile. In the programs a read error ends
// the process; here the message functions let the reader go on instead, so
// that it must fail cleanly: a read error returns to the reader, which gives
// up and frees what it built, and an internal or LLVM fatal error unwinds
// the reader's frames to this loop. Only crashes, sanitizer reports, leaks
// and hangs stand out.
//
//===----------------------------------------------------------------------===//

#include "velmor/Bitcode/ReaderWriter.h"
#include "velmor/IR/StructAlignment.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Module.h"
#include "llvm/Support/ErrorHandling.h"
#include "llvm/Support/MemoryBuffer.h"

#include <cstdint>
#include <string>

using namespace llvm;

namespace {
/// Thrown for an error that ends the run in the programs.
struct RunEnded {};
} // namespace

void velmor::VelmorOutputErrorMessage(std::string Name, unsigned long Line,
                                      ErrorNo No, std::string Arg1,
                                      std::string Arg2) {}

void velmor::InternalLogicalError(std::string Text, std::string Path,
                                  unsigned Line) {
  throw RunEnded();
}

static void fatalErrorHandler(void *, const char *, bool) { throw RunEnded(); }

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  install_fatal_error_handler(fatalErrorHandler);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  LLVMContext Context;
  MemoryBufferRef Buffer(StringRef(reinterpret_cast<const char *>(Data), Size),
                         "fuzz-input");
  try {
    std::string ErrMsg;
    std::unique_ptr<Module> M =
        velmor::ParseBitcodeFile(Buffer, Context, &ErrMsg,
                                 /*PlainPragmaGlobals=*/Size % 2 == 0);
  } catch (const RunEnded &) {
  }
  // The side table of structures with an alignment value is kept per
  // context; a later context may get this one's address.
  velmor::forgetAlignedStructTypes(Context);
  return 0;
}
