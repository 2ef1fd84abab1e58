//===- IterationCountEvaluatorTest.cpp - Iteration counts as IR -----------===//
//
// Each case is a loop over one induction variable whose exit compare the
// evaluator reads; the count and precondition it leaves in the preheader
// are compared as expressions over the arguments %n and %m, and run in the
// interpreter against the number of iterations the loop really makes.
//
//===----------------------------------------------------------------------===//

#include "FunctionAnalyses.h"
#include "ParsedIR.h"

#include "velmor/Support/VelmorOptions.h"
#include "velmor/Transforms/Utils/IterationCountEvaluator.h"

#include "llvm/ExecutionEngine/ExecutionEngine.h"
#include "llvm/ExecutionEngine/GenericValue.h"
#include "llvm/ExecutionEngine/Interpreter.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/IRBuilder.h"
#include "llvm/IR/Verifier.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::testing;

namespace {

/// A loop over %i from Start by Step. With \p InLatch the exit compare
/// tests %i.next in the latch (a rotated loop), otherwise %i in the header.
std::string loopIR(StringRef Ty, StringRef Start, StringRef Step,
                   StringRef Compare, bool InLatch) {
  std::string S = "define void @f(" + Ty.str() + " %n, " + Ty.str() +
                  " %m, i32 %n32, i32 %s) {\nentry:\n  br label %header\n";
  if (InLatch)
    return S + "header:\n  %i = phi " + Ty.str() + " [ " + Start.str() +
           ", %entry ], [ %i.next, %header ]\n  %i.next = add " + Ty.str() +
           " %i, " + Step.str() + "\n" + Compare.str() +
           "\n  br i1 %c, label %header, label %exit\nexit:\n  ret void\n}\n";
  return S + "header:\n  %i = phi " + Ty.str() + " [ " + Start.str() +
         ", %entry ], [ %i.next, %latch ]\n" + Compare.str() +
         "\n  br i1 %c, label %latch, label %exit\nlatch:\n  %i.next = add " +
         Ty.str() + " %i, " + Step.str() +
         "\n  br label %header\nexit:\n  ret void\n}\n";
}

/// \p V as an expression: arguments by name, constants by value,
/// instructions as opcode(operands).
std::string expr(const Value *V) {
  if (!V)
    return "null";
  if (const auto *C = dyn_cast<ConstantInt>(V))
    return std::to_string(C->getSExtValue());
  const auto *I = dyn_cast<Instruction>(V);
  if (!I)
    return V->getName().str();
  std::string S = I->getOpcodeName();
  if (const auto *Cmp = dyn_cast<ICmpInst>(I))
    S += std::string(" ") + ICmpInst::getPredicateName(Cmp->getPredicate()).str();
  S += "(";
  for (unsigned K = 0; K != I->getNumOperands(); ++K)
    S += (K ? "," : "") + expr(I->getOperand(K));
  return S + ")";
}

struct Case {
  const char *Name;
  std::string IR;
  bool AddOne, UseSE, OmitEntryTest;
  const char *Count;        // null: evaluation fails
  const char *Precondition; // "null": none
};

TEST(IterationCountEvaluatorTest, CountsAndPreconditions) {
  const std::string SLT = "  %c = icmp slt i32 %i, %n";
  const Case Cases[] = {
      {"i = 0; i < n; i++", loopIR("i32", "0", "1", SLT, false), false, false,
       false, "n", "icmp slt(0,n)"},
      {"scalar evolution", loopIR("i32", "0", "1", SLT, false), false, true,
       false, nullptr, "null"}, // checked below
      {"no entry test", loopIR("i32", "0", "1", SLT, false), false, false,
       true, "n", "null"},
      {"rotated, i + 1 < n", loopIR("i32", "0", "1",
                                    "  %c = icmp slt i32 %i.next, %n", true),
       true, false, false, "n", "icmp slt(1,n)"},
      {"stride 4", loopIR("i32", "0", "4", SLT, false), false, false, false,
       "add(lshr(add(n,-1),2),1)",
       "and(icmp slt(0,n),icmp sgt(add(n,3),n))"},
      {"stride 3", loopIR("i32", "0", "3", SLT, false), false, false, false,
       nullptr, ""},
      {"stride 2, ne", loopIR("i32", "0", "2", "  %c = icmp ne i32 %i, %n",
                              false),
       false, false, false, nullptr, ""},
      {"i = n; i > 0; i--", loopIR("i32", "%n", "-1",
                                   "  %c = icmp sgt i32 %i, 0", false),
       false, false, false, "n", "icmp sgt(n,0)"},
      {"i = m; i <= n; i++", loopIR("i32", "%m", "1",
                                    "  %c = icmp ule i32 %i, %n", false),
       false, false, false, "add(add(n,sub(0,m)),1)",
       "and(icmp ule(m,n),icmp ugt(add(n,1),n))"},
      {"eq exit", loopIR("i32", "0", "1", "  %c = icmp eq i32 %i, %n", false),
       false, false, false, nullptr, ""},
      {"bound in the loop", loopIR("i32", "0", "1",
                                   "  %b = add i32 %n, %i\n"
                                   "  %c = icmp slt i32 %i, %b",
                                   false),
       false, false, false, nullptr, ""},
      {"variable stride", loopIR("i32", "0", "%s", SLT, false), false, false,
       false, nullptr, ""},
      {"zext i8 < 200", loopIR("i8", "0", "1",
                              "  %z = zext i8 %i to i32\n"
                              "  %c = icmp slt i32 %z, 200",
                              false),
       false, false, false, "-56", "null"},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Name);
    LLVMContext Ctx;
    std::unique_ptr<Module> M = test::parseModule(Ctx, C.IR);
    ASSERT_TRUE(M);
    Function &F = *M->getFunction("f");
    test::FunctionAnalyses A(F);
    auto *Cond = cast<ICmpInst>(findInst(F, "c"));
    auto *Br = cast<BranchInst>(Cond->getParent()->getTerminator());
    IterationCountEvaluator Eval(A.loop(), Cond, Br, C.AddOne, &A.LI, &A.SE);
    bool Done = Eval.evaluateIterationCount(C.UseSE, C.OmitEntryTest);
    if (C.UseSE) {
      ASSERT_TRUE(Done);
      EXPECT_EQ(A.SE.getSCEV(Eval.getIterationCount()),
                A.SE.getAddExpr(A.SE.getSMaxExpr(A.SE.getSCEV(F.getArg(0)),
                                                 A.SE.getZero(Cond->getOperand(0)->getType())),
                                A.SE.getZero(Cond->getOperand(0)->getType())));
      continue;
    }
    if (!C.Count) {
      EXPECT_FALSE(Done);
      EXPECT_EQ(F.getEntryBlock().size(), 1u) << "left in the preheader";
      continue;
    }
    ASSERT_TRUE(Done);
    Value *Count = Eval.getIterationCount();
    EXPECT_EQ(expr(Count), C.Count);
    EXPECT_EQ(expr(Eval.getPrecondition()), C.Precondition);
    if (auto *I = dyn_cast_or_null<Instruction>(Eval.getPrecondition()))
      EXPECT_EQ(I->getName().substr(0, 7), "precond");
    // Only the count and the precondition remain in the preheader.
    for (Instruction &I : F.getEntryBlock())
      if (!I.isTerminator() && &I != Count && &I != Eval.getPrecondition())
        EXPECT_FALSE(I.use_empty()) << expr(&I);
  }
}

/// The loop `for (i = s; i Pred n; i += Step)` over iN as @f(n, s). With
/// \p Counted the loop is @loop(n, s) instead: it returns how many times
/// its body ran, or -1 once that reaches \p Cap.
std::string runnableLoopIR(unsigned Bits, StringRef Pred, int Step,
                           bool Counted, uint64_t Cap) {
  std::string Ty = "i" + std::to_string(Bits);
  std::string S = "define i64 @" + std::string(Counted ? "loop" : "f") +
                  "(" + Ty + " %n, " + Ty + " %s) {\nentry:\n" +
                  "  br label %header\nheader:\n  %i = phi " + Ty +
                  " [ %s, %entry ], [ %i.next, %latch ]\n  %k = phi i64 " +
                  "[ 0, %entry ], [ %k.next, %latch ]\n  %c = icmp " +
                  Pred.str() + " " + Ty + " %i, %n\n" +
                  "  br i1 %c, label %latch, label %exit\nlatch:\n" +
                  "  %k.next = add i64 %k, 1\n  %i.next = add " + Ty +
                  " %i, " + std::to_string(Step) + "\n";
  if (Counted)
    return S + "  %capped = icmp eq i64 %k.next, " + std::to_string(Cap) +
           "\n  br i1 %capped, label %over, label %header\nover:\n" +
           "  ret i64 -1\nexit:\n  ret i64 %k\n}\n";
  return S + "  br label %header\nexit:\n  ret i64 %k\n}\n";
}

/// Lets @f return, before its loop, the evaluator's count (zero-extended,
/// low 32 bits) and precondition (bit 32, set when there is none).
void returnCountAndPrecondition(Function &F, Value *Count, Value *Precond) {
  BasicBlock &Entry = F.getEntryBlock();
  BasicBlock *Header = Entry.getSingleSuccessor();
  BasicBlock *Done = BasicBlock::Create(F.getContext(), "done", &F);
  IRBuilder<> B(Entry.getTerminator());
  Value *Packed = B.CreateZExt(Count, B.getInt64Ty());
  Value *Holds = Precond ? B.CreateZExt(Precond, B.getInt64Ty())
                         : static_cast<Value *>(B.getInt64(1));
  Packed = B.CreateOr(Packed, B.CreateShl(Holds, 32));
  // The loop stays reachable in form so that @f remains valid IR.
  B.CreateCondBr(B.getTrue(), Done, Header);
  Entry.getTerminator()->eraseFromParent();
  ReturnInst::Create(F.getContext(), Packed, Done);
}

TEST(IterationCountEvaluatorTest, CountsMatchRunLoops) {
  LLVMLinkInInterpreter();
  const std::vector<int64_t> Values[] = {
      {0, 1, 2, 3, 126, 127, 128, 129, 253, 254, 255},
      {0, 1, 2, 5, 32766, 32767, 32768, 65533, 65534, 65535},
      {0, 1, 2, 5, 100, 0x7fffffff, 0x80000000, 0xfffffffe, 0xffffffff}};
  const char *UpPreds[] = {"ult", "ule", "slt", "sle"};
  const char *DownPreds[] = {"ugt", "uge", "sgt", "sge"};
  for (unsigned TypeIdx = 0; TypeIdx != 3; ++TypeIdx) {
    unsigned Bits = 8u << TypeIdx;
    // Above every count of an 8- or 16-bit counter; 32-bit loops that run
    // longer stop at the cap.
    uint64_t Cap = Bits == 32 ? 1025 : (1u << Bits) + 1;
    for (int Stride : {1, 2, 4, -1, -2, -4}) {
      for (const char *Pred : Stride > 0 ? UpPreds : DownPreds) {
        std::string IR = runnableLoopIR(Bits, Pred, Stride, false, Cap) +
                         runnableLoopIR(Bits, Pred, Stride, true, Cap);
        SCOPED_TRACE(IR);
        LLVMContext Ctx;
        std::unique_ptr<Module> M = test::parseModule(Ctx, IR);
        ASSERT_TRUE(M);
        Function &F = *M->getFunction("f");
        {
          test::FunctionAnalyses A(F);
          auto *Cond = cast<ICmpInst>(findInst(F, "c"));
          IterationCountEvaluator Eval(A.loop(), Cond,
                                       cast<BranchInst>(Cond->getNextNode()),
                                       false, &A.LI, &A.SE);
          ASSERT_TRUE(Eval.evaluateIterationCount(false, false));
          Value *Count = Eval.getIterationCount();
          returnCountAndPrecondition(F, Count, Eval.getPrecondition());
        }
        ASSERT_FALSE(verifyModule(*M, &errs()));
        std::string Evaluated = printed(F);
        std::unique_ptr<ExecutionEngine> EE(
            EngineBuilder(std::move(M))
                .setEngineKind(EngineKind::Interpreter)
                .create());
        ASSERT_TRUE(EE);
        Function *Loop = EE->FindFunctionNamed("loop");
        Function *Eval = EE->FindFunctionNamed("f");
        for (int64_t N : Values[TypeIdx]) {
          for (int64_t S : Values[TypeIdx]) {
            std::vector<GenericValue> Args(2);
            Args[0].IntVal = APInt(Bits, N);
            Args[1].IntVal = APInt(Bits, S);
            uint64_t Packed = EE->runFunction(Eval, Args).IntVal.getZExtValue();
            if (!(Packed >> 32))
              continue;
            uint64_t Count = Packed & 0xffffffff;
            int64_t Runs = EE->runFunction(Loop, Args).IntVal.getSExtValue();
            SCOPED_TRACE(Evaluated);
            if (Runs < 0)
              EXPECT_GE(Count, Cap) << "n = " << N << ", s = " << S;
            else
              EXPECT_EQ(Count, static_cast<uint64_t>(Runs))
                  << "n = " << N << ", s = " << S;
          }
        }
      }
    }
  }
}

TEST(IterationCountEvaluatorTest, StrideFourNamesAndNarrowCompare) {
  LLVMContext Ctx;
  auto M = test::parseModule(
      Ctx, loopIR("i32", "0", "4", "  %c = icmp slt i32 %i, %n", false));
  Function &F = *M->getFunction("f");
  test::FunctionAnalyses A(F);
  auto *Cond = cast<ICmpInst>(findInst(F, "c"));
  IterationCountEvaluator Eval(A.loop(), Cond,
                               cast<BranchInst>(Cond->getNextNode()), false,
                               &A.LI, &A.SE);
  ASSERT_TRUE(Eval.evaluateIterationCount(false, false));
  auto *Count = cast<Instruction>(Eval.getIterationCount());
  EXPECT_TRUE(Count->getName().startswith("icnt"));
  EXPECT_TRUE(cast<Instruction>(Count->getOperand(0))->getName().startswith("icnt"));

  // A zero-extended 8-bit counter against 200: the compare becomes
  // unsigned; under 64-bit rejection the 8-bit count is refused.
  for (bool Reject : {false, true}) {
    LLVMContext Ctx8;
    auto M8 = test::parseModule(Ctx8, loopIR("i8", "0", "1",
                                             "  %z = zext i8 %i to i32\n"
                                             "  %c = icmp slt i32 %z, 200",
                                             false));
    Function &F8 = *M8->getFunction("f");
    test::FunctionAnalyses A8(F8);
    auto *Cond8 = cast<ICmpInst>(findInst(F8, "c"));
    RejectI64 = Reject;
    IterationCountEvaluator Eval8(A8.loop(), Cond8,
                                  cast<BranchInst>(Cond8->getNextNode()),
                                  false, &A8.LI, &A8.SE);
    bool Done = Eval8.evaluateIterationCount(false, false);
    RejectI64 = false;
    EXPECT_EQ(Cond8->getPredicate(), ICmpInst::ICMP_ULT);
    EXPECT_EQ(Done, !Reject);
    if (Done) {
      EXPECT_TRUE(Eval8.getIterationCount()->getType()->isIntegerTy(8));
    }
  }
}

TEST(IterationCountEvaluatorTest, DisabledEvaluatorLeavesScalarEvolution) {
  setOption("disable-using-iteration-count-eval", "true");
  LLVMContext Ctx;
  auto M = test::parseModule(
      Ctx, loopIR("i32", "0", "1", "  %c = icmp slt i32 %i, %n", false));
  Function &F = *M->getFunction("f");
  test::FunctionAnalyses A(F);
  auto *Cond = cast<ICmpInst>(findInst(F, "c"));
  IterationCountEvaluator Eval(A.loop(), Cond,
                               cast<BranchInst>(Cond->getNextNode()), false,
                               &A.LI, &A.SE);
  EXPECT_FALSE(Eval.evaluateIterationCount(false, false));
  EXPECT_TRUE(Eval.evaluateIterationCount(true, false));
  setOption("disable-using-iteration-count-eval", "false");
}

TEST(IterationCountEvaluatorTest, LogBase2ForStride) {
  LLVMContext Ctx;
  auto *I64 = Type::getInt64Ty(Ctx);
  struct {
    int64_t Stride;
    int Log;
  } Cases[] = {{0, -1}, {1, 0}, {-1, 0}, {4, 2}, {-4, 2}, {3, -1},
               {INT64_MIN, 63}, {INT64_MAX, -1}};
  for (auto C : Cases)
    EXPECT_EQ(getLogBase2ForStride(ConstantInt::get(I64, C.Stride, true)),
              C.Log)
        << C.Stride;
  EXPECT_EQ(getLogBase2ForStride(nullptr), -1);
}

} // namespace
