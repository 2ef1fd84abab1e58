//===- InstCombineHelpersTest.cpp - The combiner's constant helpers -------===//

#include "InstCombineHelpers.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/LLVMContext.h"
#include "gtest/gtest.h"

using namespace llvm;
using namespace velmor;

namespace {

TEST(InstCombineHelpers, AddAndSubtractWrapAround) {
  LLVMContext Ctx;
  Type *I8 = Type::getInt8Ty(Ctx);
  auto *Max = ConstantInt::get(Ctx, APInt::getSignedMaxValue(8));
  auto *Min = ConstantInt::get(Ctx, APInt::getSignedMinValue(8));
  EXPECT_EQ(AddOne(Max), Min);
  EXPECT_EQ(SubOne(Min), Max);
  EXPECT_EQ(AddOne(cast<ConstantInt>(Constant::getAllOnesValue(I8))),
            ConstantInt::get(I8, 0));
  auto *Three = ConstantInt::get(Ctx, APInt(8, 3));
  auto *Five = ConstantInt::get(Ctx, APInt(8, 5));
  EXPECT_EQ(Subtract(Three, Five), ConstantInt::get(Ctx, APInt(8, -2, true)));
}

TEST(InstCombineHelpers, MultiplyOverflows) {
  struct Case {
    int64_t A, B;
    bool Signed, Overflows;
  } Cases[] = {
      {15, 17, false, false}, {16, 16, false, true}, {127, 1, true, false},
      {64, 2, true, true},    {-64, 2, true, false}, {-1, -128, true, true},
      {255, 1, false, false},
  };
  for (const Case &C : Cases)
    EXPECT_EQ(MultiplyOverflows(APInt(8, C.A, true), APInt(8, C.B, true),
                                C.Signed),
              C.Overflows)
        << C.A << " * " << C.B << (C.Signed ? " signed" : " unsigned");
}

TEST(InstCombineHelpers, UnsignedRangeFromKnownBits) {
  LLVMContext Ctx;
  Type *I8 = Type::getInt8Ty(Ctx);
  APInt Min(8, 0), Max(8, 0);
  // Bit 0 known one, the high nibble known zero.
  ComputeUnsignedMinMaxValuesFromKnownBits(I8, APInt(8, 0xF0), APInt(8, 0x01),
                                           Min, Max);
  EXPECT_EQ(Min, 0x01u);
  EXPECT_EQ(Max, 0x0Fu);
}

} // namespace
