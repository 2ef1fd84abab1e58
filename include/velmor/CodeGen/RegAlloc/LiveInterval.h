//===- LiveInterval.h - Index-based live intervals --------------*- C++ -*-===//
//
// A live interval is the set of half-open instruction-index ranges in which
// a register holds a value, each range tagged with the value number of the
// definition that reaches it. Every instruction owns four indexes: load,
// use, def and store, in this order.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_REGALLOC_LIVEINTERVAL_H
#define VELMOR_CODEGEN_REGALLOC_LIVEINTERVAL_H

#include "llvm/ADT/SmallVector.h"

#include <memory>

namespace llvm {
class MachineInstr;
class raw_ostream;
class TargetRegisterInfo;
} // namespace llvm

namespace velmor {

/// The four slots of an instruction's index range.
struct InstrSlots {
  enum { LOAD = 0, USE = 1, DEF = 2, STORE = 3, NUM = 4 };
  static unsigned getBaseIndex(unsigned Index) { return Index & ~3u; }
  static unsigned getLoadIndex(unsigned Index) { return getBaseIndex(Index); }
  static unsigned getUseIndex(unsigned Index) {
    return getBaseIndex(Index) + USE;
  }
  static unsigned getDefIndex(unsigned Index) {
    return getBaseIndex(Index) + DEF;
  }
  static unsigned getStoreIndex(unsigned Index) {
    return getBaseIndex(Index) + STORE;
  }
};

/// One value of a register: where it is defined and by which copy.
struct VNInfo {
  /// A definition index meaning "not known".
  static constexpr unsigned UnknownDef = ~0u;
  /// A definition index meaning "the value number is no longer used".
  static constexpr unsigned UnusedDef = ~1u;

  unsigned id;
  unsigned def;
  llvm::MachineInstr *copy;
  bool hasPHIKill = false;

  VNInfo(unsigned Id, unsigned Def, llvm::MachineInstr *Copy)
      : id(Id), def(Def), copy(Copy) {}
  /// Whether the value has a defining instruction.
  bool hasDefiningInstr() const {
    return def != 0 && def != UnknownDef && def != UnusedDef;
  }
};

/// A half-open range [start, end) of one value.
struct LiveRange {
  unsigned start;
  unsigned end;
  VNInfo *valno;

  LiveRange(unsigned S, unsigned E, VNInfo *V) : start(S), end(E), valno(V) {}
  bool contains(unsigned I) const { return start <= I && I < end; }
  bool operator<(const LiveRange &O) const {
    return start < O.start || (start == O.start && end < O.end);
  }
};

class LiveInterval {
public:
  using Ranges = llvm::SmallVector<LiveRange, 4>;
  using iterator = Ranges::iterator;
  using const_iterator = Ranges::const_iterator;

  unsigned reg;
  float weight;
  /// A physical register the allocator should try first; 0 for none.
  unsigned preference = 0;
  /// A zero-terminated list of further preferred registers, owned by the
  /// target; null for none.
  const unsigned *preferredRegs = nullptr;
  Ranges ranges;

  LiveInterval(unsigned Reg, float Weight) : reg(Reg), weight(Weight) {}

  iterator begin() { return ranges.begin(); }
  iterator end() { return ranges.end(); }
  const_iterator begin() const { return ranges.begin(); }
  const_iterator end() const { return ranges.end(); }
  bool empty() const { return ranges.empty(); }

  /// The start of the first range; 0 for an empty interval.
  unsigned beginNumber() const { return empty() ? 0 : ranges.front().start; }
  /// The end of the last range; 0 for an empty interval.
  unsigned endNumber() const { return empty() ? 0 : ranges.back().end; }
  /// The number of indexes covered.
  unsigned getSize() const;

  unsigned getNumValNums() const { return ValNos.size(); }
  VNInfo *getValNumInfo(unsigned Id) const { return ValNos[Id].get(); }
  /// A new value number defined at \p Def by \p Copy (null when the
  /// definition is no copy).
  VNInfo *getNextValue(unsigned Def, llvm::MachineInstr *Copy);

  /// Adds [Start, End) of \p V, merging it with touching ranges of the same
  /// value and overlapping ranges of any value.
  void addRange(LiveRange R);
  /// The range that contains \p Index, or end().
  const_iterator find(unsigned Index) const;
  bool liveAt(unsigned Index) const { return find(Index) != end(); }
  /// Whether a range ends at the def slot of the instruction at \p Index, so
  /// that the instruction reads the register for the last time.
  bool killedAt(unsigned Index) const;

  /// Whether this interval and \p Other share an index, looking at
  /// \p Other's ranges from \p From onwards.
  bool overlapsFrom(const LiveInterval &Other, const_iterator From) const;
  bool overlaps(const LiveInterval &Other) const {
    return overlapsFrom(Other, Other.begin());
  }

  void print(llvm::raw_ostream &OS,
             const llvm::TargetRegisterInfo *TRI = nullptr) const;

private:
  llvm::SmallVector<std::unique_ptr<VNInfo>, 2> ValNos;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_REGALLOC_LIVEINTERVAL_H
