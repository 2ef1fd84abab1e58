//===- ImmediateAddressSelection.h - Fixed-address bases -------*- C++ -*-===//
//
// Before a function is selected, its loads, stores and target memory
// intrinsics that use a constant address expression denoting a fixed
// absolute address (an integer cast to a pointer, or a variable placed by
// the address pragma) are grouped by the object they address. For each group
// every base the target proposes is priced with the target's size hooks;
// when the cheapest base beats the absolute accesses, every address
// expression of the group records that base and its offset from it. While
// the blocks are selected, the accesses through a recorded expression
// address the base, wrapped so that combining keeps it, plus the offset:
// one base node per block serves the whole group.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_SELECTIONDAG_IMMEDIATEADDRESSSELECTION_H
#define VELMOR_CODEGEN_SELECTIONDAG_IMMEDIATEADDRESSSELECTION_H

#include "llvm/ADT/APInt.h"
#include "llvm/ADT/DenseMap.h"

#include <utility>

namespace llvm {
class ConstantExpr;
class DataLayout;
class Function;
class SelectionDAG;
class TargetLowering;
class Type;
class Value;
} // namespace llvm

namespace velmor {

class ImmediateAddressLoweringHooks;
class VelmorInstrHooks;

class ImmediateAddressSelection {
public:
  /// The base and the offset from it, both at pointer width.
  using BaseAndOffset = std::pair<llvm::APInt, llvm::APInt>;

  ImmediateAddressSelection(const llvm::TargetLowering &TLI,
                            const VelmorInstrHooks &InstrHooks,
                            const ImmediateAddressLoweringHooks &LoweringHooks);

  /// Chooses the bases of \p F's groups of accesses to fixed absolute
  /// addresses, replacing what was chosen for an earlier function. Loads and
  /// stores whose address is known to be better aligned than they declare
  /// get that alignment. Does nothing when
  /// "select-immediate-address-to-optimal-base-and-offset" is off.
  void selectBaseAndOffsetForImmediateAddress(llvm::Function &F);

  /// The base and offset recorded for the address expression \p U, or null.
  const BaseAndOffset *getBaseAndOffset(const llvm::Value *U) const;

  /// Makes the memory accesses of \p DAG through a recorded expression (the
  /// value of their memory operand) address the wrapped base plus the
  /// offset, where their address is still the constant it denotes.
  void lowerImmediateAddresses(llvm::SelectionDAG &DAG) const;

  /// Forgets the current function's choices.
  void clear() { ConstantExprBaseAndOffset.clear(); }

private:
  /// The origin of the object that \p Ptr addresses and the address it
  /// denotes; false when \p Ptr is no fixed absolute address.
  bool findOriginAndAddress(const llvm::DataLayout &DL,
                            const llvm::ConstantExpr &Ptr, llvm::APInt &Origin,
                            llvm::APInt &Address) const;
  /// Whether the target accesses values of \p Ty at any alignment.
  bool allowsUnalignedAccess(const llvm::DataLayout &DL, llvm::Type *Ty) const;
  /// The size in bytes of the register that holds a value of \p Ty.
  unsigned getRegisterSize(const llvm::DataLayout &DL, llvm::Type *Ty) const;

  const llvm::TargetLowering &TLI;
  const VelmorInstrHooks &InstrHooks;
  const ImmediateAddressLoweringHooks &LoweringHooks;
  llvm::DenseMap<const llvm::Value *, BaseAndOffset> ConstantExprBaseAndOffset;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_SELECTIONDAG_IMMEDIATEADDRESSSELECTION_H
