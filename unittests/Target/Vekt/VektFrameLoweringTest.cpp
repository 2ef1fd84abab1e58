//===- VektFrameLoweringTest.cpp - Prologues, epilogues and returns -------===//

#include "VektMachineFunctionFixture.h"

#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektFrameLowering.h"
#include "VektInstrInfo.h"
#include "velmor/Support/VelmorOptions.h"

#include "llvm/CodeGen/MachineFrameInfo.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"

#include "gtest/gtest.h"

#include <cstdlib>

using namespace llvm;
namespace velmor {
namespace {
using test::MachineFunctionFixture;
using test::PlainFunction;
using test::pragma;
using Lines = std::vector<std::string>;

/// A function with a body block ending in \p ReturnOpcode; the prologue and
/// epilogue are emitted into it.
struct Frame {
  MachineFunctionFixture Fix;
  MachineInstr *Body;

  Frame(const std::string &Text, std::initializer_list<unsigned> Saved,
        unsigned Local, bool VarSized = false)
      : Fix(Text) {
    MachineBasicBlock &MBB = Fix.entry();
    Body = BuildMI(&MBB, DebugLoc(), Fix.TII().get(Vekt::NOP));
    BuildMI(&MBB, DebugLoc(), Fix.TII().get(Vekt::RTS));
    if (VarSized)
      Fix.MF().getFrameInfo().CreateVariableSizedObject(Align(4), nullptr);
    for (unsigned Reg : Saved)
      MBB.addLiveIn(Reg);
    Fix.setSavedRegisters(Saved, Local);
  }

  /// Emits both and returns the instructions before and after the body.
  std::pair<Lines, Lines> emit() {
    const TargetFrameLowering &TFL = *Fix.subtarget().getFrameLowering();
    MachineBasicBlock &MBB = Fix.entry();
    TFL.emitPrologue(Fix.MF(), MBB);
    TFL.emitEpilogue(Fix.MF(), MBB);
    Lines All = Fix.print(MBB), Pro, Epi;
    auto BodyPos = std::find(All.begin(), All.end(), "NOP");
    Pro.assign(All.begin(), BodyPos);
    Epi.assign(BodyPos + 1, All.end());
    return {Pro, Epi};
  }
};

TEST(VektFrameLoweringTest, OrdinaryFrames) {
  static const struct {
    std::initializer_list<unsigned> Saved;
    unsigned Local;
    Lines Prologue, Epilogue;
  } Cases[] = {
      {{}, 40, {"ADD_S8_R R0 -40 R0"}, {"RTSD_U8 40"}},
      {{}, 12, {"SUB_U4_R R0 12 R0"}, {"RTSD_U8 12"}},
      // Two ranges: the last one is popped by RTSD.
      {{Vekt::R6, Vekt::R7, Vekt::R8, Vekt::R10},
       24,
       {"PUSH_L_R R10", "PUSHM_RtoR R6 R7 R8", "ADD_S8_R R0 -24 R0"},
       {"ADD_S8_R R0 24 R0", "POPM_RtoR R6 R7 R8", "RTSD_U8_RtoR 4 R10"}},
      // RTSD takes at most 1020 bytes: one range needs a pre-adjustment.
      {{Vekt::R6, Vekt::R7},
       1020,
       {"PUSHM_RtoR R6 R7", "ADD_S16_R R0 -1020 R0"},
       {"ADD_U4_R R0 8 R0", "RTSD_U8_RtoR 1020 R6 R7"}},
      {{Vekt::R6, Vekt::R7, Vekt::R10},
       1016,
       {"PUSH_L_R R10", "PUSHM_RtoR R6 R7", "ADD_S16_R R0 -1016 R0"},
       {"ADD_S16_R R0 1016 R0", "POPM_RtoR R6 R7", "RTSD_U8_RtoR 4 R10"}},
      // Too large for RTSD, double-precision registers, or no frame.
      {{}, 1036, {"ADD_S16_R R0 -1036 R0"}, {"ADD_S16_R R0 1036 R0", "RTS"}},
      {{Vekt::DR8, Vekt::DR9, Vekt::R6},
       0,
       {"DPUSHM_D_RtoR DR8 DR9", "PUSH_L_R R6"},
       {"POP_R R6", "DPOPM_D_RtoR DR8 DR9", "RTS"}},
      {{}, 0, {}, {"RTS"}},
      {{Vekt::DCMR},
       0,
       {"DPUSHM_L_DCMRtoDCMR"},
       {"DPOPM_L_DCMRtoDCMR", "RTS"}},
  };
  for (const auto &C : Cases) {
    Frame F(PlainFunction, C.Saved, C.Local);
    auto [Pro, Epi] = F.emit();
    EXPECT_EQ(C.Prologue, Pro) << "local " << C.Local;
    EXPECT_EQ(C.Epilogue, Epi) << "local " << C.Local;
  }
}

// With variable-sized objects the stack pointer is below the frame at the
// return; it is brought back from the frame pointer before RTSD.
TEST(VektFrameLoweringTest, FramePointer) {
  static const struct {
    std::initializer_list<unsigned> Saved;
    unsigned Local;
    Lines Prologue, Epilogue;
  } Cases[] = {
      {{Vekt::R7},
       16,
       {"PUSH_L_R R7", "ADD_S8_R R0 -16 R0", "MOV_L_R_R R7 R0"},
       {"MOV_L_R_R R0 R7", "RTSD_U8_RtoR 20 R7"}},
      {{Vekt::R7},
       1020,
       {"PUSH_L_R R7", "ADD_S16_R R0 -1020 R0", "MOV_L_R_R R7 R0"},
       {"ADD_S8_R_R R0 4 R7", "RTSD_U8_RtoR 1020 R7"}},
      {{Vekt::R6, Vekt::R7, Vekt::R10},
       8,
       {"PUSH_L_R R10", "PUSHM_RtoR R6 R7", "SUB_U4_R R0 8 R0",
        "MOV_L_R_R R7 R0"},
       {"ADD_S8_R_R R0 8 R7", "POPM_RtoR R6 R7", "RTSD_U8_RtoR 4 R10"}},
      {{Vekt::R7},
       2000,
       {"PUSH_L_R R7", "ADD_S16_R R0 -2000 R0", "MOV_L_R_R R7 R0"},
       {"ADD_S16_R_R R0 2000 R7", "POP_R R7", "RTS"}},
  };
  for (const auto &C : Cases) {
    Frame F(PlainFunction, C.Saved, C.Local, /*VarSized=*/true);
    auto [Pro, Epi] = F.emit();
    EXPECT_EQ(C.Prologue, Pro) << "local " << C.Local;
    EXPECT_EQ(C.Epilogue, Epi) << "local " << C.Local;
  }
}

std::string interrupt(std::initializer_list<long long> Record) {
  return std::string(PlainFunction) + pragma(0, "interrupt", "f", Record);
}

TEST(VektFrameLoweringTest, InterruptAndTaskReturns) {
  static const struct {
    std::string Text;
    std::initializer_list<unsigned> Saved;
    Lines Prologue, Epilogue;
  } Cases[] = {
      {interrupt({}), {Vekt::R1, Vekt::R2}, {"PUSHM_RtoR R1 R2"},
       {"POPM_RtoR R1 R2", "RTE"}},
      // Fast interrupt, interrupts re-enabled at entry.
      {interrupt({0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}), {Vekt::R5},
       {"SETPSW_I", "PUSH_L_R R5"}, {"POP_R R5", "RTFI"}},
      // Register bank 3 holds the context.
      {interrupt({0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 3, 0}), {},
       {"SAVE_I 3"}, {"RSTR_I 3", "RTE"}},
      {std::string(PlainFunction) + pragma(0, "task", "f", {}) +
           pragma(1, "oscall", "f", {7, 255, -1, 1, 2, 0, 9, 9}),
       {}, {}, {"TASK_RET 255"}},
      {std::string(PlainFunction) + pragma(0, "taskexception", "f", {}) +
           pragma(1, "oscall", "f", {7, 12, 5, 0, 0, 0, 0, 0}),
       {}, {}, {"MOV_L_I32_R R1 5", "TASKEXCEPTION_RET 12"}},
      {interrupt({0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}) +
           pragma(1, "oscall", "f", {7, 30, -1, 0, 0, 0, 0, 0}),
       {}, {}, {"INTERRUPT_OS_RET 30"}},
  };
  for (const auto &C : Cases) {
    Frame F(C.Text, C.Saved, 0);
    auto [Pro, Epi] = F.emit();
    EXPECT_EQ(C.Prologue, Pro) << C.Text;
    EXPECT_EQ(C.Epilogue, Epi) << C.Text;
  }
}

// At the highest level the first registers of a handler that saves an
// accumulator are pushed singly (the pops stay one range); A0 goes through
// three temporaries.
TEST(VektFrameLoweringTest, AccumulatorSaveAtSpeed) {
  test::parseOptions({"-vekt-instruction-set-architecture-version=2"});
  OptLevel::Level Saved = OptimizeLevel;
  OptimizeLevel = OptLevel::Speed;
  Frame F(interrupt({0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}),
          {Vekt::R1, Vekt::R2, Vekt::R3, Vekt::R4, Vekt::R5, Vekt::R6,
           Vekt::R7, Vekt::A0},
          0);
  auto [Pro, Epi] = F.emit();
  OptimizeLevel = Saved;
  test::parseOptions({"-vekt-instruction-set-architecture-version=1"});
  EXPECT_EQ(Lines({"PUSHM_RtoR R4 R5 R6 R7", "PUSH_L_R R3", "PUSH_L_R R2",
                   "PUSH_L_R R1", "MVFACLO_I_R_R R1 0 A0",
                   "MVFACHI_I_R_R R2 0 A0", "MVFACGU_I_R_R R3 0 A0",
                   "PUSHM_RtoR R1 R2 R3"}),
            Pro);
  EXPECT_EQ(Lines({"POP_R R1", "POP_R R2", "POP_R R3", "MVTACLO_R_R A0 R1",
                   "MVTACHI_R_R A0 R2", "MVTACGU_R_R A0 R3",
                   "POPM_RtoR R1 R2 R3 R4 R5 R6 R7", "RTE"}),
            Epi);
}

// A handler saving the accumulator it uses also saves the two consecutive
// registers its save sequence borrows.
TEST(VektFrameLoweringTest, AccumulatorTemporariesAreSaved) {
  MachineFunctionFixture Fix(
      interrupt({0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}));
  BuildMI(&Fix.entry(), DebugLoc(), Fix.TII().get(Vekt::MULHI_R_R))
      .addReg(Vekt::R4)
      .addReg(Vekt::R5);
  BuildMI(&Fix.entry(), DebugLoc(), Fix.TII().get(Vekt::RTE));
  BitVector SavedRegs;
  Fix.subtarget().getFrameLowering()->determineCalleeSaves(Fix.MF(), SavedRegs,
                                                          nullptr);
  std::vector<std::string> Names;
  for (unsigned Reg : SavedRegs.set_bits())
    Names.push_back(Fix.RI().getName(Reg));
  EXPECT_EQ(Lines({"ACC", "R1", "R2"}), Names);
}

// A reset entry sets up its stack pointers and base registers first. The
// options are changed in a child process only.
TEST(VektFrameLoweringTest, EntryStartUp) {
  EXPECT_EXIT(
      {
        test::parseOptions({"-vekt-base-rom=R13"});
        Frame F(std::string(PlainFunction) + pragma(0, "entry", "f", {}) +
                    pragma(1, "stacksize", "", {256, 0}),
                {}, 0);
        auto Pro = F.emit().first;
        std::exit(Pro == Lines({"MVTC_ENDOFSI_ISP", "MOV_L_ROMTOP_R R13"})
                      ? 0
                      : 1);
      },
      testing::ExitedWithCode(0), "");
  Frame None(std::string(PlainFunction) + pragma(0, "entry", "f", {}), {}, 0);
  EXPECT_EQ(Lines(), None.emit().first);
}

TEST(VektFrameLoweringTest, CallFramePseudos) {
  MachineFunctionFixture Fix(PlainFunction);
  MachineBasicBlock &MBB = Fix.entry();
  const VektInstrInfo &TII = Fix.TII();
  BuildMI(&MBB, DebugLoc(), TII.get(Vekt::ADJCALLSTACKDOWN)).addImm(0).addImm(0);
  BuildMI(&MBB, DebugLoc(), TII.get(Vekt::ADJCALLSTACKUP)).addImm(20).addImm(0);
  BuildMI(&MBB, DebugLoc(), TII.get(Vekt::ADJCALLSTACKDOWN_WITH_FLAGSDEF))
      .addImm(8)
      .addImm(0)
      ->addRegisterDead(Vekt::FLAGS, &Fix.RI());
  const TargetFrameLowering &TFL = *Fix.subtarget().getFrameLowering();
  for (auto I = MBB.begin(); I != MBB.end();)
    I = TFL.eliminateCallFramePseudoInstr(Fix.MF(), MBB, I);
  EXPECT_EQ(Lines({"ADD_S8_R R0 20 R0", "SUB_U4_R R0 8 R0"}), Fix.print(MBB));
  // FLAGS is dead on the adjustment only when it was on the pseudo.
  EXPECT_FALSE(MBB.front().registerDefIsDead(Vekt::FLAGS));
  EXPECT_TRUE(MBB.back().registerDefIsDead(Vekt::FLAGS));
}

TEST(VektFrameLoweringTest, OversizedFrameIsReported) {
  Frame F(PlainFunction, {}, 0);
  F.Fix.MF().getFrameInfo().setStackSize(2147483648u);
  EXPECT_EXIT(F.emit(), testing::ExitedWithCode(3), "Illegal stack access");
}

} // namespace
} // namespace velmor
