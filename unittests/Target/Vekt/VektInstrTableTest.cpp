//===- VektInstrTableTest.cpp - The generated Vekt instruction table ------===//

#include "VektTestTarget.h"

#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektInstrInfo.h"
#include "velmor/CodeGen/MachineIR/MachineInstrAdditions.h"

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

  /// The target opcodes whose descriptor satisfies \p Pred, by name. The
  /// pseudos every target shares are not the target's own.
  template <typename PredT> static std::set<std::string> namesWhere(PredT Pred) {
    std::set<std::string> Names;
    for (unsigned Opc = TargetOpcode::GENERIC_OP_END + 1;
         Opc != Vekt::INSTRUCTION_LIST_END; ++Opc)
      if (getVelmorPseudo(desc(Opc)) == VelmorPseudo::None && Pred(desc(Opc)))
        Names.insert(TII->getName(Opc).str());
    return Names;
  }

  /// The vector-unit opcodes are those whose names begin with V.
  static bool isVector(unsigned Opc) {
    return TII->getName(Opc).startswith("V");
  }

  static std::set<std::string> scalarNames() {
    std::set<std::string> Names =
        namesWhere([](const MCInstrDesc &) { return true; });
    for (auto It = Names.begin(); It != Names.end();)
      It = It->front() == 'V' ? Names.erase(It) : std::next(It);
    return Names;
  }

  /// The vector opcodes whose descriptor satisfies \p Pred, by name.
  template <typename PredT>
  static std::set<std::string> vectorNamesWhere(PredT Pred) {
    std::set<std::string> Names = namesWhere(Pred);
    for (auto It = Names.begin(); It != Names.end();)
      It = It->front() == 'V' ? std::next(It) : Names.erase(It);
    return Names;
  }

  /// The opcode named \p Name, or INSTRUCTION_LIST_END.
  static unsigned opcode(StringRef Name) {
    for (unsigned Opc = 0; Opc != Vekt::INSTRUCTION_LIST_END; ++Opc)
      if (TII->getName(Opc) == Name)
        return Opc;
    return Vekt::INSTRUCTION_LIST_END;
  }

  static std::set<unsigned> implicitUses(unsigned Opc) {
    const MCInstrDesc &D = desc(Opc);
    return std::set<unsigned>(D.getImplicitUses(),
                              D.getImplicitUses() + D.getNumImplicitUses());
  }
  static std::set<unsigned> implicitDefs(unsigned Opc) {
    const MCInstrDesc &D = desc(Opc);
    return std::set<unsigned>(D.getImplicitDefs(),
                              D.getImplicitDefs() + D.getNumImplicitDefs());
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
  std::set<std::string> Have = scalarNames();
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
                                   "DMOV_D_I64_R", "VSETVL_VMOVS_R_Ss"}),
            namesWhere(
                [](const MCInstrDesc &D) { return D.isRematerializable(); }));

  std::set<std::string> Foldable =
      namesWhere([](const MCInstrDesc &D) { return D.canFoldAsLoad(); });
  EXPECT_EQ(30u, Foldable.size());
  EXPECT_TRUE(Foldable.count("MOVU_W_Mrr_R"));
  EXPECT_FALSE(Foldable.count("MOV_L_Mrp_R"));

  // Target flags: bit 1 marks flags that stand for a comparison with zero,
  // bit 2 writes of processor state, which the hook reports.
  EXPECT_EQ(171u, namesWhere([](const MCInstrDesc &D) {
                    return (D.TSFlags >> 1) & 1;
                  }).size());
  std::set<std::string> State = namesWhere(
      [](const MCInstrDesc &D) { return TII->writesProcessorState(D); });
  EXPECT_EQ(53u, State.size());
  EXPECT_TRUE(State.count("MVTC_ENDOFSI_ISP"));
  EXPECT_TRUE(State.count("RSTR_I"));

  std::set<std::string> Returns =
      namesWhere([](const MCInstrDesc &D) { return D.isReturn(); });
  EXPECT_EQ(14u, Returns.size());
  EXPECT_TRUE(Returns.count("TAILJMP_R"));

  // Exactly the two-address forms that have a three-address form.
  EXPECT_EQ((std::set<std::string>{
                "ABS_R", "NEG_R", "NOT_R", "ADD_U4_R", "ADD_S8_R", "ADD_S16_R",
                "ADD_S24_R", "ADD_I32_R", "ADD_R_R", "SUB_U4_R", "SUB_R_R",
                "AND_R_R", "OR_R_R", "XOR_R_R", "MUL_R_R", "FADD_R_R",
                "FSUB_R_R", "FMUL_R_R", "SHAR_I5_R", "SHLL_I5_R",
                "SHLR_I5_R"}),
            namesWhere(
                [](const MCInstrDesc &D) { return D.isConvertibleTo3Addr(); }));
}

// The control-flow properties, counted over the target's opcodes (the
// generic entries PHI, INLINEASM, DECLARE and DBG_VALUE are LLVM's own).
TEST_F(VektInstrTableTest, ControlFlowFlagCounts) {
  auto Count = [](bool (MCInstrDesc::*Has)() const) {
    return namesWhere([Has](const MCInstrDesc &D) { return (D.*Has)(); })
        .size();
  };
  EXPECT_EQ(8102u, namesWhere([](const MCInstrDesc &) { return true; }).size());
  EXPECT_EQ(18u, Count(&MCInstrDesc::isVariadic));
  EXPECT_EQ(24u, Count(&MCInstrDesc::isBarrier));
  EXPECT_EQ(56u, Count(&MCInstrDesc::isTerminator));
  EXPECT_EQ(42u, Count(&MCInstrDesc::isBranch));
  EXPECT_EQ((std::set<std::string>{"JMP_R", "POPC_PC_and_PSW_with_PM",
                                   "POPC_PSW_with_PM_and_BRA_Lbl"}),
            namesWhere(
                [](const MCInstrDesc &D) { return D.isIndirectBranch(); }));
  std::set<std::string> Calls =
      namesWhere([](const MCInstrDesc &D) { return D.isCall(); });
  for (const char *Name :
       {"BSR_Lbl", "BSR_W_Lbl", "BSR_A_Lbl", "BSR_L_R", "JSR_R", "OSCALL",
        "INLINEASM_Lbl", "INTERRUPT_OS_RET", "TAILBRA_Lbl", "TAILJMP_R"})
    EXPECT_TRUE(Calls.count(Name)) << Name;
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

TEST_F(VektInstrTableTest, VectorUnitTotals) {
  std::set<std::string> Vector =
      vectorNamesWhere([](const MCInstrDesc &) { return true; });
  EXPECT_EQ(6863u, Vector.size());

  // The typed forms are exactly the vector pseudos with a custom inserter.
  std::set<std::string> Typed = vectorNamesWhere(
      [](const MCInstrDesc &D) { return D.usesCustomInsertionHook(); });
  EXPECT_EQ(4946u, Typed.size());
  EXPECT_EQ(4946u + 17u, namesWhere([](const MCInstrDesc &D) {
                           return D.usesCustomInsertionHook();
                         }).size());

  // Target flag bit 0: the unmasked register-indexed loads and the upward
  // slides of the untyped instructions.
  std::set<std::string> Flagged =
      namesWhere([](const MCInstrDesc &D) { return D.TSFlags & 1; });
  EXPECT_EQ(36u, Flagged.size());
  for (const char *Name :
       {"VMOV_B_Mzr_Rs", "VMOV_W_Mzr_Rp", "VMOV_L_Mzr_Ro", "VSLIDEUP_R_Rq_Rq",
        "VSLIDEUP_M_U5_Rs_Rs", "VSLIDE1UP_M_R_Ro_Ro"})
    EXPECT_TRUE(Flagged.count(Name)) << Name;
  for (const char *Name : {"VMOV_B_M_Mzr_Rs", "VMOV_B_Rs_Mzr",
                           "VSLIDEDOWN_R_Rs_Rs", "VSLIDEUP_I8_R_Rs_Rs"})
    EXPECT_FALSE(Flagged.count(Name)) << Name;

  // Every typed form is a pseudo without an encoding that sets the length
  // and type; every untyped one reads them and is 5 or 6 bytes long, unless
  // it is a whole-register move, a setting or a group pseudo.
  for (unsigned Opc = 0; Opc != Vekt::INSTRUCTION_LIST_END; ++Opc) {
    if (!isVector(Opc))
      continue;
    const MCInstrDesc &D = desc(Opc);
    StringRef Name = TII->getName(Opc);
    if (D.usesCustomInsertionHook()) {
      EXPECT_EQ(0u, D.getSize()) << Name.str();
      EXPECT_TRUE(implicitDefs(Opc).count(Vekt::VL)) << Name.str();
      EXPECT_TRUE(implicitUses(Opc).empty()) << Name.str();
    } else if (!Name.startswith("VMOVR") && !Name.startswith("VSETVL") &&
               !D.isPseudo()) {
      EXPECT_TRUE(D.getSize() == 5 || D.getSize() == 6) << Name.str();
      EXPECT_FALSE(implicitUses(Opc).empty()) << Name.str();
    }
  }
}

TEST_F(VektInstrTableTest, VectorOpcodesNamedElsewhereExist) {
  // A sample of the opcodes that selection, lowering, the vector passes and
  // the frame code name.
  static const char *const Names[] = {"VADD_I8_S5_Rp_Rp",
                                      "VADD_M_I8_S5_Rp_Rp",
                                      "VADD_I32_Ro_Ro_Ro",
                                      "VADD_M_S5_Rp_Rp",
                                      "VMOVS_F32_Ss_R",
                                      "VMOVS_F32_So_R",
                                      "VMOVS_I8_R_Ss",
                                      "VMOVS_R_Ss",
                                      "VGET_I_Rq_Rp",
                                      "VSET_I_Rs_Rp",
                                      "VWADD_I16_Rs_Rs_Rp",
                                      "VWADDW_R_Rp_Rp",
                                      "VFTOBF16_BF16_Rp_Rs",
                                      "VWREDSUM_I8_Rs_Rp_Rs",
                                      "VMAND_I1_Rs_Rs_Rs",
                                      "VMOVM_B4_Mr_Rs",
                                      "VMOVM_B_Mr_Rs",
                                      "VMSEQ_I8_R_Rp_Rs",
                                      "VMADC_M_I8_Rp_Rp_Rs",
                                      "VMOV_I8_M_Mr_Rf",
                                      "VMOV_I8_L_M_Msr_Rf",
                                      "VMOV_I32_B_M_Mpr_Ro",
                                      "VMOV_BF16_L_M_Rs_Mpr",
                                      "VMOV_I8_W_Rf_Mhr",
                                      "VMOV_I16_L_Rq_Mor",
                                      "VMOV_L_Msr_Rs",
                                      "VMOV_B_Mzr_Rs",
                                      "VZEXT_I32_Rf_Rs",
                                      "VZEXT4_Rs_Rs",
                                      "VSEXT_M_I16_Rf_Rh",
                                      "VNSRA_I16_U5_Ro_Rq",
                                      "VNSRA_R_Rp_Rs",
                                      "VWWREDMACC_I8_Rp_Rp_Rs",
                                      "VWMACCUS_M_I16_R_Rf_Rh",
                                      "VFREDMAX_F32_Rs_Ro_Rs",
                                      "VBF16TOF_F32_Rh_Rs",
                                      "VMERGE_I8_S5_Rf_Rf",
                                      "VSLIDEDOWN_BF16_U5_Rs_Rs",
                                      "VSRA_M_I32_U5_Ro_Ro",
                                      "VMFLE_M_F32_Rq_Rq_Rs",
                                      "VSETVL_R_E8MF4",
                                      "VSETVL_R_E32M8",
                                      "VSETVL_I_I",
                                      "VSETVL_I_R",
                                      "VSETVL_VMOVS_R_Ss",
                                      "VCOLORBOUNDARY_Ro_Ro",
                                      "VMOVR_Rq_Rq",
                                      "VMOVR_L_Ro_Mr",
                                      "VMOVR_W_Mdf_Rp",
                                      "VMOVR_B_Rs_Mdf",
                                      "VMXNOR_Rs_Rs_Rs"};
  for (const char *Name : Names)
    EXPECT_NE(unsigned(Vekt::INSTRUCTION_LIST_END), opcode(Name)) << Name;
  // Fractional groups exist only in typed forms.
  for (const char *Name :
       {"VADD_Rf_Rf_Rf", "VMOV_B_Mr_Rh", "VADD_I32_Rh_Rh_Rh"})
    EXPECT_EQ(unsigned(Vekt::INSTRUCTION_LIST_END), opcode(Name)) << Name;
}

TEST_F(VektInstrTableTest, VectorOpcodesFollowTheNameOrder) {
  // Opcodes ascend with the byte order of their names, pseudo instructions
  // before the others.
  std::string Prev[2];
  for (unsigned Opc = 0; Opc != Vekt::INSTRUCTION_LIST_END; ++Opc) {
    if (!isVector(Opc))
      continue;
    std::string &Last = Prev[desc(Opc).isPseudo()];
    std::string Name = TII->getName(Opc).str();
    EXPECT_LT(Last, Name);
    Last = Name;
  }
  EXPECT_LT(unsigned(Vekt::VMSGTU_R_Rs_Rs), unsigned(Vekt::VMSGT_R_Rs_Rs));
  EXPECT_LT(unsigned(Vekt::VWADDUW_R_Rp_Rp), unsigned(Vekt::VWADDU_R_Rs_Rp));
}

TEST_F(VektInstrTableTest, TypedAndUntypedVectorForms) {
  // A typed form has one more operand than its untyped form: the vector
  // length.
  const MCInstrDesc &Typed = desc(Vekt::VADD_I8_Rs_Rs_Rs);
  EXPECT_EQ(5u, Typed.getNumOperands());
  EXPECT_EQ(0u, Typed.getSize());
  EXPECT_EQ((std::set<unsigned>{Vekt::VL, Vekt::VTYPE}),
            implicitDefs(Vekt::VADD_I8_Rs_Rs_Rs));
  EXPECT_EQ(Vekt::GPRegsRegClassID, Typed.OpInfo[4].RegClass);
  EXPECT_EQ(0, Typed.getOperandConstraint(3, MCOI::TIED_TO));

  const MCInstrDesc &Untyped = desc(Vekt::VADD_Rs_Rs_Rs);
  EXPECT_EQ(4u, Untyped.getNumOperands());
  EXPECT_EQ(5u, Untyped.getSize());
  EXPECT_EQ((std::set<unsigned>{Vekt::VL, Vekt::VTYPE}),
            implicitUses(Vekt::VADD_Rs_Rs_Rs));
  EXPECT_EQ(0, Untyped.getOperandConstraint(3, MCOI::TIED_TO));

  // Masked forms take the mask in V0.
  EXPECT_EQ(6u, desc(Vekt::VADD_M_I16_Rq_Rq_Rq).getNumOperands());
  EXPECT_EQ((std::set<unsigned>{Vekt::VL, Vekt::VTYPE, Vekt::VP0}),
            implicitDefs(Vekt::VADD_M_I16_Rq_Rq_Rq));
  EXPECT_EQ((std::set<unsigned>{Vekt::VL, Vekt::VTYPE, Vekt::VP0}),
            implicitUses(Vekt::VADD_M_Rq_Rq_Rq));
  EXPECT_EQ(6u, desc(Vekt::VADD_M_Rq_Rq_Rq).getSize());
  EXPECT_EQ((std::set<unsigned>{Vekt::VL, Vekt::VTYPE, Vekt::VP0}),
            implicitUses(Vekt::VADC_S5_Rs_Rs));

  // Reads of only one control register, and the settings.
  EXPECT_EQ((std::set<unsigned>{Vekt::VL}), implicitUses(Vekt::VMXOR_Rs_Rs_Rs));
  EXPECT_EQ((std::set<unsigned>{Vekt::VTYPE}), implicitUses(Vekt::VMOVS_Sp_R));
  for (unsigned Opc :
       {Vekt::VSETVL_I_I, Vekt::VSETVL_I_R, Vekt::VSETVL_VMOVS_R_Ss}) {
    EXPECT_EQ((std::set<unsigned>{Vekt::VL, Vekt::VTYPE}), implicitDefs(Opc));
    EXPECT_TRUE(implicitUses(Opc).empty());
  }
  EXPECT_EQ(8u, desc(Vekt::VSETVL_I_I).getSize());
  EXPECT_TRUE(implicitUses(Vekt::VMOVR_Ro_Ro).empty());
  EXPECT_TRUE(implicitUses(Vekt::VMOVR_L_Rs_Mr).empty());

  // The untyped form of each typed form, with the number of operands the
  // custom inserter removes (mask, length) and the pass-through it supplies.
  static const struct {
    unsigned Typed, Untyped;
    unsigned Removed, Supplied;
  } Pairs[] = {{Vekt::VADD_I8_Rf_Rf_Rf, Vekt::VADD_Rs_Rs_Rs, 1, 0},
               {Vekt::VADD_M_I16_Rq_Rq_Rq, Vekt::VADD_M_Rq_Rq_Rq, 2, 0},
               {Vekt::VMSEQ_I8_Rf_Rf_Rs, Vekt::VMSEQ_Rs_Rs_Rs, 1, 1},
               {Vekt::VMADC_M_I8_Rp_Rp_Rs, Vekt::VMADC_M_Rp_Rp_Rs, 2, 1},
               {Vekt::VMSGTU_M_I8_R_Ro_Rs, Vekt::VMSGTU_M_R_Ro_Rs, 2, 0},
               {Vekt::VWADDU_I16_Rs_Rs_Rp, Vekt::VWADDU_Rs_Rs_Rp, 1, 0},
               {Vekt::VWADD_I16_R_Rp_Rp, Vekt::VWADDW_R_Rp_Rp, 1, 0},
               {Vekt::VNSRA_I8_R_Rp_Rs, Vekt::VNSRA_R_Rp_Rs, 1, 0},
               {Vekt::VZEXT_I32_Rf_Rs, Vekt::VZEXT4_Rs_Rs, 1, 0},
               {Vekt::VMOV_I8_Mrr_Rf, Vekt::VMOV_B_Mzr_Rs, 1, 0},
               {Vekt::VMOV_I8_L_Msr_Rf, Vekt::VMOV_L_Msr_Rs, 1, 0},
               {Vekt::VMOV_F32_M_Rp_Mrr, Vekt::VMOV_L_M_Rp_Mzr, 2, 0},
               {Vekt::VMOVM_B1_Mr_Rs, Vekt::VMOVM_B_Mr_Rs, 1, 0},
               {Vekt::VMAND_I1_Rs_Rs_Rs, Vekt::VMAND_Rs_Rs_Rs, 1, 0},
               {Vekt::VMERGE_F32_R_Rq_Rq, Vekt::VMERGE_R_Rq_Rq, 2, 0},
               {Vekt::VMOVS_I8_Ss_R, Vekt::VMOVS_Ss_R, 0, 0},
               {Vekt::VMOVS_BF16_R_Sh, Vekt::VMOVS_R_Ss, 1, 0},
               {Vekt::VSETVL_R_E16MF2, Vekt::MVFVC_R_R, 0, 0}};
  for (const auto &P : Pairs)
    EXPECT_EQ(desc(P.Typed).getNumOperands() - P.Removed + P.Supplied,
              desc(P.Untyped).getNumOperands())
        << TII->getName(P.Typed).str();

  // A register-indexed form takes its index from a vector register once it
  // is untyped; the typed strided form from a general register.
  EXPECT_EQ(Vekt::GPRegsRegClassID,
            desc(Vekt::VMOV_I8_Mrr_Rs).OpInfo[1].RegClass);
  EXPECT_EQ(Vekt::VPRegsRegClassID,
            desc(Vekt::VMOV_B_Mzr_Rs).OpInfo[1].RegClass);
  const MCInstrDesc &Indexed = desc(Vekt::VMOV_I8_W_M_Mpr_Rs);
  EXPECT_EQ(Vekt::VPRegsRegClassID, Indexed.OpInfo[1].RegClass);
  EXPECT_EQ(Vekt::VPRegPairsRegClassID, Indexed.OpInfo[2].RegClass);
  EXPECT_EQ(Vekt::GPRegsRegClassID, Indexed.OpInfo[3].RegClass);
  EXPECT_EQ(0, Indexed.getOperandConstraint(4, MCOI::TIED_TO));

  // The group pseudos and the colour boundary.
  EXPECT_EQ(3u, desc(Vekt::VGET_I_Ro_Rq).getNumOperands());
  EXPECT_EQ(Vekt::VPRegQuadsRegClassID,
            desc(Vekt::VGET_I_Ro_Rq).OpInfo[0].RegClass);
  EXPECT_EQ(0, desc(Vekt::VSET_I_Rs_Ro).getOperandConstraint(3, MCOI::TIED_TO));
  EXPECT_EQ(
      0,
      desc(Vekt::VCOLORBOUNDARY_Rp_Rp).getOperandConstraint(1, MCOI::TIED_TO));
  EXPECT_EQ(0, desc(Vekt::VMOVS_R_Ss).getOperandConstraint(2, MCOI::TIED_TO));
}

TEST_F(VektInstrTableTest, VectorMemoryForms) {
  static const struct {
    unsigned Opc;
    bool Load, Store;
  } Cases[] = {{Vekt::VMOV_I8_Mr_Rs, true, false},
               {Vekt::VMOV_I8_M_Rs_Mr, false, true},
               {Vekt::VMOV_B_Mzr_Rs, true, false},
               {Vekt::VMOV_W_M_Rq_Mor, false, true},
               {Vekt::VMOVM_B32_Mr_Rs, true, false},
               {Vekt::VMOVM_B_Rs_Mr, false, true},
               {Vekt::VMOVR_L_Mdf_Ro, true, false},
               {Vekt::VMOVR_B_Rs_Mr, false, true},
               {Vekt::VADD_Rs_Rs_Rs, false, false},
               {Vekt::VSETVL_VMOVS_R_Ss, false, false}};
  for (const auto &C : Cases) {
    EXPECT_EQ(C.Load, desc(C.Opc).mayLoad()) << TII->getName(C.Opc).str();
    EXPECT_EQ(C.Store, desc(C.Opc).mayStore()) << TII->getName(C.Opc).str();
  }
  // A whole-register spill slot is addressed through a register only.
  const VektFrameIndexResolutionInfo *Spill =
      TII->getFrameIndexResolutionInfo(Vekt::VMOVR_L_Mdf_Rs);
  ASSERT_NE(nullptr, Spill);
  EXPECT_EQ(unsigned(Vekt::VMOVR_L_Mr_Rs), Spill->opcode(0));
  EXPECT_EQ(0u, Spill->opcode(4));
  EXPECT_EQ(0u, desc(Vekt::VMOVR_L_Rq_Mdf).getSize());
}

} // namespace
} // namespace velmor
