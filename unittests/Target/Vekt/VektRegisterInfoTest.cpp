//===- VektRegisterInfoTest.cpp - The Vekt register file ------------------===//

#include "VektTestTarget.h"

#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektRegisterInfo.h"

#include "gtest/gtest.h"

using namespace llvm;
namespace velmor {
namespace {

TEST(VektRegisterInfoTest, RegisterFileAndClasses) {
  auto TM = createTestVektTarget();
  const VektRegisterInfo &RI = *TM->getSubtargetImpl()->getRegisterInfo();
  EXPECT_EQ(108u, RI.getNumRegs()); // 107 registers and "no register".
  ASSERT_EQ(15u, RI.getNumRegClasses());

  static const struct {
    const TargetRegisterClass *RC;
    unsigned NumRegs;
    unsigned SpillBytes;
    bool Allocatable;
  } Classes[] = {{&Vekt::ACC0RegsRegClass, 1, 12, false},
                 {&Vekt::ACCRegsRegClass, 1, 8, false},
                 {&Vekt::ACCXRegsRegClass, 2, 12, false},
                 {&Vekt::DCMRRegRegClass, 1, 4, false},
                 {&Vekt::DPRegsRegClass, 16, 8, true},
                 {&Vekt::GPRegsRegClass, 16, 4, true},
                 {&Vekt::PSWRegsRegClass, 1, 4, false},
                 {&Vekt::AnguDTSRRegsRegClass, 1, 4, true},
                 {&Vekt::AnguFPRegsRegClass, 2, 4, true},
                 {&Vekt::AnguFXRegsRegClass, 2, 4, true},
                 {&Vekt::VCRRegsRegClass, 2, 4, false},
                 {&Vekt::VPRegOctadsRegClass, 4, 128, true},
                 {&Vekt::VPRegPairsRegClass, 16, 32, true},
                 {&Vekt::VPRegQuadsRegClass, 8, 64, true},
                 {&Vekt::VPRegsRegClass, 32, 16, true}};
  for (const auto &C : Classes) {
    const char *Name = RI.getRegClassName(C.RC);
    EXPECT_EQ(C.NumRegs, C.RC->getNumRegs()) << Name;
    EXPECT_EQ(C.SpillBytes, RI.getSpillSize(*C.RC)) << Name;
    EXPECT_EQ(C.Allocatable, C.RC->isAllocatable()) << Name;
  }
  EXPECT_TRUE(Vekt::GPRegsRegClass.contains(Vekt::R15));
  EXPECT_FALSE(Vekt::GPRegsRegClass.contains(Vekt::R16));

  // Sub-registers and aliases of the accumulators and vector groups.
  EXPECT_TRUE(RI.isSubRegister(Vekt::A0, Vekt::ACC));
  EXPECT_TRUE(RI.regsOverlap(Vekt::A0, Vekt::ACC));
  EXPECT_FALSE(RI.regsOverlap(Vekt::A1, Vekt::A0));
  EXPECT_TRUE(RI.isSubRegister(Vekt::VP8_VP15, Vekt::VP13));
  EXPECT_TRUE(RI.isSuperRegister(Vekt::VP2_VP3, Vekt::VP0_VP3));
  EXPECT_FALSE(RI.regsOverlap(Vekt::VP0_VP7, Vekt::VP8));
}

TEST(VektRegisterInfoTest, DwarfNumbersAndSuffixes) {
  auto TM = createTestVektTarget();
  const VektRegisterInfo &RI = *TM->getSubtargetImpl()->getRegisterInfo();
  static const struct {
    unsigned Reg;
    int Debug;
    int CallFrame;
  } Cases[] = {{Vekt::R0, 0, 0},        {Vekt::R16, 16, 16},
               {Vekt::BPC, 24, 17},     {Vekt::DR15, 47, 47},
               {Vekt::VP31, 79, 79},    {Vekt::VP0_VP1, 80, -1},
               {Vekt::VP28_VP31, 103, -1}, {Vekt::VP24_VP31, 107, -1},
               {Vekt::FLAGS, -1, -1},   {Vekt::ACC, -1, -1}};
  for (const auto &C : Cases) {
    EXPECT_EQ(C.Debug, RI.getDwarfRegNumFull(C.Reg, 0)) << RI.getName(C.Reg);
    EXPECT_EQ(C.CallFrame, RI.getDwarfRegNumOfCallFrameInfo(C.Reg, false))
        << RI.getName(C.Reg);
  }

  static const struct {
    unsigned Reg;
    unsigned Suffix;
  } Suffixes[] = {{Vekt::R0, 0},       {Vekt::DR0, 0},      {Vekt::VP0, 0},
                  {Vekt::VP0_VP1, 0},  {Vekt::VP0_VP3, 0},  {Vekt::VP0_VP7, 0},
                  {Vekt::VP8_VP15, 8}, {Vekt::VP30_VP31, 30}, {Vekt::R13, 13},
                  {Vekt::DR9, 9}};
  for (const auto &C : Suffixes) {
    EXPECT_EQ(C.Suffix, VektRegisterInfo::reg2Suffix(C.Reg))
        << RI.getName(C.Reg);
  }
  EXPECT_EQ(unsigned(Vekt::R5), VektRegisterInfo::suffix2GPReg(5));
  EXPECT_EQ(unsigned(Vekt::DR12), VektRegisterInfo::suffix2DPReg(12));
  EXPECT_EQ(unsigned(Vekt::VP31), VektRegisterInfo::suffix2VPReg(31));
  EXPECT_EXIT(VektRegisterInfo::reg2Suffix(Vekt::FLAGS),
              testing::ExitedWithCode(6), "");
  EXPECT_EXIT(VektRegisterInfo::suffix2GPReg(16), testing::ExitedWithCode(6),
              "");
}

} // namespace
} // namespace velmor
