//===- VektISelLoweringTest.cpp - Vekt lowering decisions -----------------===//

#include "VektTestTarget.h"

#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektISelDAGToDAG.h"
#include "VektISelLowering.h"

#include "llvm/IR/DataLayout.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/Function.h"

#include "gtest/gtest.h"

using namespace llvm;
namespace velmor {
namespace {

const VektTargetLowering &lowering(const VektTargetMachine &TM) {
  return *static_cast<const VektTargetLowering *>(
      TM.getSubtargetImpl()->getTargetLowering());
}

TEST(VektISelLoweringTest, TargetNodeNames) {
  auto TM = createTestVektTarget();
  const VektTargetLowering &TLI = lowering(*TM);
  EXPECT_EQ(nullptr, TLI.getTargetNodeName(VektISD::FIRST_NUMBER));
  EXPECT_STREQ("VektISD::BCnd", TLI.getTargetNodeName(VektISD::BCnd));
  EXPECT_STREQ("VektISD::SCCnd", TLI.getTargetNodeName(VektISD::SCCnd));
  EXPECT_STREQ("VektISD::WRAPPER", TLI.getTargetNodeName(VektISD::WRAPPER));
  EXPECT_STREQ("VektISD::LOAD_PC", TLI.getTargetNodeName(VektISD::LOAD_PC));
  EXPECT_STREQ("VektISD::RELATIVE_ADDR_IN_PIC",
               TLI.getTargetNodeName(VektISD::RELATIVE_ADDR_IN_PIC));
  EXPECT_EQ(nullptr,
            TLI.getTargetNodeName(VektISD::RELATIVE_ADDR_IN_PIC + 1));
}

TEST(VektISelLoweringTest, AddressingModes) {
  auto TM = createTestVektTarget();
  const VektTargetLowering &TLI = lowering(*TM);
  LLVMContext Ctx;
  DataLayout DL("e-p:32:32:32-i64:32:32-n32");
  Type *I8 = Type::getInt8Ty(Ctx), *I16 = Type::getInt16Ty(Ctx),
       *I32 = Type::getInt32Ty(Ctx), *V16 = FixedVectorType::get(I8, 16);
  static const struct {
    unsigned Ty; // 0 i8, 1 i16, 2 i32, 3 <16 x i8>
    int64_t Offset;
    int64_t Scale;
    bool Legal;
  } Cases[] = {
      {0, 65535, 0, true},       {0, 65536, 0, false},
      {2, 4 * 65535, 0, true},   {2, 4 * 65535 + 2, 0, false},
      {2, 4 * 65536, 0, false},  {1, 0, 2, true},
      {2, 0, 2, false},          {1, 2, 2, false},
      {3, 0, 0, true},           {3, 4, 0, false},
  };
  Type *Types[] = {I8, I16, I32, V16};
  for (const auto &C : Cases) {
    TargetLoweringBase::AddrMode AM;
    AM.BaseOffs = C.Offset;
    AM.Scale = C.Scale;
    AM.HasBaseReg = true;
    EXPECT_EQ(C.Legal, TLI.isLegalAddressingMode(DL, AM, Types[C.Ty], 0))
        << "type " << C.Ty << " offset " << C.Offset << " scale " << C.Scale;
  }
  // A global base is never part of a Vekt address.
  TargetLoweringBase::AddrMode AM;
  Module M("m", Ctx);
  auto *G = new GlobalVariable(M, I32, false, GlobalValue::ExternalLinkage, nullptr,
                         "g");
  AM.BaseGV = G;
  EXPECT_FALSE(TLI.isLegalAddressingMode(DL, AM, I32, 0));
}

TEST(VektISelLoweringTest, ImmediateBaseAddress) {
  // Base address 8000H in R13: the displacement equal to it, scaled for the
  // access width, is taken by the base register.
  static const struct {
    uint64_t Offset;
    unsigned Shift, Register;
    bool Taken;
  } Cases[] = {{0x8000, 0, Vekt::R13, true},   {0x10000, 1, Vekt::R13, true},
               {0x20000, 2, Vekt::R13, true},  {0x8000, 1, Vekt::R13, false},
               {0x10000, 0, Vekt::R13, false}, {0x8000, 0, 0, false},
               {0x100008000, 0, Vekt::R13, true}};
  for (const auto &C : Cases)
    EXPECT_EQ(C.Taken,
              isImmediateBaseAddress(C.Offset, C.Shift, C.Register, 0x8000))
        << std::hex << C.Offset << " shift " << C.Shift;
}

TEST(VektISelLoweringTest, PreferredCompareConstant) {
  // Zero first, then the shortest compare immediate; a tie keeps the old one.
  static const struct {
    int64_t Old, New;
    bool Take;
  } Cases[] = {{0, 1, false},         {-1, 0, true},
               {9, 10, false},        {16, 15, true},
               {200, 199, false},     {-129, -128, true},
               {256, 255, true},      {32767, 32768, false},
               {32768, 32767, true},  {0x800000, 0x7FFFFF, true},
               {0x7FFFFF, 0x800000, false}, {0x1000000, 0x1000001, false}};
  for (const auto &C : Cases)
    EXPECT_EQ(C.Take,
              VektTargetLowering::preferSubstitutingSetCCOperand(C.Old, C.New))
        << C.Old << " -> " << C.New;
}

TEST(VektISelLoweringTest, MisalignedAccesses) {
  auto TM = createTestVektTarget();
  const VektTargetLowering &TLI = lowering(*TM);
  for (MVT VT : {MVT::i16, MVT::i32, MVT::i64, MVT::f32})
    EXPECT_TRUE(TLI.allowsMisalignedMemoryAccesses(VT, 0, Align(1),
                                                   MachineMemOperand::MONone,
                                                   nullptr));
  EXPECT_FALSE(TLI.allowsMisalignedMemoryAccesses(
      MVT::f64, 0, Align(1), MachineMemOperand::MONone, nullptr));
}

} // namespace
} // namespace velmor
