//===- OptionLookup.h - Read options defined elsewhere ----------*- C++ -*-===//
//
// Some options that code generation reads are defined by another unit (the
// code-generation settings) or by libLLVM itself. They are looked up by name
// in the option registry, so that the reader does not depend on where and
// whether the option is defined; an option that is not registered reads as
// not given.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_OPTIONLOOKUP_H
#define VELMOR_TARGET_OPTIONLOOKUP_H

#include "llvm/ADT/StringRef.h"

namespace velmor {

/// The value of the boolean option \p Name, or \p Default when no boolean
/// option of that name is registered.
bool getBoolOption(llvm::StringRef Name, bool Default = false);

/// True when the option \p Name is registered and occurred on the command
/// line or in the environment variable.
bool isOptionGiven(llvm::StringRef Name);

} // namespace velmor

#endif // VELMOR_TARGET_OPTIONLOOKUP_H
