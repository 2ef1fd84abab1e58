//===- ParseIR.h - Test modules from textual IR -----------------*- C++ -*-===//

#ifndef VELMOR_UNITTESTS_TESTSUPPORT_PARSEIR_H
#define VELMOR_UNITTESTS_TESTSUPPORT_PARSEIR_H

#include "llvm/ADT/StringRef.h"
#include "llvm/AsmParser/Parser.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Module.h"
#include "llvm/Support/SourceMgr.h"
#include "llvm/Support/raw_ostream.h"
#include "gtest/gtest.h"

#include <memory>
#include <string>

namespace velmor {
namespace test {

/// Parses \p Text; a parse error fails the test and yields null. (Inline:
/// the failure must reach the test program's own copy of GoogleTest.)
inline std::unique_ptr<llvm::Module> parseModule(llvm::LLVMContext &Ctx,
                                                 llvm::StringRef Text) {
  llvm::SMDiagnostic Err;
  std::unique_ptr<llvm::Module> M = llvm::parseAssemblyString(Text, Err, Ctx);
  if (!M) {
    std::string Msg;
    llvm::raw_string_ostream OS(Msg);
    Err.print("test", OS);
    ADD_FAILURE() << OS.str();
  }
  return M;
}

} // namespace test
} // namespace velmor

#endif // VELMOR_UNITTESTS_TESTSUPPORT_PARSEIR_H
