//===- TargetHooksTest.cpp - Defaults of the shared target interfaces -----===//

#include "velmor/Target/LiveRangeSplitterInserter.h"
#include "PlainInstrHooks.h"
#include "velmor/Target/TargetISelForRegAllocCalico.h"
#include "velmor/Target/VelmorInstrHooks.h"

#include "ErrorText.h"

#include "llvm/CodeGen/MachineInstr.h"
#include "llvm/MC/MCInstrDesc.h"

#include "gtest/gtest.h"

#include <algorithm>
#include <memory>

using namespace llvm;
using namespace velmor;
using velmor::test::internalErrorPattern;
using velmor::test::runWithErrorText;

namespace {

/// An instruction the hooks under test pass along without looking at it.
MachineInstr &unusedInstr() {
  alignas(MachineInstr) static char Storage[sizeof(MachineInstr)];
  return *reinterpret_cast<MachineInstr *>(Storage);
}

/// Instruction hooks answering only what every target must answer, plus a
/// plain branch cost and an extension recogniser.
class BranchOnlyHooks : public test::PlainInstrHooks {
public:
  void getCostOfBranchInst(bool Flag, CostPair &Cost) const override {
    Cost = {2, Flag ? 3u : 2u};
  }
  bool isExtendInReg(const MachineInstr &, unsigned &DestReg, unsigned &SrcReg,
                     unsigned &FromType, bool &IsSigned) const override {
    DestReg = 7;
    SrcReg = 3;
    FromType = 8;
    IsSigned = true;
    return true;
  }
};

TEST(VelmorInstrHooksTest, SwitchBranchCostsDefaultToThePlainBranch) {
  BranchOnlyHooks Hooks;
  VelmorInstrHooks::CostPair IfThen{0, 0}, Subtraction{0, 0}, Compare{0, 0};
  Hooks.getCostOfBranchForSwitchByIfThen(0, 3, nullptr, 10, IfThen);
  Hooks.getCostOfBranchForSwitchBySubtraction(1, 3, nullptr, -4, Subtraction);
  Hooks.getCostOfCompareInst(1, 5, nullptr, Compare);
  EXPECT_EQ(VelmorInstrHooks::CostPair(2, 2), IfThen);
  EXPECT_EQ(VelmorInstrHooks::CostPair(2, 2), Subtraction);
  // A cost the target does not answer leaves the caller's pair alone.
  EXPECT_EQ(VelmorInstrHooks::CostPair(0, 0), Compare);
}

TEST(VelmorInstrHooksTest, HasExtendInRegForwardsAllButTheDestination) {
  BranchOnlyHooks Hooks;
  unsigned Src = 0, From = 0;
  bool Signed = false;
  EXPECT_TRUE(Hooks.hasExtendInReg(unusedInstr(), Src, From, Signed));
  EXPECT_EQ(3u, Src);
  EXPECT_EQ(8u, From);
  EXPECT_TRUE(Signed);
}

TEST(VelmorInstrHooksTest, ImplicitOperandsInLICM) {
  BranchOnlyHooks Hooks;
  static const MCPhysReg Uses[] = {1, 0};
  static const MCPhysReg Defs[] = {2, 0};
  static const MCPhysReg None[] = {0};
  MCInstrDesc Desc{};
  Desc.ImplicitUses = None;
  Desc.ImplicitDefs = None;
  EXPECT_TRUE(Hooks.areImplicitOperandsAvailableInLICM(Desc));
  EXPECT_FALSE(Hooks.writesProcessorState(Desc));
  Desc.ImplicitUses = Uses;
  EXPECT_FALSE(Hooks.areImplicitOperandsAvailableInLICM(Desc));
  Desc.ImplicitUses = None;
  Desc.ImplicitDefs = Defs;
  EXPECT_FALSE(Hooks.areImplicitOperandsAvailableInLICM(Desc));
}

TEST(VelmorInstrHooksDeathTest, QuestionsEveryTargetMustAnswer) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  static const struct {
    void (*Ask)(const VelmorInstrHooks &);
    const char *Text;
  } Cases[] = {
      {[](const VelmorInstrHooks &H) { H.getMoveImmInstrSize(APInt(32, 1)); },
       "Target didn't implement getMoveImmInstrSize!"},
      {[](const VelmorInstrHooks &H) {
         H.getOptimalBaseAddressLookupRange(APInt(32, 0), APInt(32, 0),
                                            APInt(32, 0));
       },
       "Target didn't implement getOptimalBaseAddressLookupRange!"},
      {[](const VelmorInstrHooks &H) {
         long Amount;
         H.isStackManipulator(unusedInstr(), Amount);
       },
       "Target should implement this method."},
  };
  BranchOnlyHooks Hooks;
  for (const auto &C : Cases)
    EXPECT_EXIT(runWithErrorText([&] { C.Ask(Hooks); }),
                testing::ExitedWithCode(6), internalErrorPattern(C.Text));
}

TEST(TargetISelForRegAllocCalicoDeathTest, DefaultsNameTheOperation) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  TargetISelForRegAllocCalico ISel;
  EXPECT_EXIT(runWithErrorText([&] { ISel.getInstrIndex(nullptr); }),
              testing::ExitedWithCode(6),
              internalErrorPattern("Target didn't implement "
                                   "TargetISelForRegAllocCalico::getInstrIndex!"));
}

/// An inserter of kind \p Kind whose insertion does nothing.
template <class Kind> struct Inert : Kind {
  using Kind::Kind;
  void insert(TargetISelForRegAllocCalico &, CallFrameSize *,
              const TargetInstrInfo *, const TargetRegisterInfo *) override {}
};

using InserterList = std::vector<std::unique_ptr<LiveRangeSplitterInserter>>;

std::vector<unsigned> sortedTypes(const InserterList &List) {
  std::vector<const LiveRangeSplitterInserter *> Order;
  for (const auto &I : List)
    Order.push_back(I.get());
  std::stable_sort(Order.begin(), Order.end(), SplitterTypeComparator);
  std::vector<unsigned> Types;
  for (const LiveRangeSplitterInserter *I : Order)
    Types.push_back(I->getType() * 10 + (I == List.front().get()));
  return Types;
}

TEST(LiveRangeSplitterInserterTest, OneIndexRunsSpillsSwitchesRestoresRemats) {
  InserterList List;
  List.push_back(std::make_unique<Inert<RestoreInserter>>(4, 1, 2));
  List.push_back(std::make_unique<Inert<SpillInserter>>(4, 3, 0, false));
  List.push_back(std::make_unique<Inert<RematerializationInserter>>(
      4, std::vector<const MachineInstr *>()));
  List.push_back(std::make_unique<Inert<SwitchInserter>>(4, 5, 6, true));
  // Type code times ten, plus one for the list's first inserter.
  EXPECT_EQ((std::vector<unsigned>{0, 10, 21, 30}), sortedTypes(List));

  // Inserters of one kind keep their order.
  InserterList Spills;
  Spills.push_back(std::make_unique<Inert<SpillInserter>>(4, 1, 0, false));
  Spills.push_back(std::make_unique<Inert<SpillInserter>>(4, 2, 1, false));
  EXPECT_EQ((std::vector<unsigned>{1, 0}), sortedTypes(Spills));
}

TEST(LiveRangeSplitterInserterTest, Dumps) {
  static const struct {
    std::unique_ptr<LiveRangeSplitterInserter> (*Make)();
    const char *Line;
  } Cases[] = {
      {[]() -> std::unique_ptr<LiveRangeSplitterInserter> {
         return std::make_unique<Inert<SpillInserter>>(12, 3, 5, false);
       },
       "12: (spill) 3 -> #5\n"},
      {[]() -> std::unique_ptr<LiveRangeSplitterInserter> {
         return std::make_unique<Inert<SpillInserter>>(12, 3, 5, true);
       },
       "12: (spill) 3 -> #5 [src-switched]\n"},
      {[]() -> std::unique_ptr<LiveRangeSplitterInserter> {
         return std::make_unique<Inert<RestoreInserter>>(8, 2, 9);
       },
       "8: (restore) #2 -> 9\n"},
      {[]() -> std::unique_ptr<LiveRangeSplitterInserter> {
         return std::make_unique<Inert<SwitchInserter>>(7, 1, 4, true);
       },
       "7: (switch) 1 <=> 4\n"},
      {[]() -> std::unique_ptr<LiveRangeSplitterInserter> {
         return std::make_unique<Inert<SwitchInserter>>(7, 1, 4, false);
       },
       "7: (switch) 1 -> 4\n"},
      {[]() -> std::unique_ptr<LiveRangeSplitterInserter> {
         return std::make_unique<Inert<RematerializationInserter>>(
             3, std::vector<const MachineInstr *>());
       },
       "3: (rematerialization)\n"},
  };
  for (const auto &C : Cases) {
    testing::internal::CaptureStderr();
    C.Make()->dump();
    EXPECT_EQ(C.Line, testing::internal::GetCapturedStderr());
  }
}

TEST(LiveRangeSplitterInserterDeathTest, DifferentIndices) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Inert<SpillInserter> A(1, 0, 0, false);
  Inert<RestoreInserter> B(2, 0, 0);
  EXPECT_EXIT(runWithErrorText([&] { SplitterTypeComparator(&A, &B); }),
              testing::ExitedWithCode(6), internalErrorPattern("Index differs."));
}

} // namespace
