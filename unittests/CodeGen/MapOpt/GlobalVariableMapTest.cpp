//===- GlobalVariableMapTest.cpp - Addresses of global variables ----------===//

#include "velmor/CodeGen/MapOpt/GlobalVariableMap.h"
#include "../VektMachineCodeFixture.h"
#include "velmor/CodeGen/MachineIR/MachineModule.h"
#include "velmor/CodeGen/MapOpt/GlobalVariableSectionAnalyzer.h"
#include "velmor/Target/TargetMachineSettings.h"

#include "llvm/IR/GlobalVariable.h"

#include "gtest/gtest.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::test;

namespace {

const char *const Code = R"(
@c = global i8 1, section "D,L,D,4", align 1
@w = global i32 2, section "D,L,D,4", align 4
@s = global i16 3, section "D,L,D,4", align 2
@n = global i16 4, section "D,L,D,4"
@big = global i8 5, section "D,L,D,4", align 8
@after = global i8 6, section "D,L,D,4", align 1
@other = global i32 7, section "B,L,B,4", align 4
@weak = weak global i32 8, section "B,L,B,4", align 4
@common = common global i32 0, section "B,L,B,4", align 4
@decl = external global i32
define void @f() {
  ret void
}
)";

/// The one-pass map of Code, built as the selection builds it.
class OnePassMapTest : public testing::Test {
public:
  VektMachineCodeFixture Fixture{Code};
  std::unique_ptr<GlobalVariableMap> Map;

  void SetUp() override {
    SMapOptimizationIsActive = true;
    const TargetMachine &TM = Fixture.MMI().getTarget();
    MachineModule::construct(&Fixture.module(), TM);
    GlobalVariableSectionAnalyzer::create(TM)->analyze(Fixture.module());
    Map = GlobalVariableMap::create(TM, *MachineModule::get(&Fixture.module()));
    ASSERT_NE(nullptr, Map);
    Map->analyzeGlobalVariableAddress();
  }
  void TearDown() override {
    MachineModule::destruct(&Fixture.module());
    SMapOptimizationIsActive = false;
  }
  const GlobalVariable &gv(StringRef Name) { return Fixture.global(Name); }
};

TEST_F(OnePassMapTest, OffsetsFollowTheAlignments) {
  // A variable without an alignment of its own takes its type's (2 for an
  // i16); one aligned above its type starts on its own alignment and the
  // next one counts on from its allocation size.
  const std::pair<const char *, int64_t> Offsets[] = {
      {"c", 0},      {"w", 4},     {"s", 8},    {"n", 10},    {"big", 16},
      {"after", 17}, {"other", 0}, {"weak", 4}, {"common", 8}};
  for (const auto &O : Offsets)
    EXPECT_EQ(O.second, Map->getOffsetInSection(gv(O.first))) << O.first;

  long D = 0;
  EXPECT_TRUE(Map->getDistance(gv("c"), gv("s"), D));
  EXPECT_EQ(8, D);
  EXPECT_TRUE(Map->getDistance(gv("s"), gv("c"), D));
  EXPECT_EQ(-8, D);
}

TEST_F(OnePassMapTest, DistancesAndNeighbours) {
  long D = 99;
  // Different sections, and variables the linker may place elsewhere.
  EXPECT_FALSE(Map->getDistance(gv("c"), gv("other"), D));
  EXPECT_FALSE(Map->getDistance(gv("other"), gv("weak"), D));
  EXPECT_FALSE(Map->getDistance(gv("common"), gv("other"), D));
  EXPECT_EQ(99, D);

  EXPECT_EQ(nullptr, Map->getPrev(gv("c")));
  EXPECT_EQ(&gv("w"), Map->getNext(gv("c")));
  EXPECT_EQ(&gv("big"), Map->getPrev(gv("after")));
  EXPECT_EQ(nullptr, Map->getNext(gv("after")));
  EXPECT_EQ(nullptr, Map->getPrev(gv("other")));

  EXPECT_TRUE(Map->follows(gv("c"), gv("after")));
  EXPECT_FALSE(Map->follows(gv("after"), gv("c")));
  EXPECT_FALSE(Map->follows(gv("c"), gv("c")));
  EXPECT_FALSE(Map->follows(gv("c"), gv("other")));
  EXPECT_FALSE(Map->follows(gv("c"), gv("decl")));

  unsigned Section, Index;
  EXPECT_TRUE(Map->getSectionPosition(gv("other"), Section, Index));
  EXPECT_EQ(1u, Section);
  EXPECT_EQ(0u, Index);
  EXPECT_FALSE(Map->getSectionPosition(gv("decl"), Section, Index));
}

TEST(GlobalVariableMapCreateTest, NeedsAnOption) {
  VektMachineCodeFixture Fixture{Code};
  const TargetMachine &TM = Fixture.MMI().getTarget();
  MachineModule::construct(&Fixture.module(), TM);
  EXPECT_EQ(nullptr, GlobalVariableMap::create(
                         TM, *MachineModule::get(&Fixture.module())));
  MachineModule::destruct(&Fixture.module());
}

} // namespace
