//===- MapFileReader.cpp - Reading the linker's binary map file -----------===//
//
// Turns a map file into the MapFile model in one forward pass. Blocks are
// found by their start position, so the directories may list them in any
// order. No count read from the file pre-sizes a container: a corrupt count
// fails at the end of the file instead of exhausting memory.
//
//===----------------------------------------------------------------------===//

#include "velmor/Support/BufferedMapFileReader.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Support/MapFile.h"

#include "llvm/ADT/DenseSet.h"

using namespace llvm;

namespace velmor {

/// Size of the fixed header.
static const uint32_t MapFileHeaderSize = 36;

bool MapFile::readMapFileHeader(MapFile &Model, BufferedMapFileReader &Reader) {
  unsigned char Byte;
  if (!Reader.readByteData(Byte) || Byte != 0x7F)
    return false;
  std::string Magic;
  if (!Reader.readString(3, Magic) || Magic != "MAP")
    return false;
  // Byte 4 is read and ignored, byte 5 skipped.
  if (!Reader.readByteData(Byte) || !Reader.skip(1))
    return false;
  unsigned char DisableFlag;
  if (!Reader.readByteData(DisableFlag) || DisableFlag > 1)
    return false;
  if (DisableFlag == 1)
    Model.disableMapOpt = true;
  return Reader.skip(MapFileHeaderSize - 7);
}

bool MapFile::SymbolInfo::readSymbolInfo(BufferedMapFileReader &Reader,
                                         BufferedStringInfoReader &Strings,
                                         SymbolInfo &Symbol) {
  uint32_t NameOffset;
  if (!Reader.readU32Data(NameOffset) ||
      !Strings.readString(NameOffset, Symbol.name))
    return false;
  return Reader.readU32Data(Symbol.address) &&
         Reader.readU32Data(Symbol.sectionBlock);
}

bool MapFile::SymbolInfo::readSymbolInfos(BufferedMapFileReader &Reader,
                                          BufferedStringInfoReader &Strings,
                                          std::vector<SymbolInfo> &Symbols) {
  uint32_t Count;
  if (!Reader.readU32Data(Count))
    return false;
  for (uint32_t I = 0; I != Count; ++I) {
    SymbolInfo Symbol;
    if (!readSymbolInfo(Reader, Strings, Symbol))
      return false;
    Symbols.push_back(std::move(Symbol));
  }
  return true;
}

bool MapFile::readGLBSymbolInfos(BufferedMapFileReader &Reader,
                                 BufferedStringInfoReader &Strings,
                                 std::vector<SymbolInfo> &Symbols) {
  return SymbolInfo::readSymbolInfos(Reader, Strings, Symbols);
}

bool readOffsetAndSymbolNames(BufferedMapFileReader &Reader,
                              BufferedStringInfoReader &Strings,
                              std::vector<OffsetInfo> &Entries) {
  Entries.clear();
  uint32_t Count;
  if (!Reader.readU32Data(Count))
    return false;
  DenseSet<uint32_t> SeenOffsets;
  for (uint32_t I = 0; I != Count; ++I) {
    OffsetInfo Entry;
    if (!Strings.readStringAfterReadOffset(Reader, Entry.name) ||
        !Reader.readU32Data(Entry.offset))
      return false;
    if (!SeenOffsets.insert(Entry.offset).second)
      return false;
    Entries.push_back(std::move(Entry));
  }
  return true;
}

bool MapFile::FileInfo::readFileInfoOffsetsAndNames(
    BufferedMapFileReader &Reader, BufferedStringInfoReader &Strings,
    std::vector<OffsetInfo> &Entries) {
  return readOffsetAndSymbolNames(Reader, Strings, Entries);
}

bool MapFile::SectionBlock::readSectionBlock(BufferedMapFileReader &Reader,
                                             BufferedStringInfoReader &Strings,
                                             SectionBlock &Section) {
  unsigned char Continuity, Attribute, SplitMove, RamRom;
  if (!Strings.readStringAfterReadOffset(Reader, Section.name) ||
      !Reader.readU32Data(Section.address))
    return false;
  if (!Reader.readByteData(Continuity) || Continuity > 2)
    return false;
  if (!Reader.readByteData(Attribute))
    return false;
  if (!Reader.readByteData(SplitMove) || SplitMove > 2)
    return false;
  if (!Reader.readByteData(RamRom) || RamRom > 2)
    return false;
  Section.continuous = static_cast<ContinuousInfo>(Continuity);
  Section.attribute = Attribute;
  Section.splitMove = static_cast<SplitMoveInfo>(SplitMove);
  Section.ramRom = static_cast<RamRomInfo>(RamRom);
  return true;
}

bool MapFile::SectionBlock::readSectionBlocks(BufferedMapFileReader &Reader,
                                              BufferedStringInfoReader &Strings,
                                              MapFile &Model) {
  uint32_t Count;
  if (!Reader.readU32Data(Count))
    return false;
  for (uint64_t Number = 1; Number <= Count; ++Number) {
    SectionBlock Section;
    if (!readSectionBlock(Reader, Strings, Section))
      return false;
    Section.number = Number;
    if (!Model.addSectionBlock(Section))
      return false;
  }
  return true;
}

bool MapFile::FileBlock::readFileBlock(BufferedMapFileReader &Reader,
                                       BufferedStringInfoReader &Strings,
                                       FileBlock &Block) {
  return SymbolInfo::readSymbolInfos(Reader, Strings, Block.staticSymbolInfos) &&
         readOffsetAndSymbolNames(Reader, Strings, Block.funcOffsetInfos);
}

bool MapFile::FuncBlock::readFuncBlock(BufferedMapFileReader &Reader,
                                       BufferedStringInfoReader &Strings,
                                       FuncBlock &Block) {
  return SymbolInfo::readSymbolInfos(Reader, Strings, Block.staticSymbolInfos);
}

bool MapFile::FileInfo::readFileInfos(BufferedMapFileReader &Reader,
                                      BufferedStringInfoReader &Strings,
                                      const std::vector<OffsetInfo> &Directory,
                                      MapFile &Model) {
  std::map<uint64_t, FileBlock> FileBlocks;
  std::map<uint64_t, FuncBlock> FuncBlocks;
  uint64_t NumFuncs = 0;
  for (size_t I = 0, E = Directory.size(); I != E; ++I) {
    uint64_t Start = Reader.getCurrentOffset();
    FileBlock Block;
    if (!FileBlock::readFileBlock(Reader, Strings, Block))
      return false;
    NumFuncs += Block.funcOffsetInfos.size();
    FileBlocks.emplace(Start, std::move(Block));
  }
  for (uint64_t I = 0; I != NumFuncs; ++I) {
    uint64_t Start = Reader.getCurrentOffset();
    FuncBlock Block;
    if (!FuncBlock::readFuncBlock(Reader, Strings, Block))
      return false;
    FuncBlocks.emplace(Start, std::move(Block));
  }
  for (const OffsetInfo &Entry : Directory)
    if (!createFileInfo(Entry, FileBlocks, FuncBlocks, Model))
      return false;
  return true;
}

bool MapFile::FileInfo::createFileInfo(
    const OffsetInfo &Entry, const std::map<uint64_t, FileBlock> &FileBlocks,
    const std::map<uint64_t, FuncBlock> &FuncBlocks, MapFile &Model) {
  auto Block = FileBlocks.find(Entry.offset);
  if (Block == FileBlocks.end())
    return false;
  FileInfo File;
  File.name = Entry.name;
  File.staticSymbolInfos = Block->second.staticSymbolInfos;
  for (const OffsetInfo &FuncEntry : Block->second.funcOffsetInfos) {
    auto Func = FuncBlocks.find(FuncEntry.offset);
    if (Func == FuncBlocks.end())
      return false;
    FuncBlock Copy;
    Copy.name = FuncEntry.name;
    Copy.staticSymbolInfos = Func->second.staticSymbolInfos;
    File.funcBlocks.push_back(std::move(Copy));
  }
  return Model.addFileInfo(File);
}

bool MapFile::parseMapFile(MapFile &Model, const MemoryBuffer &Buffer) {
  BufferedMapFileReader Reader(&Buffer);
  if (!readMapFileHeader(Model, Reader))
    return false;
  if (Model.disableMapOpt)
    return true;

  uint32_t StringAreaOffset, SectionTableOffset;
  if (!Reader.readU32Data(StringAreaOffset) ||
      !Reader.readU32Data(SectionTableOffset))
    return false;
  BufferedStringInfoReader Strings(&Buffer, StringAreaOffset);

  std::vector<SymbolInfo> GlobalSymbols;
  std::vector<OffsetInfo> Directory;
  if (!readGLBSymbolInfos(Reader, Strings, GlobalSymbols) ||
      !FileInfo::readFileInfoOffsetsAndNames(Reader, Strings, Directory))
    return false;
  if (Reader.getCurrentOffset() != SectionTableOffset)
    return false;
  if (!SectionBlock::readSectionBlocks(Reader, Strings, Model))
    return false;
  // Global symbols are added after the sections, against which their section
  // numbers are checked.
  if (!Model.addGLBSymbolInfos(GlobalSymbols))
    return false;
  return FileInfo::readFileInfos(Reader, Strings, Directory, Model);
}

bool MapFile::readMapFile(MapFile &Model, const std::string &Path,
                          std::string *ErrorText) {
  std::unique_ptr<MemoryBuffer> Buffer =
      BufferedMapFileReader::createMemoryBuffer(Path, ErrorText);
  if (!Buffer) {
    VelmorOutputErrorMessage("", 0, E33330, "", "");
    return false;
  }
  if (!parseMapFile(Model, *Buffer)) {
    VelmorOutputErrorMessage("", 0, E33302, "", "");
    return false;
  }
  return true;
}

} // namespace velmor
