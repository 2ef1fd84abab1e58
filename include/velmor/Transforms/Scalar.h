//===- Scalar.h - Create functions of the scalar passes ---------*- C++ -*-===//
//
// The optimiser's own scalar passes, created by the pipelines and reachable
// by registration name through the pass table.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TRANSFORMS_SCALAR_H
#define VELMOR_TRANSFORMS_SCALAR_H

namespace llvm {
class FunctionPass;
class ModulePass;
class TargetLowering;
} // namespace llvm

namespace velmor {

class VelmorTargetMachine;

/// Deletes unreachable blocks and simplifies every block of a function
/// until nothing changes ("simplifycfg").
llvm::FunctionPass *createCFGSimplificationPass();

/// Calls through a bitcast of a defined function to a variadic type become
/// direct calls when the arguments fit ("bitcast-elimination").
llvm::FunctionPass *createBitcastEliminationPass();

/// A read-back and a synchronisation call after writes to special-function
/// register groups, or a listing of those writes ("insert-sync").
llvm::ModulePass *createInsertSyncPass();

/// A call of the control-flow-integrity check function before every
/// indirect call ("cfi-call-inserter-pass").
llvm::ModulePass *createCFICallInserterPass();

/// Lays out the blocks of a function along its dominator tree
/// ("linearize-basic-block").
llvm::FunctionPass *createLinearizeBasicBlockPass();

/// Multiplications by constants become shifts, additions and subtractions
/// within a cost limit ("expand-mulbyconst").
llvm::FunctionPass *createMulByConstExpansionPass();

/// Divisions and remainders by constants become shifts or multiplications
/// by magic numbers ("expand-divbyconst").
llvm::FunctionPass *createDivByConstExpansionPass();

/// Branches choosing a maximum, minimum or absolute value for a PHI node,
/// a store or a return become calls of the family intrinsics
/// ("selectconversion"); \p WithPrevention adds the triangle with an empty
/// arm.
llvm::FunctionPass *createSelectConversionPass(bool WithPrevention);

/// Two-level clamps written as nested branches become a maximum and a
/// minimum call ("nested-triangular-branches-simplifier").
llvm::FunctionPass *createNestedTriangularBranchesSimplifierPass();

/// Boolean merge blocks between compares and their destinations removed
/// ("simplify-edge").
llvm::FunctionPass *createSimplifyEdgePass();

/// Switches that only select constants become a range check and a load
/// from a constant table ("trans-switch-to-if").
llvm::FunctionPass *createTransSwitchToIfPass();

/// Impossible cases and default edges of switches removed
/// ("switch-simplification").
llvm::FunctionPass *createSwitchSimplificationPass();

/// At the speed level, shifts of small constants by bounded amounts become
/// switches over the amount (no registration name).
llvm::FunctionPass *createTransShiftToSwitchPass();

/// Uses of a branch condition that a select above a loop repeats become
/// constants under the arms of the branch ("simplify-condition").
llvm::FunctionPass *createSimplifyCondition();

/// Calls of the maximum, minimum and absolute-value intrinsics become a
/// compare and a select ("trans-opt-intrinsics").
llvm::FunctionPass *createTransOptIntrinsicsPass();

/// PHI nodes of two-way merge blocks become selects, when enabled
/// ("trans-phi-to-select").
llvm::FunctionPass *createTransPhiToSelectPass();

/// Marks hazard-free functions and flags the calls before their returns
/// as tail calls, for instruction selection under -tailcallopt (no
/// registration name). A null \p TM is an internal error.
llvm::FunctionPass *createTailCallFlagSetterPass(const VelmorTargetMachine *TM);

/// Blocks cut per debug stop point or per instruction before instruction
/// selection ("split-block-per-instruction"); \p TLI is kept for the target.
llvm::FunctionPass *
createSplitBlockPerInstructionPass(const llvm::TargetLowering *TLI);

} // namespace velmor

#endif // VELMOR_TRANSFORMS_SCALAR_H
