//===- VektPipelineInfoTest.cpp - The dual-issue pipeline models ----------===//

#include "VektMachineFunctionFixture.h"

#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektInstrInfo.h"
#include "VektPipelineInfoForSuperScalar.h"

#include "velmor/CodeGen/MachineIR/IntraMBBLivenessAnalysis.h"

#include "llvm/ADT/StringMap.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"

#include "gtest/gtest.h"

#include <sstream>

using namespace llvm;
namespace velmor {
namespace {
using test::MachineFunctionFixture;
using Model = VektPipelineInfoForSuperScalar;

/// The names "M_F" for each mnemonic M and form F of \p Spec, written
/// "M1 M2 : F1 F2"; in a form {x} stands for Mr, Md8r and Md16r, {s} for
/// the sizes B, W, L, UB, UW and {c} (also in a mnemonic) for the 14
/// conditions. A spec without ':' lists whole names.
std::vector<std::string> expand(const std::string &Spec) {
  static const std::pair<std::string, std::vector<std::string>> Shorthands[] = {
      {"{x}", {"Mr", "Md8r", "Md16r"}},
      {"{s}", {"B", "W", "L", "UB", "UW"}},
      {"{c}",
       {"EQ", "NE", "GE", "GEU", "GT", "GTU", "LE", "LEU", "LT", "LTU", "N",
        "NO", "O", "PZ"}}};
  std::vector<std::string> Names, Mnemonics, Forms;
  std::istringstream In(Spec);
  std::vector<std::string> *Into = &Mnemonics;
  for (std::string Word; In >> Word;) {
    if (Word == ":")
      Into = &Forms;
    else
      Into->push_back(Word);
  }
  for (const std::string &M : Mnemonics) {
    if (Forms.empty())
      Names.push_back(M);
    for (const std::string &F : Forms)
      Names.push_back(M + "_" + F);
  }
  for (const auto &S : Shorthands)
    for (size_t I = 0; I < Names.size();) {
      size_t At = Names[I].find(S.first);
      if (At == std::string::npos) {
        ++I;
        continue;
      }
      std::string Name = Names[I];
      Names.erase(Names.begin() + I);
      for (const std::string &V : S.second)
        Names.insert(Names.begin() + I, std::string(Name).replace(At, 3, V));
    }
  return Names;
}

/// A function per ISA version, with one instruction of each opcode asked.
class PipelineFixture {
public:
  explicit PipelineFixture(const char *ISA) {
    std::string Arg =
        std::string("-vekt-instruction-set-architecture-version=") + ISA;
    test::parseOptions({Arg.c_str()});
    F = std::make_unique<MachineFunctionFixture>(test::PlainFunction);
    const MCInstrInfo &II = F->TII();
    for (unsigned Op = 0; Op != II.getNumOpcodes(); ++Op)
      Opcodes[II.getName(Op)] = Op;
  }
  const Model &model() const { return Model::get(F->subtarget()); }
  /// An instruction of \p Name defining R1 and R2; null when the table
  /// has no such opcode.
  MachineInstr *instr(const std::string &Name) {
    auto It = Opcodes.find(Name);
    if (It == Opcodes.end())
      return nullptr;
    return BuildMI(F->MF(), DebugLoc(), F->TII().get(It->second))
        .addReg(Vekt::R1, RegState::Define)
        .addReg(Vekt::R2, RegState::Define);
  }
  MachineFunctionFixture &fixture() { return *F; }

private:
  std::unique_ptr<MachineFunctionFixture> F;
  StringMap<unsigned> Opcodes;
};

struct ClassCase {
  unsigned Value;
  const char *Spec;
};

// Groups in which both models agree.
const ClassCase CommonGroups[] = {
    {0, "ADC TST XOR : I32_R R_R S8_R S16_R S24_R"},
    {0, "ADD : I32_R I32_R_R R_R R_R_R S8_R S8_R_R S16_R S16_R_R S24_R "
        "S24_R_R U4_R LblOffset_R PicLbl_R"},
    {0, "AND OR : I32_R R_R R_R_R S8_R S16_R S24_R U4_R"},
    {0, "CMP : I32_R R_R S8_R S16_R S24_R U4_R U8_R"},
    {0, "SUB : R_R R_R_R U4_R"},
    {0, "BCLR BNOT BSET BTST : I5_R R_R"},
    {0, "SBB_R_R MOV_B_R_R MOV_W_R_R MOV_L_R_R MOVU_B_R_R MOVU_W_R_R"},
    {0, "MOV_L : I32_R S8_R S16_R S24_R U4_R U8_R PicLbl_R RAMTOP_R ROMTOP_R"},
    {2, "MAX MIN : I32_R R_R S8_R S16_R S24_R"},
    {3, "MUL : I32_R R_R R_R_R S8_R S16_R S24_R U4_R"},
    {4, "B{c} : Lbl"},
    {5, "BRA_Lbl BRA_L_R BRA_L_JT JMP_R TAILBRA_Lbl TAILBRA_W_Lbl "
        "TAILBRA_R TAILJMP_R"},
    {6, "BSR_Lbl BSR_W_Lbl BSR_L_R JSR_R"},
    {7, "MOV_B MOV_W MOV_L MOVU_B MOVU_W : {x}_R Mdf_R Mrp_R Mmr_R"},
    {7, "MOV_B MOV_W MOV_L : R_{x} R_Mdf R_Mrp R_Mmr"},
    {7, "MOV_B_I8 : {x} Md5r"},
    {7, "MOV_W_I16 MOV_W_S8 : {x}"},
    {7, "MOV_L : I32_{x} S8_{x} S16_{x} S24_{x}"},
    {7, "MOV_W_U8_Md5r MOV_L_U8_Md5r POP_R PUSH_L_R"},
    {9, "MOV_B MOV_W MOV_L : Mrr_R R_Mrr"},
    {9, "MOVU_B_Mrr_R MOVU_W_Mrr_R SWMOV_JT_R_R_R"},
    {10, "FADD FSUB : I32_R R_R R_R_R"},
    {10, "FTOI FTOU ITOF UTOF ROUND : R_R"},
    {11, "FMUL : I32_R R_R R_R_R"},
    {12, "FCMP_I32_R FCMP_R_R"},
    {16, "MOV_L_Md5r_R BEQ_B_Lbl BRA_A_Lbl BSR_A_Lbl DIV_R_R RTS"},
};

// Groups of the ISA version 2 and version 3 models, where they differ.
const struct {
  unsigned B, C;
  const char *Spec;
} VersionGroups[] = {
    {0, 1, "BM{c} : I5_R"},
    {0, 1, "SC{c} : L_R"},
    {7, 8, "SC{c} : B_{x} W_{x} L_{x}"},
    {16, 0, "XOR_R_R_R BFMOV_I_I_I_R_R BFMOVZ_I_I_I_R_R"},
    {16, 13, "DMOV_D : {x}_R R_{x}"},
    {16, 14,
     "DADD_R_R_R DSUB_R_R_R DMUL_R_R_R DDIV_R_R_R DSQRT_R_R DABS_R_R "
     "DNEG_R_R DTOF_R_R DTOI_R_R DTOU_R_R MVFDR DMOV_D_R_R "
     "DMOV_D_I32_RH DMOV_L_I32_RH DMOV_L_I32_RL"},
    {16, 14, "DCMPEQ DCMPLE DCMPLT DCMPUN : R_R"},
    {16, 15,
     "DMOV_D_R_RH DMOV_L_R_RH DMOV_L_R_RL DMOV_L_RH_R DMOV_L_RL_R "
     "FTOD_R_R ITOD_R_R UTOD_R_R MVFDC_DPSW_R MVTDC_R_DPSW"},
};

const ClassCase Issues[] = {
    {1, "ADD_R_R MOV_L_Mr_R DMOV_D_Mr_R"},
    {2, "BCLR BNOT BSET : I3_{x}B R_{x}B"},
    {2, "BM{c} : I3_{x}B"},
    {2, "MOV_L_Mr_Md8r MOV_W_Md16r_Mr PUSH_L_Md8r XCHG_R_R XCHG_MrUB_R"},
    {2, "EMUL EMULU : I32_R R_R S8_R S16_R S24_R"},
    {3, "ADC SBB : {x}L_R"},
    {3, "ADD AND CMP MAX MIN MUL OR SUB TST XOR : {x}B_R {x}L_R"},
    {3, "BTST : I3_{x}B R_{x}B"},
    {3, "FADD FCMP FMUL FSUB FTOI FTOU ROUND : {x}L_R"},
    {3, "ITOF UTOF : {x}L_R"},
    {3, "BRA_Lbl BSR_Lbl BSR_W_Lbl JMP_R JSR_R TAILBRA_Lbl TAILBRA_W_Lbl "
        "TAILJMP_R POPC_PSW RTFI SATR"},
    {4, "EMUL EMULU : {x}W_R"},
    {4, "BRA_L_JT BRA_L_R BSR_L_R TAILBRA_R"},
    {5, "RTS RTSD_U8"},
    {6, "BRK INT_I8 INTERRUPT_OS_RET OSCALL POPC_PC_and_PSW_with_PM RTE "
        "TASK_RET TASKEXCEPTION_RET"},
    {7, "RTSD_U8_RtoR"},
    {8, "POPM_RtoR PUSHM_RtoR"},
    {11, "DIVU : I32_R R_R S8_R S16_R S24_R"},
    {12, "DIV : I32_R R_R S8_R S16_R S24_R"},
    {13, "DIVU : {x}L_R"},
    {14, "DIV : {x}UB_R"},
    {15, "FDIV_I32_R FDIV_R_R FSQRT_R_R"},
    {17, "FDIV FSQRT : {x}L_R"},
    {18, "RMPA_B RMPA_W RMPA_L SCMPU SMOVB SMOVF SMOVU SSTR_B SSTR_W SSTR_L "
         "SUNTIL_B SUNTIL_W SUNTIL_L SWHILE_B SWHILE_W SWHILE_L WAIT"},
    {1, "SMOVU_0 SMOVU_A SMOVU_N"},
};

// Latencies of the first defined operand in the ISA version 2 model.
const ClassCase Latencies[] = {
    {1, "ADD_R_R MUL_R_R FCMP_R_R MOV_L_R_Mr BRA_Lbl MOV_L_Md5r_R WAIT"},
    {2, "MOV_B MOV_W MOV_L MOVU_B MOVU_W : {x}_R Mdf_R Mrr_R Mrp_R Mmr_R"},
    {2, "POP_R SWMOV_JT_R_R_R XCHG_R_R XCHG_MrL_R"},
    {2, "EMUL EMULU : I32_R R_R S8_R S16_R S24_R"},
    {2, "FADD FSUB FMUL : I32_R R_R R_R_R"},
    {2, "FTOI FTOU ITOF UTOF ROUND : R_R"},
    {3, "ADC SBB : {x}L_R"},
    {3, "ADD AND CMP MAX MIN MUL OR SUB TST XOR : {x}W_R"},
    {3, "BTST : I3_{x}B R_{x}B"},
    {3, "FCMP_MrL_R POPC_PSW SATR"},
    {4, "EMUL EMULU : {x}L_R"},
    {4, "FADD FSUB FMUL FTOI FTOU ROUND : {x}L_R"},
    {4, "ITOF UTOF : {x}UW_R"},
    {8, "PUSHM_RtoR"},
    {9, "POPM_RtoR"},
    {11, "DIVU : I32_R R_R S8_R S16_R S24_R"},
    {12, "DIV : I32_R R_R S8_R S16_R S24_R"},
    {12, "RTSD_U8_RtoR"},
    {13, "DIVU : {x}L_R"},
    {14, "DIV : {x}L_R"},
    {16, "FDIV_I32_R FDIV_R_R FSQRT_R_R"},
    {18, "FDIV FSQRT : {x}L_R"},
    {18, "RMPA_B RMPA_W RMPA_L SCMPU SMOVB SMOVF SMOVU SSTR_B SSTR_W SSTR_L "
         "SUNTIL_B SUNTIL_W SUNTIL_L SWHILE_B SWHILE_W SWHILE_L"},
};

const ClassCase DPTypes[] = {
    {0, "DADD_R_R_R DSUB_R_R_R DMUL_R_R_R DDIV_R_R_R DSQRT_R_R DCMPEQ_R_R "
        "DCMPLE_R_R DCMPLT_R_R DCMPUN_R_R DTOF_R_R DTOI_R_R DTOU_R_R"},
    {1, "DABS_R_R DNEG_R_R DMOV_D_R_R"},
    {2, "MVFDR"},
    {3, "DMOV_D_I32_RH DMOV_L_I32_RH DMOV_L_I32_RL DMOV_D_R_RH DMOV_L_R_RH "
        "DMOV_L_R_RL"},
    {4, "MVTDC_R_DECNT MVTDC_R_DPSW"},
    {5, "FTOD_R_R ITOD_R_R UTOD_R_R"},
    {6, "DMOV_D : R_{x}"},
    {6, "DPUSHM_D_RtoR"},
    {7, "DPUSHM_L_DCMRtoDCMR"},
    {8, "DMOV_D : {x}_R"},
    {8, "DPOPM_D_RtoR"},
    {9, "DPOPM_L_DCMRtoDCMR"},
    {10, "DMOV_L_RH_R DMOV_L_RL_R"},
    {11, "MVFDC_DECNT_R MVFDC_DEPC_R MVFDC_DPSW_R"},
    {12, "ADD_R_R DMOV_D_Mdf_R FADD_R_R"},
};

TEST(VektPipelineInfoTest, OpcodeClasses) {
  PipelineFixture B("2"), C("3");
  auto Check = [](PipelineFixture &P, ArrayRef<ClassCase> Cases,
                  function_ref<unsigned(const Model &, MachineInstr *)> Ask) {
    for (const ClassCase &Case : Cases)
      for (const std::string &Name : expand(Case.Spec)) {
        MachineInstr *MI = P.instr(Name);
        ASSERT_TRUE(MI) << "no opcode " << Name;
        EXPECT_EQ(Case.Value, Ask(P.model(), MI)) << Name;
      }
  };
  auto Group = [](const Model &M, MachineInstr *MI) {
    return M.instrGroup(MI);
  };
  Check(B, CommonGroups, Group);
  Check(C, CommonGroups, Group);
  for (const auto &Case : VersionGroups)
    for (const std::string &Name : expand(Case.Spec)) {
      MachineInstr *InB = B.instr(Name), *InC = C.instr(Name);
      ASSERT_TRUE(InB && InC) << "no opcode " << Name;
      EXPECT_EQ(Case.B, B.model().instrGroup(InB)) << Name;
      EXPECT_EQ(Case.C, C.model().instrGroup(InC)) << Name;
    }
  auto Issue = [](const Model &M, MachineInstr *MI) { return M.issue(MI); };
  Check(B, Issues, Issue);
  Check(C, Issues, Issue);
  Check(B, Latencies, [](const Model &M, MachineInstr *MI) {
    return M.latency(MI->getOperand(0));
  });
  Check(C, DPTypes, [](const Model &M, MachineInstr *MI) {
    return M.dpfpuInstructionType(MI);
  });
}

TEST(VektPipelineInfoTest, Latencies) {
  PipelineFixture B("2"), C("3");
  static const struct {
    const char *Name;
    unsigned Operand, B, C;
  } Cases[] = {
      // The updated address register of a post-increment load is ready
      // after a cycle.
      {"MOV_L_Mrp_R", 0, 2, 2},  {"MOV_L_Mrp_R", 1, 1, 1},
      {"POP_R", 1, 1, 1},        {"XCHG_R_R", 1, 2, 2},
      {"DDIV_R_R_R", 0, 1, 34},  {"DSQRT_R_R", 0, 1, 34},
      {"DMUL_R_R_R", 0, 1, 6},   {"DADD_R_R_R", 0, 1, 5},
      {"ITOD_R_R", 0, 1, 5},     {"DMOV_D_Mr_R", 0, 1, 2},
      {"DPOPM_D_RtoR", 0, 1, 2}, {"DABS_R_R", 0, 1, 1},
  };
  for (const auto &Case : Cases) {
    EXPECT_EQ(Case.B,
              B.model().latency(B.instr(Case.Name)->getOperand(Case.Operand)))
        << Case.Name << " " << Case.Operand;
    EXPECT_EQ(Case.C,
              C.model().latency(C.instr(Case.Name)->getOperand(Case.Operand)))
        << Case.Name << " " << Case.Operand;
  }
  // POPM restores R0 a cycle before the other registers.
  MachineInstr *Popm = B.instr("POPM_RtoR");
  Popm->getOperand(0).setReg(Vekt::R0);
  EXPECT_EQ(8u, B.model().latency(Popm->getOperand(0)));
  EXPECT_EQ(9u, B.model().latency(Popm->getOperand(1)));
  MachineInstr *Pop = C.instr("DMOV_D_Mr_R");
  Pop->getOperand(0).setReg(Vekt::R0);
  EXPECT_EQ(1u, C.model().latency(Pop->getOperand(0)));

  // Angu data registers added to a store: 14 cycles, or 5 for the
  // single-precision and fixed-point SCDTX on Angu version 2.
  for (const char *Angu : {"1", "2"}) {
    std::string Arg = std::string("-vekt-angu-version=") + Angu;
    test::parseOptions({Arg.c_str()});
    PipelineFixture P("2");
    MachineInstr *Store = P.instr("MOV_L_R_Mr");
    unsigned Late = Angu[0] == '2' ? 5 : 14;
    for (auto Reg :
         {std::make_pair(Vekt::SCDTX, Late),
          std::make_pair(Vekt::FXSCDTX, Late), std::make_pair(Vekt::ATDTX, 14u),
          std::make_pair(Vekt::FXATDTX, 14u), std::make_pair(Vekt::R5, 1u)}) {
      Store->getOperand(0).setReg(Reg.first);
      EXPECT_EQ(Reg.second, P.model().latency(Store->getOperand(0)))
          << Angu << " " << Reg.first;
    }
  }
  MachineOperand Imm = MachineOperand::CreateImm(0);
  EXPECT_EXIT(B.model().latency(Imm), testing::ExitedWithCode(6), "");
}

TEST(VektPipelineInfoTest, PairsAndAccessCycles) {
  // Both models live side by side, each owned by its own subtarget.
  PipelineFixture B("2"), C("3");
  EXPECT_EQ(18u, B.model().getMaxInstrCompletionClocks());
  EXPECT_EQ(35u, C.model().getMaxInstrCompletionClocks());
  EXPECT_EQ(3, B.model().getSimultaneousIssuePropriety(B.instr("BMEQ_I5_R"),
                                                       B.instr("ADD_R_R")));
  EXPECT_EQ(5, C.model().getSimultaneousIssuePropriety(C.instr("BMEQ_I5_R"),
                                                       C.instr("ADD_R_R")));
  // Version 2 has no double-precision groups: those opcodes never pair.
  EXPECT_EQ(6, B.model().getSimultaneousIssuePropriety(B.instr("ADD_R_R"),
                                                       B.instr("DADD_R_R_R")));

  // A double-precision operation pairs with an IALU instruction unless
  // that reads FLAGS.
  MachineFunctionFixture &F = C.fixture();
  MachineBasicBlock &MBB = F.entry();
  const VektInstrInfo &TII = F.TII();
  MachineInstr *DAdd =
      BuildMI(MBB, MBB.end(), DebugLoc(), TII.get(Vekt::DADD_R_R_R), Vekt::DR1)
          .addReg(Vekt::DR2)
          .addReg(Vekt::DR3);
  MachineInstr *Add =
      BuildMI(MBB, MBB.end(), DebugLoc(), TII.get(Vekt::ADD_R_R), Vekt::R1)
          .addReg(Vekt::R2)
          .addReg(Vekt::R1);
  EXPECT_EQ(1, C.model().getSimultaneousIssuePropriety(DAdd, Add));
  Add->addOperand(MachineOperand::CreateReg(Vekt::FLAGS, false, true));
  EXPECT_EQ(6, C.model().getSimultaneousIssuePropriety(DAdd, Add));

  // FLAGS written by an IALU instruction is read a cycle late by an IMAC
  // instruction of the same cycle on version 3; R1 blocks the pair.
  MachineInstr *Cmp =
      BuildMI(MBB, MBB.end(), DebugLoc(), TII.get(Vekt::CMP_R_R))
          .addReg(Vekt::R3)
          .addReg(Vekt::R4);
  Cmp->addOperand(MachineOperand::CreateReg(Vekt::FLAGS, true, true));
  MachineInstr *Mul =
      BuildMI(MBB, MBB.end(), DebugLoc(), TII.get(Vekt::MUL_R_R), Vekt::R5)
          .addReg(Vekt::R1)
          .addReg(Vekt::R5);
  Mul->addOperand(MachineOperand::CreateReg(Vekt::FLAGS, false, true));
  IntraMBBLivenessAnalysis Liveness;
  Liveness.analyze(&MBB);
  const MachineOperand &FlagsUse = Mul->getOperand(Mul->getNumOperands() - 1);
  EXPECT_EQ(1u, C.model().accessCycle(FlagsUse, Cmp, Liveness));
  EXPECT_EQ(0u, C.model().accessCycle(FlagsUse, nullptr, Liveness));
  EXPECT_EQ(0u, C.model().accessCycle(FlagsUse, Add, Liveness));
  EXPECT_EQ(0u, C.model().accessCycle(Mul->getOperand(1), Add, Liveness));
  // Double-precision arithmetic reads its operands a cycle late.
  EXPECT_EQ(1u, C.model().accessCycle(DAdd->getOperand(1), nullptr, Liveness));
  MachineOperand Imm = MachineOperand::CreateImm(0);
  EXPECT_EXIT(C.model().accessCycle(Imm, Cmp, Liveness),
              testing::ExitedWithCode(6), "");
}

TEST(VektPipelineInfoTest, E2Stage) {
  PipelineFixture B("2");
  const Model &M = B.model();
  static const struct {
    const char *Name;
    bool AsFirst, AsSecond;
  } Cases[] = {{"FMUL_R_R", true, true},   {"FADD_R_R_R", true, true},
               {"ADD_R_R", true, false},   {"BEQ_Lbl", false, false},
               {"SCEQ_L_R", false, false}, {"SCEQ_L_Mdf", true, false},
               {"ADC_R_R", false, false},  {"MVTIPL_I4", false, false}};
  for (const auto &Case : Cases) {
    MachineInstr *MI = B.instr(Case.Name);
    EXPECT_EQ(Case.AsFirst, M.canFollowInstrWhichPassesE2Stage(true, MI))
        << Case.Name;
    EXPECT_EQ(Case.AsSecond, M.canFollowInstrWhichPassesE2Stage(false, MI))
        << Case.Name;
  }
  for (std::string Name : expand("FADD FSUB FMUL : I32_R R_R R_R_R {x}L_R"))
    EXPECT_TRUE(M.passesE2Stage(B.instr(Name))) << Name;
  for (std::string Name : expand("FDIV_I32_R FDIV_R_R FSQRT_R_R FTOI_R_R "
                                 "FTOU_MrL_R ROUND_R_R ITOF_Md8rUB_R UTOF_R_R"))
    EXPECT_TRUE(M.passesE2Stage(B.instr(Name))) << Name;
  for (std::string Name : expand("FCMP_R_R FCMP_MrL_R ADD_R_R DADD_R_R_R"))
    EXPECT_FALSE(M.passesE2Stage(B.instr(Name))) << Name;
}

TEST(VektPipelineInfoTest, NoModelForVersion1) {
  test::parseOptions({"-vekt-instruction-set-architecture-version=1"});
  MachineFunctionFixture F(test::PlainFunction);
  EXPECT_EQ(nullptr, F.subtarget().getPipelineInfo());
  EXPECT_EXIT(Model::get(F.subtarget()), testing::ExitedWithCode(6), "");
}

} // namespace
} // namespace velmor
