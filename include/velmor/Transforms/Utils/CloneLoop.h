//===- CloneLoop.h - Second copies of loops and loop nests ------*- C++ -*-===//
//
// CloneLoop copies a loop without inner loops, CloneNestLoop a whole nest,
// into the loop's own function. The copy is closed: it is placed before the
// source loop's header, registered with the loop information (as a sibling
// of the source loop, with the same nesting inside), queued with the loop
// pass manager when one is given, and, when the calling pass keeps them,
// entered into the dominator tree, the dominance frontier and the loop
// records; but nothing branches to it. The caller connects it: the copy of
// the header still lists the source preheader in its PHI nodes, and the
// copy's exits lead to the source loop's exit blocks, whose PHI nodes have
// no entries for them yet.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TRANSFORMS_UTILS_CLONELOOP_H
#define VELMOR_TRANSFORMS_UTILS_CLONELOOP_H

#include "llvm/Transforms/Utils/ValueMapper.h"

namespace llvm {
class LPPassManager;
class Loop;
class LoopInfo;
class Pass;
} // namespace llvm

namespace velmor {

class DbgRegTracker;

/// Copies \p L, which has no inner loops; blocks and instructions take the
/// suffix ".clone". \p VMap receives every copied block and instruction.
llvm::Loop *CloneLoop(llvm::Loop *L, llvm::LPPassManager *LPM,
                      llvm::LoopInfo *LI, llvm::ValueToValueMapTy &VMap,
                      llvm::Pass *P);

/// Copies \p L with every loop nested in it, naming the copies with
/// \p Suffix. With \p Trace, each remapped operand of a copy continues the
/// source value's trace inside the loop that holds the copy.
llvm::Loop *CloneNestLoop(llvm::Loop *L, llvm::LPPassManager *LPM,
                          llvm::LoopInfo *LI, llvm::ValueToValueMapTy &VMap,
                          llvm::Pass *P, const char *Suffix,
                          DbgRegTracker *Trace);

} // namespace velmor

#endif // VELMOR_TRANSFORMS_UTILS_CLONELOOP_H
