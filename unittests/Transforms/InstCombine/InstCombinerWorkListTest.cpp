//===- InstCombinerWorkListTest.cpp - The combiner's work list ------------===//

#include "InstCombiner.h"

#include "ParseIR.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/InstIterator.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Module.h"
#include "gtest/gtest.h"

using namespace llvm;
using namespace velmor;

namespace {

const char *const Text = R"(
define i32 @f(i32 %x) {
  %a = add i32 %x, 1
  %b = mul i32 %a, 3
  %c = sub i32 %b, %a
  ret i32 %c
}
)";

class WorkListTest : public ::testing::Test {
protected:
  void SetUp() override {
    M = test::parseModule(Ctx, Text);
    ASSERT_TRUE(M);
    for (Instruction &I : instructions(*M->getFunction("f")))
      Insts.push_back(&I);
  }

  /// Pops the whole work list, last queued first.
  std::vector<Instruction *> drain() {
    std::vector<Instruction *> Out;
    while (Instruction *I = IC.popWorkList())
      Out.push_back(I);
    return Out;
  }

  LLVMContext Ctx;
  std::unique_ptr<Module> M;
  std::vector<Instruction *> Insts;
  InstCombiner IC;
};

TEST_F(WorkListTest, QueuesOnceAndSkipsRemovedSlots) {
  Instruction *A = Insts[0], *B = Insts[1], *C = Insts[2];
  IC.AddToWorkList(A);
  IC.AddToWorkList(B);
  IC.AddToWorkList(A);
  IC.AddToWorkList(C);
  IC.RemoveFromWorkList(B);
  IC.RemoveFromWorkList(B);
  EXPECT_EQ(drain(), (std::vector<Instruction *>{C, A}));
  EXPECT_TRUE(IC.isWorkListEmpty());
  // Once popped, an instruction can be queued again.
  IC.AddToWorkList(A);
  EXPECT_EQ(drain(), (std::vector<Instruction *>{A}));
}

TEST_F(WorkListTest, UsersAndOperands) {
  Instruction *A = Insts[0], *B = Insts[1], *C = Insts[2];
  IC.AddUsersToWorkList(*A);
  std::vector<Instruction *> Users = drain();
  EXPECT_EQ(Users.size(), 2u);
  IC.AddUsesToWorkList(*C);
  EXPECT_EQ(drain(), (std::vector<Instruction *>{A, B}));
}

TEST_F(WorkListTest, ReplacingAnInstructionByItselfLeavesUndef) {
  Instruction *A = Insts[0], *B = Insts[1];
  EXPECT_EQ(IC.ReplaceInstUsesWith(*A, A), A);
  EXPECT_TRUE(A->use_empty());
  EXPECT_TRUE(isa<UndefValue>(B->getOperand(0)));
  // The users were queued.
  EXPECT_FALSE(IC.isWorkListEmpty());
  drain();
}

} // namespace
