//===- MachineBasicBlockAdditionsTest.cpp - Block queries and edits -------===//

#include "MIRFixture.h"

#include "ErrorText.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "velmor/CodeGen/MachineIR/MachineBasicBlockAdditions.h"
#include "velmor/CodeGen/MachineIR/MachineDebugValue.h"

#include "llvm/CodeGen/MachineRegisterInfo.h"

#include "gtest/gtest.h"

#include <functional>

using namespace llvm;
namespace velmor {
namespace {
using test::functionMIR;
using test::MIRFixture;

TEST(MachineBasicBlockAdditionsTest, SizesNamesAndEmptyBlocks) {
  MIRFixture Fix(functionMIR(R"(  bb.0.entry:
    DBG_VALUE @x.desc, $r1, 0
    $r2 = IMPLICIT_DEF
    PLACE_HOLDER
  bb.1:
    liveins: $r2
    $r1 = MOV_L_R_R $r2
    $r3 = MOV_L_R_R $r2
    BRA_Lbl %bb.2
  bb.2:
  bb.3:
)"));
  EXPECT_EQ(0u, effectiveSize(Fix.block(0), false));
  EXPECT_EQ(2u, effectiveSize(Fix.block(1), true));
  EXPECT_EQ(3u, effectiveSize(Fix.block(1), false));
  EXPECT_EQ("entry", getName(Fix.block(0)));
  EXPECT_EQ("", getName(Fix.block(1)));
  EXPECT_EQ(&Fix.block(1), skipEmptyBlocks(Fix.block(1)));
  EXPECT_EQ(nullptr, skipEmptyBlocks(Fix.block(2)));
  EXPECT_EQ(nullptr, skipEmptyBlocks(Fix.block(3)));
}

TEST(MachineBasicBlockAdditionsTest, LiveOut) {
  MIRFixture Fix(functionMIR(R"(  bb.0:
    liveins: $r1
    $r2 = MOV_L_R_R $r1
  bb.1:
    liveins: $r1
    $r2 = MOV_L_R_R killed $r1
  bb.2:
    liveins: $r4
  bb.3:
    successors: %bb.4
    $r0 = SUB_U4_R 4, $r0, implicit-def dead $flags
  bb.4:
    successors: %bb.5
    $r1 = MOV_L_R_R $r0
  bb.5:
    successors: %bb.6
    liveins: $r1
    $r0 = MOV_L_R_R $r1
  bb.6:
    successors: %bb.7
    NOP
  bb.7:
    successors: %bb.6
    NOP
    BRA_Lbl %bb.6
)"));
  // Unreserved: follows the live-ins and the kill and dead flags.
  EXPECT_TRUE(isLiveOut(Fix.block(0), Vekt::R2));
  EXPECT_TRUE(isLiveOut(Fix.block(0), Vekt::R1));
  EXPECT_FALSE(isLiveOut(Fix.block(1), Vekt::R1));
  EXPECT_TRUE(isLiveOut(Fix.block(2), Vekt::R4));
  EXPECT_FALSE(isLiveOut(Fix.block(2), Vekt::R3));
  // The stack pointer is reserved and fully modelled: live out when a
  // successor reads it first, not when it is written first, nor around a
  // loop that never reads it.
  EXPECT_TRUE(isLiveOut(Fix.block(3), Vekt::R0));
  EXPECT_FALSE(isLiveOut(Fix.block(4), Vekt::R0));
  EXPECT_FALSE(isLiveOut(Fix.block(6), Vekt::R0));
  EXPECT_FALSE(isLiveOut(Fix.block(7), Vekt::R0));

  EXPECT_EXIT(test::runWithErrorText(
                  [&] { isLiveOut(Fix.block(0), Vekt::PC); }),
              testing::ExitedWithCode(6),
              test::internalErrorPattern("Not supposed."));
}

TEST(MachineBasicBlockAdditionsTest, LiveIns) {
  MIRFixture Fix(functionMIR("  bb.0:\n    liveins: $r1\n    RTS\n"));
  MachineBasicBlock &MBB = Fix.block(0);
  unsigned NumRegs = Fix.TRI().getNumRegs();
  BitVector Live(NumRegs);
  for (unsigned Reg : {Vekt::ACC, Vekt::A0, Vekt::VP0, Vekt::R3, Vekt::R0,
                       Vekt::FLAGS})
    Live.set(Reg);
  BitVector Expected(NumRegs);
  for (unsigned Reg : {Vekt::A0, Vekt::VP0, Vekt::R3, Vekt::FLAGS})
    Expected.set(Reg);
  // The accumulator's super-register is live; R0 is reserved.
  EXPECT_EQ(Expected, computeLiveIns(MBB, Live));

  EXPECT_EXIT(test::runWithErrorText([&] { setLiveIns(MBB, Live); }),
              testing::ExitedWithCode(6),
              test::internalErrorPattern("Not supposed."));
  MBB.clearLiveIns();
  setLiveIns(MBB, Live);
  std::vector<unsigned> LiveIns;
  for (const auto &LI : MBB.liveins())
    LiveIns.push_back(LI.PhysReg);
  std::vector<unsigned> Ascending;
  for (unsigned Reg : Expected.set_bits())
    Ascending.push_back(Reg);
  EXPECT_EQ(Ascending, LiveIns);
}

TEST(MachineBasicBlockAdditionsTest, DebugLocationForInsertion) {
  MIRFixture Fix(functionMIR(R"(  bb.0:
    DBG_VALUE @x.desc, $r1, 0
    NOP
    NOP
    DBG_VALUE @x.desc, $r1, 0
    DBG_VALUE @x.desc, $r2, 0
  bb.1:
)"));
  MachineBasicBlock &MBB = Fix.block(0);
  for (unsigned I = 0; I < 5; ++I)
    Fix.instr(0, I).setDebugLoc(Fix.line(I + 1));
  auto At = [&](unsigned I) {
    return std::next(MBB.begin(), I);
  };
  // Before a real instruction: its location.
  EXPECT_EQ(Fix.line(2), findDebugLoc(MBB, At(1)));
  // Before a leading debug value: none.
  EXPECT_EQ(DebugLoc(), findDebugLoc(MBB, At(0)));
  // After a real instruction, before debug values: that instruction's.
  EXPECT_EQ(Fix.line(3), findDebugLoc(MBB, At(3)));
  // At the end after a debug value: none; in an empty block: none.
  EXPECT_EQ(DebugLoc(), findDebugLoc(MBB, MBB.end()));
  EXPECT_EQ(DebugLoc(), findDebugLoc(Fix.block(1), Fix.block(1).end()));
  Fix.instr(0, 4).eraseFromParent();
  Fix.instr(0, 3).eraseFromParent();
  EXPECT_EQ(Fix.line(3), findDebugLoc(MBB, MBB.end()));

  MIRFixture Two(functionMIR(R"(  bb.0:
    DBG_VALUE @x.desc, $r1, 0
    DBG_VALUE @x.desc, $r2, 0
    NOP
)"));
  EXPECT_EXIT(test::runWithErrorText([&] {
                findDebugLoc(Two.block(0), std::next(Two.block(0).begin()));
              }),
              testing::ExitedWithCode(6),
              test::internalErrorPattern(
                  "Don't insert an instruction between DebugValues."));
}

TEST(MachineBasicBlockAdditionsTest, EraseDebugValuesOfRegister) {
  MIRFixture Fix(functionMIR(R"(  bb.0:
    liveins: $a0, $r1
    DBG_VALUE @x.desc, $r1, 0
    DBG_VALUE @x.desc, $a0, 0
    DBG_VALUE @x.desc, $r2, 0, $r1, 4
    $r2 = MOV_L_R_R $r1
    DBG_VALUE @x.desc, $r1, 0
    RTS
)"));
  MachineBasicBlock &MBB = Fix.block(0);
  // The last DBG_VALUE lies outside the range; the move is no debug value.
  eraseDebugValuesReferencing(MBB, Vekt::R1, MBB.begin(),
                              std::next(MBB.begin(), 4));
  // A register overlapping the one asked for counts.
  eraseDebugValuesReferencing(MBB, Vekt::ACC, MBB.begin(), MBB.end());
  EXPECT_EQ("MOV_L_R_R $r2, $r1; DBG_VALUE @x.desc, $r1, 0; RTS",
            Fix.print(MBB));
}

/// bb.3 is entered from bb.0 (a branch), bb.1 (a branch) and bb.2 (a
/// branch, or a fall-through when \p FallThrough).
std::string diamond(bool FallThrough) {
  return functionMIR(std::string(R"(  bb.0:
    successors: %bb.4, %bb.3
    liveins: $r1
    %0:gpregs = COPY $r1
    CMP_R_R %0, %0, implicit-def $flags
    BEQ_Lbl %bb.4, implicit $flags
    BRA_Lbl %bb.3
  bb.1:
    successors: %bb.3
    %1:gpregs = COPY %0
    BRA_Lbl %bb.3
  bb.2:
    successors: %bb.3
    %2:gpregs = COPY %0
)") + (FallThrough ? "" : "    BRA_Lbl %bb.3\n") + R"(  bb.3:
    successors: %bb.4
    %3:gpregs = PHI %0, %bb.0, %1, %bb.1, %2, %bb.2
    BRA_Lbl %bb.4
  bb.4:
    RTS
)");
}

TEST(MachineBasicBlockAdditionsTest, SplitEntryRefusals) {
  MIRFixture Fix(diamond(true));
  MachineBasicBlock &Join = Fix.block(3);
  // The layout predecessor bb.2 falls through and is not moved.
  SmallPtrSet<MachineBasicBlock *, 8> Preds{&Fix.block(0)};
  EXPECT_EQ(nullptr, splitEntryFor(Join, Preds));
  EXPECT_EQ(5u, Fix.MF().size());

  for (auto Set : std::vector<SmallPtrSet<MachineBasicBlock *, 8>>{
           {}, {&Fix.block(0), &Fix.block(1), &Fix.block(2)}})
    EXPECT_EXIT(test::runWithErrorText([&] { splitEntryFor(Join, Set); }),
                testing::ExitedWithCode(6),
                test::internalErrorPattern("Not supposed."));
}

TEST(MachineBasicBlockAdditionsTest, SplitEntryForOnePredecessor) {
  MIRFixture Fix(diamond(false));
  MachineBasicBlock &Join = Fix.block(3);
  Join.addLiveIn(Vekt::FLAGS);
  SmallPtrSet<MachineBasicBlock *, 8> Preds{&Fix.block(1)};
  MachineBasicBlock *New = splitEntryFor(Join, Preds);
  ASSERT_NE(nullptr, New);
  EXPECT_EQ(&Join, &*std::next(New->getIterator()));
  EXPECT_EQ(std::vector<MachineBasicBlock *>{&Join},
            std::vector<MachineBasicBlock *>(New->succ_begin(),
                                             New->succ_end()));
  EXPECT_TRUE(New->isLiveIn(Vekt::FLAGS));
  EXPECT_TRUE(Fix.block(1).isSuccessor(New));
  EXPECT_FALSE(Fix.block(1).isSuccessor(&Join));
  EXPECT_EQ(New, Fix.block(1).back().getOperand(0).getMBB());
  EXPECT_TRUE(New->empty());
  // Only the block operand of the moved predecessor changes.
  std::string B = "%bb." + std::to_string(New->getNumber());
  EXPECT_EQ("PHI %3:gpregs, %0:gpregs, %bb.0, %1:gpregs, " + B +
                ", %2:gpregs, %bb.2; BRA_Lbl %bb.4",
            Fix.print(Join));
}

TEST(MachineBasicBlockAdditionsTest, SplitEntryForTwoPredecessors) {
  MIRFixture Fix(diamond(false));
  MachineBasicBlock &Join = Fix.block(3);
  SmallPtrSet<MachineBasicBlock *, 8> Preds{&Fix.block(1), &Fix.block(2)};
  MachineBasicBlock *New = splitEntryFor(Join, Preds);
  ASSERT_NE(nullptr, New);
  std::string B = "%bb." + std::to_string(New->getNumber());
  EXPECT_EQ("PHI %4:gpregs, %1:gpregs, %bb.1, %2:gpregs, %bb.2",
            Fix.print(*New));
  EXPECT_EQ("PHI %3:gpregs, %0:gpregs, %bb.0, %4:gpregs, " + B +
                "; BRA_Lbl %bb.4",
            Fix.print(Join));
  EXPECT_EQ(2u, Join.pred_size());
}

} // namespace
} // namespace velmor
