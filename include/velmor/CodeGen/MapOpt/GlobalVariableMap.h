//===- GlobalVariableMap.h - Addresses of global variables ------*- C++ -*-===//
//
// What is known of the placement of a module's global variables: whether
// the distance between two of them is fixed, and what it is, and which
// variables lie next to each other. Base-address selection uses it to
// address several variables from one base register. Under -smap the map
// lays the module's own data sections out; under -map the addresses come
// from the map file of an earlier link.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_MAPOPT_GLOBALVARIABLEMAP_H
#define VELMOR_CODEGEN_MAPOPT_GLOBALVARIABLEMAP_H

#include "velmor/CodeGen/MachineIR/MachineSection.h"

#include "llvm/ADT/DenseMap.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace llvm {
class GlobalVariable;
class TargetMachine;
class raw_ostream;
} // namespace llvm

namespace velmor {

class MachineModule;

class GlobalVariableMap {
public:
  /// The one-pass record of one variable.
  struct GVInfo {
    /// Offset from the start of the section, in bytes.
    int64_t Offset = 0;
    const MachineSection<llvm::GlobalVariable> *Section = nullptr;
    const llvm::GlobalVariable *Next = nullptr;
    const llvm::GlobalVariable *Prev = nullptr;

    void print(llvm::raw_ostream &OS) const;
  };

  /// A new, empty map: the map file's when map optimisation is active,
  /// otherwise the module's own layout under -smap, otherwise null.
  static std::unique_ptr<GlobalVariableMap>
  create(const llvm::TargetMachine &TM, const MachineModule &MM);

  virtual ~GlobalVariableMap();

  /// Builds the map from the machine module's data sections.
  virtual void analyzeGlobalVariableAddress() = 0;
  /// The offset of \p GV from the start of its section.
  virtual int64_t getOffsetInSection(const llvm::GlobalVariable &GV) const = 0;
  /// When the distance from \p From to \p To is fixed, sets \p Dist to the
  /// address of \p To minus the address of \p From and returns true;
  /// otherwise returns false and leaves \p Dist alone.
  virtual bool getDistance(const llvm::GlobalVariable &From,
                           const llvm::GlobalVariable &To,
                           long &Dist) const = 0;
  /// The variable right after or right before \p GV, or null.
  virtual const llvm::GlobalVariable *
  getNext(const llvm::GlobalVariable &GV) const = 0;
  virtual const llvm::GlobalVariable *
  getPrev(const llvm::GlobalVariable &GV) const = 0;

  /// Whether \p To is reached from \p From by following getNext.
  virtual bool follows(const llvm::GlobalVariable &From,
                       const llvm::GlobalVariable &To) const = 0;

  virtual void print(llvm::raw_ostream &OS) const {}
  void dump() const;

  /// The place of \p GV among the machine module's data sections: the
  /// number of its first section and its position there. False for a
  /// variable of no section.
  bool getSectionPosition(const llvm::GlobalVariable &GV, unsigned &Section,
                          unsigned &Index) const;

protected:
  /// Records the places that getSectionPosition answers.
  void recordSectionPositions(const MachineModule &MM);

private:
  llvm::DenseMap<const llvm::GlobalVariable *, std::pair<unsigned, unsigned>>
      SectionPositions;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_MAPOPT_GLOBALVARIABLEMAP_H
