//===- SelectionDAGISelOptions.h - Selection options -----------*- C++ -*-===//
//
// The start-up options of the instruction-selection driver that every
// target's selector reads.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_SELECTIONDAG_SELECTIONDAGISELOPTIONS_H
#define VELMOR_CODEGEN_SELECTIONDAG_SELECTIONDAGISELOPTIONS_H

#include "llvm/Support/CommandLine.h"

namespace velmor {

/// A debug value whose value is an integer constant becomes a constant
/// debug value.
extern llvm::cl::opt<bool> EnableISelConstDbgValue;
/// The lowering information gives virtual registers to more values so that
/// more debug values survive selection.
extern llvm::cl::opt<bool> ISelDbgValueAsPossible;
/// Accesses to fixed absolute addresses are grouped and may be made
/// relative to a base chosen per function.
extern llvm::cl::opt<bool> SelectImmediateAddressToOptimalBaseAndOffset;

} // namespace velmor

#endif // VELMOR_CODEGEN_SELECTIONDAG_SELECTIONDAGISELOPTIONS_H
