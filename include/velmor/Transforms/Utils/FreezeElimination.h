//===- FreezeElimination.h - Removal of freeze instructions ------*- C++ -*-===//
//
// A function pass that removes every freeze instruction. A freeze whose
// value reaches at most one use on every path becomes its operand; one of
// an undefined constant that more than one use reads on some path becomes
// that constant with its undefined parts zero, so that all uses read one
// value. The optimiser's pipelines and the code generator's IR passes both
// run it, so that no freeze reaches instruction selection.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TRANSFORMS_UTILS_FREEZEELIMINATION_H
#define VELMOR_TRANSFORMS_UTILS_FREEZEELIMINATION_H

namespace llvm {
class FunctionPass;
} // namespace llvm

namespace velmor {

llvm::FunctionPass *createFreezeEliminationPass();

} // namespace velmor

#endif // VELMOR_TRANSFORMS_UTILS_FREEZEELIMINATION_H
