//===- PragmaConstants.h - Reading constants of pragma globals --*- C++ -*-===//
//
// Small readers shared by the pragma store and the directive queries: the
// characters of a constant array, the string a pointer constant designates,
// and the global a directive information element designates.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_LIB_VMCORE_PRAGMACONSTANTS_H
#define VELMOR_LIB_VMCORE_PRAGMACONSTANTS_H

#include <cstdint>
#include <string>

namespace llvm {
class Constant;
class ConstantStruct;
class GlobalVariable;
class Value;
} // namespace llvm

namespace velmor {
namespace pragma {

/// Appends the characters of an array of 8-bit integers (all of them, NUL
/// characters included) to \p Out. False when \p C is no such array.
bool getCharArray(const llvm::Constant *C, std::string &Out);

/// The string that \p C designates: a global whose initialiser is a
/// character array, or a getelementptr with indices 0 and K on one (the
/// string then starts at character K); it ends at the first NUL. Any other
/// form gives the empty string.
std::string getStringValue(const llvm::Constant *C);

/// The directive information global that element \p Elt designates: a
/// bitcast or getelementptr (constant expression or instruction) is looked
/// through once; anything that is not a global variable gives null.
llvm::GlobalVariable *getDesignatedGlobal(llvm::Value *Elt);

/// The initialiser of \p GV as a constant structure with at least \p MinOps
/// elements; otherwise the internal errors "Initializer is null!" and
/// "Operand is few!".
const llvm::ConstantStruct *getEntryStruct(const llvm::GlobalVariable &GV,
                                           unsigned MinOps);

/// The zero-extended value of an integer constant, which must fit in 64 bits.
uint64_t getZExtValue(const llvm::Constant *C);

} // namespace pragma
} // namespace velmor

#endif // VELMOR_LIB_VMCORE_PRAGMACONSTANTS_H
