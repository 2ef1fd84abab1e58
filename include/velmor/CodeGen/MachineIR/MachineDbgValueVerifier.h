//===- MachineDbgValueVerifier.h - Check PHIs and debug values --*- C++ -*-===//

#ifndef VELMOR_CODEGEN_MACHINEIR_MACHINEDBGVALUEVERIFIER_H
#define VELMOR_CODEGEN_MACHINEIR_MACHINEDBGVALUEVERIFIER_H

namespace llvm {
class FunctionPass;
} // namespace llvm

namespace velmor {

/// For a function holding debug values: an internal error when a PHI follows
/// another instruction of its block, and deletion of every DBG_VALUE whose
/// first operand is a virtual register not defined before it.
llvm::FunctionPass *createMachineDbgValueVerifierPass();

} // namespace velmor

#endif // VELMOR_CODEGEN_MACHINEIR_MACHINEDBGVALUEVERIFIER_H
