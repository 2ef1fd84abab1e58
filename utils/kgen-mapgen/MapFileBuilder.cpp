//===- MapFileBuilder.cpp - Writes linker map files for tests -------------===//

#include "MapFileBuilder.h"

namespace velmor {

namespace {

class Writer {
public:
  std::vector<uint8_t> Bytes;
  std::string Strings;

  void u8(uint8_t Value) { Bytes.push_back(Value); }
  void u32(uint32_t Value) {
    for (int Shift = 24; Shift >= 0; Shift -= 8)
      Bytes.push_back(uint8_t(Value >> Shift));
  }
  void patchU32(size_t At, uint32_t Value) {
    for (int I = 0; I < 4; ++I)
      Bytes[At + I] = uint8_t(Value >> (24 - 8 * I));
  }
  uint32_t here() const { return uint32_t(Bytes.size()); }
  void name(const std::string &Name) {
    u32(uint32_t(Strings.size()));
    Strings += Name;
    Strings += '\0';
  }
  void symbols(const std::vector<MapFileDescription::Symbol> &Symbols) {
    u32(uint32_t(Symbols.size()));
    for (const auto &Symbol : Symbols) {
      name(Symbol.Name);
      u32(Symbol.Address);
      u32(Symbol.Section);
    }
  }
};

using Desc = MapFileDescription;

uint32_t fileBlockSize(const Desc::File &File) {
  return 8 + 12 * File.Statics.size() + 8 * File.Functions.size();
}

uint32_t functionBlockSize(const Desc::Function &Function) {
  return 4 + 12 * Function.Statics.size();
}

} // namespace

BuiltMapFile buildMapFile(const MapFileDescription &D) {
  Writer W;
  W.u8(0x7F);
  W.u8('M');
  W.u8('A');
  W.u8('P');
  W.u8(1); // not interpreted
  W.u8(0);
  W.u8(D.DisableFlag);
  W.Bytes.resize(36, 0);
  BuiltMapFile Result;
  if (D.DisableFlag == 1) {
    Result.Bytes = std::move(W.Bytes);
    return Result;
  }
  size_t StringAreaField = W.here();
  W.u32(0);
  size_t SectionTableField = W.here();
  W.u32(0);
  W.symbols(D.Globals);

  // Where every block will start.
  uint32_t DirectorySize = 4 + 8 * D.Files.size();
  uint32_t SectionTableOffset = W.here() + DirectorySize;
  uint32_t Position = SectionTableOffset + 4 + 12 * D.Sections.size();
  size_t NumFiles = D.Files.size();
  std::vector<uint32_t> FileStart(NumFiles);
  for (size_t K = 0; K != NumFiles; ++K) {
    size_t I = D.ReverseFileBlocks ? NumFiles - 1 - K : K;
    FileStart[I] = Position;
    Position += fileBlockSize(D.Files[I]);
  }
  // Function blocks follow the file blocks in the layout order of those.
  std::vector<const Desc::Function *> Functions;
  for (size_t K = 0; K != NumFiles; ++K) {
    size_t I = D.ReverseFileBlocks ? NumFiles - 1 - K : K;
    for (const auto &Function : D.Files[I].Functions)
      Functions.push_back(&Function);
  }
  std::vector<uint32_t> FunctionStart(Functions.size());
  for (size_t K = 0, E = Functions.size(); K != E; ++K) {
    size_t I = D.ReverseFunctionBlocks ? E - 1 - K : K;
    FunctionStart[I] = Position;
    Position += functionBlockSize(*Functions[I]);
  }

  W.u32(uint32_t(NumFiles));
  for (size_t I = 0; I != NumFiles; ++I) {
    W.name(D.Files[I].Name);
    W.u32(FileStart[I]);
  }
  W.patchU32(SectionTableField, W.here());
  W.u32(uint32_t(D.Sections.size()));
  for (const auto &Section : D.Sections) {
    W.name(Section.Name);
    W.u32(Section.Address);
    W.u8(Section.Continuity);
    W.u8(Section.Attributes);
    W.u8(Section.SplitMove);
    W.u8(Section.RamRom);
  }
  size_t FunctionNumber = 0;
  for (size_t K = 0; K != NumFiles; ++K) {
    const Desc::File &File = D.Files[D.ReverseFileBlocks ? NumFiles - 1 - K : K];
    W.symbols(File.Statics);
    W.u32(uint32_t(File.Functions.size()));
    for (const auto &Function : File.Functions) {
      W.name(Function.Name);
      W.u32(FunctionStart[FunctionNumber++]);
    }
  }
  for (size_t K = 0, E = Functions.size(); K != E; ++K)
    W.symbols(Functions[D.ReverseFunctionBlocks ? E - 1 - K : K]->Statics);

  Result.SectionTableOffset = SectionTableOffset;
  Result.StringAreaOffset = W.here();
  W.patchU32(StringAreaField, Result.StringAreaOffset);
  W.u32(0); // the string area's leading word
  W.Bytes.insert(W.Bytes.end(), W.Strings.begin(), W.Strings.end());
  Result.Bytes = std::move(W.Bytes);
  return Result;
}

} // namespace velmor
