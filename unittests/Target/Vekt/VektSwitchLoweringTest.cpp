//===- VektSwitchLoweringTest.cpp - Vekt answers to switch lowering -------===//

#include "VektTestTarget.h"

#include "VektISelLowering.h"
#include "velmor/CodeGen/SelectionDAG/SwitchLowering.h"
#include "velmor/Support/VelmorOptions.h"
#include "velmor/Target/TargetMachineSettings.h"

#include "llvm/AsmParser/Parser.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"
#include "llvm/Support/SourceMgr.h"

#include "gtest/gtest.h"

using namespace llvm;
namespace velmor {
namespace {

class VektSwitchLoweringTest : public testing::Test {
protected:
  std::unique_ptr<VektTargetMachine> TM = createTestVektTarget();
  LLVMContext Ctx;
  std::unique_ptr<Module> M;

  void TearDown() override {
    OptimizeForSize = false;
    MaxConstSectionsSize = MaxConstSectionsSizeInBits::NotGiven;
  }

  const VektTargetLowering &lowering() const {
    return *static_cast<const VektTargetLowering *>(
        TM->getSubtargetImpl()->getTargetLowering());
  }
  /// Parses a function @f whose entry block ends in the switch `Cases`
  /// (the text between the brackets) on %x, with destinations %a to %d
  /// returning 1 to 4 and %def returning 0.
  SwitchInst *parseSwitch(StringRef Cases) {
    std::string Text = ("define i32 @f(i32 %x) {\nentry:\n  switch i32 %x, "
                        "label %def [" +
                        Cases +
                        "]\na:\n  ret i32 1\nb:\n  ret i32 2\nc:\n  ret i32 "
                        "3\nd:\n  ret i32 4\ndef:\n  ret i32 0\n}\n")
                           .str();
    SMDiagnostic Err;
    M = parseAssemblyString(Text, Err, Ctx);
    EXPECT_TRUE(M) << Err.getMessage().str();
    return cast<SwitchInst>(
        M->getFunction("f")->getEntryBlock().getTerminator());
  }
  SwitchExpandType::Type decide(SwitchInst *SI) {
    SwitchLowering Lowering(lowering(), TM->getInstrHooks(*SI->getFunction()),
                            TM->isSupoprtedSwitchLowering(),
                            SwitchOptionType::Auto);
    return Lowering.getSwitchExpandType(*SI, SwitchLowering::Clusterify(*SI),
                                        true);
  }
};

TEST_F(VektSwitchLoweringTest, IfThenPreferredBoundaries) {
  const VektTargetLowering &TLI = lowering();
  SwitchInst *One = parseSwitch("i32 0, label %a");
  EXPECT_TRUE(TLI.isIfThenExpandPreferred(*One, 0));
  SwitchInst *Two = parseSwitch("i32 0, label %a i32 1, label %b");
  // 200 < 13 * (R + 1) starts at R + 1 = 16.
  EXPECT_FALSE(TLI.isIfThenExpandPreferred(*Two, 14));
  EXPECT_TRUE(TLI.isIfThenExpandPreferred(*Two, 15));
  EXPECT_TRUE(TLI.isIfThenExpandPreferred(*Two, 2147483647ULL));
  EXPECT_TRUE(TLI.isPossibleJumpTable(*Two, 1u << 30));
  EXPECT_FALSE(TLI.isPossibleBinarySearch(*Two));
  EXPECT_FALSE(TLI.isPossibleSubtractionBranch(*Two));
  EXPECT_EQ(0u, TLI.getSwitchCaseAlignment(*Two->getFunction()));
}

// The Vekt costs decide between the chain and one table.
TEST_F(VektSwitchLoweringTest, Decisions) {
  const char *Dense = "i32 0, label %a i32 1, label %b i32 2, label %c "
                      "i32 3, label %d i32 4, label %a i32 9, label %b";
  struct {
    const char *Cases;
    bool ForSize;
    SwitchExpandType::Type Expected;
  } Table[] = {
      // Six dense cases: the table is faster but larger than the chain.
      {Dense, false, SwitchExpandType::JumpTable},
      {Dense, true, SwitchExpandType::IfThen},
      // Four dense cases: the chain is faster.
      {"i32 0, label %a i32 1, label %b i32 2, label %c i32 3, label %d",
       false, SwitchExpandType::IfThen},
      // Sparse cases never reach the cost model.
      {"i32 0, label %a i32 100, label %b i32 200, label %c i32 300, label %d "
       "i32 400, label %a i32 500, label %b",
       false, SwitchExpandType::IfThen},
      // One run of values is one test.
      {"i32 1, label %a i32 2, label %a i32 3, label %a", false,
       SwitchExpandType::IfThen},
  };
  for (const auto &Row : Table) {
    OptimizeForSize = Row.ForSize;
    EXPECT_EQ(Row.Expected, decide(parseSwitch(Row.Cases)))
        << Row.Cases << ' ' << Row.ForSize;
  }
}

// Loading the table address costs 5 bytes with position-independent data
// within 16 bits, 6 otherwise.
TEST_F(VektSwitchLoweringTest, SwitchCostFollowsPID) {
  SwitchInst *SI = parseSwitch("i32 0, label %a");
  const VelmorInstrHooks &TII = TM->getInstrHooks(*SI->getFunction());
  VelmorInstrHooks::CostPair Cost(0, 0);
  for (auto [Size, Bytes] :
       {std::pair<MaxConstSectionsSizeInBits::SectionsSize, uint64_t>{
            MaxConstSectionsSizeInBits::NotGiven, 11},
        {MaxConstSectionsSizeInBits::Within16Bits, 10},
        {MaxConstSectionsSizeInBits::Unlimited, 11}}) {
    MaxConstSectionsSize = Size;
    TII.getCostOfSwitchInst(*SI->getFunction(), Cost);
    EXPECT_EQ(VelmorInstrHooks::CostPair(Bytes, 5), Cost) << Size;
  }
}

} // namespace
} // namespace velmor
