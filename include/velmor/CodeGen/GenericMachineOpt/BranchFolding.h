//===- BranchFolding.h - Control-flow optimisation after allocation -*- C++ -*-===//
//
// Simplifies branches and block layout once the frame is final: identical
// block tails are merged, identical leading code of sibling blocks moves
// into their predecessors, branches to the next block go, jumps to blocks
// that only jump are retargeted, blocks are merged into the predecessor
// that falls into them and moved so that fall-throughs arise, dead blocks
// and duplicate jump tables go.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_GENERICMACHINEOPT_BRANCHFOLDING_H
#define VELMOR_CODEGEN_GENERICMACHINEOPT_BRANCHFOLDING_H

namespace llvm {
class FunctionPass;
class MachineBasicBlock;
} // namespace llvm

namespace velmor {

/// \p EnableTailMerge is the default of tail merging; "enable-tail-merge"
/// overrides it.
llvm::FunctionPass *createBranchFoldingPass(bool EnableTailMerge);

/// The hash of \p MBB's last instruction that groups tail-merge candidates;
/// 0 for an empty block.
unsigned HashEndOfMBB(const llvm::MachineBasicBlock &MBB);

} // namespace velmor

#endif // VELMOR_CODEGEN_GENERICMACHINEOPT_BRANCHFOLDING_H
