//===- DeadStackObjectElim.h - Unread stack objects --------------*- C++ -*-===//
//
// Removes the local stack objects that nothing reads: the plain stores into
// them are deleted when optimising, and the objects are marked dead so that
// frame layout gives them no space.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_AROUNDALLOCATION_DEADSTACKOBJECTELIM_H
#define VELMOR_CODEGEN_AROUNDALLOCATION_DEADSTACKOBJECTELIM_H

namespace llvm {
class FunctionPass;
class TargetMachine;
} // namespace llvm

namespace velmor {

/// The dead stack-object eliminator, which runs right after instruction
/// selection. \p TM is one of the system's target machines.
llvm::FunctionPass *
createDeadStackObjectEliminationPass(const llvm::TargetMachine &TM);

} // namespace velmor

#endif // VELMOR_CODEGEN_AROUNDALLOCATION_DEADSTACKOBJECTELIM_H
