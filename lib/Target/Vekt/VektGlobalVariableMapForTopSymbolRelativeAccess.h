//===- VektGlobalVariableMapForTopSymbolRelativeAccess.h --------*- C++ -*-===//
//
// How far a global variable lies above the top symbol of its area
// ("__PID_TOP", "__ROM_TOP" or "__RAM_TOP"), read from the linker map file
// of an earlier link. Every query answers false when the map file does not
// place both addresses firmly; the relative-access selection then falls
// back to its rules without distances.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTGLOBALVARIABLEMAPFORTOPSYMBOLRELATIVEACCESS_H
#define VELMOR_TARGET_VEKT_VEKTGLOBALVARIABLEMAPFORTOPSYMBOLRELATIVEACCESS_H

#include "velmor/Support/SectionInfo.h"

#include "llvm/ADT/StringMap.h"
#include "llvm/ADT/StringRef.h"

#include <cstdint>
#include <memory>
#include <string>

namespace llvm {
class GlobalVariable;
class Module;
} // namespace llvm

namespace velmor {

class Mangler;
class MapFile;
class VektSubtarget;

class VektGlobalVariableMapForTopSymbolRelativeAccess {
  const MapFile *Map;
  std::unique_ptr<Mangler> Mang;
  /// Top-symbol name to its address; at most the three top symbols.
  llvm::StringMap<uint32_t> TopSymbolAddresses;
  const SectionInfo *SI = nullptr;
  /// The source file whose file-scope statics the module's globals are.
  std::string SourcePath;

public:
  /// \p Map is the process's map file, whether or not one was read.
  explicit VektGlobalVariableMapForTopSymbolRelativeAccess(const MapFile &Map);
  ~VektGlobalVariableMapForTopSymbolRelativeAccess();

  /// Prepares the queries for module \p M: the assembler names, the source
  /// path and the addresses of the top symbols that \p ST and the options
  /// use. \p SI classifies globals by section.
  void initialize(const VektSubtarget &ST, const llvm::Module &M,
                  const SectionInfo &SI);
  void createTopSymbolAddressMap(const VektSubtarget &ST);

  /// The address of the top symbol \p Name ("__PID_TOP", "__ROM_TOP" or
  /// "__RAM_TOP"), when the map file fixes it.
  bool getTopSymbolAddress(llvm::StringRef Name, uint32_t &Address) const;
  /// Whether the lowest on-memory data section whose rewritable attribute
  /// is \p Rewritable has a fixed start.
  bool isSectionTopAddressFixed(bool Rewritable) const;
  bool getTopSymbolAddressForGlobalVariable(const llvm::GlobalVariable &GV,
                                            uint32_t &Address) const;
  bool getGlobalVariableSymbolAddress(const llvm::GlobalVariable &GV,
                                      uint32_t &Address) const;
  /// The distance of \p GV above its area's top symbol. A global below its
  /// top symbol means the map file belongs to another program: message
  /// 44302 ends the run.
  bool getDistanceFromTopSymbol(const llvm::GlobalVariable &GV,
                                uint32_t &Distance) const;
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTGLOBALVARIABLEMAPFORTOPSYMBOLRELATIVEACCESS_H
