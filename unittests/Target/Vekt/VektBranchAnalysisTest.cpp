//===- VektBranchAnalysisTest.cpp - Branch editing, copies and spills -----===//

#include "VektMachineFunctionFixture.h"

#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektInstrInfo.h"
#include "VektRegisterInfo.h"

#include "llvm/ADT/SmallPtrSet.h"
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

// The flags cross to a general register and back through the PSW; the
// flags class has the general registers as its cross-copy class.
TEST_F(VektBranchAnalysisTest, FlagsCopiesThroughGeneralRegister) {
  const VektRegisterInfo &RI = Fix.RI();
  EXPECT_EQ(&Vekt::GPRegsRegClass,
            RI.getCrossCopyRegClass(&Vekt::PSWRegsRegClass));
  EXPECT_EQ(&Vekt::DPRegsRegClass,
            RI.getCrossCopyRegClass(&Vekt::DPRegsRegClass));
  TII.copyPhysReg(Head, Head.end(), DebugLoc(), Vekt::R5, Vekt::FLAGS, true);
  TII.copyPhysReg(Head, Head.end(), DebugLoc(), Vekt::FLAGS, Vekt::R5, true);
  EXPECT_EQ((std::vector<std::string>{"MVFC_PSW_R R5", "MVTC_R_PSW R5"}),
            Fix.print(Head));
  // The read uses the flags and the write defines them, so liveness sees
  // both.
  EXPECT_TRUE(Head.front().readsRegister(Vekt::FLAGS));
  EXPECT_TRUE(Head.front().killsRegister(Vekt::FLAGS));
  EXPECT_TRUE(Head.back().definesRegister(Vekt::FLAGS));
  EXPECT_TRUE(Head.back().killsRegister(Vekt::R5));
  // Flags to a floating-point register have no move.
  EXPECT_EXIT(TII.copyPhysReg(Head, Head.end(), DebugLoc(), Vekt::DR1,
                              Vekt::FLAGS, false),
              testing::ExitedWithCode(6), "");
}

// Every allocatable class that an instruction operand asks for, and every
// subclass of one, has a spill and a reload: these are the classes of the
// virtual registers an allocator may have to spill.
TEST_F(VektBranchAnalysisTest, EveryOperandClassSpills) {
  MachineFrameInfo &MFI = Fix.MF().getFrameInfo();
  const VektRegisterInfo &RI = Fix.RI();
  SmallPtrSet<const TargetRegisterClass *, 16> OperandClasses;
  for (unsigned Opc = 0; Opc != TII.getNumOpcodes(); ++Opc) {
    const MCInstrDesc &Desc = TII.get(Opc);
    for (const MCOperandInfo &Op : Desc.operands())
      if (Op.RegClass >= 0 && !Op.isLookupPtrRegClass() &&
          RI.getRegClass(Op.RegClass)->isAllocatable())
        OperandClasses.insert(RI.getRegClass(Op.RegClass));
  }
  EXPECT_TRUE(OperandClasses.count(&Vekt::GPRegsRegClass));
  EXPECT_TRUE(OperandClasses.count(&Vekt::DPRegsRegClass));
  unsigned Spilled = 0;
  for (const TargetRegisterClass *Super : OperandClasses) {
    for (const TargetRegisterClass *RC : RI.regclasses()) {
      if (!Super->hasSubClassEq(RC) || RC->getNumRegs() == 0)
        continue;
      MCRegister Reg = *RC->begin();
      int FI = MFI.CreateStackObject(RI.getSpillSize(*RC), Align(4), false);
      TII.storeRegToStackSlot(Head, Head.end(), Reg, false, FI, RC, &RI);
      TII.loadRegFromStackSlot(Head, Head.end(), Reg, FI, RC, &RI);
      int Slot = -1;
      EXPECT_EQ(unsigned(Reg),
                TII.isStoreToStackSlot(*std::prev(Head.end(), 2), Slot));
      EXPECT_EQ(FI, Slot);
      EXPECT_EQ(unsigned(Reg), TII.isLoadFromStackSlot(Head.back(), Slot));
      ++Spilled;
    }
  }
  EXPECT_NE(0u, Spilled);
}

} // namespace
} // namespace velmor
