//===- VektMemoryAccessInfoDictionaryTest.cpp -----------------------------===//

#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektMemoryAccessInfoDictionaryManager.h"
#include "VektTargetMachine.h"
#include "VektTestTarget.h"

#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/CodeGen/TargetRegisterInfo.h"

#include "gtest/gtest.h"

using namespace llvm;
using namespace velmor;

namespace {

const VektMemoryAccessInfoDictionaryManager &dictionaries() {
  return VektMemoryAccessInfoDictionaryManager::get();
}

TEST(VektMemoryAccessInfoDictionaryTest, Sizes) {
  EXPECT_EQ(501u, dictionaries().getNumOneMemoryAccessInfos());
  EXPECT_EQ(39u, dictionaries().getNumShortFormatInfos());
  EXPECT_EQ(27u, dictionaries().getNumTwoMemoryAccessInfos());
  EXPECT_EQ(10u, dictionaries().getNumCombineeInfos());
}

/// The output opcode that \p Opcode's record gives for displacement \p D.
unsigned outputOpc(const OneMemoryAccessInfo *Info, long D) {
  MemoryAccessInfo::OffsetVector Offsets{D};
  return Info->getOutputOpc(Offsets);
}

TEST(VektMemoryAccessInfoDictionaryTest, DisplacementKinds) {
  namespace V = llvm::Vekt;
  struct Case {
    unsigned Key;
    bool Short;
    long Disp;
    unsigned Expected;
  } Cases[] = {
      {V::ADD_MrUW_R, false, 0, V::ADD_MrUW_R},
      {V::ADD_Md8rUW_R, false, 510, V::ADD_Md8rUW_R},
      {V::ADD_Md16rUW_R, false, 512, V::ADD_Md16rUW_R},
      {V::MOVU_B_Mr_R, false, 255, V::MOVU_B_Md8r_R},
      {V::MOVU_B_Mr_R, false, 256, V::MOVU_B_Md16r_R},
      {V::PUSH_L_Md8r, false, 8, V::PUSH_L_Md8r},
      // Double-precision moves count in long words.
      {V::DMOV_D_Mr_R, false, 1020, V::DMOV_D_Md8r_R},
      {V::DMOV_D_R_Mr, false, 1024, V::DMOV_D_R_Md16r},
      {V::MOV_L_Mdf_Md8r, false, 0, V::MOV_L_Mdf_Mr},
      // The short-format records name the 5-bit form for small ones.
      {V::MOV_L_R_Md8r, true, 20, V::MOV_L_R_Md5r},
      {V::MOV_L_R_Md8r, true, 128, V::MOV_L_R_Md8r},
      {V::MOV_B_Mr_R, true, 31, V::MOV_B_Md5r_R},
      {V::MOV_B_Mr_R, true, 32, V::MOV_B_Md8r_R},
      {V::MOV_B_Mr_R, true, 256, V::MOV_B_Md16r_R},
      {V::MOV_W_I16_Mr, true, 2, V::MOV_W_U8_Md5r},
  };
  for (const Case &C : Cases) {
    const OneMemoryAccessInfo *Info =
        C.Short ? dictionaries().lookupShortFormatInfo(C.Key)
                : dictionaries().lookupOneMemoryAccessInfo(C.Key);
    ASSERT_NE(nullptr, Info) << C.Key;
    EXPECT_EQ(C.Expected, outputOpc(Info, C.Disp)) << C.Key << " " << C.Disp;
  }

  const DisplacementInfo &L = *dictionaries()
                                   .lookupOneMemoryAccessInfo(V::MOV_L_Mr_R)
                                   ->getDisplacementInfo();
  EXPECT_TRUE(L.fitsInDisplacement(262140));
  EXPECT_FALSE(L.fitsInDisplacement(262144));
  EXPECT_FALSE(L.fitsInDisplacement(2));
  EXPECT_FALSE(L.fitsInDisplacement(-4));
  EXPECT_EQ(DisplacementInfo::NoType, L.getDisplacementType(-4));
  EXPECT_EQ(DisplacementInfo::NoType, L.getDisplacementType(4294967296));

  EXPECT_EQ(nullptr, dictionaries().lookupShortFormatInfo(V::MOV_L_S24_Mr));
  EXPECT_NE(nullptr, dictionaries().lookupOneMemoryAccessInfo(V::MOV_L_S24_Mr));
  for (unsigned NoEntry : {V::MOV_L_Mdf_Mdf, V::MOV_L_Mdf_R, V::ADD_MdfL_R})
    EXPECT_EQ(nullptr, dictionaries().lookupOneMemoryAccessInfo(NoEntry));
}

/// Every record names, in the instruction's own operand list, a register
/// operand of the general registers as the base and an operand that is no
/// register as the displacement: a record that disagrees with the
/// instruction description would rewrite the wrong operand.
TEST(VektMemoryAccessInfoDictionaryTest, RecordsMatchTheInstructions) {
  auto TM = createTestVektTarget();
  const TargetInstrInfo &TII = *TM->getSubtargetImpl()->getInstrInfo();
  unsigned Checked = 0;
  dictionaries().forEachMemoryAccessInfo(
      [&](unsigned Opcode, const MemoryAccessInfo &Info) {
        const MCInstrDesc &Desc = TII.get(Opcode);
        for (const MemoryOperandIndex *Index : Info.accesses()) {
          ASSERT_LT(Index->BaseOperandIndex, Desc.getNumOperands())
              << TII.getName(Opcode).str();
          EXPECT_EQ(velmor::Vekt::GPRegsRegClassID,
                    Desc.OpInfo[Index->BaseOperandIndex].RegClass)
              << TII.getName(Opcode).str();
          if (Index->HasDispOperand) {
            ASSERT_LT(Index->DispOperandIndex, Desc.getNumOperands());
            EXPECT_EQ(-1, Desc.OpInfo[Index->DispOperandIndex].RegClass)
                << TII.getName(Opcode).str();
          }
        }
        ++Checked;
      });
  EXPECT_EQ(501u + 39u + 27u, Checked);
}

} // namespace
