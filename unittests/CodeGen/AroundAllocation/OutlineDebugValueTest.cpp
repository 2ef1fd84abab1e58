//===- OutlineDebugValueTest.cpp - Entry debug values made late -----------===//

#include "../MachineIR/MIRFixture.h"

#include "ErrorText.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "velmor/CodeGen/AroundAllocation/OutlineDebugValue.h"
#include "velmor/CodeGen/MachineIR/MachineDebugValue.h"
#include "velmor/CodeGen/MachineIR/MachineInstrAdditions.h"
#include "velmor/Target/VelmorRegisterHooks.h"

#include "llvm/CodeGen/MachineFrameInfo.h"
#include "llvm/CodeGen/Register.h"

#include "gtest/gtest.h"

using namespace llvm;
namespace velmor {
namespace {
using test::functionMIR;
using test::internalErrorPattern;
using test::MIRFixture;
using test::runWithErrorText;

const char *const Entry = R"(  bb.0:
    RTS
)";

struct OutlineDebugValueTest : testing::Test {
  MIRFixture Fix{functionMIR(Entry)};
  MachineFunction &MF = Fix.MF();
  MachineBasicBlock &MBB = Fix.block(0);
  const GlobalVariable &X = *Fix.module().getGlobalVariable("x.desc", true);

  /// Builds \p V in front of the return and hands it back.
  MachineInstr &build(const OutlineDebugValue &V, long Adjust) {
    V.buildMI(MF, MBB, MBB.getFirstTerminator(), Fix.line(3), Adjust);
    return *std::prev(MBB.getFirstTerminator());
  }
  const VelmorRegisterHooks &hooks() {
    return *static_cast<const VelmorTargetMachine &>(MF.getTarget())
                .getRegisterHooks(MF.getFunction());
  }
};

TEST_F(OutlineDebugValueTest, RegisterPlaces) {
  ParameterDbgValue Empty(X);
  MachineInstr &Alone = build(Empty, 0);
  EXPECT_TRUE(isDBG_VALUE(Alone));
  ASSERT_EQ(1u, Alone.getNumOperands());
  EXPECT_EQ(&X, getDebugValueDescriptor(Alone));

  // A parameter split over two registers, in the order added.
  ParameterDbgValue Split(X);
  Split.addRegisterLocation(Vekt::R2, 0);
  Split.addRegisterLocation(Vekt::R1, 4);
  MachineInstr &MI = build(Split, 8);
  ASSERT_EQ(2u, getNumDebugValuePieces(MI));
  EXPECT_EQ(Fix.line(3), MI.getDebugLoc());
  unsigned Regs[] = {Vekt::R2, Vekt::R1};
  for (unsigned P = 0; P != 2; ++P) {
    const MachineOperand &Loc = getDebugValueLocation(MI, P);
    EXPECT_EQ(Regs[P], Loc.getReg());
    EXPECT_TRUE(Loc.isDebug());
    EXPECT_FALSE(isDebugIndirect(Loc));
    EXPECT_FALSE(Loc.isDef() || Loc.isImplicit() || Loc.isKill() ||
                 Loc.getSubReg());
    EXPECT_EQ(long(4 * P), getDebugValueOffset(MI, P));
  }
}

TEST_F(OutlineDebugValueTest, StackPlaces) {
  MachineFrameInfo &MFI = MF.getFrameInfo();
  int Fixed = MFI.CreateFixedObject(4, 8, true);
  int Local = MFI.CreateStackObject(8, Align(4), false);
  MFI.setObjectOffset(Local, -16);

  AutoVariableDeclare Declare(X);
  Declare.addStackLocation(Local, 4);
  EXPECT_TRUE(Declare.isValid(MF));
  MachineInstr &MI = build(Declare, 8);
  EXPECT_TRUE(isDeclare(MI));
  const MachineOperand &Loc = getDebugValueLocation(MI, 0);
  EXPECT_EQ(unsigned(Vekt::R0), Loc.getReg());
  EXPECT_TRUE(Loc.isDebug());
  EXPECT_TRUE(isDebugIndirect(Loc));
  EXPECT_EQ(
      hooks().getOffsetFromStackPointerAtMachineFunctionEntry(MF, Local, 12),
      getDebugValueOffset(MI, 0));

  ParameterDbgValue Incoming(X);
  Incoming.addStackLocation(Fixed, 0);
  EXPECT_EQ(
      hooks().getOffsetFromStackPointerAtMachineFunctionEntry(MF, Fixed, 0),
      getDebugValueOffset(build(Incoming, 0), 0));

  // A deleted object makes the declare invalid; register places are not
  // looked at.
  MFI.RemoveStackObject(Local);
  EXPECT_FALSE(Declare.isValid(MF));
  ParameterDbgValue InRegister(X);
  InRegister.addRegisterLocation(Vekt::R1, 0);
  EXPECT_TRUE(InRegister.isValid(MF));
}

TEST_F(OutlineDebugValueTest, Errors) {
  ParameterDbgValue V(X);
  AutoVariableDeclare Beyond(X);
  Beyond.addStackLocation(5, 0);
  struct Case {
    std::function<void()> Run;
    const char *Text;
  } Cases[] = {
      {[&] { V.addRegisterLocation(0, 0); }, "this is not a register!"},
      {[&] { V.addRegisterLocation(Register::index2VirtReg(0), 0); }, "NG"},
      {[&] { Beyond.isValid(MF); }, "Invalid Object Idx!"},
  };
  for (const Case &C : Cases)
    EXPECT_EXIT(runWithErrorText(C.Run), testing::ExitedWithCode(6),
                internalErrorPattern(C.Text));
}

} // namespace
} // namespace velmor
