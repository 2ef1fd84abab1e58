//===- MemoryAccessInfo.h - Rewriting memory accesses ----------*- C++ -*-===//
//-*-===//
//
// Per opcode, how an instruction that reaches memory through a base
// register and a displacement is rewritten once the base-address
// optimisation has chosen a new base operand and a new displacement for
// each of its accesses: where the base and displacement operands sit, which
// opcode serves a given size of displacement, and whether a zero
// displacement keeps its operand. Targets build one record per opcode from
// static MemoryOperandIndex and DisplacementInfo objects, which must outlive
// the records.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_MEMORYACCESSINFO_H
#define VELMOR_CODEGEN_MEMORYACCESSINFO_H

#include "velmor/CodeGen/MemoryOperandIndex.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/ArrayRef.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/CodeGen/MachineOperand.h"

#include <map>
#include <vector>

namespace llvm {
class MachineInstr;
} // namespace llvm

namespace velmor {

/// Classifies the displacements of one kind of access.
class DisplacementInfo {
public:
  /// The answer of getDisplacementType for a value without a form.
  static constexpr unsigned NoType = ~0u;

  virtual ~DisplacementInfo();
  /// Whether \p Value can be encoded as a displacement of this kind.
  virtual bool fitsInDisplacement(long Value) const = 0;
  /// The index of the displacement form \p Value needs, or NoType.
  virtual unsigned getDisplacementType(long Value) const = 0;
  /// Whether a displacement operand set to 0 is left out.
  virtual bool removeDispOperandWhenItIsSetToZero() const = 0;
};

class MemoryAccessInfo {
public:
  using OffsetVector = llvm::SmallVector<long, 8>;
  using OperandVector = llvm::SmallVector<llvm::MachineOperand, 8>;

  virtual ~MemoryAccessInfo();

  /// The opcode for the new displacements \p Offsets, one per access.
  virtual unsigned getOutputOpc(const OffsetVector &Offsets) const = 0;
  /// Gives \p MI the descriptor of getOutputOpc(\p Offsets).
  virtual void rewriteOpcode(llvm::MachineInstr &MI,
                             const OffsetVector &Offsets) const;

  /// Rewrites \p MI for displacement Offsets[k] and base operand
  /// BaseOperands[k] of each access k.
  void optimizeInst(llvm::MachineInstr &MI, const OffsetVector &Offsets,
                    const OperandVector &BaseOperands) const;

  llvm::ArrayRef<const MemoryOperandIndex *> accesses() const {
    return Accesses;
  }
  const DisplacementInfo *getDisplacementInfo() const { return DispInfo; }

protected:
  /// Stops the run unless \p Offsets holds one entry per access.
  void checkOneOffsetPerAccess(const OffsetVector &Offsets) const;

  llvm::SmallVector<const MemoryOperandIndex *, 8> Accesses;
  const DisplacementInfo *DispInfo = nullptr;
};

/// An instruction with one memory access.
class OneMemoryAccessInfo : public MemoryAccessInfo {
public:
  /// A \p T whose access is \p Index, classified by \p Disp, with output
  /// opcodes \p Opcodes indexed by displacement type.
  template <class T, unsigned N>
  static T create(const MemoryOperandIndex &Index, const DisplacementInfo &Disp,
                  const unsigned (&Opcodes)[N]) {
    T Info;
    Info.Accesses.push_back(&Index);
    Info.DispInfo = &Disp;
    Info.OutputOpcodes.assign(Opcodes, Opcodes + N);
    return Info;
  }

  unsigned getOutputOpc(const OffsetVector &Offsets) const override;

protected:
  std::vector<unsigned> OutputOpcodes;
};

/// An instruction with two memory accesses, such as a memory-to-memory
/// transfer.
class TwoMemoryAccessInfo : public MemoryAccessInfo {
public:
  /// Accesses \p First and \p Second (in operand order), classified by
  /// \p Disp; a displacement without a form takes the access's default
  /// type; \p Opcodes is indexed [first type][second type].
  template <unsigned N>
  static TwoMemoryAccessInfo
  create(const MemoryOperandIndex &First, const MemoryOperandIndex &Second,
         const DisplacementInfo &Disp, unsigned FirstDefaultType,
         unsigned SecondDefaultType, const unsigned (&Opcodes)[N][N]) {
    if (First.BaseOperandIndex >= Second.BaseOperandIndex)
      VELMOR_INTERNAL_ERROR("Invalid MemoryOperandIndex.");
    TwoMemoryAccessInfo Info;
    Info.Accesses.push_back(&First);
    Info.Accesses.push_back(&Second);
    Info.DispInfo = &Disp;
    Info.DefaultTypes[0] = FirstDefaultType;
    Info.DefaultTypes[1] = SecondDefaultType;
    for (const auto &Row : Opcodes)
      Info.OutputOpcodes.emplace_back(Row, Row + N);
    return Info;
  }

  unsigned getOutputOpc(const OffsetVector &Offsets) const override;

private:
  unsigned DefaultTypes[2] = {0, 0};
  std::vector<std::vector<unsigned>> OutputOpcodes;
};

/// The records of one target, by opcode.
template <class T> class MemoryAccessInstInfoDictionary {
public:
  /// Registers \p Opcode and returns its new entry for filling.
  T &operator[](unsigned Opcode) {
    auto Inserted = Entries.emplace(Opcode, T());
    if (!Inserted.second)
      VELMOR_INTERNAL_ERROR("Failed to register opcode.");
    return Inserted.first->second;
  }

  /// The entry of \p Opcode, or null.
  const T *lookup(unsigned Opcode) const {
    auto It = Entries.find(Opcode);
    return It == Entries.end() ? nullptr : &It->second;
  }

  size_t size() const { return Entries.size(); }
  /// Calls \p F with every opcode and its entry, by ascending opcode.
  template <class FnT> void forEach(FnT F) const {
    for (const auto &Entry : Entries)
      F(Entry.first, Entry.second);
  }

private:
  std::map<unsigned, T> Entries;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_MEMORYACCESSINFO_H
