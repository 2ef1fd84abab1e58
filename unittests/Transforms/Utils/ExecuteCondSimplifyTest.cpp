//===- ExecuteCondSimplifyTest.cpp - Compares decided on the way in -------===//

#include "UtilsTestIR.h"

#include "velmor/Transforms/Utils/ExecuteCondSimplify.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/Instructions.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::test;

namespace {

const char *CondIR = R"IR(
declare void @use(i1)

define void @nsw(i32 %x) {
entry:
  %guard = icmp slt i32 %x, 100
  br label %body
body:
  %x1 = add i32 %x, 1
  %x3 = add i32 3, %x
  %x2 = add i32 %x, 2
  %a = icmp slt i32 %x1, %x3
  %b = icmp sgt i32 %x, %x2
  %u = icmp ult i32 %x1, %x3
  %e = icmp eq i32 %x1, %x3
  call void @use(i1 %a)
  call void @use(i1 %b)
  call void @use(i1 %u)
  call void @use(i1 %e)
  ret void
}

define void @signed.false(i32 %x) {
entry:
  %guard = icmp slt i32 %x, 10
  br i1 %guard, label %out, label %pad
pad:
  br label %body
body:
  %a = icmp sgt i32 %x, 5
  %b = icmp sge i32 %x, 10
  %c = icmp sgt i32 %x, 10
  %d = icmp sle i32 7, %x
  %e = icmp slt i32 %x, 3
  %f = icmp sgt i32 %x, 2147483647
  call void @use(i1 %a)
  call void @use(i1 %b)
  call void @use(i1 %c)
  call void @use(i1 %d)
  call void @use(i1 %e)
  call void @use(i1 %f)
  ret void
out:
  ret void
}

define void @signed.true(i32 %x) {
entry:
  %guard = icmp slt i32 %x, 10
  br i1 %guard, label %body, label %out
body:
  %a = icmp sgt i32 %x, 5
  %b = icmp slt i32 %x, 20
  call void @use(i1 %a)
  call void @use(i1 %b)
  ret void
out:
  ret void
}

define void @signed.zext(i8* %p) {
entry:
  %x = load i8, i8* %p
  %zx = zext i8 %x to i32
  %guard = icmp sgt i32 %zx, 9
  br i1 %guard, label %body, label %out
body:
  %a = icmp sgt i8 %x, 5
  call void @use(i1 %a)
  ret void
out:
  ret void
}

define void @signed.sext(i8* %p) {
entry:
  %x = load i8, i8* %p
  %sx = sext i8 %x to i32
  %guard = icmp sgt i32 %sx, 9
  br i1 %guard, label %body, label %out
body:
  %sx2 = sext i8 %x to i32
  %a = icmp sgt i8 %x, 5
  %b = icmp sge i32 %sx2, 10
  %zx = zext i8 %x to i16
  %c = icmp sgt i16 %zx, 1
  call void @use(i1 %a)
  call void @use(i1 %b)
  call void @use(i1 %c)
  ret void
out:
  ret void
}

define void @equal.true(i32 %a, i32 %b) {
entry:
  %x = sub i32 %a, %b
  %guard = icmp slt i32 %x, 100
  %eq = icmp eq i32 %a, %b
  br i1 %eq, label %body, label %out
body:
  %uge = icmp uge i32 %x, 1
  %ule = icmp ule i32 1, %x
  %ult = icmp ult i32 %x, 1
  %ugt = icmp ugt i32 1, %x
  %ugt.x = icmp ugt i32 %x, 1
  %ule.x = icmp ule i32 %x, 1
  %uge.2 = icmp uge i32 %x, 2
  call void @use(i1 %uge)
  call void @use(i1 %ule)
  call void @use(i1 %ult)
  call void @use(i1 %ugt)
  call void @use(i1 %ugt.x)
  call void @use(i1 %ule.x)
  call void @use(i1 %uge.2)
  ret void
out:
  ret void
}

define void @equal.false(i32 %a, i32 %b) {
entry:
  %x = xor i32 %b, %a
  %guard = icmp slt i32 %x, 100
  %eq = icmp eq i32 %a, %b
  br i1 %eq, label %out, label %body
body:
  %uge = icmp uge i32 %x, 1
  %ult = icmp ult i32 %x, 1
  call void @use(i1 %uge)
  call void @use(i1 %ult)
  ret void
out:
  ret void
}

define void @equal.add(i32 %a, i32 %b) {
entry:
  %x = add i32 %a, %b
  %guard = icmp slt i32 %x, 100
  %ne = icmp ne i32 %a, %b
  br i1 %ne, label %body, label %out
body:
  %uge = icmp uge i32 %x, 1
  call void @use(i1 %uge)
  ret void
out:
  ret void
}

define void @cycle(i32 %x) {
entry:
  %guard = icmp slt i32 %x, 10
  ret void
body:
  %a = icmp sgt i32 %x, 5
  call void @use(i1 %a)
  br label %next
next:
  br label %body
}
)IR";

/// The i1 arguments of the calls of @use in \p F, in order: "true",
/// "false", or the name of the compare still in place.
std::string usedValues(Function &F) {
  std::string Text;
  for (Instruction &I : instructions(F)) {
    auto *CI = dyn_cast<CallInst>(&I);
    if (!CI)
      continue;
    Value *V = CI->getArgOperand(0);
    if (!Text.empty())
      Text += ",";
    if (auto *C = dyn_cast<ConstantInt>(V))
      Text += C->isOne() ? "true" : "false";
    else
      Text += V->getName().str();
  }
  return Text;
}

struct Case {
  const char *Function;
  const char *X; // an argument or instruction name
  const char *Expected;
};

void runCases(ArrayRef<Case> Cases) {
  LLVMContext Ctx;
  auto M = parseModule(Ctx, CondIR);
  ASSERT_TRUE(M);
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Function);
    Function &F = *M->getFunction(C.Function);
    BasicBlock *Body = nullptr;
    for (BasicBlock &BB : F)
      if (BB.getName() == "body")
        Body = &BB;
    Value *X = findInst(F, C.X);
    for (Argument &A : F.args())
      if (A.getName() == C.X)
        X = &A;
    ExecuteCondSimplify(Body, findInst<ICmpInst>(F, "guard"), X,
                        "loop-unrolling")
        .run();
    EXPECT_EQ(usedValues(F), C.Expected);
  }
  EXPECT_TRUE(isValid(*M));
}

TEST(ExecuteCondSimplifyTest, ResolvesWhatThePathAndTheShapeDecide) {
  runCases({
      {"nsw", "x", "true,false,u,e"},
      {"signed.false", "x", "true,true,c,true,e,f"},
      {"signed.true", "x", "a,b"},
      // A zero-extended X above 9 may be negative as i8.
      {"signed.zext", "x", "a"},
      {"signed.sext", "x", "true,true,true"},
      {"equal.true", "x", "false,false,true,true,ugt.x,ule.x,uge.2"},
      {"equal.false", "x", "true,false"},
      {"equal.add", "x", "uge"},
      // An unreachable cycle of single predecessors has no branch above.
      {"cycle", "x", "a"},
  });
}

TEST(ExecuteCondSimplifyTest, OptionsSwitchTheAnalysesOff) {
  setOptions({"-loop-unrolling-disable-convert-to-overflow-condition"});
  runCases({{"nsw", "x", "a,b,u,e"}, {"signed.false", "x", "true,true,c,true,e,f"}});
  setOptions({"-loop-unrolling-disable-convert-to-overflow-condition=false",
              "-loop-unrolling-disable-convert-to-safety-condition"});
  runCases({{"nsw", "x", "true,false,u,e"}, {"signed.false", "x", "a,b,c,d,e,f"}});
  setOptions({"-loop-unrolling-disable-convert-to-overflow-condition"});
  runCases({{"nsw", "x", "a,b,u,e"}});
  setOptions({"-loop-unrolling-disable-convert-to-overflow-condition=false",
              "-loop-unrolling-disable-convert-to-safety-condition=false"});
}

TEST(ExecuteCondSimplifyTest, MissingFieldsDoNothing) {
  LLVMContext Ctx;
  auto M = parseModule(Ctx, CondIR);
  ASSERT_TRUE(M);
  Function &F = *M->getFunction("equal.true");
  BasicBlock *Body = findInst(F, "uge")->getParent();
  // The guard is an equality compare.
  ExecuteCondSimplify(Body, findInst<ICmpInst>(F, "eq"), findInst(F, "x"),
                      "loop-unrolling")
      .run();
  ExecuteCondSimplify(Body, findInst<ICmpInst>(F, "uge"), nullptr,
                      "loop-unrolling")
      .run();
  ExecuteCondSimplify(nullptr, findInst<ICmpInst>(F, "uge"), findInst(F, "x"),
                      "loop-unrolling")
      .run();
  EXPECT_EQ(usedValues(F), "uge,ule,ult,ugt,ugt.x,ule.x,uge.2");
}

} // namespace
