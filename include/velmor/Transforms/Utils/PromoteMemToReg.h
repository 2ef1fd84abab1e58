//===- PromoteMemToReg.h - Promotion of stack slots to SSA values -*- C++ -*-===//
//
// Turns allocas that are only loaded and stored into SSA values, with PHI
// nodes at the iterated dominance frontier of the stores. A variable read
// before any store reads its unspecified value: undef, or under
// -use-frozen-value a freeze of undef named "unspecified" right behind the
// alloca.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TRANSFORMS_UTILS_PROMOTEMEMTOREG_H
#define VELMOR_TRANSFORMS_UTILS_PROMOTEMEMTOREG_H

#include "llvm/ADT/ArrayRef.h"

namespace llvm {
class AllocaInst;
class DominatorTree;
class FunctionPass;
} // namespace llvm

namespace velmor {

/// Promotes \p Allocas, all of one function and all accepted by
/// llvm::isAllocaPromotable, and erases them. The CFG is not changed.
void PromoteMemToReg(llvm::ArrayRef<llvm::AllocaInst *> Allocas,
                     llvm::DominatorTree &DT);

/// The pass "mem2reg": promotes the promotable allocas of the entry block of
/// every function that is no inline-assembly function; at the minimum
/// optimisation level only those of naked functions.
llvm::FunctionPass *createPromoteMemoryToRegisterPass();

} // namespace velmor

#endif // VELMOR_TRANSFORMS_UTILS_PROMOTEMEMTOREG_H
