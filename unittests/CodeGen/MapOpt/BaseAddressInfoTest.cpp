//===- BaseAddressInfoTest.cpp - Base-address records ---------------------===//

#include "velmor/CodeGen/MapOpt/BaseAddressInfo.h"
#include "../VektMachineCodeFixture.h"
#include "ErrorText.h"
#include "TableMap.h"
#include "velmor/CodeGen/MapOpt/GlobalVariableMap.h"
#include "velmor/CodeGen/MemoryOperandIndex.h"

#include "llvm/IR/GlobalVariable.h"
#include "llvm/Support/raw_ostream.h"

#include "gmock/gmock.h"
#include "gtest/gtest.h"

#include <functional>

using namespace llvm;
using namespace velmor;
using namespace velmor::test;
using testing::HasSubstr;

namespace {

const char *const Globals = R"(
@base = global [8 x i32] zeroinitializer, section "D,L,D,4"
@a = global i32 0, section "D,L,D,4"
@b = global i32 0, section "D,L,D,4"
define void @f() {
  ret void
}
)";

/// MOV_L_Md16r_R: destination, displacement, base register.
const MemoryOperandIndex Md16r = {true, 2, 1};
/// A form without a displacement operand.
const MemoryOperandIndex Mr = {false, 1, 0};

class BaseAddressInfoTest : public testing::Test {
public:
  VektMachineCodeFixture Code{Globals};
  MachineBasicBlock &MBB = Code.addBlock(Code.MF());
  const GlobalVariable &Base = Code.global("base");
  const GlobalVariable &A = Code.global("a");
  const GlobalVariable &B = Code.global("b");

  /// Reg = address of GV; operand 1 is the global.
  MachineInstr &addressLoad(const GlobalVariable &GV, unsigned Reg) {
    return *Code.build(MBB, llvm::Vekt::MOV_L_I32_R)
                .addReg(Reg, RegState::Define)
                .addGlobalAddress(&GV);
  }
  /// Dest = the word at Disp[BaseReg]; operand 2 is the base register.
  MachineInstr &load(unsigned Dest, int64_t Disp, unsigned BaseReg) {
    return *Code.build(MBB, llvm::Vekt::MOV_L_Md16r_R)
                .addReg(Dest, RegState::Define)
                .addImm(Disp)
                .addReg(BaseReg);
  }
  /// Dest = Src + Imm; operand 2 is the source.
  MachineInstr &add(unsigned Dest, unsigned Src, int64_t Imm) {
    return *Code.build(MBB, llvm::Vekt::ADD_S16_R_R)
                .addReg(Dest, RegState::Define)
                .addImm(Imm)
                .addReg(Src);
  }
  /// Records that \p MI passes the address on through its operand 0.
  static void passOn(GlobalVariableAddressInfo &Info, const MachineInstr &MI,
                     int64_t PostAdd,
                     std::vector<const MachineOperand *> Uses) {
    AddressDefineOperand &Def = Info.TargetInsts.at(&MI).Def;
    Def.Op = &MI.getOperand(0);
    Def.GV = Info.GV;
    Def.PostAdd = PostAdd;
    Def.Uses = std::move(Uses);
  }
  /// The record of an address load of \p GV whose result \p Uses read.
  GlobalVariableAddressInfo
  loadRecord(const GlobalVariable &GV, MachineInstr &Load,
             std::vector<const MachineOperand *> Uses) {
    GlobalVariableAddressInfo Info(GV);
    Info.AddressLoads.push_back(&Load);
    Info.addMapOptTargetInstInfo(Load, Load.getOperand(1), 0);
    passOn(Info, Load, 0, std::move(Uses));
    return Info;
  }
};

TEST_F(BaseAddressInfoTest, BaseOffsetReachesDirectAccess) {
  MachineInstr &Load = addressLoad(A, llvm::Vekt::R1);
  MachineInstr &Access = load(llvm::Vekt::R2, 2, llvm::Vekt::R1);
  GlobalVariableAddressInfo Info = loadRecord(A, Load, {&Access.getOperand(2)});
  Info.addMapOptTargetInstInfo(Access, Access.getOperand(2), Md16r);

  BaseAddressInfo BI;
  BI.Base = &Base;
  BI.addGlobalVariableAddressInfo(Info);
  TableMap Map;
  Map.Distances[{&Base, &A}] = 24;

  // The register holds base+8; @a lies 24 bytes after @base.
  BI.setBaseAddressOffset(8, Map);
  const GlobalVariableAddressInfo *R = BI.getGlobalVariableAddressInfo(A);
  ASSERT_NE(nullptr, R);
  EXPECT_EQ(8, BI.Offset);
  EXPECT_EQ(16, R->Offs);
  const AddressUseOperand *Use =
      BI.getAddressUseOperand(Access, Access.getOperand(2));
  ASSERT_NE(nullptr, Use);
  EXPECT_EQ(2, Use->PreAdd);
  EXPECT_EQ(18, Use->Disp);
  // The load passes its address on; its own use keeps its displacement.
  EXPECT_EQ(0, BI.getAddressUseOperand(Load, Load.getOperand(1))->Disp);
  EXPECT_EQ(&R->TargetInsts.at(&Load).Def, BI.getAddressDefineOperand(Load));
  EXPECT_EQ(nullptr, BI.getAddressDefineOperand(Access));
  EXPECT_EQ(nullptr, BI.getAddressUseOperand(Access, Access.getOperand(0)));
  // The base holds a copy; the original record is untouched.
  EXPECT_EQ(0, Info.Offs);
  EXPECT_EQ(nullptr, BI.getGlobalVariableAddressInfo(B));

  // A new offset recomputes rather than accumulates.
  BI.setBaseAddressOffset(-4, Map);
  EXPECT_EQ(28, R->Offs);
  EXPECT_EQ(30, BI.getAddressUseOperand(Access, Access.getOperand(2))->Disp);
}

TEST_F(BaseAddressInfoTest, DisplacementFollowsAddedConstants) {
  MachineInstr &Load = addressLoad(A, llvm::Vekt::R1);
  MachineInstr &Add = add(llvm::Vekt::R3, llvm::Vekt::R1, 4);
  MachineInstr &ViaAdd = load(llvm::Vekt::R4, 0, llvm::Vekt::R3);
  MachineInstr &Direct = load(llvm::Vekt::R5, 2, llvm::Vekt::R1);
  // Reads the address but is no target: the walk passes it by.
  MachineInstr &Other = load(llvm::Vekt::R6, 0, llvm::Vekt::R1);
  GlobalVariableAddressInfo Info = loadRecord(
      A, Load,
      {&Add.getOperand(2), &Other.getOperand(2), &Direct.getOperand(2)});
  Info.addMapOptTargetInstInfo(Add, Add.getOperand(2), 0);
  passOn(Info, Add, 4, {&ViaAdd.getOperand(2)});
  Info.addMapOptTargetInstInfo(ViaAdd, ViaAdd.getOperand(2), Md16r);
  Info.addMapOptTargetInstInfo(Direct, Direct.getOperand(2), Md16r);

  Info.setOffsetFromBase(16);
  EXPECT_EQ(16, Info.TargetInsts.at(&Add).Uses[0].Disp);
  EXPECT_EQ(20, Info.TargetInsts.at(&ViaAdd).Uses[0].Disp);
  EXPECT_EQ(18, Info.TargetInsts.at(&Direct).Uses[0].Disp);
  EXPECT_EQ(0u, Info.TargetInsts.count(&Other));
  EXPECT_EQ(0, Info.TargetInsts.at(&Load).Uses[0].Disp);
}

TEST_F(BaseAddressInfoTest, AddressLoadAddingAConstant) {
  // R1 = @a + 8 reaches the access as the variable's offset plus 8.
  MachineInstr &Load = addressLoad(A, llvm::Vekt::R1);
  MachineInstr &Access = load(llvm::Vekt::R2, 2, llvm::Vekt::R1);
  GlobalVariableAddressInfo Info = loadRecord(A, Load, {&Access.getOperand(2)});
  Info.TargetInsts.at(&Load).Def.PostAdd = 8;
  Info.addMapOptTargetInstInfo(Access, Access.getOperand(2), Md16r);
  Info.setOffsetFromBase(16);
  EXPECT_EQ(26, Info.TargetInsts.at(&Access).Uses[0].Disp);
}

TEST_F(BaseAddressInfoTest, LoadWithoutDefinitionSetsItsFirstUse) {
  // An absolute access: the instruction that names the variable uses the
  // address itself and passes nothing on.
  MachineInstr &Access = addressLoad(A, llvm::Vekt::R1);
  MachineInstr &Unreached = load(llvm::Vekt::R2, 0, llvm::Vekt::R1);
  GlobalVariableAddressInfo Info(A);
  Info.AddressLoads.push_back(&Access);
  Info.addMapOptTargetInstInfo(Access, Access.getOperand(1), 3);
  Info.addMapOptTargetInstInfo(Access, Access.getOperand(0), 5);
  Info.addMapOptTargetInstInfo(Unreached, Unreached.getOperand(2), Md16r);

  Info.setOffsetFromBase(16);
  const MapOptTargetInstInfo &Entry = Info.TargetInsts.at(&Access);
  ASSERT_EQ(2u, Entry.Uses.size());
  EXPECT_EQ(19, Entry.Uses[0].Disp);
  EXPECT_EQ(0, Entry.Uses[1].Disp);
  EXPECT_EQ(0, Info.TargetInsts.at(&Unreached).Uses[0].Disp);
  EXPECT_EQ(&Entry.Uses[1], Entry.getAddressUseOperand(Access.getOperand(0)));
}

TEST_F(BaseAddressInfoTest, PreAddFromDisplacementOperand) {
  MachineInstr &Access = load(llvm::Vekt::R2, -6, llvm::Vekt::R1);
  GlobalVariableAddressInfo Info(A);
  Info.addMapOptTargetInstInfo(Access, Access.getOperand(2), Md16r);
  Info.addMapOptTargetInstInfo(Access, Access.getOperand(2), Mr);
  const MapOptTargetInstInfo &Entry = Info.TargetInsts.at(&Access);
  EXPECT_EQ(&Access, Entry.MI);
  EXPECT_FALSE(Entry.IsDeletable);
  EXPECT_EQ(nullptr, Entry.Def.Op);
  ASSERT_EQ(2u, Entry.Uses.size());
  EXPECT_EQ(-6, Entry.Uses[0].PreAdd);
  EXPECT_EQ(0, Entry.Uses[1].PreAdd);
  EXPECT_EQ(&A, Entry.Uses[1].GV);
}

TEST_F(BaseAddressInfoTest, EntriesOfSeveralVariables) {
  // One instruction adds the addresses of @a and @b.
  MachineInstr &Sum = *Code.build(MBB, llvm::Vekt::ADD_R_R_R)
                           .addReg(llvm::Vekt::R3, RegState::Define)
                           .addReg(llvm::Vekt::R1)
                           .addReg(llvm::Vekt::R2);
  GlobalVariableAddressInfo InfoA(A), InfoB(B);
  InfoA.addMapOptTargetInstInfo(Sum, Sum.getOperand(1), 0);
  InfoB.addMapOptTargetInstInfo(Sum, Sum.getOperand(2), 0);
  BaseAddressInfo BI;
  BI.addGlobalVariableAddressInfo(InfoA);
  BI.addGlobalVariableAddressInfo(InfoB);

  SmallVector<const MapOptTargetInstInfo *, 2> Found;
  static_cast<const BaseAddressInfo &>(BI).collectMapOptTargetInstInfo(Sum,
                                                                       Found);
  ASSERT_EQ(2u, Found.size());
  // Map order: by variable.
  EXPECT_EQ(std::less<const GlobalVariable *>()(&A, &B),
            Found[0]->Uses[0].GV == &A);
  SmallVector<MapOptTargetInstInfo *, 2> Modifiable;
  BI.collectMapOptTargetInstInfo(Sum, Modifiable);
  EXPECT_EQ(2u, Modifiable.size());
  const AddressUseOperand *UseB =
      BI.getAddressUseOperand(Sum, Sum.getOperand(2));
  ASSERT_NE(nullptr, UseB);
  EXPECT_EQ(&B, UseB->GV);
}

struct PrintCase {
  const char *Name;
  bool HasBase;
  int64_t Offset;
  bool HasBlock;
  const char *Expected;
};

TEST_F(BaseAddressInfoTest, PrintedHead) {
  const PrintCase Cases[] = {
      {"offset 0", true, 0, false, "BASE = base, REG = 5\n"},
      {"negative", true, -4, false, "BASE = base-4, REG = 5\n"},
      {"positive", true, 8, false, "BASE = base+8, REG = 5\n"},
      {"no base", false, 8, false, "BASE = <NULL>+8, REG = 5\n"},
      {"at block end", true, 0, true,
       "BASE = base, MBB = #0, POS = <END>, REG = 5\n"},
  };
  for (const PrintCase &C : Cases) {
    BaseAddressInfo BI;
    BI.Base = C.HasBase ? &Base : nullptr;
    BI.Offset = C.Offset;
    BI.Reg = 5;
    if (C.HasBlock) {
      BI.MBB = &MBB;
      BI.InsertPos = MBB.end();
    }
    std::string Text;
    raw_string_ostream OS(Text);
    BI.print(OS);
    EXPECT_EQ(std::string("**** BaseAddressInfo ****\n") + C.Expected, OS.str())
        << C.Name;
  }
}

TEST_F(BaseAddressInfoTest, PrintedVariablesAndSet) {
  GlobalVariableAddressInfo Info(A);
  Info.Offs = -12;
  BaseAddressInfo BI;
  BI.Base = &Base;
  BI.addGlobalVariableAddressInfo(Info);
  BaseAddressInfoSet Set;
  Set.addBaseAddressInfo(BI);
  Set.addBaseAddressInfo(BaseAddressInfo());
  ASSERT_EQ(2u, Set.Infos.size());
  std::string Text;
  raw_string_ostream OS(Text);
  Set.print(OS);
  EXPECT_EQ("**** BaseAddressInfo ****\n"
            "BASE = base, REG = 0\n"
            "**** GlobalVariableAddressInfo ****\n"
            "GV = a, OFFS = -12\n"
            "GlobalVariable address load inst:\n"
            "MAP optimize target inst:\n"
            "\n"
            "**** BaseAddressInfo ****\n"
            "BASE = <NULL>, REG = 0\n"
            "\n",
            OS.str());
}

TEST_F(BaseAddressInfoTest, PrintedTargetsWithInstructions) {
  MachineInstr &Load = addressLoad(A, llvm::Vekt::R1);
  MachineInstr &Access = load(llvm::Vekt::R2, 2, llvm::Vekt::R1);
  GlobalVariableAddressInfo Info = loadRecord(A, Load, {&Access.getOperand(2)});
  Info.addMapOptTargetInstInfo(Access, Access.getOperand(2), Md16r);
  Info.TargetInsts.at(&Load).Def.PostAdd = 4;
  Info.setOffsetFromBase(16);

  testing::internal::CaptureStderr();
  Info.TargetInsts.at(&Access).print(errs());
  Info.TargetInsts.at(&Load).Def.print(errs());
  std::string Text = testing::internal::GetCapturedStderr();
  EXPECT_THAT(Text, HasSubstr("target :   "));
  EXPECT_THAT(Text, HasSubstr("USER :\nuse op#2 in   "));
  EXPECT_THAT(Text, HasSubstr(", GV = a, disp = 22, preAdd = 2\n"
                              "DEF :\nNO DEF\nisDeletable : false\n"));
  EXPECT_THAT(Text, HasSubstr("def op#0 in   "));
  EXPECT_THAT(Text, HasSubstr(", GV = a, postAdd = 4\n  use op#2 in   "));
}

using BaseAddressInfoDeathTest = BaseAddressInfoTest;

TEST_F(BaseAddressInfoDeathTest, InternalErrors) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  using T = BaseAddressInfoDeathTest;
  const std::vector<std::pair<const char *, std::function<void(T &)>>> Cases = {
      {"Invalid GlobalVariable",
       [](T &F) {
         BaseAddressInfo BI;
         BI.addGlobalVariableAddressInfo(GlobalVariableAddressInfo(F.A));
         BI.addGlobalVariableAddressInfo(GlobalVariableAddressInfo(F.A));
       }},
      {"Invalid GlobalVariable",
       [](T &F) {
         GlobalVariableAddressInfo Info(F.A);
         Info.GV = nullptr;
         BaseAddressInfo().addGlobalVariableAddressInfo(Info);
       }},
      {"Invalid MAP result.",
       [](T &F) {
         MachineInstr &Access = F.load(llvm::Vekt::R2, 0, llvm::Vekt::R1);
         GlobalVariableAddressInfo InfoA(F.A), InfoB(F.B);
         InfoA.addMapOptTargetInstInfo(Access, Access.getOperand(2), 0);
         InfoB.addMapOptTargetInstInfo(Access, Access.getOperand(2), 0);
         BaseAddressInfo BI;
         BI.addGlobalVariableAddressInfo(InfoA);
         BI.addGlobalVariableAddressInfo(InfoB);
         BI.getAddressDefineOperand(Access);
       }},
      {"Failed to get MapOptTargetInstInfo.",
       [](T &F) {
         GlobalVariableAddressInfo Info(F.A);
         Info.AddressLoads.push_back(&F.addressLoad(F.A, llvm::Vekt::R1));
         Info.setOffsetFromBase(4);
       }},
      {"Failed to set offset of base address.",
       [](T &F) {
         BaseAddressInfo BI;
         BI.Base = &F.Base;
         BI.addGlobalVariableAddressInfo(GlobalVariableAddressInfo(F.A));
         BI.setBaseAddressOffset(0, TableMap());
       }},
      {"Failed to set offset of base address.",
       [](T &F) {
         // No anchor: nothing can be measured from it.
         BaseAddressInfo BI;
         BI.addGlobalVariableAddressInfo(GlobalVariableAddressInfo(F.A));
         TableMap Map;
         Map.Distances[{&F.A, &F.A}] = 0;
         BI.setBaseAddressOffset(0, Map);
       }},
      {"Invalid MachineOperand.",
       [](T &F) {
         MachineInstr &Branch =
             *F.Code.build(F.MBB, llvm::Vekt::BRA_Lbl).addMBB(&F.MBB);
         GlobalVariableAddressInfo(F.A).addMapOptTargetInstInfo(
             Branch, Branch.getOperand(0), 0);
       }},
      {"getOperand() out of range!",
       [](T &F) {
         MachineInstr &Access = F.load(llvm::Vekt::R2, 0, llvm::Vekt::R1);
         GlobalVariableAddressInfo(F.A).addMapOptTargetInstInfo(
             Access, Access.getOperand(2), MemoryOperandIndex{true, 2, 3});
       }},
      {"Wrong MachineOperand accessor",
       [](T &F) {
         MachineInstr &Access = F.load(llvm::Vekt::R2, 0, llvm::Vekt::R1);
         GlobalVariableAddressInfo(F.A).addMapOptTargetInstInfo(
             Access, Access.getOperand(2), MemoryOperandIndex{true, 1, 2});
       }},
      {"Invalid GlobalVariableAddressInfo.",
       [](T &F) {
         GlobalVariableAddressInfo Info(F.A);
         Info.GV = nullptr;
         Info.print(nulls());
       }},
      {"Cyclic address chain.",
       [](T &F) {
         // R1 = R1 + 4 recorded as passing its address on to itself.
         MachineInstr &Load = F.addressLoad(F.A, llvm::Vekt::R1);
         MachineInstr &Add = F.add(llvm::Vekt::R1, llvm::Vekt::R1, 4);
         GlobalVariableAddressInfo Info =
             F.loadRecord(F.A, Load, {&Add.getOperand(2)});
         Info.addMapOptTargetInstInfo(Add, Add.getOperand(2), 0);
         passOn(Info, Add, 4, {&Add.getOperand(2)});
         Info.setOffsetFromBase(0);
       }},
  };
  for (const auto &C : Cases)
    EXPECT_EXIT(runWithErrorText([&] { C.second(*this); }),
                testing::ExitedWithCode(6), internalErrorPattern(C.first))
        << C.first;
}

} // end anonymous namespace
