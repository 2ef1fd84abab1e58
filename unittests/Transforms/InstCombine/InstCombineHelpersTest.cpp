//===- InstCombineHelpersTest.cpp - The combiner's constant helpers -------===//

#include "InstCombineHelpers.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DataLayout.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/InstrTypes.h"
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

TEST(InstCombineHelpers, CastPairs) {
  LLVMContext Ctx;
  DataLayout TD("e-p:32:32:32-i8:8:8-i16:16:16-i32:32:32-i64:32:32");
  Type *I8 = Type::getInt8Ty(Ctx), *I16 = Type::getInt16Ty(Ctx);
  Type *I32 = Type::getInt32Ty(Ctx), *I64 = Type::getInt64Ty(Ctx);
  Type *Ptr = Type::getInt8PtrTy(Ctx);
  Value *A8 = UndefValue::get(I8);
  struct Case {
    Instruction::CastOps First;
    Type *Src, *Mid;
    Instruction::CastOps Second;
    Type *Dst;
    const DataLayout *TD;
    unsigned Expected;
  } Cases[] = {
      // Two zero extensions are one; a truncation and an extension are not.
      {Instruction::ZExt, I8, I16, Instruction::ZExt, I32, &TD,
       Instruction::ZExt},
      {Instruction::Trunc, I32, I16, Instruction::ZExt, I32, &TD, 0},
      // Through a pointer: only with the pointer-sized integer on both ends.
      {Instruction::IntToPtr, I32, Ptr, Instruction::PtrToInt, I32, &TD,
       Instruction::BitCast},
      {Instruction::IntToPtr, I32, Ptr, Instruction::PtrToInt, I32, nullptr, 0},
      {Instruction::ZExt, I16, I32, Instruction::IntToPtr, Ptr, &TD, 0},
      {Instruction::PtrToInt, Ptr, I32, Instruction::ZExt, I64, &TD, 0},
  };
  for (const Case &C : Cases) {
    Value *Src = C.Src == I8 ? A8 : UndefValue::get(C.Src);
    std::unique_ptr<CastInst> First(CastInst::Create(C.First, Src, C.Mid));
    EXPECT_EQ(isEliminableCastPair(First.get(), C.Second, C.Dst, C.TD),
              C.Expected)
        << First->getOpcodeName() << " then "
        << Instruction::getOpcodeName(C.Second);
    // The pair merging is what makes the second cast free.
    EXPECT_EQ(ValueRequiresCast(C.Second, First.get(), C.Dst, C.TD),
              C.Expected == 0);
  }
  // A constant needs no instruction.
  EXPECT_FALSE(ValueRequiresCast(Instruction::ZExt, A8, I32, &TD));
}

} // namespace
