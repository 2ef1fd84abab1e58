//===- DbgRegTrackerTest.cpp - Numbering, recording, updates, verify ------===//

#include "TraceTestModule.h"

#include "velmor/Analysis/BCRevRegTracker.h"

#include "llvm/Analysis/LoopInfo.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Dominators.h"
#include "llvm/IR/Instructions.h"
#include "llvm/Transforms/Utils/Cloning.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::testing;

namespace {

using Lines = std::vector<unsigned>;
constexpr unsigned All = DbgRegTracker::AllRange;

// Stop points on lines 1-4; %then does not dominate %join; %late is
// defined after the last stop point of %entry.
const char *DiamondIR = R"IR(
define i32 @f(i32 %n) {
entry:
  %slot = alloca i32
  %slot.c = bitcast i32* %slot to { }*
  call void @velmor.llvm.dbg.declare({ }* %slot.c, { }* bitcast (%var.t* @var.x to { }*))
  call void @llvm.dbg.stoppoint(i32 1, i32 0, { }* bitcast (%cu.t* @cu to { }*))
  %a = add i32 %n, 1
  call void @llvm.dbg.stoppoint(i32 2, i32 0, { }* bitcast (%cu.t* @cu to { }*))
  %late = add i32 %a, 1
  %c = icmp eq i32 %n, 0
  br i1 %c, label %then, label %join
then:
  %b = mul i32 %a, 2
  call void @llvm.dbg.stoppoint(i32 3, i32 0, { }* bitcast (%cu.t* @cu to { }*))
  br label %join
join:
  %r = phi i32 [ %a, %entry ], [ %b, %then ]
  call void @llvm.dbg.stoppoint(i32 4, i32 0, { }* bitcast (%cu.t* @cu to { }*))
  ret i32 %r
}

define void @g() {
entry:
  call void @llvm.dbg.stoppoint(i32 9, i32 0, { }* bitcast (%cu.t* @cu to { }*))
  ret void
}
)IR";

class DbgRegTrackerTest : public ::testing::Test {
protected:
  void SetUp() override {
    M = parseTraceModule(Ctx, DiamondIR);
    ASSERT_TRUE(M);
    F = M->getFunction("f");
    X = M->getGlobalVariable("var.x", true);
    Y = M->getGlobalVariable("var.y", true);
    DRT = DbgRegTracker::createDbgRegTracker(F);
    for (unsigned Line = 1; Line <= 4; ++Line)
      DRT->addManagedDbgStopPoint(P(Line));
  }
  void TearDown() override {
    if (F)
      DbgRegTracker::eraseDbgRegTracker(F);
    EnableDRTAddingUndefReg = false;
  }

  DbgStopPointInst *P(unsigned Line) { return stopPointAt(*F, Line); }
  Value *V(StringRef Name) { return valueNamed(*F, Name); }

  LLVMContext Ctx;
  std::unique_ptr<Module> M;
  Function *F = nullptr;
  GlobalVariable *X = nullptr, *Y = nullptr;
  DbgRegTracker *DRT = nullptr;
};

TEST_F(DbgRegTrackerTest, NumbersAreSharedAcrossFunctionsAndNeverReused) {
  Function *G = M->getFunction("g");
  DbgRegTracker *GT = DbgRegTracker::createDbgRegTracker(G);
  const DbgRegVNmgr &FN = DRT->getNumbering();
  unsigned Last = FN.getDbgStopPointNumber(P(4));
  DbgStopPointInst *GP = stopPointAt(*G, 9);
  // The second trace continues the count; asking again gives the same number.
  EXPECT_EQ(GT->addManagedDbgStopPoint(GP), Last + 1);
  EXPECT_EQ(GT->addManagedDbgStopPoint(GP), Last + 1);
  // Variables are numbered in their own sequence.
  unsigned VX = DRT->addManagedDbgVarInfo(X);
  EXPECT_EQ(GT->addManagedDbgVarInfo(Y), VX + 1);
  EXPECT_EQ(DRT->addManagedDbgVarInfo(X), VX);

  // A deleted stop point loses its number for good.
  unsigned Num = FN.getDbgStopPointNumber(P(3));
  P(3)->eraseFromParent();
  EXPECT_FALSE(FN.existDbgStopPoint(Num));
  EXPECT_NE(DRT->addManagedDbgStopPoint(stopPointAt(*F, 4)), Num);
  DbgRegTracker::eraseDbgRegTracker(G);
}

TEST_F(DbgRegTrackerTest, ReplacedDescriptorKeepsItsNumber) {
  unsigned Num = DRT->addManagedDbgVarInfo(X);
  X->replaceAllUsesWith(ConstantExpr::getBitCast(Y, X->getType()));
  EXPECT_TRUE(DRT->existDbgVarInfo(X));
  EXPECT_EQ(DRT->getNumbering().getDbgVarInfo(Num), X);
}

TEST_F(DbgRegTrackerTest, UndefHolderFollowsTheOption) {
  Value *Undef = UndefValue::get(Type::getInt32Ty(Ctx));
  for (bool Enabled : {false, true}) {
    EnableDRTAddingUndefReg = Enabled;
    DRT->add(Undef, X, P(1));
    EXPECT_EQ(DRT->contains(Undef), Enabled);

    // Replacing a traced value by undef hands the trace over only when on.
    Instruction *Tmp = BinaryOperator::CreateAdd(V("a"), V("a"), "tmp",
                                                 cast<Instruction>(V("late")));
    DRT->add(Tmp, Y, P(2));
    Tmp->replaceAllUsesWith(Undef);
    EXPECT_FALSE(DRT->contains(Tmp));
    EXPECT_EQ(linesOf(*DRT, Undef, Y), Enabled ? Lines{2} : Lines{});
    Tmp->eraseFromParent();
    DRT->remove(Undef);
  }
}

TEST_F(DbgRegTrackerTest, AddSetsEachBitOnce) {
  DRT->add(V("a"), X, P(2));
  DRT->add(V("a"), X, P(2));
  DRT->add(V("a"), X, nullptr);
  EXPECT_EQ(linesOf(*DRT, V("a"), X), (Lines{2, All}));
  EXPECT_EQ(DRT->lookup(V("a"))->begin()->second.count(), 2u);
}

TEST_F(DbgRegTrackerTest, ReplacementMergesPerVariable) {
  Value *A = V("a"), *B = V("b");
  DRT->add(A, X, P(1));
  DRT->add(A, Y, P(2));
  DRT->add(B, X, P(3));
  A->replaceAllUsesWith(B);
  EXPECT_FALSE(DRT->contains(A));
  EXPECT_EQ(linesOf(*DRT, B, X), (Lines{1, 3}));
  EXPECT_EQ(linesOf(*DRT, B, Y), (Lines{2}));

  // Deleting a traced value drops its trace.
  Instruction *Dead = cast<Instruction>(V("late"));
  DRT->add(Dead, X, P(1));
  Dead->eraseFromParent();
  EXPECT_FALSE(DRT->contains(Dead));
}

TEST_F(DbgRegTrackerTest, UpdateAtOneStopPoint) {
  Value *Old = V("a"), *New = V("b");
  DRT->add(Old, X, P(3));
  DRT->add(Old, X, P(4));
  DRT->add(Old, Y, P(2));
  DRT->update(Old, New, P(3));
  EXPECT_EQ(linesOf(*DRT, Old, X), (Lines{4}));
  EXPECT_EQ(linesOf(*DRT, Old, Y), (Lines{2}));
  // New takes every variable of Old at the stop point.
  EXPECT_EQ(linesOf(*DRT, New, X), (Lines{3}));
  EXPECT_EQ(linesOf(*DRT, New, Y), (Lines{3}));
}

TEST_F(DbgRegTrackerTest, UpdateExpandsAllRangeAtOneStopPoint) {
  Value *Slot = V("slot"), *New = V("a");
  DRT->add(Slot, X, nullptr);
  DRT->update(Slot, New, P(2));
  EXPECT_EQ(linesOf(*DRT, Slot, X), (Lines{1, 3, 4}));
  EXPECT_EQ(linesOf(*DRT, New, X), (Lines{2}));
}

TEST_F(DbgRegTrackerTest, UpdateEverywhereMovesTheWholeTrace) {
  Value *Slot = V("slot"), *New = V("a");
  DRT->add(Slot, X, nullptr);
  DRT->add(Slot, Y, P(4));
  DRT->update(Slot, New, nullptr);
  EXPECT_FALSE(DRT->contains(Slot));
  EXPECT_EQ(linesOf(*DRT, New, X), (Lines{All}));
  EXPECT_EQ(linesOf(*DRT, New, Y), (Lines{4}));
  // A value handed to itself keeps its trace.
  DRT->update(New, New, nullptr);
  EXPECT_EQ(linesOf(*DRT, New, Y), (Lines{4}));
}

TEST_F(DbgRegTrackerTest, MixedAllRangeSetIsAnInternalError) {
  setBoolOption("printerrormessage", true);
  struct Case {
    bool WithStopPoint;
    const char *Text;
  } Cases[] = {{false, "cannot expand local DSP to global range"},
               {true, "Why num of all ranged DSP is not equal to one\\?"}};
  for (const Case &C : Cases) {
    DRT->add(V("slot"), X, nullptr);
    DRT->add(V("slot"), X, P(1));
    EXPECT_EXIT(DRT->update(V("slot"), V("a"), C.WithStopPoint ? P(2) : nullptr),
                ::testing::ExitedWithCode(6), C.Text);
  }
}

TEST_F(DbgRegTrackerTest, RangeUpdatesSelectStopPoints) {
  Value *Old = V("slot");
  // Explicit stop points, so that the range updates see them.
  auto Reset = [&] {
    DRT->remove(Old);
    DRT->remove(V("a"));
    DRT->remove(V("late"));
    for (unsigned Line = 1; Line <= 4; ++Line)
      DRT->add(Old, X, P(Line));
  };
  BasicBlock *Then = cast<Instruction>(V("b"))->getParent();
  BasicBlock *Entry = &F->getEntryBlock();

  Reset();
  DRT->updateBasicBlock(Old, V("a"), Entry, /*AfterNew=*/true);
  EXPECT_EQ(linesOf(*DRT, V("a"), X), (Lines{2}));
  EXPECT_EQ(linesOf(*DRT, Old, X), (Lines{1, 3, 4}));

  // New defined after the block's last stop point: nothing changes.
  Reset();
  DRT->updateBasicBlock(Old, V("late"), Entry, /*AfterNew=*/true);
  EXPECT_FALSE(DRT->contains(V("late")));
  EXPECT_EQ(linesOf(*DRT, Old, X), (Lines{1, 2, 3, 4}));

  Reset();
  DRT->updateBasicBlock(Old, V("a"), Entry, /*AfterNew=*/false);
  EXPECT_EQ(linesOf(*DRT, V("a"), X), (Lines{1, 2}));

  Reset();
  SmallPtrSet<BasicBlock *, 4> Kept;
  Kept.insert(Then);
  DRT->updateAll(Old, V("a"), Kept);
  EXPECT_EQ(linesOf(*DRT, V("a"), X), (Lines{1, 2, 4}));
  EXPECT_EQ(linesOf(*DRT, Old, X), (Lines{3}));

  // A value traced only by the all-range bit is left alone.
  DRT->remove(Old);
  DRT->remove(V("a"));
  DRT->add(Old, X, nullptr);
  DRT->updateAll(Old, V("a"), Kept);
  EXPECT_EQ(linesOf(*DRT, Old, X), (Lines{All}));
  EXPECT_FALSE(DRT->contains(V("a")));
}

const char *LoopIR = R"IR(
define void @l(i32 %n) {
entry:
  call void @llvm.dbg.stoppoint(i32 1, i32 0, { }* bitcast (%cu.t* @cu to { }*))
  br label %loop
loop:
  %i = phi i32 [ 0, %entry ], [ %i.next, %latch ]
  call void @llvm.dbg.stoppoint(i32 2, i32 0, { }* bitcast (%cu.t* @cu to { }*))
  br label %latch
latch:
  %i.next = add i32 %i, 1
  call void @llvm.dbg.stoppoint(i32 3, i32 0, { }* bitcast (%cu.t* @cu to { }*))
  %c = icmp slt i32 %i.next, %n
  br i1 %c, label %loop, label %exit
exit:
  %lcssa = phi i32 [ %i.next, %latch ]
  call void @llvm.dbg.stoppoint(i32 4, i32 0, { }* bitcast (%cu.t* @cu to { }*))
  ret void
}
)IR";

TEST(DbgRegTrackerLoopTest, InsideAndOutsideTheLoop) {
  LLVMContext Ctx;
  auto M = parseTraceModule(Ctx, LoopIR);
  ASSERT_TRUE(M);
  Function &L = *M->getFunction("l");
  GlobalVariable *X = M->getGlobalVariable("var.x", true);
  DominatorTree DT(L);
  LoopInfo LI(DT);
  Loop *Lp = *LI.begin();
  Value *I = valueNamed(L, "i.next"), *Phi = valueNamed(L, "lcssa");
  Value *Arg = valueNamed(L, "n");
  BasicBlock *Latch = cast<Instruction>(I)->getParent();

  struct Case {
    bool Inside;
    bool SkipLatch;
    Lines Moved, Stayed;
  } Cases[] = {{false, false, {1, 4}, {2, 3}},
               {true, false, {2, 3}, {1, 4}},
               {true, true, {2}, {1, 3, 4}}};
  for (const Case &C : Cases) {
    DbgRegTracker *DRT = DbgRegTracker::createDbgRegTracker(&L);
    for (unsigned Line = 1; Line <= 4; ++Line)
      DRT->add(Arg, X, stopPointAt(L, Line));
    SmallPtrSet<BasicBlock *, 4> Skip;
    if (C.SkipLatch)
      Skip.insert(Latch);
    if (C.Inside)
      DRT->updateInsideLoop(Arg, Phi, Lp, Skip);
    else
      DRT->updateOutsideLoop(Arg, Phi, Lp);
    EXPECT_EQ(linesOf(*DRT, Phi, X), C.Moved);
    EXPECT_EQ(linesOf(*DRT, Arg, X), C.Stayed);
    DbgRegTracker::eraseDbgRegTracker(&L);
  }

  // A value whose stop points all lie in the loop stays as it is outside.
  DbgRegTracker *DRT = DbgRegTracker::createDbgRegTracker(&L);
  DRT->add(I, X, stopPointAt(L, 3));
  DRT->updateOutsideLoop(I, Phi, Lp);
  EXPECT_FALSE(DRT->contains(Phi));
  EXPECT_EQ(linesOf(*DRT, I, X), (Lines{3}));
  DbgRegTracker::eraseDbgRegTracker(&L);
}

TEST_F(DbgRegTrackerTest, VerifyPrunesWhatIsNotAvailable) {
  DRT->add(V("b"), X, P(3));     // defined earlier in the same block: kept
  DRT->add(V("b"), Y, P(2));     // %then does not dominate %entry: dropped
  DRT->add(V("a"), Y, P(1));     // stop point before the definition
  DRT->add(V("a"), Y, P(2));
  DRT->add(V("a"), X, P(4));     // valid, but the stop point is deleted
  DRT->add(V("n"), X, nullptr);  // an argument is available everywhere
  DRT->add(V("r"), X, P(1));     // %join does not dominate %entry
  cast<Instruction>(P(4))->eraseFromParent();

  DominatorTree DT(*F);
  DRT->verify(&DT);
  EXPECT_EQ(linesOf(*DRT, V("b"), X), (Lines{3}));
  EXPECT_FALSE(holdsEntry(*DRT, V("b"), Y));
  EXPECT_EQ(linesOf(*DRT, V("a"), Y), (Lines{2}));
  EXPECT_FALSE(holdsEntry(*DRT, V("a"), X));
  EXPECT_EQ(linesOf(*DRT, V("n"), X), (Lines{1, 2, 3}));
  EXPECT_FALSE(holdsEntry(*DRT, V("r"), X));
  EXPECT_TRUE(DRT->contains(V("r")));
}

TEST_F(DbgRegTrackerTest, CloneCopiesBindingsOfCopiedStopPoints) {
  DRT->add(V("b"), X, P(3));
  DRT->add(V("n"), Y, P(3));
  DRT->add(V("a"), Y, P(4));
  BCRevRegTracker Rev;
  DRT->getBCRevRegTracker(Rev, nullptr);

  ValueToValueMapTy VMap;
  BasicBlock *Then = cast<Instruction>(V("b"))->getParent();
  BasicBlock *Copy = CloneBasicBlock(Then, VMap, ".copy", F);
  DRT->clone(VMap, Rev);

  auto *CopiedP = cast<DbgStopPointInst>(&*std::next(Copy->begin()));
  Value *CopiedB = &Copy->front();
  EXPECT_EQ(linesOf(*DRT, CopiedB, X), (Lines{3}));
  const DbgRegTracker::VarMap *Inner = DRT->lookup(CopiedB);
  ASSERT_TRUE(Inner);
  EXPECT_TRUE(Inner->begin()->second.test(
      DRT->getNumbering().getDbgStopPointNumber(CopiedP)));
  // A holder that was not copied holds the variable at the copy too.
  EXPECT_EQ(linesOf(*DRT, V("n"), Y), (Lines{3, 3}));
  EXPECT_EQ(linesOf(*DRT, V("a"), Y), (Lines{4}));
}

TEST_F(DbgRegTrackerTest, CloneFromOtherTraceExpandsParameterRange) {
  // The callee's argument %n holds y everywhere; clone it with %n mapped to a
  // constant, as inlining maps a parameter to the actual argument.
  DRT->add(V("n"), Y, nullptr);
  ValueToValueMapTy VMap;
  Constant *Actual = ConstantInt::get(Type::getInt32Ty(Ctx), 7);
  VMap[F->getArg(0)] = Actual;
  Function *Clone = CloneFunction(F, VMap);
  DbgRegTracker *CT = DbgRegTracker::createDbgRegTracker(Clone);
  CT->cloneFromOtherDRT(VMap, *DRT);

  EXPECT_EQ(linesOf(*CT, Actual, Y), (Lines{1, 2, 3, 4}));
  for (unsigned Line = 1; Line <= 4; ++Line)
    EXPECT_TRUE(CT->existDbgStopPoint(stopPointAt(*Clone, Line)));
  // The source's own all-range set was written out in place.
  EXPECT_EQ(linesOf(*DRT, V("n"), Y), (Lines{1, 2, 3, 4}));
  DbgRegTracker::eraseDbgRegTracker(Clone);
}

TEST_F(DbgRegTrackerTest, DeclarationsAndParameters) {
  auto *D = cast<DbgDeclareInst>(
      cast<Instruction>(V("slot.c"))->getNextNode());
  DRT->add(D);
  EXPECT_EQ(linesOf(*DRT, V("slot"), X), (Lines{All}));

  DbgRegTracker::unlinkLocalVariable(D);
  EXPECT_TRUE(isa<ConstantPointerNull>(D->getAddress()));
  // Unlinked: nothing more is recorded or touched.
  DRT->remove(V("slot"));
  DRT->add(D);
  DbgRegTracker::unlinkLocalVariable(D);
  DRT->addParam(D);
  EXPECT_FALSE(DRT->contains(V("slot")));
  EXPECT_TRUE(DRT->getParamMap().empty());
}

const char *ParamIR = R"IR(
define void @h(i32 %p, i32 %q) {
entry:
  %s1 = alloca i32
  %s2 = alloca i32
  %s3 = alloca i32
  store i32 %p, i32* %s1
  store i32 %p, i32* %s1
  store i32 %p, i32* %s2
  store i32 %q, i32* %s2
  %c1 = bitcast i32* %s1 to { }*
  call void @velmor.llvm.dbg.declare({ }* %c1, { }* bitcast (%var.t* @var.p to { }*))
  %c2 = bitcast i32* %s2 to { }*
  call void @velmor.llvm.dbg.declare({ }* %c2, { }* bitcast (%var.t* @var.p to { }*))
  %c3 = bitcast i32* %s1 to { }*
  call void @velmor.llvm.dbg.declare({ }* %c3, { }* bitcast (%var.t* @var.x to { }*))
  ret void
}
)IR";

TEST(DbgRegTrackerParamTest, ParameterFromItsStackSlot) {
  LLVMContext Ctx;
  auto M = parseTraceModule(Ctx, ParamIR);
  ASSERT_TRUE(M);
  Function &H = *M->getFunction("h");
  struct Case {
    const char *Cast;
    const char *Arg; // null: no parameter recorded
  } Cases[] = {{"c1", "p"}, {"c2", nullptr}, {"c3", nullptr}};
  for (const Case &C : Cases) {
    DbgRegTracker *DRT = DbgRegTracker::createDbgRegTracker(&H);
    auto *D = cast<DbgDeclareInst>(
        cast<Instruction>(valueNamed(H, C.Cast))->getNextNode());
    DRT->addParam(D);
    EXPECT_EQ(DRT->getParamMap().size(), C.Arg ? 1u : 0u) << C.Cast;
    if (C.Arg) {
      EXPECT_TRUE(DRT->containsParam(cast<Argument>(valueNamed(H, C.Arg))));
    }
    DbgRegTracker::eraseDbgRegTracker(&H);
  }

  // Splitting an argument hands its parameter to the replacements.
  DbgRegTracker *DRT = DbgRegTracker::createDbgRegTracker(&H);
  Argument *P = H.getArg(0), *Q = H.getArg(1);
  DRT->addParam(P, M->getGlobalVariable("var.p", true));
  SmallVector<Argument *, 4> None;
  SmallVector<Argument *, 4> Both = {P, Q};
  DRT->updateParam(Q, None); // no entry: nothing happens
  EXPECT_TRUE(DRT->containsParam(P));
  DRT->updateParam(P, Both);
  EXPECT_TRUE(DRT->containsParam(P));
  EXPECT_TRUE(DRT->containsParam(Q));
  DRT->updateParam(P, None);
  EXPECT_FALSE(DRT->containsParam(P));

  // The entry block starts with three allocas: the declare goes fourth.
  auto *D = cast<DbgDeclareInst>(
      cast<Instruction>(valueNamed(H, "c3"))->getNextNode());
  DbgRegTracker::moveToEntryBlock(D);
  EXPECT_EQ(&*std::next(H.getEntryBlock().begin(), 3), D);
  DbgRegTracker::eraseDbgRegTracker(&H);
}

TEST(DbgRegTrackerRegistryTest, TraceDoesNotFollowAReplacedFunction) {
  LLVMContext Ctx;
  auto M = parseTraceModule(Ctx, ParamIR);
  ASSERT_TRUE(M);
  Function *H = M->getFunction("h");
  Function *NewH = Function::Create(H->getFunctionType(), H->getLinkage(),
                                    "h.new", M.get());
  DbgRegTracker *DRT = DbgRegTracker::createDbgRegTracker(H);
  EXPECT_EQ(DbgRegTracker::createDbgRegTracker(H), DRT);
  H->replaceAllUsesWith(NewH);
  EXPECT_EQ(DbgRegTracker::getDbgRegTracker(H), DRT);
  EXPECT_EQ(DbgRegTracker::getDbgRegTracker(NewH), nullptr);
  // The trace dies with its function, also when nobody erased it first.
  DRT->add(H->getArg(0), M->getGlobalVariable("var.x", true), nullptr);
  H->eraseFromParent();
  EXPECT_EQ(DbgRegTracker::getDbgRegTracker(H), nullptr);
}

} // namespace
