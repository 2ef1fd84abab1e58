//===- DebugLocationSetterTest.cpp - Stop points to debug locations -------===//

#include "velmor/CodeGen/DebugLocationSetter.h"
#include "velmor/CodeGen/DebugLocTuple.h"

#include "llvm/AsmParser/Parser.h"
#include "llvm/IR/DebugInfoMetadata.h"
#include "llvm/IR/InstIterator.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/LegacyPassManager.h"
#include "llvm/IR/Module.h"
#include "llvm/IR/Verifier.h"
#include "llvm/Pass.h"
#include "llvm/Support/SourceMgr.h"
#include "llvm/Support/raw_ostream.h"
#include "gtest/gtest.h"

using namespace llvm;
using namespace velmor;

namespace {

// Two compile units naming the same file, a subprogram of the first one that
// ends in no compile unit, and a function whose blocks mix stop points of
// both units with markers that set nothing.
const char *const Source = R"(
%cu.t = type { i32, { }*, i32, i8*, i8* }
%sp.t = type { i32, { }*, { }*, i8*, i8*, i8*, { }*, i32, { }*, i1, i1, { }*, i32 }
@file = internal constant [4 x i8] c"a.c\00"
@dir = internal constant [5 x i8] c"/src\00"
@cu = internal constant %cu.t { i32 393233, { }* null, i32 1, i8* getelementptr ([4 x i8], [4 x i8]* @file, i32 0, i32 0), i8* getelementptr ([5 x i8], [5 x i8]* @dir, i32 0, i32 0) }
@cu2 = internal constant %cu.t { i32 393233, { }* null, i32 1, i8* getelementptr ([4 x i8], [4 x i8]* @file, i32 0, i32 0), i8* getelementptr ([5 x i8], [5 x i8]* @dir, i32 0, i32 0) }
@sp = internal constant %sp.t { i32 393262, { }* null, { }* null, i8* null, i8* null, i8* null, { }* bitcast (%cu.t* @cu to { }*), i32 3, { }* null, i1 false, i1 true, { }* null, i32 9 }

declare void @llvm.dbg.func.start({ }*)
declare void @llvm.dbg.stoppoint(i32, i32, { }*)

define i32 @f(i32 %x) {
entry:
  %before = add i32 %x, 1
  call void @llvm.dbg.func.start({ }* bitcast (%sp.t* @sp to { }*))
  %start = add i32 %before, 2
  call void @llvm.dbg.stoppoint(i32 5, i32 2, { }* bitcast (%cu.t* @cu to { }*))
  %five = add i32 %start, 3
  call void @llvm.dbg.stoppoint(i32 6, i32 1, { }* bitcast (%sp.t* @sp to { }*))
  %still = add i32 %five, 4
  call void @llvm.dbg.stoppoint(i32 7, i32 0, { }* bitcast (%cu.t* @cu2 to { }*))
  %seven = add i32 %still, 5
  br label %next

next:
  %none = add i32 %seven, 6
  ret i32 %none
}

define void @g() {
  ret void
}
)";

class DebugLocationSetterTest : public testing::Test {
protected:
  LLVMContext Ctx;
  std::unique_ptr<Module> M;

  void SetUp() override {
    SMDiagnostic Err;
    M = parseAssemblyString(Source, Err, Ctx);
    ASSERT_TRUE(M) << Err.getMessage().str();
    legacy::PassManager PM;
    PM.add(createDebugLocationSetterPass());
    PM.run(*M);
    // The locations and their scopes are well-formed debug metadata.
    ASSERT_FALSE(verifyModule(*M, &errs()));
    // LLVM's own debug-information machinery still sees none.
    ASSERT_TRUE(M->debug_compile_units().empty());
  }

  const Instruction &named(StringRef Name) {
    for (const Instruction &I : instructions(*M->getFunction("f")))
      if (I.getName() == Name)
        return I;
    ADD_FAILURE() << "no instruction " << Name.str();
    return *M->getFunction("f")->getEntryBlock().getTerminator();
  }

  /// The unit, line and column of \p Name's location.
  DebugLocTuple tuple(StringRef Name) {
    const DILocation *Loc = named(Name).getDebugLoc().get();
    if (!Loc)
      return DebugLocTuple();
    return DebugLocTuple(getCompileUnitOfFile(*M, Loc->getFile()),
                         Loc->getLine(), Loc->getColumn());
  }
};

TEST_F(DebugLocationSetterTest, InstructionsTakeThePrecedingMarker) {
  const GlobalVariable *CU = M->getNamedGlobal("cu");
  const GlobalVariable *CU2 = M->getNamedGlobal("cu2");
  struct {
    const char *Name;
    DebugLocTuple Expected;
  } Cases[] = {
      // Nothing before the first marker of the block.
      {"before", DebugLocTuple()},
      // The function-start marker: the subprogram's unit and line.
      {"start", DebugLocTuple(CU, 3, 0)},
      {"five", DebugLocTuple(CU, 5, 2)},
      // A stop point whose context is no compile unit sets nothing.
      {"still", DebugLocTuple(CU, 5, 2)},
      // Another unit of the same file is told apart.
      {"seven", DebugLocTuple(CU2, 7, 0)},
      // Every block starts without a location.
      {"none", DebugLocTuple()},
  };
  for (const auto &C : Cases)
    EXPECT_EQ(tuple(C.Name), C.Expected) << C.Name;

  const DILocation *Loc = named("five").getDebugLoc().get();
  EXPECT_EQ(Loc->getFilename(), "a.c");
  EXPECT_EQ(Loc->getDirectory(), "/src");
}

TEST_F(DebugLocationSetterTest, FunctionStartAndEnd) {
  const Function &F = *M->getFunction("f");
  EXPECT_EQ(getFunctionStartLocation(F),
            DebugLocTuple(M->getNamedGlobal("cu"), 3, 0));
  // The end file is no compile unit: the line stays, the unit is unknown.
  EXPECT_EQ(getFunctionEndLocation(F), DebugLocTuple(nullptr, 9, 0));
  const Function &G = *M->getFunction("g");
  EXPECT_TRUE(getFunctionStartLocation(G).isUnknown());
  EXPECT_TRUE(getFunctionEndLocation(G).isUnknown());
}

} // namespace
