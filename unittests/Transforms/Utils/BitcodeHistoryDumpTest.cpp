//===- BitcodeHistoryDumpTest.cpp - IR dumps after passes -----------------===//

#include "velmor/Transforms/Utils/BitcodeHistoryDump.h"

#include "llvm/AsmParser/Parser.h"
#include "llvm/IR/LegacyPassManager.h"
#include "llvm/IR/Module.h"
#include "llvm/Pass.h"
#include "llvm/Support/SourceMgr.h"
#include "gtest/gtest.h"

using namespace llvm;
using namespace velmor;

namespace {

/// Reports a change on functions whose name starts with "chg".
struct ChangeSome : FunctionPass {
  static char ID;
  ChangeSome() : FunctionPass(ID) {}
  StringRef getPassName() const override { return "Change Some"; }
  bool runOnFunction(Function &F) override {
    return F.getName().startswith("chg");
  }
};
char ChangeSome::ID = 0;

/// Like ChangeSome, but registered as an analysis.
struct LookAtAll : FunctionPass {
  static char ID;
  LookAtAll() : FunctionPass(ID) {}
  StringRef getPassName() const override { return "Look At All"; }
  bool runOnFunction(Function &F) override { return true; }
};
char LookAtAll::ID = 0;
RegisterPass<LookAtAll> LookAtAllRegistration("look-at-all", "Look At All",
                                              false, true);

struct TouchNothing : ModulePass {
  static char ID;
  TouchNothing() : ModulePass(ID) {}
  StringRef getPassName() const override { return "Touch Nothing"; }
  bool runOnModule(Module &M) override { return false; }
};
char TouchNothing::ID = 0;

class BitcodeHistoryDumpTest : public ::testing::Test {
protected:
  void SetUp() override {
    SMDiagnostic Err;
    M = parseAssemblyString("define void @chg() {\n  ret void\n}\n\n"
                            "define void @same() {\n  ret void\n}\n",
                            Err, Ctx);
    ASSERT_TRUE(M);
  }
  void TearDown() override { DebugPassHistory = PassHistoryMode::None; }

  std::string run(PassHistoryMode Mode, Pass *P) {
    DebugPassHistory = Mode;
    legacy::PassManager PM;
    addPassWithHistoryDump(PM, P);
    ::testing::internal::CaptureStderr();
    PM.run(*M);
    return ::testing::internal::GetCapturedStderr();
  }

  LLVMContext Ctx;
  std::unique_ptr<Module> M;
};

TEST_F(BitcodeHistoryDumpTest, IfChangedPrintsChangedFunctionsOnly) {
  EXPECT_EQ(run(PassHistoryMode::IfChanged, new ChangeSome()),
            "********** DONE 'Change Some' on 'chg'\n"
            "===> CHANGED BY 'Change Some' on 'chg' ===>\n"
            "define void @chg() {\n  ret void\n}\n\n"
            "********** DONE 'Change Some' on 'same'\n");
}

TEST_F(BitcodeHistoryDumpTest, AlwaysPrintsUnchangedToo) {
  EXPECT_EQ(run(PassHistoryMode::Always, new ChangeSome()),
            "********** DONE 'Change Some' on 'chg'\n"
            "===> CHANGED BY 'Change Some' on 'chg' ===>\n"
            "define void @chg() {\n  ret void\n}\n\n"
            "********** DONE 'Change Some' on 'same'\n"
            "define void @same() {\n  ret void\n}\n\n");
  std::string ModuleText;
  raw_string_ostream OS(ModuleText);
  M->print(OS, nullptr);
  EXPECT_EQ(run(PassHistoryMode::Always, new TouchNothing()),
            "********** DONE 'Touch Nothing' on 'The Module'\n\n" + OS.str());
}

TEST_F(BitcodeHistoryDumpTest, SilentPasses) {
  // Off; an analysis; a pass manager's own passes are never wrapped.
  EXPECT_EQ(run(PassHistoryMode::None, new ChangeSome()), "");
  EXPECT_EQ(run(PassHistoryMode::Always, new LookAtAll()), "");
  DebugPassHistory = PassHistoryMode::Always;
  Pass *Analysis = new LookAtAll();
  EXPECT_EQ(wrapWithHistoryDump(Analysis), Analysis);
  delete Analysis;
}

} // namespace
