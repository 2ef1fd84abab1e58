//===- TemporaryRegisterFinderTest.cpp - Scratch registers ----------------===//

#include "../MachineIR/MIRFixture.h"

#include "ErrorText.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "velmor/CodeGen/AroundAllocation/TemporaryRegisterFinder.h"

#include "llvm/CodeGen/MachineRegisterInfo.h"

#include "gtest/gtest.h"

using namespace llvm;
namespace velmor {
namespace {
using test::functionMIR;
using test::MIRFixture;

/// A finder whose candidates are given general registers.
class GeneralRegisterFinder : public TemporaryRegisterFinder {
public:
  GeneralRegisterFinder(MachineFunction &MF,
                        std::initializer_list<unsigned> Regs)
      : TemporaryRegisterFinder(MF) {
    CandidateClass = &Vekt::GPRegsRegClass;
    Candidates.insert(Regs);
  }
};

// $r1 dies at the first instruction, $r4 is written by the second, $r2 and
// $r3 are live across it.
const char *const Body = R"(  bb.0:
    liveins: $r1, $r2
    $r3 = MOV_L_R_R killed $r1
    $r4 = MOV_L_U4_R 1
    $r2 = ADD_R_R killed $r4, killed $r2(tied-def 0), implicit-def dead $flags
    RTS implicit $r2, implicit $r3
)";

TEST(TemporaryRegisterFinderTest, Scores) {
  MIRFixture Fix(functionMIR(Body));
  MachineInstr &Copy = Fix.instr(0, 0);
  MachineInstr &Load = Fix.instr(0, 1);
  GeneralRegisterFinder Finder(Fix.MF(), {Vekt::R1, Vekt::R4, Vekt::R5});

  // Nothing before the first instruction of a block.
  EXPECT_EQ(1u, Finder.EvaluateInputDependency(Vekt::R2, Copy));
  // Writing $r1 at the load orders it after the copy that read $r1 last.
  EXPECT_EQ(0u, Finder.EvaluateInputDependency(Vekt::R1, Load));
  EXPECT_EQ(1u, Finder.EvaluateInputDependency(Vekt::R5, Load));
  // The load itself writes $r4; nothing after it writes $r5.
  EXPECT_EQ(0u, Finder.EvaluateOutputDependency(Vekt::R4, Load));
  EXPECT_EQ(1u, Finder.EvaluateOutputDependency(Vekt::R5, Load));
  EXPECT_TRUE(Finder.DependsOn(Fix.instr(0, 2), Load));
  EXPECT_FALSE(Finder.DependsOn(Load, Copy));
  EXPECT_FALSE(Finder.DependsOn(Load, Load));
}

TEST(TemporaryRegisterFinderTest, BestScoreThenLowestNumber) {
  MIRFixture Fix(functionMIR(Body));
  MachineInstr &Load = Fix.instr(0, 1);
  // $r5 (score 2) wins over $r1 and $r4 (score 1) although numbered higher;
  // $r2 and $r3 are in use there.
  GeneralRegisterFinder Finder(Fix.MF(), {Vekt::R1, Vekt::R2, Vekt::R3,
                                          Vekt::R4, Vekt::R5, Vekt::R6});
  EXPECT_FALSE(Fix.MF().getRegInfo().isPhysRegUsed(Vekt::R5));
  EXPECT_EQ(unsigned(Vekt::R5), Finder.FindTemporaryReg(Load));
  EXPECT_TRUE(Fix.MF().getRegInfo().isPhysRegUsed(Vekt::R5));
  // Equal scores: the lower number.
  GeneralRegisterFinder Low(Fix.MF(), {Vekt::R1, Vekt::R4});
  EXPECT_EQ(unsigned(Vekt::R1), Low.FindTemporaryReg(Load));
}

TEST(TemporaryRegisterFinderTest, NoFreeCandidate) {
  MIRFixture Fix(functionMIR(Body));
  MachineInstr &Load = Fix.instr(0, 1);
  GeneralRegisterFinder Busy(Fix.MF(), {Vekt::R2, Vekt::R3});
  EXPECT_EXIT(test::runWithErrorText([&] { Busy.FindTemporaryReg(Load); }),
              testing::ExitedWithCode(6),
              test::internalErrorPattern("Could not find a temporary register"));
  GeneralRegisterFinder None(Fix.MF(), {});
  EXPECT_EXIT(test::runWithErrorText([&] { None.FindTemporaryReg(Load); }),
              testing::ExitedWithCode(6),
              test::internalErrorPattern("Could not find a temporary register"));
}

} // namespace
} // namespace velmor
