//===- ErrorText.h - Death tests of internal errors -------------*- C++ -*-===//

#ifndef VELMOR_UNITTESTS_TESTSUPPORT_ERRORTEXT_H
#define VELMOR_UNITTESTS_TESTSUPPORT_ERRORTEXT_H

#include "llvm/ADT/StringRef.h"
#include <functional>
#include <string>

namespace velmor {
namespace test {

/// Runs \p Fail with -printerrormessage set, so that an internal error
/// prints its text; exits with 100 when \p Fail returns.
[[noreturn]] void runWithErrorText(const std::function<void()> &Fail);

/// The regular expression of the report of internal error \p Text.
std::string internalErrorPattern(llvm::StringRef Text);

} // namespace test
} // namespace velmor

#endif // VELMOR_UNITTESTS_TESTSUPPORT_ERRORTEXT_H
