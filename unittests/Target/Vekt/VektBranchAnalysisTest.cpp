//===- VektBranchAnalysisTest.cpp - Branch editing, copies and spills -----===//

#include "VektMachineFunctionFixture.h"

#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektInstrInfo.h"
#include "VektRegisterInfo.h"

#include "llvm/CodeGen/MachineFrameInfo.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"

#include "gtest/gtest.h"

using namespace llvm;
namespace velmor {
namespace {

class VektBranchAnalysisTest : public testing::Test {
protected:
  VektBranchAnalysisTest()
      : Fix(test::PlainFunction), TII(Fix.TII()), Head(Fix.entry()) {
    for (MachineBasicBlock **B : {&T, &F}) {
      *B = Fix.MF().CreateMachineBasicBlock();
      Fix.MF().push_back(*B);
      Head.addSuccessor(*B);
    }
  }

  void branch(unsigned Opc, MachineBasicBlock *Target) {
    BuildMI(&Head, DebugLoc(), TII.get(Opc)).addMBB(Target);
  }

  /// analyzeBranch of the head block: whether it failed, and what it found.
  bool analyze(MachineBasicBlock *&TBB, MachineBasicBlock *&FBB,
               SmallVectorImpl<MachineOperand> &Cond) {
    TBB = FBB = nullptr;
    Cond.clear();
    return TII.analyzeBranch(Head, TBB, FBB, Cond, false);
  }

  test::MachineFunctionFixture Fix;
  const VektInstrInfo &TII;
  MachineBasicBlock &Head;
  MachineBasicBlock *T = nullptr, *F = nullptr;
};

TEST_F(VektBranchAnalysisTest, AnalyzeInsertAndRemove) {
  MachineBasicBlock *TBB, *FBB;
  SmallVector<MachineOperand, 1> Cond;

  // A plain last instruction falls through.
  BuildMI(&Head, DebugLoc(), TII.get(Vekt::NOP));
  EXPECT_FALSE(analyze(TBB, FBB, Cond));
  EXPECT_EQ(nullptr, TBB);
  EXPECT_TRUE(Cond.empty());

  // A conditional branch followed by an unconditional one.
  branch(Vekt::BGE_Lbl, T);
  branch(Vekt::BRA_Lbl, F);
  EXPECT_FALSE(analyze(TBB, FBB, Cond));
  EXPECT_EQ(T, TBB);
  EXPECT_EQ(F, FBB);
  ASSERT_EQ(1u, Cond.size());
  EXPECT_EQ(Vekt::COND_GE, Cond[0].getImm());
  // GE reverses to LT, not to the value seven further on.
  EXPECT_FALSE(TII.reverseBranchCondition(Cond));
  EXPECT_EQ(Vekt::COND_LT, Cond[0].getImm());

  EXPECT_EQ(2u, TII.removeBranch(Head, nullptr));
  EXPECT_EQ(std::vector<std::string>{"NOP"}, Fix.print(Head));
  EXPECT_EQ(0u, TII.removeBranch(Head, nullptr));

  // The reversed condition with a false block: two branches.
  EXPECT_EQ(2u, TII.insertBranch(Head, F, T, Cond, DebugLoc(), nullptr));
  EXPECT_FALSE(analyze(TBB, FBB, Cond));
  EXPECT_EQ(F, TBB);
  EXPECT_EQ(T, FBB);
  EXPECT_EQ(Vekt::COND_LT, Cond[0].getImm());
  EXPECT_EQ(Vekt::BLT_Lbl, std::prev(Head.end(), 2)->getOpcode());

  // An unconditional branch alone.
  EXPECT_EQ(2u, TII.removeBranch(Head, nullptr));
  EXPECT_EQ(1u, TII.insertBranch(Head, T, nullptr, {}, DebugLoc(), nullptr));
  EXPECT_FALSE(analyze(TBB, FBB, Cond));
  EXPECT_EQ(T, TBB);
  EXPECT_TRUE(Cond.empty());
  EXPECT_EQ(1u, TII.removeBranch(Head, nullptr));

  // A branch through a register is not analysed.
  BuildMI(&Head, DebugLoc(), TII.get(Vekt::JMP_R)).addReg(Vekt::R1);
  EXPECT_TRUE(analyze(TBB, FBB, Cond));
}

// Copies, spills and reloads of the scalar classes; the vector classes are
// covered with the vector copies.
TEST_F(VektBranchAnalysisTest, ScalarCopiesAndSpills) {
  MachineFrameInfo &MFI = Fix.MF().getFrameInfo();
  const VektRegisterInfo &RI = Fix.RI();
  static const struct {
    const TargetRegisterClass *RC;
    unsigned Dst, Src;
  } Classes[] = {{&Vekt::GPRegsRegClass, Vekt::R3, Vekt::R7},
                 {&Vekt::DPRegsRegClass, Vekt::DR2, Vekt::DR9}};
  for (const auto &C : Classes) {
    int FI = MFI.CreateStackObject(RI.getSpillSize(*C.RC), Align(4), false);
    TII.copyPhysReg(Head, Head.end(), DebugLoc(), C.Dst, C.Src, false);
    TII.storeRegToStackSlot(Head, Head.end(), C.Src, true, FI, C.RC, &RI);
    TII.loadRegFromStackSlot(Head, Head.end(), C.Dst, FI, C.RC, &RI);
  }
  EXPECT_EQ((std::vector<std::string>{
                "MOV_L_R_R R3 R7", "MOV_L_R_Mdf R7 0 %fi0",
                "MOV_L_Mdf_R R3 0 %fi0", "DMOV_D_R_R DR2 DR9",
                "DMOV_D_R_Mdf DR9 0 %fi1", "DMOV_D_Mdf_R DR2 0 %fi1"}),
            Fix.print(Head));

  auto It = Head.begin();
  int FI = -1;
  EXPECT_EQ(unsigned(Vekt::R7), TII.isStoreToStackSlot(*++It, FI));
  EXPECT_EQ(0, FI);
  EXPECT_TRUE(It->mayStore() && It->hasOneMemOperand());
  EXPECT_EQ(unsigned(Vekt::R3), TII.isLoadFromStackSlot(*++It, FI));
  EXPECT_TRUE(It->mayLoad() && It->hasOneMemOperand());

  // No copy between classes, and no spill of the accumulator.
  EXPECT_EXIT(TII.copyPhysReg(Head, Head.end(), DebugLoc(), Vekt::DR1,
                              Vekt::R1, false),
              testing::ExitedWithCode(6), "");
  EXPECT_EXIT(TII.storeRegToStackSlot(Head, Head.end(), Vekt::ACC, false, 0,
                                      &Vekt::ACCRegsRegClass, &RI),
              testing::ExitedWithCode(6), "");
}

} // namespace
} // namespace velmor
