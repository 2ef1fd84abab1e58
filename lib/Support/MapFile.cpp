//===- MapFile.cpp - Model, lookups and dump of the linker map file -------===//
//
// Building the name indexes of the map-file model, the queries that later
// passes ask, and the text dump used for diagnostics.
//
//===----------------------------------------------------------------------===//

#include "velmor/Support/MapFile.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/Support/raw_ostream.h"

using namespace llvm;

namespace velmor {

template <typename T>
static bool isRegisteredName(const StringMap<T> &Map, const std::string &Name) {
  return Map.count(Name) != 0;
}

template <typename T>
static bool getIndexFromName(const StringMap<T> &Map, const std::string &Name,
                             T &Index) {
  auto It = Map.find(Name);
  if (It == Map.end())
    return false;
  Index = It->second;
  return true;
}

bool MapFile::addSectionBlock(const SectionBlock &Section) {
  if (isRegisteredName(sectionNumberMap, Section.name))
    return false;
  sectionBlocks.push_back(Section);
  sectionNumberMap[Section.name] = sectionBlocks.size();
  return true;
}

bool MapFile::addGLBSymbolInfo(const SymbolInfo &Symbol) {
  if (Symbol.sectionBlock > getNumSectionBlocks())
    return false;
  uint32_t Index;
  if (getIndexFromName(glbSymbolIndexMap, Symbol.name, Index)) {
    if (Index >= glbSymbolInfos.size())
      VELMOR_INTERNAL_ERROR("Invalid GLB Symbol.");
    // A name may repeat only between records that belong to no section; the
    // first record stays.
    if (glbSymbolInfos[Index].sectionBlock != 0)
      return false;
    return Symbol.sectionBlock == 0;
  }
  glbSymbolInfos.push_back(Symbol);
  glbSymbolIndexMap[Symbol.name] = glbSymbolInfos.size() - 1;
  return true;
}

bool MapFile::addGLBSymbolInfos(const std::vector<SymbolInfo> &Symbols) {
  for (const SymbolInfo &Symbol : Symbols)
    if (!addGLBSymbolInfo(Symbol))
      return false;
  return true;
}

bool MapFile::addFileInfo(const FileInfo &File) {
  if (isRegisteredName(fileInfoIndexMap, File.name))
    return false;
  fileInfos.push_back(File);
  fileInfoIndexMap[File.name] = fileInfos.size() - 1;
  if (!registerStaticSymbolNamesInFile(File))
    return false;
  return registerFunctionNamesAndStaticSymbolNamesInFunction(File);
}

bool MapFile::registerStaticSymbolNamesInFile(const FileInfo &File) {
  for (uint32_t I = 0, E = File.staticSymbolInfos.size(); I != E; ++I) {
    const SymbolInfo &Symbol = File.staticSymbolInfos[I];
    if (Symbol.sectionBlock > getNumSectionBlocks())
      return false;
    StringMap<uint32_t> &Files = staticSymbolInFileIndexMap[Symbol.name];
    if (!Files.try_emplace(File.name, I).second)
      return false;
  }
  return true;
}

bool MapFile::registerFunctionNamesAndStaticSymbolNamesInFunction(
    const FileInfo &File) {
  for (uint32_t I = 0, E = File.funcBlocks.size(); I != E; ++I) {
    const FuncBlock &Func = File.funcBlocks[I];
    StringMap<uint32_t> &Files = funcBlockIndexMap[Func.name];
    if (!Files.try_emplace(File.name, I).second)
      return false;
    if (!registerStaticSymbolNamesInFunction(Func, File.name, I))
      return false;
  }
  return true;
}

bool MapFile::registerStaticSymbolNamesInFunction(const FuncBlock &Func,
                                                  const std::string &FileName,
                                                  unsigned FuncIndex) {
  for (uint32_t J = 0, E = Func.staticSymbolInfos.size(); J != E; ++J) {
    const SymbolInfo &Symbol = Func.staticSymbolInfos[J];
    if (Symbol.sectionBlock > getNumSectionBlocks())
      return false;
    // The key holds no function name: two functions of one file cannot both
    // have a static of the same name.
    StringMap<FuncStaticIndex> &Files = staticSymbolInFuncIndexMap[Symbol.name];
    if (!Files.try_emplace(FileName, FuncStaticIndex(FuncIndex, J)).second)
      return false;
  }
  return true;
}

const MapFile::SymbolInfo *
MapFile::getGLBSymbolInfo(const std::string &Name) const {
  uint32_t Index;
  if (!getIndexFromName(glbSymbolIndexMap, Name, Index))
    return nullptr;
  if (Index >= glbSymbolInfos.size())
    VELMOR_INTERNAL_ERROR("Invalid index");
  return &glbSymbolInfos[Index];
}

const MapFile::FileInfo *
MapFile::getFileInfo(const std::string &FileName) const {
  uint32_t Index;
  if (!getIndexFromName(fileInfoIndexMap, FileName, Index))
    return nullptr;
  if (Index >= fileInfos.size())
    VELMOR_INTERNAL_ERROR("Invalid index.");
  return &fileInfos[Index];
}

const MapFile::SectionBlock *
MapFile::getSectionBlock(const std::string &SectionName) const {
  uint32_t Number;
  if (!getIndexFromName(sectionNumberMap, SectionName, Number))
    return nullptr;
  return getSectionBlockByNumber(Number);
}

const MapFile::SectionBlock *
MapFile::getSectionBlockByNumber(unsigned Number) const {
  if (Number == 0)
    return nullptr;
  if (Number > sectionBlocks.size())
    VELMOR_INTERNAL_ERROR("Invalid index.");
  return &sectionBlocks[Number - 1];
}

template <typename IndexT>
const MapFile::FileInfo *
MapFile::getIndexAndFileInfo(const StringMap<StringMap<IndexT>> &Map,
                             const std::string &Name,
                             const std::string &FileName,
                             IndexT &Index) const {
  auto Outer = Map.find(Name);
  if (Outer == Map.end())
    return nullptr;
  const StringMap<IndexT> &Files = Outer->second;
  typename StringMap<IndexT>::const_iterator Inner;
  // Without a file name, a name that only one file defines is unambiguous.
  if (FileName.empty() && Files.size() == 1)
    Inner = Files.begin();
  else
    Inner = Files.find(FileName);
  if (Inner == Files.end())
    return nullptr;
  const FileInfo *File = getFileInfo(Inner->first().str());
  if (!File)
    VELMOR_INTERNAL_ERROR("Failed to get FileInfo.");
  Index = Inner->second;
  return File;
}

const MapFile::FuncBlock *
MapFile::getFuncBlock(const std::string &FuncName,
                      const std::string &FileName) const {
  uint32_t Index;
  const FileInfo *File =
      getIndexAndFileInfo(funcBlockIndexMap, FuncName, FileName, Index);
  if (!File)
    return nullptr;
  if (Index >= File->funcBlocks.size())
    VELMOR_INTERNAL_ERROR("Invalid index");
  return &File->funcBlocks[Index];
}

const MapFile::SymbolInfo *
MapFile::getStaticSymbolInfoInFile(const std::string &Name,
                                   const std::string &FileName) const {
  uint32_t Index;
  const FileInfo *File =
      getIndexAndFileInfo(staticSymbolInFileIndexMap, Name, FileName, Index);
  if (!File)
    return nullptr;
  if (Index >= File->staticSymbolInfos.size())
    VELMOR_INTERNAL_ERROR("Invalid index");
  return &File->staticSymbolInfos[Index];
}

const MapFile::SymbolInfo *
MapFile::getStaticSymbolInfoInFunc(const std::string &Name,
                                   const std::string &FileName) const {
  FuncStaticIndex Index;
  const FileInfo *File =
      getIndexAndFileInfo(staticSymbolInFuncIndexMap, Name, FileName, Index);
  if (!File)
    return nullptr;
  if (Index.first >= File->funcBlocks.size())
    VELMOR_INTERNAL_ERROR("Invalid index");
  const FuncBlock &Func = File->funcBlocks[Index.first];
  if (Index.second >= Func.staticSymbolInfos.size())
    VELMOR_INTERNAL_ERROR("Invalid index");
  return &Func.staticSymbolInfos[Index.second];
}

const MapFile::SymbolInfo *
MapFile::getStaticSymbolInfo(const std::string &Name,
                             const std::string &FileName) const {
  if (const SymbolInfo *Symbol = getStaticSymbolInfoInFile(Name, FileName))
    return Symbol;
  return getStaticSymbolInfoInFunc(Name, FileName);
}

const MapFile::SymbolInfo *MapFile::getSymbolInfo(const std::string &Name,
                                                  const std::string &FileName,
                                                  bool IsStatic) const {
  return IsStatic ? getStaticSymbolInfo(Name, FileName)
                  : getGLBSymbolInfo(Name);
}

//===----------------------------------------------------------------------===//
// Dump
//===----------------------------------------------------------------------===//

const char *getContinuouString(MapFile::ContinuousInfo Value) {
  switch (Value) {
  case MapFile::Continuous:
    return "CONTINUOUS";
  case MapFile::NotContinuous:
    return "NOT CONTINUOUS";
  case MapFile::AfterCodeSection:
    return "AFTER CODE SECTION";
  }
  VELMOR_INTERNAL_ERROR("Invalid continuous info");
  return "invalid";
}

const char *getSplitMoveString(MapFile::SplitMoveInfo Value) {
  switch (Value) {
  case MapFile::NotMove:
    return "NOT MOVE";
  case MapFile::MovedSection:
    return "MOVED SECTION";
  case MapFile::CreatedBySplitting:
    return "CREATED BY SPLITING";
  }
  VELMOR_INTERNAL_ERROR("Invalid split/move info");
  return "invalid";
}

const char *getRamRomString(MapFile::RamRomInfo Value) {
  switch (Value) {
  case MapFile::NotTarget:
    return "NOT TARGET";
  case MapFile::Rom:
    return "ROM";
  case MapFile::Ram:
    return "RAM";
  }
  VELMOR_INTERNAL_ERROR("Invalid RAM/ROM info");
  return "invalid";
}

static raw_ostream &indent(raw_ostream &OS, unsigned Indent) {
  return OS.indent(Indent);
}

static const char *onOff(uint32_t Attribute, uint32_t Bit) {
  return (Attribute & Bit) ? "ON" : "OFF";
}

void MapFile::SymbolInfo::print(raw_ostream &OS, unsigned Indent) const {
  indent(OS, Indent) << "SYMBOL NAME    : " << name << '\n';
  indent(OS, Indent) << "SYMBOL ADDRESS : " << address << '\n';
  indent(OS, Indent) << "SECTION BLOCK  : " << sectionBlock << '\n';
}

void MapFile::SectionBlock::print(raw_ostream &OS, unsigned Indent) const {
  indent(OS, Indent) << "SECTION NUMBER    : " << number << '\n';
  indent(OS, Indent) << "SECTION NAME      : " << name << '\n';
  indent(OS, Indent) << "SECTION ADDRESS   : " << address << '\n';
  indent(OS, Indent) << "CONTINUOUS        : " << getContinuouString(continuous)
                     << '\n';
  indent(OS, Indent) << "SECTION ATTRIBUTE : "
                     << "REWRITABLE = " << onOff(attribute, Rewritable)
                     << ", ON MEMORY = " << onOff(attribute, OnMemory)
                     << ", MACHINE CODE = " << onOff(attribute, MachineCode)
                     << '\n';
  indent(OS, Indent) << "SPLIT/MOVE        : " << getSplitMoveString(splitMove)
                     << '\n';
  indent(OS, Indent) << "ROM/RAM           : " << getRamRomString(ramRom)
                     << '\n';
}

void MapFile::FuncBlock::print(raw_ostream &OS, unsigned Indent) const {
  indent(OS, Indent) << "FUNCTION : " << name << '\n';
  for (const SymbolInfo &Symbol : staticSymbolInfos)
    Symbol.print(OS, Indent + 1);
}

void MapFile::FileInfo::print(raw_ostream &OS, unsigned Indent) const {
  indent(OS, Indent) << "FILE NAME : " << name << '\n';
  for (const SymbolInfo &Symbol : staticSymbolInfos)
    Symbol.print(OS, Indent + 1);
  for (const FuncBlock &Func : funcBlocks)
    Func.print(OS, Indent + 1);
}

void MapFile::print(raw_ostream &OS) const {
  OS << "**** MAP FILE ****\n";
  OS << "DISABLE MAP OPT : " << (disableMapOpt ? "DISABLE" : "ENABLE") << '\n';
  OS << "**** GLB Symbol infomations ****\n";
  for (const SymbolInfo &Symbol : glbSymbolInfos)
    Symbol.print(OS, 1);
  OS << "**** File infomations ****\n";
  for (const FileInfo &File : fileInfos)
    File.print(OS, 1);
  OS << "**** Section infomations ****\n";
  for (const SectionBlock &Section : sectionBlocks)
    Section.print(OS, 1);
}

} // namespace velmor
