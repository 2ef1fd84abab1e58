//===- MessageCatalogue.h - The numbered bilingual messages ----*- C++ -*-===//

#ifndef VELMOR_SUPPORT_MESSAGECATALOGUE_H
#define VELMOR_SUPPORT_MESSAGECATALOGUE_H

#include "llvm/ADT/StringRef.h"

namespace velmor {

/// One entry of the message catalogue. Texts may hold the placeholders "{1}"
/// and "{2}" for the two message arguments.
struct MessageEntry {
  unsigned Number;
  int Level;
  unsigned FrontEndNumber; // 0 when the message has no front-end number
  const char *English;
  const char *Japanese;
  const char *MissingArg1; // check text when {1} is required, else null
  const char *MissingArg2; // check text when {2} is required, else null
};

/// The entry of \p Number, or null when the catalogue has none.
const MessageEntry *lookupMessage(unsigned Number);

/// Builds the text of \p Entry with its arguments substituted.
std::string composeMessageText(const MessageEntry &Entry, bool Japanese,
                               llvm::StringRef Arg1, llvm::StringRef Arg2);

} // namespace velmor

#endif // VELMOR_SUPPORT_MESSAGECATALOGUE_H
