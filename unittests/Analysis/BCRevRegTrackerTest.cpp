//===- BCRevRegTrackerTest.cpp - Reverse view and its listings ------------===//

#include "TraceTestModule.h"

#include "velmor/Analysis/BCRevRegTracker.h"

#include "llvm/Support/raw_ostream.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::testing;

namespace {

const char *FunctionIR = R"IR(
define i32 @f(i32 %p, i32 %q) {
entry:
  call void @llvm.dbg.stoppoint(i32 1, i32 0, { }* bitcast (%cu.t* @cu to { }*))
  %u = add i32 %p, %q
  %v = add i32 %p, 1
  %w = add i32 %q, 1
  call void @llvm.dbg.stoppoint(i32 2, i32 0, { }* bitcast (%cu.t* @cu to { }*))
  ret i32 %u
}
)IR";

class BCRevRegTrackerTest : public ::testing::Test {
protected:
  void SetUp() override {
    M = parseTraceModule(Ctx, FunctionIR);
    ASSERT_TRUE(M);
    F = M->getFunction("f");
    DRT = DbgRegTracker::createDbgRegTracker(F);
  }
  void TearDown() override { DbgRegTracker::eraseDbgRegTracker(F); }

  GlobalVariable *G(StringRef Name) { return M->getGlobalVariable(Name, true); }
  Value *V(StringRef Name) { return valueNamed(*F, Name); }
  DbgStopPointInst *P(unsigned Line) { return stopPointAt(*F, Line); }

  LLVMContext Ctx;
  std::unique_ptr<Module> M;
  Function *F = nullptr;
  DbgRegTracker *DRT = nullptr;
};

TEST_F(BCRevRegTrackerTest, SecondClaimMakesAVariableAmbiguous) {
  BCRevRegTracker Rev;
  for (Value *Holder : {V("u"), V("v"), V("w")}) {
    Rev.push(G("var.x"), Holder, P(1));
    Rev.push(G("var.x"), Holder, nullptr);
  }
  Rev.push(G("var.y"), V("u"), P(1));
  const BCRevRegTracker::BindingList *AtP = Rev.getValueAtStoppoint(P(1));
  ASSERT_TRUE(AtP);
  ASSERT_EQ(AtP->size(), 2u);
  EXPECT_EQ((*AtP)[0], BCRevRegTracker::Binding(G("var.x"), nullptr));
  EXPECT_EQ((*AtP)[1], BCRevRegTracker::Binding(G("var.y"), V("u")));
  ASSERT_EQ(Rev.getAllRangeBindings().size(), 1u);
  EXPECT_EQ(Rev.getAllRangeBindings()[0].second, nullptr);
  EXPECT_EQ(Rev.getValueAtStoppoint(P(2)), nullptr);

  // Ambiguous bindings are not printed.
  std::string Out;
  raw_string_ostream OS(Out);
  Rev.print(P(1), OS);
  EXPECT_EQ(OS.str(), ";\t\t(y) == %u\t\t;(var.y)\n");
}

TEST_F(BCRevRegTrackerTest, StopPointListingOrderAndWholeFunctionBindings) {
  DRT->add(V("u"), G("var.b"), P(1));
  DRT->add(V("v"), G("var.a.g"), P(1));
  DRT->add(V("w"), G("var.a.f"), P(1));
  DRT->add(V("p"), G("var.x"), nullptr);
  BCRevRegTracker Rev;
  DRT->getBCRevRegTracker(Rev, F);

  std::string Out;
  raw_string_ostream OS(Out);
  Rev.print(P(1), OS);
  Rev.print(P(2), OS); // no list of its own: only the whole-function ones
  EXPECT_EQ(OS.str(), ";\t\t(a) == %w\t\t;(var.a.f)\n"
                      ";\t\t(a) == %v\t\t;(var.a.g)\n"
                      ";\t\t(b) == %u\t\t;(var.b)\n"
                      ";\t\t(x) == %p\t\t;(var.x)\n"
                      ";\t\t(x) == %p\t\t;(var.x)\n");

  Out.clear();
  Rev.printNoneRegister(OS);
  EXPECT_EQ(OS.str(), "### non registed variable dump ###\n"
                      ";\t\t(x) == %p\t\t;(var.x)\n");
}

TEST_F(BCRevRegTrackerTest, FillingTwiceWithoutClear) {
  DRT->add(V("u"), G("var.x"), P(2));
  DRT->addParam(F->getArg(0), G("var.p"));
  DRT->addParam(F->getArg(1), G("var.p"));

  BCRevRegTracker Rev;
  DRT->getBCRevRegTracker(Rev, nullptr);
  EXPECT_TRUE(Rev.getParams().empty());

  Rev.clear();
  DRT->getBCRevRegTracker(Rev, F);
  std::string Out;
  raw_string_ostream OS(Out);
  Rev.printParams(OS);
  EXPECT_EQ(OS.str(), ";\t\t(p) == (i32 %p) (i32 %q) \n");

  DRT->getBCRevRegTracker(Rev, F);
  ASSERT_EQ(Rev.getParams().size(), 1u);
  EXPECT_EQ(Rev.getParams()[0].second.size(), 4u);
  EXPECT_EQ((*Rev.getValueAtStoppoint(P(2)))[0].second, nullptr);
}

TEST_F(BCRevRegTrackerTest, BlockListing) {
  DRT->add(V("u"), G("var.x"), P(2));
  BCRevRegTracker Rev;
  DRT->getBCRevRegTracker(Rev, F);
  std::string Out;
  raw_string_ostream OS(Out);
  Rev.print(&F->getEntryBlock(), OS);
  StringRef Text = OS.str();
  EXPECT_TRUE(Text.startswith("entry:\n  call void @llvm.dbg.stoppoint(i32 1"));
  EXPECT_TRUE(Text.endswith("i32 2, i32 0, {}* bitcast (%cu.t* @cu to {}*))\n"
                            ";\t\t(x) == %u\t\t;(var.x)\n"
                            "  ret i32 %u\n"));
}

} // namespace
