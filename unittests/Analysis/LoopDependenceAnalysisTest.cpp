//===- LoopDependenceAnalysisTest.cpp - Dependence tester of one loop -----===//
//
// Each case is the body of a loop over i = 0..99 (a canonical induction
// variable), with global arrays @a and @b, arguments %n, %m and %p, and the
// iteration vector it must give.
//
//===----------------------------------------------------------------------===//

#include "FunctionAnalyses.h"
#include "ParsedIR.h"

#include "velmor/Analysis/LoopDependenceAnalysis.h"

#include "llvm/Support/raw_ostream.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::testing;

namespace {

std::string loopModule(StringRef Body) {
  return (Twine(R"IR(
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-n32"
@a = global [100 x i32] zeroinitializer
@b = global [100 x i32] zeroinitializer
declare void @touch(i32*)

define void @f(i32 %n, i32 %m, i32* %p) {
entry:
  br label %header
header:
  %i = phi i32 [ 0, %entry ], [ %i.next, %header ]
  %i1 = add i32 %i, 1
  %i2 = mul i32 %i, 2
  %i2p1 = add i32 %i2, 1
  %i2p2 = add i32 %i2, 2
  %down = sub i32 99, %i
  %down1 = sub i32 98, %i
)IR") + Body + R"IR(
  %i.next = add i32 %i, 1
  %c = icmp slt i32 %i.next, 99
  br i1 %c, label %header, label %exit
exit:
  ret void
}
)IR").str();
}

using Analyses = test::FunctionAnalyses;

std::string printed(const DependenceVectorSet &S) {
  std::string Text;
  raw_string_ostream OS(Text);
  S.print(OS);
  return OS.str();
}

const char *const IndependentSet = "{Independent}max=-2147483648,min=2147483647\n";
const char *const UnknownSet = "{Unknown}max=2147483647,min=-2147483648\n";

TEST(LoopDependenceAnalysisTest, IterationVectors) {
  struct Case {
    const char *Name;
    const char *Body;
    const char *Vector;
  } Cases[] = {
      {"a[i+1] = a[i]", R"(
  %l = getelementptr [100 x i32], [100 x i32]* @a, i32 0, i32 %i
  %v = load i32, i32* %l
  %s = getelementptr [100 x i32], [100 x i32]* @a, i32 0, i32 %i1
  store i32 %v, i32* %s)",
       "{+..}max=1,min=1\n"},
      {"a[i] = a[i] + 1", R"(
  %l = getelementptr [100 x i32], [100 x i32]* @a, i32 0, i32 %i
  %v = load i32, i32* %l
  %w = add i32 %v, 1
  store i32 %w, i32* %l)",
       "{.=.}max=0,min=0\n"},
      {"a[2i+2] = a[2i]", R"(
  %l = getelementptr [100 x i32], [100 x i32]* @a, i32 0, i32 %i2
  %v = load i32, i32* %l
  %s = getelementptr [100 x i32], [100 x i32]* @a, i32 0, i32 %i2p2
  store i32 %v, i32* %s)",
       "{+..}max=2,min=2\n"},
      {"a[2i+1] = a[2i]", R"(
  %l = getelementptr [100 x i32], [100 x i32]* @a, i32 0, i32 %i2
  %v = load i32, i32* %l
  %s = getelementptr [100 x i32], [100 x i32]* @a, i32 0, i32 %i2p1
  store i32 %v, i32* %s)",
       IndependentSet},
      // Counting down, the written element is read one iteration later.
      {"a[99-i-1] = a[99-i]", R"(
  %l = getelementptr [100 x i32], [100 x i32]* @a, i32 0, i32 %down
  %v = load i32, i32* %l
  %s = getelementptr [100 x i32], [100 x i32]* @a, i32 0, i32 %down1
  store i32 %v, i32* %s)",
       "{+..}max=1,min=1\n"},
      {"load a[n]; store a[n]", R"(
  %l = getelementptr [100 x i32], [100 x i32]* @a, i32 0, i32 %n
  %v = load i32, i32* %l
  store i32 %i, i32* %l)",
       "{+=.}max=1,min=0\n"},
      {"store a[n]; load a[n]", R"(
  %l = getelementptr [100 x i32], [100 x i32]* @a, i32 0, i32 %n
  store i32 %i, i32* %l
  %v = load i32, i32* %l)",
       "{.=.}max=0,min=0\n"},
      {"two stores to a[n]", R"(
  %l = getelementptr [100 x i32], [100 x i32]* @a, i32 0, i32 %n
  store i32 %i, i32* %l
  store i32 %n, i32* %l)",
       IndependentSet},
      // a[n] and a[m] may be the same element.
      {"a[m] = a[n]", R"(
  %l = getelementptr [100 x i32], [100 x i32]* @a, i32 0, i32 %n
  %v = load i32, i32* %l
  %s = getelementptr [100 x i32], [100 x i32]* @a, i32 0, i32 %m
  store i32 %v, i32* %s)",
       UnknownSet},
      {"a[n+1] = a[n]", R"(
  %l = getelementptr [100 x i32], [100 x i32]* @a, i32 0, i32 %n
  %v = load i32, i32* %l
  %n1 = add i32 %n, 1
  %s = getelementptr [100 x i32], [100 x i32]* @a, i32 0, i32 %n1
  store i32 %v, i32* %s)",
       IndependentSet},
      {"a[i] = a[0] (constant address)", R"(
  %v = load i32, i32* getelementptr ([100 x i32], [100 x i32]* @a, i32 0, i32 0)
  %s = getelementptr [100 x i32], [100 x i32]* @a, i32 0, i32 %i
  store i32 %v, i32* %s)",
       UnknownSet},
      {"p[i+1] = p[i]", R"(
  %l = getelementptr i32, i32* %p, i32 %i
  %v = load i32, i32* %l
  %s = getelementptr i32, i32* %p, i32 %i1
  store i32 %v, i32* %s)",
       UnknownSet},
      // The same object through another base and element type.
      {"a viewed as i64 elements", R"(
  %l = getelementptr [100 x i32], [100 x i32]* @a, i32 0, i32 %i1
  %v = load i32, i32* %l
  %s = getelementptr [50 x i64], [50 x i64]* bitcast ([100 x i32]* @a to [50 x i64]*), i32 0, i32 %i
  store i64 0, i64* %s)",
       UnknownSet},
      {"b[i] = a[i]", R"(
  %l = getelementptr [100 x i32], [100 x i32]* @a, i32 0, i32 %i
  %v = load i32, i32* %l
  %s = getelementptr [100 x i32], [100 x i32]* @b, i32 0, i32 %i
  store i32 %v, i32* %s)",
       IndependentSet},
      {"only a call", R"(
  call void @touch(i32* %p))",
       UnknownSet},
      {"only a store", R"(
  store i32 %i, i32* %p)",
       IndependentSet},
      {"no memory", "", IndependentSet},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Name);
    LLVMContext Ctx;
    std::unique_ptr<Module> M = test::parseModule(Ctx, loopModule(C.Body));
    ASSERT_TRUE(M);
    Function &F = *M->getFunction("f");
    Analyses A(F);
    LoopDependenceAnalysis LDA(*A.LI.begin(), &A.SE, &A.AA, &A.DT, &A.LI);
    DependenceVectorSet *Vec = nullptr;
    bool Known = LDA.getLoopIterationVector(Vec);
    ASSERT_NE(Vec, nullptr);
    EXPECT_EQ(printed(*Vec), C.Vector);
    EXPECT_EQ(Known, Vec->getDirection() != UNKNOWN_DIRECTION);
    DependenceVectorSet *Again = nullptr;
    LDA.getLoopIterationVector(Again);
    EXPECT_EQ(Again, Vec);
  }
}

TEST(LoopDependenceAnalysisTest, PairKindsAndDistances) {
  LLVMContext Ctx;
  std::unique_ptr<Module> M = test::parseModule(Ctx, loopModule(R"(
  %l = getelementptr [100 x i32], [100 x i32]* @a, i32 0, i32 %i
  %v = load i32, i32* %l
  %s = getelementptr [100 x i32], [100 x i32]* @a, i32 0, i32 %i1
  store i32 %v, i32* %s
  %k = getelementptr [100 x i32], [100 x i32]* @a, i32 0, i32 %n
  %w = load i32, i32* %k
  store i32 %w, i32* %k)"));
  Function &F = *M->getFunction("f");
  Analyses A(F);
  const Loop *L = *A.LI.begin();
  LoopDependenceAnalysis LDA(L, &A.SE, &A.AA, &A.DT, &A.LI);
  auto *Load = findInst(F, "v");
  auto *Store = Load->getNextNode()->getNextNode();
  auto *P = LDA.calcDependencePair(Store, Load);
  EXPECT_EQ(P->Result, LoopDependenceAnalysis::Dependent);
  EXPECT_EQ(P->Kind, LoopDependenceAnalysis::NoneDep);
  ASSERT_EQ(P->Subscripts.size(), 1u);
  EXPECT_EQ(P->Subscripts[0].IterationLoop, L);
  EXPECT_EQ(P->Subscripts[0].Vector.distance, 1);
  EXPECT_EQ(LDA.calcDependencePair(Store, Load), P); // cached

  auto *InvLoad = findInst(F, "w");
  auto *InvStore = InvLoad->getNextNode();
  EXPECT_EQ(LDA.calcDependencePair(InvStore, InvLoad)->Kind,
            LoopDependenceAnalysis::AntiDep);
  EXPECT_EQ(LDA.calcDependencePair(InvLoad, InvStore)->Kind,
            LoopDependenceAnalysis::OutputDep);
  EXPECT_TRUE(LDA.depends(Store, InvLoad)); // a[i+1] may be a[n]
}

TEST(LoopDependenceAnalysisTest, ReferenceLimit) {
  auto body = [](unsigned Refs) {
    std::string Body =
        "\n  %l = getelementptr [100 x i32], [100 x i32]* @a, i32 0, i32 %i";
    for (unsigned K = 0; K != Refs; ++K)
      Body += "\n  store i32 " + std::to_string(K) + ", i32* %l";
    return Body;
  };
  for (auto [Refs, Vector] : {std::make_pair(10u, "{.=.}max=0,min=0\n"),
                              std::make_pair(11u, UnknownSet)}) {
    LLVMContext Ctx;
    std::unique_ptr<Module> M = test::parseModule(Ctx, loopModule(body(Refs)));
    Function &F = *M->getFunction("f");
    Analyses A(F);
    LoopDependenceAnalysis LDA(*A.LI.begin(), &A.SE, &A.AA, &A.DT, &A.LI);
    DependenceVectorSet *Vec = nullptr;
    LDA.getLoopIterationVector(Vec);
    EXPECT_EQ(printed(*Vec), Vector) << Refs << " references";
  }
}

} // namespace
