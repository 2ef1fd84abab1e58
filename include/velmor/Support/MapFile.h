//===- MapFile.h - The linker's binary map file ----------------*- C++ -*-===//
//
// The in-memory model of one linker map file: global symbols, output sections
// and, per source file, file-scope statics and functions with their
// function-scope statics, each indexed by name. The reader fills the model
// once; afterwards it is only queried.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_SUPPORT_MAPFILE_H
#define VELMOR_SUPPORT_MAPFILE_H

#include "llvm/ADT/StringMap.h"
#include "llvm/Support/MemoryBuffer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace llvm {
class raw_ostream;
} // namespace llvm

namespace velmor {

class BufferedMapFileReader;
class BufferedStringInfoReader;

/// A directory entry: a name and the absolute offset of the block it names.
struct OffsetInfo {
  std::string name;
  uint32_t offset = 0;
};

class MapFile {
public:
  enum ContinuousInfo : unsigned {
    Continuous = 0,
    NotContinuous = 1,
    AfterCodeSection = 2
  };
  enum SplitMoveInfo : unsigned {
    NotMove = 0,
    MovedSection = 1,
    CreatedBySplitting = 2
  };
  enum RamRomInfo : unsigned { NotTarget = 0, Rom = 1, Ram = 2 };
  enum AttributeBits : unsigned { Rewritable = 1, OnMemory = 2, MachineCode = 4 };

  struct SymbolInfo {
    std::string name;
    uint32_t address = 0;
    uint32_t sectionBlock = 0; ///< 1-based section number; 0 for none.

    void print(llvm::raw_ostream &OS, unsigned Indent) const;
    static bool readSymbolInfo(BufferedMapFileReader &Reader,
                               BufferedStringInfoReader &Strings,
                               SymbolInfo &Symbol);
    static bool readSymbolInfos(BufferedMapFileReader &Reader,
                                BufferedStringInfoReader &Strings,
                                std::vector<SymbolInfo> &Symbols);
  };

  struct SectionBlock {
    uint32_t number = 0;
    std::string name;
    uint32_t address = 0;
    ContinuousInfo continuous = Continuous;
    uint32_t attribute = 0;
    SplitMoveInfo splitMove = NotMove;
    RamRomInfo ramRom = NotTarget;

    void print(llvm::raw_ostream &OS, unsigned Indent) const;
    static bool readSectionBlock(BufferedMapFileReader &Reader,
                                 BufferedStringInfoReader &Strings,
                                 SectionBlock &Section);
    static bool readSectionBlocks(BufferedMapFileReader &Reader,
                                  BufferedStringInfoReader &Strings,
                                  MapFile &Model);
  };

  struct FuncBlock {
    std::string name;
    std::vector<SymbolInfo> staticSymbolInfos;

    void print(llvm::raw_ostream &OS, unsigned Indent) const;
    static bool readFuncBlock(BufferedMapFileReader &Reader,
                              BufferedStringInfoReader &Strings,
                              FuncBlock &Block);
  };

  /// A file block as laid out in the file, before its functions are joined.
  struct FileBlock {
    std::vector<SymbolInfo> staticSymbolInfos;
    std::vector<OffsetInfo> funcOffsetInfos;

    static bool readFileBlock(BufferedMapFileReader &Reader,
                              BufferedStringInfoReader &Strings,
                              FileBlock &Block);
  };

  struct FileInfo {
    std::string name;
    std::vector<SymbolInfo> staticSymbolInfos;
    std::vector<FuncBlock> funcBlocks;

    void print(llvm::raw_ostream &OS, unsigned Indent) const;
    static bool readFileInfoOffsetsAndNames(BufferedMapFileReader &Reader,
                                            BufferedStringInfoReader &Strings,
                                            std::vector<OffsetInfo> &Entries);
    static bool readFileInfos(BufferedMapFileReader &Reader,
                              BufferedStringInfoReader &Strings,
                              const std::vector<OffsetInfo> &Directory,
                              MapFile &Model);
    static bool createFileInfo(const OffsetInfo &Entry,
                               const std::map<uint64_t, FileBlock> &FileBlocks,
                               const std::map<uint64_t, FuncBlock> &FuncBlocks,
                               MapFile &Model);
  };

  using FuncStaticIndex = std::pair<uint32_t, uint32_t>;

  // Building; each returns false for a record that breaks a naming rule.
  bool addSectionBlock(const SectionBlock &Section);
  bool addGLBSymbolInfo(const SymbolInfo &Symbol);
  bool addGLBSymbolInfos(const std::vector<SymbolInfo> &Symbols);
  bool addFileInfo(const FileInfo &File);
  bool registerStaticSymbolNamesInFile(const FileInfo &File);
  bool registerFunctionNamesAndStaticSymbolNamesInFunction(const FileInfo &File);
  bool registerStaticSymbolNamesInFunction(const FuncBlock &Func,
                                           const std::string &FileName,
                                           unsigned FuncIndex);

  // Queries; each returns a record inside the model or null.
  const SymbolInfo *getGLBSymbolInfo(const std::string &Name) const;
  const FileInfo *getFileInfo(const std::string &FileName) const;
  const SectionBlock *getSectionBlock(const std::string &SectionName) const;
  const SectionBlock *getSectionBlockByNumber(unsigned Number) const;
  unsigned getNumSectionBlocks() const { return sectionBlocks.size(); }
  const std::vector<SectionBlock> &getSectionBlocks() const {
    return sectionBlocks;
  }
  const FuncBlock *getFuncBlock(const std::string &FuncName,
                                const std::string &FileName) const;
  const SymbolInfo *getStaticSymbolInfoInFile(const std::string &Name,
                                              const std::string &FileName) const;
  const SymbolInfo *getStaticSymbolInfoInFunc(const std::string &Name,
                                              const std::string &FileName) const;
  const SymbolInfo *getStaticSymbolInfo(const std::string &Name,
                                        const std::string &FileName) const;
  const SymbolInfo *getSymbolInfo(const std::string &Name,
                                  const std::string &FileName,
                                  bool IsStatic) const;

  bool isMapOptDisabled() const { return disableMapOpt; }
  const std::vector<SymbolInfo> &getGLBSymbolInfos() const {
    return glbSymbolInfos;
  }
  const std::vector<FileInfo> &getFileInfos() const { return fileInfos; }

  /// Writes the whole model as the diagnostic text dump.
  void print(llvm::raw_ostream &OS) const;

  /// Reads the map file \p Path into \p Model. Reports message 33330 when
  /// the file cannot be read and 33302 when it is malformed (both end the
  /// run). True when the model holds the file or the file disables map
  /// optimisation.
  static bool readMapFile(MapFile &Model, const std::string &Path,
                          std::string *ErrorText);

  /// Parses a map file already in memory into \p Model without reporting;
  /// false at the first rule the contents break.
  static bool parseMapFile(MapFile &Model, const llvm::MemoryBuffer &Buffer);

  static bool readMapFileHeader(MapFile &Model, BufferedMapFileReader &Reader);
  static bool readGLBSymbolInfos(BufferedMapFileReader &Reader,
                                 BufferedStringInfoReader &Strings,
                                 std::vector<SymbolInfo> &Symbols);

private:
  bool disableMapOpt = false;
  std::vector<SymbolInfo> glbSymbolInfos;
  std::vector<FileInfo> fileInfos;
  std::vector<SectionBlock> sectionBlocks;
  llvm::StringMap<uint32_t> glbSymbolIndexMap;
  llvm::StringMap<uint32_t> fileInfoIndexMap;
  llvm::StringMap<uint32_t> sectionNumberMap;
  llvm::StringMap<llvm::StringMap<uint32_t>> staticSymbolInFileIndexMap;
  llvm::StringMap<llvm::StringMap<uint32_t>> funcBlockIndexMap;
  llvm::StringMap<llvm::StringMap<FuncStaticIndex>> staticSymbolInFuncIndexMap;

  template <typename IndexT>
  const FileInfo *
  getIndexAndFileInfo(const llvm::StringMap<llvm::StringMap<IndexT>> &Map,
                      const std::string &Name, const std::string &FileName,
                      IndexT &Index) const;
};

/// Reads a directory of (name, block offset) entries into \p Entries, which
/// is cleared first; a block offset repeated within the directory fails.
bool readOffsetAndSymbolNames(BufferedMapFileReader &Reader,
                              BufferedStringInfoReader &Strings,
                              std::vector<OffsetInfo> &Entries);

const char *getContinuouString(MapFile::ContinuousInfo Value);
const char *getSplitMoveString(MapFile::SplitMoveInfo Value);
const char *getRamRomString(MapFile::RamRomInfo Value);

} // namespace velmor

#endif // VELMOR_SUPPORT_MAPFILE_H
