//===- ParsedIR.h - Helpers over parsed IR for the utility tests -*- C++ -*-===//

#ifndef VELMOR_UNITTESTS_TRANSFORMS_UTILS_PARSEDIR_H
#define VELMOR_UNITTESTS_TRANSFORMS_UTILS_PARSEDIR_H

#include "ParseIR.h"

#include "llvm/IR/Function.h"
#include "llvm/IR/InstIterator.h"
#include "llvm/IR/Module.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/raw_ostream.h"
#include "gtest/gtest.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace velmor {
namespace testing {

/// The instruction named \p Name in \p F, or null.
inline llvm::Instruction *findInst(llvm::Function &F, llvm::StringRef Name) {
  for (llvm::Instruction &I : llvm::instructions(F))
    if (I.getName() == Name)
      return &I;
  return nullptr;
}

/// The block named \p Name in \p F, or null.
inline llvm::BasicBlock *findBlock(llvm::Function &F, llvm::StringRef Name) {
  for (llvm::BasicBlock &BB : F)
    if (BB.getName() == Name)
      return &BB;
  return nullptr;
}

/// The printed form of \p V.
inline std::string printed(const llvm::Value &V) {
  std::string S;
  llvm::raw_string_ostream OS(S);
  V.print(OS);
  return OS.str();
}

/// Gives option \p Name the value \p Value, as the command line would.
inline void setOption(llvm::StringRef Name, llvm::StringRef Value) {
  llvm::cl::Option *O = llvm::cl::getRegisteredOptions()[Name];
  ASSERT_NE(O, nullptr);
  O->setNumOccurrencesFlag(llvm::cl::ZeroOrMore);
  O->addOccurrence(0, Name, Value);
}

/// Replaces every "{Key}" of \p Text by its value in \p Fields.
inline std::string
fillTemplate(std::string Text,
             std::initializer_list<std::pair<const char *, const char *>>
                 Fields) {
  for (auto &F : Fields) {
    std::string Key = std::string("{") + F.first + "}";
    for (size_t Pos; (Pos = Text.find(Key)) != std::string::npos;)
      Text.replace(Pos, Key.size(), F.second);
  }
  return Text;
}

} // namespace testing
} // namespace velmor

#endif // VELMOR_UNITTESTS_TRANSFORMS_UTILS_PARSEDIR_H
