//===- UnscheduledInstrList.h - Unscheduled instructions --------*- C++ -*-===//
//
// The instructions of a scheduling region that are not scheduled yet, in
// their initial order. Schedulers take instructions out from near the head
// (within a window) and look at the instructions before a given one, so
// the list keeps each instruction's position: finding and removing an
// instruction cost a table look-up instead of a scan of the region.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_SCHEDULING_UNSCHEDULEDINSTRLIST_H
#define VELMOR_CODEGEN_SCHEDULING_UNSCHEDULEDINSTRLIST_H

#include "llvm/ADT/ArrayRef.h"
#include "llvm/ADT/DenseMap.h"

#include <iterator>
#include <vector>

namespace llvm {
class MachineInstr;
} // namespace llvm

namespace velmor {

class UnscheduledInstrList {
  /// Initial order; a removed instruction leaves a null entry.
  std::vector<llvm::MachineInstr *> Slots;
  llvm::DenseMap<const llvm::MachineInstr *, unsigned> Positions;
  /// No live entry lies before Head.
  unsigned Head = 0;
  unsigned NumLive = 0;

public:
  class const_iterator {
    const UnscheduledInstrList *L;
    unsigned I;
    friend class UnscheduledInstrList;
    const_iterator(const UnscheduledInstrList *L, unsigned I) : L(L), I(I) {
      skip();
    }
    void skip() {
      while (I < L->Slots.size() && !L->Slots[I])
        ++I;
    }

  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = llvm::MachineInstr *;
    using difference_type = std::ptrdiff_t;
    using pointer = llvm::MachineInstr *const *;
    using reference = llvm::MachineInstr *const &;

    reference operator*() const { return L->Slots[I]; }
    const_iterator &operator++() {
      ++I;
      skip();
      return *this;
    }
    bool operator==(const const_iterator &O) const { return I == O.I; }
    bool operator!=(const const_iterator &O) const { return I != O.I; }
  };

  UnscheduledInstrList() = default;

  /// The list holds \p Instrs, in their order.
  void assign(llvm::ArrayRef<llvm::MachineInstr *> Instrs);
  void push_back(llvm::MachineInstr *MI);
  void clear();

  bool empty() const { return NumLive == 0; }
  unsigned size() const { return NumLive; }
  const_iterator begin() const { return const_iterator(this, Head); }
  const_iterator end() const { return const_iterator(this, Slots.size()); }
  llvm::MachineInstr *front() const { return *begin(); }

  bool contains(const llvm::MachineInstr *MI) const;
  /// Takes \p MI out; an instruction not in the list is an internal error.
  void remove(const llvm::MachineInstr *MI);
  /// The live instructions, in order.
  std::vector<llvm::MachineInstr *> toVector() const;

  /// Calls \p Visit for the instructions before \p MI, nearest first, until
  /// it returns false. \p MI must be in the list.
  template <typename Fn>
  void forEachBefore(const llvm::MachineInstr *MI, Fn Visit) const {
    for (unsigned I = positionOf(MI); I > Head;)
      if (llvm::MachineInstr *X = Slots[--I])
        if (!Visit(X))
          return;
  }

private:
  unsigned positionOf(const llvm::MachineInstr *MI) const;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_SCHEDULING_UNSCHEDULEDINSTRLIST_H
