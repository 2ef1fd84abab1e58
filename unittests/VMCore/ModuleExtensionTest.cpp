//===- ModuleExtensionTest.cpp - The per-module extension -----------------===//

#include "VMCoreTestUtil.h"
#include "velmor/IR/ModuleExtension.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/GlobalVariable.h"
#include "gtest/gtest.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::test;

namespace {

const char *const Body =
    "@plain = global i32 0, section \"velmor.pragma\"\n"
    "@prefixed = global i32 0, section \"velmor.pragma.x\"\n"
    "@g = global i32 0\n"
    "@h = global i32 0\n"
    "@carrier = internal global { i8*, i32* } { i8* bitcast (i32* @g to i8*),"
    " i32* @g }, section \"velmor.pragma\"\n";

/// Parses Body and moves @carrier (only) into the pragma-global list.
std::unique_ptr<Module> makeModule(LLVMContext &Ctx) {
  auto M = parseModule(Ctx, Body);
  ModuleExtension::get(*M).movePragmaGlobalFromModule(
      M->getGlobalVariable("carrier", true));
  return M;
}

TEST(ModuleExtensionTest, PragmaListStandsOutsideTheGlobalList) {
  LLVMContext Ctx;
  auto M = makeModule(Ctx);
  ModuleExtension &Ext = ModuleExtension::get(*M);
  GlobalVariable *Carrier = Ext.getPragmaGlobal("carrier");
  ASSERT_NE(nullptr, Carrier);
  EXPECT_EQ(nullptr, M->getNamedValue("carrier"));
  EXPECT_EQ(4u, M->getGlobalList().size());

  // Erasing takes the carrier out of the list but keeps it alive: the
  // pragma store may still name it.
  eraseGlobalFromParent(Carrier, *M);
  EXPECT_EQ(0u, Ext.getNumPragmaGlobals());
  EXPECT_EQ("carrier", Carrier->getName());
  EXPECT_EQ(4u, M->getGlobalList().size());

  // Pragma-section globals of the ordinary list (as kjoin reads them) and
  // globals of a section that only begins like it are erased as usual.
  eraseGlobalFromParent(M->getGlobalVariable("plain"), *M);
  eraseGlobalFromParent(M->getGlobalVariable("prefixed"), *M);
  EXPECT_EQ(2u, M->getGlobalList().size());
}

TEST(ModuleExtensionTest, RemovedGlobalPassesToTheCaller) {
  LLVMContext Ctx;
  auto M = makeModule(Ctx);
  ModuleExtension &Ext = ModuleExtension::get(*M);
  GlobalVariable *Carrier = Ext.getPragmaGlobal("carrier");
  removeGlobalFromParent(Carrier, *M);
  EXPECT_FALSE(Ext.isPragmaGlobal(Carrier));
  // The caller owns it now and may put it back into the module.
  M->getGlobalList().push_back(Carrier);
  EXPECT_EQ(Carrier, M->getGlobalVariable("carrier", true));
}

TEST(ModuleExtensionTest, DeadSymbolLeavesNoReferenceBehind) {
  struct Case {
    const char *What;
    void (*Kill)(Module &);
  };
  const Case Cases[] = {
      {"deleted", [](Module &M) { M.getGlobalVariable("g")->eraseFromParent(); }},
      {"replaced, then the replacement deleted",
       [](Module &M) {
         GlobalVariable *G = M.getGlobalVariable("g"), *H = M.getGlobalVariable("h");
         G->replaceAllUsesWith(H);
         G->eraseFromParent();
         H->eraseFromParent();
       }},
  };
  for (const Case &C : Cases) {
    LLVMContext Ctx;
    auto M = makeModule(Ctx);
    GlobalVariable *Carrier = ModuleExtension::get(*M).getPragmaGlobal("carrier");
    PointerType *GTy = M->getGlobalVariable("g")->getType();
    C.Kill(*M);
    auto *Init = cast<ConstantStruct>(Carrier->getInitializer());
    EXPECT_TRUE(Init->getOperand(0)->isNullValue()) << C.What;
    EXPECT_EQ(ConstantPointerNull::get(GTy), Init->getOperand(1)) << C.What;
  }
}

TEST(ModuleExtensionTest, ExtensionDiesWithItsModule) {
  LLVMContext Ctx;
  for (int Round = 0; Round != 4; ++Round) {
    auto M = makeModule(Ctx);
    ModuleExtension *Ext = ModuleExtension::lookup(*M);
    ASSERT_NE(nullptr, Ext);
    // A module built where an earlier one died starts without libraries.
    EXPECT_TRUE(Ext->getLibraries().empty());
    Ext->addLibrary("a");
    Ext->addLibrary("b");
    Ext->removeLibrary("a");
    EXPECT_EQ(std::vector<std::string>{"b"}, Ext->getLibraries());
  }
  auto Fresh = parseModule(Ctx, "");
  EXPECT_EQ(nullptr, ModuleExtension::lookup(*Fresh));
}

} // end anonymous namespace
