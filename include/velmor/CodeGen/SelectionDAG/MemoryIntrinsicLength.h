//===- MemoryIntrinsicLength.h - Length operands at pointer width -*- C++ -*-===//
//
// The length of a memory copy, move or set may be of any integer type in
// the IR; the code that implements it counts in pointer-sized registers.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_SELECTIONDAG_MEMORYINTRINSICLENGTH_H
#define VELMOR_CODEGEN_SELECTIONDAG_MEMORYINTRINSICLENGTH_H

#include "llvm/CodeGen/SelectionDAGNodes.h"

namespace llvm {
class SelectionDAG;
} // namespace llvm

namespace velmor {

/// \p Length at pointer width: a narrower length is zero-extended, a wider
/// one must be a constant that fits (an internal error otherwise).
llvm::SDValue legalizeToPointerAccessibleLength(llvm::SelectionDAG &DAG,
                                                llvm::SDValue Length);

} // namespace velmor

#endif // VELMOR_CODEGEN_SELECTIONDAG_MEMORYINTRINSICLENGTH_H
