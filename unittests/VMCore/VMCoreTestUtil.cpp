//===- VMCoreTestUtil.cpp - Building test modules with pragma carriers ----===//

#include "VMCoreTestUtil.h"
#include "velmor/IR/ModuleExtension.h"
#include "velmor/Support/CommandLine.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/raw_ostream.h"
#include "gtest/gtest.h"
#include <cstdlib>

using namespace llvm;

std::string velmor::test::carrier(StringRef Kind, unsigned Id, StringRef Name,
                                  StringRef Sym, StringRef Info) {
  std::string Array = "[" + std::to_string(Name.size()) + " x i8]";
  std::string Escaped;
  for (char C : Name) {
    if (C >= ' ' && C <= '~' && C != '"' && C != '\\') {
      Escaped += C;
    } else {
      static const char Hex[] = "0123456789ABCDEF";
      Escaped += '\\';
      Escaped += Hex[(unsigned char)C >> 4];
      Escaped += Hex[(unsigned char)C & 15];
    }
  }
  std::string N = std::to_string(Id);
  std::string Text = "@.pname." + N + " = internal constant " + Array +
                     " c\"" + Escaped + "\"\n";
  Text += "@velmor.pragma." + Kind.str() + "." + N +
          " = internal global %velmor.pragma." + Kind.str() +
          ".type { i32 0, i8* getelementptr (" + Array + ", " + Array +
          "* @.pname." + N + ", i32 0, i32 0)";
  if (Kind != "module")
    Text += Sym.empty() ? ", i8* null"
                        : ", i8* bitcast (" + Sym.str() + " to i8*)";
  Text += Info.empty() ? ", i8* null" : ", i8* bitcast (" + Info.str() + " to i8*)";
  Text += " }, section \"velmor.pragma\"\n";
  return Text;
}

std::unique_ptr<Module> velmor::test::parsePragmaModule(LLVMContext &Ctx,
                                                        StringRef Body) {
  std::string Text = "%velmor.pragma.module.type = type { i32, i8*, i8* }\n"
                     "%velmor.pragma.function.type = type { i32, i8*, i8*, i8* }\n"
                     "%velmor.pragma.variable.type = type { i32, i8*, i8*, i8* }\n";
  Text += Body.str();
  std::unique_ptr<Module> M = parseModule(Ctx, Text);
  if (!M)
    return M;
  ModuleExtension::get(*M).movePragmaSectionGlobalsFromModule();
  return M;
}
