//===- LabelCreatorTest.cpp - Names of local labels -----------------------===//

#include "velmor/CodeGen/LabelCreator.h"
#include "velmor/CodeGen/Mangler.h"
#include "velmor/CodeGen/TargetAsmInfo.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Module.h"
#include "gtest/gtest.h"

using namespace llvm;

namespace velmor {
namespace {

/// Sets the option global for the span of a test.
struct MinimumLabel {
  unsigned Saved = MinimumLabelNumber;
  explicit MinimumLabel(unsigned N) { MinimumLabelNumber = N; }
  ~MinimumLabel() { MinimumLabelNumber = Saved; }
};

TEST(LabelCreatorTest, FunctionNumberScheme) {
  TargetAsmInfo TAI;
  FunctionNumberLabelCreator LC(&TAI);
  LC.SetupMachineFunction(4, 1, 0);
  EXPECT_EQ(".BB1_2", LC.getBasicBlockLabel(2));
  EXPECT_EQ(".1_4", LC.getAllocatedLabel(0));
  LC.SetupMachineFunction(5, 3, 2);
  EXPECT_EQ(".BB3_0", LC.getBasicBlockLabel(0));
  EXPECT_EQ(".3_7", LC.getAllocatedLabel(2));
  EXPECT_EQ(0u, LC.getFirstLabelID());
  // A table printed later names the labels as its function did.
  LC.SetupForJumpTable(99, 1, 4);
  EXPECT_EQ(".BB1_2", LC.getBasicBlockLabel(2));
  EXPECT_EQ(".1_4", LC.getAllocatedLabel(0));
}

TEST(LabelCreatorTest, SerialSchemeNumbersThroughTheModule) {
  MinimumLabel Min(10);
  TargetAsmInfo TAI;
  SerialNumberLabelCreator LC(&TAI);
  // Three block numbers and two allocated labels: 10 to 14.
  LC.SetupMachineFunction(3, 1, 2);
  EXPECT_EQ(".10", LC.getBasicBlockLabel(0));
  EXPECT_EQ(".13", LC.getAllocatedLabel(0));
  EXPECT_EQ(".14", LC.getAllocatedLabel(1));
  unsigned First = LC.getFirstLabelID();
  LC.SetupMachineFunction(1, 2, 0);
  EXPECT_EQ(".15", LC.getBasicBlockLabel(0));
  LC.SetupForJumpTable(First, 1, 3);
  EXPECT_EQ(".12", LC.getBasicBlockLabel(2));
  EXPECT_EQ(".13", LC.getAllocatedLabel(0));
}

TEST(LabelCreatorTest, SerialSchemeLiteralsComeFirst) {
  MinimumLabel Min(10);
  TargetAsmInfo TAI;
  TAI.PrivateGlobalPrefix = "L";
  SerialNumberLabelCreator LC(&TAI);
  LLVMContext Ctx;
  Module M("m", Ctx);
  Mangler Mang("_");
  Type *I8 = Type::getInt8Ty(Ctx);
  std::vector<std::string> Names;
  for (int I = 0; I != 3; ++I) {
    auto *GV = new GlobalVariable(M, I8, true, GlobalValue::InternalLinkage,
                                  ConstantInt::get(I8, I), "lit");
    LC.renameLiteralName(GV);
    Names.push_back(Mang.getValueName(GV));
  }
  EXPECT_EQ((std::vector<std::string>{"L10", "L11", "L12"}), Names);
  LC.SetupMachineFunction(2, 1, 0);
  EXPECT_EQ("L13", LC.getBasicBlockLabel(0));
}

TEST(LabelCreatorTest, SerialSchemeFromZero) {
  MinimumLabel Min(0);
  TargetAsmInfo TAI;
  SerialNumberLabelCreator LC(&TAI);
  LC.SetupMachineFunction(3, 1, 2);
  EXPECT_EQ(".0", LC.getBasicBlockLabel(0));
  LC.SetupMachineFunction(1, 2, 0);
  EXPECT_EQ(".5", LC.getBasicBlockLabel(0));
}

TEST(ManglerTest, EscapesWhatTheAssemblerRejects) {
  Mangler Mang("_");
  EXPECT_EQ("_a.b", Mang.makeNameProper("a.b"));
  Mang.setDotIsAcceptable(false);
  EXPECT_EQ("_a_2E_b", Mang.makeNameProper("a.b"));
  EXPECT_EQ("_x_20_y", Mang.makeNameProper("x y"));
  EXPECT_EQ(".L1", Mang.makeNameProper("\1.L1"));
}

} // namespace
} // namespace velmor
