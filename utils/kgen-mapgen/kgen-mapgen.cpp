//===- kgen-mapgen.cpp - Writes and reads back linker map files -----------===//
//
// Test utility. Without -dump it writes the map file that a text description
// gives; with -dump it reads a map file through the back end's reader and
// prints the model's dump.
//
// Description lines (fields separated by blanks, numbers in C notation):
//   disable FLAG
//   section NAME ADDRESS CONTINUITY ATTRIBUTES SPLITMOVE RAMROM
//   global NAME ADDRESS SECTION
//   file NAME                  a source file
//   static NAME ADDRESS SECTION  file-scope static of the last file
//   function NAME              a function of the last file
//   fstatic NAME ADDRESS SECTION static of the last function
//   reverse-file-blocks | reverse-function-blocks
// A name written as "-" is empty; "#" starts a comment line.
//
//===----------------------------------------------------------------------===//

#include "MapFileBuilder.h"
#include "velmor/Support/CommandLine.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Support/MapFile.h"

#include "llvm/ADT/SmallVector.h"
#include "llvm/ADT/StringRef.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/raw_ostream.h"

using namespace llvm;
using namespace velmor;

static cl::opt<std::string> InputFilename(cl::Positional, cl::Required,
                                          cl::desc("<description or map file>"));
static cl::opt<std::string> OutputFilename("o", cl::desc("Output map file"),
                                           cl::init("-"));
static cl::opt<bool> Dump("dump",
                          cl::desc("Read a map file and print its contents"));

static void fail(const Twine &Text) {
  errs() << "kgen-mapgen: " << Text << '\n';
  exit(1);
}

static uint32_t number(StringRef Field, unsigned LineNo) {
  unsigned long long Value;
  if (Field.getAsInteger(0, Value) || Value > 0xFFFFFFFFULL)
    fail("line " + Twine(LineNo) + ": bad number '" + Field + "'");
  return uint32_t(Value);
}

static std::string name(StringRef Field) {
  return Field == "-" ? std::string() : Field.str();
}

static MapFileDescription parseDescription(StringRef Text) {
  MapFileDescription D;
  SmallVector<StringRef, 8> Lines, F;
  Text.split(Lines, '\n');
  unsigned LineNo = 0;
  for (StringRef Line : Lines) {
    ++LineNo;
    Line = Line.trim();
    if (Line.empty() || Line.startswith("#"))
      continue;
    F.clear();
    Line.split(F, ' ', -1, /*KeepEmpty=*/false);
    auto Need = [&](size_t N) {
      if (F.size() != N)
        fail("line " + Twine(LineNo) + ": expected " + Twine(N - 1) +
             " fields after '" + F[0] + "'");
    };
    auto Symbol = [&]() {
      Need(4);
      return MapFileDescription::Symbol{name(F[1]), number(F[2], LineNo),
                                        number(F[3], LineNo)};
    };
    StringRef Kind = F[0];
    if (Kind == "disable") {
      Need(2);
      D.DisableFlag = uint8_t(number(F[1], LineNo));
    } else if (Kind == "section") {
      Need(7);
      D.Sections.push_back({name(F[1]), number(F[2], LineNo),
                            uint8_t(number(F[3], LineNo)),
                            uint8_t(number(F[4], LineNo)),
                            uint8_t(number(F[5], LineNo)),
                            uint8_t(number(F[6], LineNo))});
    } else if (Kind == "global") {
      D.Globals.push_back(Symbol());
    } else if (Kind == "file") {
      Need(2);
      D.Files.push_back({name(F[1]), {}, {}});
    } else if (Kind == "static" || Kind == "function" || Kind == "fstatic") {
      if (D.Files.empty())
        fail("line " + Twine(LineNo) + ": '" + Kind + "' before any file");
      auto &File = D.Files.back();
      if (Kind == "static") {
        File.Statics.push_back(Symbol());
      } else if (Kind == "function") {
        Need(2);
        File.Functions.push_back({name(F[1]), {}});
      } else {
        if (File.Functions.empty())
          fail("line " + Twine(LineNo) + ": 'fstatic' before any function");
        File.Functions.back().Statics.push_back(Symbol());
      }
    } else if (Kind == "reverse-file-blocks") {
      D.ReverseFileBlocks = true;
    } else if (Kind == "reverse-function-blocks") {
      D.ReverseFunctionBlocks = true;
    } else {
      fail("line " + Twine(LineNo) + ": unknown line kind '" + Kind + "'");
    }
  }
  return D;
}

int main(int Argc, char **Argv) {
  prepareCommandLine();
  parseCommandLine(Argc, Argv, "linker map file generator\n");

  if (Dump) {
    MapFile Model;
    std::string ErrorText;
    MapFile::readMapFile(Model, InputFilename, &ErrorText);
    Model.print(outs());
    return 0;
  }

  ErrorOr<std::unique_ptr<MemoryBuffer>> Input =
      MemoryBuffer::getFileOrSTDIN(InputFilename);
  if (!Input)
    fail("cannot read '" + InputFilename + "': " + Input.getError().message());
  BuiltMapFile File = buildMapFile(parseDescription((*Input)->getBuffer()));

  std::error_code EC;
  registerOutputFile(OutputFilename);
  raw_fd_ostream OS(OutputFilename, EC, sys::fs::OF_None);
  if (EC)
    fail("cannot write '" + OutputFilename + "': " + EC.message());
  OS.write(reinterpret_cast<const char *>(File.Bytes.data()), File.Bytes.size());
  OS.close();
  if (OS.has_error())
    fail("cannot write '" + OutputFilename + "'");
  unregisterOutputFile(OutputFilename);
  return 0;
}
