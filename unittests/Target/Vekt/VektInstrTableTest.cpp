//===- VektInstrTableTest.cpp - The generated Vekt instruction table ------===//

#include "VektTestTarget.h"

#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektInstrInfo.h"

#include "gtest/gtest.h"

#include <set>
#include <string>

using namespace llvm;
namespace velmor {
namespace {

class VektInstrTableTest : public testing::Test {
protected:
  static std::unique_ptr<VektTargetMachine> TM;
  static const VektInstrInfo *TII;

  static void SetUpTestSuite() {
    TM = createTestVektTarget();
    TII = TM->getSubtargetImpl()->getInstrInfo();
  }
  static void TearDownTestSuite() { TM.reset(); }

  static const MCInstrDesc &desc(unsigned Opc) { return TII->get(Opc); }

  /// The target opcodes whose descriptor satisfies \p Pred, by name.
  template <typename PredT> static std::set<std::string> namesWhere(PredT Pred) {
    std::set<std::string> Names;
    for (unsigned Opc = TargetOpcode::GENERIC_OP_END + 1;
         Opc != Vekt::INSTRUCTION_LIST_END; ++Opc)
      if (Pred(desc(Opc)))
        Names.insert(TII->getName(Opc).str());
    return Names;
  }
};

std::unique_ptr<VektTargetMachine> VektInstrTableTest::TM;
const VektInstrInfo *VektInstrTableTest::TII;

TEST_F(VektInstrTableTest, ScalarOpcodesAreExactlyTheListedNames) {
  static const char *const Listed[] = {
#include "VektScalarOpcodeNames.inc"
  };
  std::set<std::string> Expected(std::begin(Listed), std::end(Listed));
  ASSERT_EQ(1239u, Expected.size());
  std::set<std::string> Have = namesWhere([](const MCInstrDesc &) {
    return true;
  });
  std::vector<std::string> Missing, Extra;
  for (const std::string &N : Expected)
    if (!Have.count(N))
      Missing.push_back(N);
  for (const std::string &N : Have)
    if (!Expected.count(N))
      Extra.push_back(N);
  EXPECT_TRUE(Missing.empty()) << "missing " << Missing.size() << ", first "
                               << (Missing.empty() ? "" : Missing[0]);
  EXPECT_TRUE(Extra.empty()) << "extra " << Extra.size() << ", first "
                             << (Extra.empty() ? "" : Extra[0]);
}

TEST_F(VektInstrTableTest, SizesFollowTheEncodings) {
  static const struct {
    unsigned Opc;
    unsigned Size;
  } Cases[] = {
      {Vekt::MOV_L_R_R, 2},      {Vekt::ADD_U4_R, 2},
      {Vekt::ADD_S8_R, 3},       {Vekt::ADD_S16_R, 4},
      {Vekt::ADD_S24_R, 5},      {Vekt::ADD_I32_R, 6},
      {Vekt::ADC_I32_R, 7},      {Vekt::MOV_L_Mr_R, 2},
      {Vekt::MOV_L_Md8r_R, 3},   {Vekt::MOV_L_Md16r_R, 4},
      {Vekt::MOV_L_Md5r_R, 2},   {Vekt::DMOV_D_Mr_R, 4},
      {Vekt::DMOV_D_Md8r_R, 5},  {Vekt::DMOV_D_Md16r_R, 6},
      {Vekt::BRA_S_Lbl, 1},      {Vekt::BRA_B_Lbl, 2},
      {Vekt::BRA_W_Lbl, 3},      {Vekt::BRA_A_Lbl, 4},
      {Vekt::RTS, 1},            {Vekt::NOP, 1},
      {Vekt::MOV_L_I32_Md16r, 8}, {Vekt::SUNTIL_A, 13},
      {Vekt::BRA_Lbl, 0},        {Vekt::BEQ_Lbl, 0},
      {Vekt::MOV_L_Mdf_R, 0},    {Vekt::ADD_MdfUW_R, 0},
      {Vekt::ADJCALLSTACKDOWN, 0}, {Vekt::SELECT_L_C_R_R_R, 0}};
  for (const auto &C : Cases)
    EXPECT_EQ(C.Size, desc(C.Opc).getSize()) << TII->getName(C.Opc).str();
}

TEST_F(VektInstrTableTest, FlagSetsHaveTheirMembers) {
  EXPECT_EQ((std::set<std::string>{"ADC_R_R", "ADD_R_R", "AND_R_R", "FADD_R_R",
                                   "FMUL_R_R", "MUL_R_R", "OR_R_R", "XOR_R_R"}),
            namesWhere([](const MCInstrDesc &D) { return D.isCommutable(); }));
  EXPECT_EQ((std::set<std::string>{"MOV_L_U4_R", "MOV_L_U8_R", "MOV_L_S8_R",
                                   "MOV_L_S16_R", "MOV_L_S24_R", "MOV_L_I32_R",
                                   "MOV_L_RAMTOP_R", "MOV_L_ROMTOP_R",
                                   "DMOV_D_I64_R"}),
            namesWhere(
                [](const MCInstrDesc &D) { return D.isRematerializable(); }));

  std::set<std::string> Foldable =
      namesWhere([](const MCInstrDesc &D) { return D.canFoldAsLoad(); });
  EXPECT_EQ(30u, Foldable.size());
  EXPECT_TRUE(Foldable.count("MOVU_W_Mrr_R"));
  EXPECT_FALSE(Foldable.count("MOV_L_Mrp_R"));

  // Target flags: bit 1 marks flags that stand for a comparison with zero,
  // bit 2 writes of processor state.
  EXPECT_EQ(171u, namesWhere([](const MCInstrDesc &D) {
                    return (D.TSFlags >> 1) & 1;
                  }).size());
  std::set<std::string> State =
      namesWhere([](const MCInstrDesc &D) { return (D.TSFlags >> 2) & 1; });
  EXPECT_EQ(53u, State.size());
  EXPECT_TRUE(State.count("MVTC_ENDOFSI_ISP"));
  EXPECT_TRUE(State.count("RSTR_I"));

  std::set<std::string> Returns =
      namesWhere([](const MCInstrDesc &D) { return D.isReturn(); });
  EXPECT_EQ(14u, Returns.size());
  EXPECT_TRUE(Returns.count("TAILJMP_R"));
}

TEST_F(VektInstrTableTest, ImplicitRegistersAndOperands) {
  auto Regs = [](ArrayRef<MCPhysReg> L) {
    return std::set<unsigned>(L.begin(), L.end());
  };
  auto ImpDefs = [&](unsigned Opc) {
    const MCInstrDesc &D = desc(Opc);
    return Regs(makeArrayRef(D.getImplicitDefs(), D.getNumImplicitDefs()));
  };
  auto ImpUses = [&](unsigned Opc) {
    const MCInstrDesc &D = desc(Opc);
    return Regs(makeArrayRef(D.getImplicitUses(), D.getNumImplicitUses()));
  };
  std::set<unsigned> CallDefs = {Vekt::R1,  Vekt::R2,  Vekt::R3, Vekt::R4,
                                 Vekt::R5,  Vekt::R14, Vekt::R15, Vekt::A0,
                                 Vekt::A1,  Vekt::FLAGS};
  for (unsigned Call : {Vekt::BSR_Lbl, Vekt::BSR_L_R, Vekt::JSR_R,
                        Vekt::OSCALL, Vekt::INLINEASM_Lbl})
    EXPECT_EQ(CallDefs, ImpDefs(Call)) << TII->getName(Call).str();
  EXPECT_EQ((std::set<unsigned>{Vekt::R4}), ImpUses(Vekt::EMUL_R_R));
  EXPECT_EQ((std::set<unsigned>{Vekt::R4, Vekt::R5, Vekt::A0}),
            ImpDefs(Vekt::EMULU_MrB_R));
  EXPECT_EQ((std::set<unsigned>{Vekt::R1, Vekt::R2, Vekt::R3, Vekt::FLAGS}),
            ImpUses(Vekt::SUNTIL_B));
  EXPECT_EQ((std::set<unsigned>{Vekt::R1, Vekt::R3, Vekt::FLAGS}),
            ImpDefs(Vekt::SUNTIL_B));
  EXPECT_EQ((std::set<unsigned>{Vekt::FLAGS}), ImpUses(Vekt::BGTU_Lbl));
  EXPECT_EQ((std::set<unsigned>{Vekt::FLAGS}), ImpUses(Vekt::SCLE_W_Md8r));
  EXPECT_EQ((std::set<unsigned>{Vekt::R0}), ImpDefs(Vekt::RTSD_U8_RtoR));

  // Two-address forms tie their last input to the destination; the
  // address-updating loads tie the address to their second definition.
  EXPECT_EQ(0, desc(Vekt::ADD_R_R).getOperandConstraint(2, MCOI::TIED_TO));
  EXPECT_EQ(0, desc(Vekt::ADD_Md16rL_R).getOperandConstraint(3, MCOI::TIED_TO));
  EXPECT_EQ(1, desc(Vekt::MOV_L_Mrp_R).getOperandConstraint(2, MCOI::TIED_TO));
  EXPECT_EQ(-1, desc(Vekt::ADD_R_R_R).getOperandConstraint(2, MCOI::TIED_TO));
  EXPECT_EQ(9u, desc(Vekt::MACL_R_R_R_R_R_R_R_R).getNumOperands());
  EXPECT_EQ(5u, desc(Vekt::MACW2_R_R_R_R_R_R_R_R).getNumDefs());
  EXPECT_TRUE(desc(Vekt::PUSHM_RtoR).isVariadic());
}

TEST_F(VektInstrTableTest, FrameIndexResolutionPicksTheSmallestField) {
  const VektFrameIndexResolutionInfo *Long =
      TII->getFrameIndexResolutionInfo(Vekt::MOV_L_Mdf_R);
  ASSERT_NE(nullptr, Long);
  static const struct {
    int64_t Disp;
    unsigned Opc;
  } LongCases[] = {{0, Vekt::MOV_L_Mr_R},      {1000, Vekt::MOV_L_Md8r_R},
                   {1002, 0},                   {1024, Vekt::MOV_L_Md16r_R},
                   {262140, Vekt::MOV_L_Md16r_R}, {262144, 0},
                   {-4, 0}};
  for (const auto &C : LongCases)
    EXPECT_EQ(C.Opc, Long->opcode(C.Disp)) << C.Disp;

  const VektFrameIndexResolutionInfo *Byte =
      TII->getFrameIndexResolutionInfo(Vekt::ADD_MdfUB_R);
  ASSERT_NE(nullptr, Byte);
  EXPECT_EQ(unsigned(Vekt::ADD_Md8rUB_R), Byte->opcode(255));
  EXPECT_EQ(unsigned(Vekt::ADD_Md16rUB_R), Byte->opcode(256));

  // A memory-to-memory move resolves its first operand first; the form
  // chosen then resolves the second.
  const VektFrameIndexResolutionInfo *Pair =
      TII->getFrameIndexResolutionInfo(Vekt::MOV_W_Mdf_Mdf);
  ASSERT_NE(nullptr, Pair);
  unsigned First = Pair->opcode(0);
  EXPECT_EQ(unsigned(Vekt::MOV_W_Mr_Mdf), First);
  EXPECT_EQ(unsigned(Vekt::MOV_W_Mr_Md8r),
            TII->getFrameIndexResolutionInfo(First)->opcode(8));

  EXPECT_EQ(nullptr, TII->getFrameIndexResolutionInfo(Vekt::MOV_L_Mr_R));
}

TEST_F(VektInstrTableTest, ConditionsAndTheirReverses) {
  static const struct {
    Vekt::CondCode CC;
    unsigned Branch;
    Vekt::CondCode Reverse;
  } Cases[] = {
      {Vekt::COND_GEU, Vekt::BGEU_Lbl, Vekt::COND_LTU},
      {Vekt::COND_EQ, Vekt::BEQ_Lbl, Vekt::COND_NE},
      {Vekt::COND_GTU, Vekt::BGTU_Lbl, Vekt::COND_LEU},
      {Vekt::COND_PZ, Vekt::BPZ_Lbl, Vekt::COND_N},
      {Vekt::COND_GE, Vekt::BGE_Lbl, Vekt::COND_LT},
      {Vekt::COND_GT, Vekt::BGT_Lbl, Vekt::COND_LE},
      {Vekt::COND_O, Vekt::BO_Lbl, Vekt::COND_NO},
      {Vekt::COND_LTU, Vekt::BLTU_Lbl, Vekt::COND_GEU},
      {Vekt::COND_NE, Vekt::BNE_Lbl, Vekt::COND_EQ},
      {Vekt::COND_LEU, Vekt::BLEU_Lbl, Vekt::COND_GTU},
      {Vekt::COND_N, Vekt::BN_Lbl, Vekt::COND_PZ},
      {Vekt::COND_LE, Vekt::BLE_Lbl, Vekt::COND_GT},
      {Vekt::COND_LT, Vekt::BLT_Lbl, Vekt::COND_GE},
      {Vekt::COND_NO, Vekt::BNO_Lbl, Vekt::COND_O}};
  for (const auto &C : Cases) {
    EXPECT_EQ(C.Branch, VektInstrInfo::getBranchOpcode(C.CC));
    EXPECT_EQ(C.CC, VektInstrInfo::getCondition(C.Branch));
    EXPECT_EQ(C.Reverse, VektInstrInfo::reverseConditionCode(C.CC));
  }
  EXPECT_EQ(Vekt::COND_EQ, VektInstrInfo::getCondition(Vekt::STZ_S8_R));
  EXPECT_EQ(Vekt::COND_LTU, VektInstrInfo::getCondition(Vekt::SBB_MrL_R));
  EXPECT_EQ(Vekt::COND_LE, VektInstrInfo::getCondition(Vekt::SCLE_W_Md16r));
  // Sized branches and frame forms carry no condition.
  EXPECT_EQ(Vekt::COND_NONE, VektInstrInfo::getCondition(Vekt::BEQ_B_Lbl));
  EXPECT_EQ(Vekt::COND_NONE, VektInstrInfo::getCondition(Vekt::SCEQ_L_Mdf));
}

} // namespace
} // namespace velmor
