//===- LoopRecordsTest.cpp - Loop records and the machine loop pass -------===//

#include "velmor/CodeGen/MachineIR/MachineLoopPass.h"
#include "velmor/CodeGen/MachineIR/MachineLoopRecords.h"
#include "velmor/Target/TargetLinking.h"
#include "velmor/Target/VelmorTargetMachine.h"
#include "velmor/Target/VelmorTargetRegistry.h"

#include "llvm/CodeGen/MIRParser/MIRParser.h"
#include "llvm/CodeGen/MachineLoopInfo.h"
#include "llvm/CodeGen/MachineModuleInfo.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/LegacyPassManager.h"
#include "llvm/IR/Module.h"
#include "llvm/InitializePasses.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/SourceMgr.h"

#include "gtest/gtest.h"

#include <functional>
#include <string>
#include <vector>

using namespace llvm;
using namespace velmor;

namespace {

// Loops A (bb.1) with A1 (bb.2) holding A11 (bb.3) and A2 (bb.5); loop B
// (bb.7). Function "straight" has no loop, "again" one (bb.1).
const char *const MIR = R"(
--- |
  target datalayout = "e-p:32:32:32-i1:8:8-i8:8:8-i16:16:16-i32:32:32-i64:32:32-f32:32:32-f64:32:32-n32"
  define void @nest() {
    ret void
  }
  define void @straight() {
    ret void
  }
  define void @again() {
    ret void
  }
...
---
name: nest
body: |
  bb.0:
    successors: %bb.1
    BRA_Lbl %bb.1
  bb.1:
    successors: %bb.2
    BRA_Lbl %bb.2
  bb.2:
    successors: %bb.3
    BRA_Lbl %bb.3
  bb.3:
    successors: %bb.3, %bb.4
    BEQ_Lbl %bb.3, implicit $flags
    BRA_Lbl %bb.4
  bb.4:
    successors: %bb.2, %bb.5
    BEQ_Lbl %bb.2, implicit $flags
    BRA_Lbl %bb.5
  bb.5:
    successors: %bb.5, %bb.6
    BEQ_Lbl %bb.5, implicit $flags
    BRA_Lbl %bb.6
  bb.6:
    successors: %bb.1, %bb.7
    BEQ_Lbl %bb.1, implicit $flags
    BRA_Lbl %bb.7
  bb.7:
    successors: %bb.7, %bb.8
    BEQ_Lbl %bb.7, implicit $flags
    BRA_Lbl %bb.8
  bb.8:
    RTS
...
---
name: straight
body: |
  bb.0:
    RTS
...
---
name: again
body: |
  bb.0:
    successors: %bb.1
    BRA_Lbl %bb.1
  bb.1:
    successors: %bb.1, %bb.2
    BEQ_Lbl %bb.1, implicit $flags
    BRA_Lbl %bb.2
  bb.2:
    RTS
...
)";

/// Runs \p Passes over the machine functions of MIR.
void runOnMIR(const std::vector<Pass *> &Passes) {
  linkVektTarget();
  initializeCodeGen(*PassRegistry::getPassRegistry());
  LLVMContext Ctx;
  SMDiagnostic Err;
  std::unique_ptr<MIRParser> Parser =
      createMIRParser(MemoryBuffer::getMemBuffer(MIR), Ctx);
  ASSERT_TRUE(Parser);
  std::unique_ptr<Module> M = Parser->parseIRModule();
  ASSERT_TRUE(M);
  const VelmorTargetEntry *E = lookupVelmorTarget("vekt");
  std::unique_ptr<VelmorTargetMachine> TM(E->Ctor(*E->TheTarget, *M, "", ""));
  auto *MMIWP = new MachineModuleInfoWrapperPass(TM.get());
  ASSERT_FALSE(Parser->parseMachineFunctions(*M, MMIWP->getMMI()));
  legacy::PassManager PM;
  PM.add(MMIWP);
  for (Pass *P : Passes)
    PM.add(P);
  PM.run(*M);
}

/// Records the header block number of every loop it visits.
class VisitRecorder : public MachineLoopPass {
public:
  static char ID;
  std::vector<std::string> &Visits;
  explicit VisitRecorder(std::vector<std::string> &Visits)
      : MachineLoopPass(ID), Visits(Visits) {}
  bool runOnMachineFunction(MachineFunction &MF) override {
    Visits.push_back(MF.getName().str() + ":");
    return MachineLoopPass::runOnMachineFunction(MF);
  }
  bool runOnMachineLoop(MachineLoop &L) override {
    Visits.push_back(std::to_string(L.getHeader()->getNumber()));
    return L.getHeader()->getNumber() == 5;
  }
};
char VisitRecorder::ID = 0;

TEST(MachineLoopPassTest, OuterLoopsFirstBreadthFirst) {
  std::vector<std::string> Visits;
  runOnMIR({new VisitRecorder(Visits)});
  // The top-level loops in the order of the loop information (LLVM lists B
  // first), then breadth first: A's sub-loops A1 and A2, then A1's A11.
  std::vector<std::string> Expected = {"nest:", "7",         "1",
                                       "2",     "5",         "3",
                                       "straight:", "again:", "1"};
  EXPECT_EQ(Expected, Visits);
}

using RecordsCheck =
    std::function<void(MachineFunction &, MachineLoopInfo &,
                       LoopRecords<MachineLoop> &)>;

/// Hands each function's loops and loop records to a check.
class RecordsUser : public MachineFunctionPass {
  RecordsCheck Check;

public:
  static char ID;
  explicit RecordsUser(RecordsCheck Check)
      : MachineFunctionPass(ID), Check(std::move(Check)) {}
  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.addRequired<MachineLoopRecords>();
    AU.addRequired<MachineLoopInfo>();
    AU.setPreservesAll();
    MachineFunctionPass::getAnalysisUsage(AU);
  }
  bool runOnMachineFunction(MachineFunction &MF) override {
    Check(MF, getAnalysis<MachineLoopInfo>(),
          getAnalysis<MachineLoopRecords>().getRecords());
    return false;
  }
};
char RecordsUser::ID = 0;

/// The loop of \p MLI headed by block \p Number.
MachineLoop *loopAt(MachineFunction &MF, MachineLoopInfo &MLI,
                    unsigned Number) {
  return MLI.getLoopFor(MF.getBlockNumbered(Number));
}

TEST(LoopRecordsTest, RecordsPerLoop) {
  runOnMIR({new RecordsUser([](MachineFunction &MF, MachineLoopInfo &MLI,
                               LoopRecords<MachineLoop> &R) {
    if (MF.getName() != "nest")
      return;
    MachineLoop *A = loopAt(MF, MLI, 1), *A1 = loopAt(MF, MLI, 2),
                *A11 = loopAt(MF, MLI, 3), *B = loopAt(MF, MLI, 7);

    UnrollingResult First{4, 2, 1}, Second{9, 9, 9};
    EXPECT_EQ(nullptr, R.getUnrollingResult(A));
    EXPECT_TRUE(R.addUnrollingResult(A, &First));
    EXPECT_FALSE(R.addUnrollingResult(A, &Second));
    ASSERT_NE(nullptr, R.getUnrollingResult(A));
    EXPECT_EQ(4, R.getUnrollingResult(A)->Field32);
    R.getUnrollingResult(A)->Field16 = 7;
    EXPECT_EQ(7, R.getUnrollingResult(A)->Field16);
    EXPECT_TRUE(R.eraseUnrollingResult(A));
    EXPECT_FALSE(R.eraseUnrollingResult(A));
    EXPECT_TRUE(R.addUnrollingResult(A, &Second));
    EXPECT_EQ(9, R.getUnrollingResult(A)->Field8);

    InterchangeResult One{1}, Two{2};
    EXPECT_FALSE(R.isProcessedLoopInterchange(B));
    R.addInterchangeResult(B, &One);
    R.addInterchangeResult(B, &Two);
    EXPECT_EQ(1, R.getInterchangeResult(B)->Value);
    EXPECT_TRUE(R.isProcessedLoopInterchange(B));
    R.eraseInterchangeResult(B);
    EXPECT_EQ(nullptr, R.getInterchangeResult(B));

    EXPECT_TRUE(R.addProcessedIndVarPromotionLoop(A1));
    EXPECT_FALSE(R.addProcessedIndVarPromotionLoop(A1));
    EXPECT_TRUE(R.isProcessedIndVarPromotion(A1));
    EXPECT_FALSE(R.isProcessedIndVarPromotion(A));
    R.eraseProcessedIndVarPromotionLoop(A1);
    EXPECT_FALSE(R.isProcessedIndVarPromotion(A1));

    EXPECT_TRUE(R.addProcessedLoopCollapseLoop(A11));
    EXPECT_FALSE(R.addProcessedLoopCollapseLoop(A11));
    EXPECT_TRUE(R.isProcessedLoopCollapse(A11));
    R.eraseProcessedLoopCollapseLoop(A11);
    EXPECT_FALSE(R.isProcessedLoopCollapse(A11));

    // A1's header lies in target loop A; A itself is top-level.
    R.addLICMTargetLoop(A1);
    struct LICMCase {
      MachineLoop *L;
      bool IncludeInner, Expected;
    };
    R.addLICMTargetLoop(B);
    const LICMCase Cases[] = {{A1, false, true},  {B, false, true},
                              {A11, true, true},  {A11, false, false},
                              {A, true, false},   {loopAt(MF, MLI, 5), true, false}};
    for (const LICMCase &C : Cases)
      EXPECT_EQ(C.Expected, R.isLICMTargetLoop(C.L, C.IncludeInner))
          << C.L->getHeader()->getNumber() << " " << C.IncludeInner;
    R.eraseLICMTargetLoop(A1);
    EXPECT_FALSE(R.isLICMTargetLoop(A11, true));
    R.addLICMTargetLoop(A);
    EXPECT_TRUE(R.isLICMTargetLoop(A, false));
    EXPECT_TRUE(R.isLICMTargetLoop(A11, true));

    R.releaseMemory();
    EXPECT_EQ(nullptr, R.getUnrollingResult(A));
    EXPECT_FALSE(R.isLICMTargetLoop(A, false));
    EXPECT_FALSE(R.isLICMTargetLoop(A11, true));
  })});
}

TEST(LoopRecordsTest, NewLoopInformationStartsClean) {
  // The records made for the loops of one function are gone when the loop
  // information is made again for the next, whose loops may stand at the
  // same addresses.
  std::vector<const MachineLoop *> Marked;
  UnrollingResult U{1, 1, 1};
  RecordsCheck Check = [&](MachineFunction &MF, MachineLoopInfo &MLI,
                           LoopRecords<MachineLoop> &R) {
    std::vector<MachineLoop *> Loops(MLI.begin(), MLI.end());
    for (MachineLoop *L : Loops) {
      EXPECT_FALSE(R.isProcessedLoopCollapse(L)) << MF.getName().str();
      EXPECT_EQ(nullptr, R.getUnrollingResult(L));
      R.addProcessedLoopCollapseLoop(L);
      R.addUnrollingResult(L, &U);
      Marked.push_back(L);
    }
  };
  runOnMIR({new RecordsUser(Check)});
  EXPECT_EQ(3u, Marked.size());
}

} // end anonymous namespace
