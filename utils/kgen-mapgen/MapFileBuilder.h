//===- MapFileBuilder.h - Writes linker map files for tests -----*- C++ -*-===//
//
// Lays out a linker map file from a description, so that tests of the map
// file reader never depend on a linker. Field values are written as given,
// unchecked, so that malformed files can be described as well.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_UTILS_KGENMAPGEN_MAPFILEBUILDER_H
#define VELMOR_UTILS_KGENMAPGEN_MAPFILEBUILDER_H

#include <cstdint>
#include <string>
#include <vector>

namespace velmor {

struct MapFileDescription {
  struct Symbol {
    std::string Name;
    uint32_t Address = 0;
    uint32_t Section = 0;
  };
  struct Section {
    std::string Name;
    uint32_t Address = 0;
    uint8_t Continuity = 0;
    uint8_t Attributes = 0;
    uint8_t SplitMove = 0;
    uint8_t RamRom = 0;
  };
  struct Function {
    std::string Name;
    std::vector<Symbol> Statics;
  };
  struct File {
    std::string Name;
    std::vector<Symbol> Statics;
    std::vector<Function> Functions;
  };

  uint8_t DisableFlag = 0;
  std::vector<Symbol> Globals;
  std::vector<Section> Sections;
  std::vector<File> Files;
  /// Lay the file blocks, or all function blocks, out in the reverse order
  /// of the entries that point to them.
  bool ReverseFileBlocks = false;
  bool ReverseFunctionBlocks = false;
};

struct BuiltMapFile {
  std::vector<uint8_t> Bytes;
  /// Offset of the section table: the end of the file directory.
  uint32_t SectionTableOffset = 0;
  /// Offset of the string area, which ends the file.
  uint32_t StringAreaOffset = 0;
};

/// Lays out \p Description. With a disable flag of 1 only the 36-byte header
/// is written.
BuiltMapFile buildMapFile(const MapFileDescription &Description);

} // namespace velmor

#endif // VELMOR_UTILS_KGENMAPGEN_MAPFILEBUILDER_H
