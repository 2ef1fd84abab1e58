//===- StructAlignmentTest.cpp - Structures with an alignment value -------===//

#include "VMCoreTestUtil.h"
#include "velmor/IR/StructAlignment.h"
#include "llvm/IR/DataLayout.h"
#include "llvm/IR/DerivedTypes.h"
#include "gtest/gtest.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::test;

namespace {

const char *const Layout32 = "e-p:32:32-i8:8-i16:16-i32:32-i64:32";

class StructAlignmentTest : public testing::Test {
protected:
  LLVMContext Ctx;
  DataLayout DL{Layout32};
  Type *I8 = Type::getInt8Ty(Ctx);
  Type *I32 = Type::getInt32Ty(Ctx);
  ~StructAlignmentTest() override { forgetAlignedStructTypes(Ctx); }
};

TEST_F(StructAlignmentTest, LayoutAndLowering) {
  StructType *Packed2 = getAlignedStructType(Ctx, {I32, I8}, true, 2, DL);
  struct Case {
    const char *What;
    std::vector<Type *> Fields;
    bool Packed;
    unsigned Align;
    std::vector<uint64_t> Offsets;
    uint64_t Size;
    unsigned Alignment;
    bool Literal; ///< stays a plain LLVM structure
  };
  const Case Cases[] = {
      {"packed, value 2", {I32, I8}, true, 2, {0, 4}, 6, 2, false},
      {"non-packed, value 8", {I32, I8}, false, 8, {0, 4}, 8, 8, false},
      {"value above the fields", {I8}, false, 4, {0}, 4, 4, false},
      {"value 0, LLVM's own layout", {I32, I8}, false, 0, {0, 4}, 8, 4, true},
      {"packed, value 0", {I8, I32}, true, 0, {0, 1}, 5, 1, true},
      {"field aligned by its value", {I8, Packed2}, false, 0, {0, 2}, 8, 2, false},
      {"packed field limited to the value", {I8, I32}, true, 2, {0, 2}, 6, 2, false},
      {"no fields", {}, false, 4, {}, 0, 4, false},
  };
  for (const Case &C : Cases) {
    DialectStructLayout L = computeDialectLayout(C.Fields, C.Packed, C.Align, DL);
    EXPECT_EQ(C.Offsets, L.Offsets) << C.What;
    EXPECT_EQ(C.Size, L.Size) << C.What;
    EXPECT_EQ(C.Alignment, L.Alignment) << C.What;

    StructType *STy = getAlignedStructType(Ctx, C.Fields, C.Packed, C.Align, DL);
    EXPECT_EQ(C.Literal, STy->isLiteral()) << C.What;
    EXPECT_EQ(C.Literal, getAlignedStructInfo(STy) == nullptr) << C.What;
    EXPECT_EQ(C.Align, getStructAlignmentValue(STy)) << C.What;
    EXPECT_EQ(C.Alignment, getDialectABIAlignment(STy, DL)) << C.What;
    // LLVM 14 places every field where the dialect does.
    const StructLayout *SL = DL.getStructLayout(STy);
    for (unsigned I = 0; I != C.Fields.size(); ++I) {
      unsigned Elt = getElementIndexOfField(STy, I);
      EXPECT_EQ(C.Fields[I], STy->getElementType(Elt)) << C.What;
      EXPECT_EQ(C.Offsets[I], SL->getElementOffset(Elt)) << C.What << " " << I;
    }
    EXPECT_EQ(C.Size, DL.getTypeAllocSize(STy).getFixedSize()) << C.What;
  }
}

TEST_F(StructAlignmentTest, AlignmentValueIsPartOfTheIdentity) {
  StructType *A = getAlignedStructType(Ctx, {I32, I8}, false, 8, DL);
  EXPECT_EQ(A, getAlignedStructType(Ctx, {I32, I8}, false, 8, DL));
  EXPECT_NE(A, getAlignedStructType(Ctx, {I32, I8}, false, 16, DL));
  EXPECT_NE(A, getAlignedStructType(Ctx, {I32, I8}, true, 8, DL));
  EXPECT_NE(A, getAlignedStructType(Ctx, {I32, I8}, false, 0, DL));
  const AlignedStructInfo *Info = getAlignedStructInfo(A);
  ASSERT_NE(nullptr, Info);
  EXPECT_EQ((std::vector<Type *>{I32, I8}), Info->Fields);
  EXPECT_FALSE(Info->Packed);
}

TEST_F(StructAlignmentTest, ArraysOfAlignedStructures) {
  StructType *S = getAlignedStructType(Ctx, {I8}, false, 4, DL);
  ArrayType *A = ArrayType::get(S, 3);
  EXPECT_EQ(4u, getDialectABIAlignment(A, DL));
  EXPECT_EQ(12u, getDialectAllocSize(A, DL));
  DialectStructLayout L = computeDialectLayout({I8, A}, false, 0, DL);
  EXPECT_EQ((std::vector<uint64_t>{0, 4}), L.Offsets);
}

TEST(StructAlignmentDeathTest, FieldOutOfRange) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (unsigned Align : {0u, 8u})
    EXPECT_EXIT(runWithErrorText([=] {
                  LLVMContext Ctx;
                  DataLayout DL(Layout32);
                  Type *I8 = Type::getInt8Ty(Ctx);
                  getElementIndexOfField(
                      getAlignedStructType(Ctx, {I8, I8}, false, Align, DL), 2);
                }),
                testing::ExitedWithCode(6),
                internalErrorPattern("Element number out of range!"))
        << Align;
}

} // end anonymous namespace
