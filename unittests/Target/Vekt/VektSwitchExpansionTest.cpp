//===- VektSwitchExpansionTest.cpp - Switch expansion by cost -------------===//

#include "VektTestTarget.h"

#include "VektISelLowering.h"
#include "VektSwitchExpansion.h"

#include "llvm/AsmParser/Parser.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Verifier.h"
#include "llvm/Support/SourceMgr.h"

#include "gtest/gtest.h"

using namespace llvm;
namespace velmor {
namespace {

class VektSwitchExpansionTest : public testing::Test {
protected:
  std::unique_ptr<VektTargetMachine> TM = createTestVektTarget();
  LLVMContext Ctx;
  std::unique_ptr<Module> M;

  /// Parses a function @f whose entry block ends in the switch `Cases`
  /// (the text between the brackets) on %x, with destinations %a to %d
  /// returning 1 to 4 and %def returning 0.
  SwitchInst *parseSwitch(StringRef Cases, StringRef Attrs = "") {
    std::string Text = ("define i32 @f(i32 %x) " + Attrs +
                        " {\nentry:\n  switch i32 %x, label %def [" + Cases +
                        "]\na:\n  ret i32 1\nb:\n  ret i32 2\nc:\n  ret i32 "
                        "3\nd:\n  ret i32 4\ndef:\n  ret i32 0\n}\n")
                           .str();
    SMDiagnostic Err;
    M = parseAssemblyString(Text, Err, Ctx);
    EXPECT_TRUE(M) << Err.getMessage().str();
    return cast<SwitchInst>(
        M->getFunction("f")->getEntryBlock().getTerminator());
  }

  VektSwitchExpansion::ExpandType decide(SwitchInst *SI) {
    VektSwitchExpansion Pass(*TM);
    return Pass.getSwitchExpandType(
        *SI, VektSwitchExpansion::clusterify(*SI),
        VektSwitchExpansion::hasReachableDefault(*SI));
  }
};

TEST_F(VektSwitchExpansionTest, Clusters) {
  SwitchInst *SI = parseSwitch("i32 3, label %a i32 -1, label %b "
                               "i32 1, label %a i32 2, label %a "
                               "i32 0, label %b i32 4, label %c");
  auto Clusters = VektSwitchExpansion::clusterify(*SI);
  ASSERT_EQ(3u, Clusters.size());
  EXPECT_EQ(-1, Clusters[0].Low);
  EXPECT_EQ(0, Clusters[0].High);
  EXPECT_EQ(1, Clusters[1].Low);
  EXPECT_EQ(3, Clusters[1].High);
  EXPECT_EQ("a", Clusters[1].Dest->getName());
  EXPECT_EQ(4, Clusters[2].Low);
}

TEST_F(VektSwitchExpansionTest, IfThenPreferredBoundaries) {
  const auto &TLI = *static_cast<const VektTargetLowering *>(
      TM->getSubtargetImpl()->getTargetLowering());
  SwitchInst *One = parseSwitch("i32 0, label %a");
  EXPECT_TRUE(TLI.isIfThenExpandPreferred(*One, 0));
  SwitchInst *Two = parseSwitch("i32 0, label %a i32 1, label %b");
  // 200 < 13 * (R + 1) starts at R + 1 = 16.
  EXPECT_FALSE(TLI.isIfThenExpandPreferred(*Two, 14));
  EXPECT_TRUE(TLI.isIfThenExpandPreferred(*Two, 15));
  EXPECT_TRUE(TLI.isIfThenExpandPreferred(*Two, 2147483647ULL));
}

TEST_F(VektSwitchExpansionTest, Decisions) {
  struct {
    const char *Cases;
    const char *Attrs;
    VektSwitchExpansion::ExpandType Expected;
  } Table[] = {
      // Six dense cases: the table is faster but larger than the chain.
      {"i32 0, label %a i32 1, label %b i32 2, label %c i32 3, label %d "
       "i32 4, label %a i32 9, label %b",
       "", VektSwitchExpansion::JumpTable},
      {"i32 0, label %a i32 1, label %b i32 2, label %c i32 3, label %d "
       "i32 4, label %a i32 9, label %b",
       "optsize", VektSwitchExpansion::IfThen},
      // Four dense cases: the chain is faster.
      {"i32 0, label %a i32 1, label %b i32 2, label %c i32 3, label %d", "",
       VektSwitchExpansion::IfThen},
      // Sparse cases never reach the cost model.
      {"i32 0, label %a i32 100, label %b i32 200, label %c i32 300, label %d "
       "i32 400, label %a i32 500, label %b",
       "", VektSwitchExpansion::IfThen},
      // One run of values is one test.
      {"i32 1, label %a i32 2, label %a i32 3, label %a", "",
       VektSwitchExpansion::IfThen},
  };
  for (const auto &Row : Table) {
    SwitchInst *SI = parseSwitch(Row.Cases, Row.Attrs);
    EXPECT_EQ(Row.Expected, decide(SI)) << Row.Cases << ' ' << Row.Attrs;
  }
}

TEST_F(VektSwitchExpansionTest, ConstantConditionIsAChain) {
  SwitchInst *SI = parseSwitch("i32 0, label %a i32 1, label %b i32 2, label "
                               "%c i32 3, label %d i32 4, label %a i32 9, "
                               "label %b");
  SI->setCondition(ConstantInt::get(SI->getCondition()->getType(), 3));
  EXPECT_EQ(VektSwitchExpansion::IfThen, decide(SI));
}

// The chain keeps every PHI consistent with the new edges: a destination
// reached from two tests, and a default that is also a case destination.
TEST_F(VektSwitchExpansionTest, ChainKeepsPHIs) {
  const char *Text = R"(
define i32 @g(i32 %x, i32 %y) {
entry:
  switch i32 %x, label %join [
    i32 1, label %a
    i32 50, label %join
    i32 90, label %a
    i32 200, label %b
    i32 300, label %b
  ]
a:
  %pa = phi i32 [ %y, %entry ], [ %y, %entry ]
  br label %join
b:
  br label %join
join:
  %r = phi i32 [ %pa, %a ], [ 2, %b ], [ 7, %entry ], [ 7, %entry ]
  ret i32 %r
}
)";
  SMDiagnostic Err;
  M = parseAssemblyString(Text, Err, Ctx);
  ASSERT_TRUE(M) << Err.getMessage().str();
  VektSwitchExpansion Pass(*TM);
  EXPECT_TRUE(Pass.runOnFunction(*M->getFunction("g")));
  std::string Msg;
  raw_string_ostream OS(Msg);
  EXPECT_FALSE(verifyFunction(*M->getFunction("g"), &OS)) << OS.str();
  for (const BasicBlock &BB : *M->getFunction("g"))
    EXPECT_FALSE(isa<SwitchInst>(BB.getTerminator()));
}

// Without a reachable default a table gives each missing value the
// destination below it and a chain reaches its last run unconditionally.
TEST_F(VektSwitchExpansionTest, UnreachableDefault) {
  const char *Text = R"(
define i32 @t(i32 %x) {
entry:
  switch i32 %x, label %def [
    i32 0, label %a
    i32 1, label %b
    i32 2, label %c
    i32 3, label %d
    i32 5, label %e
    i32 6, label %e
  ]
a:
  ret i32 1
b:
  ret i32 2
c:
  ret i32 3
d:
  %p = phi i32 [ 4, %entry ]
  ret i32 %p
e:
  ret i32 5
def:
  unreachable
}
define i32 @c(i32 %x) {
entry:
  switch i32 %x, label %def [
    i32 1, label %a
    i32 100, label %b
  ]
a:
  ret i32 1
b:
  ret i32 2
def:
  unreachable
}
)";
  SMDiagnostic Err;
  M = parseAssemblyString(Text, Err, Ctx);
  ASSERT_TRUE(M) << Err.getMessage().str();
  VektSwitchExpansion Pass(*TM);
  Function &T = *M->getFunction("t");
  Pass.runOnFunction(T);
  EXPECT_FALSE(verifyFunction(T, &errs()));
  auto *SI = cast<SwitchInst>(T.getEntryBlock().getTerminator());
  auto Hole = SI->findCaseValue(
      ConstantInt::get(cast<IntegerType>(SI->getCondition()->getType()), 4));
  ASSERT_NE(SI->case_default(), Hole);
  EXPECT_EQ("d", Hole->getCaseSuccessor()->getName());

  Function &C = *M->getFunction("c");
  Pass.runOnFunction(C);
  EXPECT_FALSE(verifyFunction(C, &errs()));
  auto *Last =
      cast<BranchInst>(C.getEntryBlock().getNextNode()->getTerminator());
  ASSERT_TRUE(Last->isUnconditional());
  EXPECT_EQ("b", Last->getSuccessor(0)->getName());
  for (const BasicBlock &BB : C)
    EXPECT_NE("def", BB.getName());
}

} // namespace
} // namespace velmor
