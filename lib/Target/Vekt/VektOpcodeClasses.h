//===- VektOpcodeClasses.h - Opcode classes by name -------------*- C++ -*-===//
//
// Sets of Vekt opcodes described by patterns over their names (mnemonic,
// size letter and operand forms joined by underscores), so that a class
// is written once as a rule instead of opcode by opcode.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTOPCODECLASSES_H
#define VELMOR_TARGET_VEKT_VEKTOPCODECLASSES_H

#include "llvm/ADT/ArrayRef.h"
#include "llvm/ADT/BitVector.h"

namespace llvm {
class MCInstrInfo;
} // namespace llvm

namespace velmor {

/// Register-based memory forms: [Rs] and 8- and 16-bit displacements.
#define VEKT_MX "(Mr|Md8r|Md16r)"
/// The 14 conditions.
#define VEKT_CND "(EQ|NE|GE|GEU|GT|GTU|LE|LEU|LT|LTU|N|NO|O|PZ)"
/// Operand sizes of memory sources.
#define VEKT_SIZE "(B|W|L|UB|UW)"

/// The opcodes of \p MII whose names match one of \p Patterns (ECMAScript
/// regular expressions matched against the whole name).
llvm::BitVector opcodesMatching(const llvm::MCInstrInfo &MII,
                                llvm::ArrayRef<const char *> Patterns);

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTOPCODECLASSES_H
