//===- TargetMachineSettingsTest.cpp - Code-generation settings -----------===//

#include "velmor/Target/TargetMachineSettings.h"
#include "velmor/CodeGen/LabelCreator.h"
#include "velmor/Support/MapFileOption.h"

#include "Vekt/VektTestTarget.h"

#include "MCTargetDesc/VektMCTargetDesc.h"

#include "llvm/Support/CommandLine.h"

#include "gtest/gtest.h"

#include <vector>

using namespace llvm;

namespace velmor {
namespace {

/// Every test starts from the settings of a command line without options.
class TargetMachineSettingsTest : public testing::Test {
protected:
  void SetUp() override {
    cl::ResetAllOptionOccurrences();
    RI2FileOutput = false;
    OutputRI2name.clear();
  }

  /// Parses \p Args as a command line; false when the parser refused it.
  static bool parse(std::vector<const char *> Args) {
    Args.insert(Args.begin(), "TargetMachineSettingsTests");
    return cl::ParseCommandLineOptions(int(Args.size()), Args.data(), "",
                                       &nulls());
  }
};

TEST_F(TargetMachineSettingsTest, Defaults) {
  ASSERT_TRUE(parse({}));
  EXPECT_EQ(SwitchOptionType::Auto, getSwitchOptionType());
  EXPECT_EQ(MaxConstSectionsSizeInBits::NotGiven, getMaxConstSectionsSize());
  EXPECT_FALSE(usePID());
  EXPECT_FALSE(maxConstSectionsSizeIs16bit());
  EXPECT_EQ(MaxBranchOffsetInBits::NotGiven, getMaxBranchOffsetInBits());
  EXPECT_EQ(4u, getDoubleSize());
  EXPECT_EQ(4u, IntSize);
  EXPECT_EQ(16u, PreEmitInstrSchedulingWindowSize);
  EXPECT_EQ(4u, BranchSelectionIterationCount);
  EXPECT_TRUE(StructArgCopyIsAlwaysInline);
  EXPECT_TRUE(AvoidInternalErrorFromDebugInfo);
  EXPECT_FALSE(NoUsePIDRegister);
  EXPECT_FALSE(RI2FileOutput);
  EXPECT_EQ(RelocModel::Default, RelocationModel);
  EXPECT_EQ(CodeModelOption::Default, CMModel);
  EXPECT_TRUE(RealignStack);
  EXPECT_EQ(0u, StackAlignment);
  EXPECT_FALSE(UnwindTablesMandatory);
  EXPECT_EQ(10u, MinimumLabelNumber);
  EXPECT_FALSE(OutputLabelSerialNumber);
  // Without -map the map file exists and is empty.
  EXPECT_EQ(&LoadedMapFile, getMapFile());
  EXPECT_TRUE(getMapFile()->getSectionBlocks().empty());
  EXPECT_FALSE(MapOptimizationIsActive);
}

// The -pid code is a size class: 16 bits gives class 1, 32 bits class 2;
// either generates position-independent data and dedicates a register to it.
TEST_F(TargetMachineSettingsTest, PositionIndependentData) {
  static const struct {
    const char *Arg;
    MaxConstSectionsSizeInBits::SectionsSize Code;
    bool Is16Bit;
    bool Dedicated;
  } Cases[] = {
      {nullptr, MaxConstSectionsSizeInBits::NotGiven, false, false},
      {"-pid=16", MaxConstSectionsSizeInBits::Within16Bits, true, true},
      {"-pid=32", MaxConstSectionsSizeInBits::Unlimited, false, true},
      {"-nouse-pid-register", MaxConstSectionsSizeInBits::NotGiven, false,
       true},
  };
  for (const auto &C : Cases) {
    SCOPED_TRACE(C.Arg ? C.Arg : "(none)");
    cl::ResetAllOptionOccurrences();
    std::vector<const char *> Args;
    if (C.Arg)
      Args.push_back(C.Arg);
    ASSERT_TRUE(parse(Args));
    EXPECT_EQ(C.Code, getMaxConstSectionsSize());
    EXPECT_EQ(C.Code != MaxConstSectionsSizeInBits::NotGiven, usePID());
    EXPECT_EQ(C.Is16Bit, maxConstSectionsSizeIs16bit());

    auto TM = createTestVektTarget();
    const auto &RI = *TM->getSubtargetImpl()->getRegisterInfo();
    EXPECT_EQ(C.Dedicated, RI.getReservedAndFullyModeledRegs().test(Vekt::R13));
    if (C.Dedicated) {
      EXPECT_EQ(unsigned(Vekt::R13), RI.getPIDRegister());
    }
  }
}

// Enumerated settings store their code, not the number the user wrote.
TEST_F(TargetMachineSettingsTest, EnumeratedCodes) {
  ASSERT_TRUE(parse({"-branch=32", "-case=binary", "-double-size=8"}));
  EXPECT_EQ(MaxBranchOffsetInBits::Unlimited, getMaxBranchOffsetInBits());
  EXPECT_EQ(4, int(getMaxBranchOffsetInBits()));
  EXPECT_EQ(SwitchOptionType::Binary, getSwitchOptionType());
  EXPECT_EQ(8u, getDoubleSize());
}

TEST_F(TargetMachineSettingsTest, RI2ValueIsOptional) {
  ASSERT_TRUE(parse({"-ri2"}));
  EXPECT_TRUE(RI2FileOutput);
  EXPECT_EQ("", OutputRI2name);

  cl::ResetAllOptionOccurrences();
  ASSERT_TRUE(parse({"-ri2=out.ri2"}));
  EXPECT_TRUE(RI2FileOutput);
  EXPECT_EQ("out.ri2", OutputRI2name);
}

// The target machine is created with the chosen relocation model; "default"
// leaves the target's own.
TEST_F(TargetMachineSettingsTest, RelocationModel) {
  static const struct {
    const char *Arg;
    Reloc::Model Model;
  } Cases[] = {{"-relocation-model=default", Reloc::Static},
               {"-relocation-model=static", Reloc::Static},
               {"-relocation-model=pic", Reloc::PIC_},
               {"-relocation-model=dynamic-no-pic", Reloc::DynamicNoPIC},
               {"-relocation-model=ropi", Reloc::ROPI},
               {"-relocation-model=rwpi", Reloc::RWPI},
               {"-relocation-model=ropi-rwpi", Reloc::ROPI_RWPI}};
  for (const auto &C : Cases) {
    cl::ResetAllOptionOccurrences();
    ASSERT_TRUE(parse({C.Arg}));
    EXPECT_EQ(C.Model, createTestVektTarget()->getRelocationModel()) << C.Arg;
  }
}

TEST_F(TargetMachineSettingsTest, CodeModel) {
  static const struct {
    const char *Arg;
    CodeModel::Model Model;
  } Cases[] = {{"-code-model=default", CodeModel::Small},
               {"-code-model=small", CodeModel::Small},
               {"-code-model=kernel", CodeModel::Kernel},
               {"-code-model=medium", CodeModel::Medium},
               {"-code-model=large", CodeModel::Large}};
  for (const auto &C : Cases) {
    cl::ResetAllOptionOccurrences();
    ASSERT_TRUE(parse({C.Arg}));
    EXPECT_EQ(C.Model, createTestVektTarget()->getCodeModel()) << C.Arg;
  }
}

// Unsafe math implies finite-only math and overrides sign-dependent
// rounding.
TEST_F(TargetMachineSettingsTest, FloatingPointMath) {
  static const struct {
    std::vector<const char *> Args;
    bool FiniteOnly;
    bool SignDependentRounding;
  } Cases[] = {
      {{}, false, false},
      {{"-enable-unsafe-fp-math"}, true, false},
      {{"-enable-finite-only-fp-math"}, true, false},
      {{"-enable-sign-dependent-rounding-fp-math"}, false, true},
      {{"-enable-unsafe-fp-math", "-enable-sign-dependent-rounding-fp-math"},
       true,
       false},
  };
  for (const auto &C : Cases) {
    cl::ResetAllOptionOccurrences();
    ASSERT_TRUE(parse(C.Args));
    EXPECT_EQ(C.FiniteOnly, FiniteOnlyFPMath()) << C.Args.size();
    EXPECT_EQ(C.SignDependentRounding, HonorSignDependentRoundingFPMath())
        << C.Args.size();
  }
}

} // namespace
} // namespace velmor
