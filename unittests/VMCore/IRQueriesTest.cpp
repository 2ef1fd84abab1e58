//===- IRQueriesTest.cpp - Queries on modules, functions and globals ------===//

#include "VMCoreTestUtil.h"
#include "velmor/IR/IRQueries.h"
#include "llvm/IR/Instructions.h"
#include "gtest/gtest.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::test;

namespace {

TEST(IRQueriesTest, CompileSourceTypeAndFilePaths) {
  const std::pair<const char *, unsigned> Types[] = {
      {"", 0},
      {"@.info_compile_source_type = internal global i32 2\n", 0},
      {"@.info_compile_source_type = external global i32\n", 0},
      {"@.info_compile_source_type = global i32 3\n", 3},
      {"@.info_compile_source_type = global i8 1\n", 1},
  };
  for (const auto &C : Types) {
    LLVMContext Ctx;
    auto M = parseModule(Ctx, C.first);
    EXPECT_EQ(C.second, getCompileSourceType(*M)) << C.first;
  }

  LLVMContext Ctx;
  auto M = parseModule(Ctx, "@src = global [4 x i8] c\"abc\\00\"\n"
                            "@nul = global [4 x i8] c\"a\\00c\\00\"\n"
                            "@local = internal global [2 x i8] c\"x\\00\"\n"
                            "define void @fn() {\n  ret void\n}\n");
  const std::pair<const char *, std::string> Paths[] = {
      {"src", "abc"},
      {"nul", std::string("a\0c", 3)},
      {"local", ""},
      {"fn", ""},
      {"missing", ""},
  };
  for (const auto &C : Paths)
    EXPECT_EQ(C.second, getFilePathInfo(*M, C.first)) << C.first;
}

TEST(IRQueriesTest, AddressTaken) {
  LLVMContext Ctx;
  auto M = parseModule(Ctx, "define void @called() {\n  ret void\n}\n"
                            "define void @stored() {\n  ret void\n}\n"
                            "define void @storer(void ()** %p) {\n"
                            "  store void ()* @stored, void ()** %p\n  ret void\n}\n"
                            "declare void @take(void ()*)\n"
                            "define void @passed() {\n"
                            "  call void @called()\n"
                            "  call void @take(void ()* @passed)\n  ret void\n}\n"
                            "define void @unused() {\n  ret void\n}\n");
  const std::pair<const char *, bool> Cases[] = {
      {"called", false}, {"stored", true}, {"passed", true}, {"unused", false}};
  for (const auto &C : Cases)
    EXPECT_EQ(C.second, isTakenAddress(*M->getFunction(C.first))) << C.first;
}

TEST(IRQueriesTest, DebugOnlyInstructionsAndCounts) {
  LLVMContext Ctx;
  auto M = parseModule(
      Ctx, "declare void @velmor.llvm.dbg.declare({}*, {}*)\n"
           "declare void @llvm.dbg.stoppoint(i32, i32, {}*)\n"
           "declare void @\"llvm.dbg.\"()\n"
           "declare void @other({}*)\n"
           "define void @f(i32* %p, i32** %q) {\n"
           "entry:\n"
           "  %a = bitcast i32* %p to {}*\n"
           "  call void @velmor.llvm.dbg.declare({}* %a, {}* null)\n"
           "  br label %next\n"
           "next:\n"
           "  %b = bitcast i32* %p to {}*\n"
           "  call void @velmor.llvm.dbg.declare({}* %b, {}* null)\n"
           "  call void @other({}* %b)\n"
           "  call void @llvm.dbg.stoppoint(i32 1, i32 2, {}* null)\n"
           "  ret void\n}\n");
  Function &F = *M->getFunction("f");
  EXPECT_EQ(1u, getNumNonDBGInsts(F.getEntryBlock()));
  EXPECT_EQ(3u, getNumNonDBGInsts(*F.getEntryBlock().getNextNode()));
  EXPECT_EQ(4u, getNumNonDBGInsts(F));
  EXPECT_EQ(4u, getNumNonDBGInsts(*M));
  // "llvm.dbg." alone is no debug-information function.
  EXPECT_EQ(3u, getNumNonDBGFunctions(*M));
}

TEST(IRQueriesTest, SpecialGlobals) {
  LLVMContext Ctx;
  auto M = parseModule(
      Ctx, "@.info = global i32 0\n@.inf = global i32 0\n"
           "@.info_section_address_operator. = global i32 0\n"
           "@.info_section_address_operator.x = global i32 0\n"
           "@llvm.used = appending global [1 x i8*] [i8* bitcast (i32* @.inf to i8*)]\n"
           "@desc = global i32 0, section \"llvm.metadata\"\n"
           "@llvm.global_ctors = appending global [0 x { i32, void ()* }] zeroinitializer\n"
           "@llvm.global_dtors = appending global [0 x { i32, void ()* }] zeroinitializer\n"
           "@keep = global [0 x { i32, void ()* }]* @llvm.global_dtors\n"
           "@other = appending global [1 x i32] [i32 1]\n");
  struct Case {
    const char *Name;
    bool SectionAddress, LLVMSpecial, VelmorSpecial, Metadata, DbgMetadata;
  };
  const Case Cases[] = {
      {".info", false, false, true, false, false},
      {".inf", false, false, false, false, false},
      {".info_section_address_operator.", false, false, true, false, false},
      {".info_section_address_operator.x", true, false, true, false, false},
      {"llvm.used", false, true, false, false, false},
      {"desc", false, true, false, true, true},
      {"llvm.global_ctors", false, true, false, false, false},
      {"llvm.global_dtors", false, false, false, false, false},
      {"other", false, false, false, false, false},
  };
  unsigned NonSpecial = 0;
  for (const Case &C : Cases) {
    const GlobalVariable &GV = *M->getGlobalVariable(C.Name);
    EXPECT_EQ(C.SectionAddress, isSectionAddressGlobal(GV)) << C.Name;
    EXPECT_EQ(C.LLVMSpecial, isSpecialLLVMGlobal(GV)) << C.Name;
    EXPECT_EQ(C.VelmorSpecial, isSpecialVELMORGlobal(GV)) << C.Name;
    EXPECT_EQ(C.LLVMSpecial || C.VelmorSpecial, isSpecialGlobal(GV)) << C.Name;
    EXPECT_EQ(C.Metadata, isLLVMMetadata(GV)) << C.Name;
    EXPECT_EQ(C.DbgMetadata, isDbgInfoLLVMMetadata(GV)) << C.Name;
    NonSpecial += !isSpecialGlobal(GV);
  }
  // @keep is the one global not in the table.
  EXPECT_EQ(NonSpecial + 1, getNumNonSpecialGlobals(*M));
}

TEST(IRQueriesTest, GEPPointerOperand) {
  LLVMContext Ctx;
  auto M = parseModule(
      Ctx, "@g = global [4 x i32] zeroinitializer\n"
           "define void @f(i32* %p, i32** %pp, i32* %slot, i1 %c) {\n"
           "  %q = load i32*, i32** %pp\n"
           "  %int = ptrtoint i32* %q to i32\n"
           "  %sum = add i32 %int, 4\n"
           "  %bad = getelementptr i32, i32* %p, i32 %sum\n"
           "  store i32 %int, i32* %slot\n"
           "  %ld = load i32, i32* %slot\n"
           "  %viaload = getelementptr i32, i32* %p, i32 %ld\n"
           "  %cmp = icmp eq i32 %int, 0\n"
           "  %sel = select i1 %cmp, i32 1, i32 2\n"
           "  %viacond = getelementptr i32, i32* %p, i32 %sel\n"
           "  %sel2 = select i1 %c, i32 %sum, i32 2\n"
           "  %viavalue = getelementptr i32, i32* %p, i32 %sel2\n"
           "  %k = getelementptr [4 x i32], [4 x i32]* @g, i32 0, i32 ptrtoint "
           "(i32* getelementptr ([4 x i32], [4 x i32]* @g, i32 0, i32 1) to i32)\n"
           "  ret void\n}\n");
  const std::pair<const char *, bool> Cases[] = {
      {"bad", false}, {"viaload", true}, {"viacond", true},
      {"viavalue", false}, {"k", false}};
  Function &F = *M->getFunction("f");
  for (const auto &C : Cases) {
    Value *V = nullptr;
    for (Instruction &I : F.getEntryBlock())
      if (I.getName() == C.first)
        V = &I;
    EXPECT_EQ(C.second, hasValidPointerOperand(V)) << C.first;
  }
  EXPECT_TRUE(hasValidPointerOperand(cast<ConstantExpr>(
      cast<Instruction>(F.getEntryBlock().getTerminator()->getPrevNode())
          ->getOperand(2))
      ->getOperand(0)));
}

TEST(IRQueriesDeathTest, MalformedInformation) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    const char *Text;
    std::function<void(Module &)> Query;
    const char *Error;
  };
  auto SourceType = [](Module &M) { getCompileSourceType(M); };
  auto Path = [](Module &M) { getFilePathInfo(M, "p"); };
  const Case Cases[] = {
      {"@.info_compile_source_type = global i32 4\n", SourceType,
       "Illegal @.info_compile_source_type."},
      {"@.info_compile_source_type = global i128 36893488147419103232\n",
       SourceType, "Too many bits for uint64"},
      {"@.info_compile_source_type = global float 1.0\n", SourceType,
       "Illegal @.info_compile_source_type."},
      {"@p = external global [2 x i8]\n", Path, "GV doesn't have initializer!"},
      {"@p = global [2 x i8] c\"ab\"\n", Path, "Failed to get path info."},
      {"@p = global i32 0\n", Path, "cast<Ty>() argument of incompatible type!"},
      {"define void @llvm.dbg.body() {\n  ret void\n}\n",
       [](Module &M) { getNumNonDBGFunctions(M); },
       "デバッグ情報用の関数は宣言だけのはず"},
      {"@g = global i32 0\n",
       [](Module &M) { hasValidPointerOperand(M.getGlobalVariable("g")); },
       "cast<Ty>() argument of incompatible type!"},
      {"",
       [](Module &M) {
         auto *GV = new GlobalVariable(
             M, ArrayType::get(Type::getInt32Ty(M.getContext()), 0), false,
             GlobalValue::AppendingLinkage, nullptr, "llvm.global_ctors");
         isSpecialLLVMGlobal(*GV);
       },
       "Not a special LLVM global!"},
  };
  for (const Case &C : Cases)
    EXPECT_EXIT(runWithErrorText([&] {
                  LLVMContext Ctx;
                  auto M = parseModule(Ctx, C.Text);
                  C.Query(*M);
                }),
                testing::ExitedWithCode(6), internalErrorPattern(C.Error))
        << C.Text;
}

} // end anonymous namespace
