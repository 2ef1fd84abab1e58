//===- BaseCommoningSolverTest.cpp - One integer base for nearby addresses ===//
//
// Modules with 32-bit pointers, since only indices of the pointer width
// take part; the groups the solver forms and the code it emits are checked.
//
//===----------------------------------------------------------------------===//

#include "ErrorText.h"
#include "ParsedIR.h"

#include "velmor/Transforms/Utils/BaseCommoningSolver.h"

#include "llvm/IR/Dominators.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Verifier.h"

#include <algorithm>

using namespace llvm;
using namespace velmor;
using namespace velmor::testing;

namespace {

/// The solver on function "f" of a module, with the dominator tree it keeps.
struct SolverOnF {
  Function &F;
  DominatorTree DT;
  BaseCommoningSolver S;
  explicit SolverOnF(Module &M)
      : F(*M.getFunction("f")), DT(F), S(F, DT, M.getDataLayout(), true) {}
  /// The three steps as the driving pass runs them.
  void run() {
    S.evaluate();
    S.refine();
    S.transform();
  }
};

/// Loads of p[K] for each K of \p Indices, in that order, in one block.
std::string constantIndexIR(const std::vector<int> &Indices) {
  std::string S = "target datalayout = \"e-p:32:32-i64:64\"\n"
                  "define i32 @f(i32* %p) {\n";
  std::string Sum = "0";
  for (size_t K = 0; K != Indices.size(); ++K) {
    std::string N = std::to_string(K);
    S += "  %a" + N + " = getelementptr i32, i32* %p, i32 " +
         std::to_string(Indices[K]) + "\n  %v" + N + " = load i32, i32* %a" +
         N + "\n  %s" + N + " = add i32 " + Sum + ", %v" + N + "\n";
    Sum = "%s" + N;
  }
  return S + "  ret i32 " + Sum + "\n}\n";
}

/// Each emitted group as its base offset and sorted member offsets.
std::vector<std::vector<int64_t>> groups(const BaseCommoningSolver &S) {
  std::vector<std::vector<int64_t>> Result;
  for (auto &Entry : S.getRecords()) {
    std::vector<int64_t> G{Entry.second->BaseOffset};
    std::vector<int64_t> Members;
    for (const DerivedOffsetInfo &D : Entry.second->Derived)
      Members.push_back(D.Offset);
    std::sort(Members.begin(), Members.end());
    G.insert(G.end(), Members.begin(), Members.end());
    Result.push_back(G);
  }
  std::sort(Result.begin(), Result.end());
  return Result;
}

struct GroupCase {
  const char *Name;
  std::vector<int> Indices;
  const char *LowerLimit;
  const char *Trivial;
  std::vector<std::vector<int64_t>> Groups; // base offset, then members
};

TEST(BaseCommoningSolverTest, GroupsByDisplacementLimits) {
  const GroupCase Cases[] = {
      {"0, 8, 60: one group", {0, 2, 15}, "0", "false", {{0, 0, 8, 60}}},
      {"0, 8, 64: two groups",
       {0, 2, 16},
       "0",
       "false",
       {{0, 0, 8}, {64, 0}}},
      {"-8, 0, 56 moved down and split",
       {0, -2, 14},
       "0",
       "false",
       {{-8, 0, 8}, {56, 0}}},
      {"lower limit -8 keeps one group based at -8",
       {0, -2, 14},
       "-8",
       "false",
       {{-8, 0, 8, 64}}},
      {"a single member is left alone", {3}, "0", "false", {}},
      {"a single member with trivial transformation",
       {3},
       "0",
       "true",
       {{12, 0}}},
  };
  for (const GroupCase &C : Cases) {
    SCOPED_TRACE(C.Name);
    setOption("base-commoning-solver-offset-lower-limit", C.LowerLimit);
    setOption("enable-base-commoning-solver-trivial-trans", C.Trivial);
    LLVMContext Ctx;
    std::unique_ptr<Module> M =
        test::parseModule(Ctx, constantIndexIR(C.Indices));
    ASSERT_TRUE(M);
    SolverOnF Solver(*M);
    Solver.run();
    Function &F = Solver.F;
    BaseCommoningSolver &S = Solver.S;
    EXPECT_EQ(S.getNumEvaluated(), C.Indices.size());
    EXPECT_EQ(groups(S), C.Groups);
    EXPECT_EQ(S.getNumBases(), C.Groups.size());
    EXPECT_FALSE(verifyModule(*M, &errs()));
    // Every replaced address is an inttoptr; the others stay.
    unsigned IntToPtrs = 0, GEPs = 0;
    for (Instruction &I : instructions(F)) {
      IntToPtrs += isa<IntToPtrInst>(I);
      GEPs += isa<GetElementPtrInst>(I);
    }
    EXPECT_EQ(IntToPtrs, S.getNumReplaced());
    EXPECT_EQ(GEPs + IntToPtrs, C.Indices.size());
  }
  setOption("base-commoning-solver-offset-lower-limit", "0");
  setOption("enable-base-commoning-solver-trivial-trans", "false");
}

const char *const ShapeIR = R"(
target datalayout = "e-p:32:32-i64:64"
@ga = global [20 x i32] zeroinitializer
define i32 @f(i32* %a, i32 %i) {
entry:
  %i1 = add i32 %i, 1
  %p1 = getelementptr i32, i32* %a, i32 %i1
  %v1 = load i32, i32* %p1
  %i3 = add i32 %i, 3
  %p3 = getelementptr i32, i32* %a, i32 %i3
  %v3 = load i32, i32* %p3
  %g2 = getelementptr [20 x i32], [20 x i32]* @ga, i32 0, i32 2
  %g5 = getelementptr [20 x i32], [20 x i32]* @ga, i32 0, i32 5
  %w2 = load i32, i32* %g2
  %w5 = load i32, i32* %g5
  %s = add i32 %v1, %v3
  %t = add i32 %w2, %w5
  %r = add i32 %s, %t
  ret i32 %r
}
)";

TEST(BaseCommoningSolverTest, KeysRecordsAndEmittedShape) {
  LLVMContext Ctx;
  std::unique_ptr<Module> M = test::parseModule(Ctx, ShapeIR);
  ASSERT_TRUE(M);
  SolverOnF Solver(*M);
  Solver.run();
  Function &F = Solver.F;
  BaseCommoningSolver &S = Solver.S;
  // a[i+1] and a[i+3]: base offset 4, members 0 and 8; @ga[2] and @ga[5]:
  // base offset 8, members 0 and 12.
  EXPECT_EQ(groups(S), (std::vector<std::vector<int64_t>>{{4, 0, 8},
                                                           {8, 0, 12}}));
  EXPECT_FALSE(verifyModule(*M, &errs()));
  std::string Text = printed(F);
  for (const char *Expected : {
           "%p1.a2 = ptrtoint i32* %a to i32\n  %p1.a = mul i32 %i, 4\n"
           "  %p1.a1 = add i32 %p1.a, 4\n"
           "  %p1.a3 = add i32 %p1.a1, %p1.a2\n"
           "  %p1 = inttoptr i32 %p1.a3 to i32*",
           "%p3.a = add i32 %p1.a3, 8\n  %p3 = inttoptr i32 %p3.a to i32*",
           "%g2.a = add i32 ptrtoint ([20 x i32]* @ga to i32), 8",
           "%g5.a = add i32 %g2.a, 12",
       })
    EXPECT_NE(Text.find(Expected), std::string::npos) << Expected << "\n"
                                                      << Text;
}

TEST(BaseCommoningSolverTest, KeysCompareSortedLeavesAndCasts) {
  LLVMContext Ctx;
  std::unique_ptr<Module> M = test::parseModule(Ctx, R"(
target datalayout = "e-p:32:32-i64:64"
define i32 @f(i32* %a, i32 %i, i32 %j, i16 %h) {
entry:
  %ij = add i32 %i, %j
  %q1 = getelementptr i32, i32* %a, i32 %ij
  %ji = add i32 %j, %i
  %q2 = getelementptr i32, i32* %a, i32 %ji
  %x1 = sext i16 %h to i32
  %h1 = add i32 %x1, 1
  %r1 = getelementptr i32, i32* %a, i32 %h1
  %x2 = sext i16 %h to i32
  %h2 = add i32 %x2, 1
  %r2 = getelementptr i32, i32* %a, i32 %h2
  %v1 = load i32, i32* %q1
  %v2 = load i32, i32* %q2
  %v3 = load i32, i32* %r1
  %v4 = load i32, i32* %r2
  %s1 = add i32 %v1, %v2
  %s2 = add i32 %v3, %v4
  %s = add i32 %s1, %s2
  ret i32 %s
}
)");
  ASSERT_TRUE(M);
  SolverOnF Solver(*M);
  Function &F = Solver.F;
  BaseCommoningSolver &S = Solver.S;
  S.evaluate();
  // a[i+j] and a[j+i] share one record, and so do the two a[sext(h)+1].
  EXPECT_EQ(groups(S), (std::vector<std::vector<int64_t>>{{0, 0, 0},
                                                           {4, 0, 0}}));
  S.refine();
  S.transform();
  EXPECT_FALSE(verifyModule(*M, &errs()));
  // One ptrtoint of %a and one sign extension serve both records.
  unsigned PtrToInts = 0, SExts = 0;
  for (Instruction &I : instructions(F)) {
    PtrToInts += isa<PtrToIntInst>(I);
    SExts += isa<SExtInst>(I);
  }
  EXPECT_EQ(PtrToInts, 1u) << printed(F);
  EXPECT_EQ(SExts, 1u) << printed(F);
}

TEST(BaseCommoningSolverTest, Candidates) {
  LLVMContext Ctx;
  std::unique_ptr<Module> M = test::parseModule(Ctx, R"(
target datalayout = "e-p:32:32-i64:64"
%S = type { i32, [4 x i32] }
define void @f(%S* %s, i32* %p, i64 %w) {
  %field = getelementptr %S, %S* %s, i32 0, i32 1
  %wide = getelementptr i32, i32* %p, i64 %w
  %elem = getelementptr %S, %S* %s, i32 0, i32 1, i32 2
  ret void
}
)");
  ASSERT_TRUE(M);
  SolverOnF Solver(*M);
  BaseCommoningSolver &S = Solver.S;
  S.evaluate();
  // A struct field selected last and a 64-bit index are no candidates.
  EXPECT_EQ(S.getNumEvaluated(), 1u);
}

TEST(BaseCommoningSolverTest, CombiningIsNotImplemented) {
  LLVMContext Ctx;
  std::unique_ptr<Module> M = test::parseModule(Ctx, constantIndexIR({0, 1}));
  ASSERT_TRUE(M);
  SolverOnF Solver(*M);
  BaseCommoningSolver &S = Solver.S;
  EXPECT_EXIT(test::runWithErrorText([&] {
                setOption("enable-base-commoning-solver-combine-gep-instruction",
                          "true");
                S.evaluate();
              }),
              ::testing::ExitedWithCode(6),
              test::internalErrorPattern("NOT IMPLEMENTED\n"));
}

} // namespace
