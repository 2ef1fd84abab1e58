//===- CommonUtilsTest.cpp - Shared optimiser helpers ---------------------===//

#include "ParsedIR.h"

#include "velmor/Transforms/Utils/CommonUtils.h"
#include "velmor/Transforms/Utils/Local.h"

#include "llvm/Analysis/AssumptionCache.h"
#include "llvm/Analysis/LoopInfo.h"
#include "llvm/Analysis/ScalarEvolution.h"
#include "llvm/Analysis/TargetLibraryInfo.h"
#include "llvm/IR/Dominators.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Operator.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::testing;

namespace {

TEST(CommonUtilsTest, ErasableUnlessDisabled) {
  LLVMContext Ctx;
  auto M = test::parseModule(Ctx, "define internal void @f() {\n  ret void\n}\n");
  Function &F = *M->getFunction("f");
  EXPECT_TRUE(isErasableFunction(F));
  setOption("disable-delete-static-func", "true");
  EXPECT_FALSE(isErasableFunction(F));
  setOption("disable-delete-static-func", "false");
}

TEST(CommonUtilsTest, DetailDumpModes) {
  struct Case {
    const char *Option;
    bool None, Input, Analysis, Transform, Both;
  } Cases[] = {
      {"None", true, false, false, false, false},
      {"Input", false, true, false, false, false},
      {"Analysis", false, false, true, false, true},
      {"Both", false, false, true, true, true},
  };
  for (const Case &C : Cases) {
    setOption("transforms-detail-dump", C.Option);
    EXPECT_EQ(C.None, isTransformsDetailDumpMode(TDD_None)) << C.Option;
    EXPECT_EQ(C.Input, isTransformsDetailDumpMode(TDD_Input)) << C.Option;
    EXPECT_EQ(C.Analysis, isTransformsDetailDumpMode(TDD_Analysis))
        << C.Option;
    EXPECT_EQ(C.Transform, isTransformsDetailDumpMode(TDD_Transform))
        << C.Option;
    EXPECT_EQ(C.Both, isTransformsDetailDumpMode(TDD_Both)) << C.Option;
  }
  setOption("transforms-detail-dump", "None");
}

const char *DCEIR = R"IR(
define i32 @f(i32 %x) {
  %a = add i32 %x, 1
  %b = mul i32 %a, 3
  %live = add i32 %x, 2
  ret i32 %live
}
)IR";

TEST(CommonUtilsTest, TryDCEDeletesChainsAndEmptiesTheSet) {
  LLVMContext Ctx;
  auto M = test::parseModule(Ctx, DCEIR);
  Function &F = *M->getFunction("f");
  Instruction *Live = findInst(F, "live");

  SmallPtrSet<Instruction *, 8> Set{Live};
  EXPECT_FALSE(tryDCE(Set, "test"));
  EXPECT_TRUE(Set.empty());

  // %a only dies once %b is gone, whichever sweep meets it first.
  Set = {findInst(F, "a"), findInst(F, "b"), Live};
  EXPECT_TRUE(tryDCE(Set, "test"));
  EXPECT_TRUE(Set.empty());
  EXPECT_EQ(nullptr, findInst(F, "a"));
  EXPECT_EQ(nullptr, findInst(F, "b"));
  EXPECT_EQ(Live, findInst(F, "live"));
}

TEST(CommonUtilsTest, DeleteSCEVCashVisitsACycleOnce) {
  LLVMContext Ctx;
  auto M = test::parseModule(Ctx, R"IR(
define i32 @f(i32 %n) {
entry:
  br label %loop
loop:
  %i = phi i32 [ 0, %entry ], [ %next, %loop ]
  %next = add i32 %i, 1
  %c = icmp slt i32 %next, %n
  br i1 %c, label %loop, label %exit
exit:
  ret i32 %next
}
)IR");
  Function &F = *M->getFunction("f");
  TargetLibraryInfoImpl TLII;
  TargetLibraryInfo TLI(TLII);
  AssumptionCache AC(F);
  DominatorTree DT(F);
  LoopInfo LI(DT);
  ScalarEvolution SE(F, TLI, AC, DT, LI);
  SE.getSCEV(findInst(F, "next"));

  std::set<Value *> Visited;
  deleteSCEVCash(findInst(F, "i"), Visited, SE);
  // %i, %next, %c, the branch and the return.
  EXPECT_EQ(5u, Visited.size());
  deleteSCEVCash(findInst(F, "next"), Visited, SE);
  EXPECT_EQ(5u, Visited.size());
}

const char *TableIR = R"IR(
@s1 = internal constant [3 x i8] c"ab\00"
@s2 = internal constant [4 x i8] c"xyz\00"
@table = internal constant [2 x i8*] [
  i8* getelementptr ([3 x i8], [3 x i8]* @s1, i32 0, i32 0),
  i8* getelementptr ([4 x i8], [4 x i8]* @s2, i32 0, i32 0)]
@middle = internal constant [2 x i8*] [
  i8* getelementptr ([3 x i8], [3 x i8]* @s1, i32 0, i32 0),
  i8* getelementptr ([4 x i8], [4 x i8]* @s2, i32 0, i32 1)]
@vartable = internal global [2 x i8*] [
  i8* getelementptr ([3 x i8], [3 x i8]* @s1, i32 0, i32 0),
  i8* getelementptr ([4 x i8], [4 x i8]* @s2, i32 0, i32 0)]

define void @f(i32 %i) {
  %p = getelementptr [2 x i8*], [2 x i8*]* @table, i32 0, i32 %i
  %ok = load i8*, i8** %p
  %vol = load volatile i8*, i8** %p
  %q = getelementptr [2 x i8*], [2 x i8*]* @table, i32 1, i32 %i
  %first = load i8*, i8** %q
  %r = getelementptr [2 x i8*], [2 x i8*]* @vartable, i32 0, i32 %i
  %var = load i8*, i8** %r
  %m = getelementptr [2 x i8*], [2 x i8*]* @middle, i32 0, i32 %i
  %mid = load i8*, i8** %m
  ret void
}
)IR";

TEST(CommonUtilsTest, LoadFromConstantTableOfStrings) {
  LLVMContext Ctx;
  auto M = test::parseModule(Ctx, TableIR);
  Function &F = *M->getFunction("f");
  SmallVector<GlobalVariable *, 4> Globals;
  EXPECT_TRUE(foldLoadFromConstantGlobalArray(findInst(F, "ok"), Globals));
  ASSERT_EQ(2u, Globals.size());
  EXPECT_EQ(M->getGlobalVariable("s1", true), Globals[0]);
  EXPECT_EQ(M->getGlobalVariable("s2", true), Globals[1]);

  for (const char *Name : {"vol", "first", "var"}) {
    Globals.clear();
    EXPECT_FALSE(foldLoadFromConstantGlobalArray(findInst(F, Name), Globals))
        << Name;
  }
  // The element into the middle of a string ends the search; the one
  // before it stays collected.
  Globals.clear();
  EXPECT_FALSE(foldLoadFromConstantGlobalArray(findInst(F, "mid"), Globals));
  EXPECT_EQ(1u, Globals.size());
}

TEST(LocalTest, NoSignedWrapOfAdditions) {
  LLVMContext Ctx;
  auto M = test::parseModule(Ctx, R"IR(
@g = global i32 0
define i32 @f(i32 %x) {
  %add = add i32 %x, 1
  %sub = sub i32 %x, 1
  %c = add i32 %add, add (i32 ptrtoint (i32* @g to i32), i32 4)
  ret i32 %c
}
)IR");
  Function &F = *M->getFunction("f");
  Instruction *Add = findInst(F, "add");
  Instruction *Sub = findInst(F, "sub");
  EXPECT_FALSE(isNoSignedWrapIfAdd(Add));
  EXPECT_TRUE(setNoSignedWrapIfAdd(Add));
  EXPECT_TRUE(isNoSignedWrapIfAdd(Add));
  EXPECT_FALSE(setNoSignedWrapIfAdd(Sub));
  EXPECT_FALSE(Sub->hasNoSignedWrap());

  // A constant expression cannot change; its users get one with the flag.
  Instruction *C = findInst(F, "c");
  EXPECT_FALSE(isNoSignedWrapIfAdd(C->getOperand(1)));
  EXPECT_TRUE(setNoSignedWrapIfAdd(C->getOperand(1)));
  EXPECT_TRUE(isNoSignedWrapIfAdd(C->getOperand(1)));
}

TEST(LocalTest, CorrectPHIOperandsAddsAnEntryPerEdge) {
  LLVMContext Ctx;
  auto M = test::parseModule(Ctx, R"IR(
define i32 @f(i32 %x) {
entry:
  switch i32 %x, label %other [ i32 1, label %join
                                i32 2, label %join ]
other:
  br label %join
join:
  %p = phi i32 [ 7, %entry ], [ 8, %other ]
  ret i32 %p
}
)IR");
  auto *PN = cast<PHINode>(findInst(*M->getFunction("f"), "p"));
  EXPECT_TRUE(correctPHIOperands(PN, "test"));
  ASSERT_EQ(3u, PN->getNumIncomingValues());
  EXPECT_EQ(PN->getIncomingBlock(0), PN->getIncomingBlock(2));
  EXPECT_EQ(PN->getIncomingValue(0), PN->getIncomingValue(2));
  EXPECT_FALSE(correctPHIOperands(PN, "test"));
}

} // namespace
