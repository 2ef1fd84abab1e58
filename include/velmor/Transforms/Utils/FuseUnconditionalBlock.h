//===- FuseUnconditionalBlock.h - Removal of forwarding blocks ---*- C++ -*-===//
//
// A function pass that removes blocks which only pass control on to their
// successor: a block of PHI nodes and an unconditional branch has its PHI
// nodes merged into the successor's, and a block of nothing but debug
// marker calls and an unconditional branch, with a single predecessor, is
// bypassed by that predecessor (its debug calls move there).
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TRANSFORMS_UTILS_FUSEUNCONDITIONALBLOCK_H
#define VELMOR_TRANSFORMS_UTILS_FUSEUNCONDITIONALBLOCK_H

namespace llvm {
class FunctionPass;
} // namespace llvm

namespace velmor {

/// The pass's identity, for passes that require it to run first.
extern char &FuseUnconditionalBlockID;

llvm::FunctionPass *createFuseUnconditionalBlockPass();

} // namespace velmor

#endif // VELMOR_TRANSFORMS_UTILS_FUSEUNCONDITIONALBLOCK_H
