//===- VerifierTest.cpp - Failure actions of the module verifier ----------===//

#include "velmor/IR/Verifier.h"

#include "../TestSupport/ParseIR.h"

#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/raw_ostream.h"
#include "gtest/gtest.h"

using namespace llvm;
using namespace velmor;

namespace {

class VerifierTest : public testing::Test {
protected:
  LLVMContext Ctx;
  std::unique_ptr<Module> M;
  std::string Report;
  raw_string_ostream Err{Report};

  void SetUp() override {
    M = test::parseModule(Ctx, R"(
      define i32 @f(i32 %a) {
        %x = add i32 %a, 1
        %y = add i32 %a, 2
        ret i32 %x
      }
    )");
  }
  void TearDown() override { setPrintReport(false); }

  /// Makes %x use %y, which it does not follow.
  void breakModule() {
    BasicBlock &BB = M->getFunction("f")->getEntryBlock();
    Instruction *X = &BB.front(), *Y = X->getNextNode();
    X->setOperand(0, Y);
  }
  static void setPrintReport(bool On) {
    auto *Opt = static_cast<cl::opt<bool> *>(
        cl::getRegisteredOptions()["print-bitcode-if-broken"]);
    ASSERT_NE(nullptr, Opt);
    *Opt = On;
  }
};

TEST_F(VerifierTest, SoundModulePassesEveryAction) {
  setPrintReport(true);
  for (VerifierFailureAction Action :
       {AbortProcessAction, PrintMessageAction, ReturnStatusAction})
    EXPECT_FALSE(velmor::verifyModule(*M, Action, &Err));
  EXPECT_EQ("", Err.str());
}

TEST_F(VerifierTest, ReportIsWrittenOnlyOnRequest) {
  breakModule();
  struct Case {
    VerifierFailureAction Action;
    bool Print;
    bool Broken;
    const char *Last; // last report line, or null for no report
  } Cases[] = {
      {PrintMessageAction, false, false, nullptr},
      {PrintMessageAction, true, false,
       "Broken module found, verification continues.\n"},
      {ReturnStatusAction, false, true, nullptr},
      {ReturnStatusAction, true, true, nullptr},
  };
  for (const Case &C : Cases) {
    Report.clear();
    setPrintReport(C.Print);
    EXPECT_EQ(C.Broken, velmor::verifyModule(*M, C.Action, &Err));
    if (!C.Last) {
      EXPECT_EQ("", Err.str());
      continue;
    }
    EXPECT_NE(std::string::npos,
              Err.str().find("Instruction does not dominate all uses!"));
    EXPECT_TRUE(StringRef(Err.str()).endswith(C.Last)) << Err.str();
  }
}

TEST_F(VerifierTest, AbortEndsWithInternalError) {
  breakModule();
  EXPECT_EXIT(velmor::verifyModule(*M, AbortProcessAction),
              testing::ExitedWithCode(6),
              "^C0530001:Internal Error.\n$");
  setPrintReport(true);
  EXPECT_EXIT(velmor::verifyModule(*M, AbortProcessAction),
              testing::ExitedWithCode(6),
              "Instruction does not dominate all uses!(.|\n)*"
              "Broken module found, compilation aborted!\n"
              "(.|\n)*C0530001:Internal Error.");
}

} // namespace
