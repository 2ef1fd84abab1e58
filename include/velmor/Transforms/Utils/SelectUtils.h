//===- SelectUtils.h - Maximum, minimum and absolute value of selects -*- C++ -*-//
//
// Decides whether an integer compare and the two values it chooses between
// (the true value, chosen when the compare holds, and the false value)
// compute a signed or unsigned maximum or minimum or an absolute value, and
// replaces such a select by a call of the "llvm.velmor.*" intrinsics. A
// shape comes as a select or as a triangle of blocks whose merge block holds
// one PHI node. Nothing here erases instructions or changes blocks.
//
// Only chosen values of a type the intrinsics have (i8, i16, i32) and
// compared values of at most 32 bits make a shape.
//
// Pattern codes: 0 none, 1 signed maximum, 2 signed minimum, 3 unsigned
// maximum, 4 unsigned minimum. Absolute-value codes: 0 none, 1 the true value
// is the operand and the false value its negation, 2 the reverse.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TRANSFORMS_UTILS_SELECTUTILS_H
#define VELMOR_TRANSFORMS_UTILS_SELECTUTILS_H

namespace llvm {
class BasicBlock;
class CallInst;
class ICmpInst;
class Instruction;
class PHINode;
class SelectInst;
class Value;
} // namespace llvm

namespace velmor {

/// True when \p BB holds exactly one PHI node (anywhere in the block), which
/// is stored in \p PN. With several, \p PN holds the first.
bool hasOnePHINode(llvm::BasicBlock &BB, llvm::PHINode *&PN);

/// True for null, for values that are not instructions, and for load,
/// trunc, zext and sext instructions: the operands a maximum or minimum may
/// take without computing them ahead of a branch.
bool isEffectiveInstructionForMaxOrMin(const llvm::Value *V);

/// True when \p Cmp compares a value with one integer constant, signed,
/// against zero with either strictness (x sgt -1, x slt 1, x sle 0, ...).
bool isCmpInstForConversionOfSelConvABS(const llvm::ICmpInst &Cmp);

/// True when the arm that \p Cmp selects for negative values is the negation
/// of the other arm, and the other arm is the compared value or its sign
/// extension.
bool isEffectiveForIntrinsicABS(const llvm::ICmpInst &Cmp,
                                const llvm::Value &TrueV,
                                const llvm::Value &FalseV);

/// The range check of selected constants: a single integer-constant arm
/// must not fit in four bits (unless -disable-range-check-of-constant); two
/// constant arms pass for an equality compare, for 0 and a power of two, or
/// for complements of each other.
bool isEffectiveConstantValue(const llvm::ICmpInst &Cmp,
                              const llvm::Value &TrueV,
                              const llvm::Value &FalseV);

/// The absolute-value code of choosing \p TrueV where \p Cmp holds and
/// \p FalseV otherwise.
unsigned isIntrinsicABS(llvm::ICmpInst *Cmp, llvm::Value *TrueV,
                        llvm::Value *FalseV);

/// Replaces the uses of \p Sel by an absolute-value call when its condition
/// is a single-use compare that makes it one; true when it did.
bool intrinsicABS(llvm::SelectInst *Sel);

/// The pattern code of choosing \p TrueV where \p Cmp holds and \p FalseV
/// otherwise.
unsigned isMaxMin(llvm::ICmpInst *Cmp, llvm::Value *TrueV,
                  llvm::Value *FalseV);

/// Inserts before \p InsertBefore the maximum or minimum call that
/// isMaxMin finds (a lone constant arm first, else the false value first)
/// and returns it; null when isMaxMin finds none.
llvm::CallInst *intrinsicMaxMin(llvm::ICmpInst *Cmp, llvm::Value *TrueV,
                                llvm::Value *FalseV,
                                llvm::Instruction *InsertBefore);

/// Replaces the uses of \p Sel by a maximum or minimum call when its
/// condition is a single-use compare, the range check passes and the shape
/// is one; true when it did. The select and the compare stay.
bool intrinsicMaxMin(llvm::SelectInst *Sel);

/// True when \p BB ends in a conditional branch one of whose successors
/// (\p Then) has \p BB as its only predecessor and branches unconditionally
/// to the other (\p Merge), whose two predecessors are \p BB and \p Then.
/// The blocks are stored only on success.
bool tryToGetTriangularBranch(llvm::BasicBlock *BB, llvm::BasicBlock *&Then,
                              llvm::BasicBlock *&Merge);

/// True when \p BB heads a triangle whose arm holds only debug information
/// and its branch, whose condition is an integer compare, and whose merge
/// block's single PHI node chooses a maximum or minimum under it. The arm
/// and merge block are stored only on success.
bool canGenerateMaxMinSelect(llvm::BasicBlock *BB, llvm::BasicBlock *&Then,
                             llvm::BasicBlock *&Merge);
bool canGenerateMaxMinSelect(llvm::BasicBlock *BB);

} // namespace velmor

#endif // VELMOR_TRANSFORMS_UTILS_SELECTUTILS_H
