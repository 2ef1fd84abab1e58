//===- InstCombineHelpers.h - Constant and matching helpers -----*- C++ -*-===//
//
// Small constant-arithmetic and matching helpers that several visitors of
// the combiner share.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TRANSFORMS_INSTCOMBINE_INSTCOMBINEHELPERS_H
#define VELMOR_TRANSFORMS_INSTCOMBINE_INSTCOMBINEHELPERS_H

#include "llvm/ADT/APInt.h"

namespace llvm {
class CastInst;
class Constant;
class DataLayout;
class Instruction;
class ConstantInt;
class Type;
class Value;
} // namespace llvm

namespace velmor {

/// \p C plus or minus one, wrapping around in \p C's width.
llvm::ConstantInt *AddOne(llvm::ConstantInt *C);
llvm::ConstantInt *SubOne(llvm::ConstantInt *C);
/// \p C1 - \p C2 in their width.
llvm::ConstantInt *Subtract(llvm::ConstantInt *C1, llvm::ConstantInt *C2);

/// True when \p C1 * \p C2 does not fit their width, read as signed or
/// unsigned numbers.
bool MultiplyOverflows(const llvm::APInt &C1, const llvm::APInt &C2,
                       bool Signed);

/// X for 0 - X (integer or floating-point, fneg included), -C for a
/// constant integer C; null otherwise.
llvm::Value *dyn_castNegVal(llvm::Value *V);
/// X for X xor -1, ~C for a constant integer C; null otherwise.
llvm::Value *dyn_castNotVal(llvm::Value *V);
/// For a one-use integer X * C or X << C (C a constant integer): X, with
/// the multiplier in \p CST; null otherwise.
llvm::Value *dyn_castFoldableMul(llvm::Value *V, llvm::ConstantInt *&CST);

/// The smallest and largest unsigned values that bits known zero
/// \p KnownZero and known one \p KnownOne allow for type \p Ty.
void ComputeUnsignedMinMaxValuesFromKnownBits(llvm::Type *Ty,
                                              const llvm::APInt &KnownZero,
                                              const llvm::APInt &KnownOne,
                                              llvm::APInt &Min,
                                              llvm::APInt &Max);

/// True when the floating-point value \p V is never -0.0: a constant other
/// than -0.0, an addition of +0.0, a conversion from an integer, a square
/// root of such a value, or a call of the library's abs, absf or absl.
bool CannotBeNegativeZero(const llvm::Value *V, unsigned Depth = 0);

/// Clears the bits of constant operand \p OpNo of \p I outside \p Demanded;
/// true when the operand was a constant integer that had such bits.
bool ShrinkDemandedConstant(llvm::Instruction *I, unsigned OpNo,
                            llvm::APInt Demanded);

/// The opcode of one cast doing what \p CI followed by a cast \p Opc to
/// \p DstTy does, or 0. Conversions between pointers and integers other
/// than the pointer-sized one (any, without target data \p TD) are not
/// offered.
unsigned isEliminableCastPair(const llvm::CastInst *CI, unsigned Opc,
                              llvm::Type *DstTy, const llvm::DataLayout *TD);
/// True when casting \p V to \p Ty with \p Opc needs an instruction: \p V
/// is no constant, not of type \p Ty already, and no cast that merges
/// with this one.
bool ValueRequiresCast(unsigned Opc, const llvm::Value *V, llvm::Type *Ty,
                       const llvm::DataLayout *TD);

/// True when one element of the vector \p V costs less to compute alone
/// than the vector operation; \p IsConstant tells whether the element's
/// index is a constant.
bool CheapToScalarize(llvm::Value *V, bool IsConstant);

} // namespace velmor

#endif // VELMOR_TRANSFORMS_INSTCOMBINE_INSTCOMBINEHELPERS_H
