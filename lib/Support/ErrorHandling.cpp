//===- ErrorHandling.cpp - Numbered messages and internal errors ----------===//
//
// Composes, filters and prints catalogue messages, keeps the process return
// code, and ends the process (removing every registered output file) when a
// message of error level or above is printed.
//
//===----------------------------------------------------------------------===//

#include "velmor/Support/ErrorHandling.h"
#include "velmor/Support/MessageCatalogue.h"
#include "velmor/Support/VelmorOptions.h"

#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/ErrorHandling.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/Signals.h"
#include "llvm/Support/raw_ostream.h"

#include <cstdlib>
#include <new>
#include <vector>

using namespace llvm;
using namespace velmor;

static cl::opt<bool> PrintErrorMessage("printerrormessage", cl::Hidden,
                                       cl::desc("A logical error message is "
                                                "output"));
static cl::opt<bool> JpnMessage("jpn-message", cl::Hidden,
                                cl::desc("Print error message in Japanese"));
static cl::opt<std::string>
    DiagInformation("diag-information", cl::Hidden, cl::init("none"),
                    cl::value_desc("a1,a2-a3,..."),
                    cl::desc("Change message level to information"));
static cl::opt<std::string>
    DiagWarning("diag-warning", cl::Hidden, cl::init("none"),
                cl::value_desc("a1,a2-a3,..."),
                cl::desc("Change message level to warning"));
static cl::opt<std::string>
    DiagError("diag-error", cl::Hidden, cl::init("none"),
              cl::value_desc("a1,a2-a3,..."),
              cl::desc("Change message level to error"));
static cl::opt<std::string>
    SuppressInformation("suppress-information", cl::Hidden, cl::init("all"),
                        cl::value_desc("a1,a2-a3,..."),
                        cl::desc("Suppress information message"));
static cl::opt<std::string>
    SuppressMessage("suppress-message", cl::Hidden, cl::init("none"),
                    cl::value_desc("a1,a2-a3,..."),
                    cl::desc("Suppress information and warning message"));

namespace {
/// Module-wide state of the message module (one per process).
struct MessageState {
  int ReturnCode = 0;
  bool IsFrontEnd = false;
  FILE *OutputFile = nullptr;
  std::string OutputFileName;
  std::vector<std::string> RegisteredOutputs;
};
} // namespace

static MessageState &state() {
  static MessageState State;
  return State;
}

// Converts an item of at most five characters completely as an unsigned
// decimal number; an empty item converts to 0.
static bool convertListItem(StringRef Item, unsigned &Value) {
  if (Item.size() > 5)
    return false;
  Value = 0;
  for (char C : Item) {
    if (C < '0' || C > '9')
      return false;
    Value = Value * 10 + unsigned(C - '0');
  }
  return true;
}

bool velmor::messageListMatches(StringRef List, unsigned Number) {
  if (List == "all")
    return true;
  if (List == "none")
    return false;
  SmallVector<StringRef, 8> Items;
  List.split(Items, ',');
  for (StringRef Item : Items) {
    size_t Dash = Item.find('-');
    if (Dash == StringRef::npos) {
      unsigned Value;
      if (convertListItem(Item, Value) && Value == Number)
        return true;
      continue;
    }
    unsigned Low, High;
    if (convertListItem(Item.take_front(Dash), Low) && Number >= Low &&
        convertListItem(Item.drop_front(Dash + 1), High) && Number <= High)
      return true;
  }
  return false;
}

static void removeOutputFiles() {
  MessageState &S = state();
  if (S.OutputFile) {
    std::fclose(S.OutputFile);
    S.OutputFile = nullptr;
  }
  if (!S.OutputFileName.empty())
    sys::fs::remove(S.OutputFileName);
  for (const std::string &Path : S.RegisteredOutputs)
    sys::fs::remove(Path);
  S.RegisteredOutputs.clear();
}

[[noreturn]] static void endProcess(int Code) {
  removeOutputFiles();
  errs().flush();
  outs().flush();
  std::exit(Code);
}

static void printLine(StringRef Name, unsigned long Line, int Level,
                      unsigned Number, StringRef Text) {
  static const char Letters[] = {'M', 'W', 'E', 'F', 'F', 'C', 'C'};
  raw_ostream &OS = errs();
  if (!Name.empty()) {
    OS << Name;
    if (Line != 0)
      OS << '(' << Line << ')';
    OS << ':';
  }
  OS << Letters[Level] << "05" << Number << ':' << Text << '\n';
  OS.flush();
}

void velmor::VelmorOutputErrorMessage(std::string Name, unsigned long Line,
                                      ErrorNo No, std::string Arg1,
                                      std::string Arg2) {
  MessageState &S = state();
  const MessageEntry *Entry = lookupMessage(No);
  if (!Entry || (S.IsFrontEnd && Entry->FrontEndNumber == 0))
    InternalLogicalError("Illegal error number.", __FILE__, __LINE__);
  if (Entry->MissingArg1 && Arg1.empty())
    InternalLogicalError(Entry->MissingArg1, __FILE__, __LINE__);
  if (Entry->MissingArg2 && Arg2.empty())
    InternalLogicalError(Entry->MissingArg2, __FILE__, __LINE__);

  unsigned Number = S.IsFrontEnd ? Entry->FrontEndNumber : Entry->Number;
  std::string Text = composeMessageText(*Entry, JpnMessage, Arg1, Arg2);
  int Level = Entry->Level;

  // Only warnings and information can be re-levelled or suppressed, and
  // message 36001 never is.
  if (Entry->Number != E36001 && Level <= LevelWarning) {
    if (Level == LevelWarning && messageListMatches(DiagInformation, Number))
      Level = messageListMatches(DiagWarning, Number) ? LevelWarning
                                                      : LevelInformation;
    if (messageListMatches(DiagError, Number)) {
      Level = LevelError;
    } else {
      if (messageListMatches(SuppressMessage, Number))
        return;
      if (Level == LevelInformation &&
          messageListMatches(SuppressInformation, Number))
        return;
    }
  }

  if (Level >= LevelWarning && Level > S.ReturnCode)
    S.ReturnCode = Level;
  printLine(Name, Line, Level, Number, Text);
  if (S.ReturnCode >= LevelError)
    endProcess(S.ReturnCode);
}

void velmor::InternalLogicalError(std::string Text, std::string Path,
                                  unsigned Line) {
  if (PrintErrorMessage) {
    errs() << "Internal error : " << Text << "\n\n"
           << "FILE: " << Path << '\n'
           << "LINE: " << Line << "\n\n";
  }
  VelmorOutputErrorMessage("", 0, E30001, "", "");
  // Message 30001 is of internal level and never returns; keep the promise
  // of [[noreturn]] should the catalogue ever say otherwise.
  endProcess(LevelInternal);
}

void velmor::InternalLogicalCheck(std::string Text, std::string Path,
                                  unsigned Line) {
  errs() << "Internal Check :<" << Path << ':' << Line << ">\n" << Text << '\n';
}

int velmor::GetReturnCode() { return state().ReturnCode; }

FILE *velmor::OpenOutputFile(std::string Name) {
  MessageState &S = state();
  S.OutputFileName = Name;
  S.OutputFile = std::fopen(Name.c_str(), "wt");
  return S.OutputFile;
}

void velmor::registerOutputFile(StringRef Path) {
  if (Path.empty() || Path == "-")
    return;
  // Only files the program creates or replaces are removed on failure; an
  // existing device or other special file (say /dev/null) never is.
  sys::fs::file_status Status;
  if (!sys::fs::status(Path, Status) &&
      Status.type() != sys::fs::file_type::regular_file)
    return;
  state().RegisteredOutputs.push_back(Path.str());
  sys::RemoveFileOnSignal(Path);
}

void velmor::unregisterOutputFile(StringRef Path) {
  auto &Outputs = state().RegisteredOutputs;
  llvm::erase_value(Outputs, Path.str());
  sys::DontRemoveFileOnSignal(Path);
}

void velmor::SetFrontEndFlag() { state().IsFrontEnd = true; }

static void outOfMemory() {
  // Free nothing and allocate as little as possible: the message is fatal.
  VelmorOutputErrorMessage("", 0, E33021, "", "");
}

static void llvmBadAlloc(void *, const char *, bool) { outOfMemory(); }

static void llvmFatalError(void *, const char *Reason, bool) {
  InternalLogicalError(Reason ? Reason : "", __FILE__, __LINE__);
}

void velmor::SetBackNewHandler() {
  std::set_new_handler(outOfMemory);
  install_bad_alloc_error_handler(llvmBadAlloc);
  install_fatal_error_handler(llvmFatalError);
}
