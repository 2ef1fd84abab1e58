//===- PrologEpilogInserter.h - Frame finalisation --------------*- C++ -*-===//
//
// Frame finalisation after register allocation: chooses and saves the
// callee-saved registers, gives every stack object its final offset (a
// preallocated object its preassigned place), lets the target emit the
// prologue and epilogues, and replaces every frame index and call-frame
// pseudo instruction.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_AROUNDALLOCATION_PROLOGEPILOGINSERTER_H
#define VELMOR_CODEGEN_AROUNDALLOCATION_PROLOGEPILOGINSERTER_H

namespace llvm {
class FunctionPass;
} // namespace llvm

namespace velmor {

/// Frame-index replacement passes a stack-pointer adjustment of 0: the
/// target's stack-object offset adjuster has already folded the stack
/// pointer's moves into the offsets.
llvm::FunctionPass *createPrologEpilogCodeInserter();

} // namespace velmor

#endif // VELMOR_CODEGEN_AROUNDALLOCATION_PROLOGEPILOGINSERTER_H
