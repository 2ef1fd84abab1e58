//===- VelmorTargetMachineTest.cpp - Defaults of the target machine -------===//

#include "velmor/Target/VelmorTargetMachine.h"
#include "velmor/Target/TargetCodeRewriter.h"
#include "velmor/Target/TargetISelForRegAllocCalico.h"
#include "velmor/Target/TargetStackSlotAllocator.h"

#include "ErrorText.h"
#include "PlainInstrHooks.h"

#include "llvm/CodeGen/MachineOperand.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Module.h"
#include "llvm/MC/TargetRegistry.h"
#include "llvm/Support/raw_ostream.h"

#include "gtest/gtest.h"

#include <functional>

using namespace llvm;
using namespace velmor;
using velmor::test::internalErrorPattern;
using velmor::test::runWithErrorText;

namespace {

/// A target machine that overrides none of the optional hooks.
class BareTargetMachine : public VelmorTargetMachine {
  test::PlainInstrHooks Hooks;

public:
  BareTargetMachine(const Target &T, const Module &M)
      : VelmorTargetMachine(T, M, "", "") {}

  const VelmorInstrHooks &getInstrHooks(const Function &) const override {
    return Hooks;
  }
};

/// An object the factories under test pass along without looking at it.
template <class T> T &unused() {
  alignas(16) static char Storage[64];
  return *reinterpret_cast<T *>(Storage);
}

class VelmorTargetMachineTest : public testing::Test {
protected:
  LLVMContext Context;
  Module M{"test", Context};
  Target TheTarget;
  BareTargetMachine TM{TheTarget, M};
};

TEST_F(VelmorTargetMachineTest, NeutralDefaults) {
  EXPECT_EQ(nullptr, TM.getPragmaDirectiveBase());

  std::string Printed;
  raw_string_ostream OS(Printed);
  EXPECT_FALSE(TM.printImmediateOperand(OS, MachineOperand::CreateImm(5)));
  EXPECT_EQ("", OS.str());
}

TEST_F(VelmorTargetMachineTest, HooksEveryTargetThatReachesThemMustOverride) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto &MF = unused<MachineFunction>();
  auto &Managers = unused<RegisterColoringManagers>();
  static const char *const Factory =
      "Should not reach here. Implement this method.";
  const struct {
    std::function<void()> Ask;
    const char *Text;
  } Cases[] = {
      {[&] { TM.getSectionInfo(); }, "Target should implement this method."},
      {[&] { TM.createStackSlotAllocator(MF, nullptr, Managers); }, Factory},
      {[&] {
         TM.createISelForRegAllocCalico(MF, nullptr, nullptr, &Managers,
                                        nullptr);
       },
       Factory},
      {[&] { TM.createCodeRewriter(MF, nullptr, nullptr, &Managers, nullptr); },
       Factory},
  };
  for (const auto &C : Cases)
    EXPECT_EXIT(runWithErrorText(C.Ask), testing::ExitedWithCode(6),
                internalErrorPattern(C.Text));
}

} // namespace
