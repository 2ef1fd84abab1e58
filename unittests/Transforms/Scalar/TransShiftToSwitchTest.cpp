//===- TransShiftToSwitchTest.cpp - Shifts of constants to switches -------===//
//
// The pass has no registration name; it is run here on parsed functions.
// Each case shifts a constant by an amount with some known bits and names
// the switch it expects: the number of cases and whether the amount is
// masked, or no change at all. A rewritten shift must give, from every case
// block, the constant shifted by the case value.
//
//===----------------------------------------------------------------------===//

#include "ParsedIR.h"

#include "velmor/Support/VelmorOptions.h"
#include "velmor/Transforms/Scalar.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/Instructions.h"
#include "llvm/Pass.h"

#include <memory>

using namespace llvm;
using namespace velmor;
using namespace velmor::test;
using namespace velmor::testing;

namespace {

struct ShiftCase {
  const char *Type;
  const char *Op;
  const char *Amount; ///< computes %n from %x
  unsigned Cases;     ///< 0: no change
  bool Masked;
};

const ShiftCase Cases[] = {
    {"i8", "shl", "and {T} %x, 7", 8, false},
    {"i8", "lshr", "and {T} %x, 3", 4, false},
    {"i8", "ashr", "add {T} %x, 0", 8, true},
    {"i16", "shl", "and {T} %x, 15", 16, false},
    {"i16", "shl", "and {T} %x, 31", 16, true},
    // Below 2, a known-one bit, known zeros not at the top only.
    {"i8", "shl", "and {T} %x, 1", 0, false},
    {"i8", "shl", "or {T} %x, 1", 0, false},
    {"i8", "shl", "and {T} %x, 6", 0, false},
    // Too wide, and a width that is not a power of two: masking the amount
    // to its low three bits would turn a shift by 9 into one by 1.
    {"i32", "shl", "and {T} %x, 7", 0, false},
    {"i12", "shl", "add {T} %x, 0", 0, false},
};

const char *Text = R"(
define {T} @f({T} %x) {
entry:
  %n = {A}
  %s = {Op} {T} 3, %n
  ret {T} %s
}
)";

bool run(Module &M) {
  std::unique_ptr<FunctionPass> P(createTransShiftToSwitchPass());
  return P->runOnFunction(*M.getFunction("f"));
}

TEST(TransShiftToSwitchTest, CasesFollowTheKnownBitsOfTheAmount) {
  OptimizeLevel = OptLevel::Speed;
  for (const ShiftCase &C : Cases) {
    SCOPED_TRACE(std::string(C.Type) + " " + C.Op + " by " + C.Amount);
    std::string A = fillTemplate(C.Amount, {{"T", C.Type}});
    LLVMContext Ctx;
    std::unique_ptr<Module> M = parseModule(
        Ctx, fillTemplate(Text, {{"T", C.Type}, {"A", A.c_str()},
                                 {"Op", C.Op}}));
    ASSERT_TRUE(M);
    Function &F = *M->getFunction("f");
    bool Changed = run(*M);
    ASSERT_EQ(Changed, C.Cases != 0);
    if (!Changed) {
      EXPECT_NE(findInst(F, "s"), nullptr);
      continue;
    }
    auto *SI = cast<SwitchInst>(F.getEntryBlock().getTerminator());
    ASSERT_EQ(SI->getNumCases(), C.Cases);
    EXPECT_EQ(C.Masked, SI->getCondition() != findInst(F, "n"));
    auto *PN = cast<PHINode>(findInst(F, "s.phi"));
    EXPECT_EQ(PN->getParent(), SI->getDefaultDest());
    EXPECT_TRUE(isa<UndefValue>(PN->getIncomingValueForBlock(SI->getParent())));
    unsigned W = PN->getType()->getIntegerBitWidth();
    for (auto &Case : SI->cases()) {
      BasicBlock *B = Case.getCaseSuccessor();
      uint64_t I = Case.getCaseValue()->getZExtValue();
      EXPECT_EQ(B->getName(), "case." + std::to_string(I));
      APInt V(W, 3);
      APInt Expected = StringRef(C.Op) == "shl"    ? V.shl(I)
                       : StringRef(C.Op) == "lshr" ? V.lshr(I)
                                                   : V.ashr(I);
      auto *Got = cast<ConstantInt>(PN->getIncomingValueForBlock(B));
      EXPECT_EQ(Got->getValue(), Expected) << "case " << I;
    }
  }
}

TEST(TransShiftToSwitchTest, OnlyAtTheSpeedLevel) {
  LLVMContext Ctx;
  std::unique_ptr<Module> M = parseModule(
      Ctx, fillTemplate(Text, {{"T", "i8"}, {"A", "and i8 %x, 7"},
                               {"Op", "shl"}}));
  ASSERT_TRUE(M);
  OptimizeLevel = OptLevel::Size;
  EXPECT_FALSE(run(*M));
  OptimizeLevel = OptLevel::Speed;
  EXPECT_TRUE(run(*M));
}

// Two shifts in one block: the later is rewritten first, and each gets its
// own switch and continuation.
TEST(TransShiftToSwitchTest, TwoShiftsInOneBlock) {
  OptimizeLevel = OptLevel::Speed;
  LLVMContext Ctx;
  std::unique_ptr<Module> M = parseModule(Ctx, R"(
define i8 @f(i8 %x, i8 %y) {
entry:
  %n = and i8 %x, 3
  %a = shl i8 1, %n
  %m = and i8 %y, 3
  %b = shl i8 %a, %m
  %c = lshr i8 64, %m
  %r = add i8 %b, %c
  ret i8 %r
}
)");
  ASSERT_TRUE(M);
  ASSERT_TRUE(run(*M));
  Function &F = *M->getFunction("f");
  unsigned Switches = 0;
  for (BasicBlock &BB : F)
    Switches += isa<SwitchInst>(BB.getTerminator());
  EXPECT_EQ(Switches, 2u);
  EXPECT_NE(findInst(F, "a.phi"), nullptr);
  EXPECT_NE(findInst(F, "c.phi"), nullptr);
  EXPECT_NE(findInst(F, "b"), nullptr);
}

} // namespace
