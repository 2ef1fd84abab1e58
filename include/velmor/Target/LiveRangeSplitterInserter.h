//===- LiveRangeSplitterInserter.h - Code of a split live range -*- C++ -*-===//
//
// The Calico allocator's code rewriter turns a colouring into code through
// inserters: each one places, at one instruction index, the spill, move,
// reload or recomputation that a split live range needs. The target's
// rewriter creates them and implements their insertion; the kinds, their
// order at one index and their dumps are shared.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_LIVERANGESPLITTERINSERTER_H
#define VELMOR_TARGET_LIVERANGESPLITTERINSERTER_H

#include <vector>

namespace llvm {
class MachineInstr;
class TargetInstrInfo;
class TargetRegisterInfo;
} // namespace llvm

namespace velmor {

class CallFrameSize;
class TargetISelForRegAllocCalico;

class LiveRangeSplitterInserter {
  unsigned Index;

public:
  /// The type codes, in the order the inserters of one index run.
  enum Type { Spill = 0, Switch = 1, Restore = 2, Rematerialization = 3 };

  explicit LiveRangeSplitterInserter(unsigned Index) : Index(Index) {}
  virtual ~LiveRangeSplitterInserter();

  unsigned getIndex() const { return Index; }
  virtual unsigned getType() const;
  virtual void insert(TargetISelForRegAllocCalico &ISel, CallFrameSize *CFS,
                      const llvm::TargetInstrInfo *TII,
                      const llvm::TargetRegisterInfo *TRI) = 0;
  /// One line on the standard error stream.
  virtual void dump() const = 0;
};

/// A store of a value from location Src to stack slot Slot.
class SpillInserter : public LiveRangeSplitterInserter {
protected:
  unsigned Src, Slot;
  bool SrcSwitched;

public:
  SpillInserter(unsigned Index, unsigned Src, unsigned Slot, bool SrcSwitched)
      : LiveRangeSplitterInserter(Index), Src(Src), Slot(Slot),
        SrcSwitched(SrcSwitched) {}
  unsigned getType() const override { return Spill; }
  void dump() const override;
};

/// A move, or an exchange, between locations First and Second.
class SwitchInserter : public LiveRangeSplitterInserter {
protected:
  unsigned First, Second;
  bool Exchange;

public:
  SwitchInserter(unsigned Index, unsigned First, unsigned Second,
                 bool Exchange)
      : LiveRangeSplitterInserter(Index), First(First), Second(Second),
        Exchange(Exchange) {}
  unsigned getType() const override { return Switch; }
  void dump() const override;
};

/// A load of a value from stack slot Slot into location Dst.
class RestoreInserter : public LiveRangeSplitterInserter {
protected:
  unsigned Slot, Dst;

public:
  RestoreInserter(unsigned Index, unsigned Slot, unsigned Dst)
      : LiveRangeSplitterInserter(Index), Slot(Slot), Dst(Dst) {}
  unsigned getType() const override { return Restore; }
  void dump() const override;
};

/// A recomputation of a value by an instruction sequence.
class RematerializationInserter : public LiveRangeSplitterInserter {
protected:
  std::vector<const llvm::MachineInstr *> Sequence;

public:
  RematerializationInserter(unsigned Index,
                            std::vector<const llvm::MachineInstr *> Sequence)
      : LiveRangeSplitterInserter(Index), Sequence(std::move(Sequence)) {}
  unsigned getType() const override { return Rematerialization; }
  void dump() const override;
};

/// The order of two inserters of one index: by type code. Used with a
/// stable sort, so inserters of one kind keep their order.
bool SplitterTypeComparator(const LiveRangeSplitterInserter *A,
                            const LiveRangeSplitterInserter *B);

} // namespace velmor

#endif // VELMOR_TARGET_LIVERANGESPLITTERINSERTER_H
