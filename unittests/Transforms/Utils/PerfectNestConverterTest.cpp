//===- PerfectNestConverterTest.cpp - Making loop nests perfect -----------===//

#include "LoopPassHarness.h"
#include "ParsedIR.h"

#include "velmor/Transforms/Utils/LoopUtils.h"

#include "llvm/IR/Instructions.h"
#include "llvm/IR/Verifier.h"

#include <string>
#include <vector>

using namespace llvm;
using namespace velmor;
using namespace velmor::testing;

namespace {

// A two-level nest with 32-bit pointers; %q may alias %p, the bytes at %b
// are read as an i64 (%b64) and written as an i32 four bytes on (%b4).
const char *NestIR = R"IR(
target datalayout = "e-p:32:32:32-i64:32:32-n32"

declare i32 @pure(i32) readnone nounwind willreturn
declare void @effect(i32)

define void @nest(i32 %n, i32* %p, i32* %q, i8* %b) {
entry:
  %b64 = bitcast i8* %b to i64*
  %b4.i8 = getelementptr i8, i8* %b, i32 4
  %b4 = bitcast i8* %b4.i8 to i32*
  br label %outer
outer:
  %i = phi i32 [ 0, %entry ], [ %i.next, %olatch ]
  {UPPER}
  br label %inner
inner:
  %j = phi i32 [ 0, %outer ], [ %j.next, %inner ]
  {INNER}
  %j.next = add i32 %j, 1
  %c = icmp slt i32 %j.next, %n
  br i1 %c, label %inner, label %iexit
iexit:
  {LOWER}
  br label %olatch
olatch:
  {LATCH}
  %i.next = add i32 %i, 1
  %oc = icmp slt i32 %i.next, %n
  br i1 %oc, label %outer, label %exit
exit:
  ret void
}
)IR";

struct ConvertCase {
  const char *What;
  const char *Upper, *Inner, *Lower, *Latch;
  bool Full;
  bool Converts;
  /// Pairs of an instruction's name (or a text of the block) and the block
  /// that must hold it afterwards.
  std::vector<std::pair<const char *, const char *>> Places;
};

TEST(PerfectNestConverterTest, TwoLevelNests) {
  const ConvertCase Cases[] = {
      {"t moves to the top of the inner header",
       "%t = mul i32 %i, 4", "%u = add i32 %t, %j\n  store i32 %u, i32* %q",
       "", "", false, true, {{"t", "inner"}}},
      {"t also used in the outer latch gets a loop-closed PHI node",
       "%t = mul i32 %i, 4", "%u = add i32 %t, %j", "",
       "store i32 %t, i32* %p", false, true,
       {{"t", "inner"}, {"t.lu", "iexit"}, {"store i32 %t.lu", "olatch"}}},
      {"a load the inner loop may overwrite stays",
       "%v = load i32, i32* %p", "%u = add i32 %v, %j\n  store i32 %u, i32* %q",
       "", "", false, false, {{"v", "outer"}}},
      {"a load without aliasing stores moves",
       "%v = load i32, i32* %p", "%u = add i32 %v, %j", "", "", false, true,
       {{"v", "inner"}}},
      {"a volatile load stays", "%v = load volatile i32, i32* %p",
       "%u = add i32 %v, %j", "", "", false, false, {{"v", "outer"}}},
      {"an 8-byte load overlapping a 4-byte store stays",
       "%w = load i64, i64* %b64\n  %v = trunc i64 %w to i32",
       "store i32 %j, i32* %b4\n  %x = add i32 %v, %j", "", "", false, true,
       {{"w", "outer"}, {"v", "inner"}}},
      {"a call without memory access moves, one with effects stays",
       "%f = call i32 @pure(i32 %i)\n  call void @effect(i32 %i)",
       "%u = add i32 %f, %j", "", "", false, true,
       {{"f", "inner"}, {"call void @effect", "outer"}}},
      {"an instruction used by an inner header PHI node stays",
       "%t = mul i32 %i, 4", "%k = phi i32 [ %t, %outer ], [ %j, %inner ]",
       "", "", false, false, {{"t", "outer"}}},
      {"without the option a store after the inner loop stays", "",
       "%u = add i32 %j, %i",
       "%u.lcssa = phi i32 [ %u, %inner ]\n  store i32 %u.lcssa, i32* %p", "",
       false, false, {{"store i32 %u.lcssa, i32* %p", "iexit"}}},
      {"with the option it stores the inner value in the inner latch", "",
       "%u = add i32 %j, %i",
       "%u.lcssa = phi i32 [ %u, %inner ]\n  store i32 %u.lcssa, i32* %p", "",
       true, true, {{"store i32 %u, i32* %p", "inner"}}},
      {"a store whose address the inner loop reads stays", "",
       "%u = add i32 %j, %i\n  %r = load i32, i32* %q",
       "%u.lcssa = phi i32 [ %u, %inner ]\n  store i32 %u.lcssa, i32* %p", "",
       true, false, {{"store i32 %u.lcssa, i32* %p", "iexit"}}},
      {"a division that could trap on an earlier inner value stays", "",
       "%u = add i32 %j, %i",
       "%u.lcssa = phi i32 [ %u, %inner ]\n  %d = sdiv i32 100, %u.lcssa\n"
       "  store i32 %d, i32* %p",
       "", true, false, {{"d", "iexit"}}},
  };
  for (const ConvertCase &C : Cases) {
    SCOPED_TRACE(C.What);
    LLVMContext Ctx;
    auto M = test::parseModule(Ctx, fillTemplate(NestIR, {{"UPPER", C.Upper},
                                                  {"INNER", C.Inner},
                                                  {"LOWER", C.Lower},
                                                  {"LATCH", C.Latch}}));
    ASSERT_TRUE(M);
    EnableFullConvertPerfectlyNestedLoop = C.Full;
    runInPass(*M, "nest", [&](Function &F, LoopPassHarness &P) {
      LoopInfo &LI = P.loops();
      Loop *Outer = *LI.begin();
      Loop *Inner = Outer->getSubLoops().front();
      PerfectlyNestedLoopConverter Conv;
      EXPECT_EQ(Conv.convertToPerfectlyNestedLoop(Outer, Inner, &P),
                C.Converts);
      EXPECT_EQ(P.records().isLICMTargetLoop(Outer, false), C.Converts);
      EXPECT_FALSE(verifyFunction(F, &errs()));
      EXPECT_TRUE(Outer->isRecursivelyLCSSAForm(P.domTree(), LI));
      EXPECT_TRUE(P.domTree().verify());
      for (auto &Place : C.Places) {
        BasicBlock *Expected = findBlock(F, Place.second);
        if (Instruction *I = findInst(F, Place.first)) {
          EXPECT_EQ(I->getParent(), Expected) << Place.first;
          continue;
        }
        std::string Text = printed(*Expected);
        EXPECT_NE(Text.find(Place.first), std::string::npos)
            << Place.first << " not in\n"
            << Text;
      }
    });
  }
  EnableFullConvertPerfectlyNestedLoop = false;
}

// Three levels, each upper region holding a movable instruction.
const char *ThreeLevelIR = R"IR(
define void @three(i32 %n, i32* %p) {
entry:
  br label %l0
l0:
  %a = phi i32 [ 0, %entry ], [ %a.next, %l0.latch ]
  %ta = mul i32 %a, 100
  br label %l1
l1:
  %b = phi i32 [ 0, %l0 ], [ %b.next, %l1.latch ]
  %tb = mul i32 %b, 10
  br label %l2
l2:
  %c = phi i32 [ 0, %l1 ], [ %c.next, %l2 ]
  %s1 = add i32 %ta, %tb
  %s = add i32 %s1, %c
  store i32 %s, i32* %p
  %c.next = add i32 %c, 1
  %cc = icmp slt i32 %c.next, %n
  br i1 %cc, label %l2, label %l1.latch
l1.latch:
  %b.next = add i32 %b, 1
  %bc = icmp slt i32 %b.next, %n
  br i1 %bc, label %l1, label %l0.latch
l0.latch:
  %a.next = add i32 %a, 1
  %ac = icmp slt i32 %a.next, %n
  br i1 %ac, label %l0, label %exit
exit:
  ret void
}

; The inner loop runs only when %k holds.
define void @guarded(i32 %n, i1 %k) {
entry:
  br label %outer
outer:
  %i = phi i32 [ 0, %entry ], [ %i.next, %olatch ]
  %t = mul i32 %i, 4
  br i1 %k, label %ipre, label %olatch
ipre:
  br label %inner
inner:
  %j = phi i32 [ 0, %ipre ], [ %j.next, %inner ]
  %u = add i32 %t, %j
  %j.next = add i32 %j, 1
  %c = icmp slt i32 %j.next, %n
  br i1 %c, label %inner, label %iexit
iexit:
  br label %olatch
olatch:
  %i.next = add i32 %i, 1
  %oc = icmp slt i32 %i.next, %n
  br i1 %oc, label %outer, label %exit
exit:
  ret void
}

; The inner loop exits from its header, not its latch.
define void @toptest(i32 %n) {
entry:
  br label %outer
outer:
  %i = phi i32 [ 0, %entry ], [ %i.next, %olatch ]
  %t = mul i32 %i, 4
  br label %inner
inner:
  %j = phi i32 [ 0, %outer ], [ %j.next, %body ]
  %c = icmp slt i32 %j, %n
  br i1 %c, label %body, label %olatch
body:
  %u = add i32 %t, %j
  %j.next = add i32 %j, 1
  br label %inner
olatch:
  %i.next = add i32 %i, 1
  %oc = icmp slt i32 %i.next, %n
  br i1 %oc, label %outer, label %exit
exit:
  ret void
}
)IR";

TEST(PerfectNestConverterTest, ThreeLevelsEmptyBothRegions) {
  LLVMContext Ctx;
  auto M = test::parseModule(Ctx, ThreeLevelIR);
  runInPass(*M, "three", [&](Function &F, LoopPassHarness &P) {
    Loop *L0 = *P.loops().begin();
    Loop *L1 = L0->getSubLoops().front();
    Loop *L2 = L1->getSubLoops().front();
    PerfectlyNestedLoopConverter Conv;
    EXPECT_TRUE(Conv.convertToPerfectlyNestedLoop(L0, L2, &P));
    // Both regions went to the top of the innermost header; the outer
    // region, moved last, lies in front.
    EXPECT_EQ(findInst(F, "ta")->getParent(), L2->getHeader());
    EXPECT_EQ(findInst(F, "tb")->getParent(), L2->getHeader());
    EXPECT_EQ(findInst(F, "ta")->getNextNode(), findInst(F, "tb"));
    EXPECT_TRUE(isPerfectlyNestedLoopUpsideEdge(L0));
    EXPECT_TRUE(isPerfectlyNestedLoopUpsideEdge(L1));
    // The outermost loop that lost instructions is the one marked.
    EXPECT_TRUE(P.records().isLICMTargetLoop(L0, false));
    EXPECT_FALSE(P.records().isLICMTargetLoop(L1, false));
    EXPECT_FALSE(verifyFunction(F, &errs()));
    EXPECT_TRUE(L0->isRecursivelyLCSSAForm(P.domTree(), P.loops()));
  });
}

TEST(PerfectNestConverterTest, RefusedNestsStayUnchanged) {
  for (const char *Name : {"guarded", "toptest"}) {
    SCOPED_TRACE(Name);
    LLVMContext Ctx;
    auto M = test::parseModule(Ctx, ThreeLevelIR);
    std::string Before = printed(*M->getFunction(Name));
    runInPass(*M, Name, [&](Function &F, LoopPassHarness &P) {
      Loop *Outer = *P.loops().begin();
      Loop *Inner = Outer->getSubLoops().front();
      PerfectlyNestedLoopConverter Conv;
      EXPECT_FALSE(Conv.initialize(Outer, Inner, &P));
      EXPECT_FALSE(Conv.convertToPerfectlyNestedLoop(Outer, Inner, &P));
      EXPECT_FALSE(P.records().isLICMTargetLoop(Outer, false));
    });
    EXPECT_EQ(printed(*M->getFunction(Name)), Before);
  }
}

} // namespace
