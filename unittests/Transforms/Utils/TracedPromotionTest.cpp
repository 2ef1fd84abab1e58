//===- TracedPromotionTest.cpp - The trace through LLVM's mem2reg ---------===//

#include "TraceTestModule.h"

#include "velmor/Transforms/Utils/DbgRegTracePasses.h"

#include "llvm/IR/LegacyPassManager.h"
#include "llvm/Pass.h"
#include "llvm/Transforms/Utils.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::testing;

namespace {

using Lines = std::vector<unsigned>;

const char *PromotionIR = R"IR(
define i32 @m(i32 %n, i1 %c) {
entry:
  %x = alloca i32
  %x.c = bitcast i32* %x to { }*
  call void @velmor.llvm.dbg.declare({ }* %x.c, { }* bitcast (%var.t* @var.x to { }*))
  call void @llvm.dbg.stoppoint(i32 1, i32 0, { }* bitcast (%cu.t* @cu to { }*))
  store i32 %n, i32* %x
  call void @llvm.dbg.stoppoint(i32 2, i32 0, { }* bitcast (%cu.t* @cu to { }*))
  br i1 %c, label %then, label %join
then:
  %t = add i32 %n, 1
  store i32 %t, i32* %x
  call void @llvm.dbg.stoppoint(i32 3, i32 0, { }* bitcast (%cu.t* @cu to { }*))
  br label %join
join:
  call void @llvm.dbg.stoppoint(i32 4, i32 0, { }* bitcast (%cu.t* @cu to { }*))
  %r = load i32, i32* %x
  ret i32 %r
}

define i32 @s(i32 %n) {
entry:
  %y = alloca i32
  %y.c = bitcast i32* %y to { }*
  call void @velmor.llvm.dbg.declare({ }* %y.c, { }* bitcast (%var.t* @var.y to { }*))
  store i32 %n, i32* %y
  call void @llvm.dbg.stoppoint(i32 5, i32 0, { }* bitcast (%cu.t* @cu to { }*))
  br label %next
next:
  call void @llvm.dbg.stoppoint(i32 6, i32 0, { }* bitcast (%cu.t* @cu to { }*))
  %r = load i32, i32* %y
  ret i32 %r
}
)IR";

TEST(TracedPromotionTest, StopPointsGoToThePromotedValues) {
  LLVMContext Ctx;
  auto M = parseTraceModule(Ctx, PromotionIR);
  ASSERT_TRUE(M);
  legacy::PassManager PM;
  PM.add(createInitDbgRegTracePass());
  PM.add(wrapPromotionWithTrace(createPromoteMemoryToRegisterPass()));
  PM.run(*M);

  Function &F = *M->getFunction("m");
  GlobalVariable *X = M->getGlobalVariable("var.x", true);
  DbgRegTracker *DRT = DbgRegTracker::getDbgRegTracker(&F);
  ASSERT_TRUE(DRT);
  // Line 1 comes before any store: nobody holds x there.
  EXPECT_EQ(linesOf(*DRT, valueNamed(F, "n"), X), (Lines{2}));
  EXPECT_EQ(linesOf(*DRT, valueNamed(F, "t"), X), (Lines{3}));
  Instruction *Phi = &stopPointAt(F, 4)->getParent()->front();
  ASSERT_TRUE(isa<PHINode>(Phi));
  EXPECT_EQ(linesOf(*DRT, Phi, X), (Lines{4}));
  EXPECT_EQ(DRT->getTraceMap().size(), 3u);
  for (Instruction &I : instructions(F))
    EXPECT_FALSE(isa<LoadInst>(I) || isa<AllocaInst>(I)) << I.getName().str();

  // A single store: the stored value holds the variable throughout.
  Function &S = *M->getFunction("s");
  DbgRegTracker *ST = DbgRegTracker::getDbgRegTracker(&S);
  EXPECT_EQ(linesOf(*ST, valueNamed(S, "n"), M->getGlobalVariable("var.y", true)),
            (Lines{5, 6}));
  EXPECT_EQ(ST->getTraceMap().size(), 1u);

  for (Function &Fn : *M)
    DbgRegTracker::eraseDbgRegTracker(&Fn);
}

} // namespace
