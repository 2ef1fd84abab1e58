//===- MachineInstrSchedulerTest.cpp - Common base of the list schedulers -===//

#include "../MachineIR/MIRFixture.h"

#include "velmor/CodeGen/Scheduling/MachineInstrScheduler.h"

#include "ErrorText.h"

#include "llvm/CodeGen/TargetSubtargetInfo.h"

#include "gtest/gtest.h"

using namespace llvm;
using namespace velmor;
using velmor::test::functionMIR;
using velmor::test::internalErrorPattern;
using velmor::test::MIRFixture;
using velmor::test::runWithErrorText;

namespace {

/// Schedules in the order a test gives.
class OrderedScheduler : public MachineInstrScheduler {
public:
  static char ID;
  explicit OrderedScheduler(MachineFunction &MF) : MachineInstrScheduler(ID) {
    TII = MF.getSubtarget().getInstrInfo();
    TRI = MF.getSubtarget().getRegisterInfo();
  }

  /// Plans \p MBB as the instructions of \p Order (indexes into the
  /// block), then rebuilds it.
  void run(MachineBasicBlock &MBB, ArrayRef<unsigned> Order) {
    std::vector<MachineInstr *> Initial;
    for (MachineInstr &MI : MBB)
      Initial.push_back(&MI);
    ScheduledInstrs.clear();
    UnscheduledInstrs.assign(Initial);
    for (unsigned I : Order)
      scheduleInstr(Initial[I]);
    reorderInstrs(&MBB);
  }

private:
  unsigned latency(const MachineOperand &) const override { return 1; }
  void planInstrOrdering(MachineBasicBlock *) override {}
  void scheduleDebugValues(const MachineInstr *) override {}
  void separateDebugValues() override {}
};

char OrderedScheduler::ID = 0;

const char *const Block = R"(  bb.0:
    liveins: $r1
    %0:gpregs = COPY $r1
    %1:gpregs = MOV_L_R_R %0
    %2:gpregs = MOV_L_R_R killed %0
    $r1 = ADD_R_R_R killed %1, killed %2, implicit-def dead $flags
    RTS implicit $r1
)";

TEST(MachineInstrSchedulerTest, KillsFollowTheLastReader) {
  struct {
    std::vector<unsigned> Order;
    const char *Expected;
  } Cases[] = {
      // The killing reader goes first: the kill moves to the other reader,
      // which keeps it when it is scheduled in turn.
      {{0, 2, 1, 3, 4},
       "COPY %0:gpregs, $r1; MOV_L_R_R %2:gpregs, %0:gpregs; MOV_L_R_R "
       "%1:gpregs, killed %0:gpregs; ADD_R_R_R $r1, killed %1:gpregs, killed "
       "%2:gpregs, implicit-def dead $flags; RTS implicit $r1"},
      // Scheduled after every other reader: the kill stays.
      {{0, 1, 2, 3, 4},
       "COPY %0:gpregs, $r1; MOV_L_R_R %1:gpregs, %0:gpregs; MOV_L_R_R "
       "%2:gpregs, killed %0:gpregs; ADD_R_R_R $r1, killed %1:gpregs, killed "
       "%2:gpregs, implicit-def dead $flags; RTS implicit $r1"},
  };
  for (auto &C : Cases) {
    MIRFixture Fix(functionMIR(Block));
    OrderedScheduler S(Fix.MF());
    S.run(Fix.block(0), C.Order);
    EXPECT_EQ(C.Expected, Fix.print(Fix.block(0)));
  }
}

TEST(MachineInstrSchedulerTest, Rebuilding) {
  MIRFixture Fix(functionMIR(std::string(Block) + "  bb.1:\n"));
  OrderedScheduler S(Fix.MF());
  // An empty block stays empty.
  S.run(Fix.block(1), {});
  EXPECT_TRUE(Fix.block(1).empty());
  // A plan that leaves an instruction out is a planning error.
  EXPECT_EXIT(runWithErrorText([&] {
                S.run(Fix.block(0), {0, 1, 2, 3});
              }),
              testing::ExitedWithCode(6),
              internalErrorPattern("Dropped instrs?"));
}

} // namespace
