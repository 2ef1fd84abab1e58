//===- LLVMPasses.cpp - LLVM 14 passes reachable by name ------------------===//
//
// The LLVM passes that our pipelines use keep their registration names, so
// that they can be named on the command line like our own passes. Passes
// that LLVM 14 replaced are offered under the successor's name.
//
//===----------------------------------------------------------------------===//

#include "velmor/PassTable/PassTable.h"

#include "llvm/Analysis/AliasAnalysisEvaluator.h"
#include "llvm/Analysis/TypeBasedAliasAnalysis.h"
#include "llvm/Pass.h"
#include "llvm/Transforms/IPO.h"
#include "llvm/Transforms/Scalar.h"
#include "llvm/Transforms/Utils.h"

using namespace llvm;
using namespace velmor;

// Create functions with default arguments cannot be stored as creators
// directly; each gets a small forwarding function.
static Pass *makeAAEval() { return createAAEvalPass(); }
static Pass *makeAggressiveDCE() { return createAggressiveDCEPass(); }
static Pass *makeArgumentPromotion() { return createArgumentPromotionPass(); }
static Pass *makeConstantMerge() { return createConstantMergePass(); }
static Pass *makeDeadArgElimination() { return createDeadArgEliminationPass(); }
static Pass *makeDeadStoreElimination() {
  return createDeadStoreEliminationPass();
}
static Pass *makeEarlyCSE() { return createEarlyCSEPass(); }
static Pass *makeIPSCCP() { return createIPSCCPPass(); }
static Pass *makeJumpThreading() { return createJumpThreadingPass(); }
static Pass *makeLCSSA() { return createLCSSAPass(); }
static Pass *makeLoopSimplify() { return createLoopSimplifyPass(); }
static Pass *makeLoopUnroll() { return createLoopUnrollPass(); }
static Pass *makeMemCpyOpt() { return createMemCpyOptPass(); }
static Pass *makeMergeFunctions() { return createMergeFunctionsPass(); }
static Pass *makePruneEH() { return createPruneEHPass(); }
static Pass *makeReassociate() { return createReassociatePass(); }
static Pass *makeSROA() { return createSROAPass(); }
static Pass *makeStripDeadPrototypes() {
  return createStripDeadPrototypesPass();
}
static Pass *makeStripSymbols() { return createStripSymbolsPass(); }
static Pass *makeTailCallElimination() {
  return createTailCallEliminationPass();
}
static Pass *makeTypeBasedAA() { return createTypeBasedAAWrapperPass(); }

static RegisterVelmorPass AAEval("aa-eval",
                                 "Exhaustive Alias Analysis Precision Evaluator",
                                 makeAAEval);
static RegisterVelmorPass ADCE("adce", "Aggressive Dead Code Elimination",
                               makeAggressiveDCE);
static RegisterVelmorPass
    ArgPromotion("argpromotion", "Promote 'by reference' arguments to scalars",
                 makeArgumentPromotion);
static RegisterVelmorPass ConstMerge("constmerge",
                                     "Merge Duplicate Global Constants",
                                     makeConstantMerge);
static RegisterVelmorPass DeadArgElim("deadargelim",
                                      "Dead Argument Elimination",
                                      makeDeadArgElimination);
static RegisterVelmorPass DSE("dse", "Dead Store Elimination",
                              makeDeadStoreElimination);
static RegisterVelmorPass EarlyCSE("early-cse", "Early CSE", makeEarlyCSE);
static RegisterVelmorPass
    IPSCCP("ipsccp", "Interprocedural Sparse Conditional Constant Propagation",
           makeIPSCCP);
static RegisterVelmorPass JumpThreading("jump-threading", "Jump Threading",
                                        makeJumpThreading);
static RegisterVelmorPass LCSSA("lcssa", "Loop-Closed SSA Form Pass",
                                makeLCSSA);
static RegisterVelmorPass LoopSimplify("loop-simplify",
                                       "Canonicalize natural loops",
                                       makeLoopSimplify);
static RegisterVelmorPass LoopUnroll("loop-unroll", "Unroll loops",
                                     makeLoopUnroll);
static RegisterVelmorPass MemCpyOpt("memcpyopt", "MemCpy Optimization",
                                    makeMemCpyOpt);
static RegisterVelmorPass MergeFunctions("mergefunc", "Merge Functions",
                                         makeMergeFunctions);
static RegisterVelmorPass PruneEH("prune-eh",
                                  "Remove unused exception handling info",
                                  makePruneEH);
static RegisterVelmorPass Reassociate("reassociate", "Reassociate expressions",
                                      makeReassociate);
static RegisterVelmorPass SROA("sroa", "Scalar Replacement Of Aggregates",
                               makeSROA);
static RegisterVelmorPass Strip("strip", "Strip all symbols from a module",
                                makeStripSymbols);
static RegisterVelmorPass
    StripDeadPrototypes("strip-dead-prototypes",
                        "Strip Unused Function Prototypes",
                        makeStripDeadPrototypes);
static RegisterVelmorPass TailCallElim("tailcallelim", "Tail Call Elimination",
                                       makeTailCallElimination);
static RegisterVelmorPass TBAA("tbaa", "Type-Based Alias Analysis",
                               makeTypeBasedAA);
