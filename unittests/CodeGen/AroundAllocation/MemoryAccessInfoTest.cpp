//===- MemoryAccessInfoTest.cpp - Rewriting memory accesses ---------------===//

#include "../MachineIR/MIRFixture.h"

#include "ErrorText.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "velmor/CodeGen/MemoryAccessInfo.h"

#include "llvm/CodeGen/TargetInstrInfo.h"

#include "gtest/gtest.h"

using namespace llvm;
namespace velmor {
namespace {
using test::functionMIR;
using test::internalErrorPattern;
using test::MIRFixture;
using test::runWithErrorText;

/// Type 0: no displacement, 1: 8 bits, 2: 16 bits; wider ones have no type.
/// With zeros kept, 0 is an 8-bit displacement.
class TestDisplacement : public DisplacementInfo {
public:
  explicit TestDisplacement(bool RemoveZero) : RemoveZero(RemoveZero) {}
  bool fitsInDisplacement(long Value) const override {
    return getDisplacementType(Value) != NoType;
  }
  unsigned getDisplacementType(long Value) const override {
    if (Value == 0 && RemoveZero)
      return 0;
    if (isUInt<8>(Value))
      return 1;
    if (isUInt<16>(Value))
      return 2;
    return NoType;
  }
  bool removeDispOperandWhenItIsSetToZero() const override {
    return RemoveZero;
  }

private:
  bool RemoveZero;
};

const TestDisplacement RemovesZero(true), KeepsZero(false);
const MemoryOperandIndex DispThenBase = {true, 2, 1};
const MemoryOperandIndex BaseOnly = {false, 1, 0};
const MemoryOperandIndex FirstOfTwo = {true, 1, 0};
const MemoryOperandIndex SecondOfTwo = {true, 3, 2};
const unsigned LoadOpcodes[3] = {Vekt::MOV_L_Mr_R, Vekt::MOV_L_Md8r_R,
                                 Vekt::MOV_L_Md16r_R};
const unsigned AddOpcodes[3] = {Vekt::ADD_MrL_R, Vekt::ADD_Md8rL_R,
                                Vekt::ADD_Md16rL_R};

const char *const Accesses = R"(  bb.0:
    liveins: $r1, $r2, $r5, $r6
    $r3 = MOV_L_Md8r_R 12, $r1
    $r4 = MOV_L_Mr_R $r2
    $r3 = ADD_Md8rL_R 12, $r1, $r3(tied-def 0), implicit-def $flags
    MOV_L_Md8r_Md8r 4, $r1, 8, $r2
    RTS
)";

MachineOperand reg(unsigned Reg) {
  return MachineOperand::CreateReg(Reg, false);
}

TEST(MemoryAccessInfoTest, SingleAccess) {
  auto WithDisp = [](const DisplacementInfo &Disp) {
    return OneMemoryAccessInfo::create<OneMemoryAccessInfo>(DispThenBase, Disp,
                                                            LoadOpcodes);
  };
  struct Case {
    OneMemoryAccessInfo Info;
    unsigned Instr;
    long Offset;
    const char *Expected;
  } Cases[] = {
      // A zero displacement disappears, or stays at position 1.
      {WithDisp(RemovesZero), 0, 0, "MOV_L_Mr_R $r3, $r5"},
      {WithDisp(KeepsZero), 0, 0, "MOV_L_Md8r_R $r3, 0, $r5"},
      {WithDisp(RemovesZero), 0, 300, "MOV_L_Md16r_R $r3, 300, $r5"},
      // A form without displacement gains one in front of its base, unless
      // the new displacement is 0.
      {OneMemoryAccessInfo::create<OneMemoryAccessInfo>(BaseOnly, RemovesZero,
                                                        LoadOpcodes),
       1, 12, "MOV_L_Md8r_R $r4, 12, $r5"},
      {OneMemoryAccessInfo::create<OneMemoryAccessInfo>(BaseOnly, RemovesZero,
                                                        LoadOpcodes),
       1, 0, "MOV_L_Mr_R $r4, $r5"},
      // The tied accumulator and the implicit flags stay behind.
      {OneMemoryAccessInfo::create<OneMemoryAccessInfo>(
           DispThenBase, RemovesZero, AddOpcodes),
       2, 0, "ADD_MrL_R $r3, $r5, $r3(tied-def 0), implicit-def $flags"},
  };
  for (const Case &C : Cases) {
    MIRFixture Fix(functionMIR(Accesses));
    MachineInstr &MI = Fix.instr(0, C.Instr);
    C.Info.optimizeInst(MI, {C.Offset}, {reg(Vekt::R5)});
    std::string Block = Fix.print(Fix.block(0));
    EXPECT_NE(std::string::npos, Block.find(C.Expected)) << Block;
  }
}

TEST(MemoryAccessInfoTest, TwoAccesses) {
  static const unsigned Table[3][3] = {
      {Vekt::MOV_L_Mr_Mr, Vekt::MOV_L_Mr_Md8r, Vekt::MOV_L_Mr_Md16r},
      {Vekt::MOV_L_Md8r_Mr, Vekt::MOV_L_Md8r_Md8r, Vekt::MOV_L_Md8r_Md16r},
      {Vekt::MOV_L_Md16r_Mr, Vekt::MOV_L_Md16r_Md8r, Vekt::MOV_L_Md16r_Md16r}};
  TwoMemoryAccessInfo Info = TwoMemoryAccessInfo::create(
      FirstOfTwo, SecondOfTwo, RemovesZero, 2, 2, Table);
  // The first displacement goes, the second has no type and takes the
  // second default type's column.
  MIRFixture Fix(functionMIR(Accesses));
  MachineInstr &MI = Fix.instr(0, 3);
  Info.optimizeInst(MI, {0, 1 << 20}, {reg(Vekt::R5), reg(Vekt::R6)});
  std::string Block = Fix.print(Fix.block(0));
  EXPECT_NE(std::string::npos,
            Block.find("; MOV_L_Mr_Md16r $r5, 1048576, $r6; RTS"))
      << Block;
  EXPECT_EQ(Vekt::MOV_L_Md8r_Md16r, Info.getOutputOpc({4, -1}));
  EXPECT_EQ(Vekt::MOV_L_Md16r_Md8r, Info.getOutputOpc({-1, 4}));

  EXPECT_EXIT(runWithErrorText([] {
                TwoMemoryAccessInfo::create(SecondOfTwo, FirstOfTwo,
                                            RemovesZero, 1, 2, Table);
              }),
              testing::ExitedWithCode(6),
              internalErrorPattern("Invalid MemoryOperandIndex."));
}

TEST(MemoryAccessInfoTest, InstructionWithoutExplicitOperands) {
  static const unsigned Opcodes[3] = {Vekt::NOP, Vekt::NOP, Vekt::NOP};
  MIRFixture Fix(functionMIR(R"(  bb.0:
    liveins: $r1
    RTS implicit $r1
)"));
  OneMemoryAccessInfo::create<OneMemoryAccessInfo>(BaseOnly, RemovesZero,
                                                   Opcodes)
      .optimizeInst(Fix.instr(0, 0), {0}, {reg(Vekt::R5)});
  EXPECT_EQ("NOP implicit $r1", Fix.print(Fix.block(0)));
}

TEST(MemoryAccessInfoTest, FaultyTablesAndArguments) {
  MIRFixture Fix(functionMIR(Accesses));
  MachineInstr &MI = Fix.instr(0, 0);
  OneMemoryAccessInfo Load = OneMemoryAccessInfo::create<OneMemoryAccessInfo>(
      DispThenBase, RemovesZero, LoadOpcodes);
  static const unsigned Beyond[3] = {~0u - 1, ~0u - 1, ~0u - 1};
  OneMemoryAccessInfo Bad = OneMemoryAccessInfo::create<OneMemoryAccessInfo>(
      DispThenBase, RemovesZero, Beyond);
  struct Case {
    std::function<void()> Run;
    const char *Text;
  } Cases[] = {
      {[&] { Bad.rewriteOpcode(MI, {4}); }, "Invalid opcode!"},
      // A displacement without a type reads no opcode beyond the table.
      {[&] { Load.getOutputOpc({1 << 20}); },
       "No output opcode for the displacement."},
      {[&] {
         Load.optimizeInst(MI, {4, 4}, {reg(Vekt::R5)});
       },
       "One displacement per memory access expected."},
      {[&] { Load.optimizeInst(MI, {4}, {}); },
       "One base operand per memory access expected."},
      {[] {
         MemoryAccessInstInfoDictionary<OneMemoryAccessInfo> Dictionary;
         Dictionary[Vekt::MOV_L_Md8r_R] = {};
         Dictionary[Vekt::MOV_L_Md8r_R] = {};
       },
       "Failed to register opcode."},
  };
  for (const Case &C : Cases)
    EXPECT_EXIT(runWithErrorText(C.Run), testing::ExitedWithCode(6),
                internalErrorPattern(C.Text));
}

TEST(MemoryAccessInfoTest, Dictionary) {
  MemoryAccessInstInfoDictionary<OneMemoryAccessInfo> Dictionary;
  Dictionary[Vekt::MOV_L_Md8r_R] =
      OneMemoryAccessInfo::create<OneMemoryAccessInfo>(
          DispThenBase, RemovesZero, LoadOpcodes);
  const OneMemoryAccessInfo *Found = Dictionary.lookup(Vekt::MOV_L_Md8r_R);
  ASSERT_NE(nullptr, Found);
  EXPECT_EQ(&DispThenBase, Found->accesses()[0]);
  EXPECT_EQ(Vekt::MOV_L_Md16r_R, Found->getOutputOpc({300}));
  EXPECT_EQ(nullptr, Dictionary.lookup(Vekt::MOV_L_Mr_R));
}

} // namespace
} // namespace velmor
