//===- PHIElimination.h - Lowering machine PHIs to copies -------*- C++ -*-===//
//
// Every machine PHI becomes a copy from a fresh incoming register at the top
// of its block and one copy into that register in each predecessor. The
// place-holders at block entries and exits stay at the block boundaries.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_AROUNDALLOCATION_PHIELIMINATION_H
#define VELMOR_CODEGEN_AROUNDALLOCATION_PHIELIMINATION_H

namespace llvm {
class FunctionPass;
} // namespace llvm

namespace velmor {

/// The PHI elimination pass ("phi-node-elimination").
llvm::FunctionPass *createPHIEliminationPass();

} // namespace velmor

#endif // VELMOR_CODEGEN_AROUNDALLOCATION_PHIELIMINATION_H
