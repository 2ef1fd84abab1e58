//===- SwitchLoweringTest.cpp - Switch lowering by cost model -------------===//

#include "velmor/CodeGen/SelectionDAG/SwitchCaseAlignment.h"
#include "PlainInstrHooks.h"
#include "velmor/CodeGen/SelectionDAG/SwitchLowering.h"
#include "velmor/CodeGen/SelectionDAG/SwitchLoweringHooks.h"
#include "velmor/Support/VelmorOptions.h"

#include "ErrorText.h"

#include "llvm/AsmParser/Parser.h"
#include "llvm/ExecutionEngine/ExecutionEngine.h"
#include "llvm/ExecutionEngine/GenericValue.h"
#include "llvm/ExecutionEngine/Interpreter.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Module.h"
#include "llvm/IR/Verifier.h"
#include "llvm/Support/SourceMgr.h"
#include "llvm/Transforms/Utils/Cloning.h"

#include "gtest/gtest.h"

#include <limits>
#include <tuple>

using namespace llvm;
namespace velmor {
namespace {

using CostPair = SwitchLowering::CostPair;

/// Lowering answers set by each test.
struct TestLowering : SwitchLoweringHooks {
  bool BinarySearch = false, JumpTable = false, Subtraction = false;
  bool PreferIfThen = false;
  unsigned Alignment = 0;

  unsigned getSwitchCaseAlignment(const Function &) const override {
    return Alignment;
  }
  bool isIfThenExpandPreferred(const SwitchInst &, uint64_t) const override {
    return PreferIfThen;
  }
  bool isPossibleBinarySearch(const SwitchInst &) const override {
    return BinarySearch;
  }
  bool isPossibleJumpTable(const SwitchInst &, uint64_t) const override {
    return JumpTable;
  }
  bool isPossibleSubtractionBranch(const SwitchInst &) const override {
    return Subtraction;
  }
};

/// Costs with one value per kind of instruction; the arguments of the
/// queries whose arguments carry information are logged.
struct TestCosts : test::PlainInstrHooks {
  CostPair Single{2, 1}, Range{4, 2}, Branch{2, 2}, Cmp{3, 1}, Add{3, 1},
      Zext{1, 1}, Switch{10, 2}, Subtract{3, 1};
  mutable std::vector<std::tuple<unsigned, unsigned, long>> BranchArgs;
  mutable std::vector<std::tuple<long, long, long>> SubtractArgs;
  mutable std::vector<long> AddArgs, CmpArgs;

  void getCostOfCompareInst(long Low, long High, const Type *,
                            CostPair &C) const override {
    C = Low == High ? Single : Range;
  }
  void getCostOfBranchInst(bool, CostPair &C) const override { C = Branch; }
  void getCostOfBranchForSwitchByIfThen(unsigned N, unsigned K, const Type *,
                                        long Distance,
                                        CostPair &C) const override {
    BranchArgs.emplace_back(N, K, Distance);
    VelmorInstrHooks::getCostOfBranchForSwitchByIfThen(N, K, nullptr, Distance,
                                                       C);
  }
  void getCostOfSubtractionInst(long Step, long Low, long High, const Type *,
                                CostPair &C) const override {
    SubtractArgs.emplace_back(Step, Low, High);
    C = Subtract;
  }
  void getCostOfCmpImmRegInst(long Imm, bool, const Type *,
                              CostPair &C) const override {
    CmpArgs.push_back(Imm);
    C = Cmp;
  }
  void getCostOfAddImmRegInst(long Imm, const Type *,
                              CostPair &C) const override {
    AddArgs.push_back(Imm);
    C = Add;
  }
  void getCostOfZextInst(const Type *, CostPair &C) const override { C = Zext; }
  void getCostOfSwitchInst(const Function &, CostPair &C) const override {
    C = Switch;
  }
  void getCostOfJumpTable(const Function &, unsigned long R,
                          CostPair &C) const override {
    C = {2 * R + 2, 99};
  }

};

class SwitchLoweringTest : public testing::Test {
protected:
  LLVMContext Ctx;
  std::unique_ptr<Module> M;
  TestLowering TLI;
  TestCosts TII;

  void TearDown() override { OptimizeForSize = false; }

  /// Parses \p Text and returns the switch that ends the entry of @f, if
  /// any.
  SwitchInst *parse(StringRef Text) {
    SMDiagnostic Err;
    M = parseAssemblyString(Text, Err, Ctx);
    EXPECT_TRUE(M) << Err.getMessage().str();
    return dyn_cast<SwitchInst>(
        M->getFunction("f")->getEntryBlock().getTerminator());
  }
  /// A function @f(i32 %x) whose entry ends in a switch with the cases
  /// `Cases` (the text between the brackets) over destinations %a to %e,
  /// which return 1 to 5, and a default returning 0 (or `unreachable`).
  SwitchInst *parseSwitch(StringRef Cases, bool UnreachableDefault = false) {
    return parse(("define i32 @f(i32 %x) {\nentry:\n  switch i32 %x, label "
                  "%def [" +
                  Cases +
                  "]\na:\n  ret i32 1\nb:\n  ret i32 2\nc:\n  ret i32 3\n"
                  "d:\n  ret i32 4\ne:\n  ret i32 5\ndef:\n  " +
                  (UnreachableDefault ? "unreachable" : "ret i32 0") + "\n}\n")
                     .str());
  }
  SwitchLowering lowering(SwitchOptionType::Type Option,
                          bool Supported = true) {
    return SwitchLowering(TLI, TII, Supported, Option);
  }
  SwitchExpandType::Type decide(SwitchInst *SI,
                                SwitchOptionType::Type Option =
                                    SwitchOptionType::Auto) {
    SwitchLowering::CaseVector Clusters = SwitchLowering::Clusterify(*SI);
    return lowering(Option).getSwitchExpandType(
        *SI, Clusters, SwitchLowering::isDefaultReachable(*SI));
  }
};

TEST_F(SwitchLoweringTest, ClustersMergeRunsInSignedOrder) {
  SwitchInst *SI = parseSwitch("i32 3, label %a i32 -1, label %b "
                               "i32 1, label %a i32 2, label %a "
                               "i32 0, label %b i32 4, label %c");
  auto Clusters = SwitchLowering::Clusterify(*SI);
  ASSERT_EQ(3u, Clusters.size());
  EXPECT_EQ(-1, Clusters[0].Low);
  EXPECT_EQ(0, Clusters[0].High);
  EXPECT_EQ(1, Clusters[1].Low);
  EXPECT_EQ(3, Clusters[1].High);
  EXPECT_EQ("a", Clusters[1].BB->getName());
  EXPECT_EQ(4, Clusters[2].Low);
}

// Forward destinations count the blocks strictly between; backward ones
// count from the destination through the switch's block, negated. Calls
// count their arguments, debug markers and the switch itself nothing.
TEST_F(SwitchLoweringTest, DistanceMap) {
  parse(R"(
declare void @g(i32, i32)
declare void @llvm.dbg.stoppoint(i32, i32, { }*)
define i32 @f(i32 %x) {
entry:
  br label %back
back:
  %y = add i32 %x, 1
  br label %sw
sw:
  %z = add i32 %y, 1
  switch i32 %z, label %def [ i32 0, label %back  i32 1, label %near
                              i32 2, label %far ]
near:
  call void @g(i32 1, i32 2)
  call void @llvm.dbg.stoppoint(i32 1, i32 1, { }* null)
  switch i32 %x, label %def [ i32 5, label %far ]
def:
  ret i32 0
far:
  ret i32 2
}
)");
  auto *SI = cast<SwitchInst>(M->getFunction("f")->getEntryBlock()
                                  .getNextNode()->getNextNode()->getTerminator());
  SwitchLowering::DistanceMap D = SwitchLowering::buildDistanceMap(*SI);
  ASSERT_EQ(3u, D.size());
  Function &F = *M->getFunction("f");
  auto Block = [&](StringRef Name) {
    for (BasicBlock &BB : F)
      if (BB.getName() == Name)
        return &BB;
    return (BasicBlock *)nullptr;
  };
  EXPECT_EQ(0, D[Block("near")]);
  // near: two arguments, a marker, a switch with two successors; def: 1.
  EXPECT_EQ(2 + 0 + 2 + 1, D[Block("far")]);
  // sw: the add (its own switch counts nothing); back: add and branch.
  EXPECT_EQ(-(1 + 2), D[Block("back")]);
}

TEST_F(SwitchLoweringTest, IfThenCost) {
  SwitchInst *SI = parseSwitch("i32 0, label %a i32 1, label %a "
                               "i32 5, label %b i32 7, label %c");
  auto Clusters = SwitchLowering::Clusterify(*SI);
  CostPair C(0, 0);
  lowering(SwitchOptionType::Auto)
      .calculateCostOfIfThenExpand(*SI, Clusters,
                                   SwitchLowering::buildDistanceMap(*SI), C);
  // A range (4, 2) and two single values (2, 1), three branches (2, 2);
  // half of the cycles.
  EXPECT_EQ(4u + 2 + 2 + 3 * 2, C.first);
  EXPECT_EQ((2u + 1 + 1 + 3 * 2) / 2, C.second);
  using Args = std::tuple<unsigned, unsigned, long>;
  EXPECT_EQ((std::vector<Args>{{3, 1, 0}, {3, 2, 1}, {3, 3, 2}}),
            TII.BranchArgs);
}

TEST_F(SwitchLoweringTest, SubtractionCost) {
  SwitchInst *SI = parseSwitch("i32 3, label %a i32 4, label %a "
                               "i32 10, label %b i32 -2, label %c");
  auto Clusters = SwitchLowering::Clusterify(*SI);
  auto DM = SwitchLowering::buildDistanceMap(*SI);
  CostPair C(0, 0);
  EXPECT_FALSE(lowering(SwitchOptionType::Auto)
                   .calculateCostOfSubtractionExpand(*SI, Clusters, DM, C));
  TLI.Subtraction = true;
  EXPECT_TRUE(lowering(SwitchOptionType::Auto)
                  .calculateCostOfSubtractionExpand(*SI, Clusters, DM, C));
  EXPECT_EQ(3 * (3u + 2), C.first);
  EXPECT_EQ(3 * (1u + 2) / 2, C.second);
  // Each step is the distance from the previous cluster's low value.
  using Args = std::tuple<long, long, long>;
  EXPECT_EQ((std::vector<Args>{{-2, -2, -2}, {5, 3, 4}, {7, 10, 10}}),
            TII.SubtractArgs);
}

TEST_F(SwitchLoweringTest, BinarySearchCost) {
  SwitchInst *SI = parseSwitch("i32 0, label %a");
  CostPair C(0, 0);
  EXPECT_FALSE(lowering(SwitchOptionType::Auto)
                   .calculateCostOfBinarySearchExpand(*SI, 4, C));
  TLI.BinarySearch = true;
  for (auto [N, Cycles] : {std::pair<unsigned, uint64_t>{1, 0}, {2, 3},
                          {7, 6}, {8, 9}}) {
    C = CostPair(0, 0);
    EXPECT_TRUE(lowering(SwitchOptionType::Auto)
                    .calculateCostOfBinarySearchExpand(*SI, N, C));
    EXPECT_EQ(std::numeric_limits<uint64_t>::max(), C.first) << N;
    EXPECT_EQ(Cycles, C.second) << N;
  }
}

TEST_F(SwitchLoweringTest, JumpTableCost) {
  SwitchInst *SI = parseSwitch("i32 3, label %a i32 4, label %b "
                               "i32 9, label %c");
  auto Clusters = SwitchLowering::Clusterify(*SI);
  CostPair C(0, 0);
  EXPECT_FALSE(lowering(SwitchOptionType::Auto)
                   .calculateCostOfJumpTableExpand(*SI, Clusters, 6, true, C));
  TLI.JumpTable = true;
  EXPECT_TRUE(lowering(SwitchOptionType::Auto)
                  .calculateCostOfJumpTableExpand(*SI, Clusters, 6, true, C));
  // zext, add, range check (compare and branch), switch; the table adds
  // its size only.
  EXPECT_EQ(1u + 3 + 3 + 2 + 10 + (2 * 6 + 2), C.first);
  EXPECT_EQ(1u + 1 + 1 + 2 + 2, C.second);
  EXPECT_EQ(std::vector<long>{-3}, TII.AddArgs);
  EXPECT_EQ(std::vector<long>{6}, TII.CmpArgs);
  // Without a default there is no range check.
  C = CostPair(0, 0);
  lowering(SwitchOptionType::Auto)
      .calculateCostOfJumpTableExpand(*SI, Clusters, 6, false, C);
  EXPECT_EQ(1u + 3 + 10 + (2 * 6 + 2), C.first);
  EXPECT_EQ(1u + 1 + 2, C.second);
}

TEST_F(SwitchLoweringTest, Decisions) {
  const char *Dense = "i32 0, label %a i32 1, label %b i32 2, label %c "
                      "i32 3, label %d i32 4, label %e i32 5, label %a";
  struct Row {
    const char *Name;
    SwitchOptionType::Type Option;
    bool Table, Binary, Subtraction, PreferIfThen, ForSize;
    SwitchExpandType::Type Expected;
  } Rows[] = {
      // Chain (24, 9) against table (31, 7): the table is faster, the
      // chain smaller.
      {"auto", SwitchOptionType::Auto, true, false, false, false, false,
       SwitchExpandType::JumpTable},
      {"auto for size", SwitchOptionType::Auto, true, false, false, false,
       true, SwitchExpandType::IfThen},
      {"ifthen", SwitchOptionType::IfThen, true, true, true, false, false,
       SwitchExpandType::IfThen},
      {"binary", SwitchOptionType::Binary, false, true, false, true, false,
       SwitchExpandType::BinarySearch},
      {"binary impossible", SwitchOptionType::Binary, true, false, false,
       false, false, SwitchExpandType::IfThen},
      {"preferred chain", SwitchOptionType::Table, true, true, true, true,
       false, SwitchExpandType::IfThen},
      {"no table", SwitchOptionType::Table, false, false, false, false, false,
       SwitchExpandType::IfThen},
      // Binary search: 2 * (1 + 2) = 6 cycles beat the table's 7; the
      // subtraction chain's 9 do not.
      {"search", SwitchOptionType::Auto, true, true, true, false, false,
       SwitchExpandType::BinarySearch},
      {"table forced", SwitchOptionType::Table, true, true, true, false,
       false, SwitchExpandType::JumpTable},
      // The search is never smaller.
      {"search for size", SwitchOptionType::Auto, false, true, false, false,
       true, SwitchExpandType::IfThen},
  };
  for (const Row &R : Rows) {
    TLI.JumpTable = R.Table;
    TLI.BinarySearch = R.Binary;
    TLI.Subtraction = R.Subtraction;
    TLI.PreferIfThen = R.PreferIfThen;
    OptimizeForSize = R.ForSize;
    EXPECT_EQ(R.Expected, decide(parseSwitch(Dense), R.Option)) << R.Name;
  }
}

// Under size optimisation a tie goes to the later candidate; otherwise a
// full tie keeps the chain.
TEST_F(SwitchLoweringTest, Ties) {
  // Chain: 2 * ((2, 1) + (2, 2)) = (8, 3). Table: the branch (2, 2), the
  // table's 4 bytes and the switch cost set per row.
  SwitchInst *SI = parseSwitch("i32 0, label %a i32 1, label %b");
  TLI.JumpTable = true;
  TII.Zext = TII.Add = TII.Cmp = {0, 0};
  struct Row {
    CostPair Switch;
    bool ForSize;
    SwitchExpandType::Type Expected;
  } Rows[] = {
      {{2, 1}, true, SwitchExpandType::JumpTable},  // (8, 3): same size
      {{2, 1}, false, SwitchExpandType::IfThen},    // (8, 3): full tie
      {{1, 1}, false, SwitchExpandType::JumpTable}, // (7, 3): smaller
      {{3, 1}, false, SwitchExpandType::IfThen},    // (9, 3): larger
      {{3, 0}, false, SwitchExpandType::JumpTable}, // (9, 2): faster
      {{3, 0}, true, SwitchExpandType::IfThen},     // (9, 2): larger
  };
  for (const Row &R : Rows) {
    TII.Switch = R.Switch;
    OptimizeForSize = R.ForSize;
    EXPECT_EQ(R.Expected, decide(SI))
        << R.Switch.first << ' ' << R.Switch.second << ' ' << R.ForSize;
  }
}

TEST_F(SwitchLoweringTest, UnevaluableSwitchesAreChains) {
  TLI.JumpTable = true;
  SwitchInst *SI = parseSwitch("i32 0, label %a i32 1, label %b i32 2, "
                               "label %c i32 3, label %d");
  SI->setCondition(ConstantInt::get(SI->getCondition()->getType(), 3));
  EXPECT_EQ(SwitchExpandType::IfThen, decide(SI, SwitchOptionType::Table));
  SI->setCondition(UndefValue::get(SI->getCondition()->getType()));
  EXPECT_EQ(SwitchExpandType::IfThen, decide(SI, SwitchOptionType::Table));
  // Cases spanning every 64-bit value.
  SwitchInst *Wide = parse(R"(
define i32 @f(i64 %x) {
entry:
  switch i64 %x, label %def [ i64 -9223372036854775808, label %a
                              i64 9223372036854775807, label %b ]
a:
  ret i32 1
b:
  ret i32 2
def:
  ret i32 0
}
)");
  EXPECT_FALSE(SwitchLoweringHooks::isPossibleToEvaluateSwitchInst(
      *Wide, std::numeric_limits<int64_t>::min(),
      std::numeric_limits<int64_t>::max()));
  EXPECT_EQ(SwitchExpandType::IfThen, decide(Wide, SwitchOptionType::Table));
}

//===----------------------------------------------------------------------===//
// The built expansions.
//===----------------------------------------------------------------------===//

class SwitchExpansionTest : public SwitchLoweringTest {
protected:
  /// Lowers @f with \p Option and checks, by running both, that the lowered
  /// function returns what the switch did for every value in \p Values.
  void expectSameResults(SwitchOptionType::Type Option,
                         ArrayRef<int> Values) {
    std::unique_ptr<Module> Original = CloneModule(*M);
    Function &F = *M->getFunction("f");
    lowering(Option).runOnFunction(F);
    std::string Msg;
    raw_string_ostream OS(Msg);
    ASSERT_FALSE(verifyFunction(F, &OS)) << OS.str();
    auto Run = [&](std::unique_ptr<Module> Mod) {
      Function *Fn = Mod->getFunction("f");
      std::unique_ptr<ExecutionEngine> EE(
          EngineBuilder(std::move(Mod))
              .setEngineKind(EngineKind::Interpreter)
              .create());
      std::vector<int64_t> Results;
      for (int V : Values) {
        GenericValue Arg;
        Arg.IntVal = APInt(32, V, /*isSigned=*/true);
        Results.push_back(EE->runFunction(Fn, {Arg}).IntVal.getSExtValue());
      }
      return Results;
    };
    EXPECT_EQ(Run(std::move(Original)), Run(CloneModule(*M)));
  }
  static std::vector<int> range(int Low, int High) {
    std::vector<int> Values;
    for (int V = Low; V <= High; ++V)
      Values.push_back(V);
    return Values;
  }
  /// The comparisons of @f in block order.
  std::vector<ICmpInst *> compares() {
    std::vector<ICmpInst *> Result;
    for (BasicBlock &BB : *M->getFunction("f"))
      for (Instruction &I : BB)
        if (auto *C = dyn_cast<ICmpInst>(&I))
          Result.push_back(C);
    return Result;
  }
  static int64_t rhs(ICmpInst *C) {
    return cast<ConstantInt>(C->getOperand(1))->getSExtValue();
  }
};

// One test per cluster: equality for one value, the unsigned distance from
// the low value for a range, one signed test for a range from the smallest
// value. The destination of the next block in layout is tested last.
TEST_F(SwitchExpansionTest, IfThenChain) {
  parseSwitch("i32 1, label %a i32 10, label %b i32 11, label %b "
              "i32 12, label %b i32 -2147483648, label %c "
              "i32 -2147483647, label %c i32 20, label %d");
  expectSameResults(SwitchOptionType::IfThen, range(-3, 25));
  std::vector<ICmpInst *> C = compares();
  ASSERT_EQ(4u, C.size());
  EXPECT_EQ(ICmpInst::ICMP_SLE, C[0]->getPredicate());
  EXPECT_EQ(-2147483647, rhs(C[0]));
  // %a follows the entry: its cluster swapped places with the last one.
  EXPECT_EQ(ICmpInst::ICMP_EQ, C[1]->getPredicate());
  EXPECT_EQ(20, rhs(C[1]));
  EXPECT_EQ(ICmpInst::ICMP_ULE, C[2]->getPredicate());
  EXPECT_EQ(2, rhs(C[2]));
  EXPECT_EQ(ICmpInst::ICMP_EQ, C[3]->getPredicate());
  EXPECT_EQ(1, rhs(C[3]));
}

// Without a reachable default the last cluster is reached without a test,
// and the default block goes away.
TEST_F(SwitchExpansionTest, ChainWithoutDefault) {
  parseSwitch("i32 1, label %a i32 100, label %b i32 1000, label %c", true);
  expectSameResults(SwitchOptionType::IfThen, {1, 100, 1000});
  EXPECT_EQ(2u, compares().size());
  for (BasicBlock &BB : *M->getFunction("f"))
    EXPECT_NE("def", BB.getName());
}

// Every test subtracts the distance from the previous cluster's low value
// from the running value and compares the difference.
TEST_F(SwitchExpansionTest, SubtractionChain) {
  parseSwitch("i32 3, label %a i32 4, label %a i32 10, label %b "
              "i32 -2, label %c i32 12, label %d");
  TLI.Subtraction = true;
  TLI.PreferIfThen = false;
  TII.Single = TII.Range = {9, 9};
  TII.Subtract = {1, 1};
  expectSameResults(SwitchOptionType::Auto, range(-5, 15));
  std::vector<ICmpInst *> C = compares();
  ASSERT_EQ(4u, C.size());
  int64_t Steps[] = {-2, 5, 7, 2};
  Value *Running = M->getFunction("f")->getArg(0);
  for (unsigned K = 0; K != 4; ++K) {
    auto *Sub = cast<BinaryOperator>(C[K]->getOperand(0));
    EXPECT_EQ(Instruction::Sub, Sub->getOpcode());
    EXPECT_EQ(Running, Sub->getOperand(0)) << K;
    EXPECT_EQ(Steps[K],
              cast<ConstantInt>(Sub->getOperand(1))->getSExtValue());
    Running = Sub;
  }
  EXPECT_EQ(ICmpInst::ICMP_ULE, C[1]->getPredicate());
  EXPECT_EQ(1, rhs(C[1]));
  EXPECT_EQ(ICmpInst::ICMP_EQ, C[3]->getPredicate());
}

// The search splits at the middle cluster until at most three remain.
TEST_F(SwitchExpansionTest, BinarySearch) {
  TLI.BinarySearch = true;
  const char *Cases = "i32 0, label %a i32 2, label %b i32 4, label %c "
                      "i32 6, label %d i32 8, label %e i32 10, label %a "
                      "i32 12, label %b i32 14, label %c";
  parseSwitch(Cases);
  expectSameResults(SwitchOptionType::Binary, range(-2, 16));
  std::vector<ICmpInst *> C = compares();
  ASSERT_FALSE(C.empty());
  // The first split is at cluster 4 of 0-7; each half of four splits
  // again, leaving chains of one and two clusters.
  EXPECT_EQ(ICmpInst::ICMP_SLT, C[0]->getPredicate());
  EXPECT_EQ(8, rhs(C[0]));
  EXPECT_EQ(3u, count_if(C, [](ICmpInst *I) {
              return I->getPredicate() == ICmpInst::ICMP_SLT;
            }));
  EXPECT_EQ(8u, count_if(C, [](ICmpInst *I) {
              return I->getPredicate() == ICmpInst::ICMP_EQ;
            }));
  parseSwitch(Cases, true);
  TLI.BinarySearch = true;
  expectSameResults(SwitchOptionType::Binary, {0, 2, 4, 6, 8, 10, 12, 14});
}

// A table stays a switch that only the whole-range question accepts;
// without a default every hole takes the destination below it.
TEST_F(SwitchExpansionTest, JumpTable) {
  TLI.JumpTable = true;
  SwitchInst *SI = parseSwitch("i32 0, label %a i32 1, label %b "
                               "i32 3, label %c i32 6, label %d",
                               true);
  expectSameResults(SwitchOptionType::Table, {0, 1, 3, 6});
  SI = cast<SwitchInst>(M->getFunction("f")->getEntryBlock().getTerminator());
  EXPECT_EQ(7u, SI->getNumCases());
  EXPECT_TRUE(SwitchLowering::isWholeSwitchJumpTable(SI, 7));
  EXPECT_FALSE(SwitchLowering::isWholeSwitchJumpTable(SI, 4));
  auto Dest = [&](int V) {
    return SI->findCaseValue(ConstantInt::get(Type::getInt32Ty(Ctx), V))
        ->getCaseSuccessor()
        ->getName();
  };
  EXPECT_EQ("b", Dest(2));
  EXPECT_EQ("c", Dest(4));
  EXPECT_EQ("c", Dest(5));
  // An unmarked switch is never a table.
  SI = parseSwitch("i32 0, label %a i32 1, label %b");
  EXPECT_FALSE(SwitchLowering::isWholeSwitchJumpTable(SI, 2));
}

// A target without the cost model gets one chain whatever the option.
TEST_F(SwitchExpansionTest, UnsupportedTargetGetsAChain) {
  TLI.JumpTable = TLI.BinarySearch = true;
  parseSwitch("i32 0, label %a i32 1, label %b i32 2, label %c "
              "i32 3, label %d i32 4, label %e i32 5, label %a");
  lowering(SwitchOptionType::Table, /*Supported=*/false)
      .runOnFunction(*M->getFunction("f"));
  EXPECT_EQ(6u, compares().size());
  for (ICmpInst *C : compares())
    EXPECT_EQ(ICmpInst::ICMP_EQ, C->getPredicate());
}

// Every new edge gets its PHI entries: a destination reached from two tests
// and a default that is also a case destination.
TEST_F(SwitchExpansionTest, PHIsFollowTheEdges) {
  for (SwitchOptionType::Type Option :
       {SwitchOptionType::IfThen, SwitchOptionType::Binary}) {
    parse(R"(
define i32 @f(i32 %x) {
entry:
  %y = add i32 %x, 3
  switch i32 %x, label %join [
    i32 1, label %a
    i32 50, label %join
    i32 90, label %a
    i32 200, label %b
    i32 300, label %b
  ]
a:
  %pa = phi i32 [ %y, %entry ], [ %y, %entry ]
  br label %join
b:
  br label %join
join:
  %r = phi i32 [ %pa, %a ], [ 2, %b ], [ 7, %entry ], [ 7, %entry ]
  ret i32 %r
}
)");
    TLI.BinarySearch = true;
    expectSameResults(Option, {0, 1, 50, 90, 200, 300, 301});
  }
}

// The destinations and a reachable default get the target's alignment;
// a switch without cases becomes a branch.
TEST_F(SwitchExpansionTest, CaseAlignmentAndDefaultOnly) {
  TLI.Alignment = 8;
  parse(R"(
define i32 @f(i32 %x) {
entry:
  switch i32 %x, label %def [ i32 1, label %a ]
a:
  switch i32 %x, label %b [ ]
b:
  switch i32 %x, label %u [ i32 2, label %c ]
c:
  ret i32 3
def:
  ret i32 0
u:
  unreachable
}
)");
  Function &F = *M->getFunction("f");
  lowering(SwitchOptionType::Auto, /*Supported=*/false).runOnFunction(F);
  EXPECT_FALSE(verifyFunction(F, &errs()));
  for (BasicBlock &BB : F) {
    unsigned Expected =
        StringSwitch<unsigned>(BB.getName()).Cases("a", "b", "c", "def", 8)
            .Default(0);
    EXPECT_EQ(Expected, getSwitchCaseAlignmentMark(BB)) << BB.getName().str();
    EXPECT_FALSE(isa<SwitchInst>(BB.getTerminator()));
  }
}

using SwitchLoweringDeathTest = SwitchLoweringTest;

TEST_F(SwitchLoweringDeathTest, InternalErrors) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  parse(R"(
define i32 @f(i32 %x) {
entry:
  switch i32 %x, label %u [ ]
u:
  unreachable
}
)");
  EXPECT_EXIT(test::runWithErrorText([&] {
                lowering(SwitchOptionType::Auto)
                    .runOnFunction(*M->getFunction("f"));
              }),
              testing::ExitedWithCode(6),
              test::internalErrorPattern("Default is unreachable"));
  SwitchInst *SI = parseSwitch("i32 0, label %a");
  EXPECT_EXIT(test::runWithErrorText([&] {
                decide(SI, SwitchOptionType::Type(7));
              }),
              testing::ExitedWithCode(6),
              test::internalErrorPattern("illegal case option type"));
}

} // namespace
} // namespace velmor
