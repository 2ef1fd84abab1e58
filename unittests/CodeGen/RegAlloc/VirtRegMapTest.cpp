//===- VirtRegMapTest.cpp - Assignments, slots and slot uses --------------===//

#include "../MachineIR/MIRFixture.h"

#include "ErrorText.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "velmor/CodeGen/RegAlloc/PhysRegTracker.h"
#include "velmor/CodeGen/RegAlloc/VirtRegMap.h"

#include "llvm/CodeGen/MachineFrameInfo.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/Support/raw_ostream.h"

#include "gtest/gtest.h"

using namespace llvm;
namespace velmor {
namespace {
using test::functionMIR;
using test::MIRFixture;

const char *const Local = R"(  bb.0:
    liveins: $r1
    %0:gpregs = COPY $r1
    %1:gpregs = COPY %0
    $r1 = COPY %1
    RTS implicit $r1
)";

unsigned vreg(unsigned Index) { return Register::index2VirtReg(Index); }

TEST(VirtRegMapTest, AssignmentsAndSlots) {
  MIRFixture Fix(functionMIR(Local));
  MachineFrameInfo &MFI = Fix.MF().getFrameInfo();
  int Local = MFI.CreateStackObject(4, Align(4), false);
  VirtRegMap VRM(Fix.MF());
  EXPECT_EQ(int(VirtRegMap::NO_STACK_SLOT), VRM.getFirstSpillSlot());
  // Without spill slots nothing is recorded as a slot use.
  VRM.addSpillSlotUse(Local, &Fix.instr(0, 0));
  EXPECT_FALSE(VRM.isSpillSlotReferenced(Local));

  VRM.assignVirt2Phys(vreg(0), Vekt::R2);
  EXPECT_EQ(Vekt::R2, VRM.getPhys(vreg(0)));
  EXPECT_TRUE(VRM.isAssignedReg(vreg(0)));
  VRM.clearVirt(vreg(0));
  EXPECT_EQ(0u, VRM.getPhys(vreg(0)));

  int SS = VRM.assignVirt2StackSlot(vreg(1));
  EXPECT_EQ(Local + 1, SS);
  EXPECT_EQ(SS, VRM.getFirstSpillSlot());
  EXPECT_EQ(SS, VRM.getLastSpillSlot());
  EXPECT_TRUE(MFI.isSpillSlotObjectIndex(SS));
  VRM.assignVirt2Phys(vreg(1), Vekt::R3);
  // A spilled register is reloaded, unless it was split with a register.
  EXPECT_FALSE(VRM.isAssignedReg(vreg(1)));
  VRM.setSplitParent(vreg(1), vreg(0));
  EXPECT_TRUE(VRM.isAssignedReg(vreg(1)));

  // A slot below the first spill slot is never a spill slot.
  VRM.addSpillSlotUse(Local, &Fix.instr(0, 1));
  VRM.addSpillSlotUse(SS, &Fix.instr(0, 1));
  EXPECT_FALSE(VRM.isSpillSlotReferenced(Local));
  EXPECT_TRUE(VRM.isSpillSlotReferenced(SS));

  EXPECT_EQ(0x40000, VRM.assignVirtReMatId(vreg(0)));
  EXPECT_EQ(0x40001, VRM.assignVirtReMatId(vreg(1)));

  std::string S;
  raw_string_ostream OS(S);
  VRM.print(OS);
  EXPECT_EQ("********** REGISTER MAP **********\n[reg1025 -> R3]\n"
            "[reg1025 -> fi#1]\n\n",
            OS.str());
}

TEST(VirtRegMapTest, SlotUseTablesGrow) {
  MIRFixture Fix(functionMIR(Local));
  MachineRegisterInfo &MRI = Fix.MF().getRegInfo();
  for (unsigned I = 0; I != 16; ++I)
    MRI.createVirtualRegister(&Vekt::GPRegsRegClass);
  VirtRegMap VRM(Fix.MF());
  // Slots beyond the first eight and sixteen still record their uses.
  int First = VRM.assignVirt2StackSlot(vreg(0));
  int Last = First;
  for (unsigned I = 2; I != 18; ++I)
    Last = VRM.assignVirt2StackSlot(vreg(I));
  EXPECT_EQ(First + 16, Last);
  VRM.addSpillSlotUse(Last, &Fix.instr(0, 0));
  EXPECT_TRUE(VRM.isSpillSlotReferenced(Last));
  EXPECT_FALSE(VRM.isSpillSlotReferenced(Last - 1));
}

TEST(VirtRegMapTest, Errors) {
  MIRFixture Fix(functionMIR(Local));
  VirtRegMap VRM(Fix.MF());
  struct Case {
    const char *Text;
    std::function<void()> Fail;
  } Cases[] = {
      {"attempt to assign physical register to already mapped virtual "
       "register",
       [&] {
         VRM.assignVirt2Phys(vreg(0), Vekt::R1);
         VRM.assignVirt2Phys(vreg(0), Vekt::R2);
       }},
      {"attempt to clear a not assigned virtual register",
       [&] { VRM.clearVirt(vreg(1)); }},
      {"attempt to assign stack slot to already spilled register",
       [&] {
         VRM.assignVirt2StackSlot(vreg(0));
         VRM.assignVirt2StackSlot(vreg(0), 0);
       }},
      {"illegal fixed frame index",
       [&] { VRM.assignVirt2StackSlot(vreg(0), -1); }},
      {"Spill slot index should not be negative!",
       [&] { VRM.isSpillSlotReferenced(-1); }},
      {"should be physical register!",
       [&] { PhysRegTracker(Fix.TRI()).addRegUse(vreg(0)); }},
  };
  for (const Case &C : Cases)
    EXPECT_EXIT(test::runWithErrorText(C.Fail), testing::ExitedWithCode(6),
                test::internalErrorPattern(C.Text))
        << C.Text;
}

TEST(PhysRegTrackerTest, AliasesShareTheCount) {
  MIRFixture Fix(functionMIR(Local));
  const TargetRegisterInfo &TRI = Fix.TRI();
  PhysRegTracker PRT(TRI);
  // A register holds its sub-registers, and a sub-register holds it.
  unsigned Pair = 0, Half = 0;
  for (unsigned R = 1; R != TRI.getNumRegs() && !Pair; ++R)
    if (MCSubRegIterator(R, &TRI).isValid()) {
      Pair = R;
      Half = *MCSubRegIterator(R, &TRI);
    }
  ASSERT_NE(0u, Pair);
  PRT.addRegUse(Half);
  EXPECT_FALSE(PRT.isRegAvail(Pair));
  PhysRegTracker Backup = PRT;
  PRT.addRegUse(Pair);
  PRT.delRegUse(Half);
  EXPECT_FALSE(PRT.isRegAvail(Half));
  PRT = Backup;
  PRT.delRegUse(Half);
  EXPECT_TRUE(PRT.isRegAvail(Pair));
  EXPECT_TRUE(PRT.isRegAvail(Half));
  EXPECT_EXIT(test::runWithErrorText([&] { PRT.delRegUse(Half); }),
              testing::ExitedWithCode(6), test::internalErrorPattern(""));
}

} // namespace
} // namespace velmor
