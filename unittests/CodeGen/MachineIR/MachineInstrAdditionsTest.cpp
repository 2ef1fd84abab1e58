//===- MachineInstrAdditionsTest.cpp - Carriers, printing, operands -------===//

#include "MIRFixture.h"

#include "ErrorText.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "velmor/CodeGen/MachineIR/MachineDebugValue.h"
#include "velmor/CodeGen/MachineIR/MachineInstrAdditions.h"

#include "llvm/CodeGen/MachineFrameInfo.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/MachineMemOperand.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/Support/raw_ostream.h"

#include "gtest/gtest.h"

using namespace llvm;
namespace velmor {
namespace {
using test::MIRFixture;

/// Function f with one block of \p Body.
std::string mir(const std::string &Body) {
  return test::functionMIR("  bb.0:\n" + Body);
}

const char ThreeNops[] = "    NOP\n    NOP\n    NOP\n";

struct CarrierFixture : MIRFixture {
  const GlobalVariable &X;
  CarrierFixture() : MIRFixture(mir(ThreeNops)),
        X(*module().getGlobalVariable("x.desc", true)) {}

  /// Gives instruction \p Index of bb.0 line \p Line and puts DBG_VALUEs of
  /// \p Lines before it.
  MachineInstr &carrier(unsigned Index, unsigned Line,
                        std::initializer_list<unsigned> Lines = {}) {
    MachineInstr &MI = instr(0, Index);
    MI.setDebugLoc(line(Line));
    for (unsigned L : Lines)
      buildDBG_VALUE(block(0), MI.getIterator(), line(L), X,
                     {DebugValuePiece::reg(Vekt::R1)});
    return MI;
  }
};

TEST(MachineInstrAdditionsTest, PseudoQueries) {
  MIRFixture Fix(mir("    NOP\n"));
  MachineBasicBlock &MBB = Fix.block(0);
  auto Build = [&](unsigned Opcode) {
    return BuildMI(MBB, MBB.end(), DebugLoc(), Fix.TII().get(Opcode));
  };
  MachineInstr &Declare = *Build(Vekt::DECLARE);
  MachineInstr &Place = *Build(Vekt::PLACE_HOLDER);
  MachineInstr &Invalid = *Build(Vekt::INVALIDATED);
  MachineInstr &DebugLabel = *Build(Vekt::LABEL).addImm(1).addImm(0);
  MachineInstr &OtherLabel = *Build(Vekt::LABEL).addImm(2).addImm(1);
  MachineInstr &Value = *Build(TargetOpcode::DBG_VALUE);
  MachineInstr &Nop = Fix.instr(0, 0);

  EXPECT_TRUE(isDebugValue(Declare));
  EXPECT_TRUE(isDebugValue(Value));
  EXPECT_FALSE(isDebugValue(Nop));
  EXPECT_FALSE(isDebugValue(Place));
  EXPECT_TRUE(isDBG_VALUE(Value));
  EXPECT_FALSE(isDBG_VALUE(Declare));
  EXPECT_TRUE(isPlaceHolder(Place));
  EXPECT_FALSE(isPlaceHolder(Invalid));
  EXPECT_TRUE(isInvalidated(Invalid));
  EXPECT_TRUE(isDebugLabel(DebugLabel));
  EXPECT_FALSE(isDebugLabel(OtherLabel));
  EXPECT_FALSE(isDebugLabel(Nop));
  EXPECT_EQ(VelmorPseudo::None, getVelmorPseudo(Nop.getDesc()));
}

TEST(MachineInstrAdditionsTest, Carriers) {
  {
    // No DBG_VALUE before: nothing carried; the first instruction of a
    // block carries nothing.
    CarrierFixture Fix;
    MachineInstr &First = Fix.carrier(0, 1);
    MachineInstr &Second = Fix.carrier(1, 2);
    EXPECT_FALSE(carriesDBG_VALUEs(First));
    EXPECT_FALSE(carriesDBG_VALUEs(Second));
    EXPECT_EQ(&Second, &carryingDBG_VALUEs_begin(Second));
    EXPECT_EQ(&Second, &getDBG_VALUEsCarrier(Second));
  }
  {
    // Two DBG_VALUEs before an instruction of the same location.
    CarrierFixture Fix;
    MachineInstr &Add = Fix.carrier(1, 5, {5, 5});
    MachineInstr &D0 = Fix.instr(0, 1), &D1 = Fix.instr(0, 2);
    EXPECT_TRUE(carriesDBG_VALUEs(Add));
    EXPECT_EQ(&D0, &carryingDBG_VALUEs_begin(Add));
    EXPECT_EQ(&Add, &getDBG_VALUEsCarrier(D0));
    EXPECT_EQ(&Add, &getDBG_VALUEsCarrier(D1));
  }
  {
    // A run at the start of a block is carried too.
    CarrierFixture Fix;
    MachineInstr &First = Fix.carrier(0, 3, {3});
    EXPECT_TRUE(carriesDBG_VALUEs(First));
    EXPECT_EQ(&Fix.instr(0, 0), &carryingDBG_VALUEs_begin(First));
  }
}

TEST(MachineInstrAdditionsTest, CarrierErrors) {
  static const struct {
    const char *Text;
    std::function<void(CarrierFixture &)> Fail;
  } Cases[] = {
      {"The carrier of this DBG_VALUE not found.",
       [](CarrierFixture &Fix) {
         MachineInstr &D = buildDBG_VALUE(Fix.block(0), Fix.block(0).end(),
                                          Fix.line(1), Fix.X,
                                          {DebugValuePiece::imm(1)});
         getDBG_VALUEsCarrier(D);
       }},
      {"Invalid DebugLoc.",
       [](CarrierFixture &Fix) {
         Fix.carrier(1, 4, {4, 5});
         getDBG_VALUEsCarrier(Fix.instr(0, 1));
       }},
      {"Not supposed.",
       [](CarrierFixture &Fix) {
         MachineInstr &D = Fix.instr(0, 0);
         BuildMI(Fix.block(0), Fix.block(0).end(), D.getDebugLoc(),
                 Fix.TII().get(Vekt::DECLARE));
         getDBG_VALUEsCarrier(Fix.block(0).back());
       }},
      {"Not supposed.",
       [](CarrierFixture &Fix) {
         Fix.carrier(1, 4, {5});
         carriesDBG_VALUEs(Fix.instr(0, 2));
       }},
      {"Carrier should not be a debug value.",
       [](CarrierFixture &Fix) {
         Fix.carrier(1, 4, {4});
         carriesDBG_VALUEs(Fix.instr(0, 1));
       }},
      {"Not embedded in a basic block!",
       [](CarrierFixture &Fix) {
         MachineInstr *MI = removeFromParent(Fix.instr(0, 0), false);
         removeFromParent(*MI, false);
       }},
      {"A DBG_VALUE needs a location.",
       [](CarrierFixture &Fix) {
         buildDBG_VALUE(Fix.block(0), Fix.block(0).end(), DebugLoc(), Fix.X,
                        {});
       }},
  };
  for (const auto &C : Cases)
    EXPECT_EXIT(test::runWithErrorText([&] {
                  CarrierFixture Fix;
                  C.Fail(Fix);
                }),
                testing::ExitedWithCode(6), test::internalErrorPattern(C.Text))
        << C.Text;
}

TEST(MachineInstrAdditionsTest, RemoveKeepsCarrierRule) {
  {
    // The next instruction has another location: the carried run goes.
    CarrierFixture Fix;
    MachineInstr &MI = Fix.carrier(1, 4, {4, 4});
    Fix.carrier(4, 9);
    MachineFunction &MF = Fix.MF();
    MF.deleteMachineInstr(removeFromParent(MI, true));
    EXPECT_EQ("NOP; NOP", Fix.print(Fix.block(0)));
  }
  {
    // Same location: the next instruction carries the run from now on.
    CarrierFixture Fix;
    MachineInstr &MI = Fix.carrier(1, 4, {4});
    MachineInstr &Next = Fix.carrier(3, 4);
    Fix.MF().deleteMachineInstr(removeFromParent(MI, true));
    EXPECT_EQ(&Fix.instr(0, 1), &carryingDBG_VALUEs_begin(Next));
    EXPECT_TRUE(isDBG_VALUE(Fix.instr(0, 1)));
  }
  {
    // Without the flag only the instruction goes.
    CarrierFixture Fix;
    MachineInstr &MI = Fix.carrier(1, 4, {4});
    Fix.carrier(3, 7);
    Fix.MF().deleteMachineInstr(removeFromParent(MI, false));
    EXPECT_TRUE(isDBG_VALUE(Fix.instr(0, 1)));
    EXPECT_EQ(3u, Fix.block(0).size());
  }
}

TEST(MachineInstrAdditionsTest, DebugValueOperands) {
  CarrierFixture Fix;
  MachineFunction &MF = Fix.MF();
  int FI = MF.getFrameInfo().CreateStackObject(4, Align(4), false);
  Register V = MF.getRegInfo().createVirtualRegister(&Vekt::GPRegsRegClass);
  MachineInstr &D = buildDBG_VALUE(
      Fix.block(0), Fix.block(0).end(), DebugLoc(), Fix.X,
      {DebugValuePiece::reg(Vekt::R2), DebugValuePiece::frameIndex(FI, -4),
       DebugValuePiece::imm(7, 2), DebugValuePiece::reg(V, 8)});
  EXPECT_EQ(9u, D.getNumOperands());
  EXPECT_EQ(&Fix.X, getDebugValueDescriptor(D));
  ASSERT_EQ(4u, getNumDebugValuePieces(D));
  EXPECT_TRUE(getDebugValueLocation(D, 0).isDebug());
  EXPECT_EQ(Register(Vekt::R2), getDebugValueLocation(D, 0).getReg());
  EXPECT_EQ(FI, getDebugValueLocation(D, 1).getIndex());
  EXPECT_EQ(-4, getDebugValueOffset(D, 1));
  EXPECT_EQ(7, getDebugValueLocation(D, 2).getImm());
  EXPECT_EQ(8, getDebugValueOffset(D, 3));
  // Debug uses stay out of the register's non-debug uses.
  EXPECT_TRUE(MF.getRegInfo().use_nodbg_empty(V));
  EXPECT_FALSE(MF.getRegInfo().use_empty(V));

  std::string Text;
  raw_string_ostream OS(Text);
  printDebugValue(D, OS, &Fix.TRI());
  EXPECT_EQ(";\t(x)(x.desc) <- [$r2+0][%stack.0+-4][7+2][%0:gpregs+8]", OS.str());
}

TEST(MachineInstrAdditionsTest, PrintErrors) {
  static const struct {
    const char *Text;
    std::function<void(MachineInstrBuilder &, CarrierFixture &)> Ops;
  } Cases[] = {
      {"broken DebugValue",
       [](MachineInstrBuilder &B, CarrierFixture &) { B.addImm(0); }},
      {"Why is not GlobalVariable",
       [](MachineInstrBuilder &B, CarrierFixture &Fix) {
         B.addGlobalAddress(Fix.module().getFunction("f"));
       }},
      {"Non pair auto-variable location info ",
       [](MachineInstrBuilder &B, CarrierFixture &Fix) {
         B.addGlobalAddress(&Fix.X).addImm(0);
       }},
      {"NG",
       [](MachineInstrBuilder &B, CarrierFixture &Fix) {
         B.addGlobalAddress(&Fix.X).addMBB(&Fix.block(0)).addImm(0);
       }},
      {"Offset is not immediate??",
       [](MachineInstrBuilder &B, CarrierFixture &Fix) {
         B.addGlobalAddress(&Fix.X).addImm(0).addFrameIndex(0);
       }},
  };
  for (const auto &C : Cases)
    EXPECT_EXIT(test::runWithErrorText([&] {
                  CarrierFixture Fix;
                  MachineInstrBuilder B =
                      BuildMI(Fix.block(0), Fix.block(0).end(), DebugLoc(),
                              Fix.TII().get(Vekt::DECLARE));
                  C.Ops(B, Fix);
                  printDebugValue(*B, nulls(), &Fix.TRI());
                }),
                testing::ExitedWithCode(6), test::internalErrorPattern(C.Text))
        << C.Text;
}

TEST(MachineInstrAdditionsTest, MergeMemRefs) {
  MIRFixture Fix(mir(ThreeNops));
  MachineFunction &MF = Fix.MF();
  const Value *G = Fix.module().getGlobalVariable("g");
  auto Ref = [&](int64_t Offset, uint64_t Size = 4) {
    return MF.getMachineMemOperand(MachinePointerInfo(G, Offset),
                                   MachineMemOperand::MOLoad, Size, Align(4));
  };
  MachineInstr &Kept = Fix.instr(0, 0), &Other = Fix.instr(0, 1);
  auto Sizes = [&] { return Kept.getNumMemOperands(); };

  // A kept instruction without references stays without them.
  Other.setMemRefs(MF, {Ref(0)});
  mergeMemRefsWith(Kept, Other);
  EXPECT_EQ(0u, Sizes());
  // Two equal references (distinct objects) leave one; a new one is added.
  Kept.setMemRefs(MF, {Ref(0)});
  Other.setMemRefs(MF, {Ref(0), Ref(4), Ref(0, 2)});
  mergeMemRefsWith(Kept, Other);
  EXPECT_EQ(3u, Sizes());
  // Merging with an instruction without references clears the list.
  Other.dropMemRefs(MF);
  mergeMemRefsWith(Kept, Other);
  EXPECT_EQ(0u, Sizes());

  // 256 references survive, 257 do not.
  for (unsigned Total : {256u, 257u}) {
    SmallVector<MachineMemOperand *, 4> Many;
    for (unsigned I = 1; I < Total; ++I)
      Many.push_back(Ref(8 * I));
    Kept.setMemRefs(MF, {Ref(0)});
    Other.setMemRefs(MF, Many);
    mergeMemRefsWith(Kept, Other);
    EXPECT_EQ(Total == 256 ? 256u : 0u, Sizes());
  }
}

TEST(MachineInstrAdditionsTest, InsertExplicitOperand) {
  MIRFixture Fix(mir("    liveins: $r1, $r2\n"
                     "    $r1 = ADD_R_R $r2, $r1, implicit-def $flags\n"));
  MachineFunction &MF = Fix.MF();
  MachineRegisterInfo &MRI = MF.getRegInfo();
  MachineInstr &Add = Fix.instr(0, 0);
  ASSERT_EQ(0u, Add.findTiedOperandIdx(2));

  insertExplicitOperandAt(MF, Add, 1, MachineOperand::CreateReg(Vekt::R3,
                                                                false));
  EXPECT_EQ("ADD_R_R $r1, $r3, $r2, $r1(tied-def 0), implicit-def $flags",
            Fix.print(Fix.block(0)));
  EXPECT_EQ(0u, Add.findTiedOperandIdx(3));
  // The moved operands are still on their registers' use lists.
  for (unsigned Reg : {Vekt::R1, Vekt::R2, Vekt::R3, Vekt::FLAGS})
    EXPECT_EQ(&Add, &*MRI.reg_instr_begin(Reg)) << Reg;
  // Index equal to the count of explicit operands: before the implicit one.
  insertExplicitOperandAt(MF, Add, 4, MachineOperand::CreateImm(9));
  EXPECT_EQ("ADD_R_R $r1, $r3, $r2, $r1(tied-def 0), 9, implicit-def $flags",
            Fix.print(Fix.block(0)));

  // An instruction in no block.
  MachineInstr *Loose = MF.CreateMachineInstr(Fix.TII().get(Vekt::NOP),
                                              DebugLoc());
  insertExplicitOperandAt(MF, *Loose, 0, MachineOperand::CreateImm(1));
  insertExplicitOperandAt(MF, *Loose, 1, MachineOperand::CreateReg(Vekt::R4,
                                                                   false));
  EXPECT_TRUE(Loose->getOperand(1).isReg());
  MF.deleteMachineInstr(Loose);

  for (auto Fail : std::vector<std::function<void()>>{
           [&] {
             insertExplicitOperandAt(
                 MF, Add, 7, MachineOperand::CreateImm(1)); // past the end
           },
           [&] { // after the implicit operand
             insertExplicitOperandAt(MF, Add, 6,
                                     MachineOperand::CreateImm(1));
           },
           [&] {
             insertExplicitOperandAt(
                 MF, Add, 0,
                 MachineOperand::CreateReg(Vekt::R5, false, true));
           }})
    EXPECT_EXIT(test::runWithErrorText(Fail), testing::ExitedWithCode(6),
                test::internalErrorPattern(
                    "Failed to insert explicit operand"));
}

} // namespace
} // namespace velmor
