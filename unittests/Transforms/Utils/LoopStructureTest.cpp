//===- LoopStructureTest.cpp - Loops described by their exit test ---------===//

#include "ErrorText.h"
#include "FunctionAnalyses.h"
#include "ParsedIR.h"

#include "velmor/IR/LoopFlagProvider.h"
#include "velmor/Transforms/Utils/LoopStructure.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/Instructions.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::testing;

namespace {

// Each function holds one loop whose exit test sits in the block "test".
const char *LoopsIR = R"IR(
define void @slt(i32 %n) {
entry:
  br label %test
test:
  %i = phi i32 [ 0, %entry ], [ %i.next, %test ]
  %i.next = add i32 %i, 1
  %c = icmp slt i32 %i.next, %n
  br i1 %c, label %test, label %exit
exit:
  ret void
}

define void @sgt(i32 %n) {
entry:
  br label %test
test:
  %i = phi i32 [ 0, %entry ], [ %i.next, %test ]
  %i.next = add i32 %i, 1
  %c = icmp sgt i32 %n, %i.next
  br i1 %c, label %test, label %exit
exit:
  ret void
}

define void @eq() {
entry:
  br label %test
test:
  %i = phi i32 [ 0, %entry ], [ %i.next, %test ]
  %i.next = add i32 %i, 1
  %c = icmp eq i32 %i.next, 10
  br i1 %c, label %exit, label %test
exit:
  ret void
}

define void @down() {
entry:
  br label %test
test:
  %i = phi i32 [ 10, %entry ], [ %i.next, %test ]
  %i.next = sub i32 %i, 1
  %c = icmp sgt i32 %i.next, 0
  br i1 %c, label %test, label %exit
exit:
  ret void
}

define void @derived(i32 %n) {
entry:
  br label %test
test:
  %i = phi i32 [ 0, %entry ], [ %i.next, %test ]
  %i.next = add i32 %i, 1
  %d = add i32 %i.next, 5
  %c = icmp slt i32 %d, %n
  br i1 %c, label %test, label %exit
exit:
  ret void
}

define void @derived1(i32 %n) {
entry:
  br label %test
test:
  %i = phi i32 [ 1, %entry ], [ %i.next, %test ]
  %i.next = add i32 %i, 1
  %d = add i32 %i.next, 5
  %c = icmp slt i32 %d, %n
  br i1 %c, label %test, label %exit
exit:
  ret void
}

define void @mul(i32 %n) {
entry:
  br label %test
test:
  %i = phi i32 [ 1, %entry ], [ %i.next, %test ]
  %i.next = mul i32 %i, 2
  %c = icmp slt i32 %i.next, %n
  br i1 %c, label %test, label %exit
exit:
  ret void
}

define void @varstride(i32 %n, i32 %s) {
entry:
  br label %test
test:
  %i = phi i32 [ 0, %entry ], [ %i.next, %test ]
  %i.next = add i32 %i, %s
  %c = icmp slt i32 %i, %n
  br i1 %c, label %test, label %exit
exit:
  ret void
}

define void @fcmp(float %n) {
entry:
  br label %test
test:
  %i = phi float [ 0.0, %entry ], [ %i.next, %test ]
  %i.next = fadd float %i, 1.0
  %c = fcmp olt float %i.next, %n
  br i1 %c, label %test, label %exit
exit:
  ret void
}

define void @zext(i64 %n) {
entry:
  br label %test
test:
  %i = phi i32 [ 0, %entry ], [ %i.next, %test ]
  %i.next = add i32 %i, 1
  %w = zext i32 %i.next to i64
  %c = icmp ult i64 %w, %n
  br i1 %c, label %test, label %exit
exit:
  ret void
}

define void @pretest() {
entry:
  br label %test
test:
  %i = phi i32 [ 0, %entry ], [ %i.next, %body ]
  %c = icmp slt i32 %i, 100
  br i1 %c, label %body, label %exit
body:
  %i.next = add i32 %i, 1
  br label %test
exit:
  ret void
}

define void @twolatches(i1 %p) {
entry:
  br label %test
test:
  %i = phi i32 [ 0, %entry ], [ %i.next, %a ], [ %i.next, %b ]
  %i.next = add i32 %i, 1
  %c = icmp slt i32 %i.next, 100
  br i1 %c, label %split, label %exit
split:
  br i1 %p, label %a, label %b
a:
  br label %test
b:
  br label %test
exit:
  ret void
}
)IR";

class LoopStructureTest : public ::testing::Test {
protected:
  LLVMContext Ctx;
  std::unique_ptr<Module> M = test::parseModule(Ctx, LoopsIR);
};

struct AnalysisCase {
  const char *Function;
  bool Analyses;
  const char *IV;
  int64_t Stride;
  const char *Base; // printed operand
  const char *Bound;
  bool IncrementedIV;
  CmpInst::Predicate Pred;
  bool PreTest;
  bool SingleType;
  const char *Derived;
};

TEST_F(LoopStructureTest, AnalysisOfExitTests) {
  const AnalysisCase Cases[] = {
      {"slt", true, "i", 1, "0", "n", true, CmpInst::ICMP_SLT, false, true,
       nullptr},
      {"sgt", true, "i", 1, "0", "n", true, CmpInst::ICMP_SLT, false, true,
       nullptr},
      {"eq", true, "i", 1, "0", "10", true, CmpInst::ICMP_NE, false, true,
       nullptr},
      {"down", true, "i", -1, "10", "0", true, CmpInst::ICMP_SGT, false, true,
       nullptr},
      {"derived", true, "i", 1, "5", "n", true, CmpInst::ICMP_SLT, false,
       true, "d"},
      {"derived1", false},
      {"mul", false},
      {"varstride", false},
      {"fcmp", false},
      {"zext", true, "i", 1, "0", "n", true, CmpInst::ICMP_ULT, false, false,
       nullptr},
      {"pretest", true, "i", 1, "0", "100", false, CmpInst::ICMP_SLT, true,
       true, nullptr},
      // The IV must have exactly two inputs.
      {"twolatches", false},
  };
  auto Name = [](Value *V) {
    if (auto *C = dyn_cast<ConstantInt>(V))
      return std::to_string(C->getSExtValue());
    return V->getName().str();
  };
  for (const AnalysisCase &C : Cases) {
    SCOPED_TRACE(C.Function);
    Function &F = *M->getFunction(C.Function);
    test::FunctionAnalyses A(F);
    BasicBlock *Test = findBlock(F, "test");
    LoopStructure S(A.LI.getLoopFor(Test));
    bool Result = S.analysisIV(cast<BranchInst>(Test->getTerminator()));
    ASSERT_EQ(Result, C.Analyses);
    if (!Result)
      continue;
    EXPECT_EQ(S.IV->getName(), C.IV);
    EXPECT_EQ(S.IVType, S.IV->getType());
    EXPECT_EQ(cast<ConstantInt>(S.StrideValue)->getSExtValue(), C.Stride);
    EXPECT_EQ(Name(S.BaseValue), C.Base);
    EXPECT_EQ(Name(S.ExitValue), C.Bound);
    EXPECT_EQ(S.predicateIncrementedIV, C.IncrementedIV);
    EXPECT_EQ(S.Predicate, C.Pred);
    EXPECT_EQ(S.isPreTest(), C.PreTest);
    EXPECT_EQ(S.isSingleType(), C.SingleType);
    EXPECT_EQ(S.DerivedStartInst ? S.DerivedStartInst->getName().str() : "",
              C.Derived ? C.Derived : "");
    EXPECT_EQ(S.isSimpleLoop(), isa<ConstantInt>(S.ExitValue));
    EXPECT_EQ(S.analysisCanonicalPredicate(), S.Predicate);
  }
}

TEST_F(LoopStructureTest, FailedAnalysisLeavesNoIVOfALaterPattern) {
  Function &F = *M->getFunction("derived1");
  test::FunctionAnalyses A(F);
  BasicBlock *Test = findBlock(F, "test");
  LoopStructure S(A.LI.getLoopFor(Test));
  EXPECT_FALSE(S.analysisIV(cast<BranchInst>(Test->getTerminator())));
  EXPECT_EQ(S.IV, nullptr);
  EXPECT_EQ(S.DerivedStartInst, nullptr);
  // The fcmp loop has no integer compare to remember.
  Function &G = *M->getFunction("fcmp");
  test::FunctionAnalyses B(G);
  BasicBlock *GTest = findBlock(G, "test");
  LoopStructure T(B.LI.getLoopFor(GTest));
  EXPECT_FALSE(T.analysisIV(cast<BranchInst>(GTest->getTerminator())));
  EXPECT_EQ(T.ConditionInst, nullptr);
}

TEST_F(LoopStructureTest, CanonicalFormRewritesTheExitTest) {
  // Exit on the true edge of eq: the loop continues on ne.
  Function &F = *M->getFunction("eq");
  test::FunctionAnalyses A(F);
  BasicBlock *Test = findBlock(F, "test");
  auto *BI = cast<BranchInst>(Test->getTerminator());
  LoopStructure S(A.LI.getLoopFor(Test));
  ASSERT_TRUE(S.analysisIV(BI));
  EXPECT_TRUE(S.isLoopExitIfTrue());
  S.transCanonicalLoopForm();
  EXPECT_FALSE(S.isLoopExitIfTrue());
  EXPECT_EQ(BI->getSuccessor(0), Test);
  EXPECT_EQ(printed(*S.ConditionInst), "  %c = icmp ne i32 %i.next, 10");

  // A bound on the left is moved to the right.
  Function &G = *M->getFunction("sgt");
  test::FunctionAnalyses B(G);
  BasicBlock *GTest = findBlock(G, "test");
  LoopStructure T(B.LI.getLoopFor(GTest));
  ASSERT_TRUE(T.analysisIV(cast<BranchInst>(GTest->getTerminator())));
  T.transCanonicalLoopForm();
  EXPECT_EQ(printed(*T.ConditionInst), "  %c = icmp slt i32 %i.next, %n");
}

TEST_F(LoopStructureTest, ExitingBlocksAndLoopFlags) {
  Function &F = *M->getFunction("twolatches");
  test::FunctionAnalyses A(F);
  LoopStructure S(A.loop());
  EXPECT_TRUE(S.isSingleExitingLoop());
  // Two latches: no test at the top, and no internal error either.
  S.ExitBranch = cast<BranchInst>(findBlock(F, "test")->getTerminator());
  EXPECT_FALSE(S.isPreTest());
  EXPECT_FALSE(S.isLoopRotation());
  getOrCreateLoopFlags(*A.loop()->getHeader()).setLoopRotation();
  EXPECT_TRUE(S.isLoopRotation());
  EXPECT_FALSE(S.isLoopUnrollingBody());
  EXPECT_FALSE(S.isLoopUnrollingRemainder());
  clearLoopFlags(*A.loop()->getHeader());
}

TEST_F(LoopStructureTest, InternalErrors) {
  Function &F = *M->getFunction("pretest");
  test::FunctionAnalyses A(F);
  LoopStructure S(A.loop());
  auto *Uncond = cast<BranchInst>(findBlock(F, "body")->getTerminator());
  EXPECT_EXIT(test::runWithErrorText([&] { S.analysisIV(Uncond); }),
              ::testing::ExitedWithCode(6),
              test::internalErrorPattern("unconditional branch\n"));
  EXPECT_EXIT(test::runWithErrorText([&] { S.isValid(); }),
              ::testing::ExitedWithCode(6),
              test::internalErrorPattern("  not found Cond\n"));
  EXPECT_EXIT(test::runWithErrorText([&] { S.swapSucc(); }),
              ::testing::ExitedWithCode(6),
              test::internalErrorPattern("isUnconditional branch\n"));
  EXPECT_EXIT(test::runWithErrorText(
                  [&] { getPredicateName(CmpInst::FCMP_OEQ); }),
              ::testing::ExitedWithCode(6),
              test::internalErrorPattern("unknown Predicate\n"));
}

} // namespace
