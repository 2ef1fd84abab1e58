//===- LiveIntervalAdjustmentTest.cpp - Keeping liveness flags right ------===//

#include "MIRFixture.h"

#include "ErrorText.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "velmor/CodeGen/MachineIR/LiveIntervalAdjustment.h"

#include "llvm/CodeGen/MachineInstrBuilder.h"

#include "gtest/gtest.h"

#include <functional>

using namespace llvm;
namespace velmor {
namespace {
using test::functionMIR;
using test::MIRFixture;

std::vector<unsigned> liveIns(const MachineBasicBlock &MBB) {
  std::vector<unsigned> Regs;
  for (const auto &LI : MBB.liveins())
    Regs.push_back(LI.PhysReg);
  return Regs;
}

TEST(LiveIntervalAdjustmentTest, ShortenWithinBlock) {
  MIRFixture Fix(functionMIR(R"(  bb.0:
    liveins: $r1, $r2
    CMP_R_R $r2, $r1, implicit-def $flags
    DBG_VALUE @x.desc, $flags, 0
    BEQ_Lbl %bb.1, implicit killed $flags
  bb.1:
    RTS
)"));
  // The branch, last reader of FLAGS, goes: the comparison's definition
  // becomes dead and the debug value reading FLAGS is deleted.
  MachineInstr &Branch = Fix.instr(0, 2);
  shortenLiveInterval(&Branch, Vekt::FLAGS);
  Branch.eraseFromParent();
  EXPECT_EQ("CMP_R_R $r2, $r1, implicit-def dead $flags", Fix.print(Fix.block(0)));
}

TEST(LiveIntervalAdjustmentTest, ShortenToEarlierReader) {
  MIRFixture Fix(functionMIR(R"(  bb.0:
    liveins: $r1, $r2
    CMP_R_R $r2, $r1, implicit-def $flags
    $r3 = SCEQ_L_R implicit $flags
    $r4 = SCLT_L_R implicit killed $flags
    RTS implicit $r3, implicit $r4
)"));
  shortenLiveInterval(&Fix.instr(0, 2), Vekt::FLAGS);
  EXPECT_TRUE(Fix.instr(0, 1).killsRegister(Vekt::FLAGS));
  EXPECT_FALSE(Fix.instr(0, 0).registerDefIsDead(Vekt::FLAGS));
}

/// bb.0 defines FLAGS; bb.1 and bb.2 pass it on to bb.3, whose first
/// instruction reads it.
const char Chain[] = R"(  bb.0:
    successors: %bb.1
    liveins: $r1, $r2
    CMP_R_R $r2, $r1, implicit-def $flags
  bb.1:
    successors: %bb.2
    liveins: $flags
    NOP
  bb.2:
    successors: %bb.3
    liveins: $flags
    NOP
  bb.3:
    liveins: $flags
    $r3 = SCEQ_L_R implicit killed $flags
    RTS implicit $r3
)";

TEST(LiveIntervalAdjustmentTest, ShortenAcrossBlocks) {
  MIRFixture Fix(functionMIR(Chain));
  shortenLiveInterval(&Fix.instr(3, 0), Vekt::FLAGS);
  Fix.instr(3, 0).eraseFromParent();
  for (unsigned B = 1; B < 4; ++B)
    EXPECT_TRUE(liveIns(Fix.block(B)).empty()) << B;
  EXPECT_TRUE(Fix.instr(0, 0).registerDefIsDead(Vekt::FLAGS));
}

TEST(LiveIntervalAdjustmentTest, ExtendAcrossBlocks) {
  MIRFixture Fix(functionMIR(R"(  bb.0:
    successors: %bb.1
    liveins: $r1, $r2
    CMP_R_R $r2, $r1, implicit-def dead $flags
  bb.1:
    successors: %bb.2
    liveins: $r1
    NOP
  bb.2:
    liveins: $r1
    RTS implicit $r1
)"));
  // A new reader two blocks after the definition: the definition is no
  // longer dead and the blocks on the way get FLAGS as a live-in, sorted
  // among the others.
  MachineBasicBlock &Last = Fix.block(2);
  MachineInstr &Reader = *BuildMI(Last, Last.begin(), DebugLoc(),
                                  Fix.TII().get(Vekt::SCEQ_L_R), Vekt::R3);
  Reader.addRegisterKilled(Vekt::FLAGS, &Fix.TRI(), true);
  extendLiveInterval(&Reader, Vekt::FLAGS);
  EXPECT_FALSE(Fix.instr(0, 0).registerDefIsDead(Vekt::FLAGS));
  std::vector<unsigned> Expected{Vekt::R1, Vekt::FLAGS};
  llvm::sort(Expected);
  EXPECT_EQ(Expected, liveIns(Fix.block(1)));
  EXPECT_EQ(Expected, liveIns(Fix.block(2)));
}

TEST(LiveIntervalAdjustmentTest, ExtendKeepsLiveInsUnique) {
  // FLAGS already comes into bb.1 and nothing there ends it: the walk from
  // the new reader reaches the block start, where FLAGS must not be added
  // a second time.
  MIRFixture Fix(functionMIR(R"(  bb.0:
    successors: %bb.1
    liveins: $r1, $r2
    CMP_R_R $r2, $r1, implicit-def $flags
  bb.1:
    liveins: $flags, $r1
    NOP
    RTS implicit $r1
)"));
  MachineBasicBlock &MBB = Fix.block(1);
  MachineInstr &Reader =
      *BuildMI(MBB, std::next(MBB.begin()), DebugLoc(),
               Fix.TII().get(Vekt::SCEQ_L_R), Vekt::R3);
  extendLiveInterval(&Reader, Vekt::FLAGS);
  std::vector<unsigned> Expected{Vekt::R1, Vekt::FLAGS};
  llvm::sort(Expected);
  EXPECT_EQ(Expected, liveIns(MBB));
}

TEST(LiveIntervalAdjustmentTest, Errors) {
  static const struct {
    const char *Body;
    unsigned Block, Index, Reg;
    bool Shorten;
    const char *Text;
  } Cases[] = {
      {"  bb.0:\n    $r0 = MOV_L_R_R $r0\n    RTS\n", 0, 1, Vekt::R0, true,
       "Not supported."},
      {"  bb.0:\n    $r0 = MOV_L_R_R $r0\n    RTS\n", 0, 1, Vekt::R0, false,
       "Not supported."},
      // The definition is not dead where a new reader needs it.
      {"  bb.0:\n    liveins: $r1\n    CMP_R_R $r1, $r1, implicit-def "
       "$flags\n    RTS\n",
       0, 1, Vekt::FLAGS, false, "Not supposed."},
      // The range reaches the block start but the block lacks the live-in.
      {"  bb.0:\n    liveins: $r1\n    RTS implicit $r1\n", 0, 0, Vekt::R1,
       true, "Not a live in!"},
  };
  for (const auto &C : Cases)
    EXPECT_EXIT(test::runWithErrorText([&] {
                  MIRFixture Fix(functionMIR(C.Body));
                  MachineInstr &MI = Fix.instr(C.Block, C.Index);
                  if (C.Shorten) {
                    Fix.block(C.Block).removeLiveIn(C.Reg);
                    shortenLiveInterval(&MI, C.Reg);
                  } else {
                    extendLiveInterval(&MI, C.Reg);
                  }
                }),
                testing::ExitedWithCode(6), test::internalErrorPattern(C.Text))
        << C.Text;
}

TEST(LiveIntervalAdjustmentTest, RewriteDebugValuesInRange) {
  MIRFixture Fix(functionMIR(R"(  bb.0:
    liveins: $r1, $r2
    DBG_VALUE @x.desc, $r1, 0, $r2, 4
    DBG_VALUE @x.desc, $r2, 0
    DBG_VALUE @x.desc, $r2, 8
    RTS
)"));
  std::map<unsigned, std::vector<MachineInstr *>> Map{
      {4, {&Fix.instr(0, 0), &Fix.instr(0, 1)}}, {12, {&Fix.instr(0, 2)}}};
  rewriteDbgValuesInRange(4, 4, Vekt::R2, Vekt::R5, Map);
  EXPECT_EQ(2u, Map.size());
  rewriteDbgValuesInRange(0, 12, Vekt::R2, Vekt::R5, Map);
  EXPECT_EQ("DBG_VALUE @x.desc, $r1, 0, $r5, 4; DBG_VALUE @x.desc, $r5, 0; "
            "DBG_VALUE @x.desc, $r2, 8; RTS",
            Fix.print(Fix.block(0)));
  EXPECT_EQ(1u, Map.size());
  EXPECT_EQ(1u, Map.count(12));

  // Malformed operand lists (LLVM's verifier takes four-operand DBG_VALUEs
  // for its own layout, so these are built here rather than parsed).
  static const struct {
    std::function<void(MachineInstrBuilder &)> Ops;
    const char *Text;
  } Bad[] = {
      {[](MachineInstrBuilder &B) {
         B.addReg(Vekt::R2).addImm(0).addReg(Vekt::R2, RegState::Implicit);
       },
       "StackObjectOffsetAdjuster ran before RALinScan?"},
      {[](MachineInstrBuilder &B) {
         B.addReg(Vekt::R2).addImm(0).addReg(Vekt::R3);
       },
       "Invalid debug value operand."},
      {[](MachineInstrBuilder &B) {
         B.addReg(Vekt::R2).addReg(Vekt::R3);
       },
       "Invalid debug value operand."},
  };
  for (const auto &B : Bad)
    EXPECT_EXIT(test::runWithErrorText([&] {
                  MIRFixture One(functionMIR("  bb.0:\n    RTS\n"));
                  MachineInstrBuilder DV =
                      BuildMI(One.block(0), One.block(0).begin(), DebugLoc(),
                              One.TII().get(TargetOpcode::DBG_VALUE))
                          .addGlobalAddress(
                              One.module().getGlobalVariable("x.desc", true));
                  B.Ops(DV);
                  std::map<unsigned, std::vector<MachineInstr *>> M{{0, {DV}}};
                  rewriteDbgValuesInRange(0, 1, Vekt::R2, Vekt::R5, M);
                }),
                testing::ExitedWithCode(6), test::internalErrorPattern(B.Text))
        << B.Text;
}

} // namespace
} // namespace velmor
