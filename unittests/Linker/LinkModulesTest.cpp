//===- LinkModulesTest.cpp - Pragma-aware module linking ------------------===//

#include "velmor/IR/ModuleExtension.h"
#include "velmor/Linker/Linker.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/AsmParser/Parser.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Module.h"
#include "llvm/IR/Verifier.h"
#include "llvm/Support/SourceMgr.h"
#include "llvm/Support/raw_ostream.h"
#include "gtest/gtest.h"

#include <cstdlib>
#include <set>

using namespace llvm;
using namespace velmor;

namespace {

std::unique_ptr<Module> parse(LLVMContext &Ctx, StringRef Text) {
  SMDiagnostic Err;
  std::unique_ptr<Module> M = parseAssemblyString(Text, Err, Ctx);
  if (!M) {
    Err.print("LinkModulesTest", errs());
    std::abort();
  }
  return M;
}

// A pragma carrier giving directive Dir to symbol @Sym; element 0 tells the
// carriers apart.
std::string carrier(StringRef Kind, StringRef Sym, StringRef SymTy,
                    StringRef Dir, int Tag) {
  std::string N = std::to_string(Dir.size());
  return ("@.dir." + Dir + "." + std::to_string(Tag) + " = private constant [" +
          N + " x i8] c\"" + Dir + "\"\n" + "@velmor.pragma." + Kind +
          " = internal global { i32, i8*, i8* } { i32 " + std::to_string(Tag) +
          ", i8* getelementptr ([" + N + " x i8], [" + N + " x i8]* @.dir." +
          Dir + "." + std::to_string(Tag) + ", i32 0, i32 0), i8* bitcast (" +
          SymTy + "* @" + Sym + " to i8*) }, section \"velmor.pragma\"\n")
      .str();
}

std::string function(StringRef Linkage, int Value) {
  if (Linkage == "declare" || Linkage == "extern_weak")
    return ("declare " + std::string(Linkage == "extern_weak" ? "extern_weak " : "") +
            "i32 @f()\n");
  return ("define " + Linkage + " i32 @f() { ret i32 " +
          std::to_string(Value) + " }\n")
      .str();
}

/// The tags of the carriers left in \p M.
std::set<int> carrierTags(Module &M) {
  std::set<int> Tags;
  for (GlobalVariable &GV : M.globals())
    if (GV.getName().startswith("velmor.pragma.") && GV.hasInitializer())
      Tags.insert(int(cast<ConstantInt>(
                          GV.getInitializer()->getAggregateElement(0u))
                          ->getZExtValue()));
  return Tags;
}

/// The value f returns after the link, or 0 when f has no body.
int bodyOfF(Module &M) {
  Function *F = M.getFunction("f");
  if (!F || F->isDeclaration())
    return 0;
  auto *Ret = cast<ReturnInst>(F->getEntryBlock().getTerminator());
  return int(cast<ConstantInt>(Ret->getReturnValue())->getZExtValue());
}

struct WeakCase {
  const char *Dest;
  const char *Src;
  int Body;
  std::set<int> Carriers;
};

TEST(LinkModulesTest, WeakDefinitionsKeepTheSurvivorsPragmas) {
  const WeakCase Cases[] = {
      {"linkonce", "linkonce", 1, {1}},
      {"weak", "linkonce", 1, {1}},
      {"linkonce", "weak", 2, {2}},
      {"weak", "weak", 1, {1}},
      {"linkonce", "extern_weak", 1, {1}},
      {"weak", "declare", 1, {1}},
      {"weak", "", 2, {2}},
      {"", "weak", 1, {1}},
      {"declare", "weak", 2, {2}},
      {"extern_weak", "extern_weak", 0, {1}},
      {"extern_weak", "", 2, {2}},
  };
  for (const WeakCase &C : Cases) {
    LLVMContext Ctx;
    auto Dest = parse(Ctx, function(C.Dest, 1) +
                               carrier("function", "f", "i32 ()", "section", 1));
    auto Src = parse(Ctx, function(C.Src, 2) +
                              carrier("function", "f", "i32 ()", "section", 2));
    velmor::Linker L(*Dest);
    ASSERT_FALSE(L.LinkModules(*Src, nullptr));
    std::string Msg = std::string("dest '") + C.Dest + "' src '" + C.Src + "'";
    EXPECT_FALSE(verifyModule(*Dest, &errs())) << Msg;
    EXPECT_EQ(C.Body, bodyOfF(*Dest)) << Msg;
    EXPECT_EQ(C.Carriers, carrierTags(*Dest)) << Msg;
  }
}

TEST(LinkModulesTest, StaticFunctionMeetsWeakFunction) {
  LLVMContext Ctx;
  auto Dest = parse(Ctx, "define weak i32 @g() { ret i32 1 }\n"
                         "define i32 @use1() { %r = call i32 @g() ret i32 %r }");
  auto Src = parse(Ctx, "define internal i32 @g() { ret i32 2 }\n"
                        "define i32 @use2() { %r = call i32 @g() ret i32 %r }");
  velmor::Linker L(*Dest);
  ASSERT_FALSE(L.LinkModules(*Src, nullptr));
  EXPECT_FALSE(verifyModule(*Dest, &errs()));
  Function *G = Dest->getFunction("g");
  ASSERT_TRUE(G && G->hasWeakLinkage());
  // The static copy keeps its own body under a new name.
  auto *Call = cast<CallInst>(&Dest->getFunction("use2")->getEntryBlock().front());
  Function *Static = Call->getCalledFunction();
  ASSERT_TRUE(Static && Static != G && Static->hasInternalLinkage());
  EXPECT_EQ("g1", Static->getName());
}

TEST(LinkModulesTest, TypesAndInformationGlobals) {
  LLVMContext Ctx;
  auto Dest = parse(Ctx, "@a = global [0 x i32] zeroinitializer\n"
                         "@.info.unit = global i32 1\n"
                         "declare i32 @h()\n"
                         "define i32 @user() { %r = call i32 @h() ret i32 %r }");
  auto Src = parse(Ctx, "@a = external global [10 x i32]\n"
                        "@.info.other = global i32 2\n"
                        "@.info_section_address_operator.S = global i32 3\n"
                        "define i32 @h() section \"P2\" { ret i32 4 }");
  velmor::Linker L(*Dest);
  testing::internal::CaptureStderr();
  ASSERT_FALSE(L.LinkModules(*Src, nullptr));
  EXPECT_EQ("", testing::internal::GetCapturedStderr());
  EXPECT_FALSE(verifyModule(*Dest, &errs()));
  EXPECT_TRUE(Dest->getNamedGlobal(".info.unit"));
  EXPECT_FALSE(Dest->getNamedGlobal(".info.other"));
  EXPECT_TRUE(Dest->getNamedGlobal(".info_section_address_operator.S"));
  // The declaration became the definition with all its attributes.
  Function *H = Dest->getFunction("h");
  ASSERT_FALSE(H->isDeclaration());
  EXPECT_EQ("P2", H->getSection());
}

TEST(LinkModulesTest, DependentLibraries) {
  LLVMContext Ctx;
  auto Dest = parse(Ctx, "");
  auto Src = parse(Ctx, "");
  Src->setModuleIdentifier("dir/other.bc");
  ModuleExtension::get(*Dest).addLibrary("m");
  ModuleExtension::get(*Dest).addLibrary("other");
  ModuleExtension::get(*Src).addLibrary("c");
  ModuleExtension::get(*Src).addLibrary("m");
  velmor::Linker L(*Dest);
  ASSERT_FALSE(L.LinkModules(*Src, nullptr));
  // The source's libraries join once each; the linked module itself is no
  // longer needed as a library.
  EXPECT_EQ((std::vector<std::string>{"m", "c"}),
            ModuleExtension::get(*Dest).getLibraries());
}

// A link whose diagnostics end the process or are warnings: what it prints
// and the exit code the message module leaves.
struct MessageCase {
  std::string Name;
  std::string Dest;
  std::string Src;
  std::string Stderr;
  int ExitCode;
};

[[noreturn]] void linkAndExit(const MessageCase &C) {
  LLVMContext Ctx;
  auto Dest = parse(Ctx, C.Dest);
  auto Src = parse(Ctx, C.Src);
  velmor::Linker L(*Dest);
  L.LinkModules(*Src, nullptr);
  if (verifyModule(*Dest, &errs()))
    std::exit(99);
  std::exit(GetReturnCode());
}

TEST(LinkModulesDeathTest, Diagnostics) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  std::string Address = carrier("variable", "v", "i32", "address", 1);
  std::string OsParam =
      carrier("function", "f", "i32 ()", "osparameter", 1);
  std::string OsCall = carrier("function", "f", "i32 ()", "oscall", 1);
  const MessageCase Cases[] = {
      {"scalar type", "@v = global i32 0", "@v = external global i16",
       "^F0530800:Type of symbol \"v\" differs between files\\.\n$", 3},
      {"member type", "@v = global { i32 } zeroinitializer",
       "@v = external global { i16 }",
       "^W0530811:Type of symbol \"v\" differs between files\\.\n$", 1},
      {"member count", "@v = global { i32, i32, i32 } zeroinitializer",
       "@v = external global { i32, i32, i32, i32 }", "^W0530811:", 1},
      {"array member length", "@v = global { [4 x i32] } zeroinitializer",
       "@v = external global { [8 x i32] }", "^F0530800:", 3},
      {"vector types", "@v = global <4 x i32> zeroinitializer",
       "@v = external global <8 x i16>", "^F0530800:", 3},
      {"const", "@v = constant i32 1", "@v = external global i32",
       "^W0530809:const qualifier for variable \"v\" differs between "
       "files\\.\n$",
       1},
      {"duplicate function", "define i32 @f() { ret i32 1 }",
       "define i32 @f() { ret i32 2 }",
       "^F0530320:Duplicate symbol \"f\"\\.\n$", 3},
      {"duplicate variable", "@v = global i32 1", "@v = global i32 2",
       "^F0530320:Duplicate symbol \"v\"\\.\n$", 3},
      {"variable meets function", "@f = global i32 1",
       "define i32 @f() { ret i32 2 }", "^F0530320:Duplicate symbol \"f\"", 3},
      {"address on the definition only", "@v = global i32 1\n" + Address,
       "@v = external global i32",
       "^F0530810:#pragma directive for symbol \"v\" differs", 3},
      {"address on both, other addresses",
       "@v = global i32 1\n" + Address,
       "@v = external global i32\n" +
           carrier("variable", "v", "i32", "address", 2),
       "^$", 0},
      {"address on a weak variable only", "@v = global i32 1\n" + Address,
       "@v = common global i32 0", "^$", 0},
      {"oscall on one declaration", "declare i32 @f()\n" + OsCall,
       "declare i32 @f()", "^$", 0},
      {"osparameter on the definition only",
       "define i32 @f() { ret i32 1 }\n" + OsParam, "declare i32 @f()",
       "^F0530810:#pragma directive for symbol \"f\" differs between "
       "files\\.\n$",
       3},
  };
  for (const MessageCase &C : Cases)
    EXPECT_EXIT(linkAndExit(C), testing::ExitedWithCode(C.ExitCode),
                C.Stderr.c_str())
        << C.Name;
}

} // namespace
