//===- ValueSymbolTable.h - Unique names with a renaming counter -*- C++ -*-===//
//
// The renaming of both programs: a name taken in a value's symbol table (the
// function's for instructions, arguments and blocks, the module's for
// globals) is made unique by appending the table's next renaming number,
// with "$$" in between under -kjoin-insert-separator-at-renaming. Each table
// has one counter, which only grows. Names that LLVM's own code makes
// unique keep LLVM's form.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_IR_VALUESYMBOLTABLE_H
#define VELMOR_IR_VALUESYMBOLTABLE_H

#include "llvm/ADT/StringRef.h"

namespace llvm {
class Value;
} // namespace llvm

namespace velmor {

/// Names \p V \p Name, or, when another value of \p V's symbol table holds
/// \p Name, the first free name of the form Name[$$]N with N the table's
/// next renaming number. A value outside any table just gets \p Name.
void setUniqueName(llvm::Value *V, llvm::StringRef Name);

} // namespace velmor

#endif // VELMOR_IR_VALUESYMBOLTABLE_H
