//===- PragmaRootedPassTest.cpp - Pragma references as roots --------------===//

#include "velmor/IR/PragmaRootedPass.h"
#include "VMCoreTestUtil.h"
#include "velmor/IR/ModuleExtension.h"
#include "velmor/IR/PragmaInfoManager.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/LegacyPassManager.h"
#include "llvm/Pass.h"
#include "llvm/Transforms/IPO.h"
#include "gtest/gtest.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::test;

namespace {

/// @f's stack protector names @fail; the module directive's data names
/// @table and, through a second information global, @table again and @fail.
/// @named is the symbol of a function entry only. @unused and @dead are
/// referred to by nothing.
std::unique_ptr<Module> makeModule(LLVMContext &Ctx) {
  std::string Body =
      "@table = internal global i32 7\n"
      "@unused = internal global i32 9\n"
      "@guard = internal constant { i32, i32, i32, i8* } { i32 1, i32 0, "
      "i32 0, i8* bitcast (void ()* @fail to i8*) }, section "
      "\"velmor.pragma\"\n"
      "@inner = internal constant { i32*, i8* } { i32* @table, i8* bitcast "
      "(void ()* @fail to i8*) }, section \"velmor.pragma\"\n"
      "@outer = internal constant { i32*, i8* } { i32* @table, i8* bitcast "
      "({ i32*, i8* }* @inner to i8*) }, section \"velmor.pragma\"\n";
  Body += carrier("function", 0, "stack_protector", "void ()* @named",
                  "{ i32, i32, i32, i8* }* @guard");
  Body += carrier("module", 1, "marker", "", "{ i32*, i8* }* @outer");
  Body += "declare void @fail()\n"
          "define internal void @named() {\n  ret void\n}\n"
          "define internal void @dead() {\n  ret void\n}\n";
  return parsePragmaModule(Ctx, Body);
}

TEST(PragmaRootedPassTest, ReferencedSymbolsAreTheModuleSymbolsOfTheList) {
  LLVMContext Ctx;
  auto M = makeModule(Ctx);
  SmallVector<GlobalValue *, 8> Symbols;
  ModuleExtension::get(*M).collectReferencedSymbols(Symbols);
  // Each once, in list order; the list's own globals are not among them.
  SmallVector<GlobalValue *, 8> Expected = {
      M->getFunction("fail"), M->getGlobalVariable("table", true),
      M->getGlobalVariable(".pname.0", true), M->getFunction("named"),
      M->getGlobalVariable(".pname.1", true)};
  EXPECT_EQ(Expected, Symbols);
}

TEST(PragmaRootedPassTest, DeadGlobalEliminationKeepsPragmaReferences) {
  LLVMContext Ctx;
  auto M = makeModule(Ctx);
  // A composed module names no symbol of a function entry.
  ModuleExtension::get(*M)
      .getOrCreatePragmaInfoManager()
      ->unchainObjectFromPragmaInfo(M.get());
  const char *Kept[] = {"fail", "table", ".pname.0", ".pname.1"};
  std::vector<unsigned> UsesBefore;
  for (const char *Name : Kept)
    UsesBefore.push_back(M->getNamedValue(Name)->getNumUses());

  legacy::PassManager PM;
  PM.add(createPragmaRootedPass(createGlobalDCEPass()));
  PM.run(*M);

  for (size_t I = 0; I != std::size(Kept); ++I) {
    GlobalValue *GV = M->getNamedValue(Kept[I]);
    ASSERT_NE(nullptr, GV) << Kept[I];
    // No constant built for the root is left using the symbol.
    EXPECT_EQ(UsesBefore[I], GV->getNumUses()) << Kept[I];
  }
  EXPECT_EQ(nullptr, M->getNamedValue("unused"));
  EXPECT_EQ(nullptr, M->getNamedValue("dead"));
  EXPECT_EQ(nullptr, M->getNamedValue("named"));
  // @table and the two names; the root is gone.
  EXPECT_EQ(3u, M->getGlobalList().size());
}

} // end anonymous namespace
