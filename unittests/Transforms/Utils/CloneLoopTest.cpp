//===- CloneLoopTest.cpp - Second copies of loops and loop nests ----------===//

#include "ErrorText.h"
#include "FunctionAnalyses.h"
#include "LoopPassHarness.h"
#include "ParsedIR.h"
#include "TraceTestModule.h"

#include "velmor/Transforms/Utils/CloneLoop.h"

#include "llvm/IR/Instructions.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace llvm;
using namespace velmor;
using namespace velmor::testing;

namespace {

const char *NestsIR = R"IR(
define void @nest(i32 %n, i32* %p) {
entry:
  br label %outer
outer:
  %i = phi i32 [ 0, %entry ], [ %i.next, %olatch ]
  br label %inner
inner:
  %j = phi i32 [ 0, %outer ], [ %j.next, %inner ]
  %u = add i32 %j, %n
  store i32 %u, i32* %p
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

define void @siblings(i32 %n) {
entry:
  br label %outer
outer:
  %i = phi i32 [ 0, %entry ], [ %i.next, %olatch ]
  br label %a
a:
  %ja = phi i32 [ 0, %outer ], [ %ja.next, %a ]
  %ja.next = add i32 %ja, 1
  %ca = icmp slt i32 %ja.next, %n
  br i1 %ca, label %a, label %b
b:
  %jb = phi i32 [ 0, %a ], [ %jb.next, %b ]
  %jb.next = add i32 %jb, 1
  %cb = icmp slt i32 %jb.next, %n
  br i1 %cb, label %b, label %olatch
olatch:
  %i.next = add i32 %i, 1
  %oc = icmp slt i32 %i.next, %n
  br i1 %oc, label %outer, label %exit
exit:
  ret void
}

define i32 @single(i32 %n) {
entry:
  br label %loop
loop:
  %i = phi i32 [ 0, %entry ], [ %i.next, %0 ]
  %s = mul i32 %i, %n
  br label %0
0:
  %i.next = add i32 %i, 1
  %c = icmp slt i32 %i.next, %n
  br i1 %c, label %loop, label %exit
exit:
  ret i32 %s
}
)IR";

class CloneLoopTest : public ::testing::Test {
protected:
  LLVMContext Ctx;
  std::unique_ptr<Module> M = test::parseModule(Ctx, NestsIR);
};

TEST_F(CloneLoopTest, NestKeepsItsShapeAndAnalyses) {
  runInPass(*M, "nest", [&](Function &F, LoopPassHarness &P) {
    LoopInfo &LI = P.loops();
    DominatorTree &DT = P.domTree();
    Loop *Outer = *LI.begin();
    Loop *Inner = Outer->getSubLoops().front();
    P.records().addLICMTargetLoop(Outer);
    ValueToValueMapTy VMap;
    Loop *New = CloneNestLoop(Outer, nullptr, &LI, VMap, &P, ".v", nullptr);

    // A top-level sibling with the same nesting and the copied blocks.
    EXPECT_EQ(New->getParentLoop(), nullptr);
    EXPECT_EQ(LI.getTopLevelLoops().size(), 2u);
    ASSERT_EQ(New->getSubLoops().size(), 1u);
    Loop *NewInner = New->getSubLoops().front();
    EXPECT_EQ(New->getNumBlocks(), Outer->getNumBlocks());
    ASSERT_EQ(NewInner->getNumBlocks(), Inner->getNumBlocks());
    for (BasicBlock *BB : Outer->blocks()) {
      auto *Copy = cast<BasicBlock>(VMap[BB]);
      EXPECT_EQ(Copy->getName(), (BB->getName() + ".v").str());
      EXPECT_TRUE(New->contains(Copy));
      EXPECT_EQ(NewInner->contains(Copy), Inner->contains(BB));
      EXPECT_EQ(LI.getLoopFor(Copy), Inner->contains(BB) ? NewInner : New);
    }
    EXPECT_EQ(New->getHeader(), VMap[Outer->getHeader()]);
    EXPECT_EQ(NewInner->getHeader(), VMap[Inner->getHeader()]);

    // The copies use the copies; values from outside stay.
    auto *U = cast<Instruction>(VMap[findInst(F, "u")]);
    EXPECT_EQ(printed(*U), "  %u.v = add i32 %j.v, %n");
    auto *I = cast<PHINode>(VMap[findInst(F, "i")]);
    EXPECT_EQ(I->getIncomingBlock(0), &F.getEntryBlock());
    EXPECT_EQ(I->getIncomingBlock(1), VMap[findBlock(F, "olatch")]);
    // Placed in front of the source header, in block-list order.
    EXPECT_EQ(Outer->getHeader()->getPrevNode(),
              VMap[Outer->getBlocks().back()]);

    // Dominators as if the copies were reached like their sources.
    BasicBlock *OuterCopy = New->getHeader();
    ASSERT_NE(DT.getNode(OuterCopy), nullptr);
    EXPECT_EQ(DT.getNode(OuterCopy)->getIDom()->getBlock(),
              &F.getEntryBlock());
    EXPECT_EQ(DT.getNode(NewInner->getHeader())->getIDom()->getBlock(),
              OuterCopy);
    // The frontier of a copy names copies where they exist.
    auto Frontier = P.frontier().find(NewInner->getHeader());
    ASSERT_NE(Frontier, P.frontier().end());
    EXPECT_TRUE(Frontier->second.count(NewInner->getHeader()));
    EXPECT_TRUE(Frontier->second.count(OuterCopy));

    // The target of loop-invariant code motion has a target for a clone.
    EXPECT_TRUE(P.records().isLICMTargetLoop(New, false));
    EXPECT_FALSE(P.records().isLICMTargetLoop(NewInner, false));
  });
}

TEST_F(CloneLoopTest, InnerLoopsComeOutReversed) {
  test::FunctionAnalyses A(*M->getFunction("siblings"));
  Loop *Outer = A.loop();
  ValueToValueMapTy VMap;
  Loop *New = CloneNestLoop(Outer, nullptr, &A.LI, VMap, nullptr, ".c",
                            nullptr);
  ASSERT_EQ(New->getSubLoops().size(), 2u);
  EXPECT_EQ(New->getSubLoops()[0]->getHeader()->getName(), "b.c");
  EXPECT_EQ(New->getSubLoops()[1]->getHeader()->getName(), "a.c");
  // Without a calling pass the dominator tree is left alone.
  EXPECT_EQ(A.DT.getNode(New->getHeader()), nullptr);
}

TEST_F(CloneLoopTest, SingleLoopWithoutPass) {
  Function &F = *M->getFunction("single");
  test::FunctionAnalyses A(F);
  ValueToValueMapTy VMap;
  Loop *New = CloneLoop(A.loop(), nullptr, &A.LI, VMap, nullptr);
  EXPECT_EQ(New->getHeader()->getName(), "loop.clone");
  // An unnamed block gets an unnamed copy.
  auto *Latch = cast<BasicBlock>(VMap[A.loop()->getLoopLatch()]);
  EXPECT_FALSE(Latch->hasName());
  EXPECT_EQ(New->getLoopLatch(), Latch);
  EXPECT_EQ(printed(*cast<Instruction>(VMap[findInst(F, "s")])),
            "  %s.clone = mul i32 %i.clone, %n");
  EXPECT_EQ(A.DT.getNode(New->getHeader()), nullptr);
  EXPECT_EQ(New->getParentLoop(), nullptr);

  test::FunctionAnalyses B(*M->getFunction("nest"));
  EXPECT_EXIT(test::runWithErrorText([&] {
                ValueToValueMapTy Map;
                CloneLoop(B.loop(), nullptr, &B.LI, Map, nullptr);
              }),
              ::testing::ExitedWithCode(6),
              test::internalErrorPattern(
                  "Use CloneNestLoop() when OrigL has sub loops"));
}

TEST(CloneLoopChainTest, LongDominatorChainNeedsNoDeepRecursion) {
  // A loop whose body is a chain of blocks, each dominating the next. With
  // the blocks listed last to first, every copy first needs the copies of
  // all its dominators.
  const unsigned Length = 200000;
  std::string IR = "define void @chain(i1 %c) {\nentry:\n  br label %h\n"
                   "h:\n  br label %b0\n";
  for (unsigned K = 0; K + 1 < Length; ++K)
    IR += "b" + std::to_string(K) + ":\n  br label %b" +
          std::to_string(K + 1) + "\n";
  IR += "b" + std::to_string(Length - 1) +
        ":\n  br i1 %c, label %h, label %exit\nexit:\n  ret void\n}\n";
  LLVMContext Ctx;
  auto M = test::parseModule(Ctx, IR);
  runInPass(*M, "chain", [&](Function &F, LoopPassHarness &P) {
    Loop *L = *P.loops().begin();
    std::vector<BasicBlock *> &Blocks = L->getBlocksVector();
    std::reverse(Blocks.begin() + 1, Blocks.end());
    ValueToValueMapTy VMap;
    CloneLoop(L, nullptr, &P.loops(), VMap, &P);
    DominatorTree &DT = P.domTree();
    auto *Last = cast<BasicBlock>(VMap[L->getLoopLatch()]);
    auto *BeforeLast = cast<BasicBlock>(
        VMap[L->getLoopLatch()->getSinglePredecessor()]);
    EXPECT_EQ(DT.getNode(Last)->getIDom()->getBlock(), BeforeLast);
    EXPECT_EQ(DT.getNode(Last)->getLevel(), Length + 1);
  });
}

const char *TracedIR = R"IR(
define void @f(i32 %n) {
entry:
  br label %loop
loop:
  %i = phi i32 [ 0, %entry ], [ %v, %loop ]
  %v = add i32 %i, 1
  call void @llvm.dbg.stoppoint(i32 2, i32 0, { }* bitcast (%cu.t* @cu to { }*))
  %c = icmp slt i32 %v, %n
  br i1 %c, label %loop, label %exit
exit:
  ret void
}
)IR";

TEST(CloneLoopTraceTest, CloneCarriesTheTrace) {
  LLVMContext Ctx;
  auto M = parseTraceModule(Ctx, TracedIR);
  Function &F = *M->getFunction("f");
  GlobalVariable *X = M->getGlobalVariable("var.x", true);
  DbgRegTracker *DRT = DbgRegTracker::createDbgRegTracker(&F);
  DRT->add(valueNamed(F, "v"), X, stopPointAt(F, 2));
  {
    test::FunctionAnalyses A(F);
    ValueToValueMapTy VMap;
    CloneNestLoop(A.loop(), nullptr, &A.LI, VMap, nullptr, ".t", DRT);
    EXPECT_EQ(linesOf(*DRT, VMap[valueNamed(F, "v")], X),
              std::vector<unsigned>{2});
    EXPECT_EQ(linesOf(*DRT, valueNamed(F, "v"), X), std::vector<unsigned>{2});
  }
  DbgRegTracker::eraseDbgRegTracker(&F);
}

} // namespace
