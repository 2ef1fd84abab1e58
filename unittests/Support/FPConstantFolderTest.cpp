//===- FPConstantFolderTest.cpp - Folding by the targets' FP rules --------===//

#include "velmor/Support/FPConstantFolder.h"
#include "velmor/Support/SoftFloat.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/IRBuilder.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Type.h"
#include "llvm/Support/CommandLine.h"
#include "gtest/gtest.h"

#include <cmath>
#include <limits>

using namespace llvm;
using namespace velmor;

namespace {

class FPConstantFolderTest : public testing::Test {
protected:
  LLVMContext Ctx;
  FPConstantFolder Folder;

  void TearDown() override {
    setOption("process-denormal-as-nonzero", "false");
    setOption("convert-fptoint-by-original", "false");
    setOption("rounding-mode", "nearest-ties-to-even");
  }
  static void setOption(StringRef Name, StringRef Value) {
    cl::Option *O = cl::getRegisteredOptions()[Name];
    ASSERT_NE(nullptr, O) << Name.str();
    cl::ResetAllOptionOccurrences();
    ASSERT_FALSE(O->addOccurrence(0, Name, Value)) << Name.str();
  }
  Constant *f32(float V) { return ConstantFP::get(Type::getFloatTy(Ctx), V); }
  Constant *f64(double V) {
    return ConstantFP::get(Type::getDoubleTy(Ctx), V);
  }
  static const APFloat &value(Value *V) {
    return cast<ConstantFP>(V)->getValueAPF();
  }
  uint64_t toInt(Constant *C, unsigned Bits, bool Signed) {
    Value *R = Folder.CreateCast(
        Signed ? Instruction::FPToSI : Instruction::FPToUI, C,
        Type::getIntNTy(Ctx, Bits));
    return cast<ConstantInt>(R)->getZExtValue();
  }
};

TEST_F(FPConstantFolderTest, SubnormalResultsFlushToSignedZero) {
  for (float Sign : {1.0f, -1.0f}) {
    Value *P = Folder.CreateFMul(f32(Sign * 1e-20f), f32(1e-20f));
    EXPECT_TRUE(value(P).isZero());
    EXPECT_EQ(Sign < 0, value(P).isNegative());
    Value *T = Folder.CreateFPCast(f64(Sign * 1e-40), Type::getFloatTy(Ctx));
    EXPECT_TRUE(value(T).isZero());
    EXPECT_EQ(Sign < 0, value(T).isNegative());
  }
  APFloat V(1e-20f);
  EXPECT_EQ(APFloat::opUnderflow | APFloat::opInexact,
            foldBinaryOp(Instruction::FMul, V, APFloat(1e-20f)));

  setOption("process-denormal-as-nonzero", "true");
  EXPECT_TRUE(value(Folder.CreateFMul(f32(1e-20f), f32(1e-20f))).isDenormal());
  EXPECT_TRUE(
      value(Folder.CreateFPCast(f64(1e-40), Type::getFloatTy(Ctx))).isDenormal());
}

TEST_F(FPConstantFolderTest, NarrowConversionsRunAtThirtyTwoBits) {
  Constant *NaN = f32(std::numeric_limits<float>::quiet_NaN());
  struct Case {
    Constant *C;
    unsigned Bits;
    bool Signed;
    uint64_t Default, Original;
  } Cases[] = {
      {f64(300.0), 8, true, 44, 127},
      {f64(1e10), 16, true, 0xFFFF, 0x7FFF},
      {f64(-1e10), 32, true, 0x80000000, 0x80000000},
      {f64(1e10), 32, false, 0xFFFFFFFF, 0xFFFFFFFF},
      {f64(-5.0), 32, false, 0, 0},
      {NaN, 32, true, 0x80000000, 0},
      {NaN, 32, false, 0, 0},
      {f64(-2.75), 8, true, 0xFE, 0xFE},
  };
  for (const Case &C : Cases)
    EXPECT_EQ(C.Default, toInt(C.C, C.Bits, C.Signed)) << C.Bits;
  APSInt Wide;
  EXPECT_EQ(APFloat::opOK, convertToInteger(APFloat(300.0), 8, true,
                                            RoundingMode::TowardZero, Wide));
  EXPECT_EQ(32u, Wide.getBitWidth());
  EXPECT_EQ(300, Wide.getExtValue());

  setOption("convert-fptoint-by-original", "true");
  for (const Case &C : Cases)
    EXPECT_EQ(C.Original, toInt(C.C, C.Bits, C.Signed)) << C.Bits;
  EXPECT_EQ(APFloat::opInvalidOp, convertToInteger(APFloat(300.0), 8, true,
                                                   RoundingMode::TowardZero,
                                                   Wide));
}

TEST_F(FPConstantFolderTest, RoundingModeOfArithmetic) {
  float Nearest = 1.0f / 3.0f;
  float Below = std::nextafter(Nearest, 0.0f);
  EXPECT_EQ(Nearest, value(Folder.CreateFDiv(f32(1.0f), f32(3.0f)))
                         .convertToFloat());
  setOption("rounding-mode", "toward-zero");
  EXPECT_EQ(Below, value(Folder.CreateFDiv(f32(1.0f), f32(3.0f)))
                       .convertToFloat());
  // 2/3 rounds up to nearest, down toward zero.
  EXPECT_EQ(std::nextafter(2.0f / 3.0f, 0.0f),
            value(Folder.CreateFSub(f32(1.0f), f32(Nearest))).convertToFloat());
  // No other mode can be chosen.
  cl::Option *O = cl::getRegisteredOptions()["rounding-mode"];
  cl::ResetAllOptionOccurrences();
  EXPECT_TRUE(O->addOccurrence(0, "rounding-mode", "upward", /*MultiArg=*/false));
}

TEST_F(FPConstantFolderTest, BuilderAndVectorsAndOtherOperations) {
  // An IRBuilder over the folder folds constants by the same rules.
  IRBuilder<FPConstantFolder> B(Ctx);
  Value *P = B.CreateFMul(f32(1e-20f), f32(1e-20f));
  EXPECT_TRUE(value(P).isZero());
  auto *VT = FixedVectorType::get(Type::getFloatTy(Ctx), 2);
  Constant *Small = ConstantVector::get({f32(1e-20f), f32(2.0f)});
  auto *V = cast<Constant>(Folder.CreateFMul(Small, Small));
  ASSERT_EQ(VT, V->getType());
  EXPECT_TRUE(value(V->getAggregateElement(0u)).isZero());
  EXPECT_EQ(4.0f, value(V->getAggregateElement(1u)).convertToFloat());
  // Integer operations are LLVM's folding.
  auto *I32 = Type::getInt32Ty(Ctx);
  EXPECT_EQ(ConstantInt::get(I32, 5),
            Folder.CreateSub(ConstantInt::get(I32, 7), ConstantInt::get(I32, 2)));
}

} // namespace
