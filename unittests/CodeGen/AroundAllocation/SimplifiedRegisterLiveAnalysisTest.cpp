//===- SimplifiedRegisterLiveAnalysisTest.cpp - Block-local liveness ------===//

#include "../MachineIR/MIRFixture.h"

#include "ErrorText.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "velmor/CodeGen/AroundAllocation/SimplifiedRegisterLiveAnalysis.h"

#include "gtest/gtest.h"

#include <string>

using namespace llvm;
namespace velmor {
namespace {
using test::functionMIR;
using test::MIRFixture;

/// One character per instruction of block \p Block: 'L' live, '.' not.
std::string liveMap(MIRFixture &Fix, SimplifiedRegisterLiveAnalysis &A,
                    unsigned Block) {
  std::string Map;
  for (const MachineInstr &MI : Fix.block(Block))
    Map += A.isLiveAt(&MI) ? 'L' : '.';
  return Map;
}

TEST(SimplifiedRegisterLiveAnalysisTest, BlockLocalRanges) {
  MIRFixture Fix(functionMIR(R"(  bb.0:
    successors: %bb.1
    liveins: $r1, $r2
    $r3 = MOV_L_U4_R 1
    CMP_R_R $r1, $r2, implicit-def $flags
    $r3 = MOV_L_U4_R 2
    DBG_VALUE @x.desc, $r1, 0
    $r4 = MOV_L_U4_R 3
    $r5 = SCEQ_L_R implicit $flags
    $r6 = MOV_L_U4_R 4
    CMP_R_R $r1, $r2, implicit-def $flags
  bb.1:
    liveins: $flags, $r1, $r2
    $r3 = SCEQ_L_R implicit $flags
    $r4 = MOV_L_U4_R 1
    $r1 = ADD_R_R $r2, $r1(tied-def 0), implicit-def $flags, implicit $flags
    $r5 = SCEQ_L_R implicit $flags
    CMP_R_R $r1, $r2, implicit-def $flags
    RTS
)"));
  SimplifiedRegisterLiveAnalysis A(Vekt::FLAGS, Fix.TRI());
  // Written by the second instruction, read by the sixth; the debug value
  // inside the range is not live; the last writer is read only later.
  EXPECT_EQ(".LL.LL..", liveMap(Fix, A, 0));
  // Read by the first instruction with no writer before; the addition
  // reads and writes and keeps the range open above it.
  EXPECT_EQ("LLLL.", liveMap(Fix, A, 1).substr(0, 5));
  EXPECT_EQ('.', liveMap(Fix, A, 1)[5]);
  // Instructions of another block are no members.
  EXPECT_FALSE(A.isLiveAt(&Fix.instr(0, 1), &Fix.block(1)));
}

TEST(SimplifiedRegisterLiveAnalysisTest, SuperRegisters) {
  MIRFixture Fix(functionMIR(R"(  bb.0:
    $vp0_vp1 = IMPLICIT_DEF
    $r1 = MOV_L_U4_R 1
    $vp2_vp3 = COPY $vp0_vp1
    RTS
)"));
  SimplifiedRegisterLiveAnalysis A(Vekt::VP1, Fix.TRI());
  EXPECT_EQ("LLL.", liveMap(Fix, A, 0));
}

TEST(SimplifiedRegisterLiveAnalysisTest, NullBlock) {
  MIRFixture Fix(functionMIR("  bb.0:\n    RTS\n"));
  SimplifiedRegisterLiveAnalysis A(Vekt::FLAGS, Fix.TRI());
  EXPECT_EXIT(test::runWithErrorText([&] { A.createLiveRangeOfMBB(nullptr); }),
              testing::ExitedWithCode(6),
              test::internalErrorPattern("MachineBasicBlock is null."));
}

} // namespace
} // namespace velmor
