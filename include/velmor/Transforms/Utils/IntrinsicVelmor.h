//===- IntrinsicVelmor.h - Create, recognise and fold our intrinsics -*- C++ -*-//
//
// The optimiser's passes build, recognise and constant-fold the calls of the
// toolchain's own intrinsics through these functions: the signed and unsigned
// maximum and minimum and the absolute value of the "llvm.velmor.*" family
// (8, 16 and 32 bits), the two loop-counter intrinsics of the Fenn target and
// the Fenn vector casts. Declarations come from the intrinsic catalogue and
// are placed in the module of the insertion point.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TRANSFORMS_UTILS_INTRINSICVELMOR_H
#define VELMOR_TRANSFORMS_UTILS_INTRINSICVELMOR_H

#include "velmor/IR/Intrinsics.h"

#include "llvm/ADT/StringRef.h"

namespace llvm {
class CallInst;
class Constant;
class Instruction;
class Type;
class Value;
} // namespace llvm

namespace velmor {

/// Calls of the maximum or minimum of \p A and \p B (operands in this order),
/// named "max" or "min", inserted before \p InsertBefore. The width of
/// \p A's type (8, 16 or 32 bits) selects the variant; any other width is an
/// internal error.
llvm::CallInst *insertIntrinsicSMax(llvm::Value *A, llvm::Value *B,
                                    llvm::Instruction *InsertBefore);
llvm::CallInst *insertIntrinsicUMax(llvm::Value *A, llvm::Value *B,
                                    llvm::Instruction *InsertBefore);
llvm::CallInst *insertIntrinsicSMin(llvm::Value *A, llvm::Value *B,
                                    llvm::Instruction *InsertBefore);
llvm::CallInst *insertIntrinsicUMin(llvm::Value *A, llvm::Value *B,
                                    llvm::Instruction *InsertBefore);

/// A call of the absolute value of \p V, named "abs", inserted before
/// \p InsertBefore; widths as for the maximum.
llvm::CallInst *insertIntrinsicAbs(llvm::Value *V,
                                   llvm::Instruction *InsertBefore);

/// A call named \p Name of llvm.fenn.set_lpc (\p V1, \p V2, \p V3) or of
/// llvm.fenn.dec_cmp_lpc (\p V1 alone), inserted before \p InsertBefore.
/// A null \p V1 and any other identifier are internal errors.
llvm::CallInst *insertIntrinsicLpc(Intrinsic::ID ID,
                                   llvm::Instruction *InsertBefore,
                                   llvm::StringRef Name, llvm::Value *V1,
                                   llvm::Value *V2, llvm::Value *V3);

/// A call of the Fenn vector cast that reinterprets \p V of type \p From as
/// type \p To, named \p Name and inserted before \p InsertBefore. The call
/// is nounwind and readnone, and its operand carries the alignment 4 (32-bit
/// casts) or 8 (64-bit casts). Missing or equal types, types of different
/// sizes and pairs that no cast covers are internal errors.
llvm::CallInst *insertIntrinsicVectorCast(llvm::Type *From, llvm::Type *To,
                                          llvm::Value *V, llvm::StringRef Name,
                                          llvm::Instruction *InsertBefore);

/// Recognisers of calls of the i8, i16 and i32 variants of the families.
bool isaVelmorUMax(const llvm::CallInst *CI);
bool isaVelmorUMin(const llvm::CallInst *CI);
bool isaVelmorSMax(const llvm::CallInst *CI);
bool isaVelmorSMin(const llvm::CallInst *CI);
bool isaVelmorMax(const llvm::CallInst *CI);
bool isaVelmorMin(const llvm::CallInst *CI);
bool isaVelmorUMaxMin(const llvm::CallInst *CI);
bool isaVelmorSMaxMin(const llvm::CallInst *CI);
bool isaVelmorMaxMin(const llvm::CallInst *CI);
bool isaVelmorABS(const llvm::CallInst *CI);

/// The constant that \p I computes when it is a call of a maximum, minimum
/// or absolute value whose operands are integer constants; null otherwise.
llvm::Constant *ConstantFoldVelmorIntrinsic(llvm::Instruction *I);

/// The larger (smaller) of the two constant operands of a maximum (minimum)
/// call, compared signed or unsigned as the family says; the second operand
/// when they are equal; null when an operand is not an integer constant.
llvm::Constant *ConstantFoldVelmorMax(const llvm::CallInst *CI);
llvm::Constant *ConstantFoldVelmorMin(const llvm::CallInst *CI);

/// The absolute value of the constant operand of an absolute-value call
/// (wrapping: the most negative value folds to itself), or null.
llvm::Constant *ConstantFoldVelmorABS(const llvm::CallInst *CI);

} // namespace velmor

#endif // VELMOR_TRANSFORMS_UTILS_INTRINSICVELMOR_H
