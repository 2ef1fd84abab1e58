//===- PragmaInfoManagerTest.cpp - The pragma store and its passes --------===//

#include "VMCoreTestUtil.h"
#include "velmor/IR/IRQueries.h"
#include "velmor/IR/ModuleExtension.h"
#include "velmor/IR/PragmaInfoManager.h"
#include "velmor/IR/PragmaInfoPasses.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/LegacyPassManager.h"
#include "llvm/Pass.h"
#include "gtest/gtest.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::test;

namespace {

/// @f carries "section" and "interrupt", @g "section", @v "address"; the
/// module carries "CFI_function_list".
std::string body() {
  return "define void @f() {\n  ret void\n}\n"
         "define void @g() {\n  ret void\n}\n"
         "define i32 @k() {\n  ret i32 0\n}\n"
         "define void @h() {\n  call void @f()\n  ret void\n}\n"
         "@v = global i32 0\n"
         "@sec.f = internal constant { [5 x i8] } { [5 x i8] c\".text\" }, "
         "section \"velmor.pragma\"\n"
         "@sec.g = internal constant { [5 x i8] } { [5 x i8] c\".data\" }, "
         "section \"velmor.pragma\"\n"
         "@addr = internal constant { i32 } { i32 16 }, section \"velmor.pragma\"\n" +
         carrier("function", 0, "section", "void ()* @f", "{ [5 x i8] }* @sec.f") +
         carrier("function", 1, "interrupt", "void ()* @f", "") +
         carrier("function", 2, "section", "void ()* @g", "{ [5 x i8] }* @sec.g") +
         carrier("variable", 3, "address", "i32* @v", "{ i32 }* @addr") +
         carrier("module", 4, "CFI_function_list", "", "");
}

bool runPass(Module &M, ModulePass *P) {
  legacy::PassManager PM;
  PM.add(P);
  return PM.run(M);
}

/// The symbol element of carrier \p Name, with casts stripped.
Value *symbolOf(Module &M, StringRef Name) {
  GlobalVariable *C = ModuleExtension::get(M).getPragmaGlobal(Name);
  return cast<ConstantStruct>(C->getInitializer())
      ->getOperand(2)
      ->stripPointerCasts();
}

GlobalVariable *sectionInfo(PragmaInfoManager &PIM, const GlobalValue &GV) {
  GlobalVariable *Info = nullptr;
  return PIM.get(GV, "section", Info) ? Info : nullptr;
}

TEST(PragmaInfoManagerTest, ComposeAndDecompose) {
  LLVMContext Ctx;
  auto M = parsePragmaModule(Ctx, body());
  Function *F = M->getFunction("f");
  PragmaInfoManager &PIM = *getOrCreatePragmaInfoManager(*M);
  // Decomposed: the carriers name their symbols and queries find nothing.
  EXPECT_TRUE(isTakenAddress(*F));
  EXPECT_EQ(nullptr, sectionInfo(PIM, *F));
  EXPECT_FALSE(runPass(*M, createPragmaInfoDecomposerPass()));
  EXPECT_EQ(F, symbolOf(*M, "velmor.pragma.function.0"));

  EXPECT_TRUE(runPass(*M, createPragmaInfoComposerPass()));
  EXPECT_TRUE(isa<ConstantPointerNull>(symbolOf(*M, "velmor.pragma.function.0")));
  EXPECT_TRUE(isa<ConstantPointerNull>(symbolOf(*M, "velmor.pragma.variable.3")));
  EXPECT_FALSE(isTakenAddress(*F)) << "the carrier's bitcast must be gone";
  ASSERT_NE(nullptr, PIM.getPragmaList(F));
  EXPECT_EQ(2u, PIM.getPragmaList(F)->size());
  EXPECT_EQ(M->getGlobalVariable("sec.f", true), nullptr)
      << "information globals stay out of the global list";
  EXPECT_EQ(ModuleExtension::get(*M).getPragmaGlobal("sec.f"), sectionInfo(PIM, *F));
  EXPECT_EQ(1u, PIM.getModuleEntries().size());

  // Composing again changes nothing.
  EXPECT_FALSE(runPass(*M, createPragmaInfoComposerPass()));
  EXPECT_EQ(2u, PIM.getPragmaList(F)->size());

  EXPECT_TRUE(runPass(*M, createPragmaInfoDecomposerPass()));
  EXPECT_TRUE(PIM.empty());
  EXPECT_EQ(F, symbolOf(*M, "velmor.pragma.function.0"));
  EXPECT_EQ(M->getGlobalVariable("v"), symbolOf(*M, "velmor.pragma.variable.3"));
  EXPECT_FALSE(runPass(*M, createPragmaInfoDecomposerPass()));
  // The round trip can be repeated.
  EXPECT_TRUE(runPass(*M, createPragmaInfoComposerPass()));
  EXPECT_EQ(2u, PIM.getPragmaList(F)->size());
}

TEST(PragmaInfoManagerTest, ReplacementMovesEntries) {
  struct Case {
    const char *What;
    std::function<void(Module &)> Replace;
    const char *NewOwner;
  };
  const Case Cases[] = {
      {"by a function",
       [](Module &M) { M.getFunction("f")->replaceAllUsesWith(M.getFunction("h")); },
       "h"},
      {"by a cast of a function of another type",
       [](Module &M) {
         Function *F = M.getFunction("f");
         F->replaceAllUsesWith(
             ConstantExpr::getBitCast(M.getFunction("k"), F->getType()));
       },
       "k"},
      {"explicitly, before the uses are replaced",
       [](Module &M) {
         getOrCreatePragmaInfoManager(M)->replaceSymbolValueForPragmaInfo(
             M.getFunction("f"), M.getFunction("h"));
       },
       "h"},
  };
  for (const Case &C : Cases) {
    LLVMContext Ctx;
    auto M = parsePragmaModule(Ctx, body());
    PragmaInfoManager &PIM = *getOrCreatePragmaInfoManager(*M);
    ASSERT_TRUE(runPass(*M, createPragmaInfoComposerPass()));
    Function *F = M->getFunction("f");
    C.Replace(*M);
    Function *New = M->getFunction(C.NewOwner);
    EXPECT_EQ(nullptr, PIM.getPragmaList(F)) << C.What;
    ASSERT_NE(nullptr, PIM.getPragmaList(New)) << C.What;
    EXPECT_EQ(2u, PIM.getPragmaList(New)->size()) << C.What;
    EXPECT_NE(nullptr, sectionInfo(PIM, *New)) << C.What;
    // Decomposing writes the new owner into the carriers.
    ASSERT_TRUE(runPass(*M, createPragmaInfoDecomposerPass()));
    EXPECT_EQ(New, symbolOf(*M, "velmor.pragma.function.0")) << C.What;
    EXPECT_EQ(New, symbolOf(*M, "velmor.pragma.function.1")) << C.What;
  }
}

TEST(PragmaInfoManagerTest, DeletionDropsEntries) {
  LLVMContext Ctx;
  auto M = parsePragmaModule(Ctx, body());
  PragmaInfoManager &PIM = *getOrCreatePragmaInfoManager(*M);
  ASSERT_TRUE(runPass(*M, createPragmaInfoComposerPass()));
  M->getFunction("g")->eraseFromParent();
  M->getGlobalVariable("v")->eraseFromParent();
  // A new function may reuse the freed memory: it must not inherit entries.
  Function *Fresh = Function::Create(M->getFunction("f")->getFunctionType(),
                                     GlobalValue::ExternalLinkage, "fresh", *M);
  EXPECT_EQ(nullptr, PIM.getPragmaList(Fresh));
  ASSERT_TRUE(runPass(*M, createPragmaInfoDecomposerPass()));
  EXPECT_TRUE(isa<ConstantPointerNull>(symbolOf(*M, "velmor.pragma.function.2")));
  EXPECT_TRUE(isa<ConstantPointerNull>(symbolOf(*M, "velmor.pragma.variable.3")));
  EXPECT_EQ(M->getFunction("f"), symbolOf(*M, "velmor.pragma.function.0"));
  // A carrier without a symbol is not registered again.
  ASSERT_TRUE(runPass(*M, createPragmaInfoComposerPass()));
  EXPECT_EQ(nullptr, PIM.getPragmaList(Fresh));
  EXPECT_EQ(2u, PIM.getPragmaList(M->getFunction("f"))->size());
}

TEST(PragmaInfoManagerTest, RegistrationEdges) {
  struct Case {
    const char *What;
    std::string Body;
    bool Composes;
    bool Decomposes;
  };
  const std::string Fn = "define void @f() {\n  ret void\n}\n@b = global i8 0\n";
  const Case Cases[] = {
      {"no pragma globals", Fn, false, false},
      {"only module entries",
       Fn + carrier("module", 0, "CFI_function_list", "", ""), true, false},
      {"symbol element without bitcast",
       "@b = global i8 0\n@velmor.pragma.variable.0 = internal global "
       "%velmor.pragma.variable.type { i32 0, i8* null, i8* @b, i8* null }, "
       "section \"velmor.pragma\"\n",
       true, false},
      {"null symbol element", Fn + carrier("function", 0, "callt", "", ""), true,
       false},
  };
  for (const Case &C : Cases) {
    LLVMContext Ctx;
    auto M = parsePragmaModule(Ctx, C.Body);
    PragmaInfoManager &PIM = *getOrCreatePragmaInfoManager(*M);
    EXPECT_EQ(C.Composes, runPass(*M, createPragmaInfoComposerPass())) << C.What;
    if (GlobalVariable *B = M->getGlobalVariable("b")) {
      EXPECT_EQ(nullptr, PIM.getPragmaList(B)) << C.What;
    }
    EXPECT_EQ(C.Decomposes, runPass(*M, createPragmaInfoDecomposerPass()))
        << C.What;
    EXPECT_TRUE(PIM.empty()) << C.What;
  }
}

TEST(PragmaInfoManagerTest, LookupOrderAndMissingInformation) {
  LLVMContext Ctx;
  auto M = parsePragmaModule(
      Ctx, body() + carrier("function", 5, "section", "void ()* @f",
                            "{ [5 x i8] }* @sec.g") +
               carrier("function", 6, "task", "void ()* @f", "") +
               carrier("module", 7, "CFI_function_list", "", "{ i32 }* @addr"));
  PragmaInfoManager &PIM = *getOrCreatePragmaInfoManager(*M);
  ASSERT_TRUE(runPass(*M, createPragmaInfoComposerPass()));
  Function &F = *M->getFunction("f");
  ModuleExtension &Ext = ModuleExtension::get(*M);

  // The single form takes the first entry; the vector form all of them.
  EXPECT_EQ(Ext.getPragmaGlobal("sec.f"), sectionInfo(PIM, F));
  SmallVector<GlobalVariable *, 4> Infos;
  EXPECT_TRUE(PIM.get(F, "section", Infos));
  ASSERT_EQ(2u, Infos.size());
  EXPECT_EQ(Ext.getPragmaGlobal("sec.g"), Infos[1]);

  // An entry without information: found by the single form with a null
  // result, not by the vector form.
  GlobalVariable *Info = Ext.getPragmaGlobal("addr");
  EXPECT_TRUE(PIM.get(F, "task", Info));
  EXPECT_EQ(nullptr, Info);
  Infos.clear();
  EXPECT_FALSE(PIM.get(F, "task", Infos));
  // Module entries: found even without information; infos appended.
  Infos.clear();
  EXPECT_TRUE(PIM.get("CFI_function_list", Infos));
  ASSERT_EQ(1u, Infos.size());
  EXPECT_EQ(Ext.getPragmaGlobal("addr"), Infos[0]);
  // Names compare in full; the empty name matches nothing.
  EXPECT_FALSE(PIM.get(F, "sect", Info));
  EXPECT_FALSE(PIM.get(F, "", Info));
}

TEST(PragmaInfoManagerDeathTest, InvalidReplacement) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    const char *What;
    std::function<void(Module &)> Replace;
    const char *Text;
  };
  const Case Cases[] = {
      {"function by variable",
       [](Module &M) {
         getOrCreatePragmaInfoManager(M)->replaceSymbolValueForPragmaInfo(
             M.getFunction("f"), M.getGlobalVariable("v"));
       },
       "Invalid parameter"},
      {"by a function with entries",
       [](Module &M) { M.getFunction("f")->replaceAllUsesWith(M.getFunction("g")); },
       "Why New Func has entry?"},
  };
  for (const Case &C : Cases)
    EXPECT_EXIT(runWithErrorText([&] {
                  LLVMContext Ctx;
                  auto M = parsePragmaModule(Ctx, body());
                  runPass(*M, createPragmaInfoComposerPass());
                  C.Replace(*M);
                }),
                testing::ExitedWithCode(6), internalErrorPattern(C.Text))
        << C.What;
}

} // end anonymous namespace
