//===- UnreachableMBBElim.h - Unreachable machine blocks --------*- C++ -*-===//
//
// Brings every block's successor list in line with what its branches do,
// then deletes the machine blocks the entry cannot reach, keeping the PHIs
// of the surviving blocks consistent. It runs on SSA machine code, right
// after instruction selection.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_AROUNDALLOCATION_UNREACHABLEMBBELIM_H
#define VELMOR_CODEGEN_AROUNDALLOCATION_UNREACHABLEMBBELIM_H

namespace llvm {
class FunctionPass;
class MachineBasicBlock;
} // namespace llvm

namespace velmor {

llvm::FunctionPass *createUnreachableMBBEliminationPass();

/// Removes from \p MBB's successor list the blocks its branches do not
/// reach, given its analysed branch: taken target \p TBB, false target
/// \p FBB, \p IsCond for a conditional branch; null targets fall through to
/// the next block. Returns whether an edge went.
bool CorrectExtraCFGEdges(llvm::MachineBasicBlock &MBB,
                          llvm::MachineBasicBlock *TBB,
                          llvm::MachineBasicBlock *FBB, bool IsCond);

} // namespace velmor

#endif // VELMOR_CODEGEN_AROUNDALLOCATION_UNREACHABLEMBBELIM_H
