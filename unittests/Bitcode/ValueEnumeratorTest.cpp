//===- ValueEnumeratorTest.cpp - Numbering of the bitcode dialect ---------===//

#include "ValueEnumerator.h"

#include "llvm/AsmParser/Parser.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Metadata.h"
#include "llvm/IR/Module.h"
#include "llvm/Support/SourceMgr.h"
#include "gtest/gtest.h"

using namespace llvm;
using namespace velmor;

namespace {

class ValueEnumeratorTest : public testing::Test {
protected:
  Module &parse(StringRef Text) {
    SMDiagnostic Err;
    M = parseAssemblyString(Text, Err, Ctx);
    if (!M)
      Err.print("ValueEnumeratorTest", errs());
    EXPECT_TRUE(M != nullptr);
    return *M;
  }

  LLVMContext Ctx;
  std::unique_ptr<Module> M;
};

// Module constants are sorted by the first-seen position of their types, then
// by falling use count, and the integer ones are then moved to the front by
// a two-ended swap that reverses the order inside the groups met here.
TEST_F(ValueEnumeratorTest, ModuleConstantOrder) {
  Module &Mod = parse(R"(
    @a = global i32* null
    @b = global i32* null
    @c = global i32* undef
    @d = global i32 7
    @e = global i32 7
    @f = global i32 7
    @g = global i32 9
  )");
  ValueEnumerator VE(&Mod);
  Type *I32 = Type::getInt32Ty(Ctx);
  PointerType *PtrTy = PointerType::getUnqual(I32);
  const ValueEnumerator::ValueList &Values = VE.getValues();
  ASSERT_EQ(Values.size(), 11u);
  EXPECT_EQ(Values[7].first, ConstantInt::get(I32, 9));
  EXPECT_EQ(Values[8].first, ConstantInt::get(I32, 7));
  EXPECT_EQ(Values[8].second, 3u);
  EXPECT_EQ(Values[9].first, UndefValue::get(PtrTy));
  EXPECT_EQ(Values[10].first, ConstantPointerNull::get(PtrTy));
  EXPECT_EQ(Values[10].second, 2u);
  for (unsigned I = 0; I != Values.size(); ++I)
    EXPECT_EQ(VE.getValueID(Values[I].first), I);
  EXPECT_EQ(VE.PurgeAggregateValues(), -1);
}

// Single-value types precede all others after the sort; among equal use
// counts the first-seen order stays.
TEST_F(ValueEnumeratorTest, TypeTableOrder) {
  Module &Mod = parse(R"(
    %pair = type { i16, i16 }
    declare void @f(%pair*, i8)
  )");
  ValueEnumerator VE(&Mod);
  const ValueEnumerator::TypeList &Types = VE.getTypes();
  bool SeenOther = false;
  for (const auto &Entry : Types) {
    bool Single = isDialectSingleValueType(Entry.first);
    EXPECT_FALSE(Single && SeenOther) << "single-value type after others";
    SeenOther |= !Single;
  }
  // The struct counts i16 twice; void is numbered among the special types.
  Type *I16 = Type::getInt16Ty(Ctx);
  Type *Void = Type::getVoidTy(Ctx);
  EXPECT_LT(VE.getTypeID(I16), VE.getTypeID(Type::getInt8Ty(Ctx)));
  EXPECT_GT(VE.getTypeID(Void), VE.getTypeID(I16));
  for (unsigned I = 0; I != Types.size(); ++I)
    EXPECT_EQ(VE.getTypeID(Types[I].first), I);
}

// Trailing aggregate constants leave the value list; an earlier aggregate
// stays. A function that uses a purged aggregate numbers it again.
TEST_F(ValueEnumeratorTest, PurgeAggregateValues) {
  Module &Mod = parse(R"(
    @s = global { i32, i32 } { i32 1, i32 2 }
    @t = global { i8 } { i8 3 }
    define void @use({ i32, i32 }* %p) {
      store { i32, i32 } { i32 1, i32 2 }, { i32, i32 }* %p
      ret void
    }
  )");
  ValueEnumerator VE(&Mod);
  unsigned Before = VE.getValues().size();
  int Kept = VE.PurgeAggregateValues();
  // Globals, then the constants 3, 1, 2 and the two structures.
  ASSERT_EQ(Before, 8u);
  EXPECT_EQ(Kept, 6);
  EXPECT_EQ(VE.getValues().size(), 6u);

  const Function &F = *Mod.getFunction("use");
  VE.incorporateFunction(F);
  const auto *SI = cast<StoreInst>(&F.getEntryBlock().front());
  std::pair<unsigned, unsigned> Range = VE.getFunctionConstantRange();
  unsigned ID = VE.getValueID(SI->getValueOperand());
  EXPECT_GE(ID, Range.first);
  EXPECT_LT(ID, Range.second);
  VE.purgeFunction();
  EXPECT_EQ(VE.getValues().size(), unsigned(Kept));
}

// Metadata is numbered in post-order; a node shared by two named nodes is
// numbered once, and a cycle ends.
TEST_F(ValueEnumeratorTest, MetadataPostOrder) {
  Module &Mod = parse(R"(
    !a = !{!0, !1}
    !b = !{!1}
    !0 = !{!"leaf"}
    !1 = distinct !{!1, !0}
  )");
  ValueEnumerator VE(&Mod);
  const std::vector<const Metadata *> &MDs = VE.getMDs();
  ASSERT_EQ(MDs.size(), 3u);
  EXPECT_TRUE(isa<MDString>(MDs[0]));
  const NamedMDNode *A = Mod.getNamedMetadata("a");
  EXPECT_EQ(MDs[1], A->getOperand(0));
  EXPECT_EQ(MDs[2], A->getOperand(1));
  EXPECT_TRUE(VE.hasMDString());
  EXPECT_FALSE(VE.hasMDLocation());
}

// Identical attribute lists share a number; functions come before calls.
TEST_F(ValueEnumeratorTest, AttributeLists) {
  Module &Mod = parse(R"(
    declare void @f(i32 zeroext) nounwind
    define void @g() {
      call void @f(i32 zeroext 1) nounwind
      call void @f(i32 signext 1)
      ret void
    }
  )");
  ValueEnumerator VE(&Mod);
  const Function &F = *Mod.getFunction("f");
  EXPECT_EQ(VE.getParamAttrID(F.getAttributes()), 1u);
  const BasicBlock &BB = Mod.getFunction("g")->getEntryBlock();
  auto It = BB.begin();
  EXPECT_EQ(VE.getParamAttrID(cast<CallInst>(*It++).getAttributes()), 1u);
  EXPECT_EQ(VE.getParamAttrID(cast<CallInst>(*It).getAttributes()), 2u);
  EXPECT_EQ(VE.getParamAttrID(Mod.getFunction("g")->getAttributes()), 0u);
  ASSERT_EQ(VE.getAttributeLists().size(), 2u);
  EXPECT_EQ(VE.getAttributeLists()[0],
            (DialectAttributeList{{0, 0x20}, {1, 0x1}}));
}

} // namespace
