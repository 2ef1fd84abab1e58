//===- ScalarEvolutionAdditionsTest.cpp - Queries on top of SCEV ----------===//

#include "ErrorText.h"
#include "FunctionAnalyses.h"
#include "ParsedIR.h"

#include "velmor/Analysis/ScalarEvolutionAdditions.h"
#include "velmor/Support/VelmorOptions.h"

#include "llvm/Analysis/ScalarEvolution.h"
#include "llvm/Analysis/ScalarEvolutionExpressions.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::test;
using namespace velmor::testing;

namespace {

const char *LoopIR = R"IR(
@tab = constant [4 x i32] [i32 1, i32 2, i32 3, i32 0]

; Canonical induction variable; the header exits after 100 iterations and
; the latch when %i.next reaches 20.
define void @two_exits(i32 %a, i32 %b) {
entry:
  br label %header
header:
  %i = phi i32 [ 0, %entry ], [ %i.next, %latch ]
  %c1 = icmp slt i32 %i, 100
  br i1 %c1, label %body, label %exit
body:
  %i.next = add i32 %i, 1
  br label %latch
latch:
  %c2 = icmp eq i32 %i.next, 20
  br i1 %c2, label %exit, label %header
exit:
  ret void
}

; No canonical induction variable (starts at 1); the middle exit neither
; branches to nor leaves from the header.
define void @middle_exit(i32 %n) {
entry:
  br label %header
header:
  %i = phi i32 [ 1, %entry ], [ %i.next, %latch ]
  %i.next = add i32 %i, 1
  br label %body
body:
  %c1 = icmp eq i32 %i, %n
  br i1 %c1, label %exit, label %latch
latch:
  %c2 = icmp ult i32 %i.next, 50
  br i1 %c2, label %header, label %exit
exit:
  ret void
}

; The exit compares a load from a constant table with a constant.
define void @table(i32 %x) {
entry:
  br label %header
header:
  %i = phi i32 [ 0, %entry ], [ %i.next, %header ]
  %p = getelementptr [4 x i32], [4 x i32]* @tab, i32 0, i32 %i
  %v = load i32, i32* %p
  %i.next = add i32 %i, 1
  %c = icmp ne i32 %v, 0
  br i1 %c, label %header, label %exit
exit:
  ret void
}
)IR";

using Analyses = FunctionAnalyses;

/// Restores the 64-bit rejection flags and the limit options at the end of
/// a test.
class ScalarEvolutionAdditionsTest : public ::testing::Test {
protected:
  LLVMContext Ctx;
  std::unique_ptr<Module> M = test::parseModule(Ctx, LoopIR);

  void TearDown() override {
    RejectI64 = RejectI64Bo = false;
    setOption("scalar-evolution-max-expandable-addrec-length", "15");
    setOption("scalar-evolution-max-expandable-recursive-call", "35");
    setOption("scalar-evolution-const-copy", "false");
  }

  static const SCEV *addRec(Analyses &A, Type *Ty, unsigned NumOps) {
    SmallVector<const SCEV *, 8> Ops;
    for (unsigned I = 0; I != NumOps; ++I)
      Ops.push_back(A.SE.getConstant(Ty, I + 1));
    return A.SE.getAddRecExpr(Ops, A.loop(), SCEV::FlagAnyWrap);
  }

  /// umax(u, smax(u, umax(u, ...))) with \p Levels nested maxima around the
  /// constant 7: the constant lies \p Levels levels below the top.
  static const SCEV *nestedMax(Analyses &A, Function &F, unsigned Levels) {
    const SCEV *U = A.SE.getSCEV(F.getArg(0));
    const SCEV *S = A.SE.getConstant(U->getType(), 7);
    for (unsigned I = 0; I != Levels; ++I)
      S = I % 2 ? A.SE.getSMaxExpr(U, S) : A.SE.getUMaxExpr(U, S);
    return S;
  }
};

TEST_F(ScalarEvolutionAdditionsTest, ExpandabilityByLengthWidthAndRejection) {
  Function &Canon = *M->getFunction("two_exits");
  Function &NoCanon = *M->getFunction("middle_exit");
  Analyses A(Canon), B(NoCanon);
  Type *I16 = Type::getInt16Ty(Ctx), *I32 = Type::getInt32Ty(Ctx),
       *I64 = Type::getInt64Ty(Ctx);
  struct Case {
    bool Reject;
    Analyses *In;
    Type *Ty;
    unsigned NumOps;
    bool Expandable;
  } Cases[] = {
      {false, &B, I32, 3, true},   // no canonical IV needed
      {true, &A, I32, 3, false},   // order 2 needs 64 bits
      {true, &A, I16, 2, true},    // canonical IV
      {true, &B, I16, 2, false},   // no canonical IV
      {true, &A, I16, 14, true},   // order 13 fits 32 bits
      {false, &A, I64, 2, false},  // 64 bits never
      {true, &A, I64, 2, false},
      {false, &A, I32, 14, true},
      {false, &A, I32, 15, false}, // length limit 15
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(::testing::Message() << C.NumOps << " ops, reject "
                                      << C.Reject << ", "
                                      << C.Ty->getIntegerBitWidth() << " bits");
    RejectI64 = C.Reject;
    EXPECT_EQ(isExpandable(C.In->SE, addRec(*C.In, C.Ty, C.NumOps)),
              C.Expandable);
  }
  RejectI64 = false;
  RejectI64Bo = true; // either flag rejects
  EXPECT_FALSE(isExpandable(A.SE, addRec(A, I32, 3)));
  RejectI64Bo = false;

  setOption("scalar-evolution-max-expandable-addrec-length", "100");
  EXPECT_TRUE(isExpandable(A.SE, addRec(A, I32, 49)));
  EXPECT_FALSE(isExpandable(A.SE, addRec(A, I32, 50)));
}

TEST_F(ScalarEvolutionAdditionsTest, ExpandabilityDepthLimit) {
  Function &F = *M->getFunction("two_exits");
  Analyses A(F);
  EXPECT_TRUE(isExpandable(A.SE, A.SE.getConstant(APInt(32, 3))));
  EXPECT_TRUE(isExpandable(A.SE, nestedMax(A, F, 34)));
  EXPECT_FALSE(isExpandable(A.SE, nestedMax(A, F, 35)));

  // An affine recurrence starting at zero is examined on its step only; one
  // of three operands on its start only.
  const SCEV *Zero = A.SE.getConstant(APInt(32, 0));
  const SCEV *One = A.SE.getConstant(APInt(32, 1));
  const SCEV *Deep = nestedMax(A, F, 40);
  using Ops = SmallVector<const SCEV *, 3>;
  EXPECT_TRUE(isExpandable(
      A.SE, A.SE.getAddRecExpr(Zero, One, A.loop(), SCEV::FlagAnyWrap), 33));
  EXPECT_FALSE(isExpandable(
      A.SE, A.SE.getAddRecExpr(Zero, One, A.loop(), SCEV::FlagAnyWrap), 34));
  EXPECT_FALSE(isExpandable(
      A.SE, A.SE.getAddRecExpr(Zero, Deep, A.loop(), SCEV::FlagAnyWrap)));
  EXPECT_TRUE(isExpandable(
      A.SE, A.SE.getAddRecExpr(Ops({Zero, One, Deep}), A.loop(),
                               SCEV::FlagAnyWrap)));
  EXPECT_FALSE(isExpandable(
      A.SE, A.SE.getAddRecExpr(Ops({Deep, One, One}), A.loop(),
                               SCEV::FlagAnyWrap)));
}

// x(k+1) = umax(a(k) + x(k), b(k) + x(k)) shares x(k) between two operands:
// 40 levels are 2^40 paths, which only a memoised walk finishes.
TEST_F(ScalarEvolutionAdditionsTest, SharedChainIsWalkedOnce) {
  Function &F = *M->getFunction("two_exits");
  Analyses A(F);
  const SCEV *X = A.SE.getSCEV(F.getArg(0));
  const SCEV *Y = A.SE.getSCEV(F.getArg(1));
  const SCEV *Chain[41] = {X};
  for (unsigned K = 0; K != 40; ++K) {
    const SCEV *L = A.SE.getAddExpr(A.SE.getConstant(APInt(32, 2 * K + 1)),
                                    Chain[K]);
    const SCEV *R = A.SE.getAddExpr(Y, Chain[K]);
    Chain[K + 1] = A.SE.getUMaxExpr(L, R);
  }
  EXPECT_TRUE(isExpandable(A.SE, Chain[10]));
  EXPECT_FALSE(isExpandable(A.SE, Chain[40])); // deeper than 35
  setOption("scalar-evolution-max-expandable-recursive-call", "1000");
  EXPECT_TRUE(isExpandable(A.SE, Chain[40]));
}

TEST_F(ScalarEvolutionAdditionsTest, EvaluationOrderAndWidthLimits) {
  Analyses A(*M->getFunction("two_exits"));
  Type *I8 = Type::getInt8Ty(Ctx), *I16 = Type::getInt16Ty(Ctx),
       *I32 = Type::getInt32Ty(Ctx);
  const SCEV *It = A.SE.getSCEV(M->getFunction("two_exits")->getArg(0));
  struct Case {
    bool Reject;
    Type *Ty;
    unsigned NumOps;
    bool Computable;
  } Cases[] = {
      {true, I16, 21, false}, // order 20: 16 + 18 needs 64 bits
      {false, I16, 21, true},
      {true, I16, 20, true},  // order 19: 16 + 16 fits 32 bits
      {false, I16, 20, true},
      {false, I8, 50, true},  // order 49: within the order limit
      {false, I8, 51, false}, // order 50
      {false, I32, 2, true},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(::testing::Message()
                 << C.NumOps << " ops, reject " << C.Reject << ", " << C.Ty->getIntegerBitWidth() << " bits");
    RejectI64 = C.Reject;
    const auto *AR = cast<SCEVAddRecExpr>(addRec(A, C.Ty, C.NumOps));
    const SCEV *V = evaluateAtIteration(
        AR, A.SE.getTruncateOrZeroExtend(It, C.Ty), A.SE);
    EXPECT_EQ(!isa<SCEVCouldNotCompute>(V), C.Computable);
  }

  // The dry run allows 32 bits whatever the rejection options say.
  RejectI64 = false;
  for (auto [Ty, NumOps, Computable] :
       {std::make_tuple(I16, 14u, true), std::make_tuple(I16, 20u, true),
        std::make_tuple(I16, 21u, false), std::make_tuple(I32, 3u, false),
        std::make_tuple(I32, 2u, true), std::make_tuple(I8, 51u, false)}) {
    const auto *AR = cast<SCEVAddRecExpr>(addRec(A, Ty, NumOps));
    const SCEV *V = evaluateLoopCount(AR, It, A.SE);
    EXPECT_EQ(V, Computable ? AR->getStart() : A.SE.getCouldNotCompute())
        << NumOps << " ops of " << Ty->getIntegerBitWidth() << " bits";
  }
}

TEST_F(ScalarEvolutionAdditionsTest, EvaluationValues) {
  Analyses A(*M->getFunction("two_exits"));
  auto Const = [&](unsigned Bits, uint64_t V) {
    return A.SE.getConstant(APInt(Bits, V));
  };
  struct Case {
    unsigned Bits;
    std::vector<uint64_t> Ops;
    uint64_t It, Value;
  } Cases[] = {
      {32, {1, 2, 3}, 5, 1 + 2 * 5 + 3 * 10},
      {8, {0, 0, 0, 1}, 10, 120},         // C(10,3)
      {8, {0, 0, 0, 1}, 20, 1140 % 256},  // C(20,3) modulo 2^8
      {16, {0, 0, 0, 0, 0, 0, 1}, 30, 593775 % 65536}, // C(30,6)
      {32, {7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 3, 7},   // C(3,10) = 0
  };
  for (const Case &C : Cases) {
    SmallVector<const SCEV *, 8> Ops;
    for (uint64_t Op : C.Ops)
      Ops.push_back(Const(C.Bits, Op));
    const auto *AR = cast<SCEVAddRecExpr>(
        A.SE.getAddRecExpr(Ops, A.loop(), SCEV::FlagAnyWrap));
    const auto *V = dyn_cast<SCEVConstant>(
        evaluateAtIteration(AR, Const(C.Bits, C.It), A.SE));
    ASSERT_NE(V, nullptr) << C.Bits << "-bit at " << C.It;
    EXPECT_EQ(V->getAPInt().getZExtValue(), C.Value)
        << C.Bits << "-bit at " << C.It;
  }
}

TEST_F(ScalarEvolutionAdditionsTest, OneCountSharedByTwoExits) {
  Function &F = *M->getFunction("two_exits");
  Analyses A(F);
  Loop *L = A.loop();
  BasicBlock *Header = findBlock(F, "header"), *Latch = findBlock(F, "latch");
  const SCEV *FromHeader = getBackedgeTakenCountFromExit(A.SE, L, Header);
  ASSERT_TRUE(isa<SCEVConstant>(FromHeader));
  EXPECT_EQ(cast<SCEVConstant>(FromHeader)->getAPInt(), 100u);
  EXPECT_EQ(getIterationCount(A.SE, L), FromHeader);
  EXPECT_EQ(getBackedgeTakenCountFromExit(A.SE, L, Latch), FromHeader);

  clearCache(A.SE, F);
  const SCEV *FromLatch = getBackedgeTakenCountFromExit(A.SE, L, Latch);
  ASSERT_TRUE(isa<SCEVConstant>(FromLatch));
  EXPECT_EQ(cast<SCEVConstant>(FromLatch)->getAPInt(), 19u);
  EXPECT_EQ(getIterationCount(A.SE, L), FromLatch);
}

TEST_F(ScalarEvolutionAdditionsTest, ExitAwayFromTheHeaderHasNoCount) {
  Function &F = *M->getFunction("middle_exit");
  Analyses A(F);
  Loop *L = A.loop();
  EXPECT_TRUE(isa<SCEVCouldNotCompute>(
      getBackedgeTakenCountFromExit(A.SE, L, findBlock(F, "body"))));
  // Cached for the loop: the latch's count is not computed.
  EXPECT_TRUE(isa<SCEVCouldNotCompute>(
      getBackedgeTakenCountFromExit(A.SE, L, findBlock(F, "latch"))));
  EXPECT_TRUE(isa<SCEVCouldNotCompute>(getIterationCount(A.SE, L)));
  clearCache(A.SE, F);
  EXPECT_FALSE(isa<SCEVCouldNotCompute>(
      getBackedgeTakenCountFromExit(A.SE, L, findBlock(F, "latch"))));
}

TEST_F(ScalarEvolutionAdditionsTest, LoadCompareCountOnlyWithConstCopy) {
  Function &F = *M->getFunction("table");
  {
    Analyses A(F);
    EXPECT_TRUE(isa<SCEVCouldNotCompute>(getIterationCount(A.SE, A.loop())));
  }
  setOption("scalar-evolution-const-copy", "true");
  Analyses A(F);
  const SCEV *Count = getIterationCount(A.SE, A.loop());
  ASSERT_TRUE(isa<SCEVConstant>(Count));
  EXPECT_EQ(cast<SCEVConstant>(Count)->getAPInt(), 3u);
}

TEST_F(ScalarEvolutionAdditionsTest, RecordedExpressions) {
  Function &F = *M->getFunction("two_exits");
  Analyses A(F);
  Instruction *Next = findInst(F, "i.next");
  const SCEV *Seven = A.SE.getConstant(APInt(32, 7));
  EXPECT_FALSE(hasSCEV(A.SE, Next));
  setSCEV(A.SE, Next, Seven);
  EXPECT_TRUE(hasSCEV(A.SE, Next));
  EXPECT_EQ(getSCEV(A.SE, Next), Seven);
  forgetValue(A.SE, Next);
  EXPECT_FALSE(hasSCEV(A.SE, Next));
  EXPECT_TRUE(isa<SCEVAddRecExpr>(getSCEV(A.SE, Next)));

  setSCEV(A.SE, Next, Seven);
  clearCache(A.SE, F);
  EXPECT_FALSE(hasSCEV(A.SE, Next));
  EXPECT_EQ(Seven, A.SE.getConstant(APInt(32, 7))); // still valid
}

TEST(ScalarEvolutionAdditionsDeathTest, RecordingTwiceIsAnInternalError) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(runWithErrorText([] {
                LLVMContext Ctx;
                auto M = test::parseModule(Ctx, LoopIR);
                Function &F = *M->getFunction("two_exits");
                Analyses A(F);
                Instruction *I = findInst(F, "i.next");
                setSCEV(A.SE, I, A.SE.getConstant(APInt(32, 1)));
                setSCEV(A.SE, I, A.SE.getConstant(APInt(32, 2)));
              }),
              ::testing::ExitedWithCode(6),
              internalErrorPattern("This entry already existed!"));
}

} // namespace
