//===- LoopUtilsTest.cpp - Loop-shape tests and loop-closed SSA repair ----===//

#include "ErrorText.h"
#include "FunctionAnalyses.h"
#include "ParsedIR.h"

#include "velmor/Transforms/Utils/LoopUtils.h"

#include "llvm/IR/Instructions.h"
#include "llvm/IR/Verifier.h"

#include <string>

using namespace llvm;
using namespace velmor;
using namespace velmor::testing;

namespace {

const char *Decls = R"IR(
declare void @llvm.dbg.stoppoint(i32, i32, { }*)
declare i32 @llvm.fenn.dec_cmp_lpc(i32)
)IR";

// A two-level nest: the outer header, a block A, the inner preheader, the
// inner loop, its exit block and the outer latch.
const char *NestIR = R"IR(
define void @nest(i32 %n, i32* %p) {
entry:
  br label %outer
outer:
  %i = phi i32 [ 0, %entry ], [ %i.next, %olatch ]
  br label %a
a:
  {A}
  br label %ipre
ipre:
  br label %inner
inner:
  %j = phi i32 [ 0, %ipre ], [ %j.next, %inner ]
  %j.next = add i32 %j, 1
  %c = icmp slt i32 %j.next, %n
  br i1 %c, label %inner, label %iexit
iexit:
  %j.lcssa = phi i32 [ %j.next, %inner ]
  {E}
  br label %olatch
olatch:
  %i.next = add i32 %i, 1
  %oc = icmp slt i32 %i.next, %n
  br i1 %oc, label %outer, label %exit
exit:
  ret void
}
)IR";

struct NestCase {
  const char *A;
  const char *E;
  bool Upside;
  bool Downside;
};

TEST(LoopUtilsTest, PerfectNestTestsOnBothSides) {
  const NestCase Cases[] = {
      {"", "", true, true},
      {"call void @llvm.dbg.stoppoint(i32 1, i32 0, { }* null)", "", true,
       true},
      // A dead add is no work; an add used by another is.
      {"%x = add i32 %i, 1", "", true, true},
      {"%x = add i32 %i, 1\n  %y = add i32 %x, 1", "", false, true},
      {"", "store i32 %j.lcssa, i32* %p", true, false},
  };
  for (const NestCase &C : Cases) {
    SCOPED_TRACE(std::string(C.A) + " / " + C.E);
    LLVMContext Ctx;
    auto M = test::parseModule(
        Ctx, std::string(Decls) + fillTemplate(NestIR, {{"A", C.A}, {"E", C.E}}));
    Function &F = *M->getFunction("nest");
    test::FunctionAnalyses A(F);
    Loop *Outer = A.loop();
    EXPECT_EQ(isPerfectlyNestedLoopUpsideEdge(Outer), C.Upside);
    EXPECT_EQ(isPerfectlyNestedLoopDownsideEdge(Outer, &A.DT), C.Downside);
  }
}

const char *ShapesIR = R"IR(
; The inner preheader is the outer header, whatever that holds.
define void @headerpre(i32 %n) {
entry:
  br label %outer
outer:
  %i = phi i32 [ 0, %entry ], [ %i.next, %olatch ]
  %x = mul i32 %i, 3
  br label %inner
inner:
  %j = phi i32 [ 0, %outer ], [ %j.next, %inner ]
  %s = add i32 %j, %x
  %j.next = add i32 %j, 1
  %c = icmp slt i32 %j.next, %n
  br i1 %c, label %inner, label %olatch
olatch:
  %i.next = add i32 %i, 1
  %oc = icmp slt i32 %i.next, %n
  br i1 %oc, label %outer, label %exit
exit:
  ret void
}

; A block of the upper chain with two predecessors; an inner exit block with
; two predecessors.
define void @joins(i32 %n, i1 %k) {
entry:
  br label %outer
outer:
  %i = phi i32 [ 0, %entry ], [ %i.next, %olatch ]
  br i1 %k, label %b, label %ipre
b:
  br label %ipre
ipre:
  br label %inner
inner:
  %j = phi i32 [ 0, %ipre ], [ %j.next, %inner ]
  %j.next = add i32 %j, 1
  %c = icmp slt i32 %j.next, %n
  br i1 %c, label %inner, label %olatch
olatch:
  %i.next = add i32 %i, 1
  %oc = icmp slt i32 %i.next, %n
  br i1 %oc, label %outer, label %exit
exit:
  ret void
}

; An inner loop entered from two blocks: it has no preheader.
define void @nopre(i32 %n, i1 %k) {
entry:
  br label %outer
outer:
  %i = phi i32 [ 0, %entry ], [ %i.next, %olatch ]
  br i1 %k, label %b, label %inner
b:
  br label %inner
inner:
  %j = phi i32 [ 0, %outer ], [ 0, %b ], [ %j.next, %inner ]
  %j.next = add i32 %j, 1
  %c = icmp slt i32 %j.next, %n
  br i1 %c, label %inner, label %olatch
olatch:
  %i.next = add i32 %i, 1
  %oc = icmp slt i32 %i.next, %n
  br i1 %oc, label %outer, label %exit
exit:
  ret void
}

; Two inner loops, and a call of the loop-counter intrinsic after them.
define void @siblings(i32 %n) {
entry:
  br label %outer
outer:
  %i = phi i32 [ 0, %entry ], [ %i.next, %olatch ]
  br label %l1
l1:
  %j = phi i32 [ 0, %outer ], [ %j.next, %l1 ]
  %j.next = add i32 %j, 1
  %c = icmp slt i32 %j.next, %n
  br i1 %c, label %l1, label %l2
l2:
  %k = phi i32 [ 0, %l1 ], [ %k.next, %l2 ]
  %k.next = add i32 %k, 1
  %c2 = icmp slt i32 %k.next, %n
  br i1 %c2, label %l2, label %olatch
olatch:
  %i.next = add i32 %i, 1
  %oc = icmp slt i32 %i.next, %n
  br i1 %oc, label %outer, label %exit
exit:
  %d = call i32 @llvm.fenn.dec_cmp_lpc(i32 %n)
  ret void
}
)IR";

class LoopShapesTest : public ::testing::Test {
protected:
  LLVMContext Ctx;
  std::unique_ptr<Module> M =
      test::parseModule(Ctx, std::string(Decls) + ShapesIR);

  Loop *loopOf(test::FunctionAnalyses &A, StringRef Block) {
    return A.LI.getLoopFor(findBlock(A.F, Block));
  }
};

TEST_F(LoopShapesTest, UpperChainAndExitBlocks) {
  test::FunctionAnalyses H(*M->getFunction("headerpre"));
  EXPECT_TRUE(isPerfectlyNestedLoopUpsideEdge(H.loop()));
  // The inner loop exits straight to the outer latch.
  EXPECT_TRUE(isPerfectlyNestedLoopDownsideEdge(H.loop(), &H.DT));
  EXPECT_EQ(getSingleSubLoop(loopOf(H, "inner")), nullptr);

  test::FunctionAnalyses J(*M->getFunction("joins"));
  EXPECT_FALSE(isPerfectlyNestedLoopUpsideEdge(J.loop()));
  Loop *Inner = loopOf(J, "inner");
  BasicBlock *Latch = findBlock(J.F, "inner");
  EXPECT_EQ(getLoopExitBlock(Latch, Inner), findBlock(J.F, "olatch"));
  EXPECT_EQ(getLoopExitBlock(nullptr, Inner), nullptr);
  // The outer header is neither latch nor header of the inner loop.
  EXPECT_EQ(getLoopExitBlock(findBlock(J.F, "outer"), Inner), nullptr);
  // The outer header's branch stays inside the outer loop.
  EXPECT_EQ(getLoopExitBlock(findBlock(J.F, "outer"), J.loop()), nullptr);
  EXPECT_EQ(getSingleLoopExitingBlock(Inner), Latch);
  EXPECT_TRUE(isSimplePredecessorLoop(Inner));
  EXPECT_FALSE(containLoopExecCondBlock(J.loop(), Inner, &J.DT));

  // The exit of l1 is l2's header, which has two predecessors.
  test::FunctionAnalyses S(*M->getFunction("siblings"));
  Loop *L1 = loopOf(S, "l1");
  EXPECT_EQ(getLoopExitBlock(findBlock(S.F, "l1"), L1), nullptr);
  EXPECT_EQ(getSingleLoopExitingBlock(L1), findBlock(S.F, "l1"));

  // A sub loop without a preheader answers false; the missing block is
  // never read.
  test::FunctionAnalyses N(*M->getFunction("nopre"));
  ASSERT_EQ(loopOf(N, "inner")->getLoopPreheader(), nullptr);
  EXPECT_FALSE(isPerfectlyNestedLoopUpsideEdge(N.loop()));
  EXPECT_FALSE(isSimplePredecessorLoop(loopOf(N, "inner")));
}

TEST_F(LoopShapesTest, SuppressionAndSiblings) {
  test::FunctionAnalyses S(*M->getFunction("siblings"));
  for (StringRef Block : {"outer", "l1", "l2"})
    EXPECT_TRUE(isSuppressLoopTrans(loopOf(S, Block))) << Block.str();
  test::FunctionAnalyses H(*M->getFunction("headerpre"));
  EXPECT_FALSE(isSuppressLoopTrans(H.loop()));

  EXPECT_EXIT(test::runWithErrorText([&] { getSingleSubLoop(S.loop()); }),
              ::testing::ExitedWithCode(6),
              test::internalErrorPattern("logical error!"));
  EXPECT_EXIT(test::runWithErrorText(
                  [&] { isOnlyUsedInLoop(nullptr, S.loop(), false); }),
              ::testing::ExitedWithCode(6),
              test::internalErrorPattern("invalid usage!"));
  EXPECT_EXIT(test::runWithErrorText([&] {
                containLoopExecCondBlock(S.loop(), S.loop(), &S.DT);
              }),
              ::testing::ExitedWithCode(6),
              test::internalErrorPattern("invalid usage!"));
}

TEST_F(LoopShapesTest, UseTests) {
  test::FunctionAnalyses H(*M->getFunction("headerpre"));
  auto *X = findInst(H.F, "x");
  auto *INext = findInst(H.F, "i.next");
  Loop *Inner = loopOf(H, "inner");
  EXPECT_TRUE(isOnlyUsedInLoop(X, H.loop(), false));
  EXPECT_TRUE(isOnlyUsedInLoop(X, Inner, false));
  // i.next feeds the outer header's PHI node and the exit compare.
  EXPECT_FALSE(isOnlyUsedInLoop(INext, Inner, false));
  EXPECT_FALSE(isOnlyUsedInLoop(INext, Inner, true));
  EXPECT_FALSE(isNotUsedInLoopHeaderPHI(INext, H.loop()));
  EXPECT_TRUE(isNotUsedInLoopHeaderPHI(X, H.loop()));
}

// A guarded loop: D branches to the preheader and to the join block J, and
// the loop's exit leads to J.
const char *GuardIR = R"IR(
define void @guard(i32 %n, i1 %g, i1 %h) {
entry:
  {D}
pre:
  br label %loop
loop:
  %j = phi i32 [ 0, %pre ], [ %j.next, %loop ]
  %j.next = add i32 %j, 1
  %c = icmp slt i32 %j.next, %n
  br i1 %c, label %loop, label %lexit
lexit:
  br label %join
{EXTRA}
join:
  ret void
}
)IR";

TEST(LoopUtilsTest, ExecutionConditionBlock) {
  struct {
    const char *D;
    const char *Extra;
    bool Found;
  } Cases[] = {
      {"br i1 %g, label %pre, label %join", "", true},
      {"br i1 %g, label %join, label %pre", "", true},
      // The other successor is neither the preheader nor the join block.
      {"br i1 %g, label %pre, label %other", "other:\n  br label %join", false},
      // A join block with three predecessors.
      {"br i1 %g, label %pre, label %other",
       "other:\n  br i1 %h, label %join, label %join", false},
  };
  for (auto &C : Cases) {
    SCOPED_TRACE(C.D);
    LLVMContext Ctx;
    auto M = test::parseModule(
        Ctx, fillTemplate(GuardIR, {{"D", C.D}, {"EXTRA", C.Extra}}));
    Function &F = *M->getFunction("guard");
    test::FunctionAnalyses A(F);
    BasicBlock *Found =
        getLoopExecCondBlock(A.loop(), findBlock(F, "loop"), &A.DT);
    EXPECT_EQ(Found, C.Found ? &F.getEntryBlock() : nullptr);
  }
}

// A counting loop whose exit test compares i.next with {BOUND}.
const char *ExitingIR = R"IR(
define void @count(i32 %n, i32* %p) {
entry:
  %v = load volatile i32, i32* %p
  br label %loop
loop:
  %i = phi i32 [ 0, %entry ], [ %i.next, %loop ]
  %m = add i32 %n, %i
  %i.next = add i32 %i, 1
  {TEST}
exit:
  ret void
}
)IR";

TEST(LoopUtilsTest, ExitingBranchOnTheCanonicalIV) {
  struct {
    const char *Test;
    bool Found;
  } Cases[] = {
      {"%c = icmp slt i32 %i.next, %n\n  br i1 %c, label %loop, label %exit",
       true},
      {"%c = icmp sgt i32 %n, %i.next\n  br i1 %c, label %loop, label %exit",
       true},
      {"%c = icmp slt i32 %i.next, %v\n  br i1 %c, label %loop, label %exit",
       false},
      {"%c = icmp slt i32 %i.next, %m\n  br i1 %c, label %loop, label %exit",
       false},
      {"switch i32 %i.next, label %loop [ i32 100, label %exit ]", false},
  };
  for (auto &C : Cases) {
    SCOPED_TRACE(C.Test);
    LLVMContext Ctx;
    auto M = test::parseModule(Ctx, fillTemplate(ExitingIR, {{"TEST", C.Test}}));
    Function &F = *M->getFunction("count");
    test::FunctionAnalyses A(F);
    EXPECT_EQ(getLoopExitingBrInst(A.loop(), false),
              C.Found ? findBlock(F, "loop")->getTerminator() : nullptr);
  }
}

// An inner-loop value used after the outer loop; {EXISTING} may give it a
// loop-closed PHI node in the inner exit already.
const char *LCSSAIR = R"IR(
define i32 @lcssa(i32 %n) {
entry:
  br label %outer
outer:
  %i = phi i32 [ 0, %entry ], [ %i.next, %olatch ]
  br label %inner
inner:
  %j = phi i32 [ 0, %outer ], [ %j.next, %inner ]
  %x = add i32 %j, %i
  %0 = mul i32 %j, %i
  %j.next = add i32 %j, 1
  %c = icmp slt i32 %j.next, %n
  br i1 %c, label %inner, label %iexit
iexit:
  {EXISTING}
  br label %olatch
olatch:
  %i.next = add i32 %i, 1
  %oc = icmp slt i32 %i.next, %n
  br i1 %oc, label %outer, label %exit
exit:
  %r = add i32 %x, %0
  ret i32 %r
}
)IR";

TEST(LoopUtilsTest, UpdateLCSSAFormClosesEveryLevel) {
  struct {
    const char *Existing;
    const char *Exit;
  } Cases[] = {
      {"", "%r = add i32 %x.lu.lu, %tmp.lu.lu"},
      // An existing loop-closed PHI node in the inner exit is reused.
      {"%x.closed = phi i32 [ %x, %inner ]",
       "%r = add i32 %x.closed.lu, %tmp.lu.lu"},
  };
  for (auto &C : Cases) {
    SCOPED_TRACE(C.Existing);
    LLVMContext Ctx;
    auto M = test::parseModule(Ctx, fillTemplate(LCSSAIR, {{"EXISTING", C.Existing}}));
    Function &F = *M->getFunction("lcssa");
    test::FunctionAnalyses A(F);
    Instruction *X = findInst(F, "x");
    Instruction *Unnamed = X->getNextNode();
    updateLCSSAForm(X, &A.LI);
    updateLCSSAForm(Unnamed, &A.LI);
    EXPECT_FALSE(verifyFunction(F, &errs()));
    EXPECT_TRUE(A.loop()->isRecursivelyLCSSAForm(A.DT, A.LI));
    EXPECT_EQ(printed(*findInst(F, "r")), std::string("  ") + C.Exit);
    if (!*C.Existing) {
      EXPECT_EQ(findInst(F, "x.lu")->getParent(), findBlock(F, "iexit"));
      EXPECT_EQ(findInst(F, "x.lu.lu")->getParent(), findBlock(F, "exit"));
      EXPECT_EQ(findInst(F, "tmp.lu")->getParent(), findBlock(F, "iexit"));
    }
  }
}

} // namespace
