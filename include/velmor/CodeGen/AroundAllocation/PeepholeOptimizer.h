//===- PeepholeOptimizer.h - Redundant comparisons with zero ---*- C++ -*-===//
//-*-===//
//
// Removes a comparison of a virtual register with zero when the register's
// definition already leaves the condition flags as the comparison would and
// every later reader of the flags accepts them. Runs on SSA machine code.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_AROUNDALLOCATION_PEEPHOLEOPTIMIZER_H
#define VELMOR_CODEGEN_AROUNDALLOCATION_PEEPHOLEOPTIMIZER_H

namespace llvm {
class FunctionPass;
class TargetMachine;
} // namespace llvm

namespace velmor {

/// The peephole optimiser ("peephole-opts") for \p TM, one of the system's
/// target machines. The instance made by name takes the target from the
/// function it runs on.
llvm::FunctionPass *createPeepholeOptimizerPass(const llvm::TargetMachine &TM);

} // namespace velmor

#endif // VELMOR_CODEGEN_AROUNDALLOCATION_PEEPHOLEOPTIMIZER_H
