//===- MapOptTargetAnalyzerTest.cpp - Defaults of the analyser forms ------===//

#include "../VektMachineCodeFixture.h"
#include "ErrorText.h"
#include "TableMap.h"
#include "velmor/CodeGen/MapOpt/BaseAddressInfo.h"
#include "velmor/CodeGen/MapOpt/BaseAddressSelection.h"
#include "velmor/CodeGen/MapOpt/GlobalVariableMap.h"
#include "velmor/CodeGen/MapOpt/MapOptTargetAnalyzerForCombinee.h"
#include "velmor/CodeGen/MapOpt/MapOptTargetAnalyzerForMemoryAccess.h"

#include "llvm/IR/GlobalVariable.h"

#include "gtest/gtest.h"

#include <functional>

using namespace llvm;
using namespace velmor;
using namespace velmor::test;

namespace {

const char *const Code = R"(
@a = global i32 0, section "D,L,D,4"
define void @f() {
  ret void
}
)";

/// The memory-access form with every target answer negative.
class MemoryAccessAnalyzer : public MapOptTargetAnalyzerForMemoryAccess {
public:
  bool analyzeMapOptTarget(const MachineInstr &, const MachineOperand &,
                           GlobalVariableAddressInfo &) const override {
    return false;
  }
  unsigned getOptimizedInstSizeInBytes(const MachineInstr &,
                                       const BaseAddressInfo &) const override {
    return 0;
  }
  void optimizeInst(MachineInstr &, BaseAddressInfo &) const override {}
  bool isCombinerOperand(const MachineInstr &, const MachineOperand &,
                         const BaseAddressInfo &) const override {
    return true;
  }
  bool isCombinerInstruction(const MachineInstr &,
                             const BaseAddressInfo &) const override {
    return true;
  }
  const MemoryAccessInfo *
  getMemoryAccessInfo(const MachineInstr &) const override {
    return nullptr;
  }
};

/// A selection without analysers.
class NoSelection : public BaseAddressSelection {
public:
  using BaseAddressSelection::BaseAddressSelection;
  BaseAddressInfoSet selectBaseAddresses() override { return {}; }
  GlobalVariableAddressInfo *
  getOrCreateGlobalVariableAddressInfo(const GlobalVariable &) override {
    return nullptr;
  }
  const MapOptTargetAnalyzer *getAnalyzer(const MachineInstr &) const override {
    return nullptr;
  }
  void insertBaseAddressLoad(const BaseAddressInfo &) const override {}
  int getInitialCost() const override { return 0; }
};

/// The combinee form with every target answer positive.
class CombineeAnalyzer : public MapOptTargetAnalyzerForCombinee {
public:
  using MapOptTargetAnalyzerForCombinee::MapOptTargetAnalyzerForCombinee;
  bool analyzeMapOptTarget(const MachineInstr &, const MachineOperand &,
                           GlobalVariableAddressInfo &) const override {
    return true;
  }
  unsigned getOptimizedInstSizeInBytes(const MachineInstr &,
                                       const BaseAddressInfo &) const override {
    return 0;
  }
  void optimizeInst(MachineInstr &, BaseAddressInfo &) const override {}
  bool isCombinee(const MachineInstr &,
                  const BaseAddressInfo &) const override {
    return true;
  }
  const CombineeInfo *getCombineeInfo(const MachineInstr &) const override {
    return nullptr;
  }
};

class MapOptTargetAnalyzerTest : public testing::Test {
public:
  VektMachineCodeFixture Fixture{Code};
  MachineBasicBlock &MBB = Fixture.addBlock(Fixture.MF());
  const GlobalVariable &A = Fixture.global("a");
  /// R1 = address of @a.
  MachineInstr &Load = *Fixture.build(MBB, llvm::Vekt::MOV_L_I32_R)
                            .addReg(llvm::Vekt::R1, RegState::Define)
                            .addGlobalAddress(&A);
  MemoryAccessAnalyzer Memory;
  TableMap Map;
  NoSelection Selection{Fixture.MF(), Map};
  CombineeAnalyzer Combinee{Selection};
  BaseAddressInfo Info;
};

TEST_F(MapOptTargetAnalyzerTest, Defaults) {
  for (const MapOptTargetAnalyzer *An :
       {static_cast<const MapOptTargetAnalyzer *>(&Memory),
        static_cast<const MapOptTargetAnalyzer *>(&Combinee)}) {
    const MachineOperand *Op = &Load.getOperand(0);
    EXPECT_FALSE(An->isGlobalVariableAddressLoadInst(Load, &Op));
    EXPECT_EQ(&Load.getOperand(0), Op);
    EXPECT_EQ(Fixture.TII().get(llvm::Vekt::MOV_L_I32_R).getSize(),
              An->getInstSizeInBytes(Load));
    EXPECT_NE(0u, An->getInstSizeInBytes(Load));
    long Offset = 77;
    EXPECT_EQ(&A, An->getGlobalVariableAndOffset(Load.getOperand(1), Offset));
    EXPECT_EQ(nullptr,
              An->getGlobalVariableAndOffset(Load.getOperand(0), Offset));
    EXPECT_EQ(77, Offset);
  }
  EXPECT_FALSE(Memory.isCombinee(Load, Info));
  EXPECT_FALSE(Combinee.isCombinerOperand(Load, Load.getOperand(0), Info));
  EXPECT_FALSE(Combinee.isCombinerInstruction(Load, Info));
}

using MapOptTargetAnalyzerDeathTest = MapOptTargetAnalyzerTest;

TEST_F(MapOptTargetAnalyzerDeathTest, CallsThatNeedTheTarget) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  using T = MapOptTargetAnalyzerDeathTest;
  const std::vector<std::pair<const char *, std::function<void(T &)>>> Cases = {
      {"getOutputOpc was called.",
       [](T &F) { F.Combinee.getOutputOpc(F.Load, F.Info); }},
      {"rewriteAddressLoad was called.",
       [](T &F) {
         F.Combinee.rewriteAddressLoad(F.Load, F.Info, &F.Fixture.TII(),
                                       llvm::Vekt::MOV_L_I32_R, 8);
       }},
      {"cast<Ty>() argument of incompatible type!",
       [](T &F) {
         MachineInstr &Call =
             *F.Fixture.build(F.MBB, llvm::Vekt::MOV_L_I32_R)
                  .addReg(llvm::Vekt::R2, RegState::Define)
                  .addGlobalAddress(F.Fixture.module().getFunction("f"));
         long Offset = 0;
         F.Memory.getGlobalVariableAndOffset(Call.getOperand(1), Offset);
       }},
  };
  for (const auto &C : Cases)
    EXPECT_EXIT(runWithErrorText([&] { C.second(*this); }),
                testing::ExitedWithCode(6), internalErrorPattern(C.first))
        << C.first;
}

} // end anonymous namespace
