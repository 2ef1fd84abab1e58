//===- RegisterPressureInfoTest.cpp - Register pressure of one class ------===//

#include "../MachineIR/MIRFixture.h"

#include "velmor/CodeGen/Scheduling/RegisterPressureInfo.h"
#include "velmor/CodeGen/Scheduling/UnscheduledInstrList.h"

#include "MCTargetDesc/VektMCTargetDesc.h"

#include "llvm/CodeGen/MachineDominators.h"
#include "llvm/CodeGen/MachineLoopInfo.h"

#include "gtest/gtest.h"

using namespace llvm;
using namespace velmor;
using velmor::test::functionMIR;
using velmor::test::MIRFixture;

namespace {

/// Sets the two budget options for one test.
class BudgetOptions {
  int Extra = PreRegAllocExtraRegisterPressureBudget;
  int Min = PreRegAllocMinRegisterPressureBudget;

public:
  BudgetOptions(int NewExtra, int NewMin) {
    PreRegAllocExtraRegisterPressureBudget = NewExtra;
    PreRegAllocMinRegisterPressureBudget = NewMin;
  }
  ~BudgetOptions() {
    PreRegAllocExtraRegisterPressureBudget = Extra;
    PreRegAllocMinRegisterPressureBudget = Min;
  }
};

/// A tracker of \p RC entered into the function of \p Fix, with its loops.
struct Tracked {
  MachineDominatorTree DT;
  MachineLoopInfo Loops;
  RegisterPressureInfo Info;

  Tracked(MIRFixture &Fix, const TargetRegisterClass &RC)
      : Info(&RC, &Fix.TRI()) {
    DT.calculate(Fix.MF());
    Loops.calculate(DT);
    Info.enterFunction(Fix.MF(), &Loops);
  }

  std::vector<int> increases(const MachineBasicBlock &MBB) {
    std::vector<int> R;
    for (const MachineInstr &MI : MBB)
      R.push_back(Info.getRegisterPressureIncrease(&MI));
    return R;
  }
};

UnscheduledInstrList regionOf(MachineBasicBlock &MBB, unsigned From) {
  UnscheduledInstrList L;
  unsigned I = 0;
  for (MachineInstr &MI : MBB)
    if (I++ >= From)
      L.push_back(&MI);
  return L;
}

TEST(RegisterPressureInfoTest, CountingTheInitialOrder) {
  BudgetOptions Options(-1, 0);
  // A dead def adds nothing; $r1 read twice before a write is live-in once;
  // %0 read after its def is no live-in; the IMPLICIT_DEF value counts for
  // neither its def nor its kill.
  MIRFixture Fix(functionMIR(R"(  bb.0:
    liveins: $r1
    %0:gpregs = COPY $r1
    %1:gpregs = COPY killed %0
    %2:gpregs = IMPLICIT_DEF
    %3:gpregs = ADD_R_R_R %1, killed %2, implicit-def dead $flags
    dead %4:gpregs = COPY $r1
    $r1 = ADD_R_R_R killed %1, killed %3, implicit-def dead $flags
    RTS implicit $r1
)"));
  Tracked T(Fix, velmor::Vekt::GPRegsRegClass);
  EXPECT_FALSE(T.Info.enterBasicBlock(&Fix.block(0)));
  EXPECT_EQ((std::vector<int>{1, 0, 0, 1, 0, -1, 0}),
            T.increases(Fix.block(0)));
  EXPECT_EQ(1, T.Info.getCurrentPressure());
  EXPECT_EQ(3, T.Info.getBudget());
  EXPECT_EQ(0, T.Info.getMaxExtraBudget());
  T.Info.clear();

  // No register of the class: nothing counts and the budget is the minimum.
  RegisterPressureInfo VP(&velmor::Vekt::VPRegsRegClass, &Fix.TRI());
  VP.enterFunction(Fix.MF(), &T.Loops);
  VP.enterBasicBlock(&Fix.block(0));
  EXPECT_EQ(0, VP.getCurrentPressure());
  EXPECT_EQ(0, VP.getBudget());
  UnscheduledInstrList Region = regionOf(Fix.block(0), 0);
  for (const MachineInstr &MI : Fix.block(0)) {
    EXPECT_EQ(0, VP.getRegisterPressureIncrease(&MI));
    EXPECT_TRUE(VP.isRegisterPressureWithinBudgetOfBasicBlock(&MI, Region));
  }
}

TEST(RegisterPressureInfoTest, PairsCountTwo) {
  BudgetOptions Options(-1, 0);
  // %5 is read before any write: live-in, as a pair.
  MIRFixture Fix(functionMIR(R"(  bb.0:
    %0:vpregpairs = COPY $noreg
    %1:vpregs = COPY killed %0.sub_vlo
    %2:vpregs = COPY %5.sub_vhi
    %5:vpregpairs = COPY $noreg
    RTS
)"));
  Tracked T(Fix, velmor::Vekt::VPRegsRegClass);
  T.Info.enterBasicBlock(&Fix.block(0));
  EXPECT_EQ((std::vector<int>{2, -1, 1, 2, 0}), T.increases(Fix.block(0)));
  EXPECT_EQ(2, T.Info.getCurrentPressure());
}

TEST(RegisterPressureInfoTest, DerivedExtraBudget) {
  // Against 12 allocatable registers: budget, largest extra budget, whether
  // the block is under pressure.
  struct {
    int Budget, MaxExtra;
    bool UnderPressure;
  } Cases[] = {{10, 2, false}, {12, 1, true}, {3, 4, false}};
  for (auto &C : Cases) {
    int Max = RegisterPressureInfo::deriveMaxExtraBudget(12, C.Budget);
    EXPECT_EQ(C.MaxExtra, Max) << C.Budget;
    EXPECT_EQ(C.UnderPressure, 12 < C.Budget + Max) << C.Budget;
  }
}

const char *const Loops = R"(  bb.0:
    successors: %bb.1
    liveins: $r1, $r2
  bb.1:
    successors: %bb.2
    liveins: $r1, $r2
    %0:gpregs = COPY $r1
  bb.2:
    successors: %bb.2, %bb.3
    liveins: $r1, $r2
    %1:gpregs = COPY $r1
    %2:gpregs = COPY $r2
    dead %3:gpregs = ADD_R_R_R killed %1, killed %2, implicit-def dead $flags
    %4:gpregs = COPY $r1
    $r1 = COPY killed %4
    CMP_R_R $r2, $r1, implicit-def $flags
    BEQ_Lbl %bb.2, implicit killed $flags
  bb.3:
    successors: %bb.1, %bb.4
    liveins: $r1, $r2
    CMP_R_R $r2, $r1, implicit-def $flags
    BEQ_Lbl %bb.1, implicit killed $flags
  bb.4:
    RTS
)";

TEST(RegisterPressureInfoTest, ExtraBudgetInLoops) {
  MIRFixture Fix(functionMIR(Loops));
  int Allocatable;
  {
    BudgetOptions Options(-1, 0);
    Tracked T(Fix, velmor::Vekt::GPRegsRegClass);
    Allocatable = T.Info.getAllocatableCount();
    ASSERT_GT(Allocatable, 6);
    // Outside loops and in a loop with a sub-loop: no extra budget.
    for (unsigned B : {0u, 1u, 3u}) {
      T.Info.enterBasicBlock(&Fix.block(B));
      EXPECT_EQ(0, T.Info.getMaxExtraBudget()) << B;
      EXPECT_FALSE(T.Info.increaseExtraRegisterPressureBudget());
      T.Info.clear();
    }
  }
  // The innermost loop: the extra budget follows the distance of the
  // budget to the allocatable registers.
  struct {
    int MinBudget, MaxExtra;
    bool UnderPressure;
  } Cases[] = {
      {Allocatable - 2, 2, false}, {Allocatable, 1, true}, {3, 4, false}};
  for (auto &C : Cases) {
    BudgetOptions Options(-1, C.MinBudget);
    Tracked T(Fix, velmor::Vekt::GPRegsRegClass);
    EXPECT_EQ(C.UnderPressure, T.Info.enterBasicBlock(&Fix.block(2)));
    EXPECT_EQ(C.MaxExtra, T.Info.getMaxExtraBudget());
  }
  // An explicit extra budget of 0 grants nothing.
  BudgetOptions Options(0, 0);
  Tracked T(Fix, velmor::Vekt::GPRegsRegClass);
  T.Info.enterBasicBlock(&Fix.block(2));
  EXPECT_FALSE(T.Info.increaseExtraRegisterPressureBudget());
}

TEST(RegisterPressureInfoTest, WithinBudgetAndRaises) {
  BudgetOptions Options(-1, 0);
  MIRFixture Fix(functionMIR(Loops));
  Tracked T(Fix, velmor::Vekt::GPRegsRegClass);
  MachineBasicBlock &MBB = Fix.block(2);
  T.Info.enterBasicBlock(&MBB);
  // Live-in $r1 and $r2; the running sum 1, 2, 0, 1, 1 peaks at 2.
  EXPECT_EQ(2, T.Info.getCurrentPressure());
  EXPECT_EQ(4, T.Info.getBudget());
  UnscheduledInstrList Region = regionOf(MBB, 0);
  MachineInstr &Copy1 = Fix.instr(2, 0), &Copy4 = Fix.instr(2, 3);
  // First of the region: current pressure + its increase.
  EXPECT_TRUE(
      T.Info.isRegisterPressureWithinBudgetOfBasicBlock(&Copy1, Region));
  // %4 before the addition that frees two registers: 2 + 1 + 1 + 1 = 5.
  EXPECT_FALSE(
      T.Info.isRegisterPressureWithinBudgetOfBasicBlock(&Copy4, Region));
  EXPECT_TRUE(T.Info.increaseExtraRegisterPressureBudget());
  EXPECT_TRUE(
      T.Info.isRegisterPressureWithinBudgetOfBasicBlock(&Copy4, Region));
  // A raise followed by no scheduled instruction is taken back; one
  // followed by an update stays.
  T.Info.cancelExtraRegisterPressureBudgetIncrease();
  EXPECT_EQ(0, T.Info.getExtraBudgetInUse());
  T.Info.increaseExtraRegisterPressureBudget();
  T.Info.update(&Copy4, Region);
  T.Info.cancelExtraRegisterPressureBudgetIncrease();
  EXPECT_EQ(1, T.Info.getExtraBudgetInUse());
  EXPECT_EQ(3, T.Info.getCurrentPressure());
}

TEST(RegisterPressureInfoTest, NearestReaderTakesTheKill) {
  BudgetOptions Options(-1, 0);
  MIRFixture Fix(functionMIR(R"(  bb.0:
    liveins: $r1
    %0:gpregs = COPY $r1
    %1:gpregs = MOV_L_R_R %0
    %2:gpregs = MOV_L_R_R %0
    %3:gpregs = MOV_L_R_R killed %0
    RTS implicit %1, implicit %2, implicit %3
)"));
  Tracked T(Fix, velmor::Vekt::GPRegsRegClass);
  MachineBasicBlock &MBB = Fix.block(0);
  T.Info.enterBasicBlock(&MBB);
  UnscheduledInstrList Region = regionOf(MBB, 1);
  RegisterPressureInfo::IncreaseMap Updates;
  T.Info.getIncreaseUpdates(&Fix.instr(0, 3), Region, Updates);
  EXPECT_EQ(2u, Updates.size());
  EXPECT_EQ(0, Updates.lookup(&Fix.instr(0, 2)));
  EXPECT_EQ(1, Updates.lookup(&Fix.instr(0, 3)));
  // The first of a region has nothing to correct.
  Updates.clear();
  T.Info.getIncreaseUpdates(&Fix.instr(0, 1), Region, Updates);
  EXPECT_TRUE(Updates.empty());
  // Committing %3 first moves the corrections into the table.
  T.Info.update(&Fix.instr(0, 3), Region);
  EXPECT_EQ(0, T.Info.getRegisterPressureIncrease(&Fix.instr(0, 2)));
  EXPECT_EQ(1, T.Info.getRegisterPressureIncrease(&Fix.instr(0, 3)));
}

TEST(RegisterPressureInfoTest, MinimumBudget) {
  MIRFixture Fix(functionMIR("  bb.0:\n    RTS\n"));
  for (int Min : {0, 7}) {
    BudgetOptions Options(-1, Min);
    Tracked T(Fix, velmor::Vekt::GPRegsRegClass);
    EXPECT_EQ(Min, T.Info.getMinimumBudget());
  }
  // Derived: the allocatable registers a function may use unsaved.
  BudgetOptions Options(-1, -1);
  Tracked T(Fix, velmor::Vekt::GPRegsRegClass);
  EXPECT_GT(T.Info.getMinimumBudget(), 0);
  EXPECT_LT(T.Info.getMinimumBudget(), T.Info.getAllocatableCount());
}

} // namespace
