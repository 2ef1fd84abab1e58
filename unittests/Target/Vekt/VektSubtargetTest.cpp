//===- VektSubtargetTest.cpp - Processors, units and their options --------===//

#include "VektTestTarget.h"

#include "MCTargetDesc/VektMCTargetDesc.h"
#include "velmor/Support/CommandLine.h"

#include "llvm/Support/CommandLine.h"

#include "gtest/gtest.h"

using namespace llvm;
namespace velmor {
namespace {

void parseOptions(std::vector<const char *> Args) {
  static bool Prepared = false;
  if (!Prepared) {
    prepareCommandLine();
    Prepared = true;
  }
  Args.insert(Args.begin(), "VektTargetTests");
  ASSERT_TRUE(cl::ParseCommandLineOptions(int(Args.size()), Args.data(), "",
                                          &nulls()));
}

TEST(VektSubtargetTest, ProcessorsAndFPU) {
  static const struct {
    const char *CPU;
    const char *Features;
    bool FPU;
  } Cases[] = {{"", "", true},
               {"vekthi", "", true},
               {"vektlo", "", false},
               {"vektlo", "+sfpu", true},
               {"", "-sfpu", false}};
  for (const auto &C : Cases) {
    auto TM = createTestVektTarget(C.CPU, C.Features);
    EXPECT_EQ(C.FPU, TM->getSubtargetImpl()->hasFPU())
        << C.CPU << " " << C.Features;
    EXPECT_EQ(VektSubtarget::VektLo, TM->getSubtargetImpl()->getProcessorKind());
  }
}

TEST(VektSubtargetTest, DisplacementTable) {
  unsigned Count = 0;
  const VektSubtarget::DisplacementInfo *Row = VektSubtarget::displacementInfoArray(1, Count);
  ASSERT_EQ(3u, Count);
  EXPECT_EQ(VektSubtarget::DisplacementInfo(512, 5), Row[0]);
  EXPECT_EQ(VektSubtarget::DisplacementInfo(131072, 4), Row[1]);
  EXPECT_EQ(VektSubtarget::DisplacementInfo(8388608, 1), Row[2]);
  EXPECT_EXIT(VektSubtarget::displacementInfoArray(3, Count),
              testing::ExitedWithCode(6), "");
}

// The options are read when the target machine is created; the last
// occurrence of an option wins.
TEST(VektSubtargetTest, OptionsReachSubtargetAndRegisterSets) {
  {
    auto TM = createTestVektTarget();
    const VektSubtarget &ST = *TM->getSubtargetImpl();
    EXPECT_EQ(1, ST.getISAVersion());
    EXPECT_EQ(0u, ST.getROMBaseRegister());
    EXPECT_EQ(0u, ST.getBaseAddressValue());
  }

  static const struct {
    const char *Value;
    unsigned Stored;
  } Addresses[] = {{"FFFF8000", 4294934528u},
                   {"0x100", 256},
                   {"0FFFFFFFF", 4294967295u},
                   {"", 0}};
  for (const auto &C : Addresses) {
    std::string Arg = std::string("-vekt-base-addr-value=") + C.Value;
    parseOptions({Arg.c_str()});
    auto TM = createTestVektTarget();
    EXPECT_EQ(C.Stored, TM->getSubtargetImpl()->getBaseAddressValue())
        << C.Value;
  }
  // Not a hexadecimal number, or an address beyond 32 bits.
  for (const char *Bad : {"-vekt-base-addr-value=12G",
                          "-vekt-base-addr-value=100000000",
                          "-vekt-angu-regs-base-addr=1FFFFFFFF"})
    EXPECT_EXIT(parseOptions({Bad}), testing::ExitedWithCode(6), "") << Bad;

  parseOptions({"-vekt-instruction-set-architecture-version=3",
                "-vekt-base-rom=R10", "-vekt-base-rom=R8",
                "-vekt-fint_register=2", "-vekt-use-dsp-instructions"});
  auto TM = createTestVektTarget();
  const VektSubtarget &ST = *TM->getSubtargetImpl();
  EXPECT_EQ(3, ST.getISAVersion());
  EXPECT_EQ(unsigned(Vekt::R8), ST.getROMBaseRegister());
  EXPECT_TRUE(ST.hasDSP());

  const VektRegisterInfo &RI = *ST.getRegisterInfo();
  BitVector Full = RI.getReservedAndFullyModeledRegs();
  EXPECT_TRUE(Full.test(Vekt::R0));
  EXPECT_TRUE(Full.test(Vekt::A1));
  EXPECT_TRUE(Full.test(Vekt::R8));
  EXPECT_FALSE(Full.test(Vekt::R9));
  BitVector Fint = RI.getFastInterruptionRegs();
  EXPECT_EQ(2u, Fint.count());
  EXPECT_TRUE(Fint.test(Vekt::R12) && Fint.test(Vekt::R13));
  BitVector All = RI.getReservedRegsForAllFunction();
  EXPECT_TRUE(All.test(Vekt::PC) && All.test(Vekt::DTSRX) && All.test(Vekt::R8));
  EXPECT_FALSE(All.test(Vekt::FLAGS) || All.test(Vekt::ACC) ||
               All.test(Vekt::R16));
  // Without -pid and -nouse-pid-register no register is given to
  // position-independent data.
  EXPECT_EXIT(RI.getPIDRegister(), testing::ExitedWithCode(6), "");

  // The normal save list lacks what every function reserves.
  const MCPhysReg *CS = RI.getCalleeSavedRegs(nullptr);
  std::vector<unsigned> Saved;
  for (; *CS; ++CS)
    Saved.push_back(*CS);
  EXPECT_EQ(32u + 16u + 7u + 3u, Saved.size()); // R8 is a base register.
  EXPECT_EQ(unsigned(Vekt::VP31), Saved.front());
  EXPECT_EQ(unsigned(Vekt::VTYPE), Saved.back());
}

} // namespace
} // namespace velmor
