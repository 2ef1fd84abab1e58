//===- IVUtilsTest.cpp - Induction-variable utilities ---------------------===//

#include "FunctionAnalyses.h"
#include "ParsedIR.h"

#include "velmor/Transforms/Utils/IVUtils.h"

#include "llvm/Analysis/ScalarEvolutionExpressions.h"
#include "llvm/IR/Instructions.h"
#include "llvm/Transforms/Utils/ScalarEvolutionExpander.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::testing;

namespace {

const char *LoopIR = R"IR(
target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-n32"

define void @f(i32 %n, i32 %b, i32 %s, i8 %a, i32* %p, i1 %c0) {
entry:
  br label %header
header:
  %i = phi i32 [ 0, %entry ], [ %i.next, %latch ]
  %j = phi i32 [ 0, %entry ], [ %j.next, %latch ]
  %k = phi i8 [ %a, %entry ], [ %k.next, %latch ]
  %t = phi i32 [ %n, %entry ], [ %t.next, %latch ]
  %u = phi i32 [ %n, %entry ], [ %u.next, %latch ]
  %w = phi i32 [ 0, %entry ], [ %w.next, %latch ]
  %fp = phi float [ 0.0, %entry ], [ %fp.next, %latch ]
  %ii = add i32 %i, %i
  %ij = add i32 %i, %j
  %inv = mul i32 %n, %b
  %fi = fptosi float %fp to i32
  %kz = zext i8 %k to i32
  %az = zext i8 %a to i32
  %v = load i32, i32* %p
  %iv = add i32 %i, %v
  br i1 %c0, label %body, label %latch
body:
  br label %latch
latch:
  %q = phi i32 [ %i, %header ], [ %j, %body ]
  %qi = add i32 %q, 1
  %i.next = add i32 %i, 1
  %j.next = add i32 %j, 1
  %k.next = add i8 %k, 1
  %t.next = add i32 %t, 2
  %u.next = add i32 %u, -1
  %w.next = add i32 %w, %s
  %fp.next = fadd float %fp, 1.0
  %c = icmp slt i32 %i.next, %n
  br i1 %c, label %header, label %between
between:
  br label %other
other:
  %m = phi i32 [ 0, %between ], [ %m.next, %other ]
  %m.next = add i32 %m, 1
  %cm = icmp slt i32 %m.next, %n
  br i1 %cm, label %other, label %exit
exit:
  ret void
}
)IR";

class IVUtilsTest : public ::testing::Test {
protected:
  LLVMContext Ctx;
  std::unique_ptr<Module> M = test::parseModule(Ctx, LoopIR);
  Function &F = *M->getFunction("f");
  test::FunctionAnalyses A{F};
  Loop *L = A.LI.getLoopFor(findBlock(F, "header"));
  Loop *Other = A.LI.getLoopFor(findBlock(F, "other"));
  BasicBlock *Entry = &F.getEntryBlock();

  Value *value(StringRef Name) {
    if (Instruction *I = findInst(F, Name))
      return I;
    for (Argument &Arg : F.args())
      if (Arg.getName() == Name)
        return &Arg;
    return nullptr;
  }
  const SCEV *scev(StringRef Name) { return A.SE.getSCEV(value(Name)); }
  Instruction *beforeTerminator(BasicBlock *BB) {
    return BB->getTerminator()->getPrevNode();
  }
};

TEST_F(IVUtilsTest, EvolvingPHI) {
  struct {
    const char *Value;
    const char *PHI; // null: none
  } Cases[] = {
      {"inv", nullptr}, {"n", nullptr},  {"ij", nullptr}, {"ii", "i"},
      {"i", "i"},       {"qi", nullptr}, {"fi", nullptr}, {"iv", "i"},
      {"i.next", "i"},
  };
  for (const auto &C : Cases) {
    PHINode *PN = getEvolvingPHI(value(C.Value), L);
    EXPECT_EQ(PN, C.PHI ? value(C.PHI) : nullptr) << C.Value;
  }
  EXPECT_EQ(getEvolvingPHI(ConstantInt::get(Type::getInt32Ty(Ctx), 3), L),
            nullptr);

  // x(k+1) = x(k) + x(k), 40 levels deep: one walk per value.
  Instruction *X = cast<Instruction>(value("i"));
  for (unsigned K = 0; K != 40; ++K)
    X = BinaryOperator::CreateAdd(X, X, "x", cast<Instruction>(value("ii")));
  EXPECT_EQ(getEvolvingPHI(X, L), value("i"));
}

TEST_F(IVUtilsTest, StartAndStride) {
  const SCEV *Zero = A.SE.getZero(Type::getInt32Ty(Ctx));
  const SCEV *AddRec =
      A.SE.getAddRecExpr(scev("n"), scev("s"), L, SCEV::FlagAnyWrap);
  const SCEV *Start = Zero, *Stride = nullptr;
  ASSERT_TRUE(getSCEVStartAndStride(A.SE.getAddExpr(AddRec, scev("b")), L,
                                    Start, Stride, &A.SE));
  EXPECT_EQ(Start, A.SE.getAddExpr(scev("n"), scev("b")));
  EXPECT_EQ(Stride, scev("s"));

  const SCEV *OtherRec =
      A.SE.getAddRecExpr(scev("n"), scev("s"), Other, SCEV::FlagAnyWrap);
  const SCEV *ThreeOps = A.SE.getAddRecExpr(
      SmallVector<const SCEV *, 3>{scev("n"), scev("s"), scev("b")}, L,
      SCEV::FlagAnyWrap);
  const SCEV *Refused[] = {A.SE.getAddExpr(OtherRec, scev("b")), scev("iv"),
                           ThreeOps, scev("inv")};
  for (unsigned K = 0; K != std::size(Refused); ++K) {
    Start = Zero;
    EXPECT_FALSE(getSCEVStartAndStride(Refused[K], L, Start, Stride, &A.SE))
        << K;
  }
}

TEST_F(IVUtilsTest, TripCountValue) {
  size_t Before = Entry->size();
  EXPECT_EQ(getLoopTripCountValue(A.SE.getCouldNotCompute(), true, &A.LI,
                                  &A.SE, Entry),
            nullptr);
  EXPECT_EQ(Entry->size(), Before);

  Value *Count = getLoopTripCountValue(scev("n"), true, &A.LI, &A.SE, Entry);
  auto *Add = dyn_cast_or_null<BinaryOperator>(Count);
  ASSERT_NE(Add, nullptr);
  EXPECT_EQ(Add, beforeTerminator(Entry));
  EXPECT_EQ(Add->getOpcode(), Instruction::Add);
  EXPECT_EQ(A.SE.getSCEV(Add), A.SE.getAddExpr(scev("n"), A.SE.getOne(Add->getType())));
}

TEST_F(IVUtilsTest, AffinePhiNamesAndUpdates) {
  SCEVExpander Rewriter(A.SE, M->getDataLayout(), "test");
  Instruction *IncPt = L->getLoopLatch()->getTerminator();
  Type *I32 = Type::getInt32Ty(Ctx);

  PHINode *Up = InsertAffinePhi(A.SE.getZero(I32), A.SE.getOne(I32), IncPt, L,
                                Rewriter, "DT");
  EXPECT_EQ(Up->getName(), "iv.DT");
  auto *Inc = cast<BinaryOperator>(Up->getIncomingValueForBlock(L->getLoopLatch()));
  EXPECT_EQ(Inc->getName(), "iv.DT.inc");
  EXPECT_EQ(Inc->getOpcode(), Instruction::Add);

  const SCEV *MinusFourX =
      A.SE.getMulExpr(A.SE.getConstant(I32, -4, true), scev("s"));
  PHINode *Down = InsertAffinePhi(scev("n"), MinusFourX, IncPt, L, Rewriter, "DT");
  auto *Dec = cast<BinaryOperator>(Down->getIncomingValueForBlock(L->getLoopLatch()));
  EXPECT_EQ(Dec->getName(), "iv.DT.dec");
  EXPECT_EQ(Dec->getOpcode(), Instruction::Sub);
  EXPECT_EQ(A.SE.getSCEV(Dec->getOperand(1)),
            A.SE.getMulExpr(A.SE.getConstant(I32, 4), scev("s")));

  PHINode *MinusOne = InsertAffinePhi(A.SE.getZero(I32),
                                      A.SE.getConstant(I32, -1, true), IncPt,
                                      L, Rewriter, "DT");
  auto *Inc2 =
      cast<BinaryOperator>(MinusOne->getIncomingValueForBlock(L->getLoopLatch()));
  EXPECT_EQ(Inc2->getOpcode(), Instruction::Add);
  EXPECT_TRUE(cast<ConstantInt>(Inc2->getOperand(1))->isMinusOne());
  EXPECT_TRUE(Inc2->getName().startswith("iv.DT") &&
              Inc2->getName().contains(".inc"));
}

TEST_F(IVUtilsTest, SafeIteratingCondition) {
  ICmpInst *Cmp = getConditionForSafeIterating(
      cast<Instruction>(value("i")), value("n"), L, A.LI, A.SE, true);
  ASSERT_NE(Cmp, nullptr);
  EXPECT_EQ(Cmp->getName(), "safecheck");
  EXPECT_EQ(Cmp->getPredicate(), ICmpInst::ICMP_SLE);
  EXPECT_TRUE(cast<ConstantInt>(Cmp->getOperand(0))->isZero());
  EXPECT_EQ(Cmp->getOperand(1), value("n"));
  EXPECT_EQ(Cmp->getParent(), Entry);

  Cmp = getConditionForSafeIterating(cast<Instruction>(value("kz")),
                                     value("n"), L, A.LI, A.SE, false);
  ASSERT_NE(Cmp, nullptr);
  EXPECT_EQ(Cmp->getPredicate(), ICmpInst::ICMP_ULE);
  auto *Ext = dyn_cast<ZExtInst>(Cmp->getOperand(0));
  ASSERT_NE(Ext, nullptr);
  EXPECT_EQ(Ext->getName(), "k.in");
  EXPECT_EQ(Ext->getOperand(0), value("a"));

  for (const char *Refused : {"t", "u", "w", "az"})
    EXPECT_EQ(getConditionForSafeIterating(cast<Instruction>(value(Refused)),
                                           value("n"), L, A.LI, A.SE, true),
              nullptr)
        << Refused;
  EXPECT_EQ(getConditionForSafeIterating(cast<Instruction>(value("i")),
                                         nullptr, L, A.LI, A.SE, true),
            nullptr);
}

} // namespace
