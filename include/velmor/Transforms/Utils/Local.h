//===- Local.h - Small local IR helpers ---------------------------*- C++ -*-===//
//
// The no-signed-wrap flag of additions, and the repair of PHI nodes whose
// incoming entries fall short of the edges from their block's predecessors.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TRANSFORMS_UTILS_LOCAL_H
#define VELMOR_TRANSFORMS_UTILS_LOCAL_H

#include "llvm/ADT/StringRef.h"

namespace llvm {
class PHINode;
class Value;
} // namespace llvm

namespace velmor {

/// Whether \p V is an add instruction or add constant expression that has
/// the no-signed-wrap flag.
bool isNoSignedWrapIfAdd(const llvm::Value *V);

/// Sets the no-signed-wrap flag of an add instruction or constant
/// expression; answers whether \p V was one.
bool setNoSignedWrapIfAdd(llvm::Value *V);

/// Gives \p PN one entry per edge from each predecessor of its block: a
/// predecessor with fewer entries than edges gets copies of its first entry
/// (a switch with two cases to the block needs two). A predecessor with more
/// entries than edges is left alone. \p PassName names the caller. Answers
/// whether entries were added.
bool correctPHIOperands(llvm::PHINode *PN, llvm::StringRef PassName);

} // namespace velmor

#endif // VELMOR_TRANSFORMS_UTILS_LOCAL_H
