//===- TemporarilyKillDeadMarkerTest.cpp - Kill and dead flags in a scope -===//

#include "../MachineIR/MIRFixture.h"

#include "velmor/CodeGen/AroundAllocation/TemporarilyKillDeadMarker.h"

#include "gtest/gtest.h"

using namespace llvm;
namespace velmor {
namespace {
using test::functionMIR;
using test::MIRFixture;

TEST(TemporarilyKillDeadMarkerTest, MarksForTheScopeOnly) {
  // Flags given beforehand go as well; those of the reserved stack pointer
  // $r0 stay, and so does a $noreg operand.
  MIRFixture Fix(functionMIR(R"(  bb.0:
    liveins: $r1, $r2
    %0:gpregs = COPY killed $r1
    %1:gpregs = ADD_R_R %0, %0(tied-def 0), implicit-def dead $flags
    %2:gpregs = COPY %1
    $r0 = SUB_U4_R 4, killed $r0, implicit-def dead $flags
    $r1 = COPY %2
    $r3 = COPY $noreg
    RTS implicit $r1
)"));
  MachineBasicBlock &MBB = Fix.block(0);
  {
    TemporarilyKillDeadMarker Marker(Fix.MF());
    EXPECT_EQ("COPY %0:gpregs, killed $r1; ADD_R_R %1:gpregs, killed "
              "%0:gpregs, %0:gpregs(tied-def 0), implicit-def dead $flags; "
              "COPY %2:gpregs, killed %1:gpregs; SUB_U4_R $r0, 4, killed "
              "$r0(tied-def 0), implicit-def dead $flags; COPY $r1, killed "
              "%2:gpregs; COPY dead $r3, $noreg; RTS implicit killed $r1",
              Fix.print(MBB));
  }
  EXPECT_EQ("COPY %0:gpregs, $r1; ADD_R_R %1:gpregs, %0:gpregs, "
            "%0:gpregs(tied-def 0), implicit-def $flags; COPY %2:gpregs, "
            "%1:gpregs; SUB_U4_R $r0, 4, killed $r0(tied-def 0), "
            "implicit-def $flags; COPY $r1, %2:gpregs; COPY $r3, $noreg; "
            "RTS implicit $r1",
            Fix.print(MBB));
}

TEST(TemporarilyKillDeadMarkerTest, EmptyFunction) {
  MIRFixture Fix(functionMIR(R"(  bb.0:
)"));
  { TemporarilyKillDeadMarker Marker(Fix.MF()); }
  EXPECT_TRUE(Fix.block(0).empty());
}

} // namespace
} // namespace velmor
