//===- SoftFloat.h - The system's rules of floating-point folding -*- C++ -*-===//
//
// Constant folding computes with llvm::APFloat and then applies the
// targets' rules on top:
//  - a result that would be subnormal becomes a zero of its sign, with
//    underflow and inexact, unless -process-denormal-as-nonzero;
//  - a conversion to an integer narrower than 32 bits is done at 32 bits,
//    and an invalid conversion gives the table's substitute (a NaN converts
//    to the smallest signed value), unless -convert-fptoint-by-original;
//  - arithmetic rounds by -rounding-mode.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_SUPPORT_SOFTFLOAT_H
#define VELMOR_SUPPORT_SOFTFLOAT_H

#include "llvm/ADT/APFloat.h"
#include "llvm/ADT/APSInt.h"

namespace velmor {

/// The rounding mode of constant folding (-rounding-mode).
llvm::RoundingMode getDefaultRoundingMode();

/// Flushes \p V to a zero of its sign when it is subnormal and the rules ask
/// for it; returns \p Status with underflow and inexact added then.
llvm::APFloat::opStatus flushDenormal(llvm::APFloat &V,
                                      llvm::APFloat::opStatus Status);

/// \p L = \p L op \p R for the floating-point binary opcode \p Opcode
/// (fadd, fsub, fmul, fdiv, frem) in the default rounding mode, flushed.
llvm::APFloat::opStatus foldBinaryOp(unsigned Opcode, llvm::APFloat &L,
                                     const llvm::APFloat &R);

/// Converts \p V to \p To in the default rounding mode, flushed.
llvm::APFloat::opStatus convert(llvm::APFloat &V,
                                const llvm::fltSemantics &To);

/// Converts \p V to an integer of \p Width bits, rounding by \p Mode;
/// \p Result has the effective width (32 for a narrower \p Width under the
/// default rules), of which a caller keeps the low \p Width bits.
llvm::APFloat::opStatus convertToInteger(const llvm::APFloat &V,
                                         unsigned Width, bool IsSigned,
                                         llvm::RoundingMode Mode,
                                         llvm::APSInt &Result);

} // namespace velmor

#endif // VELMOR_SUPPORT_SOFTFLOAT_H
