//===- DefUseChainTest.cpp - Register def-use chains ----------------------===//

#include "MIRFixture.h"

#include "velmor/CodeGen/MachineIR/DefUseChain.h"
#include "velmor/PassTable/PassTable.h"

#include "ErrorText.h"

#include "llvm/ADT/BitVector.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/CodeGen/TargetRegisterInfo.h"
#include "llvm/CodeGen/TargetSubtargetInfo.h"
#include "llvm/Support/raw_ostream.h"

#include "gtest/gtest.h"

#include <map>
#include <random>

using namespace llvm;
using namespace velmor;
using velmor::test::internalErrorPattern;
using velmor::test::MIRFixture;
using velmor::test::runWithErrorText;

namespace {

/// A MIR document of functions given as (name, body) pairs: each body is
/// the text after "body: |". \p IR joins the IR part of the module.
std::string mir(const std::vector<std::pair<std::string, std::string>> &Bodies,
                const std::string &IR = "") {
  std::string Text = "--- |\n";
  for (StringRef Line : split(IR, '\n'))
    Text += "  " + Line.str() + "\n";
  for (const auto &B : Bodies)
    Text += "  define void @" + B.first + "() {\n    ret void\n  }\n";
  Text += "...\n";
  for (const auto &B : Bodies) {
    Text += "---\nname: " + B.first + "\nbody: |\n";
    for (StringRef Line : split(B.second, '\n'))
      Text += "    " + Line.str() + "\n";
    Text += "...\n";
  }
  return Text;
}

/// The instructions of \p MF in layout order.
std::vector<MachineInstr *> instrs(MachineFunction &MF) {
  std::vector<MachineInstr *> Instrs;
  for (MachineBasicBlock &MBB : MF)
    for (MachineInstr &MI : MBB)
      Instrs.push_back(&MI);
  return Instrs;
}

/// Names operands "I<instruction>.<operand>", instructions counted from 0
/// in layout order; pseudo definitions are named by their register.
class OperandNames {
  DenseMap<const MachineOperand *, std::string> Names;
  const TargetRegisterInfo &TRI;

public:
  explicit OperandNames(MachineFunction &MF)
      : TRI(*MF.getSubtarget().getRegisterInfo()) {
    unsigned N = 0;
    for (MachineInstr *MI : instrs(MF)) {
      for (unsigned Op = 0; Op != MI->getNumOperands(); ++Op)
        Names[&MI->getOperand(Op)] =
            "I" + std::to_string(N) + "." + std::to_string(Op);
      ++N;
    }
  }
  std::string operator()(const MachineOperand *MO) const {
    if (!MO->getParent()) {
      std::string Text;
      raw_string_ostream OS(Text);
      OS << printReg(MO->getReg(), &TRI);
      return OS.str();
    }
    return Names.lookup(MO);
  }
};

/// "use<-def,def" for every use with definitions, then "def>use,use" for
/// every definition with uses (pseudo definitions last, by register).
template <typename DefsFn, typename UsesFn>
std::string dumpChains(MachineFunction &MF, DefsFn Defs, UsesFn Uses) {
  OperandNames Name(MF);
  std::string Text;
  std::map<unsigned, const MachineOperand *> Pseudo;
  auto List = [&](ArrayRef<MachineOperand *> Ops) {
    std::string S;
    for (const MachineOperand *MO : Ops)
      S += (S.empty() ? "" : ",") + Name(MO);
    return S;
  };
  for (MachineInstr *MI : instrs(MF))
    for (const MachineOperand &MO : MI->operands())
      if (MO.isReg() && !MO.isDef() && !Defs(&MO).empty()) {
        Text += Name(&MO) + "<-" + List(Defs(&MO)) + " ";
        for (const MachineOperand *D : Defs(&MO))
          if (!D->getParent())
            Pseudo[D->getReg()] = D;
      }
  for (MachineInstr *MI : instrs(MF))
    for (const MachineOperand &MO : MI->operands())
      if (MO.isReg() && MO.isDef() && !Uses(&MO).empty())
        Text += Name(&MO) + ">" + List(Uses(&MO)) + " ";
  for (const auto &P : Pseudo)
    Text += Name(P.second) + ">" + List(Uses(P.second)) + " ";
  if (!Text.empty())
    Text.pop_back();
  return Text;
}

std::string chainsOf(MachineFunction &MF, DefUseChain &DUC) {
  return dumpChains(
      MF,
      [&](const MachineOperand *MO) {
        // Asked as an undef use, a read that nothing reaches is no error.
        MachineOperand &Use = const_cast<MachineOperand &>(*MO);
        bool Undef = Use.isUndef();
        Use.setIsUndef();
        DefUseChain::OperandList Defs = DUC.defs(MO);
        Use.setIsUndef(Undef);
        return Defs;
      },
      [&](const MachineOperand *MO) { return DUC.uses(MO); });
}

std::string chainsOf(MachineFunction &MF) {
  DefUseChain DUC;
  DUC.runOnMachineFunction(MF);
  return chainsOf(MF, DUC);
}

/// The chains by the textbook method: one bit per definition, gen, kill
/// and reaching sets per block iterated to a fixed point, then one scan
/// per block with current definition lists over all registers.
class ReferenceChains {
  using List = SmallVector<MachineOperand *, 4>;
  DenseMap<const MachineOperand *, List> UseToDefs, DefToUses;
  std::vector<MachineOperand> Pseudo;
  const List Empty;

public:
  explicit ReferenceChains(MachineFunction &MF) {
    const TargetRegisterInfo &TRI = *MF.getSubtarget().getRegisterInfo();
    const MachineRegisterInfo &MRI = MF.getRegInfo();
    unsigned P = TRI.getNumRegs();
    auto Idx = [&](Register R) {
      return R.isVirtual() ? P + Register::virtReg2Index(R) : R.id();
    };
    unsigned NumIdx = P + MRI.getNumVirtRegs();
    BitVector Reserved = TRI.getReservedRegs(MF);
    for (unsigned R = 1; R != P; ++R)
      if (!MRI.use_nodbg_empty(R) &&
          (MF.front().isLiveIn(R) || Reserved.test(R)))
        Pseudo.push_back(MachineOperand::CreateReg(R, true, true));

    std::vector<MachineOperand *> Defs;
    DenseMap<const MachineOperand *, unsigned> Num;
    for (MachineOperand &PD : Pseudo) {
      Num[&PD] = Defs.size();
      Defs.push_back(&PD);
    }
    for (MachineInstr *MI : instrs(MF))
      for (MachineOperand &MO : MI->operands())
        if (MO.isReg() && MO.isDef()) {
          Num[&MO] = Defs.size();
          Defs.push_back(&MO);
        }
    unsigned N = Defs.size();
    std::vector<BitVector> RegDefs(NumIdx, BitVector(N));
    for (unsigned I = 0; I != N; ++I)
      RegDefs[Idx(Defs[I]->getReg())].set(I);

    auto Skipped = [&](const MachineOperand &MO) {
      if (!MO.getReg().isPhysical())
        return false;
      for (const MachineOperand &O : MO.getParent()->operands())
        if (O.isReg() && O.isDef() && O.getReg().isPhysical() &&
            TRI.isSuperRegister(MO.getReg(), O.getReg()))
          return true;
      return false;
    };

    DenseMap<MachineBasicBlock *, BitVector> Gen, Kill, Reach;
    for (MachineBasicBlock &MBB : MF) {
      BitVector G(N), K(N);
      for (MachineInstr &MI : llvm::reverse(MBB)) {
        for (MachineOperand &MO : MI.operands())
          if (MO.isReg() && MO.isDef() && !Skipped(MO) && !K.test(Num[&MO]))
            G.set(Num[&MO]);
        for (MachineOperand &MO : MI.operands()) {
          if (!MO.isReg() || !MO.isDef() || Skipped(MO))
            continue;
          bool Was = K.test(Num[&MO]);
          K |= RegDefs[Idx(MO.getReg())];
          K[Num[&MO]] = Was;
          if (MO.getReg().isPhysical())
            for (MCRegAliasIterator A(MO.getReg(), &TRI, false); A.isValid();
                 ++A)
              K |= RegDefs[*A];
        }
      }
      Gen[&MBB] = G;
      Kill[&MBB] = K;
      Reach[&MBB] = BitVector(N);
    }
    BitVector Entry(N);
    for (unsigned I = 0; I != Pseudo.size(); ++I)
      Entry.set(I);
    for (bool Changed = true; Changed;) {
      Changed = false;
      for (MachineBasicBlock &MBB : MF) {
        BitVector In = &MBB == &MF.front() ? Entry : BitVector(N);
        for (MachineBasicBlock *Pred : MBB.predecessors()) {
          BitVector Out = Reach[Pred];
          Out.reset(Kill[Pred]);
          Out |= Gen[Pred];
          In |= Out;
        }
        if (In != Reach[&MBB]) {
          Reach[&MBB] = In;
          Changed = true;
        }
      }
    }

    for (MachineBasicBlock &MBB : MF) {
      std::vector<List> Cur(NumIdx);
      for (unsigned I : Reach[&MBB].set_bits()) {
        Register R = Defs[I]->getReg();
        Cur[Idx(R)].push_back(Defs[I]);
        if (R.isPhysical())
          for (MCSubRegIterator S(R, &TRI); S.isValid(); ++S)
            Cur[*S].push_back(Defs[I]);
      }
      for (MachineInstr &MI : MBB) {
        for (MachineOperand &MO : MI.operands())
          if (MO.isReg() && !MO.isDef())
            for (MachineOperand *D : Cur[Idx(MO.getReg())]) {
              DefToUses[D].push_back(&MO);
              UseToDefs[&MO].push_back(D);
            }
        for (MachineOperand &MO : MI.operands()) {
          if (!MO.isReg() || !MO.isDef() || Skipped(MO))
            continue;
          Register R = MO.getReg();
          Cur[Idx(R)] = {&MO};
          if (!R.isPhysical())
            continue;
          for (MCSuperRegIterator S(R, &TRI); S.isValid(); ++S)
            Cur[*S].clear();
          for (MCSubRegIterator S(R, &TRI); S.isValid(); ++S)
            Cur[*S] = {&MO};
        }
      }
    }
  }

  std::string dump(MachineFunction &MF) {
    auto Find = [&](DenseMap<const MachineOperand *, List> &Map,
                    const MachineOperand *MO) -> ArrayRef<MachineOperand *> {
      auto It = Map.find(MO);
      return It == Map.end() ? Empty : It->second;
    };
    return dumpChains(
        MF, [&](const MachineOperand *MO) { return Find(UseToDefs, MO); },
        [&](const MachineOperand *MO) { return Find(DefToUses, MO); });
  }
};

TEST(DefUseChainTest, Chains) {
  static const struct {
    const char *Name;
    const char *Body;
    const char *Chains;
  } Cases[] = {
      // The pseudo definition of a live-in register has no instruction and
      // reaches a read two blocks later.
      {"LiveIn",
       "bb.0:\n  liveins: $r1\n  successors: %bb.1\n  NOP\n"
       "bb.1:\n  successors: %bb.2\n  NOP\n"
       "bb.2:\n  NOP implicit $r1\n",
       "I2.0<-$r1 $r1>I2.0"},
      // R0 is reserved: read without being live-in or written.
      {"Reserved", "bb.0:\n  NOP implicit $r0\n", "I0.0<-$r0 $r0>I0.0"},
      // Reads that nothing reaches: an undef use.
      {"UndefUse", "bb.0:\n  NOP implicit undef $r2\n", ""},
      // A dead definition that nothing reads still generates and kills.
      {"DeadDef",
       "bb.0:\n  successors: %bb.1\n  $r1 = IMPLICIT_DEF\n"
       "  dead $r1 = IMPLICIT_DEF\n"
       "bb.1:\n  NOP implicit $r1\n",
       "I2.0<-I1.0 I1.0>I2.0"},
      // A two-address pair reads the value before the instruction.
      {"TwoAddress",
       "bb.0:\n  %0:gpregs = IMPLICIT_DEF\n  %1:gpregs = IMPLICIT_DEF\n"
       "  %1:gpregs = ADD_R_R %0, %1(tied-def 0), implicit-def dead $flags\n  NOP implicit %1\n",
       "I2.1<-I0.0 I2.2<-I1.0 I3.0<-I2.0 I0.0>I2.1 I1.0>I2.2 I2.0>I3.0"},
      // Definitions in both arms of a branch reach the join, lower first.
      {"Diamond",
       "bb.0:\n  successors: %bb.1, %bb.2\n  BEQ_Lbl %bb.2, implicit undef "
       "$flags\n"
       "bb.1:\n  successors: %bb.3\n  %0:gpregs = IMPLICIT_DEF\n"
       "  BRA_Lbl %bb.3\n"
       "bb.2:\n  successors: %bb.3\n  %0:gpregs = IMPLICIT_DEF\n"
       "bb.3:\n  NOP implicit %0\n",
       "I4.0<-I1.0,I3.0 I1.0>I4.0 I3.0>I4.0"},
      // A loop head is reached from before the loop and from the back edge.
      {"Loop",
       "bb.0:\n  successors: %bb.1\n  %0:gpregs = IMPLICIT_DEF\n"
       "bb.1:\n  successors: %bb.1, %bb.2\n  NOP implicit %0\n"
       "  %0:gpregs = IMPLICIT_DEF\n"
       "  BEQ_Lbl %bb.1, implicit undef $flags\n"
       "bb.2:\n  NOP implicit %0\n",
       "I1.0<-I0.0,I2.0 I4.0<-I2.0 I0.0>I1.0 I2.0>I1.0,I4.0"},
      // A pair register written in one block reaches a read of one half in
      // the next.
      {"SubRegisterAcrossBlocks",
       "bb.0:\n  successors: %bb.1\n  $vp0_vp1 = IMPLICIT_DEF\n"
       "bb.1:\n  NOP implicit $vp1\n",
       "I1.0<-I0.0 I0.0>I1.0"},
      // A half written after the pair: the pair's reads see no value, the
      // other half still sees the pair's.
      {"SubRegisterEndsSuper",
       "bb.0:\n  $vp0_vp1 = IMPLICIT_DEF\n  $vp0 = IMPLICIT_DEF\n"
       "  NOP implicit undef $vp0_vp1, implicit $vp0, implicit $vp1\n",
       "I2.1<-I1.0 I2.2<-I0.0 I0.0>I2.2 I1.0>I2.1"},
      // The same across blocks: the half's definition kills the pair's.
      {"SubRegisterKillsSuperAcrossBlocks",
       "bb.0:\n  successors: %bb.1\n  $vp0_vp1 = IMPLICIT_DEF\n"
       "  $vp0 = IMPLICIT_DEF\n"
       "bb.1:\n  NOP implicit undef $vp0_vp1, implicit $vp0, implicit $vp1\n",
       "I2.1<-I1.0 I1.0>I2.1"},
      // One instruction writes a register and its pair: the narrower
      // definition reaches nothing, the half's readers see the pair.
      {"DefinesSubAndSuper",
       "bb.0:\n  successors: %bb.1\n"
       "  NOP implicit-def $vp0, implicit-def $vp0_vp1\n"
       "  NOP implicit $vp0\n"
       "bb.1:\n  NOP implicit $vp0\n",
       "I1.0<-I0.1 I2.0<-I0.1 I0.1>I1.0,I2.0"},
      // A block that is no block's successor sees only its own definitions.
      {"Unreachable",
       "bb.0:\n  liveins: $r1\n  %0:gpregs = COPY $r1\n  RTS\n"
       "bb.1:\n  %0:gpregs = IMPLICIT_DEF\n  NOP implicit %0, implicit undef "
       "$r1\n",
       "I0.1<-$r1 I3.0<-I2.0 I2.0>I3.0 $r1>I0.1"},
  };
  for (const auto &C : Cases) {
    MIRFixture F(mir({{"f", C.Body}}));
    EXPECT_EQ(C.Chains, chainsOf(F.MF())) << C.Name;
    EXPECT_EQ(ReferenceChains(F.MF()).dump(F.MF()), chainsOf(F.MF()))
        << C.Name;
  }
}

TEST(DefUseChainTest, DebugUsesAndPseudoDefinitions) {
  // A register that only a debug value reads gets no pseudo definition,
  // and its debug use has no definitions.
  MIRFixture F(mir({{"f", "bb.0:\n  liveins: $r3\n  DBG_VALUE @g, $r3, 0\n"}},
                   "@g = global i32 0"));
  MachineFunction &MF = F.MF();
  MachineInstr &Dbg = MF.front().front();
  ASSERT_TRUE(Dbg.getOperand(1).isDebug());
  DefUseChain DUC;
  DUC.runOnMachineFunction(MF);
  EXPECT_TRUE(DUC.defs(&Dbg.getOperand(1)).empty());
  EXPECT_EQ("", chainsOf(MF, DUC));

  // A pseudo definition is an implicit definition without an instruction.
  MIRFixture G(mir({{"f", "bb.0:\n  liveins: $r1\n  NOP implicit $r1\n"}}));
  DUC.runOnMachineFunction(G.MF());
  DefUseChain::OperandList Defs =
      DUC.defs(&G.MF().front().front().getOperand(0));
  ASSERT_EQ(1u, Defs.size());
  EXPECT_EQ(nullptr, Defs[0]->getParent());
  EXPECT_TRUE(Defs[0]->isDef() && Defs[0]->isImplicit());
  EXPECT_FALSE(Defs[0]->isDead() || Defs[0]->isKill() || Defs[0]->isUndef());
}

// Random functions over registers with aliases (pairs, quads, the
// accumulator inside A0), virtual registers, loops and unreachable blocks:
// the chains equal the textbook method's.
TEST(DefUseChainTest, SameAsTextbookMethod) {
  static const char *const Regs[] = {
      "$r0",     "$r1",      "$r2",       "$flags",  "$acc",
      "$a0",     "$vp0",     "$vp1",      "$vp2",    "$vp0_vp1",
      "$vp2_vp3", "$vp0_vp3", "%0:gpregs", "%1:gpregs", "%2:gpregs"};
  std::mt19937 Rand(17);
  DefUseChain Shared;
  auto Pick = [&](unsigned N) { return unsigned(Rand() % N); };
  for (unsigned Round = 0; Round != 150; ++Round) {
    unsigned NumBlocks = 1 + Pick(7);
    std::string Body;
    for (unsigned B = 0; B != NumBlocks; ++B) {
      Body += "bb." + std::to_string(B) + ":\n";
      if (B == 0)
        Body += "  liveins: $r1, $vp1, $a0\n";
      // No successor, one, or two different ones, each reached by a branch.
      std::vector<std::string> Succs;
      for (unsigned S = Pick(3); S; --S)
        Succs.push_back("%bb." + std::to_string(Pick(NumBlocks)));
      if (Succs.size() == 2 && Succs[0] == Succs[1])
        Succs.pop_back();
      if (!Succs.empty())
        Body += "  successors: " + join(Succs, ", ") + "\n";
      for (unsigned I = Pick(5); I; --I) {
        std::string Ops;
        for (unsigned O = 1 + Pick(4); O; --O) {
          std::string Flag = Pick(2) ? "implicit-def " : "implicit ";
          if (Pick(8) == 0)
            Flag += Flag[8] == '-' ? "dead " : "undef ";
          Ops += (Ops.empty() ? "" : ", ") + Flag + Regs[Pick(15)];
        }
        Body += "  NOP " + Ops + "\n";
      }
      if (Succs.size() == 2)
        Body += "  BEQ_Lbl " + Succs[1] + ", implicit $flags\n";
      Body += Succs.empty() ? "  RTS\n" : "  BRA_Lbl " + Succs[0] + "\n";
    }
    MIRFixture F(mir({{"f", Body}}));
    // One analysis for all rounds: what a run keeps for the next must not
    // leak into its chains.
    Shared.runOnMachineFunction(F.MF());
    EXPECT_EQ(ReferenceChains(F.MF()).dump(F.MF()), chainsOf(F.MF(), Shared))
        << Body;
  }
}

TEST(DefUseChainTest, RunsAgainOnAnotherFunction) {
  MIRFixture F(mir({{"f", "bb.0:\n  %0:gpregs = IMPLICIT_DEF\n  NOP implicit %0\n"},
                {"g", "bb.0:\n  liveins: $r1\n  NOP implicit $r1\n"}}));
  DefUseChain DUC;
  DUC.runOnMachineFunction(F.MF("f"));
  EXPECT_EQ("I1.0<-I0.0 I0.0>I1.0", chainsOf(F.MF("f"), DUC));
  DUC.runOnMachineFunction(F.MF("g"));
  EXPECT_EQ("I0.0<-$r1 $r1>I0.0", chainsOf(F.MF("g"), DUC));
  const MachineOperand &OldDef = F.MF("f").front().front().getOperand(0);
  EXPECT_TRUE(DUC.uses(&OldDef).empty());
}

TEST(DefUseChainTest, Registration) {
  const PassTableEntry *E = PassTable::get().lookup("def-use-chain");
  ASSERT_NE(nullptr, E);
  EXPECT_EQ("Define-Use Analysis", E->Description);
  std::unique_ptr<Pass> P(E->Create());
  EXPECT_EQ("Machine Def-Use Analysis", P->getPassName());
}

TEST(DefUseChainDeathTest, BrokenContracts) {
  MIRFixture F(mir({{"f", "bb.0:\n  %0:gpregs = IMPLICIT_DEF\n"
                      "  NOP implicit %0, implicit $r2\n  NOP implicit $r3\n"},
                {"g", "bb.0:\n  NOP implicit $noreg\n"},
                {"h", "bb.0:\n  $noreg = IMPLICIT_DEF\n"}}));
  MachineFunction &MF = F.MF();
  DefUseChain DUC;
  DUC.runOnMachineFunction(MF);
  std::vector<MachineInstr *> I = instrs(MF);
  MachineOperand Imm = MachineOperand::CreateImm(1);
  const std::pair<const char *, std::function<void()>> Cases[] = {
      {"Bad Operand!", [&] { DUC.defs(nullptr); }},
      {"Bad Operand!", [&] { DUC.defs(&I[0]->getOperand(0)); }},
      {"Bad Operand!", [&] { DUC.uses(nullptr); }},
      {"Bad Operand!", [&] { DUC.uses(&I[1]->getOperand(0)); }},
      {"Wrong MachineOperand accessor", [&] { DUC.defs(&Imm); }},
      {"Wrong MachineOperand accessor", [&] { DUC.uses(&Imm); }},
      {"Not supposed.", [&] { DUC.defs(&I[1]->getOperand(1)); }},
      {"this is not a register!",
       [&] { DefUseChain().runOnMachineFunction(F.MF("g")); }},
      {"this is not a register!",
       [&] { DefUseChain().runOnMachineFunction(F.MF("h")); }},
  };
  for (const auto &C : Cases)
    EXPECT_EXIT(runWithErrorText(C.second), testing::ExitedWithCode(6),
                internalErrorPattern(C.first))
        << C.first;
}

} // namespace
