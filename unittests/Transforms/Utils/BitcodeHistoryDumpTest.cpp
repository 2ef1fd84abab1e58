//===- BitcodeHistoryDumpTest.cpp - IR dumps after passes -----------------===//

#include "velmor/Transforms/Utils/BitcodeHistoryDump.h"

#include "llvm/Analysis/CallGraph.h"
#include "llvm/Analysis/CallGraphSCCPass.h"
#include "llvm/Analysis/LoopPass.h"
#include "llvm/AsmParser/Parser.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Dominators.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/LegacyPassManager.h"
#include "llvm/InitializePasses.h"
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

struct VisitLoops : LoopPass {
  static char ID;
  VisitLoops() : LoopPass(ID) {}
  StringRef getPassName() const override { return "Visit Loops"; }
  bool runOnLoop(Loop *L, LPPassManager &LPM) override { return false; }
};
char VisitLoops::ID = 0;

struct VisitSCCs : CallGraphSCCPass {
  static char ID;
  VisitSCCs() : CallGraphSCCPass(ID) {}
  StringRef getPassName() const override { return "Visit SCCs"; }
  bool runOnSCC(CallGraphSCC &SCC) override {
    for (CallGraphNode *N : SCC)
      if (Function *F = N->getFunction())
        if (F->getName() == "chg")
          return true;
    return false;
  }
};
char VisitSCCs::ID = 0;

/// Asks for each function's dominator tree on the fly; adds a global when
/// told to.
struct UsesDomTree : ModulePass {
  static char ID;
  bool AddGlobal;
  explicit UsesDomTree(bool AddGlobal) : ModulePass(ID), AddGlobal(AddGlobal) {
    initializeDominatorTreeWrapperPassPass(*PassRegistry::getPassRegistry());
  }
  StringRef getPassName() const override { return "Uses DomTree"; }
  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.addRequired<DominatorTreeWrapperPass>();
  }
  bool runOnModule(Module &M) override {
    for (Function &F : M)
      if (!F.isDeclaration())
        getAnalysis<DominatorTreeWrapperPass>(F);
    if (AddGlobal)
      new GlobalVariable(M, Type::getInt32Ty(M.getContext()), true,
                         GlobalValue::InternalLinkage,
                         ConstantInt::get(Type::getInt32Ty(M.getContext()), 1),
                         "added");
    return AddGlobal;
  }
};
char UsesDomTree::ID = 0;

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

TEST_F(BitcodeHistoryDumpTest, LoopPassPrintsTheFunctionPerLoop) {
  const char *Loops = "define void @two() {\n"
                      "entry:\n  br label %a\n\n"
                      "a:                                                \n"
                      "  br i1 true, label %a, label %b\n\n"
                      "b:                                                \n"
                      "  br i1 true, label %b, label %c\n\n"
                      "c:                                                \n"
                      "  ret void\n}\n";
  SMDiagnostic Err;
  M = parseAssemblyString(Loops, Err, Ctx);
  ASSERT_TRUE(M);
  std::string Out = run(PassHistoryMode::Always, new VisitLoops());
  std::string Once = "********** DONE 'Visit Loops' on 'two'\n";
  ASSERT_EQ(Out.size() % 2, 0u);
  EXPECT_EQ(Out.substr(0, Out.size() / 2), Out.substr(Out.size() / 2));
  EXPECT_EQ(Out.substr(0, Once.size()), Once);
  EXPECT_NE(Out.find("define void @two()"), std::string::npos);
}

TEST_F(BitcodeHistoryDumpTest, CallGraphPassPrintsTheModule) {
  std::string ModuleText;
  raw_string_ostream OS(ModuleText);
  M->print(OS, nullptr);
  std::string Out = run(PassHistoryMode::IfChanged, new VisitSCCs());
  // One changed SCC (@chg) among the unchanged ones.
  std::string Changed = "********** DONE 'Visit SCCs' on 'The CallGraph'\n"
                        "===> CHANGED BY 'Visit SCCs' on 'The CallGraph' ===>\n"
                        "\n" + OS.str();
  size_t At = Out.find(Changed);
  ASSERT_NE(At, std::string::npos) << Out;
  std::string Rest = Out.substr(0, At) + Out.substr(At + Changed.size());
  EXPECT_EQ(Rest.find("CHANGED"), std::string::npos);
  EXPECT_NE(Rest.find("********** DONE 'Visit SCCs' on 'The CallGraph'\n"),
            std::string::npos);
}

TEST_F(BitcodeHistoryDumpTest, ModulePassWithFunctionAnalyses) {
  EXPECT_EQ(run(PassHistoryMode::IfChanged, new UsesDomTree(false)),
            "********** DONE 'Uses DomTree' on 'The Module'\n");
  std::string Out = run(PassHistoryMode::IfChanged, new UsesDomTree(true));
  EXPECT_EQ(Out.find("********** DONE 'Uses DomTree' on 'The Module'\n"
                     "===> CHANGED BY 'Uses DomTree' on 'The Module' ===>\n"
                     "\n; ModuleID"),
            0u);
  EXPECT_NE(Out.find("@added = internal constant i32 1"), std::string::npos);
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
