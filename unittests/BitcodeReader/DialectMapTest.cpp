//===- DialectMapTest.cpp - Dialect features and their LLVM 14 forms ------===//

#include "velmor/Bitcode/DialectMap.h"
#include "velmor/Bitcode/DialectCodes.h"

#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Module.h"
#include "gtest/gtest.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::bitc;
using dialect::AttrSlot;

namespace {

struct AttrCase {
  const char *What;
  std::vector<AttrSlot> Slots;
};

class DialectMapTest : public ::testing::Test {
protected:
  LLVMContext Ctx;
  Type *I32 = Type::getInt32Ty(Ctx);
  Type *F32 = Type::getFloatTy(Ctx);
  Type *I32Ptr = PointerType::getUnqual(I32);
};

// Every word survives the trip to LLVM 14 attributes and back, whether a bit
// maps to an LLVM attribute or to a string attribute on that place.
TEST_F(DialectMapTest, AttributeWordsRoundTrip) {
  const AttrCase Cases[] = {
      {"function and return bits in slot 0", {{0, ATTR_NOUNWIND | ATTR_ZEXT}}},
      {"every function bit",
       {{0, ATTR_NORETURN | ATTR_NOUNWIND | ATTR_READNONE | ATTR_NOINLINE |
                ATTR_INLINEASM | ATTR_NOUNIONREF | ATTR_SUPPRESSBODY |
                ATTR_PAGENO | ATTR_NO_TAILCALL_HAZARD | ATTR_NAKED |
                ATTR_HASTRY}}},
      {"conflicting pairs",
       {{0,
         ATTR_READNONE | ATTR_READONLY | ATTR_NOINLINE | ATTR_ALWAYSINLINE}}},
      {"byval with alignment",
       {{2, ATTR_BYVAL | (4u << ATTR_ALIGNMENT_SHIFT)}}},
      {"pointer bits on a float", {{1, ATTR_NOALIAS | ATTR_SRET | ATTR_INREG}}},
      {"odd alignment", {{2, 3u << ATTR_ALIGNMENT_SHIFT}}},
      {"volatile and nest", {{2, ATTR_VOLATILE | ATTR_NEST}}},
      {"return alignment", {{0, 8u << ATTR_ALIGNMENT_SHIFT}}},
  };
  Type *RetTy = I32Ptr;
  Type *Params[] = {F32, I32Ptr};
  for (const AttrCase &C : Cases) {
    AttributeList AL =
        dialect::attributesFromDialect(Ctx, C.Slots, RetTy, Params, false);
    SmallVector<AttrSlot, 4> Back = dialect::attributesToDialect(AL);
    EXPECT_EQ(std::vector<AttrSlot>(Back.begin(), Back.end()), C.Slots)
        << C.What;
  }
}

TEST_F(DialectMapTest, AttributesTakeLLVMFormsWhereValid) {
  AttrSlot Slots[] = {{0, ATTR_NOUNWIND | ATTR_ZEXT | ATTR_INLINEASM},
                      {1, ATTR_ZEXT},
                      {2, ATTR_BYVAL | (4u << ATTR_ALIGNMENT_SHIFT)}};
  Type *Params[] = {F32, I32Ptr};
  AttributeList AL = dialect::attributesFromDialect(Ctx, Slots, I32, Params,
                                                    /*KeepAlive=*/false);
  EXPECT_TRUE(AL.hasFnAttr(Attribute::NoUnwind));
  EXPECT_TRUE(AL.hasFnAttr("velmor-inlineasm"));
  EXPECT_TRUE(AL.hasRetAttr(Attribute::ZExt));
  // zeroext on a float is no LLVM 14 attribute: it stays a string.
  EXPECT_FALSE(AL.hasParamAttr(0, Attribute::ZExt));
  EXPECT_TRUE(AL.hasParamAttr(0, "velmor-zeroext"));
  EXPECT_EQ(AL.getParamByValType(1), I32);
  EXPECT_EQ(AL.getParamAlignment(1), MaybeAlign(4));
}

TEST_F(DialectMapTest, DebugMarkersKeepNoReadNone) {
  AttrSlot Slots[] = {{0, ATTR_NOUNWIND | ATTR_READNONE}};
  AttributeList Kept =
      dialect::attributesFromDialect(Ctx, Slots, I32, {}, /*KeepAlive=*/true);
  EXPECT_FALSE(Kept.hasFnAttr(Attribute::ReadNone));
  EXPECT_TRUE(Kept.hasFnAttr("velmor-readnone"));
  EXPECT_EQ(dialect::attributesToDialect(Kept)[0].second,
            ATTR_NOUNWIND | ATTR_READNONE);
}

TEST_F(DialectMapTest, IntrinsicNamesLLVMClaimsMoveAside) {
  Module M("m", Ctx);
  Type *I8Ptr = Type::getInt8PtrTy(Ctx);
  Type *Void = Type::getVoidTy(Ctx);
  Type *EmptyPtr = PointerType::getUnqual(StructType::get(Ctx));
  struct {
    const char *Name;
    FunctionType *Ty;
    const char *Expected;
  } Cases[] = {
      {"llvm.memcpy.i32",
       FunctionType::get(Void, {I8Ptr, I8Ptr, I32, I32}, false),
       "velmor.llvm.memcpy.i32"},
      {"llvm.memcpy.p0i8.p0i8.i32",
       FunctionType::get(Void, {I8Ptr, I8Ptr, I32, Type::getInt1Ty(Ctx)},
                         false),
       "llvm.memcpy.p0i8.p0i8.i32"},
      {"llvm.dbg.declare", FunctionType::get(Void, {EmptyPtr, EmptyPtr}, false),
       "velmor.llvm.dbg.declare"},
      {"llvm.dbg.stoppoint",
       FunctionType::get(Void, {I32, I32, EmptyPtr}, false),
       "llvm.dbg.stoppoint"},
      {"llvm.vekt.unknown", FunctionType::get(Void, false),
       "llvm.vekt.unknown"},
      {"plain", FunctionType::get(Void, false), "plain"},
  };
  for (auto &C : Cases) {
    std::string Name = dialect::getLLVM14FunctionName(C.Name, C.Ty, M);
    EXPECT_EQ(Name, C.Expected) << C.Name;
    EXPECT_EQ(dialect::getDialectFunctionName(Name), C.Name);
  }
  EXPECT_EQ(dialect::getDialectFunctionName("velmor.malloc"), "velmor.malloc");
}

TEST_F(DialectMapTest, AccessFlagsAndHelperNames) {
  Module M("m", Ctx);
  Function *F = Function::Create(FunctionType::get(I32, {I32Ptr}, false),
                                 GlobalValue::ExternalLinkage, "f", M);
  BasicBlock *BB = BasicBlock::Create(Ctx, "", F);
  auto *LI = new LoadInst(I32, F->getArg(0), "", BB);
  for (unsigned Flags = 0; Flags != 8; ++Flags) {
    dialect::setAccessFlags(*LI, Flags);
    EXPECT_EQ(dialect::getAccessFlags(*LI), Flags);
  }
  EXPECT_EQ(dialect::getAccessFlags(*ReturnInst::Create(Ctx, LI, BB)), 0u);

  auto Named = [&](const char *Name) {
    return Function::Create(FunctionType::get(I32, false),
                            GlobalValue::ExternalLinkage, Name, M);
  };
  EXPECT_TRUE(dialect::isMallocFunction(Named("velmor.malloc")));
  EXPECT_TRUE(dialect::isMallocFunction(Named("velmor.malloc.3")));
  EXPECT_FALSE(dialect::isMallocFunction(Named("velmor.mallocx")));
  EXPECT_TRUE(dialect::isFreeFunction(Named("velmor.free.12")));
  EXPECT_TRUE(dialect::isDialectHelperFunction(*Named("velmor.unwind")));
  EXPECT_FALSE(dialect::isDialectHelperFunction(*Named("free")));
}

} // namespace
