//===- IVUtils.h - Induction-variable utilities -----------------*- C++ -*-===//
//
// Helpers that the induction-variable machinery shares: the header PHI a
// value evolves from, affine recurrences split into start and stride, trip
// counts and new affine induction variables materialised as IR, and the
// condition under which a unit-step induction variable may iterate safely.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TRANSFORMS_UTILS_IVUTILS_H
#define VELMOR_TRANSFORMS_UTILS_IVUTILS_H

#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/StringRef.h"

namespace llvm {
class BasicBlock;
class Instruction;
class ICmpInst;
class Loop;
class LoopInfo;
class PHINode;
class ScalarEvolution;
class SCEV;
class SCEVAddRecExpr;
class SCEVExpander;
class Value;
} // namespace llvm

namespace velmor {

/// The integer header PHI of \p L that \p V evolves from, looking through
/// the instructions of \p L; null when there is none or more than one, or
/// when \p V depends on another PHI of \p L.
llvm::PHINode *getEvolvingPHI(llvm::Value *V, const llvm::Loop *L);

/// The expression of \p I when it is an affine add-recurrence, else null.
const llvm::SCEVAddRecExpr *getAffineAddRecExpr(llvm::Instruction *I,
                                                llvm::ScalarEvolution &SE);

/// Splits \p S into Start (which the caller sets to zero of S's type) plus
/// an affine recurrence of \p L with step Stride. False when \p S is not of
/// that form; Start may then have changed.
bool getSCEVStartAndStride(const llvm::SCEV *S, const llvm::Loop *L,
                           const llvm::SCEV *&Start, const llvm::SCEV *&Stride,
                           llvm::ScalarEvolution *SE);

/// \p Count (plus one with \p AddOne) expanded before the terminator of
/// \p InsertBB; null, inserting nothing, when it cannot be computed or
/// expanded.
llvm::Value *getLoopTripCountValue(const llvm::SCEV *Count, bool AddOne,
                                   llvm::LoopInfo *LI,
                                   llvm::ScalarEvolution *SE,
                                   llvm::BasicBlock *InsertBB);

/// A new induction variable {Start,+,Step} of \p L named "iv." + \p Name,
/// updated before \p IncInsertPt by an add (".inc") or, for a step with a
/// negative constant factor, a subtraction (".dec").
llvm::PHINode *InsertAffinePhi(const llvm::SCEV *Start, const llvm::SCEV *Step,
                               llvm::Instruction *IncInsertPt,
                               const llvm::Loop *L,
                               llvm::SCEVExpander &Rewriter,
                               llvm::StringRef Name);

/// A compare "first value of \p I <= \p Bound" in \p L's preheader, for an
/// induction variable of step 1 (looking through one extension); null when
/// it cannot be built.
llvm::ICmpInst *getConditionForSafeIterating(llvm::Instruction *I,
                                             llvm::Value *Bound, llvm::Loop *L,
                                             llvm::LoopInfo &LI,
                                             llvm::ScalarEvolution &SE,
                                             bool Signed);

/// Erases the members of \p Candidates that are trivially dead, and the
/// operands that die with them, forgetting each in \p SE; empties the set.
void eraseDeadCandidates(llvm::SmallPtrSetImpl<llvm::Instruction *> &Candidates,
                         llvm::ScalarEvolution &SE);

} // namespace velmor

#endif // VELMOR_TRANSFORMS_UTILS_IVUTILS_H
