//===- ArgumentInfoTest.cpp - Places of incoming arguments ----------------===//

#include "velmor/CodeGen/SelectionDAG/ArgumentInfo.h"
#include "ErrorText.h"

#include "llvm/IR/Function.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Module.h"

#include "gtest/gtest.h"

using namespace llvm;
using namespace velmor;
using velmor::test::internalErrorPattern;
using velmor::test::runWithErrorText;

namespace {

TEST(ArgumentInfoTest, KindsAnswerOnlyTheirOwnFields) {
  ArgumentInfo InMemory = ArgumentInfo::getFrameIndex(-3, 8);
  EXPECT_EQ(ArgumentInfo::FrameIndex, InMemory.getKind());
  EXPECT_EQ(-3, InMemory.getIndex());
  EXPECT_EQ(8, InMemory.getOffset());
  ArgumentInfo InRegister = ArgumentInfo::getRegister(5);
  EXPECT_EQ(ArgumentInfo::Register, InRegister.getKind());
  EXPECT_EQ(5u, InRegister.getReg());
}

TEST(ArgumentInfoDeathTest, WrongKind) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(runWithErrorText(
                  [] { ArgumentInfo::getRegister(1).getIndex(); }),
              testing::ExitedWithCode(6),
              internalErrorPattern("index is invalid if this is not frameIdx."));
  EXPECT_EXIT(
      runWithErrorText([] { ArgumentInfo::getRegister(1).getOffset(); }),
      testing::ExitedWithCode(6),
      internalErrorPattern("offset is invalid if this is not frameIdx."));
  EXPECT_EXIT(
      runWithErrorText([] { ArgumentInfo::getFrameIndex(0, 0).getReg(); }),
      testing::ExitedWithCode(6),
      internalErrorPattern("reg is invalid if this is not register."));
}

TEST(ArgumentInfoTest, TableKeepsPiecesInOrderAndTheFirst) {
  LLVMContext Ctx;
  Module M("args", Ctx);
  Type *I32 = Type::getInt32Ty(Ctx);
  Function *F = Function::Create(
      FunctionType::get(Type::getVoidTy(Ctx), {I32, I32}, false),
      GlobalValue::ExternalLinkage, "f", M);
  const Argument *A = F->getArg(0), *B = F->getArg(1);

  ArgumentInfoTable Table;
  Table.record(A, ArgumentInfo::getRegister(1));
  Table.record(A, ArgumentInfo::getFrameIndex(-1, 4));
  ASSERT_EQ(2u, Table.getPieces(A).size());
  EXPECT_EQ(1u, Table.getPieces(A)[0].getReg());
  EXPECT_EQ(4, Table.getPieces(A)[1].getOffset());
  ASSERT_NE(nullptr, Table.getFirst(A));
  EXPECT_EQ(ArgumentInfo::Register, Table.getFirst(A)->getKind());

  EXPECT_TRUE(Table.getPieces(B).empty());
  EXPECT_EQ(nullptr, Table.getFirst(B));

  // A piece in a register alone gives no home; a later frame object does.
  Table.recordPiece(B, ArgumentInfo::getRegister(2));
  EXPECT_EQ(nullptr, Table.getFirst(B));
  Table.record(B, ArgumentInfo::getFrameIndex(-2, 0));
  ASSERT_EQ(2u, Table.getPieces(B).size());
  EXPECT_EQ(2u, Table.getPieces(B)[0].getReg());
  ASSERT_NE(nullptr, Table.getFirst(B));
  EXPECT_EQ(-2, Table.getFirst(B)->getIndex());

  Table.clear();
  for (const Argument *X : {A, B}) {
    EXPECT_TRUE(Table.getPieces(X).empty());
    EXPECT_EQ(nullptr, Table.getFirst(X));
  }
}

} // namespace
