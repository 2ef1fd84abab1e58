//===- VektISelDAGToDAG.h - The Vekt instruction selector -------*- C++ -*-===//

#ifndef VELMOR_TARGET_VEKT_VEKTISELDAGTODAG_H
#define VELMOR_TARGET_VEKT_VEKTISELDAGTODAG_H

#include <cstdint>

namespace llvm {
class FunctionPass;
} // namespace llvm

namespace velmor {

class VektTargetMachine;

/// The pass that selects Vekt machine instructions from each block's
/// selection DAG.
llvm::FunctionPass *createVektISelDag(VektTargetMachine &TM);

/// Whether the constant part \p Offset of an address is the immediate base
/// address \p BaseValue scaled for an access of 2^\p Shift bytes, so that
/// the register \p BaseRegister holding it (0: none) can index the access.
bool isImmediateBaseAddress(uint64_t Offset, unsigned Shift,
                            unsigned BaseRegister, unsigned BaseValue);

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTISELDAGTODAG_H
