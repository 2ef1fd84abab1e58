//===- DebugValueDropper.h - Deleting machine debug values ------*- C++ -*-===//
//
// LLVM 14's allocators and prologue/epilogue insertion read DBG_VALUEs in
// LLVM's own operand layout, which the system's debug values do not follow:
// the fast allocator leaves virtual registers in later location operands,
// the greedy one deletes them all. While those passes stand in for the
// system's own, every debug value is deleted before them.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_MACHINEIR_DEBUGVALUEDROPPER_H
#define VELMOR_CODEGEN_MACHINEIR_DEBUGVALUEDROPPER_H

namespace llvm {
class FunctionPass;
} // namespace llvm

namespace velmor {

/// A machine-function pass that deletes every DBG_VALUE and DECLARE.
llvm::FunctionPass *createDebugValueDropperPass();

} // namespace velmor

#endif // VELMOR_CODEGEN_MACHINEIR_DEBUGVALUEDROPPER_H
