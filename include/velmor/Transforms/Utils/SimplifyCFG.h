//===- SimplifyCFG.h - Block simplification and loop-ID upkeep --*- C++ -*-===//
//
// The per-block step of control-flow simplification, its folding of merge
// blocks into selects, condition propagation and the upkeep of loop IDs.
//
// A loop ID is the "llvm.loop" metadata node on the terminators of a loop's
// latches: the predecessors of the header that the header dominates. Every
// transformation that removes or redirects control-flow edges keeps these
// IDs valid with the functions below: an ID that no longer names one loop
// is removed, never invented.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TRANSFORMS_UTILS_SIMPLIFYCFG_H
#define VELMOR_TRANSFORMS_UTILS_SIMPLIFYCFG_H

namespace llvm {
class BasicBlock;
class Function;
class MDNode;
class PHINode;
} // namespace llvm

namespace velmor {

class DominatorTreeOnDemand;

/// Tries the local simplifications of \p BB (dead block removal, constant
/// terminators, selects for a two-entry merge, return, switch and branch
/// folding, clean-up before an unreachable, merging into the predecessor,
/// hoisting, switch formation). Answers whether the function changed; \p BB
/// may have been deleted.
bool SimplifyCFG(llvm::BasicBlock *BB);

/// \p PN is the first PHI node of a block with two predecessors hanging off
/// one conditional branch. Moves the arms' cheap instructions in front of
/// the branch and turns every PHI node of the block into a select, when the
/// block has at most \p MaxPhis PHI nodes (0: any number) and, unless
/// \p AnyPattern, the select is a maximum, minimum or absolute value.
bool FoldTwoEntryPHINode(llvm::PHINode *PN, unsigned MaxPhis, bool AnyPattern);

/// FoldTwoEntryPHINode on the first PHI node of \p BB when it has two
/// incoming values, with the pattern requirement of
/// -trans-phi-to-select-disable-add-condition.
bool transPhiToSelect(llvm::BasicBlock *BB, unsigned MaxPhis);

/// Removes \p BB when it holds only PHI nodes, debug information and a
/// branch to another block, and turns the two-way branches to one block
/// that this leaves in its predecessors into plain branches.
bool cleanupAfterTransPhiToSelect(llvm::BasicBlock *BB);

/// Replaces the condition of each conditional branch by true or false when
/// a dominator of its block (the block itself included) is reached only
/// from a branch on the same condition. Answers whether one was replaced;
/// the branches are left for the caller to fold.
bool propagateCondition(llvm::Function &F);

/// Removes the loop ID of the loop headed by \p H from all of its latches.
void eraseLoopID(llvm::BasicBlock *H, DominatorTreeOnDemand &DT);

/// After edges of \p F were removed: a block whose terminator carries a loop
/// ID but no longer branches back to a header loses it, and the loops of a
/// block that now branches back to two headers lose theirs.
void maintainLoopIDOnCFGEdgeRemoval(llvm::Function &F);

/// Without the shape of two branches to reason about, every loop that \p P
/// or \p B may head or enter loses its ID.
void maintainLoopIDConservativelyOnJumpThreading(llvm::BasicBlock *P,
                                                 llvm::BasicBlock *B,
                                                 DominatorTreeOnDemand &DT);

/// To be called before the edge \p P -> \p B is redirected to \p S. \p Keep
/// is true when the caller puts a new block on the new path and attaches
/// the result to that block's branch; false when \p P's own branch is
/// redirected. Answers the loop ID for the new block, or null.
llvm::MDNode *maintainLoopIDOnJumpThreading(llvm::BasicBlock *P,
                                            llvm::BasicBlock *B,
                                            llvm::BasicBlock *S, bool Keep);

} // namespace velmor

#endif // VELMOR_TRANSFORMS_UTILS_SIMPLIFYCFG_H
