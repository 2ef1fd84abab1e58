//===- ScalarEvolutionAdditions.h - Queries on top of SCEV ------*- C++ -*-===//
//
// What the loop engines add to LLVM's scalar evolution: whether an
// expression may be expanded into instructions, binomial evaluation of
// add-recurrences under our order and width limits, the backedge-taken
// count decided by one exiting block, emptying the analysis' caches, and a
// value-to-expression side table that getSCEV consults first.
//
// Per analysis object we keep two side tables: the iteration count of each
// loop (shared by getIterationCount and getBackedgeTakenCountFromExit, so
// both answer alike) and expressions recorded with setSCEV. clearCache
// empties them together with LLVM's caches; call it before the analysis
// object is released.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_ANALYSIS_SCALAREVOLUTIONADDITIONS_H
#define VELMOR_ANALYSIS_SCALAREVOLUTIONADDITIONS_H

namespace llvm {
class BasicBlock;
class Function;
class Loop;
class ScalarEvolution;
class SCEV;
class SCEVAddRecExpr;
class Value;
} // namespace llvm

namespace velmor {

/// "scalar-evolution-max-add-recs-of-length": the order limit of binomial
/// coefficients and a length limit of expandable recurrences.
unsigned getMaxAddRecsOfLength();
/// "scalar-evolution-max-expandable-addrec-length".
unsigned getMaxExpandableAddRecLength();
/// "scalar-evolution-max-expandable-recursive-call".
unsigned getMaxExpandableRecursiveCall();

/// Whether 64-bit rejection is on ("opt-reject-i64" or
/// "opt-reject-i64-binary-operator").
bool isRejectingI64();

/// Whether \p S may be expanded into instructions. Callers pass Depth 0.
bool isExpandable(llvm::ScalarEvolution &SE, const llvm::SCEV *S,
                  unsigned Depth = 0);

/// The start of \p AR when every binomial coefficient needed to evaluate it
/// at an iteration can be computed within the order limit and 32 bits;
/// otherwise could-not-compute. Builds no expression.
const llvm::SCEV *evaluateLoopCount(const llvm::SCEVAddRecExpr *AR,
                                    const llvm::SCEV *It,
                                    llvm::ScalarEvolution &SE);

/// The value of \p AR at iteration \p It, or could-not-compute when a
/// coefficient exceeds the order limit or the calculation width (32 bits
/// under 64-bit rejection, 64 otherwise).
const llvm::SCEV *evaluateAtIteration(const llvm::SCEVAddRecExpr *AR,
                                      const llvm::SCEV *It,
                                      llvm::ScalarEvolution &SE);

/// The number of times \p L's backedge is taken before the branch ending
/// \p ExitingBB leaves \p L. A count already cached for \p L is returned
/// whatever the block; a computed one is cached under \p L.
const llvm::SCEV *getBackedgeTakenCountFromExit(llvm::ScalarEvolution &SE,
                                                const llvm::Loop *L,
                                                llvm::BasicBlock *ExitingBB);

/// The backedge-taken count of \p L, cached with the one above.
const llvm::SCEV *getIterationCount(llvm::ScalarEvolution &SE,
                                    const llvm::Loop *L);

/// Forgets every loop and value of \p F in \p SE's caches and empties our
/// side tables. Expressions stay valid: LLVM frees them only with \p SE.
void clearCache(llvm::ScalarEvolution &SE, llvm::Function &F);

/// Whether \p V has an expression recorded with setSCEV.
bool hasSCEV(const llvm::ScalarEvolution &SE, const llvm::Value *V);
/// Records \p S as \p V's expression. Recording twice is an internal error.
void setSCEV(llvm::ScalarEvolution &SE, const llvm::Value *V,
             const llvm::SCEV *S);
/// The recorded expression of \p V, else LLVM's.
const llvm::SCEV *getSCEV(llvm::ScalarEvolution &SE, llvm::Value *V);
/// Forgets \p V in our side table and in \p SE.
void forgetValue(llvm::ScalarEvolution &SE, llvm::Value *V);

} // namespace velmor

#endif // VELMOR_ANALYSIS_SCALAREVOLUTIONADDITIONS_H
