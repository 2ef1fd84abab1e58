//===- VektInstrRewriteTest.cpp - Rewriting and querying instructions -----===//

#include "VektMachineFunctionFixture.h"

#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektInstrInfo.h"

#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/Support/MachineValueType.h"

#include "gtest/gtest.h"

using namespace llvm;
namespace velmor {
namespace {
using test::MachineFunctionFixture;
using test::PlainFunction;
using Lines = std::vector<std::string>;

struct Builder : MachineFunctionFixture {
  Builder() : MachineFunctionFixture(PlainFunction) {}
  MachineInstrBuilder build(unsigned Opcode) {
    return BuildMI(&entry(), DebugLoc(), TII().get(Opcode));
  }
};

TEST(VektInstrRewriteTest, ShortForms) {
  Builder B;
  Register Virtual =
      B.MF().getRegInfo().createVirtualRegister(&Vekt::GPRegsRegClass);
  static const struct {
    unsigned Opcode;
    int64_t Value;
    int64_t Disp;
    unsigned Base;
    bool Available;
  } Cases[] = {
      {Vekt::MOV_L_Md8r_R, Vekt::R1, 124, Vekt::R2, true},
      {Vekt::MOV_L_Md8r_R, Vekt::R1, 128, Vekt::R2, false},
      {Vekt::MOV_L_Md8r_R, Vekt::R1, 124, Vekt::R8, false},
      {Vekt::MOV_B_Md8r_R, Vekt::R1, 31, Vekt::R2, true},
      {Vekt::MOV_B_Md8r_R, Vekt::R1, 32, Vekt::R2, false},
      {Vekt::MOV_W_I16_Md8r, -300, 2, Vekt::R2, false},
      {Vekt::MOV_W_I16_Md8r, 255, 2, Vekt::R2, true},
      {Vekt::ADD_U4_R, 0, 0, 0, false},
  };
  for (const auto &C : Cases) {
    MachineInstrBuilder MIB = B.build(C.Opcode);
    if (C.Opcode == Vekt::ADD_U4_R) {
      MIB.addReg(Vekt::R1, RegState::Define).addImm(1).addReg(Vekt::R1);
    } else {
      if (C.Opcode == Vekt::MOV_W_I16_Md8r)
        MIB.addImm(C.Value);
      else
        MIB.addReg(unsigned(C.Value), RegState::Define);
      MIB.addImm(C.Disp).addReg(C.Base);
    }
    unsigned Short = 0;
    EXPECT_EQ(C.Available, B.TII().isShortFormAvailable(*MIB, &Short, nullptr))
        << B.TII().getName(C.Opcode).str() << " " << C.Disp;
  }
  MachineInstr *WithVirtual = B.build(Vekt::MOV_L_R_Md8r)
                                  .addReg(Vekt::R3)
                                  .addImm(8)
                                  .addReg(Virtual);
  unsigned Short = 0;
  SmallVector<unsigned, 2> Regs;
  EXPECT_TRUE(B.TII().isShortFormAvailable(*WithVirtual, &Short, &Regs));
  EXPECT_EQ(unsigned(Vekt::MOV_L_R_Md5r), Short);
  EXPECT_EQ((SmallVector<unsigned, 2>{unsigned(Virtual)}), Regs);
}

TEST(VektInstrRewriteTest, ConditionalStores) {
  auto Cond = [](Vekt::CondCode CC) {
    return SmallVector<MachineOperand, 1>{MachineOperand::CreateImm(CC)};
  };
  {
    Builder B;
    MachineInstr *Copy =
        B.build(Vekt::MOV_L_R_R).addReg(Vekt::R1, RegState::Define).addReg(Vekt::R2);
    EXPECT_FALSE(B.TII().isRewritableToSelectInst(*Copy, Cond(Vekt::COND_EQ)));
    EXPECT_TRUE(B.TII().isAppropriateToHoistInBranchFolding(*Copy));
  }
  test::parseOptions({"-vekt-instruction-set-architecture-version=2"});
  Builder B;
  test::parseOptions({"-vekt-instruction-set-architecture-version=1"});
  MachineInstr *Copy =
      B.build(Vekt::MOV_L_R_R).addReg(Vekt::R1, RegState::Define).addReg(Vekt::R2);
  MachineInstr *Imm =
      B.build(Vekt::MOV_L_S8_R).addReg(Vekt::R3, RegState::Define).addImm(-5);
  EXPECT_FALSE(B.TII().isRewritableToSelectInst(*Copy, Cond(Vekt::COND_LT)));
  ASSERT_TRUE(B.TII().isRewritableToSelectInst(*Copy, Cond(Vekt::COND_EQ)));
  B.TII().rewriteToSelectInst(*Copy, Cond(Vekt::COND_EQ));
  B.TII().rewriteToSelectInst(*Imm, Cond(Vekt::COND_NE));
  EXPECT_EQ(Lines({"STZ_R_R R1 R2 R1", "STNZ_S8_R R3 -5 R3"}),
            B.print(B.entry()));
  EXPECT_TRUE(Copy->readsRegister(Vekt::FLAGS));
  EXPECT_TRUE(Copy->isRegTiedToDefOperand(2));
}

TEST(VektInstrRewriteTest, ThreeAddressFormOfSubtraction) {
  for (unsigned Reader : {Vekt::BGTU_Lbl, Vekt::BEQ_Lbl}) {
    Builder B;
    MachineBasicBlock *Target = B.MF().CreateMachineBasicBlock();
    B.MF().push_back(Target);
    MachineInstr *Sub = B.build(Vekt::SUB_U4_R)
                            .addReg(Vekt::R1, RegState::Define)
                            .addImm(3)
                            .addReg(Vekt::R2);
    B.build(Reader).addMBB(Target)->addRegisterKilled(Vekt::FLAGS, &B.RI());
    MachineInstr *New = B.TII().convertToThreeAddress(*Sub, nullptr, nullptr);
    if (Reader == Vekt::BGTU_Lbl) {
      EXPECT_EQ(nullptr, New);
      continue;
    }
    ASSERT_NE(nullptr, New);
    Sub->eraseFromParent();
    EXPECT_EQ("ADD_S8_R_R R1 -3 R2", B.print(B.entry()).front());
  }
}

// Each two-address form with its three-address form, whatever implicit
// operands the form carries (MUL_R_R defines no flags, FMUL_R_R also A0).
TEST(VektInstrRewriteTest, ThreeAddressForms) {
  static const struct {
    unsigned Opcode;
    int Imm; // used when not 0
    const char *Expected;
  } Cases[] = {
      {Vekt::NEG_R, 0, "NEG_R_R R1 R2"},
      {Vekt::MUL_R_R, 0, "MUL_R_R_R R1 R3 R2"},
      {Vekt::ADD_R_R, 0, "ADD_R_R_R R1 R3 R2"},
      {Vekt::FMUL_R_R, 0, "FMUL_R_R_R R1 R3 R2"},
      {Vekt::ADD_S8_R, 5, "ADD_S8_R_R R1 5 R2"},
      {Vekt::SHLL_I5_R, 4, "SHLL_I5_R_R R1 4 R2"},
  };
  test::parseOptions({"-vekt-instruction-set-architecture-version=2"});
  for (const auto &C : Cases) {
    Builder B;
    MachineInstrBuilder MIB =
        B.build(C.Opcode).addReg(Vekt::R1, RegState::Define);
    if (C.Imm)
      MIB.addImm(C.Imm);
    else if (MIB->getDesc().getNumOperands() == 3)
      MIB.addReg(Vekt::R3);
    MIB.addReg(Vekt::R2);
    MachineInstr *Old = MIB;
    EXPECT_TRUE(Old->isConvertibleTo3Addr());
    MachineInstr *New = B.TII().convertToThreeAddress(*Old, nullptr, nullptr);
    ASSERT_NE(nullptr, New) << C.Expected;
    Old->eraseFromParent();
    EXPECT_EQ(C.Expected, B.print(B.entry()).front());
  }
}

TEST(VektInstrRewriteTest, SeparatedDoubleCompare) {
  Builder B;
  MachineInstr *MI = B.build(Vekt::DCMPLT_R_R_and_MVFDR)
                         .addReg(Vekt::DR1)
                         .addReg(Vekt::DR2);
  ASSERT_TRUE(B.TII().isFcmpAndMoveFromFpuStatusWord(*MI));
  B.TII().separateFcmpAndMoveFromFpuStatusWord(*MI);
  EXPECT_EQ(Lines({"DCMPLT_R_R DR1 DR2", "MVFDR"}), B.print(B.entry()));
}

TEST(VektInstrRewriteTest, ExtensionQueries) {
  Builder B;
  MachineInstr *LoadUB = B.build(Vekt::MOVU_B_Mr_R)
                             .addReg(Vekt::R1, RegState::Define)
                             .addReg(Vekt::R2);
  MachineInstr *LoadW = B.build(Vekt::MOV_W_Md8r_R)
                            .addReg(Vekt::R1, RegState::Define)
                            .addImm(2)
                            .addReg(Vekt::R2);
  MachineInstr *U200 =
      B.build(Vekt::MOV_L_U8_R).addReg(Vekt::R1, RegState::Define).addImm(200);
  MachineInstr *SMinus1 =
      B.build(Vekt::MOV_L_S8_R).addReg(Vekt::R1, RegState::Define).addImm(-1);
  MachineInstr *SetCond =
      B.build(Vekt::SCLT_L_R).addReg(Vekt::R1, RegState::Define);
  static const struct {
    int Instr;
    unsigned Type;
    bool Signed, Expected;
  } Cases[] = {{0, MVT::i16, false, true}, {0, MVT::i16, true, false},
               {1, MVT::i8, true, false},  {1, MVT::i32, true, true},
               {2, MVT::i8, false, true},  {2, MVT::i8, true, false},
               {3, MVT::i8, true, true},   {3, MVT::i8, false, false},
               {4, MVT::i8, false, true}};
  MachineInstr *Instrs[] = {LoadUB, LoadW, U200, SMinus1, SetCond};
  for (const auto &C : Cases)
    EXPECT_EQ(C.Expected, B.TII().isExtended(Instrs[C.Instr]->getOperand(0),
                                             C.Type, C.Signed))
        << C.Instr << " " << C.Type << " " << C.Signed;

  MachineInstr *StoreB = B.build(Vekt::MOV_B_R_Mr).addReg(Vekt::R1).addReg(Vekt::R2);
  EXPECT_TRUE(B.TII().usesLowerBitsOnly(StoreB->getOperand(0), MVT::i32));
  EXPECT_FALSE(B.TII().usesLowerBitsOnly(StoreB->getOperand(1), MVT::i32));
  MachineInstr *Bit9 = B.build(Vekt::BTST_I5_R).addImm(9).addReg(Vekt::R1);
  EXPECT_TRUE(B.TII().usesLowerBitsOnly(Bit9->getOperand(1), MVT::i16));
  EXPECT_FALSE(B.TII().usesLowerBitsOnly(Bit9->getOperand(1), MVT::i8));
}

TEST(VektInstrRewriteTest, ComparisonWithZeroAndStackGrowth) {
  Builder B;
  unsigned Reg = 0;
  MachineInstr *Zero = B.build(Vekt::CMP_U4_R).addImm(0).addReg(Vekt::R3);
  MachineInstr *One = B.build(Vekt::CMP_U4_R).addImm(1).addReg(Vekt::R3);
  EXPECT_TRUE(B.TII().isComparisonWithZero(*Zero, Reg));
  EXPECT_EQ(unsigned(Vekt::R3), Reg);
  EXPECT_FALSE(B.TII().isComparisonWithZero(*One, Reg));
  MachineInstr *Add = B.build(Vekt::ADD_S8_R)
                          .addReg(Vekt::R0, RegState::Define)
                          .addImm(-8)
                          .addReg(Vekt::R0);
  EXPECT_TRUE(B.TII().substitutesForComparisonWithZero(*Add));
  MachineInstr *Push = B.build(Vekt::PUSHM_RtoR)
                           .addReg(Vekt::R1)
                           .addReg(Vekt::R2)
                           .addReg(Vekt::R3)
                           .addReg(Vekt::R4);
  long Growth = 0;
  EXPECT_TRUE(B.TII().isStackManipulator(*Push, Growth));
  EXPECT_EQ(16, Growth);
  EXPECT_TRUE(B.TII().isStackManipulator(*Add, Growth));
  EXPECT_EQ(8, Growth);
  for (unsigned Branch : {Vekt::BEQ_Lbl, Vekt::BN_Lbl, Vekt::BGT_Lbl}) {
    MachineInstr *User = B.build(Branch).addMBB(&B.entry());
    EXPECT_EQ(Branch != Vekt::BGT_Lbl,
              B.TII().acceptsSubstitutionForComparisonWithZero(*User));
  }
}

TEST(VektInstrRewriteTest, LowBitsOfResults) {
  Builder B;
  for (bool Dead : {false, true}) {
    MachineInstr *Add = B.build(Vekt::ADD_R_R)
                            .addReg(Vekt::R1, RegState::Define)
                            .addReg(Vekt::R2)
                            .addReg(Vekt::R1);
    MachineInstr *AddMem = B.build(Vekt::ADD_MrL_R)
                               .addReg(Vekt::R1, RegState::Define)
                               .addReg(Vekt::R2)
                               .addReg(Vekt::R1);
    if (Dead) {
      Add->addRegisterDead(Vekt::FLAGS, &B.RI());
      AddMem->addRegisterDead(Vekt::FLAGS, &B.RI());
    }
    EXPECT_EQ(Dead, B.TII().higherInputBitDoesNotAffectLowerOutputBit(
                        Add->getOperand(1)));
    EXPECT_EQ(Dead, B.TII().higherInputBitDoesNotAffectLowerOutputBit(
                        Add->getOperand(2)));
    EXPECT_FALSE(B.TII().higherInputBitDoesNotAffectLowerOutputBit(
        AddMem->getOperand(1)));
    EXPECT_EQ(Dead, B.TII().higherInputBitDoesNotAffectLowerOutputBit(
                        AddMem->getOperand(2)));
  }
  MachineInstr *Mul = B.build(Vekt::MUL_R_R)
                          .addReg(Vekt::R1, RegState::Define)
                          .addReg(Vekt::R2)
                          .addReg(Vekt::R1);
  MachineInstr *Div = B.build(Vekt::DIV_R_R)
                          .addReg(Vekt::R1, RegState::Define)
                          .addReg(Vekt::R2)
                          .addReg(Vekt::R1);
  EXPECT_TRUE(B.TII().higherInputBitDoesNotAffectLowerOutputBit(
      Mul->getOperand(1)));
  EXPECT_FALSE(B.TII().higherInputBitDoesNotAffectLowerOutputBit(
      Div->getOperand(1)));
}

TEST(VektInstrRewriteTest, BitFieldExtensionBecomesShift) {
  for (bool FlagsRead : {true, false}) {
    Builder B;
    MachineInstr *Ext = B.build(Vekt::BFMOVZ_I_I_I_R_R)
                            .addReg(Vekt::R1, RegState::Define)
                            .addImm(0)
                            .addImm(2)
                            .addImm(8)
                            .addReg(Vekt::R2);
    if (FlagsRead)
      B.build(Vekt::BEQ_Lbl).addMBB(&B.entry());
    EXPECT_EQ(!FlagsRead, B.TII().eraseExtendInReg(*Ext));
    EXPECT_EQ(FlagsRead ? "BFMOVZ_I_I_I_R_R R1 0 2 8 R2" : "SHLL_I5_R R1 2 R2",
              B.print(B.entry()).front());
    EXPECT_EQ(!FlagsRead, Ext->registerDefIsDead(Vekt::FLAGS));
  }
}

TEST(VektInstrRewriteTest, PostIncrementLoadAndTemporaries) {
  Builder B;
  MachineInstr *Load = B.build(Vekt::MOV_L_Mr_R)
                           .addReg(Vekt::R1, RegState::Define)
                           .addReg(Vekt::R2);
  MachineInstr *Add = B.build(Vekt::ADD_U4_R)
                          .addReg(Vekt::R2, RegState::Define)
                          .addImm(4)
                          .addReg(Vekt::R2);
  Add->addRegisterDead(Vekt::FLAGS, &B.RI());
  MachineInstr *Next = B.build(Vekt::NOP);
  SmallVector<PostIndexedLoadInfo, 2> Forms;
  unsigned Addr = 0, Dest = 0;
  long Imm = 0;
  unsigned AddReg = 0;
  ASSERT_TRUE(B.TII().isSimpleLoadForPostIndexedLoad(*Load, Forms, Addr, Dest));
  ASSERT_TRUE(B.TII().isAddImm(*Add, Imm, AddReg));
  EXPECT_EQ(1u, Forms.size());
  EXPECT_EQ(4u, Forms[0].Increment);
  EXPECT_EQ(Imm, long(Forms[0].Increment));
  EXPECT_EQ(unsigned(Vekt::R2), Addr);
  EXPECT_EQ(unsigned(Vekt::R1), Dest);
  B.TII().convertToPostIndexedLoad(*Load, *Add, Next->getIterator(),
                                   Forms[0].Opcode);
  EXPECT_EQ(Lines({"MOV_L_Mrp_R R1 R2 R2", "NOP"}), B.print(B.entry()));

  // A three-register add with killed physical inputs occupies a temporary
  // unless a virtual register of the class is among its inputs.
  MachineInstr *Phys = B.build(Vekt::ADD_R_R_R)
                           .addReg(Vekt::R1, RegState::Define)
                           .addReg(Vekt::R2, RegState::Kill)
                           .addReg(Vekt::R3, RegState::Kill);
  EXPECT_TRUE(B.TII().UseTemporaryRegister(&Vekt::GPRegsRegClass, *Phys));
  Register V = B.MF().getRegInfo().createVirtualRegister(&Vekt::GPRegsRegClass);
  MachineInstr *Mixed = B.build(Vekt::ADD_R_R_R)
                            .addReg(Vekt::R1, RegState::Define)
                            .addReg(Vekt::R2, RegState::Kill)
                            .addReg(V, RegState::Kill);
  EXPECT_FALSE(B.TII().UseTemporaryRegister(&Vekt::GPRegsRegClass, *Mixed));
}

} // namespace
} // namespace velmor
