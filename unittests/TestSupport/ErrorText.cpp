//===- ErrorText.cpp - Death tests of internal errors ---------------------===//

#include "ErrorText.h"
#include "velmor/Support/CommandLine.h"

#include "llvm/Support/CommandLine.h"

#include <cstdlib>

using namespace llvm;

void velmor::test::runWithErrorText(const std::function<void()> &Fail) {
  const char *Argv[] = {"test", "-printerrormessage"};
  prepareCommandLine();
  cl::ParseCommandLineOptions(2, Argv);
  Fail();
  std::exit(100);
}

std::string velmor::test::internalErrorPattern(StringRef Text) {
  std::string Pattern = "Internal error : ";
  for (char C : Text) {
    if (StringRef("\\^$.|?*+()[]{}").contains(C))
      Pattern += '\\';
    Pattern += C;
  }
  return Pattern + "\n";
}
