//===- ReaderFuzzer.cpp - libFuzzer target of the bitcode dialect reader --===//
//
// Feeds every input to ParseBitcodeFile. The reader reports a malformed
// stream through the message module, which ends the process; here the
// message functions return to the fuzzer's loop instead, so that only
// crashes, sanitizer reports and hangs stand out. What a report abandons on
// the way (the context, a half-built module) is left allocated: run with
// -detect_leaks=0.
//
//===----------------------------------------------------------------------===//

#include "velmor/Bitcode/ReaderWriter.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Module.h"
#include "llvm/Support/ErrorHandling.h"
#include "llvm/Support/MemoryBuffer.h"

#include <csetjmp>
#include <cstdint>
#include <string>

using namespace llvm;

static std::jmp_buf ReportTarget;

void velmor::VelmorOutputErrorMessage(std::string Name, unsigned long Line,
                                      ErrorNo No, std::string Arg1,
                                      std::string Arg2) {
  std::longjmp(ReportTarget, 1);
}

void velmor::InternalLogicalError(std::string Text, std::string Path,
                                  unsigned Line) {
  std::longjmp(ReportTarget, 2);
}

static void fatalErrorHandler(void *, const char *, bool) {
  std::longjmp(ReportTarget, 3);
}

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  install_fatal_error_handler(fatalErrorHandler);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  static LLVMContext *Context;
  Context = new LLVMContext;
  if (setjmp(ReportTarget) != 0) {
    // The context deletes the half-built module with it.
    delete Context;
    return 0;
  }
  MemoryBufferRef Buffer(StringRef(reinterpret_cast<const char *>(Data), Size),
                         "fuzz-input");
  std::string ErrMsg;
  std::unique_ptr<Module> M =
      velmor::ParseBitcodeFile(Buffer, *Context, &ErrMsg,
                               /*PlainPragmaGlobals=*/Size % 2 == 0);
  M.reset();
  delete Context;
  return 0;
}
