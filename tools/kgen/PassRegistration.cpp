//===- PassRegistration.cpp - The optimisation pipelines ------------------===//
//
// The pass lists of the four optimisation levels. Entries are numbered as in
// the pipeline's design: H1-H7 the shared head, T1-T5 the shared tail, plain
// numbers the level's body.
//
// Passes of our own optimiser that are not built yet are absent from the
// lists; each list below is preceded by the entries that are still missing,
// with their position and gate. When such a pass lands, add it at its
// position and strike it from the list.
//
// LLVM passes that LLVM 14 no longer has are replaced by their successor:
//   ScalarReplAggregates(-1)  -> SROA
//   IPConstantPropagation     -> IPSCCP
//   CondPropagation           -> JumpThreading
//   GCSE                      -> EarlyCSE
//   TypeBasedAliasAnalysis    -> TypeBasedAAWrapperPass
// and these have no LLVM 14 counterpart and are left out:
//   LowerSetJmp      setjmp/longjmp lowering onto the old unwind scheme,
//                    which LLVM 14's exception model does not have
//   RaiseAllocations malloc/free calls to the malloc/free instructions,
//                    which LLVM 14 does not have
//   TailDuplication  removed from LLVM without an IR-level successor
//   LoopIndexSplit   removed from LLVM without a legacy-pass successor
//   DeadTypeElimination  LLVM 14 has no module type symbol table; unused
//                    types are never written
// JumpThreading's creation flag in our lists (select-conversion prevention)
// has no LLVM 14 counterpart: LLVM 14's first argument would make the pass
// insert freeze instructions, so it is always created with its defaults.
//
//===----------------------------------------------------------------------===//

#include "PassRegistration.h"

#include "velmor/Analysis/DbgInfoPrinter.h"
#include "velmor/Analysis/DependenceAnalysis.h"
#include "velmor/Analysis/FSAliasAnalysis/FSAliasAnalysis.h"
#include "velmor/Analysis/RememberUnionRefFunction.h"
#include "velmor/IR/PragmaInfoPasses.h"
#include "velmor/IR/PragmaRootedPass.h"
#include "velmor/IR/Verifier.h"
#include "velmor/Support/VelmorOptions.h"
#include "velmor/Transforms/IPO.h"
#include "velmor/Transforms/InstructionCombining.h"
#include "velmor/Transforms/Scalar.h"
#include "velmor/Transforms/Utils/BitcodeHistoryDump.h"
#include "velmor/Transforms/Utils/DbgRegTracePasses.h"
#include "velmor/Transforms/Utils/FreezeElimination.h"
#include "velmor/Transforms/Utils/FuncInfoSetter.h"
#include "velmor/Transforms/Utils/PromoteMemToReg.h"

#include "llvm/Analysis/TypeBasedAliasAnalysis.h"
#include "llvm/IR/LegacyPassManager.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Transforms/IPO.h"
#include "llvm/Transforms/Scalar.h"
#include "llvm/Transforms/Utils.h"

using namespace llvm;
using namespace velmor;

// Several of these options gate only passes that are still missing from the
// lists below; they are accepted already so that command lines keep working.
static cl::opt<bool>
    OptimizeItemInline("optimize-item-inline", cl::Hidden,
                       cl::desc("Run the optimization inline"));

static cl::opt<bool>
    OptimizeItemLoopUnrolling("optimize-item-loop-unrolling", cl::Hidden,
                              cl::desc("Run the optimization loop unrolling"));

static cl::opt<bool>
    EnableSimplifyCFGAndADCETwice("enable-simplifycfg-and-adce-twice",
                                  cl::Hidden, cl::init(true),
                                  cl::desc("Run simplifycfg and adce twice"));

static cl::opt<bool>
    EnableSecondLoopUnswitch("enable-second-loop-unswitch", cl::Hidden,
                             cl::desc("Enable to run second Loop Unswitch"));

static cl::opt<bool> EnableIndvarTruncateBitWidthOptsForOrb(
    "enable-indvar-truncate-bit-width-opts-for-orb", cl::Hidden,
    cl::desc("Run the Optimizations for indvar truncate bit width"));

static cl::opt<bool> EnableLoopTransForLpslpeForFenn(
    "enable-loop-trans-for-lpslpe-for-fenn", cl::Hidden,
    cl::desc("Run the optimization loop trans for lpslpe for gorvic"));

static cl::opt<bool> EnableSelectConversionWithPrevention(
    "enable-select-conversion-with-prevention", cl::Hidden,
    cl::desc("Apply of Select with the prevention against other passes."));

static cl::opt<bool>
    EnableDebugInfoDump("enable-debug-info-dump", cl::Hidden,
                        cl::desc("Enable debugging Infomation dump"));

static cl::opt<bool>
    OptOutputPragmaInfoForLLC("opt-output-pragmainfo-for-llc", cl::Hidden,
                              cl::desc("Output pragma info for llc"));

static cl::opt<bool> StripDebugAfter(
    "strip-debug-after", cl::Hidden,
    cl::desc("Strip debugger symbol info from translation unit after "
             "pilo-eval"));

static cl::opt<bool> DisableSecondInlining("disable-second-inlining",
                                           cl::Hidden,
                                           cl::desc("Disable second inlining"));

static cl::opt<bool> DisableInliningAlone("disable-inlining-alone", cl::Hidden,
                                          cl::desc("Disable inlining alone"));

static cl::opt<unsigned> GVNNonLocalLoadCSEThreshold(
    "gvn-nonlocalload-cse-threshold", cl::Hidden, cl::init(0),
    cl::desc("GVN non local load cse threshold"));

PassRegistration::~PassRegistration() = default;

// Promotion of stack slots to registers keeps the debug-value trace when
// debug information is on.
static Pass *promotion(FunctionPass *P) {
  return EnableDebugInfo ? wrapPromotionWithTrace(P) : P;
}

void PassRegistration::addPass(legacy::PassManagerBase &PM, Pass *P) {
  addPassWithHistoryDump(PM, P);
  if (VerifyEach)
    PM.add(velmor::createVerifierPass());
}

bool PassRegistration::addHead(legacy::PassManagerBase &PM) {
  addPass(PM, velmor::createVerifierPass());
  addPass(PM, createRememberUnionRefFunctionPass()); // H1
  addPass(PM, createPragmaInfoComposerPass());  // H2
  addPass(PM, createBitcastEliminationPass()); // H3
  if (EnableDebugInfo)
    addPass(PM, createInitDbgParamTrace());    // H4
  addPass(PM, createAdjustCallingConv());      // H5
  addPass(PM, createDCEInlineAsmFunction());   // H6
  addPass(PM, createInsertSyncPass());         // H7
  return !DisableOpt;
}

void PassRegistration::addTail(legacy::PassManagerBase &PM, bool VerifyTrace) {
  addPass(PM, createCFICallInserterPass()); // T1
  if (VerifyTrace && EnableDebugInfo)
    addPass(PM, createVerifyDbgRegTracePass()); // T2
  if (EnableDebugInfoDump) {                    // T3
    addPass(PM, createLinearizeBasicBlockPass());
    addPass(PM, createVerifyDbgRegTracePass());
    addPass(PM, createDbgInfoPrinterPass());
  }
  if (StripDebugAfter)
    addPass(PM, llvm::createStripSymbolsPass(/*OnlyDebugInfo=*/true)); // T4
  if (OptOutputPragmaInfoForLLC)
    addPass(PM, createPragmaInfoDecomposerPass()); // T5
}

// Level 0. Still missing:
//   2 inline(false) (-optimize-item-inline)
//   4 gvn(4294967295)
//   7 suppress-body (-optimize-item-inline)
//   9 DeadTypeElimination (no LLVM 14 counterpart)
// Level 0 has no freeze elimination.
void PassRegistrationForMinimumOptimizations::registerPasses(
    legacy::PassManagerBase &PM) {
  if (!addHead(PM))
    return;
  addPass(PM, velmor::createCFGSimplificationPass()); // 1
  if (OptimizeItemInline && !DisableInliningAlone)
    addPass(PM, createDummyModulePass()); // 2
  addPass(PM, promotion(velmor::createPromoteMemoryToRegisterPass())); // 3
  addPass(PM, llvm::createDeadStoreEliminationPass());    // 5
  addPass(PM, llvm::createAggressiveDCEPass());           // 6
  addPass(PM, llvm::createStripDeadPrototypesPass());     // 8
  addTail(PM, /*VerifyTrace=*/false);
}

// Level 1. Still missing:
//   4 GetElementPtrInliner  6 load-gvn
//   11 inline(false)
//   15 load-gvn-for-adjacent-bb
//   16 loop-unrolling after lcssa (-optimize-item-loop-unrolling)
//   17 base-commoning(false) 18 suppress-body         21 store-commoning
//   23 gvn(4294967295)      24 logical-op-type-promotion
//   26 zext-commoning
//   31 DeadTypeElimination (no LLVM 14 counterpart)
void PassRegistrationForBasicOptimizations::registerPasses(
    legacy::PassManagerBase &PM) {
  if (!addHead(PM))
    return;
  if (EnableDebugInfo)
    addPass(PM, createInitDbgRegTracePass());             // 1
  addPass(PM, velmor::createCFGSimplificationPass());             // 2
  addPass(PM, promotion(velmor::createPromoteMemoryToRegisterPass())); // 3
  addPass(PM, createPragmaRootedPass(llvm::createGlobalDCEPass())); // 5
  addPass(PM, createInstructionCombiningPass(false));     // 7
  addPass(PM, createSimplifyEdgePass());                  // 8
  addPass(PM, createSwitchSimplificationPass());          // 9
  addPass(PM, velmor::createCFGSimplificationPass());             // 10
  if (!DisableInliningAlone)
    addPass(PM, createDummyModulePass());                 // 12
  addPass(PM, createFreezeEliminationPass());             // 13
  addPass(PM, createInstructionCombiningPass(false));     // 14
  if (OptimizeItemLoopUnrolling) {                        // 16
    addPass(PM, createDependenceAnalysisPass(/*FullAnalyze=*/true));
    addPass(PM, llvm::createLoopSimplifyPass());
    addPass(PM, llvm::createLCSSAPass());
  }
  addPass(PM, createDummyModulePass());                   // 19
  addPass(PM, velmor::createAliasAnalysisPass());         // 20
  addPass(PM, createInstructionCombiningPass(false)); // 22
  addPass(PM, createInstructionCombiningPass(false)); // 25
  addPass(PM, llvm::createDeadStoreEliminationPass()); // 27
  addPass(PM, llvm::createAggressiveDCEPass());        // 28
  addPass(PM, velmor::createCFGSimplificationPass());          // 29
  addPass(PM, llvm::createStripDeadPrototypesPass());  // 30
  addTail(PM, /*VerifyTrace=*/true);
}

// Levels 2 and 3. Still missing ("S:" only at level 3):
//   3 LowerSetJmp, 4 RaiseAllocations (no LLVM 14 counterpart)
//   6 globalopt             8 GetElementPtrInliner
//   11 load-gvn             13 truncate-bit-width
//   15 ReadOnlyGlobalVariableMarker
//   16 S: CallSpecialization                          18 EvaluateSTRLEN
//   23 loop-switch-elim     24 loop-trans-strlen      25 LoopTransMEMCPYForVekt
//   26 loop-collapse        27 loop-inf-loop-detector
//   28 loop-invariant-iv-deleter
//   29 indvar-truncate-bit-width after lcssa
//      (-enable-indvar-truncate-bit-width-opts-for-orb)
//   32 inline(false)
//   33 inline(true) (unless -disable-second-inlining)
//   36 LoopTransMEMCPYForVekt                         38 LoopTransMEMCPYForOrb
//   48 load-gvn-for-adjacent-bb                       50 loop-rotate
//   51 suppress-body
//   54 licm(false)          56 S: loop-unswitch(false)
//   57 LoopIndexSplit (no LLVM 14 counterpart)
//   59, 60 indvars twice    61 loop-resolution        62 loop-move-gep
//   63 licm(false)          64 indvars-promotion
//   65 loop-trans-for-lpslpe after lcssa
//      (-enable-loop-trans-for-lpslpe-for-fenn)
//   66 nested-loop-edge-simplify
//   69 loop-interchange     70 licm(true)
//   74 indvar-shift-transform
//   75 SimplifyLoopPreheader                          76 LoopVectorize
//   77 loop-unrolling       80 while-loop-unroll
//   81 licm(false) when -unrolling-max-factor > 1; then S: with
//      -enable-second-loop-unswitch loop-unswitch(false) (in front of the
//      simplifycfg there)
//   82 storemerge           83 shrink                 84 base-commoning(false)
//   85 truncate-bit-width
//   90 gvn(4294967295)      91 store-commoning        92 InsertElementCombining
//   94 gvn-reassociator
//   96 gvn(-gvn-nonlocalload-cse-threshold)          97 drain
//   98 sccp                 99 logical-op-type-promotion
//   100 truncate-bit-width
//   103 zext-commoning      104 CondPropagation (as jump threading, below)
//   106 shrink-store
//   109 DeadTypeElimination (no LLVM 14 counterpart)
//   110 loop-pointer-indvar-simplify                  111 loop-simplify-for-reduce
//   112 loop-reduce (no target lowering)              113 IndVarMerge
//   115 trans-dt-loop       116 loop-trans-postinc    117 loop-trans-accumulate
//   124 reform-bit-operation 126 dde
void PassRegistrationForSizeOrSpeedOptimizations::registerPasses(
    legacy::PassManagerBase &PM) {
  if (!addHead(PM))
    return;
  if (EnableDebugInfo)
    addPass(PM, createInitDbgRegTracePass());             // 1
  addPass(PM, llvm::createTypeBasedAAWrapperPass());      // 2
  addPass(PM, velmor::createCFGSimplificationPass());             // 5
  addPass(PM, promotion(velmor::createPromoteMemoryToRegisterPass())); // 7
  addPass(PM, createPragmaRootedPass(llvm::createGlobalDCEPass())); // 9
  if (InterproceduralOptimization) {                      // 10
    addPass(PM, llvm::createIPSCCPPass());
    addPass(PM, llvm::createDeadArgEliminationPass());
  }
  addPass(PM, createTransShiftToSwitchPass());       // 12
  addPass(PM, createInstructionCombiningPass(true)); // 14
  addPass(PM, llvm::createLCSSAPass()); // 17
  addPass(PM, createSimplifyEdgePass());         // 19
  addPass(PM, createTransSwitchToIfPass());      // 20
  addPass(PM, createSwitchSimplificationPass()); // 21
  addPass(PM, llvm::createLCSSAPass()); // 22
  if (EnableIndvarTruncateBitWidthOptsForOrb)
    addPass(PM, llvm::createLCSSAPass()); // 29
  addPass(PM, velmor::createCFGSimplificationPass()); // 30
  addPass(PM, createFuncInfoSetterPass()); // 31
  if (InterproceduralOptimization)
    addPass(PM, llvm::createArgumentPromotionPass(3)); // 34
  if (!DisableInliningAlone)
    addPass(PM, createDummyModulePass());              // 35
  addPass(PM, createInstructionCombiningPass(true));   // 37
  addPass(PM, llvm::createJumpThreadingPass());        // 39
  addPass(PM, velmor::createCFGSimplificationPass());          // 40
  addPass(PM, promotion(llvm::createSROAPass()));                 // 41
  addPass(PM, createFreezeEliminationPass());          // 42
  addPass(PM, createInstructionCombiningPass(true));   // 43
  addPass(PM, llvm::createJumpThreadingPass());        // 44 CondPropagation
  addPass(PM, llvm::createTailCallEliminationPass());  // 45
  addPass(PM, velmor::createCFGSimplificationPass());          // 46
  addPass(PM, llvm::createReassociatePass());          // 47
  addPass(PM, velmor::createCFGSimplificationPass());          // 49
  addPass(PM, createDummyModulePass());                // 52
  addPass(PM, velmor::createAliasAnalysisPass());      // 53
  addPass(PM, createDummyModulePass());                // 55
  addPass(PM, createInstructionCombiningPass(true));   // 58
  if (EnableLoopTransForLpslpeForFenn) {               // 65
    addPass(PM, createDummyModulePass());
    addPass(PM, llvm::createLoopSimplifyPass());
    addPass(PM, llvm::createLCSSAPass());
  }
  addPass(PM, createDummyModulePass());                // 67
  addPass(PM, createDependenceAnalysisPass(/*FullAnalyze=*/true)); // 68
  if (Speed)
    addPass(PM, createInstructionCombiningPass(true)); // 71
  addPass(PM, llvm::createLoopSimplifyPass());         // 72
  addPass(PM, llvm::createLCSSAPass());                // 73
  addPass(PM, createDummyModulePass());                // 78
  addPass(PM, velmor::createCFGSimplificationPass());          // 79
  if (LoopUnrollingMaximumNumber > 1u && Speed && EnableSecondLoopUnswitch)
    addPass(PM, velmor::createCFGSimplificationPass());        // 81
  addPass(PM, createInstructionCombiningPass(true));   // 86
  addPass(PM, createDivByConstExpansionPass());        // 87
  addPass(PM, createDummyModulePass());                // 88
  addPass(PM, velmor::createAliasAnalysisPass());      // 89
  addPass(PM, createSimplifyCondition());              // 93
  addPass(PM, createInstructionCombiningPass(true));   // 95
  addPass(PM, velmor::createCFGSimplificationPass());          // 101
  addPass(PM, createInstructionCombiningPass(true));   // 102
  addPass(PM, llvm::createJumpThreadingPass());        // 104 CondPropagation
  addPass(PM, llvm::createDeadStoreEliminationPass()); // 105
  if (EnableSimplifyCFGAndADCETwice) {                 // 107
    addPass(PM, velmor::createCFGSimplificationPass());
    addPass(PM, llvm::createAggressiveDCEPass());
    addPass(PM, velmor::createCFGSimplificationPass());
    addPass(PM, llvm::createAggressiveDCEPass());
  } else {
    addPass(PM, llvm::createAggressiveDCEPass());
    addPass(PM, velmor::createCFGSimplificationPass());
  }
  addPass(PM, llvm::createStripDeadPrototypesPass()); // 108
  addPass(PM, llvm::createEarlyCSEPass());            // 114 GCSE
  addPass(PM, createNestedTriangularBranchesSimplifierPass()); // 118
  addPass(PM, velmor::createCFGSimplificationPass());         // 119
  addPass(PM, createLinearizeBasicBlockPass());       // 120
  addPass(PM, llvm::createMergeFunctionsPass());      // 121
  addPass(PM, createSelectConversionPass(
                  EnableSelectConversionWithPrevention)); // 122
  addPass(PM, createTransOptIntrinsicsPass());        // 123
  addPass(PM, createTransPhiToSelectPass());          // 125
  addTail(PM, /*VerifyTrace=*/true);
}
