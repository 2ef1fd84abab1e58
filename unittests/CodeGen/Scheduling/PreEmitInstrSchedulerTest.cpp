//===- PreEmitInstrSchedulerTest.cpp - Before emission --------------------===//

#include "../MachineIR/MIRFixture.h"

#include "velmor/CodeGen/MachineIR/MachineInstrDependencySet.h"
#include "velmor/CodeGen/Scheduling/PreEmitInstrScheduler.h"

#include "MCTargetDesc/VektMCTargetDesc.h"

#include "llvm/CodeGen/TargetSubtargetInfo.h"

#include "gtest/gtest.h"

using namespace llvm;
using namespace velmor;
using velmor::test::functionMIR;
using velmor::test::MIRFixture;

namespace {

/// Every def delivers after 2 cycles.
class LengthScheduler : public PreEmitInstrScheduler {
public:
  static char ID;
  LengthScheduler()
      : PreEmitInstrScheduler(ID, 10, 0, velmor::Vekt::NUM_TARGET_REGS - 1) {}

  /// The critical-path lengths of the instructions of \p MBB.
  std::vector<unsigned> lengths(MachineFunction &MF, MachineBasicBlock &MBB) {
    TM = &MF.getTarget();
    TII = MF.getSubtarget().getInstrInfo();
    TRI = MF.getSubtarget().getRegisterInfo();
    MachineInstrDependencySet Set(MF, nullptr, nullptr);
    DependencySet = &Set;
    UnscheduledInstrs.clear();
    for (MachineInstr &MI : MBB)
      UnscheduledInstrs.push_back(&MI);
    calculateCriticalPathLength();
    DependencySet = nullptr;
    std::vector<unsigned> Lengths;
    for (MachineInstr &MI : MBB)
      Lengths.push_back(criticalPathLength(&MI));
    return Lengths;
  }

private:
  unsigned latency(const MachineOperand &) const override { return 2; }
  void planInstrOrdering(MachineBasicBlock *) override {}
  bool machineInstrResourcesAvailable(const MachineInstr *) const override {
    return true;
  }
};

char LengthScheduler::ID = 0;

TEST(PreEmitInstrSchedulerTest, CriticalPathLengths) {
  // A chain a -> b -> c of 2-cycle results; a reader whose register no one
  // writes later; an instruction with only a dead def.
  MIRFixture Fix(functionMIR(R"(  bb.0:
    liveins: $r1
    $r2 = MOV_L_R_R $r1
    $r3 = MOV_L_R_R $r2
    $r4 = MOV_L_R_R $r3
    dead $r5 = MOV_L_R_R $r1
    dead $r6 = MOV_L_U4_R 5
)"));
  LengthScheduler S;
  EXPECT_EQ((std::vector<unsigned>{6, 4, 2, 1, 0}),
            S.lengths(Fix.MF(), Fix.block(0)));
}

TEST(PreEmitInstrSchedulerTest, MemoryDependencies) {
  // Two stores to the same word: the first waits for the second, unless
  // memory dependencies are not searched.
  MIRFixture Fix(functionMIR(R"(  bb.0:
    liveins: $r1, $r2
    MOV_L_R_Mr $r1, $r2 :: (store (s32) into @g)
    MOV_L_R_Mr $r1, $r2 :: (store (s32) into @g)
)"));
  struct {
    unsigned Range;
    std::vector<unsigned> Lengths;
  } Cases[] = {{48, {2, 1}}, {0, {1, 1}}};
  unsigned Saved = PreEmitMemoryDependencySearchRange;
  for (auto &C : Cases) {
    PreEmitMemoryDependencySearchRange = C.Range;
    LengthScheduler S;
    EXPECT_EQ(C.Lengths, S.lengths(Fix.MF(), Fix.block(0))) << C.Range;
  }
  PreEmitMemoryDependencySearchRange = Saved;
}

} // namespace
