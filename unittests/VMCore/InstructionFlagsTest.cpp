//===- InstructionFlagsTest.cpp - Per-instruction marks -------------------===//

#include "VMCoreTestUtil.h"
#include "velmor/IR/InstructionFlags.h"
#include "llvm/IR/Instructions.h"
#include "llvm/Support/raw_ostream.h"
#include "gtest/gtest.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::test;

namespace {

const char *const Body = "declare void @callee()\n"
                         "define void @f(i32* %p) {\n"
                         "  call void @callee(), !other !0\n"
                         "  %v = load i32, i32* %p\n"
                         "  %fr = freeze i32 undef, !other !0\n"
                         "  ret void\n"
                         "}\n"
                         "!0 = !{}\n";

Instruction &inst(Module &M, unsigned N) {
  return *std::next(M.getFunction("f")->getEntryBlock().begin(), N);
}

TEST(InstructionFlagsTest, MarksFollowClones) {
  LLVMContext Ctx;
  auto M = parseModule(Ctx, Body);
  Instruction &Call = inst(*M, 0), &Load = inst(*M, 1);
  struct Mark {
    const char *What;
    Instruction *I;
    bool (*Get)(const Instruction &);
    void (*Set)(Instruction &, bool);
  };
  const Mark Marks[] = {
      {"second inlining", &Call, isSecondInliningTarget, setIsSecondInliningTarget},
      {"evenaccess", &Load, isEvenAccess, setEvenAccess},
      {"typechanged", &Load, isTypeChanged, setTypeChanged},
  };
  for (const Mark &Mk : Marks) {
    EXPECT_FALSE(Mk.Get(*Mk.I)) << Mk.What;
    Mk.Set(*Mk.I, true);
    Instruction *Clone = Mk.I->clone();
    EXPECT_TRUE(Mk.Get(*Clone)) << Mk.What;
    Clone->deleteValue();
  }
  // Clearing one mark keeps the others and the foreign attachments.
  setIsSecondInliningTarget(Call, false);
  EXPECT_FALSE(isSecondInliningTarget(Call));
  EXPECT_NE(nullptr, Call.getMetadata("other"));
  setEvenAccess(Load, false);
  EXPECT_TRUE(isTypeChanged(Load));
}

TEST(InstructionFlagsTest, FreezeCloneKeepsOperandAndAttachments) {
  LLVMContext Ctx;
  auto M = parseModule(Ctx, Body);
  auto &Freeze = cast<FreezeInst>(inst(*M, 2));
  Instruction *Clone = Freeze.clone();
  EXPECT_FALSE(Clone->hasName());
  EXPECT_EQ(Freeze.getOperand(0), Clone->getOperand(0));
  EXPECT_NE(nullptr, Clone->getMetadata("other"));
  std::string Text;
  raw_string_ostream OS(Text);
  Freeze.print(OS);
  EXPECT_EQ("  %fr = freeze i32 undef, !other !0", OS.str());
  Clone->deleteValue();
}

TEST(InstructionFlagsDeathTest, MarkOnlyOnCallSites) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(runWithErrorText([] {
                LLVMContext Ctx;
                auto M = parseModule(Ctx, Body);
                setIsSecondInliningTarget(inst(*M, 1), true);
              }),
              testing::ExitedWithCode(6),
              internalErrorPattern("cast<Ty>() argument of incompatible type!"));
}

} // end anonymous namespace
