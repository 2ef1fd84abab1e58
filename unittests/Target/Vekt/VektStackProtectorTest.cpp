//===- VektStackProtectorTest.cpp - The guard word of protected frames ----===//

#include "VektMachineFunctionFixture.h"

#include "../../VMCore/VMCoreTestUtil.h"
#include "ErrorText.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektInstrInfo.h"
#include "velmor/CodeGen/MachineIR/MachineFrameAdditions.h"

#include "llvm/CodeGen/MachineFrameInfo.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/TargetFrameLowering.h"

#include "gtest/gtest.h"

#include <cstdlib>

using namespace llvm;
namespace velmor {
namespace {
using test::MachineFunctionFixture;
using Lines = std::vector<std::string>;

/// A function \p Body protected by a "stack_protector" directive with guard
/// value 0x5A5A and failure routine @fail; \p SizeLimited sets the flag that
/// protects only functions with a local of more than 8 bytes.
std::string protectedFunction(const std::string &Body, bool SizeLimited,
                              const std::string &Extra = "") {
  std::string Flag = SizeLimited ? "1" : "0";
  return "declare void @fail()\n" + Body +
         "@info.0 = internal constant { i32, i32, i32, i8* } { i32 23130, i32 " +
         Flag +
         ", i32 0, i8* bitcast (void ()* @fail to i8*) }, section "
         "\"velmor.pragma\"\n" +
         test::carrier("function", 0, "stack_protector", "void ()* @f",
                       "{ i32, i32, i32, i8* }* @info.0") +
         Extra;
}

const char Plain[] = "define void @f() {\n  ret void\n}\n";

TEST(VektStackProtectorTest, FlagFromDirective) {
  static const struct {
    std::string Text;
    bool Protected;
  } Cases[] = {
      {Plain, false},
      // Without the size-limited flag even a function without locals.
      {protectedFunction(Plain, false), true},
      {protectedFunction(Plain, true), false},
      // The allocated type counts, rounded to its alignment; 8 bytes do not
      // trigger the protector, the element count is not looked at.
      {protectedFunction("define void @f() {\n  %a = alloca double\n"
                         "  ret void\n}\n",
                         true),
       false},
      {protectedFunction("define void @f() {\n  %a = alloca [12 x i8]\n"
                         "  ret void\n}\n",
                         true),
       true},
      {protectedFunction("define void @f() {\n  %a = alloca i8, i32 100\n"
                         "  ret void\n}\n",
                         true),
       false},
      {protectedFunction("define void @f() {\n  %a = alloca [9 x i8]\n"
                         "  ret void\n}\n",
                         true),
       true},
  };
  for (const auto &C : Cases) {
    MachineFunctionFixture Fix(C.Text);
    MachineFrameInfo &MFI = Fix.MF().getFrameInfo();
    EXPECT_EQ(C.Protected, setHasStackProtector(Fix.MF(), 4, Align(4)))
        << C.Text;
    EXPECT_EQ(C.Protected, hasStackProtector(MFI)) << C.Text;
    if (C.Protected) {
      EXPECT_EQ(4u, MFI.getObjectSize(MFI.getStackProtectorIndex()));
      EXPECT_EQ(Align(4), MFI.getObjectAlign(MFI.getStackProtectorIndex()));
    }
  }
}

TEST(VektStackProtectorTest, FlagIsSetOnce) {
  MachineFunctionFixture Fix(protectedFunction(Plain, false));
  setHasStackProtector(Fix.MF(), 4, Align(4));
  EXPECT_EXIT(test::runWithErrorText(
                  [&] { setHasStackProtector(Fix.MF(), 4, Align(4)); }),
              testing::ExitedWithCode(6),
              test::internalErrorPattern("HasStackProtector already set"));
}

/// A protected function with one block: the body, then \p Return.
struct ProtectedFrame {
  MachineFunctionFixture Fix;

  ProtectedFrame(const std::string &Text, unsigned Return,
                 std::initializer_list<unsigned> Saved, unsigned Local)
      : Fix(Text) {
    MachineBasicBlock &MBB = Fix.entry();
    BuildMI(&MBB, DebugLoc(), Fix.TII().get(Vekt::MOV_L_U4_R), Vekt::R1)
        .addImm(0);
    BuildMI(&MBB, DebugLoc(), Fix.TII().get(Vekt::NOP));
    BuildMI(&MBB, DebugLoc(), Fix.TII().get(Return))
        .addReg(Vekt::R1, RegState::Implicit | RegState::Kill);
    for (unsigned Reg : Saved)
      MBB.addLiveIn(Reg);
    BitVector SavedRegs;
    Fix.subtarget().getFrameLowering()->determineCalleeSaves(
        Fix.MF(), SavedRegs, nullptr);
    Fix.setSavedRegisters(Saved, Local);
    // The guard object is part of the frame.
    MachineFrameInfo &MFI = Fix.MF().getFrameInfo();
    MFI.setStackSize(MFI.getStackSize() + 4);
  }

  /// The prologue and epilogue; the blocks of the function afterwards.
  std::vector<Lines> emit() {
    const TargetFrameLowering &TFL = *Fix.subtarget().getFrameLowering();
    TFL.emitPrologue(Fix.MF(), Fix.entry());
    TFL.emitEpilogue(Fix.MF(), Fix.entry());
    std::vector<Lines> Blocks;
    for (const MachineBasicBlock &MBB : Fix.MF())
      Blocks.push_back(Fix.print(MBB));
    return Blocks;
  }
};

// The guard is pushed below the saved registers; every return checks it,
// the rest of the epilogue moves with the return into a continuation block
// and a mismatch tail-branches to the failure routine.
TEST(VektStackProtectorTest, PrologueAndEpilogue) {
  ProtectedFrame F(protectedFunction(Plain, false), Vekt::RTS, {Vekt::R6}, 8);
  int Guard = F.Fix.MF().getFrameInfo().getStackProtectorIndex();
  std::string GuardFI = "%fi" + std::to_string(Guard);
  std::vector<Lines> Blocks = F.emit();
  ASSERT_EQ(3u, Blocks.size());
  EXPECT_EQ(Lines({"PUSH_L_R R6", "MOV_L_I32_R R14 23130", "PUSH_L_R R14",
                   "SUB_U4_R R0 8 R0", "MOV_L_U4_R R1 0", "NOP",
                   "MOV_L_Mdf_R R14 0 " + GuardFI, "CMP_I32_R 23130 R14",
                   "BNE_Lbl ?"}),
            Blocks[0]);
  EXPECT_EQ(Lines({"RTSD_U8_RtoR 16 R6"}), Blocks[1]);
  EXPECT_EQ(Lines({"TAILBRA_Lbl ?"}), Blocks[2]);

  MachineFunction &MF = F.Fix.MF();
  MachineBasicBlock &Entry = MF.front();
  MachineBasicBlock &Cont = *std::next(MF.begin());
  MachineBasicBlock &Fail = MF.back();
  EXPECT_TRUE(Entry.isSuccessor(&Cont));
  EXPECT_TRUE(Entry.isSuccessor(&Fail));
  EXPECT_EQ(&Fail, Entry.back().getOperand(0).getMBB());
  EXPECT_EQ(MF.getFunction().getParent()->getFunction("fail"),
            Fail.front().getOperand(0).getGlobal());
  // The return value is live into the continuation; the scratch register
  // died at the compare and the stack pointer is reserved.
  std::vector<std::string> LiveIns;
  for (const auto &LI : Cont.liveins())
    LiveIns.push_back(F.Fix.RI().getName(LI.PhysReg));
  EXPECT_EQ(Lines({"R1"}), LiveIns);
  // The guard accesses are volatile.
  MachineInstr &Load = *std::prev(Entry.end(), 3);
  ASSERT_TRUE(Load.hasOneMemOperand());
  EXPECT_TRUE((*Load.memoperands_begin())->isVolatile());
  EXPECT_TRUE(Entry.back().killsRegister(Vekt::FLAGS));
}

// The failure branch follows the guaranteed branch width; the widest form
// loads the routine's address into R5.
TEST(VektStackProtectorTest, FailureBranchWidth) {
  static const struct {
    const char *Option;
    Lines Failure;
    bool KillsR5;
  } Cases[] = {
      {"-branch=16", {"TAILBRA_W_Lbl ?"}, false},
      {"-branch=24", {"TAILBRA_Lbl ?"}, false},
      {"-branch=32", {"TAILJMP_Lbl ?"}, true},
  };
  for (const auto &C : Cases) {
    test::parseOptions({C.Option});
    ProtectedFrame F(protectedFunction(Plain, false), Vekt::RTS, {}, 0);
    std::vector<Lines> Blocks = F.emit();
    ASSERT_EQ(3u, Blocks.size());
    EXPECT_EQ(C.Failure, Blocks[2]) << C.Option;
    EXPECT_EQ(C.KillsR5,
              F.Fix.MF().back().front().registerDefIsDead(Vekt::R5))
        << C.Option;
  }
  test::parseOptions({"-branch=24"});
}

// An interrupt handler checks through a register it saves anyway, and its
// return is rewritten in the continuation block.
TEST(VektStackProtectorTest, InterruptHandler) {
  ProtectedFrame F(protectedFunction(Plain, false, test::pragma(1, "interrupt",
                                                               "f", {})),
                   Vekt::RTS, {Vekt::R1}, 0);
  std::vector<Lines> Blocks = F.emit();
  ASSERT_EQ(3u, Blocks.size());
  EXPECT_EQ(Lines({"PUSH_L_R R1", "MOV_L_I32_R R1 23130", "PUSH_L_R R1",
                   "MOV_L_U4_R R1 0", "NOP", "MOV_L_Mdf_R R1 0 %fi0",
                   "CMP_I32_R 23130 R1", "BNE_Lbl ?"}),
            Blocks[0]);
  EXPECT_EQ(Lines({"ADD_U4_R R0 4 R0", "POP_R R1", "RTE"}), Blocks[1]);
}

// A return block that already branches elsewhere cannot be split.
TEST(VektStackProtectorTest, ReturnBlockWithSuccessors) {
  ProtectedFrame F(protectedFunction(Plain, false), Vekt::RTS, {}, 0);
  MachineFunction &MF = F.Fix.MF();
  MachineBasicBlock *Other = MF.CreateMachineBasicBlock();
  MF.push_back(Other);
  F.Fix.entry().addSuccessor(Other);
  EXPECT_EXIT(test::runWithErrorText([&] { F.emit(); }),
              testing::ExitedWithCode(6),
              test::internalErrorPattern("Not supposed."));
}

} // namespace
} // namespace velmor
