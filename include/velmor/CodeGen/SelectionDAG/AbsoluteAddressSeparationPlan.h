//===- AbsoluteAddressSeparationPlan.h - Bases of fixed addresses -*- C++ -*-//
//
// The accesses of one function to one object at a fixed absolute address,
// priced without a base and with every base value the target proposes, so
// that the group can be made relative to the cheapest base.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_SELECTIONDAG_ABSOLUTEADDRESSSEPARATIONPLAN_H
#define VELMOR_CODEGEN_SELECTIONDAG_ABSOLUTEADDRESSSEPARATIONPLAN_H

#include "llvm/ADT/APInt.h"
#include "llvm/ADT/MapVector.h"
#include "llvm/ADT/STLFunctionalExtras.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/Support/Alignment.h"

#include <map>
#include <set>

namespace llvm {
class BasicBlock;
class DataLayout;
class Type;
class Value;
} // namespace llvm

namespace velmor {

class VelmorInstrHooks;

/// Unsigned order of equally wide integers.
struct APIntULess {
  bool operator()(const llvm::APInt &A, const llvm::APInt &B) const {
    return A.ult(B);
  }
};

/// The pieces in which the target loads or stores one access: \p Count
/// pieces of \p Size bytes, each of type \p PieceType aligned to
/// \p Alignment.
struct AccessPieces {
  unsigned Size;
  unsigned Count;
  llvm::Type *PieceType;
  llvm::Align Alignment;
};

/// Splits an access of \p Ty at \p Address. The access starts as one piece
/// of its store size rounded up to its ABI alignment; a piece is halved
/// (becoming an integer of half the size) while it is misaligned for a
/// target that cannot access its type unaligned, or larger than
/// \p RegisterSize bytes.
AccessPieces splitAccessIntoPieces(
    const llvm::DataLayout &DL, llvm::Type *Ty, const llvm::APInt &Address,
    unsigned RegisterSize,
    llvm::function_ref<bool(llvm::Type *)> AllowsUnaligned);

/// The alignment known of \p Address for pieces aligned to \p PieceAlign:
/// the piece alignment when the address is a multiple of it, otherwise the
/// largest power of two that divides the address.
llvm::Align getKnownAlignment(const llvm::APInt &Address,
                              llvm::Align PieceAlign);

class AbsoluteAddressSeparationPlan {
public:
  /// Piece sizes per block that accesses one address.
  using BlockSizes =
      llvm::MapVector<const llvm::BasicBlock *, llvm::SmallVector<unsigned, 4>>;

  /// A group for the object at \p Origin, first accessed at \p Address.
  AbsoluteAddressSeparationPlan(const llvm::APInt &Origin,
                                const llvm::APInt &Address);

  const llvm::APInt &getOrigin() const { return Origin; }
  const llvm::APInt &getMinOffset() const { return MinOffset; }
  const llvm::APInt &getMaxOffset() const { return MaxOffset; }
  const llvm::APInt &getChosenBase() const { return ChosenBase; }
  unsigned getInitialCost() const { return InitialCost; }
  bool isSelectable() const { return Selectable; }
  const std::map<llvm::APInt, BlockSizes, APIntULess> &getAddresses() const {
    return Addresses;
  }
  /// Every address expression of the group with its full address.
  const llvm::MapVector<const llvm::Value *, llvm::APInt> &getUsers() const {
    return Users;
  }

  /// Enters the address expression \p U of full address \p Address unless it
  /// is already entered.
  void addUser(const llvm::Value *U, const llvm::APInt &Address);
  /// Records an access at \p Address in \p BB split into \p Pieces, widens
  /// the offset range and adds its cost without a base.
  void addAccess(const llvm::BasicBlock *BB, const llvm::APInt &Address,
                 const AccessPieces &Pieces, const VelmorInstrHooks &Hooks);
  /// Compares the alignment \p Known from a load's or store's address with
  /// the alignment \p Declared by the access, and answers the alignment the
  /// access gets: the known one when it is larger. An access less aligned
  /// than it declares, of pieces the target cannot access unaligned
  /// (\p AllowsUnaligned false), keeps the group at its absolute addresses.
  llvm::Align checkAlignment(llvm::Align Known, llvm::Align Declared,
                             bool AllowsUnaligned);

  /// Prices every base the target proposes and keeps the cheapest; a lower
  /// base wins a tie. Answers true when that base is cheaper than no base.
  bool chooseBase(const VelmorInstrHooks &Hooks);

private:
  /// The cost of the group's accesses relative to a register holding
  /// \p Base.
  unsigned getCostWithBase(const llvm::APInt &Base,
                           const VelmorInstrHooks &Hooks) const;

  std::map<llvm::APInt, BlockSizes, APIntULess> Addresses;
  llvm::APInt Origin;
  std::set<llvm::APInt, APIntULess> ReferenceBases;
  unsigned InitialCost = 0;
  llvm::APInt MaxOffset;
  llvm::APInt MinOffset;
  llvm::APInt ChosenBase;
  llvm::MapVector<const llvm::Value *, llvm::APInt> Users;
  bool Selectable = true;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_SELECTIONDAG_ABSOLUTEADDRESSSEPARATIONPLAN_H
