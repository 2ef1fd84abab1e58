//===- VektNumberFormat.h - Hexadecimal numbers of Vekt assembly -*- C++ -*-===//
//
// Vekt assembly writes numbers in upper-case hexadecimal with a trailing "H"
// and a leading "0" when the first digit is a letter: 0A0H, 1234H.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTNUMBERFORMAT_H
#define VELMOR_TARGET_VEKT_VEKTNUMBERFORMAT_H

namespace llvm {
class raw_ostream;
} // namespace llvm

namespace velmor {
namespace Vekt {

/// \p Value in exactly \p Digits digits (1 to 8); it must fit that width as
/// a signed or an unsigned number.
void printHexValue(unsigned Value, unsigned Digits, llvm::raw_ostream &O);
/// \p Value in 2, 4 or 8 digits, the fewest of these that hold it.
void printHexValue(unsigned Value, llvm::raw_ostream &O);
/// \p Value in the fewest digits that hold it.
void printHexAbsoluteAddressValue(unsigned Value, llvm::raw_ostream &O);

} // namespace Vekt
} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTNUMBERFORMAT_H
