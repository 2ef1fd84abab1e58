//===- MapFileTest.cpp - Linker map file model and reader -----------------===//

#include "MapFileBuilder.h"
#include "velmor/Support/BufferedMapFileReader.h"
#include "velmor/Support/CommandLine.h"
#include "velmor/Support/MapFile.h"
#include "velmor/Support/MapFileOption.h"

#include "llvm/Support/CommandLine.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/FileUtilities.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/raw_ostream.h"
#include "gtest/gtest.h"

#include <functional>

using namespace llvm;
using namespace velmor;

namespace {

using Desc = MapFileDescription;

bool parse(const std::vector<uint8_t> &Bytes, MapFile &Model) {
  std::unique_ptr<MemoryBuffer> Buffer = MemoryBuffer::getMemBufferCopy(
      StringRef(reinterpret_cast<const char *>(Bytes.data()), Bytes.size()));
  return MapFile::parseMapFile(Model, *Buffer);
}

bool parse(const std::vector<uint8_t> &Bytes) {
  MapFile Model;
  return parse(Bytes, Model);
}

std::string dump(const MapFile &Model) {
  std::string Text;
  raw_string_ostream OS(Text);
  Model.print(OS);
  return OS.str();
}

uint32_t getU32(const std::vector<uint8_t> &Bytes, size_t At) {
  return uint32_t(Bytes[At]) << 24 | uint32_t(Bytes[At + 1]) << 16 |
         uint32_t(Bytes[At + 2]) << 8 | Bytes[At + 3];
}

void setU32(std::vector<uint8_t> &Bytes, size_t At, uint32_t Value) {
  for (int I = 0; I < 4; ++I)
    Bytes[At + I] = uint8_t(Value >> (24 - 8 * I));
}

// Two sections, two globals, and two files whose functions have statics.
Desc sampleDescription() {
  Desc D;
  D.Sections = {{"P", 0x1000, 0, 5, 0, 1}, {"D", 0x2000, 2, 0xFF, 2, 2}};
  D.Globals = {{"_g1", 0x2000, 2}, {"_ext", 0, 0}};
  D.Files = {{"/src/a.c",
              {{"_s", 0x2004, 2}},
              {{"_f", {{"_fs", 0x2008, 2}}}, {"_h", {}}}},
             {"/src/b.c", {{"_s", 0x200C, 2}}, {{"_k", {{"_ks", 0x2010, 2}}}}}};
  return D;
}

// Positions inside the file built from sampleDescription().
struct SampleLayout {
  static constexpr size_t FirstGlobal = 48;
  static constexpr size_t Directory = FirstGlobal + 2 * 12;
  static size_t dirEntry(unsigned I) { return Directory + 4 + 8 * I; }
  static constexpr size_t SectionTable = Directory + 4 + 2 * 8;
  static size_t section(unsigned I) { return SectionTable + 4 + 12 * I; }
  static constexpr size_t FirstFileBlock = SectionTable + 4 + 2 * 12;
  // The function entries of the file block of /src/a.c.
  static size_t funcEntry(unsigned I) { return FirstFileBlock + 20 + 8 * I; }
};

TEST(MapFileReaderTest, RoundTripThroughReaderAndDump) {
  for (bool Reverse : {false, true}) {
    Desc D = sampleDescription();
    // Blocks out of the order of their entries are found by position; files
    // and functions keep the order of the entries.
    D.ReverseFileBlocks = D.ReverseFunctionBlocks = Reverse;
    MapFile Model;
    ASSERT_TRUE(parse(buildMapFile(D).Bytes, Model)) << "reverse " << Reverse;
    EXPECT_EQ("**** MAP FILE ****\n"
              "DISABLE MAP OPT : ENABLE\n"
              "**** GLB Symbol infomations ****\n"
              " SYMBOL NAME    : _g1\n"
              " SYMBOL ADDRESS : 8192\n"
              " SECTION BLOCK  : 2\n"
              " SYMBOL NAME    : _ext\n"
              " SYMBOL ADDRESS : 0\n"
              " SECTION BLOCK  : 0\n"
              "**** File infomations ****\n"
              " FILE NAME : /src/a.c\n"
              "  SYMBOL NAME    : _s\n"
              "  SYMBOL ADDRESS : 8196\n"
              "  SECTION BLOCK  : 2\n"
              "  FUNCTION : _f\n"
              "   SYMBOL NAME    : _fs\n"
              "   SYMBOL ADDRESS : 8200\n"
              "   SECTION BLOCK  : 2\n"
              "  FUNCTION : _h\n"
              " FILE NAME : /src/b.c\n"
              "  SYMBOL NAME    : _s\n"
              "  SYMBOL ADDRESS : 8204\n"
              "  SECTION BLOCK  : 2\n"
              "  FUNCTION : _k\n"
              "   SYMBOL NAME    : _ks\n"
              "   SYMBOL ADDRESS : 8208\n"
              "   SECTION BLOCK  : 2\n"
              "**** Section infomations ****\n"
              " SECTION NUMBER    : 1\n"
              " SECTION NAME      : P\n"
              " SECTION ADDRESS   : 4096\n"
              " CONTINUOUS        : CONTINUOUS\n"
              " SECTION ATTRIBUTE : REWRITABLE = ON, ON MEMORY = OFF, "
              "MACHINE CODE = ON\n"
              " SPLIT/MOVE        : NOT MOVE\n"
              " ROM/RAM           : ROM\n"
              " SECTION NUMBER    : 2\n"
              " SECTION NAME      : D\n"
              " SECTION ADDRESS   : 8192\n"
              " CONTINUOUS        : AFTER CODE SECTION\n"
              " SECTION ATTRIBUTE : REWRITABLE = ON, ON MEMORY = ON, "
              "MACHINE CODE = ON\n"
              " SPLIT/MOVE        : CREATED BY SPLITING\n"
              " ROM/RAM           : RAM\n",
              dump(Model));
  }
}

TEST(MapFileModelTest, Lookups) {
  MapFile Model;
  ASSERT_TRUE(parse(buildMapFile(sampleDescription()).Bytes, Model));

  ASSERT_TRUE(Model.getGLBSymbolInfo("_g1"));
  EXPECT_EQ(0x2000u, Model.getGLBSymbolInfo("_g1")->address);
  EXPECT_FALSE(Model.getGLBSymbolInfo("_s"));
  EXPECT_EQ(2u, Model.getNumSectionBlocks());
  EXPECT_EQ(nullptr, Model.getSectionBlockByNumber(0));
  EXPECT_EQ(Model.getSectionBlock("D"), Model.getSectionBlockByNumber(2));
  EXPECT_EQ(0x2000u, Model.getSectionBlock("D")->address);

  // Two-level lookups by name and file.
  EXPECT_EQ(0x200Cu, Model.getStaticSymbolInfoInFile("_s", "/src/b.c")->address);
  EXPECT_EQ(0x2008u, Model.getStaticSymbolInfoInFunc("_fs", "/src/a.c")->address);
  EXPECT_FALSE(Model.getStaticSymbolInfoInFunc("_fs", "/src/b.c"));
  EXPECT_EQ("_k", Model.getFuncBlock("_k", "/src/b.c")->name);
  EXPECT_FALSE(Model.getFuncBlock("_k", "/src/a.c"));
  // File-scope statics first, then function-scope statics.
  EXPECT_EQ(0x2004u, Model.getStaticSymbolInfo("_s", "/src/a.c")->address);
  EXPECT_EQ(0x2010u, Model.getStaticSymbolInfo("_ks", "/src/b.c")->address);
  // An empty file name finds a static that only one file defines.
  EXPECT_EQ(0x2010u, Model.getStaticSymbolInfo("_ks", "")->address);
  EXPECT_FALSE(Model.getStaticSymbolInfo("_s", ""));
  // Globals ignore the file name; statics never fall back to globals.
  EXPECT_EQ(Model.getGLBSymbolInfo("_g1"),
            Model.getSymbolInfo("_g1", "/no/such/file.c", false));
  EXPECT_FALSE(Model.getSymbolInfo("_g1", "/src/a.c", true));
  EXPECT_EQ(0x2004u, Model.getSymbolInfo("_s", "/src/a.c", true)->address);
}

TEST(MapFileModelTest, EmptyModelDump) {
  EXPECT_EQ("**** MAP FILE ****\n"
            "DISABLE MAP OPT : ENABLE\n"
            "**** GLB Symbol infomations ****\n"
            "**** File infomations ****\n"
            "**** Section infomations ****\n",
            dump(MapFile()));
}

TEST(MapFileReaderTest, SmallestFiles) {
  Desc D;
  D.DisableFlag = 1;
  std::vector<uint8_t> Bytes = buildMapFile(D).Bytes;
  ASSERT_EQ(36u, Bytes.size());
  MapFile Disabled;
  ASSERT_TRUE(parse(Bytes, Disabled));
  EXPECT_TRUE(Disabled.isMapOptDisabled());
  EXPECT_TRUE(Disabled.getGLBSymbolInfos().empty());
  EXPECT_NE(std::string::npos, dump(Disabled).find("DISABLE MAP OPT : DISABLE\n"));

  // Without names the string area is not needed at all.
  Bytes = buildMapFile(Desc()).Bytes;
  Bytes.resize(56);
  setU32(Bytes, 36, 0xFFFFFFFF); // S does not matter when no name is used
  MapFile Empty;
  EXPECT_TRUE(parse(Bytes, Empty));
  EXPECT_FALSE(Empty.isMapOptDisabled());
}

TEST(MapFileReaderTest, TruncationAtEveryField) {
  BuiltMapFile File = buildMapFile(sampleDescription());
  // Every length that cuts a count, record, entry or word before the string
  // area makes the file unreadable.
  for (size_t Length = 0; Length < File.StringAreaOffset; ++Length) {
    std::vector<uint8_t> Cut(File.Bytes.begin(), File.Bytes.begin() + Length);
    EXPECT_FALSE(parse(Cut)) << "length " << Length;
  }
  Desc D;
  D.DisableFlag = 1;
  std::vector<uint8_t> Header = buildMapFile(D).Bytes;
  Header.pop_back();
  EXPECT_FALSE(parse(Header));
}

struct MutationCase {
  const char *What;
  std::function<void(Desc &)> EditDescription;
  std::function<void(std::vector<uint8_t> &)> EditBytes;
  bool Readable;
};

TEST(MapFileReaderTest, Rules) {
  using L = SampleLayout;
  const MutationCase Cases[] = {
      {"bad magic", nullptr, [](auto &B) { B[0] = 0x7E; }, false},
      {"bad magic text", nullptr, [](auto &B) { B[3] = 'X'; }, false},
      {"disable flag 2", [](Desc &D) { D.DisableFlag = 2; }, nullptr, false},
      {"section table offset one byte off", nullptr,
       [](auto &B) { setU32(B, 40, getU32(B, 40) + 1); }, false},
      {"duplicate file block offset", nullptr,
       [](auto &B) { setU32(B, L::dirEntry(1) + 4, getU32(B, L::dirEntry(0) + 4)); },
       false},
      {"file block offset not at a block", nullptr,
       [](auto &B) { setU32(B, L::dirEntry(1) + 4, getU32(B, L::dirEntry(1) + 4) + 2); },
       false},
      {"duplicate function block offset", nullptr,
       [](auto &B) { setU32(B, L::funcEntry(1) + 4, getU32(B, L::funcEntry(0) + 4)); },
       false},
      {"function block offset not at a block", nullptr,
       [](auto &B) { setU32(B, L::funcEntry(1) + 4, getU32(B, L::funcEntry(1) + 4) + 2); },
       false},
      {"continuity 3", [](Desc &D) { D.Sections[0].Continuity = 3; }, nullptr, false},
      {"split/move 3", [](Desc &D) { D.Sections[0].SplitMove = 3; }, nullptr, false},
      {"ROM/RAM 3", [](Desc &D) { D.Sections[1].RamRom = 3; }, nullptr, false},
      {"attribute byte 0xFF", [](Desc &D) { D.Sections[0].Attributes = 0xFF; },
       nullptr, true},
      {"symbol name offset past the end", nullptr,
       [](auto &B) { setU32(B, L::FirstGlobal, 0xFFFF); }, false},
      {"symbol name without NUL", nullptr, [](auto &B) { B.pop_back(); }, false},
      {"section name offset past the end", nullptr,
       [](auto &B) { setU32(B, L::section(0), 0xFFFF); }, true},
      {"two sections with names past the end", nullptr,
       [](auto &B) {
         setU32(B, L::section(0), 0xFFFF);
         setU32(B, L::section(1), 0xFFFFFFFF);
       },
       false},
      {"global section number = number of sections",
       [](Desc &D) { D.Globals[0].Section = 2; }, nullptr, true},
      {"global section number above the sections",
       [](Desc &D) { D.Globals[0].Section = 3; }, nullptr, false},
      {"file static section number above the sections",
       [](Desc &D) { D.Files[0].Statics[0].Section = 3; }, nullptr, false},
      {"function static section number above the sections",
       [](Desc &D) { D.Files[1].Functions[0].Statics[0].Section = 3; }, nullptr,
       false},
      {"duplicate section name", [](Desc &D) { D.Sections[1].Name = "P"; },
       nullptr, false},
      {"duplicate file name", [](Desc &D) { D.Files[1].Name = "/src/a.c"; },
       nullptr, false},
      {"duplicate function in a file",
       [](Desc &D) { D.Files[0].Functions[1].Name = "_f"; }, nullptr, false},
      {"same function name in two files",
       [](Desc &D) { D.Files[1].Functions[0].Name = "_f"; }, nullptr, true},
      {"duplicate static in a file",
       [](Desc &D) { D.Files[0].Statics.push_back({"_s", 0, 0}); }, nullptr,
       false},
      {"statics of two functions of one file named alike",
       [](Desc &D) { D.Files[0].Functions[1].Statics.push_back({"_fs", 0, 0}); },
       nullptr, false},
      {"global repeated, both without section",
       [](Desc &D) { D.Globals.push_back({"_ext", 4, 0}); }, nullptr, true},
      {"global repeated, first with a section",
       [](Desc &D) { D.Globals.push_back({"_g1", 4, 0}); }, nullptr, false},
      {"global repeated, second with a section",
       [](Desc &D) { D.Globals.push_back({"_ext", 4, 1}); }, nullptr, false},
      {"directory entries out of block order",
       [](Desc &D) { D.ReverseFileBlocks = true; }, nullptr, true},
  };
  for (const MutationCase &C : Cases) {
    Desc D = sampleDescription();
    if (C.EditDescription)
      C.EditDescription(D);
    std::vector<uint8_t> Bytes = buildMapFile(D).Bytes;
    if (C.EditBytes)
      C.EditBytes(Bytes);
    EXPECT_EQ(C.Readable, parse(Bytes)) << C.What;
  }
}

TEST(MapFileReaderTest, LenientNames) {
  std::vector<uint8_t> Bytes = buildMapFile(sampleDescription()).Bytes;
  setU32(Bytes, SampleLayout::section(0), 0xFFFF);
  MapFile Model;
  ASSERT_TRUE(parse(Bytes, Model));
  ASSERT_TRUE(Model.getSectionBlockByNumber(1));
  EXPECT_EQ("", Model.getSectionBlockByNumber(1)->name);
  EXPECT_EQ(Model.getSectionBlockByNumber(1), Model.getSectionBlock(""));
  // The first repeated global stays.
  Desc D = sampleDescription();
  D.Globals.push_back({"_ext", 4, 0});
  MapFile Repeated;
  ASSERT_TRUE(parse(buildMapFile(D).Bytes, Repeated));
  EXPECT_EQ(0u, Repeated.getGLBSymbolInfo("_ext")->address);
  EXPECT_EQ(2u, Repeated.getGLBSymbolInfos().size());
}

TEST(MapFileReaderTest, OffsetsDoNotWrapAround) {
  // A string area at 0xFFFFFFFC puts names at 2^32 and beyond: past the end
  // of this file, never back at its start.
  std::unique_ptr<MemoryBuffer> Buffer =
      MemoryBuffer::getMemBufferCopy(StringRef("abc\0\0\0\0\x05xy\0", 11));
  BufferedStringInfoReader Strings(Buffer.get(), 0xFFFFFFFC);
  std::string Name = "kept";
  EXPECT_FALSE(Strings.readString(0, Name));
  EXPECT_FALSE(Strings.readString(8, Name));
  BufferedMapFileReader Offsets(Buffer.get());
  ASSERT_TRUE(Offsets.skip(4));
  Name = "kept";
  EXPECT_TRUE(Strings.readStringAfterReadOffset(Offsets, Name));
  EXPECT_EQ("kept", Name);

  BufferedMapFileReader Reader(Buffer.get());
  ASSERT_TRUE(Reader.skip(8));
  std::string Text;
  EXPECT_FALSE(Reader.readString(0xFFFFFFFF, Text));
  EXPECT_FALSE(Reader.skip(0xFFFFFFFE));
  EXPECT_EQ(8u, Reader.getCurrentOffset());
  uint32_t Word;
  EXPECT_FALSE(Reader.readU32Data(Word));
  EXPECT_TRUE(Reader.readStringUntilNullChar(Text));
  EXPECT_EQ("xy", Text);
  EXPECT_FALSE(Reader.readStringUntilNullChar(Text));
}

// Writes \p Bytes to a fresh temporary file.
std::string writeTemp(const std::vector<uint8_t> &Bytes) {
  SmallString<128> Path;
  int FD;
  EXPECT_FALSE(sys::fs::createTemporaryFile("mapfile", "map", FD, Path));
  raw_fd_ostream OS(FD, /*shouldClose=*/true);
  OS.write(reinterpret_cast<const char *>(Bytes.data()), Bytes.size());
  return std::string(Path.str());
}

TEST(MapFileReaderDeathTest, Messages) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  MapFile Model;
  std::string ErrorText;
  EXPECT_EXIT(MapFile::readMapFile(Model, "/nonexistent/dir/x.map", &ErrorText),
              testing::ExitedWithCode(3),
              "^F0533330:Cannot open an intermediate file\\.\n$");

  Desc D = sampleDescription();
  D.Sections[0].Continuity = 3;
  std::string Path = writeTemp(buildMapFile(D).Bytes);
  FileRemover Remove(Path);
  EXPECT_EXIT(MapFile::readMapFile(Model, Path, &ErrorText),
              testing::ExitedWithCode(3),
              "^F0533302:Cannot read an intermediate file\\.\n$");
}

TEST(MapFileOptionTest, DisabledFileLeavesMapOptimisationOff) {
  std::string Good = writeTemp(buildMapFile(sampleDescription()).Bytes);
  FileRemover RemoveGood(Good);
  Desc D;
  D.DisableFlag = 1;
  std::string Disabling = writeTemp(buildMapFile(D).Bytes);
  FileRemover RemoveDisabling(Disabling);

  // The last occurrence of the option wins; the file is read once.
  std::string First = "-map=" + Good, Last = "-map=" + Disabling;
  const char *Argv[] = {"test", First.c_str(), Last.c_str()};
  prepareCommandLine();
  ASSERT_TRUE(cl::ParseCommandLineOptions(3, Argv, "", &nulls()));
  loadMapFileOption();
  EXPECT_FALSE(MapOptimizationIsActive);
  EXPECT_TRUE(LoadedMapFile.isMapOptDisabled());
  EXPECT_TRUE(LoadedMapFile.getSectionBlocks().empty());
}

} // namespace
