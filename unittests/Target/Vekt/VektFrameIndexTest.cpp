//===- VektFrameIndexTest.cpp - Resolving stack-object addresses ----------===//

#include "VektMachineFunctionFixture.h"

#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektInstrInfo.h"
#include "velmor/Support/VelmorOptions.h"

#include "llvm/CodeGen/MachineFrameInfo.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/CodeGen/RegisterScavenging.h"
#include "llvm/CodeGen/TargetFrameLowering.h"

#include "gtest/gtest.h"

using namespace llvm;
namespace velmor {
namespace {
using test::MachineFunctionFixture;
using test::PlainFunction;
using Lines = std::vector<std::string>;

/// A frame of 70000 bytes whose object %fi0 lies at the stack pointer, so
/// that an access's displacement is its offset from the stack pointer.
struct FrameIndexFixture : MachineFunctionFixture {
  int FI;

  explicit FrameIndexFixture(bool VarSized = false,
                             const std::string &Text = PlainFunction)
      : MachineFunctionFixture(Text) {
    MachineFrameInfo &MFI = MF().getFrameInfo();
    FI = MFI.CreateStackObject(70000, Align(4), false);
    MFI.setObjectOffset(FI, -70004);
    MFI.setStackSize(70000);
    if (VarSized)
      MFI.CreateVariableSizedObject(Align(4), nullptr);
    MFI.setCalleeSavedInfo({});
    MFI.setCalleeSavedInfoValid(true);
  }

  /// Eliminates the frame indices of the last instruction of the entry
  /// block with the scavenger positioned as the frame layout does.
  Lines eliminateLast() {
    MachineBasicBlock &MBB = entry();
    MachineInstr &MI = MBB.back();
    MF().getRegInfo().freezeReservedRegs(MF());
    RegScavenger RS;
    RS.enterBasicBlock(MBB);
    for (MachineInstr &Before : MBB) {
      if (&Before == &MI)
        break;
      RS.forward(Before.getIterator());
    }
    unsigned FIOp = 0;
    while (!MI.getOperand(FIOp).isFI())
      ++FIOp;
    // The stack-object offset adjuster ties every reference it corrected
    // to the stack pointer; the elimination removes that use again.
    if (RI().getFrameRegister(MF()) == Vekt::R0)
      MI.addOperand(MF(), MachineOperand::CreateReg(Vekt::R0, /*isDef=*/false,
                                                    /*isImp=*/true));
    RI().eliminateFrameIndex(MI.getIterator(), 0, FIOp, &RS);
    return print(MBB);
  }
};

TEST(VektFrameIndexTest, OneFrameIndex) {
  static const struct {
    int64_t Disp;
    Lines Expected;
  } Cases[] = {
      {0, {"MOV_L_Mr_R R1 R0"}},
      {1000, {"MOV_L_Md8r_R R1 1000 R0"}},
      {1024, {"MOV_L_Md16r_R R1 1024 R0"}},
      // Not a multiple of 4: through the free destination register.
      {1002, {"ADD_S16_R_R R1 1002 R0", "MOV_L_Mr_R R1 R1"}},
      {4 * 65536, {"ADD_S24_R_R R1 262144 R0", "MOV_L_Mr_R R1 R1"}},
  };
  for (const auto &C : Cases) {
    FrameIndexFixture Fix;
    BuildMI(&Fix.entry(), DebugLoc(), Fix.TII().get(Vekt::MOV_L_Mdf_R),
            Vekt::R1)
        .addImm(C.Disp)
        .addFrameIndex(Fix.FI);
    EXPECT_EQ(C.Expected, Fix.eliminateLast()) << C.Disp;
  }
}

// Every general register and the flags are live: the temporary is pushed
// and the flags are saved around the add. The pushes move the stack pointer
// but not a frame pointer.
TEST(VektFrameIndexTest, NoFreeRegisterAndLiveFlags) {
  for (bool VarSized : {false, true}) {
    FrameIndexFixture Fix(VarSized);
    MachineBasicBlock &MBB = Fix.entry();
    for (unsigned N = 1; N != 16; ++N)
      MBB.addLiveIn(VektRegisterInfo::suffix2GPReg(N));
    MBB.addLiveIn(Vekt::FLAGS);
    BuildMI(&MBB, DebugLoc(), Fix.TII().get(Vekt::MOV_L_R_Mdf))
        .addReg(Vekt::R2)
        .addImm(1002)
        .addFrameIndex(Fix.FI);
    if (!VarSized)
      EXPECT_EQ(Lines({"PUSH_L_R R1", "PUSHC_PSW", "ADD_S16_R_R R1 1010 R0",
                       "POPC_PSW", "MOV_L_R_Mr R2 R1", "POP_R R1"}),
                Fix.eliminateLast());
    else
      EXPECT_EQ(Lines({"PUSH_L_R R1", "PUSHC_PSW", "ADD_S16_R_R R1 1002 R7",
                       "POPC_PSW", "MOV_L_R_Mr R2 R1", "POP_R R1"}),
                Fix.eliminateLast());
  }
}

TEST(VektFrameIndexTest, MemoryToMemoryMove) {
  static const struct {
    int64_t DispA, DispB;
    Lines Expected;
  } Cases[] = {
      {4, 8, {"MOV_L_Md8r_Md8r 4 R0 8 R0"}},
      {0, 0, {"MOV_L_Mr_Mr R0 R0"}},
      // Only the second offset fits; the final form comes from the first.
      {1002, 8, {"ADD_S16_R_R R1 1002 R0", "MOV_L_Mr_Md8r R1 8 R0"}},
      {8, 1002, {"ADD_S16_R_R R1 1002 R0", "MOV_L_Md8r_Mr 8 R0 R1"}},
      {1002, 1006,
       {"ADD_S16_R_R R1 1002 R0", "ADD_S16_R_R R2 1006 R0",
        "MOV_L_Mr_Mr R1 R2"}},
  };
  for (const auto &C : Cases) {
    FrameIndexFixture Fix;
    BuildMI(&Fix.entry(), DebugLoc(), Fix.TII().get(Vekt::MOV_L_Mdf_Mdf))
        .addImm(C.DispA)
        .addFrameIndex(Fix.FI)
        .addImm(C.DispB)
        .addFrameIndex(Fix.FI);
    EXPECT_EQ(C.Expected, Fix.eliminateLast())
        << C.DispA << " " << C.DispB;
  }
}

TEST(VektFrameIndexTest, AddressOfStackObject) {
  OptLevel::Level Saved = OptimizeLevel;
  for (auto Level : {OptLevel::Nothing, OptLevel::Default}) {
    OptimizeLevel = Level;
    FrameIndexFixture Fix;
    BuildMI(&Fix.entry(), DebugLoc(), Fix.TII().get(Vekt::LEA_I_F_R))
        .addReg(Vekt::R3, RegState::Define | RegState::Dead)
        .addImm(8)
        .addFrameIndex(Fix.FI);
    Lines Expected;
    if (Level == OptLevel::Nothing)
      Expected = {"ADD_S8_R_R R3 8 R0"};
    EXPECT_EQ(Expected, Fix.eliminateLast());
  }
  OptimizeLevel = Saved;
}

// A handler saves every register it uses, so a frame access out of reach
// makes the frame code save temporaries of its own; stack arguments do not
// stop that.
TEST(VektFrameIndexTest, TemporariesReservedWithStackArguments) {
  FrameIndexFixture Fix(
      false, std::string(PlainFunction) +
                 test::pragma(0, "interrupt", "f", {}));
  MachineFrameInfo &MFI = Fix.MF().getFrameInfo();
  // The temporaries are chosen before the callee-saved slots exist.
  MFI.setCalleeSavedInfoValid(false);
  MFI.CreateFixedObject(4, 4, true);
  BuildMI(&Fix.entry(), DebugLoc(), Fix.TII().get(Vekt::MOV_L_R_Mdf))
      .addReg(Vekt::R1)
      .addImm(70000)
      .addFrameIndex(Fix.FI);
  BitVector SavedRegs(Fix.RI().getNumRegs());
  Fix.RI().allocateTemporaryRegistersForFrameIndexElimination(Fix.MF(),
                                                              SavedRegs);
  EXPECT_TRUE(SavedRegs.test(Vekt::R1));
  EXPECT_TRUE(SavedRegs.test(Vekt::R2));
  EXPECT_EQ(2u, SavedRegs.count());
}

TEST(VektFrameIndexTest, DebugValueReference) {
  FrameIndexFixture Fix(true);
  Register Reg;
  StackOffset Off = Fix.subtarget().getFrameLowering()->getFrameIndexReference(
      Fix.MF(), Fix.FI, Reg);
  EXPECT_EQ(Vekt::R7, unsigned(Reg));
  EXPECT_EQ(0, Off.getFixed());
}

} // namespace
} // namespace velmor
