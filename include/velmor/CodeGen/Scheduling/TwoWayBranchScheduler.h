//===- TwoWayBranchScheduler.h - Loop-exit branches -------------*- C++ -*-===//
//
// Reverses the two-way branch at the end of a loop block whose conditional
// branch leaves the innermost loop while its unconditional branch stays in
// it, so that the conditional branch stays in the loop and the
// unconditional one leaves it.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_SCHEDULING_TWOWAYBRANCHSCHEDULER_H
#define VELMOR_CODEGEN_SCHEDULING_TWOWAYBRANCHSCHEDULER_H

namespace llvm {
class FunctionPass;
} // namespace llvm

namespace velmor {

/// The pass for every target whose instruction information analyses,
/// reverses, removes and inserts branches; other targets stay unchanged.
llvm::FunctionPass *createTwoWayBranchSchedulerPass();

} // namespace velmor

#endif // VELMOR_CODEGEN_SCHEDULING_TWOWAYBRANCHSCHEDULER_H
