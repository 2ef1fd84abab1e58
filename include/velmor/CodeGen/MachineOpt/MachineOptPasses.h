//===- MachineOptPasses.h - Machine-level optimisation passes ---*- C++ -*-===//
//
// The creation functions of the machine-level optimisation passes that the
// generic order and the targets' hooks add around selection, allocation and
// emission.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_MACHINEOPT_MACHINEOPTPASSES_H
#define VELMOR_CODEGEN_MACHINEOPT_MACHINEOPTPASSES_H

namespace llvm {
class FunctionPass;
class TargetMachine;
} // namespace llvm

namespace velmor {

/// Splits each combined floating compare and status-word move into the
/// compare and the move, right after selection.
llvm::FunctionPass *
createFcmpAndMoveFromFpuStatusWordSeparatorPass(const llvm::TargetMachine &TM);

/// Removes sign and zero extensions of values already extended (SSA form).
llvm::FunctionPass *createMachineExtElimPass(const llvm::TargetMachine &TM);

/// Fuses a register-indirect load and an addition of its step to the
/// address register into a post-indexed load (SSA form; under
/// -machine-post-indexed-load).
llvm::FunctionPass *
createMachinePostIndexedLoadCreatorPass(const llvm::TargetMachine &TM);

/// Merges register copies with a comparison with zero before them or a
/// two-address instruction after them (after allocation).
llvm::FunctionPass *createCopyCombinerPass(const llvm::TargetMachine &TM);

/// Moves a loop header's copy of the latch's tested register out of the
/// loop (after allocation; switched off by default).
llvm::FunctionPass *createLoopHeadCopyMotionPass(const llvm::TargetMachine *TM);

/// Deletes a function's final tail jump into the function that follows it
/// in its text section.
llvm::FunctionPass *createMachineTailBranchElimPass();

/// Gives one block of each loop the function's code alignment.
llvm::FunctionPass *createLoopAlignerPass();

} // namespace velmor

#endif // VELMOR_CODEGEN_MACHINEOPT_MACHINEOPTPASSES_H
