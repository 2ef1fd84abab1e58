//===- DAGCombinerChanges.h - Shared DAG combines of the targets -*- C++ -*-===//
//
// Combines and combiner settings that every target's lowering applies on
// top of LLVM's DAG combiner: folding of always-taken conditional branches
// and the gate on division-by-constant expansion.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_SELECTIONDAG_DAGCOMBINERCHANGES_H
#define VELMOR_CODEGEN_SELECTIONDAG_DAGCOMBINERCHANGES_H

#include "llvm/CodeGen/TargetLowering.h"

namespace velmor {

/// Whether a division by a constant may become a longer shift or
/// multiply-by-magic-number sequence ("enable-size-increasing-divbyconst-
/// expansion"). The targets answer isIntDivCheap with its negation.
bool isDivByConstExpansionEnabled();

/// Folds an ISD::BRCOND whose condition is a constant: a false condition
/// leaves the input chain, a true one becomes an unconditional branch to
/// the destination that also replaces the fall-through ISD::BR. Answers an
/// empty value for any other branch.
llvm::SDValue
combineConstantBranch(llvm::SDNode *N,
                      llvm::TargetLowering::DAGCombinerInfo &DCI);

/// Replaces the conditional branch \p N and the ISD::BR that follows it by
/// one ISD::BR to \p Dest on N's input chain, which is returned.
llvm::SDValue
CombineToUnconditionalBranch(llvm::SDNode *N, llvm::SDValue Dest,
                             llvm::TargetLowering::DAGCombinerInfo &DCI);

} // namespace velmor

#endif // VELMOR_CODEGEN_SELECTIONDAG_DAGCOMBINERCHANGES_H
