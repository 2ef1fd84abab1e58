//===- DbgRegTracePassesTest.cpp - Trace passes and the marker index ------===//

#include "TraceTestModule.h"

#include "velmor/Analysis/DbgIntrinsicTracker.h"
#include "velmor/Transforms/Utils/DbgRegTracePasses.h"

#include "llvm/ADT/Statistic.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/IRBuilder.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/LegacyPassManager.h"
#include "llvm/Transforms/Utils/Cloning.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::testing;

namespace {

using Lines = std::vector<unsigned>;

const char *PassIR = R"IR(
define i32 @f(i32 %n) {
entry:
  %x = alloca i32
  store i32 %n, i32* %x
  %x.c = bitcast i32* %x to { }*
  call void @velmor.llvm.dbg.declare({ }* %x.c, { }* bitcast (%var.t* @var.x to { }*))
  call void @llvm.dbg.stoppoint(i32 1, i32 0, { }* bitcast (%cu.t* @cu to { }*))
  %v = load i32, i32* %x
  call void @llvm.dbg.region.end({ }* bitcast (%sp.t* @sp.f to { }*))
  call void @llvm.dbg.stoppoint(i32 2, i32 0, { }* bitcast (%cu.t* @cu to { }*))
  ret i32 %v
}

define void @plain() {
  ret void
}

define void @asm() #0 {
  call void @llvm.dbg.stoppoint(i32 5, i32 0, { }* bitcast (%cu.t* @cu to { }*))
  ret void
}

attributes #0 = { "velmor-inlineasm" }
)IR";

class DbgRegTracePassesTest : public ::testing::Test {
protected:
  void SetUp() override {
    M = parseTraceModule(Ctx, PassIR);
    ASSERT_TRUE(M);
  }
  void TearDown() override {
    for (Function &F : *M)
      DbgRegTracker::eraseDbgRegTracker(&F);
    DisableDbgRegVerify = false;
  }

  void run(std::initializer_list<Pass *> Passes) {
    legacy::PassManager PM;
    for (Pass *P : Passes)
      PM.add(P);
    PM.run(*M);
  }

  static unsigned statistic(StringRef Name) {
    for (const auto &Entry : GetStatistics())
      if (Entry.first == Name)
        return Entry.second;
    return 0;
  }

  LLVMContext Ctx;
  std::unique_ptr<Module> M;
};

TEST_F(DbgRegTracePassesTest, InitBuildsAndUnlinks) {
  run({createInitDbgRegTracePass()});
  Function &F = *M->getFunction("f");
  DbgRegTracker *DRT = DbgRegTracker::getDbgRegTracker(&F);
  ASSERT_TRUE(DRT);
  EXPECT_STREQ(DRT->getLabel(), "init-dbg-reg-trace");
  Value *Slot = valueNamed(F, "x");
  EXPECT_EQ(linesOf(*DRT, Slot, M->getGlobalVariable("var.x", true)),
            (Lines{DbgRegTracker::AllRange}));
  unsigned P1 = DRT->getNumbering().getDbgStopPointNumber(stopPointAt(F, 1));

  // The declaration is unlinked and moved right after the allocas.
  auto *D = cast<DbgDeclareInst>(&*std::next(F.getEntryBlock().begin()));
  EXPECT_TRUE(isa<ConstantPointerNull>(D->getAddress()));
  EXPECT_EQ(Slot->getNumUses(), 2u);

  // A function without markers gets an empty trace, an inline-assembly
  // function none.
  DbgRegTracker *Plain = DbgRegTracker::getDbgRegTracker(M->getFunction("plain"));
  ASSERT_TRUE(Plain);
  EXPECT_TRUE(Plain->getTraceMap().empty());
  EXPECT_EQ(DbgRegTracker::getDbgRegTracker(M->getFunction("asm")), nullptr);

  // Again: same numbers, the declaration only moves.
  run({createInitDbgRegTracePass()});
  EXPECT_EQ(DbgRegTracker::getDbgRegTracker(&F), DRT);
  EXPECT_EQ(DRT->getNumbering().getDbgStopPointNumber(stopPointAt(F, 1)), P1);
  EXPECT_EQ(&*std::next(F.getEntryBlock().begin()), D);
}

TEST_F(DbgRegTracePassesTest, VerifyCountsLossesAndPrunes) {
  run({createInitDbgRegTracePass()});
  Function &F = *M->getFunction("f");
  DbgRegTracker *DRT = DbgRegTracker::getDbgRegTracker(&F);
  GlobalVariable *X = M->getGlobalVariable("var.x", true);

  // A declaration and a stop point that the trace never saw.
  IRBuilder<> B(F.getEntryBlock().getTerminator());
  Type *Empty = StructType::get(Ctx)->getPointerTo();
  B.CreateCall(M->getFunction("velmor.llvm.dbg.declare"),
               {ConstantPointerNull::get(cast<PointerType>(Empty)),
                ConstantExpr::getBitCast(M->getGlobalVariable("var.y", true),
                                         Empty)});
  B.CreateCall(M->getFunction("llvm.dbg.stoppoint"),
               {B.getInt32(3), B.getInt32(0),
                ConstantExpr::getBitCast(M->getGlobalVariable("cu", true),
                                         Empty)});

  ResetStatistics();
  EnableStatistics(false);
  DisableDbgRegVerify = true;
  run({createVerifyDbgRegTracePass()});
  EXPECT_EQ(statistic("NumAllLostVariables"), 0u);
  EXPECT_EQ(linesOf(*DRT, valueNamed(F, "x"), X),
            (Lines{DbgRegTracker::AllRange}));

  DisableDbgRegVerify = false;
  run({createVerifyDbgRegTracePass()});
  EXPECT_EQ(statistic("NumAllLostVariables"), 1u);
  EXPECT_EQ(statistic("NumUnknownStopPoints"), 1u);
  // The slot's whole-function entry is written out over the stop points
  // that the trace numbers; the new one is not among them.
  EXPECT_EQ(linesOf(*DRT, valueNamed(F, "x"), X), (Lines{1, 2}));
  EXPECT_EQ(DbgRegTracker::getDbgRegTracker(M->getFunction("asm")), nullptr);

  run({createClearDbgRegTracePass()});
  EXPECT_EQ(DbgRegTracker::getDbgRegTracker(&F), nullptr);
}

/// A transformation that keeps no analysis, between the trace passes.
struct KeepsNothing : FunctionPass {
  static char ID;
  KeepsNothing() : FunctionPass(ID) {}
  bool runOnFunction(Function &F) override { return true; }
};
char KeepsNothing::ID = 0;

TEST_F(DbgRegTracePassesTest, PipelineWithATransformInBetween) {
  run({createInitDbgRegTracePass(), new KeepsNothing(),
       createVerifyDbgRegTracePass(), new KeepsNothing(),
       createInitDbgRegTracePass()});
  Function &F = *M->getFunction("f");
  DbgRegTracker *DRT = DbgRegTracker::getDbgRegTracker(&F);
  ASSERT_TRUE(DRT);
  EXPECT_EQ(linesOf(*DRT, valueNamed(F, "x"), M->getGlobalVariable("var.x", true)),
            (Lines{1, 2}));
}

TEST_F(DbgRegTracePassesTest, IndexListsNewestFirstAndIsNotRefreshed) {
  DbgIntrinsicTracker Index;
  Function &F = *M->getFunction("f");
  Function &Plain = *M->getFunction("plain");
  Index.runOnModule(*M);
  DbgIntrinsicTracker::CallList &Stops = Index.getDbgStopPoint(&F);
  ASSERT_EQ(Stops.size(), 2u);
  EXPECT_EQ(Stops[0], stopPointAt(F, 2));
  EXPECT_EQ(Stops[1], stopPointAt(F, 1));
  EXPECT_EQ(Index.getDbgDeclare(&F).size(), 1u);
  // Filed for every function by the first query; the region end is not.
  EXPECT_EQ(Index.DbgStopPointMap.size(), 2u);
  EXPECT_TRUE(Index.getDbgStopPoint(&Plain).empty());

  // A stop point created later is seen only after the index was emptied.
  auto *Copy = cast<Instruction>(stopPointAt(F, 1))->clone();
  Copy->insertBefore(F.getEntryBlock().getTerminator());
  EXPECT_EQ(Index.getDbgStopPoint(&F).size(), 2u);
  Index.runOnModule(*M);
  EXPECT_EQ(Index.getDbgStopPoint(&F).size(), 3u);
  EXPECT_EQ(Index.getDbgStopPoint(&F)[0], Copy);
}

TEST_F(DbgRegTracePassesTest, IndexOfAModuleWithoutMarkers) {
  LLVMContext Other;
  auto Bare = parseTraceModule(Other, "");
  ASSERT_TRUE(Bare);
  for (const char *Name : {"llvm.dbg.stoppoint", "velmor.llvm.dbg.declare"})
    Bare->getFunction(Name)->eraseFromParent();
  Function *G = Function::Create(FunctionType::get(Type::getVoidTy(Other), false),
                                 GlobalValue::ExternalLinkage, "g", Bare.get());
  DbgIntrinsicTracker Index;
  Index.runOnModule(*Bare);
  EXPECT_TRUE(Index.getDbgStopPoint(G).empty());
  EXPECT_TRUE(Index.getDbgDeclare(G).empty());
}

TEST_F(DbgRegTracePassesTest, CloneDbgValuesNeedsTraces) {
  Function &F = *M->getFunction("f");
  GlobalVariable *X = M->getGlobalVariable("var.x", true);
  ValueToValueMapTy VMap;
  Function *Copy = CloneFunction(&F, VMap);

  // No trace on the original: nothing happens anywhere.
  CloneDbgValuesFromValueMap(VMap, &F, Copy);
  EXPECT_EQ(DbgRegTracker::getDbgRegTracker(Copy), nullptr);

  DbgRegTracker *DRT = DbgRegTracker::createDbgRegTracker(&F);
  DRT->add(valueNamed(F, "v"), X, stopPointAt(F, 2));
  // The new function has no trace: none is created.
  CloneDbgValuesFromValueMap(VMap, &F, Copy);
  EXPECT_EQ(DbgRegTracker::getDbgRegTracker(Copy), nullptr);

  DbgRegTracker *CT = DbgRegTracker::createDbgRegTracker(Copy);
  CloneDbgValuesFromValueMap(VMap, &F, Copy);
  EXPECT_EQ(linesOf(*CT, valueNamed(*Copy, "v"), X), (Lines{2}));
  DbgRegTracker::eraseDbgRegTracker(Copy);
}

} // namespace
