//===- TransIntrinsicInstsTest.cpp - Base of intrinsic-replacing passes ---===//

#include "ParsedIR.h"

#include "velmor/Transforms/Utils/TransIntrinsicInsts.h"

#include "llvm/IR/IRBuilder.h"
#include "llvm/IR/Instructions.h"

#include <vector>

using namespace llvm;
using namespace velmor;
using namespace velmor::testing;

namespace {

/// Replaces calls of the absolute value by a negation-free stand-in: the
/// argument plus zero, built before the call. Calls whose argument is named
/// "keep" stay. Remembers every call it was offered.
class AbsToAdd : public TransIntrinsicInsts {
public:
  static char ID;
  AbsToAdd() : TransIntrinsicInsts(ID) {}

  std::vector<std::string> Offered;

  Value *getTransformedInstructions(CallInst *II) override {
    Offered.push_back(II->getName().str());
    Value *Arg = II->getArgOperand(0);
    IRBuilder<> B(II);
    Value *New = B.CreateAdd(Arg, B.getInt32(0), "new");
    return Arg->getName() == "keep" ? nullptr : New;
  }
};
char AbsToAdd::ID = 0;

const char *IntrinsicIR = R"IR(
declare i32 @llvm.velmor.abs.i32(i32)
declare i32 @plain(i32)

define i32 @both(i32 %x, i32 %y) {
  %a = call i32 @llvm.velmor.abs.i32(i32 %x)
  %b = call i32 @llvm.velmor.abs.i32(i32 %y)
  %p = call i32 @plain(i32 %a)
  %i = call i32 bitcast (i32 (i32)* @plain to i32 (i32)*)(i32 %b)
  %s = add i32 %p, %i
  ret i32 %s
}

define i32 @one(i32 %x, i32 %keep) {
  %a = call i32 @llvm.velmor.abs.i32(i32 %x)
  %k = call i32 @llvm.velmor.abs.i32(i32 %keep)
  %s = add i32 %a, %k
  ret i32 %s
}

define i32 @none(i32 %keep) {
  %k = call i32 @llvm.velmor.abs.i32(i32 %keep)
  ret i32 %k
}
)IR";

TEST(TransIntrinsicInstsTest, ReplacesWhatTheSubclassAnswers) {
  LLVMContext Ctx;
  auto M = test::parseModule(Ctx, IntrinsicIR);
  Function *Abs = M->getFunction("llvm.velmor.abs.i32");

  // The subclass inserts an instruction but answers null: no change.
  AbsToAdd None;
  EXPECT_FALSE(None.runOnFunction(*M->getFunction("none")));
  EXPECT_NE(nullptr, findInst(*M->getFunction("none"), "k"));

  // One of two calls replaced: the declaration stays.
  AbsToAdd One;
  EXPECT_TRUE(One.runOnFunction(*M->getFunction("one")));
  EXPECT_EQ(nullptr, findInst(*M->getFunction("one"), "a"));
  EXPECT_NE(nullptr, findInst(*M->getFunction("one"), "k"));
  EXPECT_EQ(Abs, M->getFunction("llvm.velmor.abs.i32"));

  // Only intrinsic calls are offered; plain and indirect calls are not.
  M->getFunction("none")->eraseFromParent();
  M->getFunction("one")->eraseFromParent();
  AbsToAdd Both;
  EXPECT_TRUE(Both.runOnFunction(*M->getFunction("both")));
  EXPECT_EQ((std::vector<std::string>{"a", "b"}), Both.Offered);
  EXPECT_EQ(nullptr, M->getFunction("llvm.velmor.abs.i32"));
  EXPECT_NE(nullptr, M->getFunction("plain"));
}

} // namespace
