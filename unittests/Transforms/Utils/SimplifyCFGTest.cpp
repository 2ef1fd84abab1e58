//===- SimplifyCFGTest.cpp - Condition propagation, loop IDs, PHI to select ===//

#include "ParsedIR.h"

#include "velmor/Transforms/Utils/DominatorTreeOnDemand.h"
#include "velmor/Transforms/Utils/SimplifyCFG.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/LLVMContext.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::testing;

namespace {

MDNode *loopID(Function &F, StringRef Block) {
  return findBlock(F, Block)->getTerminator()->getMetadata(
      LLVMContext::MD_loop);
}

const char *LoopIR = R"IR(
define void @self(i1 %c) {
entry:
  br label %h
h:
  br i1 %c, label %h, label %exit, !llvm.loop !0
exit:
  ret void
}

; The latch's back edge is gone; its ID names no loop.
define void @removed(i1 %c) {
entry:
  br label %h
h:
  br label %latch
latch:
  br label %exit, !llvm.loop !0
exit:
  ret void
}

; %latch branches back to two headers, %h1 and the self-loop %h2.
define void @two_headers(i1 %c, i1 %d) {
entry:
  br label %h1
h1:
  br label %h2
h2:
  br i1 %d, label %latch, label %h2, !llvm.loop !1
latch:
  br i1 %c, label %h1, label %h2, !llvm.loop !0
}

; The only entry %p of the loop at %b is threaded to %s, b's successor
; inside the loop.
define void @thread_entry(i1 %c) {
p:
  br label %b
b:
  br i1 %c, label %s, label %exit
s:
  br label %b, !llvm.loop !0
exit:
  ret void
}

; %p ends in a switch: every loop headed by a successor of %p or %b loses
; its ID.
define void @switch_entry(i32 %x, i1 %c) {
p:
  switch i32 %x, label %b [ i32 1, label %h ]
h:
  br i1 %c, label %h, label %b, !llvm.loop !0
b:
  br label %s
s:
  br i1 %c, label %s, label %exit, !llvm.loop !1
exit:
  ret void
}

; %p is inside the loop of %s, whose header dominates it: redirecting
; p -> b to s makes a new back edge of that loop.
define void @back_edge(i1 %c) {
entry:
  br label %s
s:
  br label %p
p:
  br i1 %c, label %b, label %q
q:
  br label %s, !llvm.loop !0
b:
  br label %exit
exit:
  ret void
}

!0 = distinct !{!0}
!1 = distinct !{!1}
)IR";

TEST(LoopIDTest, EraseLoopID) {
  LLVMContext Ctx;
  auto M = test::parseModule(Ctx, LoopIR);
  Function &F = *M->getFunction("self");
  DominatorTreeOnDemand DT;
  eraseLoopID(findBlock(F, "exit"), DT);
  EXPECT_NE(nullptr, loopID(F, "h"));
  eraseLoopID(findBlock(F, "h"), DT);
  EXPECT_EQ(nullptr, loopID(F, "h"));
}

TEST(LoopIDTest, AfterEdgeRemoval) {
  LLVMContext Ctx;
  auto M = test::parseModule(Ctx, LoopIR);
  Function &Removed = *M->getFunction("removed");
  maintainLoopIDOnCFGEdgeRemoval(Removed);
  EXPECT_EQ(nullptr, loopID(Removed, "latch"));

  Function &Two = *M->getFunction("two_headers");
  maintainLoopIDOnCFGEdgeRemoval(Two);
  EXPECT_EQ(nullptr, loopID(Two, "latch"));
  EXPECT_EQ(nullptr, loopID(Two, "h2"));

  // One header: nothing changes.
  Function &Self = *M->getFunction("self");
  maintainLoopIDOnCFGEdgeRemoval(Self);
  EXPECT_NE(nullptr, loopID(Self, "h"));
}

TEST(LoopIDTest, ThreadingTheOnlyEntryMovesTheIDToTheHeader) {
  LLVMContext Ctx;
  auto M = test::parseModule(Ctx, LoopIR);
  Function &F = *M->getFunction("thread_entry");
  MDNode *ID = loopID(F, "s");
  EXPECT_EQ(nullptr,
            maintainLoopIDOnJumpThreading(findBlock(F, "p"), findBlock(F, "b"),
                                          findBlock(F, "s"), false));
  EXPECT_EQ(nullptr, loopID(F, "s"));
  EXPECT_EQ(ID, loopID(F, "b"));
}

TEST(LoopIDTest, ThreadingFromASwitchErasesAround) {
  LLVMContext Ctx;
  auto M = test::parseModule(Ctx, LoopIR);
  Function &F = *M->getFunction("switch_entry");
  maintainLoopIDOnJumpThreading(findBlock(F, "p"), findBlock(F, "b"),
                                findBlock(F, "s"), false);
  EXPECT_EQ(nullptr, loopID(F, "h"));
  EXPECT_EQ(nullptr, loopID(F, "s"));
}

TEST(LoopIDTest, NewBackEdgeTakesTheHeadersID) {
  LLVMContext Ctx;
  auto M = test::parseModule(Ctx, LoopIR);
  Function &F = *M->getFunction("back_edge");
  BasicBlock *P = findBlock(F, "p"), *B = findBlock(F, "b"),
             *S = findBlock(F, "s");
  MDNode *ID = loopID(F, "q");
  EXPECT_EQ(ID, maintainLoopIDOnJumpThreading(P, B, S, true));
  EXPECT_EQ(nullptr, loopID(F, "p"));
  EXPECT_EQ(nullptr, maintainLoopIDOnJumpThreading(P, B, S, false));
  EXPECT_EQ(ID, loopID(F, "p"));
}

// Textual IR keeps the erase mark of an unreachable, which our bitcode
// does not carry; so the mark is tested here rather than through lit.
TEST(SimplifyCFGBlockTest, UnreachableDefaultKeptOnlyWhenMarked) {
  const char *Head = R"IR(
declare void @g(i32)
define void @f(i32 %x) {
entry:
  switch i32 %x, label %never [
    i32 1, label %never
    i32 2, label %b
    i32 3, label %c
    i32 4, label %c
  ]
b:
  call void @g(i32 2)
  ret void
c:
  call void @g(i32 3)
  ret void
never:
  unreachable)IR";
  const char *Tail = "\n}\n!0 = !{}\n";
  struct {
    const char *Mark;
    const char *Default;
    unsigned Cases;
  } Table[] = {{"", "c", 1}, {", !velmor.erase_unreachable !0", "never", 3}};
  for (const auto &T : Table) {
    SCOPED_TRACE(T.Mark);
    LLVMContext Ctx;
    std::string Text = std::string(Head) + T.Mark + Tail;
    auto M = test::parseModule(Ctx, Text);
    Function &F = *M->getFunction("f");
    EXPECT_TRUE(SimplifyCFG(findBlock(F, "never")));
    auto *SI = cast<SwitchInst>(F.getEntryBlock().getTerminator());
    EXPECT_EQ(T.Default, SI->getDefaultDest()->getName());
    EXPECT_EQ(T.Cases, SI->getNumCases());
    for (auto Case : SI->cases())
      EXPECT_NE(SI->getDefaultDest(), Case.getCaseSuccessor());
  }
}

TEST(PropagateConditionTest, KnownOnEntry) {
  LLVMContext Ctx;
  auto M = test::parseModule(Ctx, R"IR(
define i32 @f(i1 %c, i1 %d) {
p:
  br i1 %c, label %b, label %other
b:
  br i1 %c, label %x, label %y
other:
  br i1 %d, label %d1, label %d2
d1:
  br label %m
d2:
  br label %m
m:
  br i1 %d, label %x, label %y
x:
  ret i32 1
y:
  ret i32 2
}
)IR");
  Function &F = *M->getFunction("f");
  EXPECT_TRUE(propagateCondition(F));
  auto *BBr = cast<BranchInst>(findBlock(F, "b")->getTerminator());
  EXPECT_EQ(ConstantInt::getTrue(Ctx), BBr->getCondition());
  // %m has two predecessors; its dominator %other is reached from %p on
  // the false edge of %c, which says nothing about %d.
  auto *MBr = cast<BranchInst>(findBlock(F, "m")->getTerminator());
  EXPECT_EQ(F.getArg(1), MBr->getCondition());
  EXPECT_FALSE(propagateCondition(F));
}

TEST(PropagateConditionTest, ThroughADominator) {
  LLVMContext Ctx;
  auto M = test::parseModule(Ctx, R"IR(
define i32 @f(i1 %c, i1 %e) {
p:
  br i1 %c, label %x, label %d
d:
  br i1 %e, label %l, label %r
l:
  br label %b
r:
  br label %b
b:
  br i1 %c, label %x, label %y
x:
  ret i32 1
y:
  ret i32 2
}
)IR");
  Function &F = *M->getFunction("f");
  EXPECT_TRUE(propagateCondition(F));
  auto *BBr = cast<BranchInst>(findBlock(F, "b")->getTerminator());
  EXPECT_EQ(ConstantInt::getFalse(Ctx), BBr->getCondition());
}

TEST(PropagateConditionTest, DecidedValuesStayInTheirSubtree) {
  LLVMContext Ctx;
  auto M = test::parseModule(Ctx, R"IR(
define i32 @f(i1 %c, i1 %d, i1 %k) {
p:
  br i1 %c, label %a, label %b
a:
  br i1 %d, label %a1, label %y
a1:
  br i1 %k, label %x, label %y
b:
  br i1 %k, label %b1, label %y
b1:
  br i1 %d, label %x, label %y
x:
  ret i32 1
y:
  ret i32 2
}
)IR");
  Function &F = *M->getFunction("f");
  // %d is known in a1 and %k in b1, but neither on the other side of %c,
  // whichever side is visited first.
  EXPECT_FALSE(propagateCondition(F));
  auto *A1Br = cast<BranchInst>(findBlock(F, "a1")->getTerminator());
  EXPECT_EQ(F.getArg(2), A1Br->getCondition());
  auto *B1Br = cast<BranchInst>(findBlock(F, "b1")->getTerminator());
  EXPECT_EQ(F.getArg(1), B1Br->getCondition());
}

} // namespace

TEST(TransPhiToSelectTest, FoldsAnyPatternAndCleansUpTheArms) {
  LLVMContext Ctx;
  auto M = test::parseModule(Ctx, R"IR(
define i32 @f(i32 %x) {
head:
  %c = icmp sgt i32 %x, 3
  br i1 %c, label %t, label %e
t:
  %a = add i32 %x, 1
  br label %j
e:
  %s = sub i32 %x, 1
  br label %j
j:
  %p = phi i32 [ %a, %t ], [ %s, %e ]
  %q = phi i32 [ %x, %t ], [ 0, %e ]
  %r = add i32 %p, %q
  ret i32 %r
}
)IR");
  Function &F = *M->getFunction("f");
  BasicBlock *J = findBlock(F, "j");
  // Two PHI nodes: over a limit of one, within a limit of two.
  EXPECT_FALSE(transPhiToSelect(J, 1));
  EXPECT_TRUE(isa<PHINode>(J->front()));
  EXPECT_TRUE(transPhiToSelect(J, 2));
  EXPECT_TRUE(isa<SelectInst>(J->front()));
  EXPECT_FALSE(transPhiToSelect(J, 2));

  // The arms now hold nothing but their branches.
  EXPECT_TRUE(cleanupAfterTransPhiToSelect(findBlock(F, "t")));
  EXPECT_TRUE(cleanupAfterTransPhiToSelect(findBlock(F, "e")));
  auto *Br = cast<BranchInst>(findBlock(F, "head")->getTerminator());
  EXPECT_TRUE(Br->isUnconditional());
  EXPECT_EQ(J, Br->getSuccessor(0));
  // A block with an ordinary instruction, or one ending in a return, stays.
  EXPECT_FALSE(cleanupAfterTransPhiToSelect(J));
}
