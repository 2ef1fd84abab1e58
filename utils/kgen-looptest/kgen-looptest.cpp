//===- kgen-looptest.cpp - The loop utilities on real code ----------------===//
//
// Reads an LLVM 14 module (textual IR or bitcode), puts its loops into
// simplified and loop-closed SSA form, and makes every loop nest that the
// perfect-nest converter accepts perfect, checking after each conversion
// that the function verifies, stays in loop-closed SSA form and keeps a
// valid dominator tree. With -clone it then copies every outermost loop
// (with its nest) and makes the copy the one that runs: the preheader
// branches to the copy of the header and the exit PHI nodes take the copy's
// values. It writes the module and prints how many nests it converted and
// loops it cloned. With -ivtp it instead runs the induction-variable type
// promotion on every loop nest, as its pass will, and prints how many loops
// it promoted and how many of them it copied behind a run-time check; with
// -base-commoning it gives the nearby addresses of every function one
// shared integer base and prints how many bases and addresses it made.
// Running the result against the input shows any fault of the utilities as
// wrong output.
//
//===----------------------------------------------------------------------===//

#include "velmor/Analysis/DependenceAnalysis.h"
#include "velmor/Analysis/IRLoopRecords.h"
#include "velmor/IR/LoopFlagProvider.h"
#include "velmor/Transforms/Utils/BaseCommoningSolver.h"
#include "velmor/Transforms/Utils/CloneLoop.h"
#include "velmor/Transforms/Utils/IndVarTypePromotionSolver.h"
#include "velmor/Transforms/Utils/LoopStructure.h"
#include "velmor/Transforms/Utils/LoopUtils.h"

#include "llvm/Analysis/AliasAnalysis.h"
#include "llvm/Analysis/DominanceFrontier.h"
#include "llvm/Analysis/LoopInfo.h"
#include "llvm/Analysis/ScalarEvolution.h"
#include "llvm/Bitcode/BitcodeWriter.h"
#include "llvm/IR/Dominators.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/LegacyPassManager.h"
#include "llvm/IR/Module.h"
#include "llvm/IR/Verifier.h"
#include "llvm/IRReader/IRReader.h"
#include "llvm/InitializePasses.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/InitLLVM.h"
#include "llvm/Support/SourceMgr.h"
#include "llvm/Support/raw_ostream.h"
#include "llvm/Transforms/Utils.h"

using namespace llvm;
using namespace velmor;

static cl::opt<std::string> InputFilename(cl::Positional, cl::init("-"),
                                          cl::desc("<input module>"));
static cl::opt<std::string> OutputFilename("o", cl::init("-"),
                                           cl::desc("Output file"));
static cl::opt<bool> OutputAssembly("S",
                                    cl::desc("Write textual IR, not bitcode"));
static cl::opt<bool> Clone("clone",
                           cl::desc("Clone every loop nest and run the clone"));
static cl::opt<bool>
    IVTypePromotion("ivtp",
                    cl::desc("Promote the narrow induction variables of "
                             "every loop nest"));
static cl::opt<bool>
    BaseCommoning("base-commoning",
                  cl::desc("Common the address bases of every function"));
static cl::opt<bool>
    DumpLoops("dump-loops",
              cl::desc("Dump the structure of every loop before changing it"));

namespace {

/// Applies the loop utilities to one function at a time.
class LoopTest : public FunctionPass {
public:
  static char ID;
  unsigned Converted = 0;
  unsigned Cloned = 0;
  unsigned Promoted = 0;
  unsigned PromotedWithCopy = 0;
  unsigned Bases = 0;
  unsigned Replaced = 0;

  LoopTest() : FunctionPass(ID) {}

  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.addRequired<AAResultsWrapperPass>();
    AU.addRequired<DependenceAnalysis>();
    AU.addRequired<DominatorTreeWrapperPass>();
    // The dominance frontier is recomputed after every loop copy that type
    // promotion makes; without it the copies update the dominator tree alone.
    if (!IVTypePromotion)
      AU.addRequired<DominanceFrontierWrapperPass>();
    AU.addRequired<LoopInfoWrapperPass>();
    AU.addRequired<IRLoopRecords>();
    AU.addRequired<ScalarEvolutionWrapperPass>();
  }

  bool runOnFunction(Function &F) override;

private:
  LoopInfo *LI = nullptr;
  DominatorTree *DT = nullptr;

  bool convertNests(Loop *L);
  void check(Function &F, DominatorTree &Tree, const char *After);
  void cloneAndRun(Loop *L);
  void promoteNest(Loop *L);
  void checkLoops(Function &F, DominatorTree &Fresh);
};

} // namespace

char LoopTest::ID = 0;

/// Loops in preorder.
static void collectLoops(Loop *L, SmallVectorImpl<Loop *> &Loops) {
  Loops.push_back(L);
  for (Loop *Sub : L->getSubLoops())
    collectLoops(Sub, Loops);
}

void LoopTest::check(Function &F, DominatorTree &Tree, const char *After) {
  auto Fail = [&](const char *What) {
    errs() << "kgen-looptest: " << What << " after " << After << " in "
           << F.getName() << "\n";
    exit(1);
  };
  if (verifyFunction(F, &errs()))
    Fail("the function does not verify");
  // Base commoning is a function-level transformation: a base computed in
  // a loop may serve an address after it.
  if (!BaseCommoning)
    for (Loop *L : *LI)
      if (!L->isRecursivelyLCSSAForm(Tree, *LI))
        Fail("a loop is not in loop-closed SSA form");
  // Comparing with a fresh tree catches every stale entry; the full
  // verification adds checks of quadratic cost that large functions cannot
  // afford.
  if (!Tree.verify(DominatorTree::VerificationLevel::Fast))
    Fail("the dominator tree does not verify");
}

/// The loop information kept up to date must describe the loops that a fresh
/// one finds: the same headers, blocks and depths.
void LoopTest::checkLoops(Function &F, DominatorTree &Fresh) {
  LoopInfo FreshLI(Fresh);
  SmallVector<Loop *, 16> Kept = LI->getLoopsInPreorder();
  SmallVector<Loop *, 16> Found = FreshLI.getLoopsInPreorder();
  bool Same = Kept.size() == Found.size();
  for (Loop *L : Found) {
    Loop *K = Same ? LI->getLoopFor(L->getHeader()) : nullptr;
    Same = K && K->getHeader() == L->getHeader() &&
           K->getNumBlocks() == L->getNumBlocks() &&
           K->getLoopDepth() == L->getLoopDepth();
  }
  if (!Same) {
    errs() << "kgen-looptest: the loop information is stale after type "
              "promotion in "
           << F.getName() << "\n";
    exit(1);
  }
}

/// Converts the nest that begins at \p L, or the nests below it when its
/// chain of single sub loops ends in a loop with several.
bool LoopTest::convertNests(Loop *L) {
  Loop *Inner = L;
  while (Inner->getSubLoops().size() == 1)
    Inner = Inner->getSubLoops().front();
  if (!Inner->getSubLoops().empty()) {
    bool Changed = false;
    for (Loop *Sub : Inner->getSubLoops())
      Changed |= convertNests(Sub);
    return Changed;
  }
  for (Loop *Outer = L; Outer != Inner; Outer = Outer->getSubLoops().front()) {
    PerfectlyNestedLoopConverter C;
    if (!C.initialize(Outer, Inner, this))
      continue;
    if (!C.convertToPerfectlyNestedLoop(Outer, Inner, this))
      return false;
    ++Converted;
    check(*L->getHeader()->getParent(), *DT, "converting a nest");
    return true;
  }
  return false;
}

void LoopTest::cloneAndRun(Loop *L) {
  BasicBlock *Preheader = L->getLoopPreheader();
  if (!Preheader || !L->getLoopLatch())
    return;
  SmallVector<BasicBlock *, 4> Exits;
  L->getUniqueExitBlocks(Exits);
  SmallVector<Loop *, 8> Nest;
  collectLoops(L, Nest);
  ValueToValueMapTy VMap;
  Loop *New = L->getSubLoops().empty()
                  ? CloneLoop(L, nullptr, LI, VMap, this)
                  : CloneNestLoop(L, nullptr, LI, VMap, this, ".nest", nullptr);
  Cloned += Nest.size();
  Preheader->getTerminator()->replaceSuccessorWith(
      L->getHeader(), New->getHeader());
  L->getHeader()->removePredecessor(Preheader, /*KeepOneInputPHIs=*/true);
  for (BasicBlock *Exit : Exits)
    for (PHINode &PN : Exit->phis())
      for (unsigned Idx = 0, E = PN.getNumIncomingValues(); Idx != E; ++Idx) {
        BasicBlock *From = PN.getIncomingBlock(Idx);
        if (!L->contains(From))
          continue;
        Value *V = PN.getIncomingValue(Idx);
        auto It = VMap.find(V);
        Value *Copy = It == VMap.end() ? V : static_cast<Value *>(It->second);
        PN.addIncoming(Copy, cast<BasicBlock>(VMap[From]));
      }
}

/// Gives \p L's header the exit-predicate flag of its exit compare when no
/// earlier pass set one; an equality exit counts as unsigned.
static void setExitPredicateFlags(Loop *L) {
  LoopFlagProvider &Flags = getOrCreateLoopFlags(*L->getHeader());
  if (Flags.hasLoopPredicateBeforeIndVarSimplify())
    return;
  BranchInst *Br = getLoopExitingBrInst(L, false);
  auto *Cmp = Br ? dyn_cast<ICmpInst>(Br->getCondition()) : nullptr;
  if (!Cmp)
    return;
  if (Cmp->isSigned())
    Flags.setLoopSignedPredicateBeforeIndVarSimplify();
  else
    Flags.setLoopUnsignedPredicateBeforeIndVarSimplify();
}

/// Promotes \p L and the loops nested in it, the outer loop first, with one
/// solver.
void LoopTest::promoteNest(Loop *L) {
  IndVarTypePromotionSolver Solver(nullptr, this);
  SmallVector<Loop *, 8> Work{L};
  while (!Work.empty()) {
    Loop *Cur = Work.pop_back_val();
    setExitPredicateFlags(Cur);
    IVTypePromotionInfo Info;
    Solver.analyze(Cur, Info, nullptr, this);
    // A copy of the loop becomes a sibling of it.
    Loop *Parent = Cur->getParentLoop();
    auto Siblings = [&] {
      return Parent ? Parent->getSubLoops().size()
                    : LI->getTopLevelLoops().size();
    };
    size_t SiblingsBefore = Siblings();
    if (Info.IterationCount && Info.CanonicalIV && Info.ExitCond &&
        Info.UpperBound && Info.NumInsts && !Info.IVs.empty() &&
        Solver.transform(Cur, Info, nullptr, this)) {
      ++Promoted;
      if (Siblings() != SiblingsBefore)
        ++PromotedWithCopy;
    }
    Work.append(Cur->begin(), Cur->end());
  }
  Solver.finalize();
}

bool LoopTest::runOnFunction(Function &F) {
  LI = &getAnalysis<LoopInfoWrapperPass>().getLoopInfo();
  DT = &getAnalysis<DominatorTreeWrapperPass>().getDomTree();
  SmallVector<Loop *, 8> TopLevel(LI->begin(), LI->end());
  if (DumpLoops) {
    SmallVector<Loop *, 16> All;
    for (Loop *L : TopLevel)
      collectLoops(L, All);
    for (Loop *L : All)
      dumpLoop(L);
  }
  if (BaseCommoning) {
    BaseCommoningSolver Solver(F, *DT, F.getParent()->getDataLayout(), true);
    Solver.evaluate();
    Solver.refine();
    Solver.transform();
    Bases += Solver.getNumBases();
    Replaced += Solver.getNumReplaced();
    check(F, *DT, "base commoning");
    return true;
  }
  if (IVTypePromotion) {
    for (Loop *L : TopLevel)
      promoteNest(L);
    DominatorTree Fresh(F);
    check(F, Fresh, "type promotion");
    check(F, *DT, "type promotion");
    checkLoops(F, Fresh);
    return true;
  }
  bool Changed = false;
  for (Loop *L : TopLevel)
    Changed |= convertNests(L);
  if (!Clone)
    return Changed;
  for (Loop *L : TopLevel)
    cloneAndRun(L);
  DominatorTree Fresh(F);
  check(F, Fresh, "cloning");
  return true;
}

int main(int Argc, char **Argv) {
  InitLLVM X(Argc, Argv);
  PassRegistry &Registry = *PassRegistry::getPassRegistry();
  initializeCore(Registry);
  initializeAnalysis(Registry);
  initializeTransformUtils(Registry);
  cl::ParseCommandLineOptions(Argc, Argv,
                              "The loop utilities on every loop nest\n");

  LLVMContext Context;
  SMDiagnostic Err;
  std::unique_ptr<Module> M = parseIRFile(InputFilename, Err, Context);
  if (!M) {
    Err.print(Argv[0], errs());
    return 1;
  }
  if (verifyModule(*M, &errs())) {
    errs() << Argv[0] << ": the input module does not verify\n";
    return 1;
  }

  auto *Test = new LoopTest();
  legacy::PassManager PM;
  PM.add(createLoopSimplifyPass());
  PM.add(createLCSSAPass());
  PM.add(Test);
  PM.add(createVerifierPass());
  PM.run(*M);
  if (BaseCommoning)
    errs() << "bases made: " << Test->Bases
           << "\naddresses replaced: " << Test->Replaced << "\n";
  else if (IVTypePromotion)
    errs() << "loops promoted: " << Test->Promoted
           << "\nloops promoted behind a copy: " << Test->PromotedWithCopy
           << "\n";
  else
    errs() << "nests converted: " << Test->Converted
           << "\nloops cloned: " << Test->Cloned << "\n";

  std::error_code EC;
  raw_fd_ostream Out(OutputFilename, EC,
                     OutputAssembly ? sys::fs::OF_Text : sys::fs::OF_None);
  if (EC) {
    errs() << Argv[0] << ": " << OutputFilename << ": " << EC.message()
           << "\n";
    return 1;
  }
  if (OutputAssembly)
    M->print(Out, nullptr);
  else
    WriteBitcodeToFile(*M, Out);
  return 0;
}
