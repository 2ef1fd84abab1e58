//===- LoopFlagProviderTest.cpp - Loop marks on header blocks -------------===//

#include "VMCoreTestUtil.h"
#include "velmor/IR/LoopFlagProvider.h"
#include "llvm/Analysis/LoopInfo.h"
#include "llvm/IR/Dominators.h"
#include "llvm/IR/Function.h"
#include "llvm/Support/raw_ostream.h"
#include "gtest/gtest.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::test;

namespace {

const char *const Loop = "define void @f(i1 %c) {\n"
                         "entry:\n  br label %header\n"
                         "header:\n  br label %body\n"
                         "body:\n  br i1 %c, label %header, label %exit\n"
                         "exit:\n  ret void\n}\n"
                         "define void @g(i1 %c) \"velmor-inlineasm\" {\n"
                         "entry:\n  br label %header\n"
                         "header:\n  br i1 %c, label %header, label %exit\n"
                         "exit:\n  ret void\n}\n";

BasicBlock &block(Module &M, StringRef Fn, StringRef Name) {
  for (BasicBlock &BB : *M.getFunction(Fn))
    if (BB.getName() == Name)
      return BB;
  llvm_unreachable("no such block");
}

std::string printed(const BasicBlock &BB) {
  std::string S;
  raw_string_ostream OS(S);
  printLoopFlags(BB, OS);
  return OS.str();
}

TEST(LoopFlagProviderTest, CloneMergesIntoExistingFlags) {
  LLVMContext Ctx;
  auto M = parseModule(Ctx, Loop);
  BasicBlock &Src = block(*M, "f", "header"), &Clone = block(*M, "f", "body");
  BasicBlock &Plain = block(*M, "f", "exit");
  getOrCreateLoopFlags(Src).setLoopRotation();
  getOrCreateLoopFlags(Clone).setLoopUnrollingRemainder();
  copyLoopFlagsToClone(Src, Clone);
  EXPECT_TRUE(getLoopFlags(Clone)->hasLoopRotation());
  EXPECT_TRUE(getLoopFlags(Clone)->hasLoopUnrollingRemainder());
  EXPECT_FALSE(getLoopFlags(Src)->hasLoopUnrollingRemainder());
  // A source without flags gives the clone none.
  copyLoopFlagsToClone(Plain, block(*M, "f", "entry"));
  EXPECT_EQ(nullptr, getLoopFlags(block(*M, "f", "entry")));
}

TEST(LoopFlagProviderTest, FlagsDieWithTheirBlock) {
  LLVMContext Ctx;
  auto M = parseModule(Ctx, Loop);
  Function &F = *M->getFunction("f");
  for (int Round = 0; Round != 4; ++Round) {
    BasicBlock *BB = BasicBlock::Create(Ctx, "tmp", &F);
    // A block created where a flagged one died starts without flags.
    EXPECT_EQ(nullptr, getLoopFlags(*BB));
    getOrCreateLoopFlags(*BB).setInfLoop();
    BB->eraseFromParent();
  }
}

TEST(LoopFlagProviderTest, EmptyBlockFolding) {
  LLVMContext Ctx;
  auto M = parseModule(Ctx, Loop);
  BasicBlock &Entry = block(*M, "f", "entry"), &Header = block(*M, "f", "header");
  EXPECT_TRUE(mayFoldEmptyBlock(Entry));
  getOrCreateLoopFlags(Entry).setInfLoop();
  EXPECT_FALSE(mayFoldEmptyBlock(Entry));
  clearLoopFlags(Entry);
  getOrCreateLoopFlags(Entry).setLoopUnrollingBody();
  EXPECT_TRUE(mayFoldEmptyBlock(Entry));
  moveLoopFlagsToSuccessor(Entry, Header);
  EXPECT_EQ(nullptr, getLoopFlags(Entry));
  ASSERT_NE(nullptr, getLoopFlags(Header));
  EXPECT_TRUE(getLoopFlags(Header)->hasLoopUnrollingBody());
}

TEST(LoopFlagProviderTest, CanonicalisationKeepsHeadersOnly) {
  LLVMContext Ctx;
  auto M = parseModule(Ctx, Loop);
  for (StringRef Fn : {"f", "g"})
    for (BasicBlock &BB : *M->getFunction(Fn))
      getOrCreateLoopFlags(BB).setLoopRotation();
  for (StringRef Fn : {"f", "g"}) {
    Function &F = *M->getFunction(Fn);
    DominatorTree DT(F);
    LoopInfo LI(DT);
    clearLoopFlagsOutsideHeaders(F, LI);
  }
  for (StringRef Name : {"entry", "body", "exit"})
    EXPECT_EQ(nullptr, getLoopFlags(block(*M, "f", Name))) << Name.str();
  EXPECT_NE(nullptr, getLoopFlags(block(*M, "f", "header")));
  // Functions written in inline assembly are left alone.
  for (BasicBlock &BB : *M->getFunction("g"))
    EXPECT_NE(nullptr, getLoopFlags(BB)) << BB.getName().str();
}

TEST(LoopFlagProviderTest, PrintingAndQueries) {
  struct Case {
    void (*Set)(LoopFlagProvider &);
    const char *Text;
  };
  const Case Cases[] = {
      {[](LoopFlagProvider &) {}, "\t;LoopFlags="},
      {[](LoopFlagProvider &P) { P.setIndVarShiftTransform(); }, "\t;LoopFlags="},
      {[](LoopFlagProvider &P) {
         P.setInfLoop();
         P.setLoopRotation();
         P.setLoopUnsignedPredicateBeforeIndVarSimplify();
       },
       "\t;LoopFlags=|Rotation|UnsignedPred|InfLoop"},
      {[](LoopFlagProvider &P) {
         P.setLoopUnrollingRemainder();
         P.setLoopUnrollingBody();
         P.setLoopSignedPredicateBeforeIndVarSimplify();
       },
       "\t;LoopFlags=|UnrollingBody|UnrollingRemainder|SignedPred"},
  };
  LLVMContext Ctx;
  auto M = parseModule(Ctx, Loop);
  BasicBlock &BB = block(*M, "f", "header");
  EXPECT_EQ("", printed(BB));
  for (const Case &C : Cases) {
    clearLoopFlags(BB);
    C.Set(getOrCreateLoopFlags(BB));
    EXPECT_EQ(C.Text, printed(BB));
  }

  LoopFlagProvider P;
  EXPECT_FALSE(P.hasLoopPredicateBeforeIndVarSimplify());
  P.setLoopUnsignedPredicateBeforeIndVarSimplify();
  EXPECT_TRUE(P.hasLoopPredicateBeforeIndVarSimplify());
  P.setIndVarShiftTransform();
  P.initLoopFlags();
  EXPECT_FALSE(P.hasLoopPredicateBeforeIndVarSimplify());
  EXPECT_FALSE(P.hasIndVarShiftTransform());
}

} // end anonymous namespace
