//===- BitcodeReader.cpp - Reader of the bitcode dialect ------------------===//

#include "velmor/Bitcode/ReaderWriter.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/IR/Module.h"

using namespace llvm;
using namespace velmor;

std::unique_ptr<Module> velmor::ParseBitcodeFile(MemoryBufferRef Buffer,
                                                 LLVMContext &Context,
                                                 std::string *ErrMsg,
                                                 bool PlainPragmaGlobals) {
  // The dialect's records are not read yet: every stream is malformed.
  if (ErrMsg)
    *ErrMsg = "bitcode dialect reader not available";
  VelmorOutputErrorMessage("", 0, E33302, "", "");
  return nullptr;
}
