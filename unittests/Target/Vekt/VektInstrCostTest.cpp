//===- VektInstrCostTest.cpp - Instruction sizes and costs ----------------===//

#include "VektTestTarget.h"

#include "VektInstrInfo.h"

#include "llvm/IR/Function.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Module.h"

#include "gtest/gtest.h"

using namespace llvm;
namespace velmor {
namespace {

APInt word(int64_t V) { return APInt(32, uint64_t(V), /*isSigned=*/true); }

TEST(VektInstrCostTest, Sizes) {
  auto TM = createTestVektTarget();
  const VektInstrInfo &TII = *TM->getSubtargetImpl()->getInstrInfo();
  EXPECT_EQ(2u, TII.getMoveInstrSize());
  EXPECT_EQ(3u, TII.getTailMergeThresholdForSize());

  static const struct {
    int64_t Value;
    unsigned Move, Add3;
  } Imms[] = {{0, 2, 0},         {15, 2, 3},        {16, 3, 3},
              {255, 3, 4},       {-1, 3, 3},        {-128, 3, 3},
              {128, 3, 4},       {256, 4, 4},       {-129, 4, 4},
              {32768, 5, 5},     {-8388608, 5, 5},  {8388608, 6, 6},
              {-8388609, 6, 6}};
  for (const auto &C : Imms) {
    EXPECT_EQ(C.Move, TII.getMoveImmInstrSize(word(C.Value))) << C.Value;
    EXPECT_EQ(C.Add3, TII.get3AddrAddImmSize(word(C.Value))) << C.Value;
  }

  static const struct {
    int64_t Offset;
    unsigned Width;
    bool Valid;
    unsigned Size;
  } Accesses[] = {{0, 4, true, 2},        {1020, 4, true, 3},
                  {1024, 4, true, 4},     {0, 8, true, 4},
                  {4, 8, true, 5},        {510, 2, true, 3},
                  {2, 4, false, 0},       {4 * 65535, 4, true, 4},
                  {4 * 65536, 4, false, 0}, {65535, 1, true, 4},
                  {65536, 1, false, 0}};
  for (const auto &C : Accesses) {
    EXPECT_EQ(C.Valid, TII.isValidIndirectRefOffset(word(C.Offset), C.Width))
        << C.Offset << "/" << C.Width;
    if (C.Valid)
      EXPECT_EQ(C.Size,
                TII.getRelativeLoadStoreInstrSize(word(C.Offset), C.Width))
          << C.Offset << "/" << C.Width;
  }
  EXPECT_EXIT(TII.isValidIndirectRefOffset(word(0), 3),
              testing::ExitedWithCode(6), "");
  EXPECT_EXIT(TII.getMoveImmInstrSize(APInt(16, 1)),
              testing::ExitedWithCode(6), "");

  APInt Base, Offset;
  EXPECT_TRUE(TII.getReferenceBaseAndOffset(word(0x1234), Base, Offset));
  EXPECT_EQ(0x1234u, Base.getZExtValue());
  EXPECT_EQ(0u, Offset.getZExtValue());
  auto Range = TII.getOptimalBaseAddressLookupRange(word(100), word(20),
                                                    word(0));
  EXPECT_EQ(117u, Range.first.getZExtValue());
  EXPECT_EQ(120u, Range.second.getZExtValue());
}

TEST(VektInstrCostTest, Costs) {
  auto TM = createTestVektTarget();
  const VektInstrInfo &TII = *TM->getSubtargetImpl()->getInstrInfo();
  using Cost = VektInstrInfo::CostPair;
  static const struct {
    long Value;
    Cost Add, Cmp;
  } Imms[] = {{0, {0, 0}, {2, 1}},      {15, {2, 1}, {2, 1}},
              {-15, {2, 1}, {3, 1}},    {-16, {3, 1}, {3, 1}},
              {200, {4, 1}, {3, 1}},    {300, {4, 1}, {4, 1}},
              {-40000, {5, 1}, {5, 1}}, {1L << 24, {6, 1}, {6, 1}}};
  for (const auto &C : Imms) {
    Cost Add, Cmp;
    TII.getCostOfAddImmRegInst(C.Value, nullptr, Add);
    TII.getCostOfCmpImmRegInst(C.Value, false, nullptr, Cmp);
    EXPECT_EQ(C.Add, Add) << C.Value;
    EXPECT_EQ(C.Cmp, Cmp) << C.Value;
  }
  static const struct {
    long Low, High;
    Cost Expected;
  } Ranges[] = {{3, 10, {4, 2}}, {20, 30, {5, 2}}, {0, 300, {4, 1}},
                {7, 7, {2, 1}}};
  for (const auto &C : Ranges) {
    Cost Got;
    TII.getCostOfCompareInst(C.Low, C.High, nullptr, Got);
    EXPECT_EQ(C.Expected, Got) << C.Low << ".." << C.High;
  }

  LLVMContext Ctx;
  Module M("m", Ctx);
  Function *F = Function::Create(FunctionType::get(Type::getVoidTy(Ctx), false),
                                 GlobalValue::ExternalLinkage, "setjmp", M);
  Cost Got;
  TII.getCostOfJumpTable(*F, 10, Got);
  EXPECT_EQ(Cost(22, 0), Got);
  TII.getCostOfSwitchInst(*F, Got);
  EXPECT_EQ(Cost(11, 5), Got);
  TII.getCostOfBranchInst(false, Got);
  EXPECT_EQ(Cost(2, 2), Got);

}

TEST(VektInstrCostTest, TailCallHazards) {
  auto TM = createTestVektTarget();
  const VektInstrInfo &TII = *TM->getSubtargetImpl()->getInstrInfo();
  LLVMContext Ctx;
  Module M("m", Ctx);
  FunctionType *FT = FunctionType::get(Type::getInt32Ty(Ctx), false);
  auto Make = [&](const char *Name) {
    return Function::Create(FT, GlobalValue::ExternalLinkage, Name, M);
  };
  static const struct {
    const char *Name;
    bool Hazard;
  } Cases[] = {{"setjmp", true},    {"_setjmp", true}, {"sigsetjmp", true},
               {"__sigsetjmp", true}, {"printf", false}, {"setjmp_", false}};
  for (const auto &C : Cases)
    EXPECT_EQ(C.Hazard, TII.isTailCallHazard(*Make(C.Name))) << C.Name;
  // Whatever its name, a callee that may return twice is a hazard.
  Function *Saver = Make("save_context");
  EXPECT_FALSE(TII.isTailCallHazard(*Saver));
  Saver->addFnAttr(Attribute::ReturnsTwice);
  EXPECT_TRUE(TII.isTailCallHazard(*Saver));
}

} // namespace
} // namespace velmor
