//===- ErrorHandlingTest.cpp - Message reporting --------------------------===//

#include "velmor/Support/CommandLine.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Support/MessageCatalogue.h"
#include "velmor/Support/ProgramGuard.h"

#include "llvm/ADT/SmallString.h"
#include "llvm/Support/ErrorHandling.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/raw_ostream.h"

#include "llvm/Support/CommandLine.h"
#include "gtest/gtest.h"

#include <cstdlib>
#include <sys/stat.h>
#include <vector>

using namespace velmor;

namespace {

struct ListCase {
  const char *List;
  unsigned Number;
  bool Matches;
};

TEST(MessageListTest, Items) {
  const ListCase Cases[] = {
      {"30809", 30809, true},
      {"30800-30811", 30809, true},
      {"30800-30811", 30812, false},
      {"-30809", 30809, true},   // empty low part is 0
      {"-30809", 1, true},
      {"30809-", 30809, false},  // empty high part is 0
      {"030809", 30809, false},  // six characters: ignored
      {"all,30809", 30809, true}, // "all" only as the whole value
      {"all,30809", 30810, false},
      {"all", 12345, true},
      {"none", 30809, false},
      {"", 0, true},             // one empty item converts to 0
      {"x,30809", 30809, true},
      {"30809x", 30809, false},
      {"1-2-3", 2, false},       // high part "2-3" does not convert
      {"30801,30809", 30809, true},
  };
  for (const ListCase &C : Cases)
    EXPECT_EQ(C.Matches, messageListMatches(C.List, C.Number))
        << "list \"" << C.List << "\" number " << C.Number;
}

TEST(MessageCatalogueTest, Composition) {
  const MessageEntry *E = lookupMessage(E36001);
  ASSERT_TRUE(E);
  EXPECT_EQ("control register is written. (0xFF)",
            composeMessageText(*E, false, "", "FF"));
  EXPECT_EQ("control register is written. (id=5, 0xFF)",
            composeMessageText(*E, false, "5", "FF"));
  EXPECT_EQ("制御レジスタを更新します。(0xFF)",
            composeMessageText(*E, true, "", "FF"));
  E = lookupMessage(E45003);
  ASSERT_TRUE(E);
  EXPECT_EQ("Number of uniform entries requested(3) is greater than given "
            "number(2) of uniform entries.",
            composeMessageText(*E, false, "3", "2"));
  EXPECT_EQ(nullptr, lookupMessage(30007));
  EXPECT_EQ(nullptr, lookupMessage(0));
}

// One reporting case: options in force, the message reported, and what the
// process prints and exits with (the return code when the call returns).
struct ReportCase {
  std::vector<const char *> Options;
  const char *Name;
  unsigned long Line;
  unsigned Number;
  const char *Arg1;
  const char *Arg2;
  const char *Stderr; // regular expression; "^$" for nothing printed
  int ExitCode;
};

[[noreturn]] void report(const ReportCase &C) {
  std::vector<const char *> Argv = {"test"};
  Argv.insert(Argv.end(), C.Options.begin(), C.Options.end());
  prepareCommandLine();
  llvm::cl::ParseCommandLineOptions(int(Argv.size()), Argv.data());
  VelmorOutputErrorMessage(C.Name, C.Line, ErrorNo(C.Number), C.Arg1, C.Arg2);
  std::exit(GetReturnCode());
}

TEST(ReportingDeathTest, LevelsFiltersAndExitCodes) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const ReportCase Cases[] = {
      // Each level letter and the exit code it leads to.
      {{}, "", 0, 33330, "", "", "^F0533330:Cannot open an intermediate file\\.\n$", 3},
      {{}, "", 0, 33306, "", "", "^F0533306:Compilation was interrupted\\.\n$", 4},
      {{}, "", 0, 30809, "v", "", "^W0530809:const qualifier for variable \"v\" differs between files\\.\n$", 1},
      {{}, "", 0, 44003, "S", "", "^E0544003:The size of \"S\" section exceeds the limit\\.\n$", 2},
      {{}, "", 0, 30002, "", "", "^C0530002:Internal Error\\.\n$", 5},
      {{}, "", 0, 30001, "", "", "^C0530001:Internal Error\\.\n$", 6},
      // Information is printed only when allowed; 36001 always.
      {{}, "", 0, 36001, "", "1A", "^M0536001:control register is written\\. \\(0x1A\\)\n$", 0},
      {{"-suppress-message=all"}, "", 0, 36001, "5", "FF", "^M0536001:control register is written\\. \\(id=5, 0xFF\\)\n$", 0},
      // Re-levelling and suppression of warnings.
      {{"-diag-information=30809"}, "", 0, 30809, "v", "", "^$", 0},
      {{"-diag-information=30809", "-suppress-information=none"}, "", 0, 30809, "v", "", "^M0530809:", 0},
      {{"-diag-information=30809", "-diag-warning=30809"}, "", 0, 30809, "v", "", "^W0530809:", 1},
      {{"-diag-error=30800-30811"}, "", 0, 30809, "v", "", "^E0530809:", 2},
      {{"-suppress-message=all"}, "", 0, 30809, "v", "", "^$", 0},
      {{"-suppress-message=30809", "-diag-error=30809"}, "", 0, 30809, "v", "", "^E0530809:", 2},
      {{"-suppress-message=none,30809"}, "", 0, 30809, "v", "", "^$", 0},
      // Errors cannot be lowered or suppressed.
      {{"-diag-warning=44003", "-suppress-message=all"}, "", 0, 44003, "S", "", "^E0544003:", 2},
      // The last occurrence of an option wins.
      {{"-diag-error=30809", "-diag-error=none"}, "", 0, 30809, "v", "", "^W0530809:", 1},
      // Name and line prefix.
      {{}, "a.c", 12, 40204, "", "", "^a\\.c\\(12\\):F0540204:Illegal stack access\\.\n$", 3},
      {{}, "a.c", 0, 40204, "", "", "^a\\.c:F0540204:", 3},
      // Japanese text.
      {{"-jpn-message"}, "", 0, 30320, "f", "", "^F0530320:シンボル \"f\" が重複しています。\n$", 3},
      // Misuse: a missing required argument and an unknown number.
      {{}, "", 0, 30320, "", "", "^C0530001:Internal Error\\.\n$", 6},
      {{"-printerrormessage"}, "", 0, 30320, "", "", "^Internal error : No input symbol name\\.\n\nFILE: .*\nLINE: [0-9]+\n\nC0530001:", 6},
      {{"-printerrormessage"}, "", 0, 30007, "", "", "^Internal error : Illegal error number\\.\n", 6},
  };
  for (const ReportCase &C : Cases)
    EXPECT_EXIT(report(C), testing::ExitedWithCode(C.ExitCode), C.Stderr)
        << "message " << C.Number;
}

} // namespace

namespace {

// Every path into an internal error or an out-of-memory report, as the
// program entries and LLVM's handlers take it.
struct FailureCase {
  const char *What;
  void (*Fail)();
  const char *Stderr;
  int ExitCode;
};

const ProgramGuardSite Site = {"tools/prog", 124, 130};

[[noreturn]] void runCase(const FailureCase &C, bool PrintErrorMessage) {
  const char *Argv[] = {"test", "-printerrormessage"};
  prepareCommandLine();
  llvm::cl::ParseCommandLineOptions(PrintErrorMessage ? 2 : 1, Argv);
  SetBackNewHandler();
  runGuarded("/path/to/prog", Site, [&] {
    C.Fail();
    return 0;
  });
  std::exit(100);
}

TEST(InternalErrorDeathTest, EveryPathEndsInTheCatalogue) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const FailureCase Cases[] = {
      {"thrown text", [] { throw std::string("bad state"); },
       "^Internal error : /path/to/prog: bad state\n\nFILE: tools/prog\n"
       "LINE: 124\n\nC0530001:Internal Error\\.\n$",
       6},
      {"unknown exception", [] { throw 42; },
       "^Internal error : /path/to/prog: Unexpected unknown exception "
       "occurred\\.\n\nFILE: tools/prog\nLINE: 130\n\nC0530001:",
       6},
      {"escaping bad_alloc", [] { throw std::bad_alloc(); },
       "^F0533021:Out of memory\\.\n$", 3},
      {"LLVM fatal error",
       [] { llvm::report_fatal_error("cannot select", false); },
       "^Internal error : cannot select\n\nFILE: .*\nLINE: [0-9]+\n\n"
       "C0530001:Internal Error\\.\n$",
       6},
      {"LLVM allocation failure",
       [] { llvm::report_bad_alloc_error("buffer"); },
       "^F0533021:Out of memory\\.\n$", 3},
      {"failed operator new",
       [] {
         static void *volatile Sink;
         volatile size_t Huge = size_t(1) << 60;
         Sink = ::operator new(Huge);
       },
       "^F0533021:Out of memory\\.\n$", 3},
  };
  for (const FailureCase &C : Cases) {
    EXPECT_EXIT(runCase(C, true), testing::ExitedWithCode(C.ExitCode),
                C.Stderr)
        << C.What;
    // Without -printerrormessage only the catalogue line is printed.
    const char *Plain = C.ExitCode == 6 ? "^C0530001:Internal Error\\.\n$"
                                        : "^F0533021:Out of memory\\.\n$";
    EXPECT_EXIT(runCase(C, false), testing::ExitedWithCode(C.ExitCode), Plain)
        << C.What;
  }
}

} // namespace

namespace {

[[noreturn]] void failWithRegisteredOutputs(const std::string &Regular,
                                            const std::string &Special) {
  registerOutputFile(Regular);
  registerOutputFile(Special);
  VelmorOutputErrorMessage("", 0, E33330, "", "");
  std::exit(100);
}

TEST(OutputFileDeathTest, FailureRemovesOnlyRegularOutputs) {
  // The child must see the files this process made: fork, do not re-run.
  GTEST_FLAG_SET(death_test_style, "fast");
  llvm::SmallString<128> Dir;
  ASSERT_FALSE(llvm::sys::fs::createUniqueDirectory("outputs", Dir));
  std::string Regular = (Dir + "/out.s").str();
  std::string Special = (Dir + "/fifo").str();
  {
    std::error_code EC;
    llvm::raw_fd_ostream(Regular, EC) << "partial";
    ASSERT_FALSE(EC);
  }
  ASSERT_EQ(0, mkfifo(Special.c_str(), 0600));
  EXPECT_EXIT(failWithRegisteredOutputs(Regular, Special),
              testing::ExitedWithCode(3), "^F0533330:");
  // The half-written output is gone; a special file named as output (as
  // /dev/null may be) is never removed.
  EXPECT_FALSE(llvm::sys::fs::exists(Regular));
  EXPECT_TRUE(llvm::sys::fs::exists(Special));
  llvm::sys::fs::remove(Special);
  llvm::sys::fs::remove(Dir);
}

} // namespace
