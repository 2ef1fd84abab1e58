//===- kgen-iopdump.cpp - Print the "$iop" section of an ELF file ---------===//
//
// Decodes the optimisation-information section of a debug-information file:
// the outer header with its section list, the data header, every block of
// the directory with its records, and the string block. Names are printed
// through the string block. Malformed sections are reported, never read
// beyond their end.
//
//===----------------------------------------------------------------------===//

#include "llvm/Object/ObjectFile.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/Format.h"
#include "llvm/Support/InitLLVM.h"
#include "llvm/Support/raw_ostream.h"

#include <functional>
#include <map>
#include <string>

using namespace llvm;

static cl::opt<std::string> InputFile(cl::Positional, cl::Required,
                                      cl::desc("<ELF file>"));

static const char *ToolName = "kgen-iopdump";

[[noreturn]] static void fail(const Twine &Message) {
  errs() << ToolName << ": error: " << Message << '\n';
  exit(1);
}

namespace {

/// A bounds-checked reader of one byte range.
class Reader {
  StringRef Data;
  bool Little;

public:
  Reader(StringRef Data, bool Little) : Data(Data), Little(Little) {}
  size_t size() const { return Data.size(); }
  uint64_t get(size_t Pos, unsigned Bytes, const char *What) const {
    if (Pos > Data.size() || Bytes > Data.size() - Pos)
      fail(Twine("truncated ") + What + " at offset " + Twine(Pos));
    uint64_t V = 0;
    for (unsigned I = 0; I != Bytes; ++I) {
      unsigned Byte = uint8_t(Data[Pos + (Little ? Bytes - 1 - I : I)]);
      V = (V << 8) | Byte;
    }
    return V;
  }
  StringRef text(size_t Pos, size_t N, const char *What) const {
    get(Pos, 0, What);
    if (N > Data.size() - Pos)
      fail(Twine("truncated ") + What + " at offset " + Twine(Pos));
    return Data.substr(Pos, N);
  }
};

/// The strings of a string table, by offset.
struct StringTable {
  StringRef Data;
  std::string at(uint64_t Offset) const {
    if (Offset >= Data.size())
      return "<bad string offset " + std::to_string(Offset) + ">";
    size_t End = Offset;
    while (End != Data.size() && Data[End])
      ++End;
    return Data.slice(Offset, End).str();
  }
};

struct BlockEntry {
  unsigned Kind;
  uint32_t Offset, Size;
};

using BlockPrinter =
    std::function<void(const Reader &, size_t, size_t, const StringTable &)>;

} // namespace

static std::string quoted(const std::string &S) { return "\"" + S + "\""; }

/// Prints fixed-size records of \p RecordSize bytes with \p Print.
static void forEachRecord(const Reader &R, size_t Begin, size_t Size,
                          unsigned RecordSize, const char *What,
                          const std::function<void(size_t)> &Print) {
  if (Size % RecordSize)
    fail(Twine(What) + " block size " + Twine(Size) +
         " is not a multiple of " + Twine(RecordSize));
  for (size_t Pos = Begin; Pos != Begin + Size; Pos += RecordSize)
    Print(Pos);
}

static std::map<unsigned, std::pair<const char *, BlockPrinter>> printers() {
  std::map<unsigned, std::pair<const char *, BlockPrinter>> P;
  P[0x00] = {"module", [](const Reader &R, size_t B, size_t N,
                          const StringTable &S) {
               if (N != 32)
                 fail("module block size " + Twine(N) + " is not 32");
               outs() << "  time-stamp " << R.text(B, 14, "module block")
                      << format(" options 0x%02x", R.get(B + 14, 1, "module"))
                      << " cpu-type " << R.get(B + 15, 1, "module")
                      << " cpu-option " << R.get(B + 16, 1, "module")
                      << " object " << quoted(S.at(R.get(B + 20, 4, "module")))
                      << " stack-size " << R.get(B + 24, 1, "module")
                      << " source " << quoted(S.at(R.get(B + 28, 4, "module")))
                      << '\n';
             }};
  P[0x01] = {"string", [](const Reader &R, size_t B, size_t N,
                          const StringTable &) {
               StringRef All = R.text(B, N, "string block");
               for (size_t Pos = 0; Pos < N;) {
                 size_t End = All.find('\0', Pos);
                 if (End == StringRef::npos)
                   fail("string block does not end with a zero byte");
                 outs() << "  " << Pos << ' '
                        << quoted(All.substr(Pos, End - Pos).str()) << '\n';
                 Pos = End + 1;
               }
             }};
  P[0x30] = {"section", [](const Reader &R, size_t B, size_t N,
                           const StringTable &S) {
               forEachRecord(R, B, N, 6, "section", [&](size_t Pos) {
                 outs() << "  section " << quoted(S.at(R.get(Pos, 4, "section")))
                        << format(" attribute 0x%02x\n",
                                  R.get(Pos + 4, 1, "section"));
               });
             }};
  P[0x33] = {"jump-table", [](const Reader &R, size_t B, size_t N,
                              const StringTable &S) {
               for (size_t Pos = B; Pos < B + N;) {
                 uint64_t Count = R.get(Pos + 4, 4, "jump-table run");
                 outs() << "  section " << quoted(S.at(R.get(Pos, 4, "jump-table run")))
                        << " records " << Count << '\n';
                 Pos += 8;
                 if (Count > (B + N - Pos) / 12)
                   fail("jump-table run beyond its block");
                 for (uint64_t I = 0; I != Count; ++I, Pos += 12)
                   outs() << "    index " << R.get(Pos, 4, "jump table")
                          << " reserved " << R.get(Pos + 4, 4, "jump table")
                          << " function "
                          << quoted(S.at(R.get(Pos + 8, 4, "jump table"))) << '\n';
               }
             }};
  P[0x40] = {"reference-symbol", [](const Reader &R, size_t B, size_t N,
                                    const StringTable &S) {
               forEachRecord(R, B, N, 8, "reference-symbol", [&](size_t Pos) {
                 outs() << "  symbol " << quoted(S.at(R.get(Pos, 4, "reference")))
                        << " reference " << R.get(Pos + 4, 2, "reference")
                        << format(" type 0x%04x\n", R.get(Pos + 6, 2, "reference"));
               });
             }};
  P[0x43] = {"function-symbol", [](const Reader &R, size_t B, size_t N,
                                   const StringTable &S) {
               forEachRecord(R, B, N, 21, "function-symbol", [&](size_t Pos) {
                 auto Get = [&](unsigned Off, unsigned Bytes) {
                   return R.get(Pos + Off, Bytes, "function symbol");
                 };
                 outs() << "  function " << quoted(S.at(Get(0, 4)))
                        << " section " << quoted(S.at(Get(4, 4)))
                        << " position " << Get(8, 4) << " size " << Get(12, 4)
                        << format(" attribute 0x%04x", Get(16, 2))
                        << format(" info 0x%02x", Get(18, 1))
                        << format(" options 0x%02x", Get(19, 1))
                        << " alignment " << Get(20, 1) << '\n';
               });
             }};
  P[0x44] = {"disabled-symbol", [](const Reader &R, size_t B, size_t N,
                                   const StringTable &S) {
               forEachRecord(R, B, N, 13, "disabled-symbol", [&](size_t Pos) {
                 auto Get = [&](unsigned Off, unsigned Bytes) {
                   return R.get(Pos + Off, Bytes, "disabled symbol");
                 };
                 outs() << "  symbol " << quoted(S.at(Get(8, 4)))
                        << " section " << quoted(S.at(Get(0, 4)))
                        << " position " << Get(4, 4)
                        << format(" attribute 0x%02x\n", Get(12, 1));
               });
             }};
  P[0x45] = {"variable-symbol", [](const Reader &R, size_t B, size_t N,
                                   const StringTable &S) {
               forEachRecord(R, B, N, 30, "variable-symbol", [&](size_t Pos) {
                 auto Get = [&](unsigned Off, unsigned Bytes) {
                   return R.get(Pos + Off, Bytes, "variable symbol");
                 };
                 outs() << "  variable " << quoted(S.at(Get(0, 4)))
                        << " section " << quoted(S.at(Get(4, 4)))
                        << " position " << Get(8, 4) << " size " << Get(12, 4)
                        << format(" attribute 0x%04x", Get(16, 2))
                        << format(" type 0x%04x", Get(18, 2))
                        << format(" options 0x%02x", Get(20, 1))
                        << " definition " << Get(21, 1)
                        << " source " << quoted(S.at(Get(22, 4)))
                        << " function " << quoted(S.at(Get(26, 4))) << '\n';
               });
             }};
  P[0x48] = {"disablement-range", [](const Reader &R, size_t B, size_t N,
                                     const StringTable &S) {
               for (size_t Pos = B; Pos < B + N;) {
                 uint64_t Count = R.get(Pos + 9, 4, "disablement range");
                 outs() << "  function " << quoted(S.at(R.get(Pos + 4, 4, "disablement range")))
                        << " section " << quoted(S.at(R.get(Pos, 4, "disablement range")))
                        << " external " << R.get(Pos + 8, 1, "disablement range")
                        << " positions";
                 Pos += 13;
                 if (Count > (B + N - Pos) / 8)
                   fail("disablement range beyond its block");
                 for (uint64_t I = 0; I != Count; ++I, Pos += 8)
                   outs() << ' ' << R.get(Pos, 4, "disablement range") << '/'
                          << R.get(Pos + 4, 4, "disablement range");
                 outs() << '\n';
               }
             }};
  P[0x4E] = {"inline-asm-label", [](const Reader &R, size_t B, size_t N,
                                    const StringTable &S) {
               forEachRecord(R, B, N, 16, "inline-asm-label", [&](size_t Pos) {
                 outs() << "  label " << quoted(S.at(R.get(Pos, 4, "label")))
                        << " attribute " << R.get(Pos + 4, 1, "label")
                        << " function " << quoted(S.at(R.get(Pos + 8, 4, "label")))
                        << " external " << R.get(Pos + 12, 1, "label") << '\n';
               });
             }};
  P[0xD0] = {"map-file", [](const Reader &R, size_t B, size_t N,
                            const StringTable &S) {
               if (N != 18)
                 fail("map-file block size " + Twine(N) + " is not 18");
               outs() << "  path " << quoted(S.at(R.get(B, 4, "map-file")))
                      << " time-stamp " << R.text(B + 4, 14, "map-file block")
                      << '\n';
             }};
  return P;
}

static void dump(StringRef Section, bool Little, const StringTable &ShStr) {
  Reader Outer(Section, Little);
  uint64_t Total = Outer.get(0, 4, "outer header");
  unsigned Count = Outer.get(10, 2, "outer header");
  outs() << "total-size " << Total << " object-path-offset "
         << Outer.get(4, 4, "outer header") << " optimize-info "
         << Outer.get(8, 2, "outer header") << " sections " << Count << '\n';
  if (Total != Section.size())
    fail("total size " + Twine(Total) + " differs from the section size " +
         Twine(Section.size()));
  for (unsigned I = 0; I != Count; ++I) {
    size_t Pos = 12 + 12 * size_t(I);
    outs() << "section " << quoted(ShStr.at(Outer.get(Pos, 4, "section entry")))
           << " reserved " << Outer.get(Pos + 4, 4, "section entry")
           << " size " << Outer.get(Pos + 8, 4, "section entry") << '\n';
  }

  size_t H = 12 + 12 * size_t(Count);
  Reader Data(Section.drop_front(std::min(H, Section.size())), false);
  StringRef Magic = Data.text(0, 4, "data header");
  if (Magic != StringRef("\x7fOPT", 4))
    fail("bad magic of the data header");
  uint64_t DirOffset = Data.get(8, 4, "data header");
  uint64_t Blocks = Data.get(12, 4, "data header");
  outs() << "data-header version " << Data.get(4, 1, "data header")
         << " language " << Data.get(5, 1, "data header")
         << format(" constant 0x%04x", Data.get(6, 2, "data header"))
         << " directory-offset " << DirOffset << " blocks " << Blocks << '\n';
  if (DirOffset + 10 * Blocks != Data.size())
    fail("the directory does not end the section");

  std::vector<BlockEntry> Entries;
  StringTable Strings;
  for (uint64_t I = 0; I != Blocks; ++I) {
    size_t Pos = DirOffset + 10 * I;
    if (Data.get(Pos, 1, "directory entry") != 0xFF)
      fail("bad mark of directory entry " + Twine(I));
    BlockEntry E{unsigned(Data.get(Pos + 1, 1, "directory entry")),
                 uint32_t(Data.get(Pos + 2, 4, "directory entry")),
                 uint32_t(Data.get(Pos + 6, 4, "directory entry"))};
    if (E.Size && (E.Offset < 16 || E.Offset + uint64_t(E.Size) > DirOffset))
      fail("block " + Twine(I) + " lies outside the payloads");
    if (E.Kind == 0x01)
      Strings.Data = Data.text(E.Offset, E.Size, "string block");
    Entries.push_back(E);
  }

  auto Printers = printers();
  for (const BlockEntry &E : Entries) {
    auto It = Printers.find(E.Kind);
    outs() << format("block 0x%02x ", E.Kind)
           << (It == Printers.end() ? "unknown" : It->second.first)
           << " offset " << E.Offset << " size " << E.Size << '\n';
    if (It != Printers.end())
      It->second.second(Data, E.Offset, E.Size, Strings);
    else
      for (uint32_t I = 0; I != E.Size; ++I)
        outs() << (I % 16 ? " " : "  ")
               << format("%02x", Data.get(E.Offset + I, 1, "block"))
               << (I % 16 == 15 || I + 1 == E.Size ? "\n" : "");
  }
}

int main(int argc, char **argv) {
  InitLLVM X(argc, argv);
  cl::ParseCommandLineOptions(argc, argv, "\"$iop\" section decoder\n");
  auto ObjOrErr = object::ObjectFile::createObjectFile(InputFile);
  if (!ObjOrErr)
    fail(Twine(InputFile) + ": " + toString(ObjOrErr.takeError()));
  const object::ObjectFile &Obj = *ObjOrErr->getBinary();
  if (!Obj.isELF())
    fail(Twine(InputFile) + ": not an ELF file");
  StringRef IOP, ShStr;
  bool Found = false;
  for (const object::SectionRef &S : Obj.sections()) {
    Expected<StringRef> Name = S.getName();
    if (!Name) {
      consumeError(Name.takeError());
      continue;
    }
    Expected<StringRef> Contents = S.getContents();
    if (!Contents) {
      consumeError(Contents.takeError());
      continue;
    }
    if (*Name == "$iop") {
      IOP = *Contents;
      Found = true;
    } else if (*Name == ".shstrtab") {
      ShStr = *Contents;
    }
  }
  if (!Found)
    fail(Twine(InputFile) + ": no \"$iop\" section");
  dump(IOP, Obj.isLittleEndian(), StringTable{ShStr});
  return 0;
}
