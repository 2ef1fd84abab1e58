//===- InstructionSelector.h - Rewriter of single instructions --*- C++ -*-===//
//
// After DAG selection, and at later points of the pipeline, targets rewrite
// single machine instructions into other forms: pseudo instructions into
// sequences or loops, branches and calls into the form their distance
// allows. A rewriter handles the instructions that the target's
// re-selection pass hands to it.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_INSTRUCTIONSELECTION_INSTRUCTIONSELECTOR_H
#define VELMOR_CODEGEN_INSTRUCTIONSELECTION_INSTRUCTIONSELECTOR_H

namespace llvm {
class MachineBasicBlock;
class MachineInstr;
} // namespace llvm

namespace velmor {

class InstructionSelector {
public:
  virtual ~InstructionSelector();

  /// Whether the rewriter can handle \p MI in its current surroundings.
  /// Only passes that iterate on their own ask it; a rewriter used by such
  /// a pass overrides it, and the base raises an internal error.
  virtual bool select(const llvm::MachineInstr &MI);

  /// Rewrites \p MI, which stays at its place in its block: the rewriter
  /// may change its opcode and operands, insert instructions before or
  /// after it and split its block after it, but neither erases nor moves
  /// it. Returns true when the function changed.
  virtual bool rewrite(llvm::MachineInstr &MI) = 0;

  /// Gives the blocks Blocks[First + 1] to Blocks[Last] of a chain that a
  /// rewrite created the registers live after the last instruction of the
  /// block before each as their live-ins. The blocks to fill have none yet;
  /// Blocks[First] to Blocks[Last - 1] are not empty.
  static void setLiveIns(llvm::MachineBasicBlock **Blocks, unsigned First,
                         unsigned Last);
};

} // namespace velmor

#endif // VELMOR_CODEGEN_INSTRUCTIONSELECTION_INSTRUCTIONSELECTOR_H
