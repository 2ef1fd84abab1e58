//===- FuncInfoHolderTest.cpp - Function sizes and loop depths ------------===//

#include "ParsedIR.h"

#include "velmor/Analysis/InlineCostAnalyzer.h"
#include "velmor/Transforms/Utils/FuncInfoHolder.h"
#include "velmor/Transforms/Utils/FuncInfoSetter.h"

#include "llvm/IR/LegacyPassManager.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::testing;

namespace {

/// A function of \p Size counted instructions: adds and the return.
std::string functionOfSize(StringRef Name, unsigned Size) {
  std::string Text = "define i32 @" + Name.str() + "(i32 %x) {\n";
  std::string Last = "%x";
  for (unsigned I = 1; I < Size; ++I) {
    std::string V = "%v" + std::to_string(I);
    Text += "  " + V + " = add i32 " + Last + ", 1\n";
    Last = V;
  }
  return Text + "  ret i32 " + Last + "\n}\n";
}

const char *LoopsIR = R"IR(
define void @nest(i1 %c) {
entry:
  br label %outer
outer:
  br label %inner
inner:
  br i1 %c, label %inner, label %outer.latch
outer.latch:
  br i1 %c, label %outer, label %single
single:
  br i1 %c, label %single, label %exit
exit:
  ret void
}

define void @straight() {
  ret void
}

define void @small(i1 %c) optsize {
entry:
  br label %l
l:
  br i1 %c, label %l, label %exit
exit:
  ret void
}
)IR";

TEST(FuncInfoHolderTest, SizesAndTotals) {
  LLVMContext Ctx;
  auto M = test::parseModule(Ctx, functionOfSize("ten", 10) +
                            functionOfSize("twenty", 20) +
                            "declare i32 @decl(i32)\n");
  legacy::PassManager PM;
  auto *Holder = new FuncInfoHolder();
  PM.add(Holder);
  PM.run(*M);

  const Function *Ten = M->getFunction("ten");
  EXPECT_EQ(10, Holder->getFunctionSizeMap().at(Ten));
  EXPECT_EQ(0, Holder->getFunctionSizeMap().at(M->getFunction("decl")));
  EXPECT_EQ(30, Holder->getSumTotalOfFunctionSize());
  EXPECT_EQ(1, Holder->getAdjustInfoMap().at(Ten).Blocks);

  Holder->addInlinedSmallFunction(Ten, 3);
  EXPECT_EQ(7, Holder->getInlinedSmallFuncSize());
  EXPECT_EQ(30, Holder->getSumTotalOfFunctionSize());

  // Removing a function never recorded changes nothing; removing one
  // leaves the totals.
  Holder->removeFuncInfo(nullptr);
  EXPECT_EQ(3u, Holder->getFunctionSizeMap().size());
  Holder->removeFuncInfo(Ten);
  EXPECT_EQ(0u, Holder->getFunctionSizeMap().count(Ten));
  EXPECT_EQ(30, Holder->getSumTotalOfFunctionSize());
}

TEST(FuncInfoHolderTest, AdjustCountsFollowTheOption) {
  LLVMContext Ctx;
  auto M = test::parseModule(Ctx, LoopsIR);
  setOption("not-inline-adjust-condition", "false");
  FuncInfoHolder Holder;
  Holder.runOnModule(*M);
  EXPECT_TRUE(Holder.getAdjustInfoMap().empty());
  setOption("not-inline-adjust-condition", "true");
  Holder.runOnModule(*M);
  EXPECT_EQ(6, Holder.getAdjustInfoMap().at(M->getFunction("nest")).Blocks);
}

TEST(FuncInfoSetterTest, DeepestLoopNesting) {
  LLVMContext Ctx;
  auto M = test::parseModule(Ctx, LoopsIR);
  legacy::PassManager PM;
  auto *Holder = new FuncInfoHolder();
  PM.add(Holder);
  PM.add(createFuncInfoSetterPass());
  PM.run(*M);

  const FuncInfoHolder::LoopNestMap &Nests = Holder->getMaxLoopNestMap();
  EXPECT_EQ(2, Nests.at(M->getFunction("nest")));
  EXPECT_EQ(0, Nests.at(M->getFunction("straight")));
  EXPECT_EQ(0u, Nests.count(M->getFunction("small")));

  // A new measurement keeps the depths.
  Holder->runOnModule(*M);
  EXPECT_EQ(2u, Holder->getMaxLoopNestMap().size());
}

TEST(InlineCostAnalyzerTest, CountsAndArgumentWeights) {
  LLVMContext Ctx;
  auto M = test::parseModule(Ctx, R"IR(
declare void @llvm.dbg.stoppoint(i32, i32, { }*)

define i32 @f(i32 %k, i32* %p, i8* %q) {
entry:
  call void @llvm.dbg.stoppoint(i32 1, i32 0, { }* null)
  %c = icmp eq i32 %k, 0
  br i1 %c, label %a, label %b
a:
  %v = load i32, i32* %p
  %e = getelementptr i32, i32* %p, i32 1
  store i32 %v, i32* %e
  %w = bitcast i8* %q to i32*
  ret i32 %v
b:
  ret i32 0
}
)IR");
  InlineCostAnalyzer Analyzer;
  const Function &F = *M->getFunction("f");
  // The stop point, the constant GEP and the bitcast are free.
  EXPECT_EQ(6u, Analyzer.getInlineSize(F));
  const InlineCostAnalyzer::FunctionInfo &Info = Analyzer.getFunctionInfo(F);
  EXPECT_EQ(3u, Info.NumBlocks);
  ASSERT_EQ(3u, Info.ArgumentWeights.size());
  // %k: the compare folds (5) and so does the branch (40).
  EXPECT_EQ(45, Info.ArgumentWeights[0].first);
  // %p: a load (10) and a constant GEP (15) with a store (10).
  EXPECT_EQ(35, Info.ArgumentWeights[1].second);
  // %q: a bitcast keeps the object whole.
  EXPECT_EQ(0, Info.ArgumentWeights[2].second);
}

} // namespace
