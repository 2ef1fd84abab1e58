//===- VektAnguAccessTest.cpp - The Angu register map and its accesses ----===//

#include "VektMachineFunctionFixture.h"

#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektInstrInfo.h"
#include "VektTemporarilyAnguRegOperandAdder.h"
#include "velmor/Quorvane/AnguRegisterInfo.h"

#include "llvm/Analysis/ConstantFolding.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/DataLayout.h"
#include "llvm/IR/DerivedTypes.h"

#include "gtest/gtest.h"

using namespace llvm;
namespace velmor {
namespace {
using Reg = AnguRegisterInfo::AnguRegister;
using Access = VektTemporarilyAnguRegOperandAdder::AnguAccessEntry;
using test::MachineFunctionFixture;

const uint64_t Base = 0x9000;

TEST(AnguRegisterInfoTest, RegistersAreFoundAtTheirFirstByteOnly) {
  AnguRegisterInfo Map(Base);
  static const struct {
    uint64_t Address;
    bool Found;
    Reg Expected;
  } Cases[] = {
      {0x9000, true, AnguRegisterInfo::CTRL0},
      {0x9001, true, AnguRegisterInfo::CTRL1},
      {0x9010, true, AnguRegisterInfo::SCDT0},
      {0x9014, true, AnguRegisterInfo::SCDT1},
      {0x902C, true, AnguRegisterInfo::FXATDT1},
      {0x9030, true, AnguRegisterInfo::DTSR0},
      {0x9034, true, AnguRegisterInfo::DTSR1},
      {0x9002, false, AnguRegisterInfo::CTRL0},  // in the gap
      {0x9011, false, AnguRegisterInfo::CTRL0},  // inside SCDT0
      {0x9038, false, AnguRegisterInfo::CTRL0},  // past the block
      {0x8FFF, false, AnguRegisterInfo::CTRL0},  // below the base
  };
  for (const auto &C : Cases) {
    Reg Found = AnguRegisterInfo::NumRegisters;
    EXPECT_EQ(C.Found, Map.getRegByAddress(C.Address, Found)) << C.Address;
    EXPECT_EQ(C.Found ? C.Expected : AnguRegisterInfo::NumRegisters, Found)
        << C.Address;
  }
  // Only the data registers count; a write to the second of a pair starts
  // the calculation.
  for (unsigned R = 0; R != AnguRegisterInfo::NumRegisters; ++R) {
    EXPECT_EQ(R >= 2 && R <= 9, AnguRegisterInfo::isDataReg(Reg(R))) << R;
    EXPECT_EQ(R == 3 || R == 5 || R == 7 || R == 9,
              AnguRegisterInfo::isRegToStartCalculation(Reg(R)))
        << R;
  }
}

// The element addresses of the block fold to the registers' absolute
// addresses, which is how the accesses are recognised after selection.
TEST(AnguRegisterInfoTest, ElementAddressesFoldToRegisterAddresses) {
  LLVMContext Ctx;
  DataLayout DL("e-p:32:32:32-i8:8:8-i32:32:32-f32:32:32");
  AnguRegisterInfo Map(Base);
  StructType *Block = Map.getBlockType(Ctx);
  EXPECT_EQ(13u, Block->getNumElements());
  EXPECT_EQ(56u, DL.getTypeAllocSize(Block));
  EXPECT_EQ(3u, Map.getElementIndex(AnguRegisterInfo::SCDT0));
  EXPECT_EQ(12u, Map.getElementIndex(AnguRegisterInfo::DTSR1));
  for (unsigned R = 0; R != AnguRegisterInfo::NumRegisters; ++R) {
    Constant *GEP = Map.getGEPToReg(Reg(R), Ctx, DL);
    EXPECT_EQ(PointerType::get(AnguRegisterInfo::getRegType(Reg(R), Ctx), 0),
              GEP->getType());
    auto *Folded = dyn_cast<ConstantExpr>(ConstantFoldConstant(GEP, DL));
    ASSERT_TRUE(Folded && Folded->getOpcode() == Instruction::IntToPtr) << R;
    EXPECT_EQ(Base + Map.getOffset(Reg(R)),
              cast<ConstantInt>(Folded->getOperand(0))->getZExtValue());
  }
}

/// A machine function whose instructions access memory through the IR
/// pointers the test gives.
class AnguAccessTest : public testing::Test {
protected:
  MachineFunctionFixture Fix{"define void @f(i32* %p) {\n  ret void\n}\n"};
  AnguRegisterInfo Map{Base};

  LLVMContext &ctx() { return Fix.MF().getFunction().getContext(); }
  Constant *address(uint64_t A, Type *Ty) {
    return ConstantExpr::getIntToPtr(
        ConstantInt::get(Type::getInt32Ty(ctx()), A), PointerType::get(Ty, 0));
  }
  Constant *element(Reg R) {
    return Map.getGEPToReg(R, ctx(), Fix.MF().getDataLayout());
  }
  MachineMemOperand *ref(const Value *Ptr, bool Store) {
    return Fix.MF().getMachineMemOperand(
        MachinePointerInfo(Ptr),
        (Store ? MachineMemOperand::MOStore : MachineMemOperand::MOLoad) |
            MachineMemOperand::MOVolatile,
        4, Align(4));
  }
  /// A load (or a store) with the memory references \p Refs.
  MachineInstr &access(unsigned Opcode,
                       std::initializer_list<MachineMemOperand *> Refs) {
    MachineInstrBuilder MIB =
        BuildMI(&Fix.entry(), DebugLoc(), Fix.TII().get(Opcode));
    for (MachineMemOperand *MMO : Refs)
      MIB.addMemOperand(MMO);
    return *MIB;
  }
};

TEST_F(AnguAccessTest, CollectsDataRegisterAccessesInOrder) {
  Type *F32 = Type::getFloatTy(ctx());
  Type *I8 = Type::getInt8Ty(ctx());
  MachineInstr &Start =
      access(Vekt::MOV_L_R_Mr, {ref(address(0x9014, F32), true)});
  access(Vekt::MOV_B_R_Mr, {ref(address(0x9000, I8), true)});  // CTRL0
  access(Vekt::MOV_L_Mr_R, {ref(address(0x9030, F32), false)}); // DTSR0
  access(Vekt::MOV_L_Mr_R, {ref(address(0x9011, I8), false)});  // inside
  access(Vekt::MOV_L_Mr_R, {ref(nullptr, false)});
  access(Vekt::MOV_L_Mr_R, {ref(Fix.MF().getFunction().getArg(0), false)});
  MachineInstr &Both = access(Vekt::MOV_L_Mr_Mr,
                              {ref(element(AnguRegisterInfo::FXATDT1), false),
                               ref(element(AnguRegisterInfo::ATDT0), true)});
  std::vector<Access> Found;
  EXPECT_FALSE(VektTemporarilyAnguRegOperandAdder::collectAnguAccess(
      Fix.MF(), Map, Found));
  ASSERT_EQ(3u, Found.size());
  EXPECT_EQ(&Start, Found[0].MI);
  EXPECT_EQ(AnguRegisterInfo::SCDT1, Found[0].Reg);
  EXPECT_TRUE(Found[0].IsStore);
  EXPECT_EQ(&Both, Found[1].MI);
  EXPECT_EQ(AnguRegisterInfo::FXATDT1, Found[1].Reg);
  EXPECT_FALSE(Found[1].IsStore);
  EXPECT_EQ(&Both, Found[2].MI);
  EXPECT_EQ(AnguRegisterInfo::ATDT0, Found[2].Reg);
  EXPECT_TRUE(Found[2].IsStore);
}

TEST_F(AnguAccessTest, ReportsCallsWithOrWithoutAccesses) {
  BuildMI(&Fix.entry(), DebugLoc(), Fix.TII().get(Vekt::BSR_L_R))
      .addReg(Vekt::R6);
  std::vector<Access> Found;
  EXPECT_TRUE(VektTemporarilyAnguRegOperandAdder::collectAnguAccess(
      Fix.MF(), Map, Found));
  EXPECT_TRUE(Found.empty());
}

TEST_F(AnguAccessTest, TheListMustStartEmpty) {
  std::vector<Access> Found(1);
  EXPECT_EXIT(VektTemporarilyAnguRegOperandAdder::collectAnguAccess(
                  Fix.MF(), Map, Found),
              testing::ExitedWithCode(6), "");
}

} // namespace
} // namespace velmor
