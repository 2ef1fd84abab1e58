//===- VektSpecialRegisterSaveTest.cpp - Angu status and vector control ---===//

#include "VektMachineFunctionFixture.h"

#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektInstrInfo.h"
#include "velmor/Support/VelmorOptions.h"

#include "llvm/CodeGen/MachineFrameInfo.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/TargetFrameLowering.h"

#include "gtest/gtest.h"

#include <algorithm>

using namespace llvm;
namespace velmor {
namespace {
using test::MachineFunctionFixture;
using test::PlainFunction;
using test::pragma;
using Lines = std::vector<std::string>;

/// An interrupt handler saving the Angu status (directive operand 11).
std::string anguHandler() {
  return std::string(PlainFunction) +
         pragma(0, "interrupt", "f", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
}

/// The prologue and epilogue of a one-block function saving \p Saved, as
/// the instructions before and after its body.
std::pair<Lines, Lines> emitFrame(MachineFunctionFixture &Fix,
                                  std::initializer_list<unsigned> Saved,
                                  unsigned Return) {
  MachineBasicBlock &MBB = Fix.entry();
  BuildMI(&MBB, DebugLoc(), Fix.TII().get(Vekt::NOP));
  BuildMI(&MBB, DebugLoc(), Fix.TII().get(Return));
  for (unsigned Reg : Saved)
    MBB.addLiveIn(Reg);
  Fix.setSavedRegisters(Saved, 0);
  const TargetFrameLowering &TFL = *Fix.subtarget().getFrameLowering();
  TFL.emitPrologue(Fix.MF(), MBB);
  TFL.emitEpilogue(Fix.MF(), MBB);
  Lines All = Fix.print(MBB);
  auto Body = std::find(All.begin(), All.end(), "NOP");
  return {Lines(All.begin(), Body), Lines(Body + 1, All.end())};
}

// The Angu status is saved with its address below the optimisation level
// 3 and without it at that level, where the epilogue loads it again.
TEST(VektSpecialRegisterSaveTest, AnguStatus) {
  // The base address is given in hexadecimal.
  test::parseOptions({"-vekt-angu-regs-base-addr=1000"});
  static const struct {
    OptLevel::Level Level;
    Lines Prologue, Epilogue;
  } Cases[] = {
      {OptLevel::Size,
       {"PUSHM_RtoR R1 R2 R3", "MOV_L_S24_R R1 4144", "MOV_L_Md8r_R R3 4 R1",
        "MOV_L_Mr_R R2 R1", "PUSHM_RtoR R1 R2 R3"},
       {"POPM_RtoR R1 R2 R3", "MOV_L_R_Mr R2 R1", "MOV_L_R_Md8r R3 4 R1",
        "POPM_RtoR R1 R2 R3", "RTE"}},
      {OptLevel::Speed,
       {"PUSHM_RtoR R1 R2 R3", "MOV_L_S24_R R1 4144", "MOV_L_Md8r_R R2 4 R1",
        "MOV_L_Mr_R R1 R1", "PUSH_L_R R2", "PUSH_L_R R1"},
       {"MOV_L_S24_R R1 4144", "POP_R R2", "POP_R R3", "MOV_L_R_Mr R2 R1",
        "MOV_L_R_Md8r R3 4 R1", "POPM_RtoR R1 R2 R3", "RTE"}},
  };
  OptLevel::Level Saved = OptimizeLevel;
  for (const auto &C : Cases) {
    OptimizeLevel = C.Level;
    MachineFunctionFixture Fix(anguHandler());
    auto [Pro, Epi] =
        emitFrame(Fix, {Vekt::R1, Vekt::R2, Vekt::R3, Vekt::DTSRX}, Vekt::RTS);
    EXPECT_EQ(C.Prologue, Pro) << C.Level;
    EXPECT_EQ(C.Epilogue, Epi) << C.Level;
  }
  OptimizeLevel = Saved;
  test::parseOptions({"-vekt-angu-regs-base-addr=0"});
}

// A handler that calls out saves the Angu status and the three registers
// its sequences borrow; one that does not call leaves it alone.
TEST(VektSpecialRegisterSaveTest, AnguStatusSavedAroundCalls) {
  for (bool Calls : {false, true}) {
    MachineFunctionFixture Fix(anguHandler());
    MachineBasicBlock &MBB = Fix.entry();
    if (Calls)
      BuildMI(&MBB, DebugLoc(), Fix.TII().get(Vekt::BSR_L_R)).addReg(Vekt::R6);
    BuildMI(&MBB, DebugLoc(), Fix.TII().get(Vekt::RTE));
    BitVector SavedRegs;
    Fix.subtarget().getFrameLowering()->determineCalleeSaves(Fix.MF(),
                                                            SavedRegs, nullptr);
    SavedRegs.resize(Fix.RI().getNumRegs());
    EXPECT_EQ(Calls, SavedRegs.test(Vekt::DTSRX));
    for (unsigned Reg : {Vekt::R1, Vekt::R2, Vekt::R3})
      EXPECT_EQ(Calls, SavedRegs.test(Reg)) << Fix.RI().getName(Reg);
  }
}

// The vector control registers go through R14. Restoring VTYPE also sets
// VL, whose own restore follows: that definition is dead and the old VL
// is not read.
TEST(VektSpecialRegisterSaveTest, VectorControlRegisters) {
  MachineFunctionFixture Fix(PlainFunction);
  auto [Pro, Epi] = emitFrame(Fix, {Vekt::VL, Vekt::VTYPE}, Vekt::RTS);
  EXPECT_EQ(Lines({"MVFVC_R_R R14 VL", "PUSH_L_R R14", "MVFVC_R_R R14 VTYPE",
                   "PUSH_L_R R14"}),
            Pro);
  EXPECT_EQ(Lines({"POP_R R14", "MVTVC_R_VTYPE VTYPE R14", "POP_R R14",
                   "MVTVC_R_VL VL R14", "RTS"}),
            Epi);
  auto VTypeMove =
      std::find_if(Fix.entry().begin(), Fix.entry().end(),
                   [](const MachineInstr &MI) {
                     return MI.getOpcode() == Vekt::MVTVC_R_VTYPE;
                   });
  ASSERT_NE(Fix.entry().end(), VTypeMove);
  EXPECT_TRUE(VTypeMove->registerDefIsDead(Vekt::VL));
  const MachineOperand *VLUse = VTypeMove->findRegisterUseOperand(Vekt::VL);
  ASSERT_NE(nullptr, VLUse);
  EXPECT_TRUE(VLUse->isUndef());
}

} // namespace
} // namespace velmor
