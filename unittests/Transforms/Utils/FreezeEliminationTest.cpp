//===- FreezeEliminationTest.cpp - Removal of freeze instructions ---------===//
//
// Each function freezes an undefined value. Where no path passes two of the
// freeze's uses the operand (undef) stays; otherwise the uses read zero.
//
//===----------------------------------------------------------------------===//

#include "ParsedIR.h"

#include "velmor/Transforms/Utils/FreezeElimination.h"

#include "llvm/IR/Instructions.h"
#include "llvm/Pass.h"

#include <memory>

using namespace llvm;
using namespace velmor;
using namespace velmor::testing;

namespace {

const char *FreezeIR = R"IR(
declare void @use(i32)
declare void @usep(i8*)

define void @one_user(i32 %x) {
  %f = freeze i32 undef
  call void @use(i32 %f)
  ret void
}

define void @two_arms(i1 %c) {
entry:
  %f = freeze i32 undef
  br i1 %c, label %then, label %else
then:
  call void @use(i32 %f)
  ret void
else:
  call void @use(i32 %f)
  ret void
}

define i32 @add_self() {
  %f = freeze i32 undef
  %r = add i32 %f, %f
  ret i32 %r
}

define void @in_sequence(i1 %c) {
entry:
  %f = freeze i32 undef
  call void @use(i32 %f)
  br label %later
later:
  call void @use(i32 %f)
  ret void
}

define void @before_loop(i1 %c) {
entry:
  %f = freeze i32 undef
  br label %loop
loop:
  call void @use(i32 %f)
  br i1 %c, label %loop, label %exit
exit:
  ret void
}

define void @inside_loop(i1 %c) {
entry:
  br label %loop
loop:
  %f = freeze i32 undef
  br label %body
body:
  call void @use(i32 %f)
  br i1 %c, label %loop, label %exit
exit:
  ret void
}

define void @through_bitcast(i1 %c) {
entry:
  %f = freeze i8* undef
  %b = bitcast i8* %f to i8*
  br i1 %c, label %then, label %else
then:
  call void @usep(i8* %b)
  ret void
else:
  call void @usep(i8* %f)
  ret void
}

define void @phi_two_users(i1 %c, i32 %x) {
entry:
  %f = freeze i32 undef
  br i1 %c, label %then, label %join
then:
  br label %join
join:
  %p = phi i32 [ %f, %entry ], [ %x, %then ]
  call void @use(i32 %p)
  call void @use(i32 %p)
  ret void
}

define void @phi_one_user(i1 %c, i32 %x) {
entry:
  %f = freeze i32 undef
  br i1 %c, label %then, label %join
then:
  br label %join
join:
  %p = phi i32 [ %f, %entry ], [ %x, %then ]
  call void @use(i32 %p)
  ret void
}
)IR";

/// Runs the pass on \p F; answers its result.
bool runPass(Function &F) {
  std::unique_ptr<FunctionPass> P(createFreezeEliminationPass());
  return P->runOnFunction(F);
}

bool hasFreeze(const Function &F) {
  for (const BasicBlock &BB : F)
    for (const Instruction &I : BB)
      if (isa<FreezeInst>(I))
        return true;
  return false;
}

TEST(FreezeEliminationTest, OperandOrZero) {
  struct Case {
    const char *Function;
    bool KeepsOperand;
  } Cases[] = {
      {"one_user", true},        {"two_arms", true},
      {"add_self", false},       {"in_sequence", false},
      {"before_loop", false},    {"inside_loop", true},
      {"through_bitcast", true}, {"phi_two_users", false},
      {"phi_one_user", true},
  };
  LLVMContext Ctx;
  auto M = test::parseModule(Ctx, FreezeIR);
  for (const Case &C : Cases) {
    Function &F = *M->getFunction(C.Function);
    EXPECT_TRUE(runPass(F)) << C.Function;
    EXPECT_FALSE(hasFreeze(F)) << C.Function;
    std::string Text = printed(F);
    EXPECT_EQ(C.KeepsOperand, Text.find("undef") != std::string::npos)
        << Text;
  }
  // A freeze used twice by one add gives 0 + 0.
  EXPECT_NE(std::string::npos,
            printed(*M->getFunction("add_self")).find("add i32 0, 0"));
}

TEST(FreezeEliminationTest, DefinedPartsAndValuesStay) {
  LLVMContext Ctx;
  auto M = test::parseModule(Ctx, R"IR(
define <2 x i32> @vector() {
  %f = freeze <2 x i32> <i32 1, i32 undef>
  %r = add <2 x i32> %f, %f
  ret <2 x i32> %r
}

define i32 @value(i32 %x) {
  %f = freeze i32 %x
  %r = add i32 %f, %f
  ret i32 %r
}

define i32 @none(i32 %x) {
  ret i32 %x
}
)IR");
  Function &Vector = *M->getFunction("vector");
  EXPECT_TRUE(runPass(Vector));
  EXPECT_NE(std::string::npos,
            printed(Vector).find("add <2 x i32> <i32 1, i32 0>, <i32 1, i32 0>"))
      << printed(Vector);
  // All uses of one argument read the same register; the freeze of a
  // defined value must not become zero.
  Function &Value = *M->getFunction("value");
  EXPECT_TRUE(runPass(Value));
  EXPECT_NE(std::string::npos, printed(Value).find("add i32 %x, %x"));
  EXPECT_FALSE(runPass(*M->getFunction("none")));
}

} // namespace
