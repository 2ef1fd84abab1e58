//===- IntraMBBAnalysisTest.cpp - Register queries within a block ---------===//

#include "MIRFixture.h"

#include "ErrorText.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "velmor/CodeGen/MachineIR/IntraMBBAnalysis.h"
#include "velmor/CodeGen/MachineIR/IntraMBBLivenessAnalysis.h"
#include "velmor/CodeGen/MachineIR/MachineRegisterInfoAdditions.h"

#include "llvm/CodeGen/MachineRegisterInfo.h"

#include "gtest/gtest.h"

using namespace llvm;
namespace velmor {
namespace {
using test::functionMIR;
using test::MIRFixture;

// 0: r2 = r1          4: a0 written
// 1: r3 = r1 (kill)   5: acc written
// 2: DBG_VALUE r2     6: RTS
// 3: CMP r2, r2 dead flags
const char Block[] = R"(  bb.0:
    liveins: $r1, $a0
    $r2 = MOV_L_R_R $r1
    $r3 = MOV_L_R_R killed $r1
    DBG_VALUE @x.desc, $r2, 0
    CMP_R_R $r2, $r2, implicit-def dead $flags
    MVTACHI_R $r3, implicit-def $a0, implicit $a0
    $acc = IMPLICIT_DEF
    RTS implicit $r2, implicit $a0
)";

TEST(IntraMBBAnalysisTest, LastUse) {
  MIRFixture Fix(functionMIR(Block));
  IntraMBBAnalysis A(Fix.TRI());
  MachineBasicBlock &MBB = Fix.block(0);
  auto From = [&](unsigned I) { return Fix.instr(0, I).getReverseIterator(); };
  EXPECT_EQ(nullptr, A.findLastRegisterUse(From(3), From(3), Vekt::R2));
  // The DBG_VALUE reading r2 is passed over.
  EXPECT_EQ(&Fix.instr(0, 1),
            A.findLastRegisterUse(From(2), MBB.rend(), Vekt::R1));
  EXPECT_EQ(&Fix.instr(0, 3),
            A.findLastRegisterUse(From(5), MBB.rend(), Vekt::R2));
  EXPECT_EQ(nullptr, A.findLastRegisterUse(From(2), MBB.rend(), Vekt::R2));
}

TEST(IntraMBBAnalysisTest, PhysicalRegisterAlive) {
  MIRFixture Fix(functionMIR(Block));
  IntraMBBAnalysis A(Fix.TRI());
  static const struct {
    unsigned Reg, At;
    bool Alive;
  } Cases[] = {
      {Vekt::R1, 0, true},     // live-in at the first instruction
      {Vekt::R4, 0, false},    // not live-in
      {Vekt::ACC, 0, true},    // its super-register comes in
      {Vekt::R1, 1, true},     // a plain use leaves the decision earlier
      {Vekt::R1, 2, false},    // a killing use
      {Vekt::R2, 3, true},     // a live definition; the DBG_VALUE passed over
      {Vekt::FLAGS, 4, false}, // a dead definition
      {Vekt::ACC, 5, true},    // written through its super-register
  };
  for (const auto &C : Cases)
    EXPECT_EQ(C.Alive, A.physRegIsAliveAt(C.Reg, Fix.instr(0, C.At)))
        << C.Reg << " at " << C.At;
}

TEST(IntraMBBAnalysisTest, ReachingDefinitions) {
  MIRFixture Fix(functionMIR(Block));
  MachineBasicBlock &MBB = Fix.block(0);
  IntraMBBLivenessAnalysis L;
  L.analyze(&MBB);
  auto At = [&](unsigned I) {
    return MachineBasicBlock::const_iterator(std::next(MBB.begin(), I));
  };
  const MachineInstr *Def = &MBB.back();
  // Strictly before: an instruction's own definition does not reach it.
  EXPECT_EQ(0u, L.lookUpDefIndex(Vekt::R2, 1));
  EXPECT_EQ(1u, L.lookUpDefIndex(Vekt::R2, 2));
  EXPECT_EQ(4u, L.lookUpDefIndex(Vekt::FLAGS, 8));

  EXPECT_TRUE(L.lookUpDef(Vekt::R2, MBB.end(), Def));
  EXPECT_EQ(&Fix.instr(0, 0), Def);
  // Live into the block, never written: true with no definition.
  EXPECT_TRUE(L.lookUpDef(Vekt::R1, At(1), Def));
  EXPECT_EQ(nullptr, Def);
  EXPECT_FALSE(L.lookUpDef(Vekt::R4, MBB.end(), Def));
  // ACC, a part of a0, was written after a0: a0 holds no single value.
  EXPECT_FALSE(L.lookUpDef(Vekt::A0, MBB.end(), Def));
  EXPECT_TRUE(L.lookUpDef(Vekt::ACC, MBB.end(), Def));
  EXPECT_EQ(&Fix.instr(0, 5), Def);
  // Before its own write ACC has no definition and is no live-in.
  EXPECT_FALSE(L.lookUpDef(Vekt::ACC, At(5), Def));
  EXPECT_TRUE(L.lookUpDef(Vekt::A0, At(5), Def));
  EXPECT_EQ(&Fix.instr(0, 4), Def);

  MIRFixture Other(functionMIR(Block));
  EXPECT_EXIT(test::runWithErrorText([&] {
                L.lookUpDef(Vekt::R2, Other.block(0).begin(), Def);
              }),
              testing::ExitedWithCode(6),
              test::internalErrorPattern("unindexed mi."));
  EXPECT_EXIT(test::runWithErrorText([&] { L.lookUpDefIndex(Vekt::R2, 9); }),
              testing::ExitedWithCode(6),
              test::internalErrorPattern("invalid mi index."));
}

TEST(IntraMBBAnalysisTest, OneNonDebugUser) {
  MIRFixture Fix(functionMIR(R"(  bb.0:
    liveins: $r1
    %0:gpregs = COPY $r1
    %1:gpregs = COPY $r1
    %2:gpregs = COPY $r1
    DBG_VALUE @x.desc, %0, 0
    %3:gpregs = ADD_R_R %1, %1, implicit-def dead $flags
    %4:gpregs = ADD_R_R %2, %3, implicit-def dead $flags
    %5:gpregs = ADD_R_R %2, %4, implicit-def dead $flags
    $r1 = COPY %5
    RTS implicit $r1
)"));
  const MachineRegisterInfo &MRI = Fix.MF().getRegInfo();
  EXPECT_FALSE(hasOneNonDBGUser(MRI, Register::index2VirtReg(0)));
  EXPECT_TRUE(hasOneNonDBGUser(MRI, Register::index2VirtReg(1)));
  EXPECT_FALSE(hasOneNonDBGUser(MRI, Register::index2VirtReg(2)));
  EXPECT_TRUE(hasOneNonDBGUser(MRI, Register::index2VirtReg(3)));
}

} // namespace
} // namespace velmor
