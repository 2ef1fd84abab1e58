//===- IndVarTypePromotionSolverTest.cpp - Widening narrow counters -------===//
//
// Each case is a loop over a narrow counter %i that adds an extension of a
// value computed from %i into a sum, stores %i to a global and may hold
// inner loops. The solver runs from inside a pass as its driving pass will
// call it; the shape of the result is checked, and the interpreter runs the
// function before and after over a table of inputs.
//
//===----------------------------------------------------------------------===//

#include "LoopPassHarness.h"
#include "ParsedIR.h"

#include "velmor/IR/LoopFlagProvider.h"
#include "velmor/Transforms/Utils/IndVarTypePromotionSolver.h"

#include "llvm/ExecutionEngine/ExecutionEngine.h"
#include "llvm/ExecutionEngine/GenericValue.h"
#include "llvm/ExecutionEngine/Interpreter.h"
#include "llvm/IR/Dominators.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/IntrinsicInst.h"
#include "llvm/IR/Verifier.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::testing;

namespace {

/// One inner loop of three iterations, entered from block \p From.
std::string subLoop(unsigned K, const std::string &From) {
  std::string N = std::to_string(K);
  return "  br label %sub" + N + "\nsub" + N + ":\n  %k" + N + " = phi i32 [ 0, %" +
         From + " ], [ %k" + N + ".n, %sub" + N + " ]\n  %k" + N +
         ".n = add i32 %k" + N + ", 1\n  %kc" + N + " = icmp slt i32 %k" + N +
         ".n, 3\n  br i1 %kc" + N + ", label %sub" + N + ", label %sub" + N +
         ".x\nsub" + N + ".x:\n";
}

struct Case {
  const char *Name;
  const char *Ty;
  Sign Flag;
  const char *Pred;
  const char *Bound; // "%nn" is the argument truncated to the counter type
  const char *Body;  // defines the i32 %v from %i
  unsigned SubLoops;
  bool ExitOnTrue;
  int NumInsts; // pads the loop to this many instructions; 0: no padding
  bool DisableDuplication;
  bool Promoted, Copied;
};

const char *const ZExtOfPHI = "  %v = zext {T} %i to i32\n";
const char *const SExtOfPHI = "  %v = sext {T} %i to i32\n";
const char *const SExtOfSum = "  %j = add {T} %i, 3\n  %v = sext {T} %j to i32\n";

std::string caseIR(const Case &C, unsigned Padding) {
  std::string Body = C.Body;
  for (unsigned K = 0; K != Padding; ++K)
    Body += "  %pad" + std::to_string(K) + " = add i32 %v, " +
            std::to_string(K) + "\n";
  std::string Subs;
  std::string From = "h";
  for (unsigned K = 0; K != C.SubLoops; ++K) {
    Subs += subLoop(K, From);
    From = "sub" + std::to_string(K) + ".x";
  }
  std::string Branch = C.ExitOnTrue ? "label %x, label %h" : "label %h, label %x";
  std::string IR = R"(
@g = global {T} 0
define i32 @f(i32 %n) {
entry:
  %nn = trunc i32 %n to {T}
  br label %h
h:
  %i = phi {T} [ 0, %entry ], [ %i.next, %latch ]
  %s = phi i32 [ 0, %entry ], [ %s.next, %latch ]
{BODY}  %s1 = mul i32 %s, 31
  %s.next = add i32 %s1, %v
  store {T} %i, {T}* @g
{SUBS}  br label %latch
latch:
  %i.next = add {T} %i, 1
  %c = icmp {PRED} {T} %i.next, {BOUND}
  br i1 %c, {BRANCH}
x:
  %r = phi i32 [ %s.next, %latch ]
  %last = load {T}, {T}* @g
  %le = zext {T} %last to i32
  %res = add i32 %r, %le
  ret i32 %res
}
)";
  IR = fillTemplate(IR, {{"BODY", Body.c_str()}, {"SUBS", Subs.c_str()}});
  return fillTemplate(IR, {{"T", C.Ty},
                           {"PRED", C.Pred},
                           {"BOUND", C.Bound},
                           {"BRANCH", Branch.c_str()}});
}

/// Instructions of the loop at the head of \p F, debug markers included.
unsigned countLoopInsts(Function &F) {
  DominatorTree DT(F);
  LoopInfo LI(DT);
  unsigned N = 0;
  for (BasicBlock *BB : (*LI.begin())->blocks())
    N += BB->size();
  return N;
}

/// Whether \p LI describes the loops a fresh analysis of \p DT finds.
bool sameLoops(LoopInfo &LI, DominatorTree &DT) {
  LoopInfo Fresh(DT);
  if (Fresh.getLoopsInPreorder().size() != LI.getLoopsInPreorder().size())
    return false;
  for (Loop *L : Fresh.getLoopsInPreorder()) {
    Loop *K = LI.getLoopFor(L->getHeader());
    if (!K || K->getHeader() != L->getHeader() ||
        K->getNumBlocks() != L->getNumBlocks())
      return false;
  }
  return true;
}

bool hasIVTPValue(Function &F) {
  for (Instruction &I : instructions(F))
    if (I.getName().contains("ivtp"))
      return true;
  return false;
}

/// Replaces the minimum and maximum intrinsics that the expander makes by
/// compares and selects: the interpreter runs no intrinsic of that kind.
void lowerMinMax(Module &M) {
  SmallVector<IntrinsicInst *, 4> Calls;
  for (Function &F : M)
    for (Instruction &I : instructions(F))
      if (isa<MinMaxIntrinsic>(I))
        Calls.push_back(cast<IntrinsicInst>(&I));
  for (IntrinsicInst *II : Calls) {
    auto *MM = cast<MinMaxIntrinsic>(II);
    auto *Cmp = new ICmpInst(II, MM->getPredicate(), MM->getLHS(),
                             MM->getRHS());
    II->replaceAllUsesWith(
        SelectInst::Create(Cmp, MM->getLHS(), MM->getRHS(), "", II));
    II->eraseFromParent();
  }
}

int64_t runF(ExecutionEngine &EE, int64_t N) {
  std::vector<GenericValue> Args(1);
  Args[0].IntVal = APInt(32, N);
  return EE.runFunction(EE.FindFunctionNamed("f"), Args).IntVal.getSExtValue();
}

TEST(IndVarTypePromotionSolverTest, PromotesCopiesOrRefuses) {
  LLVMLinkInInterpreter();
  const Case Cases[] = {
      {"unsigned i8 from 0 by 1, constant count", "i8", Unsigned, "ult",
       "200", ZExtOfPHI, 0, false, 0, false, true, false},
      {"exit on true becomes eq", "i8", Unsigned, "uge", "200", ZExtOfPHI, 0,
       true, 0, false, true, false},
      {"signed i8, run-time count", "i8", Signed, "slt", "%nn", SExtOfSum, 0,
       false, 0, false, true, true},
      {"signed i8, one sub-loop", "i8", Signed, "slt", "%nn", SExtOfSum, 1,
       false, 0, false, true, true},
      {"signed i8, two sub-loops", "i8", Signed, "slt", "%nn", SExtOfSum, 2,
       false, 0, false, false, false},
      {"signed i8, 200 instructions", "i8", Signed, "slt", "%nn", SExtOfSum, 0,
       false, 200, false, true, true},
      {"signed i8, 201 instructions", "i8", Signed, "slt", "%nn", SExtOfSum, 0,
       false, 201, false, false, false},
      // Without duplication the extension that needs a run-time check is
      // given up; only the exit test is widened.
      {"signed i8, duplication disabled", "i8", Signed, "slt", "%nn",
       SExtOfSum, 0, false, 0, true, true, false},
      {"unsigned i8, run-time count, own uses only", "i8", Unsigned, "ult",
       "%nn", ZExtOfPHI, 0, false, 0, false, true, false},
      {"signed i16, count 40000", "i16", Signed, "ult", "40000", SExtOfPHI, 0,
       false, 0, false, false, false},
      {"signed i16, count 100", "i16", Signed, "ult", "100", SExtOfPHI, 0,
       false, 0, false, true, false},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Name);
    unsigned Padding = 0;
    if (C.NumInsts) {
      LLVMContext Ctx;
      std::unique_ptr<Module> M = test::parseModule(Ctx, caseIR(C, 0));
      ASSERT_TRUE(M);
      Padding = C.NumInsts - countLoopInsts(*M->getFunction("f"));
    }
    std::string IR = caseIR(C, Padding);
    LLVMContext Ctx;
    std::unique_ptr<Module> Before = test::parseModule(Ctx, IR);
    std::unique_ptr<Module> M = test::parseModule(Ctx, IR);
    ASSERT_TRUE(Before && M);
    setOption("disable-indvars-promotion-loop-duplication",
              C.DisableDuplication ? "true" : "false");

    runInPass(*M, "f", [&](Function &F, LoopPassHarness &H) {
      LoopInfo &LI = H.loops();
      Loop *L = *LI.begin();
      LoopFlagProvider &Flags = getOrCreateLoopFlags(*L->getHeader());
      if (C.Flag == Signed)
        Flags.setLoopSignedPredicateBeforeIndVarSimplify();
      else
        Flags.setLoopUnsignedPredicateBeforeIndVarSimplify();
      std::string Original = printed(F);

      IndVarTypePromotionSolver Solver(nullptr, &H);
      IVTypePromotionInfo Info;
      EXPECT_TRUE(Solver.analyze(L, Info, nullptr, &H));
      EXPECT_FALSE(hasIVTPValue(F)) << "trial code left by analyze";
      if (C.NumInsts)
        EXPECT_EQ(Info.NumInsts, unsigned(C.NumInsts));
      EXPECT_EQ(Info.NumSubLoops, C.SubLoops);
      ASSERT_EQ(Info.IVs.size(), 1u);
      size_t LoopsBefore = LI.getLoopsInPreorder().size();
      bool Promoted = Solver.transform(L, Info, nullptr, &H);
      EXPECT_EQ(Promoted, C.Promoted);
      bool Copied = LI.getLoopsInPreorder().size() != LoopsBefore;
      EXPECT_EQ(Copied, C.Copied);

      DominatorTree Fresh(F);
      EXPECT_FALSE(H.domTree().compare(Fresh)) << "stale dominator tree";
      EXPECT_TRUE(sameLoops(LI, Fresh)) << "stale loop information";
      if (!Promoted) {
        EXPECT_EQ(printed(F), Original);
        return;
      }
      // Extensions of the counter's values are gone (but for one given up),
      // the exit test is an equality test and the store reads a truncation.
      for (BasicBlock *BB : L->blocks())
        for (Instruction &I : *BB)
          if ((isa<SExtInst>(I) || isa<ZExtInst>(I)) &&
              !C.DisableDuplication)
            ADD_FAILURE() << "extension left: " << printed(I);
      if (C.DisableDuplication)
        EXPECT_TRUE(isa<SExtInst>(findInst(F, "v")));
      auto *Cmp = cast<ICmpInst>(findInst(F, "c"));
      EXPECT_EQ(Cmp->getPredicate(),
                C.ExitOnTrue ? ICmpInst::ICMP_EQ : ICmpInst::ICMP_NE);
      StoreInst *Store = nullptr;
      for (Instruction &I : *L->getHeader())
        if (auto *S = dyn_cast<StoreInst>(&I))
          Store = S;
      ASSERT_TRUE(Store);
      EXPECT_TRUE(isa<TruncInst>(Store->getValueOperand()) &&
                  Store->getValueOperand()->getName().endswith(".tr"))
          << printed(*Store);

      Loop *Clone = nullptr;
      for (Loop *Top : LI)
        if (Top != L)
          Clone = Top;
      if (Clone) {
        auto *R = cast<PHINode>(findInst(F, "r"));
        ASSERT_EQ(R->getNumIncomingValues(), 2u);
        EXPECT_NE(L->contains(R->getIncomingBlock(0)),
                  L->contains(R->getIncomingBlock(1)));
        EXPECT_TRUE(Clone->contains(R->getIncomingBlock(0)) ||
                    Clone->contains(R->getIncomingBlock(1)));
      }
      for (Loop *Again : {L, Clone}) {
        if (!Again)
          continue;
        IVTypePromotionInfo Second;
        EXPECT_FALSE(Solver.analyze(Again, Second, nullptr, &H));
        EXPECT_TRUE(Second.IVs.empty());
      }
      Solver.finalize();
    });
    ASSERT_FALSE(verifyModule(*M, &errs()));
    std::string After = printed(*M->getFunction("f"));
    lowerMinMax(*M);

    std::unique_ptr<ExecutionEngine> Old(
        EngineBuilder(std::move(Before))
            .setEngineKind(EngineKind::Interpreter)
            .create());
    std::unique_ptr<ExecutionEngine> New(
        EngineBuilder(std::move(M)).setEngineKind(EngineKind::Interpreter).create());
    ASSERT_TRUE(Old && New);
    std::vector<int64_t> Inputs = {0};
    if (StringRef(C.Bound) == "%nn")
      Inputs = {0, 1, 2, 3, 125, 126, 127, 128, 129, 254, 255, 256, -1};
    for (int64_t N : Inputs)
      EXPECT_EQ(runF(*Old, N), runF(*New, N)) << "n = " << N << "\n" << After;
  }
  setOption("disable-indvars-promotion-loop-duplication", "false");
}

/// Loops the solver must leave alone: no preheader, a 32-bit counter, a
/// counter that starts at 1, and one whose only extension is to i16 and
/// whose exit compare has the other signedness than the loop's flag.
TEST(IndVarTypePromotionSolverTest, RefusesLoopsAndCandidates) {
  const char *IR = R"(
define void @nopreheader(i1 %p, i8 %n) {
entry:
  br i1 %p, label %h, label %side
side:
  br label %h
h:
  %i = phi i8 [ 0, %entry ], [ 0, %side ], [ %i.next, %h ]
  %e = zext i8 %i to i32
  %i.next = add i8 %i, 1
  %c = icmp ult i8 %i.next, %n
  br i1 %c, label %h, label %x
x:
  ret void
}
define i32 @wide(i32 %n) {
entry:
  br label %h
h:
  %i = phi i32 [ 0, %entry ], [ %i.next, %h ]
  %i.next = add i32 %i, 1
  %c = icmp ult i32 %i.next, %n
  br i1 %c, label %h, label %x
x:
  ret i32 %i.next
}
define i32 @from1(i8 %n) {
entry:
  br label %h
h:
  %i = phi i8 [ 1, %entry ], [ %i.next, %h ]
  %e = zext i8 %i to i32
  %i.next = add i8 %i, 1
  %c = icmp ult i8 %i.next, %n
  br i1 %c, label %h, label %x
x:
  %r = phi i32 [ %e, %h ]
  ret i32 %r
}
define i16 @toi16(i8 %n) {
entry:
  br label %h
h:
  %i = phi i8 [ 0, %entry ], [ %i.next, %h ]
  %e = zext i8 %i to i16
  %i.next = add i8 %i, 1
  %c = icmp slt i8 %i.next, 100
  br i1 %c, label %h, label %x
x:
  %r = phi i16 [ %e, %h ]
  ret i16 %r
}
)";
  for (const char *Name : {"nopreheader", "wide", "from1", "toi16"}) {
    SCOPED_TRACE(Name);
    LLVMContext Ctx;
    std::unique_ptr<Module> M = test::parseModule(Ctx, IR);
    ASSERT_TRUE(M);
    runInPass(*M, Name, [&](Function &F, LoopPassHarness &H) {
      Loop *L = *H.loops().begin();
      getOrCreateLoopFlags(*L->getHeader())
          .setLoopUnsignedPredicateBeforeIndVarSimplify();
      IndVarTypePromotionSolver Solver(nullptr, &H);
      IVTypePromotionInfo Info;
      Solver.analyze(L, Info, nullptr, &H);
      EXPECT_TRUE(Info.IVs.empty());
      EXPECT_FALSE(hasIVTPValue(F));
    });
    EXPECT_FALSE(verifyModule(*M, &errs()));
  }
}

/// The processed-loop set names loops by address, and a loop made after the
/// loop information was recomputed may take the address of a promoted loop.
/// The second loop is promoted, then stops being a loop; the recomputed loop
/// information allocates the first loop where the second stood, and the
/// first must still be promoted.
TEST(IndVarTypePromotionSolverTest, NewLoopAtAPromotedLoopsAddress) {
  const char *IR = R"(
define i32 @two() {
entry:
  br label %ha
ha:
  %i = phi i8 [ 0, %entry ], [ %i.next, %ha ]
  %s = phi i32 [ 0, %entry ], [ %s.next, %ha ]
  %e = zext i8 %i to i32
  %s.next = add i32 %s, %e
  %i.next = add i8 %i, 1
  %c = icmp ult i8 %i.next, 200
  br i1 %c, label %ha, label %pb
pb:
  %sa = phi i32 [ %s.next, %ha ]
  br label %hb
hb:
  %j = phi i8 [ 0, %pb ], [ %j.next, %hb ]
  %t = phi i32 [ %sa, %pb ], [ %t.next, %hb ]
  %f = zext i8 %j to i32
  %t.next = add i32 %t, %f
  %j.next = add i8 %j, 1
  %d = icmp ult i8 %j.next, 200
  br i1 %d, label %hb, label %x
x:
  %r = phi i32 [ %t.next, %hb ]
  ret i32 %r
}
)";
  LLVMContext Ctx;
  std::unique_ptr<Module> M = test::parseModule(Ctx, IR);
  ASSERT_TRUE(M);
  runInPass(*M, "two", [&](Function &F, LoopPassHarness &H) {
    LoopInfo &LI = H.loops();
    auto LoopAt = [&](const char *Header) {
      return LI.getLoopFor(findBlock(F, Header));
    };
    for (const char *Header : {"ha", "hb"})
      getOrCreateLoopFlags(*findBlock(F, Header))
          .setLoopUnsignedPredicateBeforeIndVarSimplify();
    Loop *Second = LoopAt("hb");
    {
      IndVarTypePromotionSolver Solver(nullptr, &H);
      IVTypePromotionInfo Info;
      Solver.analyze(Second, Info, nullptr, &H);
      ASSERT_TRUE(Solver.transform(Second, Info, nullptr, &H));
      Solver.finalize();
    }
    ASSERT_TRUE(H.records().isProcessedIndVarPromotion(Second));

    // The back edge of the second loop goes; the loop information and scalar
    // evolution are computed afresh.
    BasicBlock *HB = findBlock(F, "hb");
    Instruction *Br = HB->getTerminator();
    BranchInst::Create(findBlock(F, "x"), Br);
    Br->eraseFromParent();
    HB->removePredecessor(HB);
    ASSERT_FALSE(verifyFunction(F, &errs()));
    H.domTree().recalculate(F);
    LI.releaseMemory();
    LI.analyze(H.domTree());
    H.getAnalysis<ScalarEvolutionWrapperPass>().getSE().forgetAllLoops();
    Loop *First = LoopAt("ha");
    ASSERT_EQ(LI.getLoopsInPreorder().size(), 1u);
    ASSERT_EQ(First, Second) << "the first loop was allocated elsewhere; "
                                "this test needs the reused address";

    EXPECT_FALSE(H.records().isProcessedIndVarPromotion(First));
    IndVarTypePromotionSolver Solver(nullptr, &H);
    IVTypePromotionInfo Info;
    EXPECT_TRUE(Solver.analyze(First, Info, nullptr, &H));
    ASSERT_EQ(Info.IVs.size(), 1u);
    EXPECT_TRUE(Solver.transform(First, Info, nullptr, &H));
    EXPECT_TRUE(H.records().isProcessedIndVarPromotion(First));
    Solver.finalize();
  });
  EXPECT_FALSE(verifyModule(*M, &errs()));
}

} // namespace
