//===- ParamAttrTest.cpp - The attribute word and its in-memory form ------===//

#include "VMCoreTestUtil.h"
#include "velmor/IR/ParamAttr.h"
#include "llvm/IR/Function.h"
#include "gtest/gtest.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::test;

namespace {

TEST(ParamAttrTest, AsString) {
  const std::pair<unsigned, const char *> Cases[] = {
      {0, ""},
      {0x3, "zeroext signext "},
      {0x20 | 0x8, "nounwind inreg "},
      {0x40000, ""},
      {0x200000 | 0x400000 | 0x800000, ""},
      {0x4000000, "align 4 "},
      {0x2000 | 0x100000 | 0x8000000, "inlineasm hastry align 8 "},
      {0xFF000000u | 0x10000, "volatile align 255 "},
      {0x1FFFFF & ~0x40000u,
       "zeroext signext noreturn nounwind inreg noalias sret byval nest "
       "readnone readonly noinline alwaysinline inlineasm nounionref "
       "suppressbody volatile pageno naked hastry "},
  };
  for (const auto &C : Cases)
    EXPECT_EQ(C.second, ParamAttr::getAsString(C.first)) << std::hex << C.first;
}

TEST(ParamAttrTest, FunctionSettersTouchOnlyTheirBit) {
  LLVMContext Ctx;
  auto M = parseModule(Ctx, "define void @f(i32 %a) #0 {\n  ret void\n}\n"
                            "attributes #0 = { nounwind \"x\"=\"y\" }\n");
  Function &F = *M->getFunction("f");
  const AttributeList Original = F.getAttributes();
  struct Setter {
    const char *What;
    void (*Set)(Function &, bool);
    ParamAttr::Attributes Bit;
  };
  const Setter Setters[] = {
      {"nounionref", setHasNoUnionRef, ParamAttr::NoUnionRef},
      {"no tail-call hazard", setHasNoTailCallHazard, ParamAttr::NoTailCallHazard},
  };
  for (const Setter &S : Setters) {
    S.Set(F, false);
    EXPECT_EQ(Original, F.getAttributes()) << S.What << ": clearing an absent bit";
    S.Set(F, true);
    S.Set(F, true);
    EXPECT_TRUE(hasFunctionAttr(F, S.Bit)) << S.What;
    EXPECT_EQ(Original.addFnAttribute(Ctx, ParamAttr::getStringAttrName(S.Bit)),
              F.getAttributes())
        << S.What;
    S.Set(F, false);
    EXPECT_FALSE(hasFunctionAttr(F, S.Bit)) << S.What;
    EXPECT_EQ(Original, F.getAttributes()) << S.What;
  }
}

TEST(ParamAttrTest, QueriesReadBothForms) {
  LLVMContext Ctx;
  auto M = parseModule(Ctx,
                       "declare void @a(i32 \"velmor-volatile\", i32) naked\n"
                       "declare void @b(i32) \"velmor-naked\" \"velmor-inlineasm\"\n");
  Function &A = *M->getFunction("a"), &B = *M->getFunction("b");
  EXPECT_TRUE(hasVolatileAttr(*A.getArg(0)));
  EXPECT_FALSE(hasVolatileAttr(*A.getArg(1)));
  EXPECT_FALSE(hasVolatileAttr(*B.getArg(0)));
  EXPECT_TRUE(hasFunctionAttr(A, ParamAttr::Naked));
  EXPECT_TRUE(hasFunctionAttr(B, ParamAttr::Naked));
  EXPECT_TRUE(hasFunctionAttr(B, ParamAttr::InlineAsm));
  EXPECT_FALSE(hasFunctionAttr(A, ParamAttr::InlineAsm));
}

} // end anonymous namespace
