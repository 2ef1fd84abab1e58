//===- VektPragmaDirectiveTest.cpp - Decoding the Vekt pragma records -----===//

#include "VektMachineFunctionFixture.h"

#include "../../VMCore/VMCoreTestUtil.h"
#include "VektMachineFunctionInfo.h"
#include "VektPragmaDirective.h"
#include "velmor/IR/ModuleExtension.h"
#include "velmor/IR/PragmaInfoManager.h"

#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Module.h"

#include "gtest/gtest.h"

using namespace llvm;
namespace velmor {
namespace {
using test::pragma;

const char Functions[] = "define void @f() {\n  ret void\n}\n"
                         "define void @g() {\n  ret void\n}\n"
                         "define void @h() {\n  ret void\n}\n";

struct Composed {
  LLVMContext Ctx;
  std::unique_ptr<Module> M;
  explicit Composed(const std::string &Pragmas) {
    M = test::parsePragmaModule(Ctx, Functions + Pragmas);
    getOrCreatePragmaInfoManager(*M)->unchainObjectFromPragmaInfo(M.get());
  }
  const Function &f() { return *M->getFunction("f"); }
  /// The directive global of the first entry \p Name of function \p Fn.
  GlobalVariable &info(const char *Fn, const char *Name) {
    GlobalVariable *Info = nullptr;
    PragmaDirectiveBase().hasPragmaDirective(*M->getFunction(Fn), Name, Info);
    EXPECT_NE(nullptr, Info) << Fn << " " << Name;
    return *Info;
  }
};

TEST(VektPragmaDirectiveTest, InterruptRecord) {
  Composed C(pragma(0, "interrupt", "f", {1, 64, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0}) +
             pragma(1, "interrupt", "g", {0, 0, 0, 1, 0, 1, 1, 1, 0, 1, 7, 1}) +
             pragma(2, "interrupt", "h", {}));
  VektInterruptDirective A(C.info("f", "interrupt"));
  EXPECT_TRUE(A.hasVector() && A.isFastInterrupt() && A.enableInterrupt() &&
              A.saveAccumulator());
  EXPECT_EQ(64u, A.getVector());
  EXPECT_FALSE(A.restrictRegisters() || A.isOsInterrupt() ||
               A.suppressVectorEntry() || A.hasOperand7Flag() ||
               A.saveRegisterBank() || A.saveAnguStatus());
  VektInterruptDirective B(C.info("g", "interrupt"));
  EXPECT_TRUE(B.restrictRegisters() && B.isOsInterrupt() &&
              B.suppressVectorEntry() && B.hasOperand7Flag() &&
              B.saveRegisterBank() && B.saveAnguStatus());
  EXPECT_EQ(7u, B.getRegisterBank());
  VektInterruptDirective Zero(C.info("h", "interrupt"));
  EXPECT_FALSE(Zero.hasVector() || Zero.isFastInterrupt());
  EXPECT_EQ(0u, Zero.getVector());

  Composed Short(pragma(0, "interrupt", "f", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EXIT(VektInterruptDirective(Short.info("f", "interrupt")),
              testing::ExitedWithCode(6), "");
}

TEST(VektPragmaDirectiveTest, OscallRecords) {
  Composed C(pragma(0, "oscall", "f", {7, 255, -1, 1, 2, 0, 9, 9}) +
             pragma(1, "task", "f", {}) +
             pragma(2, "oscall", "g", {7, 255, -1, 1, 2, 0, 9, 9}));
  VektPragmaDirectiveBase P;
  GlobalVariable *Info = nullptr;
  ASSERT_TRUE(P.hasOscallDirective(C.f(), Info));
  VektOscallDirective O(*Info);
  EXPECT_EQ(255u, O.getIntNumber());
  EXPECT_EQ(-1, O.getFunctionCode());
  EXPECT_EQ((SmallVector<unsigned, 5>{1, 2}), O.getRegisters());
  EXPECT_FALSE(P.hasOscallDirectiveSpecifiedDirectly(C.f()));
  EXPECT_TRUE(P.hasOscallDirectiveSpecifiedDirectly(*C.M->getFunction("g")));
  EXPECT_TRUE(P.hasTailCallHazardDirective(C.f()));
  EXPECT_TRUE(P.hasTailCallHazardPragmaDirectiveForCallee(C.f()));

  for (auto Bad : {pragma(0, "oscall", "f", {7, 256, 0, 0, 0, 0, 0, 0}),
                   pragma(0, "oscall", "f", {7, 1, 65536, 0, 0, 0, 0, 0})}) {
    Composed B(Bad);
    EXPECT_EXIT(VektOscallDirective(B.info("f", "oscall")),
                testing::ExitedWithCode(6), "");
  }
  Composed Differ(pragma(0, "oscall", "f", {7, 1, 0, 0, 0, 0, 0, 0}) +
                  pragma(1, "oscall", "f", {7, 2, 0, 0, 0, 0, 0, 0}));
  EXPECT_EXIT(P.hasOscallDirective(Differ.f(), Info),
              testing::ExitedWithCode(3), "oscall");
}

TEST(VektPragmaDirectiveTest, StacksizeAndInstalign) {
  VektPragmaDirectiveBase P;
  unsigned SI = 1, SU = 1;
  Composed C(pragma(0, "stacksize", "", {256, 512}) +
             pragma(1, "stacksize", "", {128, 0}) +
             pragma(2, "instalign", "f", {5}));
  ASSERT_TRUE(P.hasStacksizeDirective(*C.M, SI, SU));
  EXPECT_EQ(384u, SI);
  EXPECT_EQ(512u, SU);
  EXPECT_EQ((uint64_t(2) << 32) | 8, P.getInstAlignDirective(C.f()));
  EXPECT_EQ(8u, P.getCodeAlignDirective(C.f()).Alignment);
  EXPECT_EQ(CodeAlign::LoopHeaders, P.getCodeAlignDirective(C.f()).Site);
  // A function without record asks for no alignment.
  EXPECT_EQ(0u, P.getInstAlignDirective(*C.M->getFunction("g")));
  EXPECT_EQ(CodeAlign::None,
            P.getCodeAlignDirective(*C.M->getFunction("g")).Site);

  Composed Wrap(pragma(0, "stacksize", "", {4294967280LL, 0}) +
                pragma(1, "stacksize", "", {32, 0}));
  EXPECT_EXIT(P.hasStacksizeDirective(*Wrap.M, SI, SU),
              testing::ExitedWithCode(2), "SI");
  Composed Bad(pragma(0, "instalign", "f", {7}));
  EXPECT_EXIT(P.getInstAlignDirective(Bad.f()), testing::ExitedWithCode(6), "");
}

TEST(VektPragmaDirectiveTest, FunctionInfoReadsPragmas) {
  test::MachineFunctionFixture Fix(
      "define void @f() {\n  ret void\n}\n" + pragma(0, "cychandler", "f", {}) +
      pragma(1, "interrupt", "f", {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  const auto &FI = *Fix.MF().getInfo<VektMachineFunctionInfo>();
  EXPECT_TRUE(FI.hasCychandler());
  EXPECT_FALSE(FI.hasAlmhandler() || FI.hasEntry() || FI.hasTask() ||
               FI.hasTaskexception());
  ASSERT_NE(nullptr, FI.getInterruptDirective());
  EXPECT_TRUE(FI.getInterruptDirective()->isFastInterrupt());
}

} // namespace
} // namespace velmor
