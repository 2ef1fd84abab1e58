//===- PreRegAllocInstrSchedulerTest.cpp - Scheduler before allocation ----===//

#include "../MachineIR/MIRFixture.h"

#include "velmor/CodeGen/MachineIR/MachineInstrDependencySet.h"
#include "velmor/CodeGen/Scheduling/PreRegAllocInstrScheduler.h"

#include "MCTargetDesc/VektMCTargetDesc.h"

#include "llvm/CodeGen/MachineDominators.h"
#include "llvm/CodeGen/MachineLoopInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"

#include "gtest/gtest.h"

using namespace llvm;
using namespace velmor;
using velmor::test::functionMIR;
using velmor::test::MIRFixture;

namespace {

/// A scheduler whose resource test refuses every instruction.
class RefusingScheduler : public PreRegAllocInstrScheduler {
public:
  static char ID;
  RefusingScheduler() : PreRegAllocInstrScheduler(ID) {}

  /// Schedules every block of \p MF as the pass would.
  void run(MachineFunction &MF) {
    MachineDominatorTree DT;
    DT.calculate(MF);
    MachineLoopInfo Loops;
    Loops.calculate(DT);
    TM = &MF.getTarget();
    TII = MF.getSubtarget().getInstrInfo();
    TRI = MF.getSubtarget().getRegisterInfo();
    addRegisterPressureInfo(&velmor::Vekt::GPRegsRegClass, TRI);
    enterFunction(MF, &Loops);
    MachineInstrDependencySet Set(MF, nullptr, &MF.getRegInfo());
    DependencySet = &Set;
    for (MachineBasicBlock &MBB : MF)
      runOnMachineBasicBlock(&MBB);
    DependencySet = nullptr;
  }

private:
  unsigned getIssue(const MachineInstr *) const override { return 1; }
  unsigned getLatency(const MachineInstr *) const override { return 1; }
  unsigned getMaxInstrCompletionClocks() const override { return 2; }
  bool machineInstrResourcesAvailable(const MachineInstr *) const override {
    return false;
  }
};

char RefusingScheduler::ID = 0;

TEST(PreRegAllocInstrSchedulerTest, RefusedInstructionsStillGetScheduled) {
  // Nothing is ever a candidate: each first instruction is scheduled once it
  // has waited longer than any instruction takes, so the order stays.
  MIRFixture Fix(functionMIR(R"(  bb.0:
    liveins: $r1
    %0:gpregs = COPY $r1
    %1:gpregs = ADD_R_R_R %0, %0, implicit-def dead $flags
    %2:gpregs = MOV_L_Mr_R %0 :: (load (s32))
    %3:gpregs = ADD_R_R_R %1, %2, implicit-def dead $flags
    $r1 = COPY %3
    RTS implicit $r1
)"));
  std::string Before = Fix.print(Fix.block(0));
  RefusingScheduler S;
  S.run(Fix.MF());
  EXPECT_EQ(Before, Fix.print(Fix.block(0)));
}

} // namespace
