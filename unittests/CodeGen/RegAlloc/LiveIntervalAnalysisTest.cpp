//===- LiveIntervalAnalysisTest.cpp - Index-based live intervals ----------===//

#include "../MachineIR/MIRFixture.h"
#include "ErrorText.h"
#include "MCTargetDesc/VektMCTargetDesc.h"

#include "velmor/CodeGen/RegAlloc/LiveIntervalAnalysis.h"
#include "velmor/CodeGen/RegAlloc/VirtRegMap.h"

#include "llvm/CodeGen/MachineDominators.h"
#include "llvm/CodeGen/MachineLoopInfo.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/Support/raw_ostream.h"

#include "gtest/gtest.h"

#include <cmath>

using namespace llvm;
namespace velmor {
namespace {
using test::functionMIR;
using test::MIRFixture;

/// The live intervals of function f of a fixture.
struct Analysed {
  MachineDominatorTree DT;
  MachineLoopInfo Loops;
  LiveIntervals LIs;

  explicit Analysed(MachineFunction &MF) : DT(MF) {
    Loops.calculate(DT);
    LIs.analyze(MF);
  }
  std::string ranges(unsigned Reg) {
    std::string S;
    raw_string_ostream OS(S);
    for (const LiveRange &R : LIs.getInterval(Reg))
      OS << '[' << R.start << ',' << R.end << ')';
    return OS.str();
  }
};

unsigned vreg(unsigned Index) { return Register::index2VirtReg(Index); }

const char *const StraightLine = R"(  bb.0:
    successors: %bb.1
    liveins: $r1, $r2
    %0:gpregs = COPY $r1
    %1:gpregs = COPY $r2
    %2:gpregs = ADD_R_R %0, %1(tied-def 0), implicit-def dead $flags
  bb.1:
    successors: %bb.2
  bb.2:
    $r1 = COPY %2
    RTS implicit $r1
)";

TEST(LiveIntervalAnalysisTest, IndexesAndRanges) {
  MIRFixture Fix(functionMIR(StraightLine));
  Analysed A(Fix.MF());
  LiveIntervals &LIs = A.LIs;
  // Base indexes 0, 4, 8 in bb.0; the empty bb.1 owns 12; bb.2 starts at 16.
  EXPECT_EQ(8u, LIs.getInstructionIndex(&Fix.instr(0, 2)));
  EXPECT_EQ(&Fix.instr(2, 1), LIs.getInstructionFromIndex(21));
  EXPECT_EQ(nullptr, LIs.getInstructionFromIndex(12));
  EXPECT_EQ(11u, LIs.getMBBEndIdx(&Fix.block(0)));
  EXPECT_EQ(12u, LIs.getMBBStartIdx(&Fix.block(1)));
  EXPECT_EQ(15u, LIs.getMBBEndIdx(&Fix.block(1)));
  EXPECT_EQ(&Fix.block(1), LIs.getMBBFromIndex(13));
  EXPECT_EQ(&Fix.block(2), LIs.getMBBFromIndex(23));

  // A killing use ends a range at the def slot; a dead definition lives
  // for one slot; ranges of one value through blocks are one range.
  EXPECT_EQ("[2,10)", A.ranges(vreg(0)));
  EXPECT_EQ("[6,10)", A.ranges(vreg(1)));
  EXPECT_EQ("[10,18)", A.ranges(vreg(2)));
  EXPECT_EQ("[0,2)[18,22)", A.ranges(Vekt::R1));
  EXPECT_EQ("[0,6)", A.ranges(Vekt::R2));
  EXPECT_EQ("[10,11)", A.ranges(Vekt::FLAGS));
  EXPECT_FALSE(LIs.hasInterval(Vekt::R3));
  EXPECT_TRUE(LIs.getInterval(vreg(0)).killedAt(8));
  EXPECT_FALSE(LIs.getInterval(vreg(2)).killedAt(8));

  // Physical intervals cannot be spilled; the copy is the value's definer.
  EXPECT_TRUE(std::isinf(LIs.getInterval(Vekt::R1).weight));
  LiveInterval &LI0 = LIs.getInterval(vreg(0));
  ASSERT_EQ(1u, LI0.getNumValNums());
  EXPECT_EQ(&Fix.instr(0, 0), LI0.getValNumInfo(0)->copy);
  EXPECT_EQ(2u, LI0.getValNumInfo(0)->def);
  EXPECT_EQ(nullptr, LIs.getInterval(vreg(2)).getValNumInfo(0)->copy);
}

TEST(LiveIntervalAnalysisTest, LoopsCallsAndSeveralDefinitions) {
  // %1 is defined twice and lives around the loop; the call clobbers the
  // caller-saved registers with dead definitions.
  MIRFixture Fix(functionMIR(R"(  bb.0:
    successors: %bb.1
    liveins: $r1
    %0:gpregs = COPY $r1
    %1:gpregs = COPY $r1
  bb.1:
    successors: %bb.1, %bb.2
    %1:gpregs = ADD_R_R %1, %0(tied-def 0), implicit-def dead $flags
    CMP_R_R %1, %0, implicit-def $flags
    BEQ_Lbl %bb.1, implicit killed $flags
  bb.2:
    BSR_Lbl @f, implicit-def $r1, implicit-def $r2, implicit-def $r3, implicit-def $r4, implicit-def $r5, implicit-def $r14, implicit-def $r15, implicit-def $a0, implicit-def $a1, implicit-def $flags
    $r1 = COPY %1
    RTS implicit $r1
)"));
  Analysed A(Fix.MF());
  // bb.0 [0,7], bb.1 [8,19], bb.2 [20,31].
  EXPECT_EQ("[2,20)", A.ranges(vreg(0)));
  // Value by value: the copy, the value entering the loop and bb.2 (of
  // either definition), the sum.
  EXPECT_EQ("[6,8)[8,10)[10,20)[20,26)", A.ranges(vreg(1)));
  EXPECT_EQ("[0,6)[22,23)[26,30)", A.ranges(Vekt::R1));
  LiveInterval &LI1 = A.LIs.getInterval(vreg(1));
  EXPECT_EQ(3u, LI1.getNumValNums());
}

TEST(LiveIntervalAnalysisTest, SpillIntervalsAroundReferences) {
  MIRFixture Fix(functionMIR(StraightLine));
  Analysed A(Fix.MF());
  VirtRegMap VRM(Fix.MF());
  std::vector<LiveInterval *> Added =
      A.LIs.addIntervalsForSpills(A.LIs.getInterval(vreg(2)), VRM);
  // A definition keeps its register up to the store after it; a read needs
  // it from the reload before it. Both share the spilled register's slot.
  ASSERT_EQ(2u, Added.size());
  EXPECT_EQ("[10,11)", A.ranges(Added[0]->reg));
  EXPECT_EQ("[16,18)", A.ranges(Added[1]->reg));
  int Slot = VRM.getStackSlot(vreg(2));
  EXPECT_NE(int(VirtRegMap::NO_STACK_SLOT), Slot);
  for (LiveInterval *LI : Added) {
    EXPECT_EQ(Slot, VRM.getStackSlot(LI->reg));
    EXPECT_TRUE(std::isinf(LI->weight));
  }
  EXPECT_EQ(Added[0]->reg, Fix.instr(0, 2).getOperand(0).getReg());
  EXPECT_EQ(Added[1]->reg, Fix.instr(2, 0).getOperand(1).getReg());
}

TEST(LiveIntervalAnalysisTest, Errors) {
  MIRFixture Fix(functionMIR(StraightLine));
  Analysed A(Fix.MF());
  EXPECT_EXIT(test::runWithErrorText([&] { A.LIs.getMBBFromIndex(24); }),
              testing::ExitedWithCode(6),
              test::internalErrorPattern("index does not correspond to an MBB"));
  EXPECT_EXIT(test::runWithErrorText([&] {
                A.LIs.getOrCreateInterval(Vekt::R0);
              }),
              testing::ExitedWithCode(6),
              test::internalErrorPattern(
                  "Create an interval for an analysis target register only."));
}

} // namespace
} // namespace velmor
