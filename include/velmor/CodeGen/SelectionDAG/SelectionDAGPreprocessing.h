//===- SelectionDAGPreprocessing.h - Shaping a DAG for selection -*- C++ -*-===//
//
// Target-independent rewrites of a block's selection DAG that the targets'
// selectors run before matching, so that their patterns find single-bit
// operations on memory and the cheap zero-extending moves.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_SELECTIONDAG_SELECTIONDAGPREPROCESSING_H
#define VELMOR_CODEGEN_SELECTIONDAG_SELECTIONDAGPREPROCESSING_H

namespace llvm {
class SDNode;
class SDValue;
class SelectionDAG;
} // namespace llvm

namespace velmor {

/// Whether \p Store writes back a byte loaded from the same address with
/// one bit set, cleared or inverted by a constant mask, the loaded value and
/// the bit operation having no other use, and the store's chain being the
/// load or a token factor that holds the load's only chain use. \p Load and
/// \p BitOp receive the load and the bit operation.
bool isMemoryBitOperation(llvm::SDValue Store, llvm::SDValue &Load,
                          llvm::SDValue &BitOp);

/// Moves \p Load below \p TokenFactor, the chain of \p Store, so that the
/// store follows the load directly. Answers true when the token factor only
/// joined the load with the load's own input chain and is now dead.
bool MoveBelowTokenFactor(llvm::SelectionDAG &DAG, llvm::SDNode *Load,
                          llvm::SDNode *TokenFactor, llvm::SDNode *Store);

/// Places the load of every single-bit read-modify-write of memory directly
/// before its store, so that the selector can match the three as one
/// instruction.
void PreprocessForBitOperationSelection(llvm::SelectionDAG &DAG);

/// Rewrites shift-and-mask and complement-and-or patterns so that an AND
/// with 0xFF or 0xFFFF (a zero extension) appears:
///   or(xor(X, -1), C)  with C 0xFFFF0000 or 0xFFFFFF00 -> xor(and(X, ~C), -1)
///   srl(and(X, M), S)  -> srl(and(X, M | (2^S - 1)), S)
///   and(srl(X, S), M)  -> srl(and(X, (M << S) | (2^S - 1)), S)
/// The last two only when the new mask is 0xFF or 0xFFFF; every rewritten
/// inner node must have one use.
void PreprocessForZeroExtension(llvm::SelectionDAG &DAG);

/// Replaces every f32 floating-point constant by a node of the target's
/// \p Opcode, of type f32, over the i32 constant holding the IEEE single
/// bit pattern, so that the selector can use the pattern as an integer
/// immediate.
void PreprocessForConstantFP32(llvm::SelectionDAG &DAG, unsigned Opcode);

} // namespace velmor

#endif // VELMOR_CODEGEN_SELECTIONDAG_SELECTIONDAGPREPROCESSING_H
