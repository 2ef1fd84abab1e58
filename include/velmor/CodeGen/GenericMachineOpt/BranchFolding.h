//===- BranchFolding.h - Control-flow optimisation after allocation -*- C++ -*-===//
//
// Simplifies branches and block layout once the frame is final: branches to
// the next block go, jumps to blocks that only jump are retargeted, blocks
// are merged into the predecessor that falls into them and moved so that
// fall-throughs arise, dead blocks and duplicate jump tables go.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_GENERICMACHINEOPT_BRANCHFOLDING_H
#define VELMOR_CODEGEN_GENERICMACHINEOPT_BRANCHFOLDING_H

namespace llvm {
class FunctionPass;
} // namespace llvm

namespace velmor {

llvm::FunctionPass *createBranchFoldingPass();

} // namespace velmor

#endif // VELMOR_CODEGEN_GENERICMACHINEOPT_BRANCHFOLDING_H
