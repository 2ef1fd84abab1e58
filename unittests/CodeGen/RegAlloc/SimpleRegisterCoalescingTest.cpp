//===- SimpleRegisterCoalescingTest.cpp - Spill weights after coalescing --===//

#include "../MachineIR/MIRFixture.h"
#include "MCTargetDesc/VektMCTargetDesc.h"

#include "velmor/CodeGen/RegAlloc/LiveIntervalAnalysis.h"
#include "velmor/CodeGen/RegAlloc/SimpleRegisterCoalescing.h"

#include "llvm/CodeGen/MachineDominators.h"
#include "llvm/CodeGen/MachineLoopInfo.h"

#include "gtest/gtest.h"

#include <cmath>

using namespace llvm;
namespace velmor {
namespace {
using test::functionMIR;
using test::MIRFixture;

unsigned vreg(unsigned Index) { return Register::index2VirtReg(Index); }

TEST(SimpleRegisterCoalescingTest, SpillWeights) {
  // bb.0 [0,7], bb.1 [8,19] at loop depth 1, bb.2 [20,27].
  MIRFixture Fix(functionMIR(R"(  bb.0:
    successors: %bb.1
    liveins: $r1
    %0:gpregs = COPY $r1
    %1:gpregs = COPY killed $r1
  bb.1:
    successors: %bb.1, %bb.2
    %1:gpregs = ADD_R_R %1, %0(tied-def 0), implicit-def dead $flags
    CMP_R_R %1, %1, implicit-def $flags
    BEQ_Lbl %bb.1, implicit killed $flags
  bb.2:
    %2:gpregs = COPY %0
    $r1 = COPY %1
    RTS implicit $r1
)"));
  MachineFunction &MF = Fix.MF();
  MachineDominatorTree DT(MF);
  MachineLoopInfo Loops;
  Loops.calculate(DT);
  LiveIntervals LIs;
  LIs.analyze(MF);
  SimpleRegisterCoalescing Coalescer;
  Coalescer.coalesce(MF, LIs, Loops);

  // %0 holds R1's value until R1 is written again and becomes R1; %2,
  // copied from it, becomes R1 too.
  EXPECT_FALSE(LIs.hasInterval(vreg(0)));
  EXPECT_FALSE(LIs.hasInterval(vreg(2)));
  // %1 changes while R1 still holds the argument, so it stays, with R1 as
  // its preference. Each instruction adds 10 to the power of its loop
  // depth, once however many operands name the register; the preference
  // raises the weight by 1%; the sum is divided by the interval's length in
  // indexes.
  LiveInterval &LI1 = LIs.getInterval(vreg(1));
  EXPECT_EQ(unsigned(Vekt::R1), LI1.preference);
  EXPECT_FLOAT_EQ((1 + 10 + 10 + 1) * 1.01f / float(LI1.getSize()),
                  LI1.weight);
}

} // namespace
} // namespace velmor
