//===- UtilsTestIR.h - Small parsed functions for the utility tests -------===//

#ifndef VELMOR_UNITTESTS_TRANSFORMS_UTILS_UTILSTESTIR_H
#define VELMOR_UNITTESTS_TRANSFORMS_UTILS_UTILSTESTIR_H

#include "ParseIR.h"

#include "velmor/Support/CommandLine.h"

#include "llvm/ADT/StringRef.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/InstIterator.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Module.h"
#include "llvm/IR/Verifier.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/raw_ostream.h"
#include "gtest/gtest.h"

#include <string>
#include <vector>

namespace velmor {
namespace test {

/// The instruction named \p Name in \p F, cast to \p T; null when absent.
template <typename T = llvm::Instruction>
T *findInst(llvm::Function &F, llvm::StringRef Name) {
  for (llvm::Instruction &I : llvm::instructions(F))
    if (I.getName() == Name)
      return llvm::dyn_cast<T>(&I);
  return nullptr;
}

/// True when \p M passes LLVM's verifier; the findings go to the test log.
inline bool isValid(const llvm::Module &M) {
  std::string Msg;
  llvm::raw_string_ostream OS(Msg);
  bool Broken = llvm::verifyModule(M, &OS);
  if (Broken)
    ADD_FAILURE() << OS.str();
  return !Broken;
}

/// Parses \p Args as the command line (the last occurrence of an option
/// wins).
inline void setOptions(std::vector<const char *> Args) {
  static bool Prepared = false;
  if (!Prepared) {
    prepareCommandLine();
    Prepared = true;
  }
  Args.insert(Args.begin(), "TransformUtilsTests");
  ASSERT_TRUE(llvm::cl::ParseCommandLineOptions(int(Args.size()), Args.data(),
                                                "", &llvm::nulls()));
}

} // namespace test
} // namespace velmor

#endif // VELMOR_UNITTESTS_TRANSFORMS_UTILS_UTILSTESTIR_H
