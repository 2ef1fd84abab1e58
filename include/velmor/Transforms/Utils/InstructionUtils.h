//===- InstructionUtils.h - Shapes the narrow targets treat apart -*- C++ -*-===//
//
// Recognisers of instruction shapes that the optimiser's passes handle
// specially for the narrow targets: one-bit operations on 8-bit values, the
// read-modify-write of one bit of an 8-bit memory location, address
// computations over constant-section globals (the Fenn target's uniform
// loads), instructions that must not move out of or across a loop, and
// masked compares that can be merged; and the code-size price of merging a
// shift into a multiplication on the Vekt or Kesh target.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TRANSFORMS_UTILS_INSTRUCTIONUTILS_H
#define VELMOR_TRANSFORMS_UTILS_INSTRUCTIONUTILS_H

namespace llvm {
class BinaryOperator;
class ICmpInst;
class Instruction;
class LoadInst;
class Value;
} // namespace llvm

namespace velmor {

/// True when merging the left shift \p I by a constant with the
/// multiplication by a constant next to it (its operand, or its only user)
/// makes the multiplication's code more than 2 units larger on the target
/// that -march-of-code-size-evaluation selects. False unless
/// -enable-code-size-evaluation is given and a target is selected.
bool IsUnprofitableConversionShlToMul(llvm::Instruction *I);

/// One-bit operations on an i8 value with the constant as second operand:
/// clearing (and with a single clear bit), setting (or with a single set
/// bit), inverting (xor with a single set bit) and isolating (and with a
/// single set bit) bit \p Bit. \p Bit is 0 when the answer is false.
bool IsBitClear(llvm::BinaryOperator *BO, unsigned &Bit);
bool IsBitSet(llvm::BinaryOperator *BO, unsigned &Bit);
bool IsBitNot(llvm::BinaryOperator *BO, unsigned &Bit);
bool IsBitTest(llvm::BinaryOperator *BO, unsigned &Bit);

/// The next instruction after \p I in its block that is not a call of a
/// debug marker. Running past the end of the block is an internal error.
llvm::Instruction *GetNextInstruction(llvm::Instruction *I);

/// True when \p LI starts a one-bit read-modify-write of an 8-bit location:
/// the load, a one-bit set, clear or invert of it, and a store of that back
/// to the load's pointer, each the only user of the one before and each
/// the next instruction (debug markers apart) after it.
bool IsBitOpLoad(llvm::LoadInst *LI);

/// A bitcast instruction or constant expression.
bool isBitCast(const llvm::Value *V);

/// True when \p V addresses a global of the constant section through
/// getelementptr steps and bitcasts that keep the element type (a pointer to
/// T, or to an array of T, becoming a pointer to T). Always false without
/// -enable-reject-convert-of-uniformload-and-operand-gep-for-fenn; a null
/// \p V is then an internal error.
bool IsUniformLoad(const llvm::Value *V);

/// True when \p I may not be moved or removed speculatively: volatile loads
/// and stores, calls other than debug-marker calls, and every other
/// instruction that is not safe to execute speculatively.
bool isLoopSuspendingInstruction(const llvm::Instruction *I);

/// True when the compares \p LHS (its predicate inverted when \p Invert is
/// set) and \p RHS test two masks of one i8 value against the same zero,
/// both with eq when \p IsAnd is set and both with ne otherwise, so that
/// they can be merged into one masked compare.
bool areLogOpOfMaskedICmpsFoldable(llvm::ICmpInst *LHS, llvm::ICmpInst *RHS,
                                   bool IsAnd, bool Invert);

} // namespace velmor

#endif // VELMOR_TRANSFORMS_UTILS_INSTRUCTIONUTILS_H
