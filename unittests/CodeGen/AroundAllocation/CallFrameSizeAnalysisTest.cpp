//===- CallFrameSizeAnalysisTest.cpp - Stack depth per instruction --------===//

#include "../MachineIR/MIRFixture.h"

#include "ErrorText.h"
#include "velmor/CodeGen/AroundAllocation/CallFrameSizeAnalysis.h"
#include "velmor/CodeGen/AroundAllocation/StackFrameSizeAnalysis.h"

#include "llvm/CodeGen/MachineFrameInfo.h"

#include "gtest/gtest.h"

#include <vector>

using namespace llvm;
namespace velmor {
namespace {
using test::functionMIR;
using test::MIRFixture;

/// The sizes \p A recorded before the instructions of \p MBB.
std::vector<int64_t> sizesOf(const CallFrameSize &A,
                             const MachineBasicBlock &MBB) {
  std::vector<int64_t> Sizes;
  for (const MachineInstr &MI : MBB)
    Sizes.push_back(A.sizeAt(&MI));
  return Sizes;
}

TEST(CallFrameSizeTest, SizeBeforeEachInstruction) {
  MIRFixture Fix(functionMIR(R"(  bb.0:
    liveins: $r1, $r2
    PUSH_L_R $r1, implicit-def $r0, implicit $r0
    PUSH_L_R $r2, implicit-def $r0, implicit $r0
    $r3 = MOV_L_U4_R 1
    $r2 = POP_R implicit-def $r0, implicit $r0
    $r1 = POP_R implicit-def $r0, implicit $r0
    RTS
)"));
  CallFrameSize A;
  EXPECT_FALSE(A.runOnMachineFunction(Fix.MF()));
  // An adjusting instruction records the size before it.
  EXPECT_EQ((std::vector<int64_t>{0, 4, 8, 8, 4, 0}),
            sizesOf(A, Fix.block(0)));
}

// A push before a branch whose two targets pop agrees at the join; the
// targets start with the pushed size.
TEST(CallFrameSizeTest, PathsAgreeAtJoin) {
  MIRFixture Fix(functionMIR(R"(  bb.0:
    successors: %bb.1, %bb.2
    liveins: $r1
    PUSH_L_R $r1, implicit-def $r0, implicit $r0
    CMP_U4_R 0, $r1, implicit-def $flags
    BEQ_Lbl %bb.2, implicit killed $flags
  bb.1:
    successors: %bb.3
    $r1 = POP_R implicit-def $r0, implicit $r0
    BRA_Lbl %bb.3
  bb.2:
    successors: %bb.3
    $r1 = POP_R implicit-def $r0, implicit $r0
  bb.3:
    RTS
)"));
  CallFrameSize A;
  A.runOnMachineFunction(Fix.MF());
  EXPECT_EQ(4, A.sizeAt(&Fix.instr(1, 0)));
  EXPECT_EQ(4, A.sizeAt(&Fix.instr(2, 0)));
  EXPECT_EQ(0, A.sizeAt(&Fix.instr(3, 0)));
}

TEST(CallFrameSizeTest, Errors) {
  // One path reaches the join having pushed, the other not.
  MIRFixture Unbalanced(functionMIR(R"(  bb.0:
    successors: %bb.1, %bb.2
    liveins: $r1
    CMP_U4_R 0, $r1, implicit-def $flags
    BEQ_Lbl %bb.2, implicit killed $flags
  bb.1:
    successors: %bb.2
    liveins: $r1
    PUSH_L_R $r1, implicit-def $r0, implicit $r0
  bb.2:
    RTS
)"));
  CallFrameSize A;
  EXPECT_EXIT(test::runWithErrorText(
                  [&] { A.runOnMachineFunction(Unbalanced.MF()); }),
              testing::ExitedWithCode(6), test::internalErrorPattern("Hen"));

  // A block the entry does not reach gets no sizes.
  MIRFixture Unreachable(functionMIR(R"(  bb.0:
    RTS
  bb.1:
    $r1 = MOV_L_U4_R 1
    RTS
)"));
  A.runOnMachineFunction(Unreachable.MF());
  EXPECT_EQ(0, A.sizeAt(&Unreachable.instr(0, 0)));
  EXPECT_EXIT(
      test::runWithErrorText([&] { A.sizeAt(&Unreachable.instr(1, 0)); }),
      testing::ExitedWithCode(6),
      test::internalErrorPattern("Unknown instruction."));
}

// After a prologue that allocates 16 bytes, the size counts from the laid
// out frame: minus the stack size before the prologue, 0 after it.
TEST(StackFrameSizeTest, SizesBeyondTheFrame) {
  MIRFixture Fix(functionMIR(R"(  bb.0:
    liveins: $r1, $r2
    $r0 = ADD_S8_R -16, $r0, implicit-def dead $flags
    PUSH_L_R $r1, implicit-def $r0, implicit $r0
    PUSH_L_R $r2, implicit-def $r0, implicit $r0
    $r3 = MOV_L_U4_R 1
    RTS
)"));
  StackFrameSize A;
  EXPECT_EXIT(test::runWithErrorText([&] { A.sizeAt(&Fix.instr(0, 0)); }),
              testing::ExitedWithCode(6),
              test::internalErrorPattern("Failed to get MachineFrameInfo"));
  Fix.MF().getFrameInfo().setStackSize(16);
  A.runOnMachineFunction(Fix.MF());
  EXPECT_EQ((std::vector<int64_t>{-16, 0, 4, 8, 8}), sizesOf(A, Fix.block(0)));
}

} // namespace
} // namespace velmor
