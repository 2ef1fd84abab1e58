//===- VelmorInstrHooksDefaultsTest.cpp - Shared instruction-hook defaults ===//
//
// The defaults a target falls back to: extension queries built on its
// extension recogniser, commuting, block and function sizes and branch
// target rewriting, on Vekt machine code.
//
//===----------------------------------------------------------------------===//

#include "../MachineIR/MIRFixture.h"

#include "ErrorText.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "velmor/Target/VelmorInstrHooks.h"

#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/CodeGen/TargetInstrInfo.h"

#include "gtest/gtest.h"

using namespace llvm;
namespace velmor {
namespace {
using test::functionMIR;
using test::internalErrorPattern;
using test::MIRFixture;
using test::runWithErrorText;

/// Answers only the extension question, with width codes 2 (8-bit source)
/// and 3 (16-bit source).
class ExtensionHooks : public VelmorInstrHooks {
public:
  bool isExtendInReg(const MachineInstr &MI, unsigned &DestReg,
                     unsigned &SrcReg, unsigned &FromType,
                     bool &IsSigned) const override {
    switch (MI.getOpcode()) {
    case Vekt::MOVU_B_R_R:
      FromType = 2, IsSigned = false;
      break;
    case Vekt::MOV_W_R_R:
      FromType = 3, IsSigned = true;
      break;
    default:
      return false;
    }
    DestReg = MI.getOperand(0).getReg();
    SrcReg = MI.getOperand(1).getReg();
    return true;
  }
};

/// Claims a block size of its own, which the function size ignores.
class BlockSizeHooks : public ExtensionHooks {
public:
  unsigned GetBlockSizeInBytes(const MachineBasicBlock &) const override {
    return 1000;
  }
};

const char *const Extensions = R"(  bb.0:
    liveins: $r1
    %0:gpregs = COPY $r1
    %1:gpregs = MOVU_B_R_R %0
    %2:gpregs = MOV_W_R_R %0
    %3:gpregs = ADD_R_R %1, %2(tied-def 0), implicit-def dead $flags
    $r1 = COPY %3
    RTS implicit $r1
)";

TEST(VelmorInstrHooksDefaultsTest, ExtensionQueries) {
  MIRFixture Fix(functionMIR(Extensions));
  ExtensionHooks Hooks;
  const MachineOperand &ZextB = Fix.instr(0, 1).getOperand(0);
  const MachineOperand &SextW = Fix.instr(0, 2).getOperand(1);
  const MachineOperand &Add = Fix.instr(0, 3).getOperand(0);
  struct Case {
    const MachineOperand *MO;
    unsigned Width;
    bool Signed;
    bool Extended;
    bool LowerBitsOnly;
  } Cases[] = {
      // Equal width code and signedness; a narrower asked width fails.
      {&ZextB, 2, false, true, true},
      {&ZextB, 1, false, false, false},
      {&ZextB, 3, false, true, true},
      // The opposite signedness fails whatever the widths; the lower-bits
      // question ignores signedness.
      {&ZextB, 3, true, false, true},
      {&SextW, 3, true, true, true},
      {&SextW, 7, false, false, true},
      {&SextW, 2, true, false, false},
      // No extension at all.
      {&Add, 7, false, false, false},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(testing::Message() << C.MO->getParent()->getOpcode() << " "
                                    << C.Width << " " << C.Signed);
    EXPECT_EQ(C.Extended, Hooks.isExtended(*C.MO, C.Width, C.Signed));
    EXPECT_EQ(C.LowerBitsOnly, Hooks.usesLowerBitsOnly(*C.MO, C.Width));
  }
}

TEST(VelmorInstrHooksDefaultsTest, ExtensionQueriesNeedARecogniser) {
  MIRFixture Fix(functionMIR(Extensions));
  VelmorInstrHooks Plain;
  MachineInstr &Ext = Fix.instr(0, 1);
  EXPECT_EXIT(
      runWithErrorText([&] { Plain.isExtended(Ext.getOperand(0), 2, false); }),
      testing::ExitedWithCode(6), internalErrorPattern("Not implemented yet."));
  EXPECT_EXIT(
      runWithErrorText([&] { Plain.usesLowerBitsOnly(Ext.getOperand(0), 2); }),
      testing::ExitedWithCode(6), internalErrorPattern("Not implemented yet."));
  EXPECT_EXIT(runWithErrorText([&] { Plain.eraseExtendInReg(Ext); }),
              testing::ExitedWithCode(6),
              internalErrorPattern("Not implemented yet."));
}

TEST(VelmorInstrHooksDefaultsTest, EraseExtendInReg) {
  MIRFixture Fix(functionMIR(R"(  bb.0:
    liveins: $r1
    %0:gpregs = COPY $r1
    DBG_VALUE @x.desc, %0, 0
    %1:gpregs = MOVU_B_R_R %0
    %2:gpregs = ADD_R_R %1, %1(tied-def 0), implicit-def dead $flags
    $r1 = COPY %1
    RTS implicit $r1
)"));
  ExtensionHooks Hooks;
  EXPECT_TRUE(Hooks.eraseExtendInReg(Fix.instr(0, 2)));
  // The carried debug value stays; every reader of %1 reads %0.
  EXPECT_EQ("COPY %0:gpregs, $r1; DBG_VALUE @x.desc, %0:gpregs, 0; ADD_R_R "
            "%2:gpregs, %0:gpregs, %0:gpregs(tied-def 0), implicit-def dead "
            "$flags; COPY $r1, %0:gpregs; RTS implicit $r1",
            Fix.print(Fix.block(0)));
  EXPECT_TRUE(Fix.MF().getRegInfo().reg_empty(Register::index2VirtReg(1)));

  MachineInstr &Add = Fix.instr(0, 2);
  EXPECT_EXIT(runWithErrorText([&] { Hooks.eraseExtendInReg(Add); }),
              testing::ExitedWithCode(6),
              internalErrorPattern("Target should support this case."));
}

TEST(VelmorInstrHooksDefaultsTest, HigherInputBits) {
  MIRFixture Fix(functionMIR(R"(  bb.0:
    successors: %bb.1
    liveins: $r1
    %0:gpregs = COPY $r1
    %1:gpregs = ADD_R_R %0, %0(tied-def 0), implicit-def dead $flags
  bb.1:
    %2:gpregs = PHI %0, %bb.0, %1, %bb.0
    $r1 = COPY %2
    RTS implicit $r1
)"));
  VelmorInstrHooks Plain;
  MachineInstr &Phi = Fix.instr(1, 0);
  for (const MachineOperand &MO : Phi.operands())
    EXPECT_TRUE(Plain.higherInputBitDoesNotAffectLowerOutputBit(MO));
  EXPECT_TRUE(Plain.higherInputBitDoesNotAffectLowerOutputBit(
      Fix.instr(0, 0).getOperand(1)));
  EXPECT_FALSE(Plain.higherInputBitDoesNotAffectLowerOutputBit(
      Fix.instr(0, 1).getOperand(1)));

  // Both block operands of the PHI name bb.0; a COPY has none.
  MachineBasicBlock *Old = &Fix.block(0), *New = &Fix.block(1);
  Plain.ReplaceUsesOfBlockWith(Phi, Old, New);
  EXPECT_EQ(New, Phi.getOperand(2).getMBB());
  EXPECT_EQ(New, Phi.getOperand(4).getMBB());
  EXPECT_EQ(Register::index2VirtReg(1), Phi.getOperand(3).getReg());
  EXPECT_TRUE(Old->isSuccessor(New));
  std::string Before = Fix.print(*New);
  Plain.ReplaceUsesOfBlockWith(Fix.instr(1, 1), Old, New);
  EXPECT_EQ(Before, Fix.print(*New));
}

TEST(VelmorInstrHooksDefaultsTest, CommuteChangesDestination) {
  MIRFixture Fix(functionMIR(R"(  bb.0:
    liveins: $r1, $r2
    $r1 = ADD_R_R $r1, $r1(tied-def 0), implicit-def dead $flags
    $r2 = ADD_R_R $r1, $r2(tied-def 0), implicit-def dead $flags
    $r1 = SUB_U4_R 4, $r1(tied-def 0), implicit-def dead $flags
    RTS implicit $r1
)"));
  VelmorInstrHooks Plain;
  unsigned OpIdx = 0;
  EXPECT_TRUE(Plain.CommuteChangesDestination(Fix.instr(0, 0), OpIdx));
  EXPECT_EQ(2u, OpIdx);
  OpIdx = 0;
  EXPECT_FALSE(Plain.CommuteChangesDestination(Fix.instr(0, 1), OpIdx));
  EXPECT_EQ(0u, OpIdx);
  MachineInstr &Imm = Fix.instr(0, 2);
  EXPECT_EXIT(
      runWithErrorText([&] { Plain.CommuteChangesDestination(Imm, OpIdx); }),
      testing::ExitedWithCode(6),
      internalErrorPattern(
          "This only knows how to commute register operands so far"));
}

TEST(VelmorInstrHooksDefaultsTest, BlockAndFunctionSizes) {
  MIRFixture Fix(functionMIR(R"(  bb.0:
    successors: %bb.1
    liveins: $r1, $r2
    $r2 = ADD_R_R $r1, $r2(tied-def 0), implicit-def dead $flags
    $r1 = MOV_L_I32_R 100000
  bb.1:
    successors: %bb.2
    liveins: $r1
  bb.2:
    liveins: $r1
    RTS implicit $r1
)"));
  const TargetInstrInfo &TII = Fix.TII();
  unsigned Sizes[3] = {0, 0, 0};
  for (unsigned B = 0; B != 3; ++B)
    for (const MachineInstr &MI : Fix.block(B))
      Sizes[B] += TII.get(MI.getOpcode()).getSize();
  ASSERT_NE(0u, Sizes[0]);

  ExtensionHooks Hooks;
  for (unsigned B = 0; B != 3; ++B)
    EXPECT_EQ(Sizes[B], Hooks.GetBlockSizeInBytes(Fix.block(B)));
  EXPECT_EQ(0u, Hooks.GetBlockSizeInBytes(Fix.block(1)));
  unsigned Total = Sizes[0] + Sizes[1] + Sizes[2];
  EXPECT_EQ(Total, Hooks.GetFunctionSizeInBytes(Fix.MF()));
  // The function size adds instruction sizes itself.
  EXPECT_EQ(Total, BlockSizeHooks().GetFunctionSizeInBytes(Fix.MF()));

  MIRFixture Empty(functionMIR(R"(  bb.0:
    successors: %bb.1
  bb.1:
)"));
  EXPECT_EQ(0u, Hooks.GetFunctionSizeInBytes(Empty.MF()));
}

} // namespace
} // namespace velmor
