//===- InstructionUtilsTest.cpp - Recognisers and the code-size test ------===//

#include "ErrorText.h"
#include "UtilsTestIR.h"

#include "velmor/Transforms/Utils/InstructionUtils.h"

#include "llvm/IR/Instructions.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::test;

namespace {

const char *ShlIR = R"IR(
define i32 @f(i32 %x, i32 %y) {
  %m3 = mul i32 %x, 3
  %s4 = shl i32 %m3, 4
  %s10 = shl i32 %m3, 10
  %s20 = shl i32 %m3, 20
  %m100 = mul i32 100, %y
  %s20.100 = shl i32 %m100, 20
  %m5 = mul i32 %x, 5
  %s7.5 = shl i32 %m5, 7
  %s6.5 = shl i32 %m5, 6
  %s40 = shl i32 %m5, 40
  ; The multiplication is the shift's only user.
  %lone = shl i32 %y, 20
  %m3.user = mul i32 %lone, 3
  ; Two uses, and a single user that is no multiplication.
  %twice = shl i32 %y, 20
  %a = add i32 %twice, %twice
  %once = shl i32 %y, 20
  %b = add i32 %once, 3
  %var = shl i32 %m3, %y
  ret i32 0
}
)IR";

TEST(InstructionUtilsTest, ShiftIntoMultiplicationBySize) {
  struct Case {
    const char *March;
    const char *Shift;
    bool Unprofitable;
  } Cases[] = {
      // 48: size 3 against 2.
      {"vekt", "s4", false},
      // 3072: size 4 against 2, exactly the margin.
      {"vekt", "s10", false},
      // 3145728: size 5.
      {"vekt", "s20", true},
      // 104857600: size 6 against 3.
      {"vekt", "s20.100", true},
      {"vekt", "lone", true},
      {"vekt", "twice", false},
      {"vekt", "once", false},
      {"vekt", "var", false},
      // A shift by the width or more folds to no constant.
      {"vekt", "s40", false},
      // 640: size 8 against 4.
      {"kesh", "s7.5", true},
      // 320 fits unsigned in 9 bits: size 4.
      {"kesh", "s6.5", false},
      {"none", "s20", false},
  };
  LLVMContext Ctx;
  auto M = parseModule(Ctx, ShlIR);
  ASSERT_TRUE(M);
  Function &F = *M->getFunction("f");
  for (const Case &C : Cases) {
    SCOPED_TRACE(std::string(C.March) + " " + C.Shift);
    std::string March = std::string("-march-of-code-size-evaluation=") + C.March;
    setOptions({"-enable-code-size-evaluation", March.c_str()});
    Instruction *Shl = findInst(F, C.Shift);
    ASSERT_NE(Shl, nullptr);
    EXPECT_EQ(IsUnprofitableConversionShlToMul(Shl), C.Unprofitable);
    // Without the evaluation nothing is unprofitable.
    setOptions({"-enable-code-size-evaluation=false"});
    EXPECT_FALSE(IsUnprofitableConversionShlToMul(Shl));
  }
  setOptions({"-march-of-code-size-evaluation=none"});
}

const char *BitIR = R"IR(
declare void @llvm.dbg.stoppoint(i32, i32, { }*)

define void @f(i8 %x, i16 %w, i8* %p, i8* %q) {
entry:
  %clear2 = and i8 %x, -5
  %clear.wide = and i16 %w, -5
  %test2 = and i8 %x, 4
  %set.two = or i8 %x, 6
  %set7 = or i8 %x, -128
  %not0 = xor i8 %x, 1
  %first = and i8 4, %x
  %add = add i8 %x, 4
  br label %rmw

rmw:
  %v = load i8, i8* %p
  call void @llvm.dbg.stoppoint(i32 1, i32 0, { }* null)
  %v.or = or i8 %v, 1
  call void @llvm.dbg.stoppoint(i32 2, i32 0, { }* null)
  store i8 %v.or, i8* %p
  %u = load i8, i8* %p
  %gap = add i8 %x, 1
  %u.and = and i8 %u, -3
  store i8 %u.and, i8* %p
  %t = load i8, i8* %p
  %t.xor = xor i8 %t, 16
  store i8 %t.xor, i8* %q
  %s = load i8, i8* %p
  %s.and = and i8 %s, -2
  store i8 %s.and, i8* %p
  %r = load i8, i8* %p
  %r.two = or i8 %r, 3
  store i8 %r.two, i8* %p
  ret void
}
)IR";

TEST(InstructionUtilsTest, OneBitOperations) {
  using Recogniser = bool (*)(BinaryOperator *, unsigned &);
  struct Case {
    const char *Name;
    Recogniser Test;
    bool Accepts;
    unsigned Bit;
  } Cases[] = {
      {"clear2", IsBitClear, true, 2},
      {"clear.wide", IsBitClear, false, 0},
      {"test2", IsBitTest, true, 2},
      {"test2", IsBitClear, false, 0},
      {"set.two", IsBitSet, false, 0},
      {"set7", IsBitSet, true, 7},
      {"not0", IsBitNot, true, 0},
      {"not0", IsBitSet, false, 0},
      {"first", IsBitTest, false, 0},
      {"add", IsBitSet, false, 0},
  };
  LLVMContext Ctx;
  auto M = parseModule(Ctx, BitIR);
  ASSERT_TRUE(M);
  Function &F = *M->getFunction("f");
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Name);
    auto *BO = findInst<BinaryOperator>(F, C.Name);
    ASSERT_NE(BO, nullptr);
    unsigned Bit = 99;
    EXPECT_EQ(C.Test(BO, Bit), C.Accepts);
    EXPECT_EQ(Bit, C.Bit);
  }
}

TEST(InstructionUtilsTest, BitOperationLoads) {
  struct Case {
    const char *Load;
    bool Accepts;
  } Cases[] = {
      // Debug markers between the three steps do not count.
      {"v", true},
      // An unrelated instruction between the load and the operation.
      {"u", false},
      // The store goes to another pointer.
      {"t", false},
      {"s", true},
      // Two bits are set.
      {"r", false},
  };
  LLVMContext Ctx;
  auto M = parseModule(Ctx, BitIR);
  ASSERT_TRUE(M);
  Function &F = *M->getFunction("f");
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Load);
    EXPECT_EQ(IsBitOpLoad(findInst<LoadInst>(F, C.Load)), C.Accepts);
  }
  EXPECT_EQ(GetNextInstruction(findInst(F, "v")), findInst(F, "v.or"));
}

const char *UniformIR = R"IR(
@table = constant [4 x i16] [i16 1, i16 2, i16 3, i16 4], section "C,,ctable"
@data = global [4 x i16] zeroinitializer, section "D,,data"
@bytes = constant [4 x i8] zeroinitializer, section "C,,ctable"

define i16 @f(i32 %i, i16* %arg) {
  %elt = bitcast [4 x i16]* @table to i16*
  %gep = getelementptr i16, i16* %elt, i32 %i
  %narrow = bitcast [4 x i16]* @table to i8*
  %gep.narrow = getelementptr i8, i8* %narrow, i32 %i
  %gep.data = getelementptr [4 x i16], [4 x i16]* @data, i32 0, i32 %i
  %gep.arg = getelementptr i16, i16* %arg, i32 %i
  %loaded = load i16, i16* %gep
  ret i16 %loaded
}
)IR";

TEST(InstructionUtilsTest, UniformLoadAddresses) {
  struct Case {
    const char *Name;
    bool Uniform;
  } Cases[] = {
      {"gep", true},
      {"elt", true},
      {"gep.narrow", false},
      {"gep.data", false},
      {"gep.arg", false},
      {"loaded", false},
  };
  LLVMContext Ctx;
  auto M = parseModule(Ctx, UniformIR);
  ASSERT_TRUE(M);
  Function &F = *M->getFunction("f");
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Name);
    Instruction *I = findInst(F, C.Name);
    setOptions({});
    EXPECT_FALSE(IsUniformLoad(I));
    setOptions({"-enable-reject-convert-of-uniformload-and-operand-gep-for-fenn"});
    EXPECT_EQ(IsUniformLoad(I), C.Uniform);
    setOptions(
        {"-enable-reject-convert-of-uniformload-and-operand-gep-for-fenn=false"});
  }
  EXPECT_TRUE(isBitCast(findInst(F, "elt")));
  EXPECT_TRUE(isBitCast(ConstantExpr::getBitCast(M->getGlobalVariable("bytes"),
                                                  Type::getInt16PtrTy(Ctx))));
  EXPECT_FALSE(isBitCast(findInst(F, "gep")));
}

const char *SuspendIR = R"IR(
declare void @llvm.dbg.stoppoint(i32, i32, { }*)
declare void @ordinary()

define void @f(i32 %x, i32* %p) {
  %add = add i32 %x, 1
  %load = load i32, i32* %p
  %vload = load volatile i32, i32* %p
  store i32 %x, i32* %p
  store volatile i32 %x, i32* %p
  call void @llvm.dbg.stoppoint(i32 1, i32 0, { }* null)
  call void @ordinary()
  %div = sdiv i32 %x, %x
  ret void
}
)IR";

TEST(InstructionUtilsTest, LoopSuspendingInstructions) {
  LLVMContext Ctx;
  auto M = parseModule(Ctx, SuspendIR);
  ASSERT_TRUE(M);
  std::vector<bool> Suspends;
  for (Instruction &I : instructions(*M->getFunction("f")))
    if (!I.isTerminator())
      Suspends.push_back(isLoopSuspendingInstruction(&I));
  // add, load, volatile load, store, volatile store, debug marker, call,
  // division that may trap.
  EXPECT_EQ(Suspends, std::vector<bool>({false, false, true, false, true,
                                         false, true, true}));
}

const char *MaskedIR = R"IR(
define void @f(i8 %x, i8 %y, i16 %w) {
  %m1 = and i8 %x, 1
  %m4 = and i8 %x, 4
  %y4 = and i8 %y, 4
  %w1 = and i16 %w, 1
  %w4 = and i16 %w, 4
  %eq1 = icmp eq i8 %m1, 0
  %eq4 = icmp eq i8 %m4, 0
  %ne1 = icmp ne i8 %m1, 0
  %ne4 = icmp ne i8 %m4, 0
  %eqy = icmp eq i8 %y4, 0
  %eqw1 = icmp eq i16 %w1, 0
  %eqw4 = icmp eq i16 %w4, 0
  %eq4.one = icmp eq i8 %m4, 1
  ret void
}
)IR";

TEST(InstructionUtilsTest, MaskedComparesToMerge) {
  struct Case {
    const char *LHS, *RHS;
    bool IsAnd, Invert, Foldable;
  } Cases[] = {
      {"eq1", "eq4", true, false, true},
      {"eq1", "eq4", false, false, false},
      {"ne1", "ne4", false, false, true},
      {"ne1", "eq4", true, true, true},
      {"eq1", "eqy", true, false, false},
      {"eqw1", "eqw4", true, false, false},
      {"eq1", "eq4.one", true, false, false},
  };
  LLVMContext Ctx;
  auto M = parseModule(Ctx, MaskedIR);
  ASSERT_TRUE(M);
  Function &F = *M->getFunction("f");
  for (const Case &C : Cases) {
    SCOPED_TRACE(std::string(C.LHS) + " " + C.RHS);
    EXPECT_EQ(areLogOpOfMaskedICmpsFoldable(findInst<ICmpInst>(F, C.LHS),
                                            findInst<ICmpInst>(F, C.RHS),
                                            C.IsAnd, C.Invert),
              C.Foldable);
  }
}

TEST(InstructionUtilsDeathTest, MisuseIsAnInternalError) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  LLVMContext Ctx;
  auto M = parseModule(Ctx, BitIR);
  ASSERT_TRUE(M);
  Instruction *Last = &M->getFunction("f")->back().back();
  EXPECT_EXIT(runWithErrorText([&] { GetNextInstruction(Last); }),
              testing::ExitedWithCode(6),
              internalErrorPattern("No instruction follows in the block"));
  EXPECT_EXIT(runWithErrorText([] {
                setOptions({"-enable-reject-convert-of-uniformload-and-"
                            "operand-gep-for-fenn"});
                IsUniformLoad(nullptr);
              }),
              testing::ExitedWithCode(6),
              internalErrorPattern("ロード対象のValueオブジェクトがNULL"));
}

} // namespace
