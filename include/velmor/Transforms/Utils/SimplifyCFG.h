//===- SimplifyCFG.h - Condition propagation and loop-ID upkeep --*- C++ -*-===//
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
} // namespace llvm

namespace velmor {

class DominatorTreeOnDemand;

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

/// To be called before the edge \p P -> \p B is redirected to \p S. \p Keep
/// is true when the caller puts a new block on the new path and attaches
/// the result to that block's branch; false when \p P's own branch is
/// redirected. Answers the loop ID for the new block, or null.
llvm::MDNode *maintainLoopIDOnJumpThreading(llvm::BasicBlock *P,
                                            llvm::BasicBlock *B,
                                            llvm::BasicBlock *S, bool Keep);

} // namespace velmor

#endif // VELMOR_TRANSFORMS_UTILS_SIMPLIFYCFG_H
