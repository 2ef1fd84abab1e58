//===- VektRegisterHooksTest.cpp - Callee-saved parts and register classes ===//

#include "VektMachineFunctionFixture.h"

#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektRegisterInfo.h"

#include "ErrorText.h"

#include "llvm/CodeGen/MachineFrameInfo.h"

#include "gtest/gtest.h"

using namespace llvm;
namespace velmor {
namespace {
using test::MachineFunctionFixture;
using test::PlainFunction;
using test::pragma;

std::string names(const VektRegisterInfo &RI, const BitVector &Set) {
  std::string Text;
  for (unsigned R : Set.set_bits())
    Text += std::string(Text.empty() ? "" : " ") + RI.getName(R);
  return Text;
}

TEST(VektRegisterHooksTest, AtomicCalleeSavedParts) {
  test::parseOptions({"-vekt-instruction-set-architecture-version=2"});
  // A handler saving the accumulators: A0 is saved through its part ACC.
  MachineFunctionFixture Handler(
      PlainFunction +
      pragma(0, "interrupt", "f", {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1}));
  const VektRegisterInfo &RI = Handler.RI();
  BitVector Atomic = RI.getAtomicCalleeSavedRegs(Handler.MF());
  EXPECT_TRUE(Atomic.test(Vekt::ACC));
  EXPECT_TRUE(Atomic.test(Vekt::A1));
  EXPECT_FALSE(Atomic.test(Vekt::A0));
  EXPECT_TRUE(Atomic.test(Vekt::R1));

  std::map<unsigned, BitVector> Parts = RI.getReg2CalleeSavedPartMap(Handler.MF());
  EXPECT_EQ("ACC", names(RI, Parts.at(Vekt::A0)));
  EXPECT_EQ("R6", names(RI, Parts.at(Vekt::R6)));

  // In a plain function R1 is no callee-saved register and has no parts.
  test::parseOptions({"-vekt-instruction-set-architecture-version=1"});
  MachineFunctionFixture Plain(PlainFunction);
  Parts = Plain.RI().getReg2CalleeSavedPartMap(Plain.MF());
  ASSERT_TRUE(Parts.count(Vekt::R1));
  EXPECT_EQ("", names(RI, Parts.at(Vekt::R1)));
  EXPECT_EQ("R13", names(RI, Parts.at(Vekt::R13)));
}

TEST(VektRegisterHooksTest, PhysicalRegisterClassPrefersSuperClasses) {
  test::parseOptions({"-vekt-instruction-set-architecture-version=1"});
  MachineFunctionFixture Fix(PlainFunction);
  const VektRegisterInfo &RI = Fix.RI();
  // A0 lies in ACC0Regs and in its super-class ACCXRegs.
  EXPECT_EQ(&Vekt::ACCXRegsRegClass, RI.getPhysicalRegisterRegClass(Vekt::A0));
  EXPECT_EQ(&Vekt::GPRegsRegClass,
            RI.getPhysicalRegisterRegClass(Vekt::R3, MVT::f32));
  EXPECT_EQ(&Vekt::DPRegsRegClass, RI.getPhysicalRegisterRegClass(Vekt::DR2));
}

TEST(VektRegisterHooksDeathTest, Failures) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  test::parseOptions({"-vekt-instruction-set-architecture-version=1"});
  MachineFunctionFixture Fix(PlainFunction);
  const VektRegisterInfo &RI = Fix.RI();
  EXPECT_EXIT(test::runWithErrorText(
                  [&] { RI.getPhysicalRegisterRegClass(0); }),
              testing::ExitedWithCode(6),
              test::internalErrorPattern("this is not a register!"));
  EXPECT_EXIT(test::runWithErrorText(
                  [&] { RI.getPhysicalRegisterRegClass(Vekt::R3, MVT::f64); }),
              testing::ExitedWithCode(6),
              test::internalErrorPattern("Couldn't find the register class"));

  MachineFrameInfo &MFI = Fix.MF().getFrameInfo();
  int Live = MFI.CreateStackObject(8, Align(4), false);
  int Dead = MFI.CreateStackObject(4, Align(4), false);
  MFI.setObjectOffset(Live, -12);
  MFI.RemoveStackObject(Dead);
  EXPECT_EQ(-8, static_cast<const VelmorRegisterHooks &>(RI)
                    .getOffsetFromStackPointerAtMachineFunctionEntry(
                        Fix.MF(), Live, 4));
  EXPECT_EXIT(test::runWithErrorText([&] {
                RI.VelmorRegisterHooks::
                    getOffsetFromStackPointerAtMachineFunctionEntry(Fix.MF(),
                                                                    Dead, 0);
              }),
              testing::ExitedWithCode(6),
              test::internalErrorPattern(
                  "Getting frame offset for a dead object?"));
  EXPECT_EXIT(test::runWithErrorText([&] {
                RI.VelmorRegisterHooks::
                    getOffsetFromStackPointerAtMachineFunctionEntry(Fix.MF(),
                                                                    40, 0);
              }),
              testing::ExitedWithCode(6),
              test::internalErrorPattern("Invalid Object Idx!"));
}

} // namespace
} // namespace velmor
