//===- AbsoluteAddressSeparationPlan.cpp - Bases of fixed addresses -------===//

#include "velmor/CodeGen/SelectionDAG/AbsoluteAddressSeparationPlan.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Target/VelmorInstrHooks.h"

#include "llvm/IR/DataLayout.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/Support/MathExtras.h"

using namespace llvm;
using namespace velmor;

AccessPieces
velmor::splitAccessIntoPieces(const DataLayout &DL, Type *Ty,
                              const APInt &Address, unsigned RegisterSize,
                              function_ref<bool(Type *)> AllowsUnaligned) {
  Align A = DL.getABITypeAlign(Ty);
  uint64_t S = alignTo(DL.getTypeStoreSize(Ty).getFixedSize(), A);
  if (S == 0 || !isPowerOf2_64(S))
    VELMOR_INTERNAL_ERROR("Not supposed.");

  AccessPieces Pieces{unsigned(S), 1, Ty, A};
  for (;;) {
    bool Misaligned = Address.urem(Pieces.Alignment.value()) != 0;
    if (!(Misaligned && !AllowsUnaligned(Pieces.PieceType)) &&
        Pieces.Size <= RegisterSize)
      return Pieces;
    Pieces.Size /= 2;
    Pieces.Count *= 2;
    Pieces.PieceType = IntegerType::get(Ty->getContext(), Pieces.Size * 8);
    Pieces.Alignment = DL.getABITypeAlign(Pieces.PieceType);
  }
}

Align velmor::getKnownAlignment(const APInt &Address, Align PieceAlign) {
  if (Address.urem(PieceAlign.value()) == 0)
    return PieceAlign;
  return Align(uint64_t(1) << Address.countTrailingZeros());
}

AbsoluteAddressSeparationPlan::AbsoluteAddressSeparationPlan(
    const APInt &Origin, const APInt &Address)
    : Origin(Origin), MaxOffset(Address - Origin), MinOffset(Address - Origin),
      ChosenBase(Origin) {}

void AbsoluteAddressSeparationPlan::addUser(const Value *U,
                                            const APInt &Address) {
  Users.insert({U, Address});
}

Align AbsoluteAddressSeparationPlan::checkAlignment(Align Known,
                                                    Align Declared,
                                                    bool AllowsUnaligned) {
  if (Known > Declared)
    return Known;
  if (Known < Declared && !AllowsUnaligned)
    Selectable = false;
  return Declared;
}

void AbsoluteAddressSeparationPlan::addAccess(const BasicBlock *BB,
                                              const APInt &Address,
                                              const AccessPieces &Pieces,
                                              const VelmorInstrHooks &Hooks) {
  unsigned Width = Address.getBitWidth();
  APInt Offset = Address - Origin;
  if (Offset.ult(MinOffset))
    MinOffset = Offset;
  APInt Last = Offset + APInt(Width, uint64_t(Pieces.Count - 1) * Pieces.Size);
  if (Last.ugt(MaxOffset))
    MaxOffset = Last;

  for (unsigned K = 0; K != Pieces.Count; ++K) {
    APInt Piece = Address + APInt(Width, uint64_t(K) * Pieces.Size);
    Addresses[Piece][BB].push_back(Pieces.Size);

    APInt Base, Disp;
    if (Hooks.getReferenceBaseAndOffset(Piece, Base, Disp)) {
      if (ReferenceBases.insert(Base).second)
        InitialCost += Hooks.getMoveImmInstrSize(Base);
      InitialCost += Hooks.getRelativeLoadStoreInstrSize(Disp, Pieces.Size);
    } else {
      InitialCost += Hooks.getAbsoluteLoadStoreInstrSize(Piece, Pieces.Size);
    }
  }
}

unsigned AbsoluteAddressSeparationPlan::getCostWithBase(
    const APInt &Base, const VelmorInstrHooks &Hooks) const {
  unsigned Cost = Hooks.getMoveImmInstrSize(Base);
  APInt Zero(Base.getBitWidth(), 0);
  for (const auto &AddressEntry : Addresses) {
    APInt Rel = AddressEntry.first - Base;
    for (const auto &BlockEntry : AddressEntry.second) {
      // The access through one add of the offset into a register...
      unsigned ViaAdd = Hooks.get3AddrAddImmSize(Rel);
      for (unsigned Size : BlockEntry.second)
        ViaAdd += Hooks.getRelativeLoadStoreInstrSize(Zero, Size);
      // ... or with the offset as the displacement of each access.
      unsigned Direct = 0;
      bool AllValid = true;
      for (unsigned Size : BlockEntry.second) {
        if (Hooks.isValidIndirectRefOffset(Rel, Size))
          Direct += Hooks.getRelativeLoadStoreInstrSize(Rel, Size);
        else
          AllValid = false;
      }
      Cost += AllValid && Direct < ViaAdd ? Direct : ViaAdd;
    }
  }
  return Cost;
}

bool AbsoluteAddressSeparationPlan::chooseBase(const VelmorInstrHooks &Hooks) {
  if (!Selectable)
    return false;
  std::pair<APInt, APInt> Range =
      Hooks.getOptimalBaseAddressLookupRange(Origin, MinOffset, MaxOffset);
  const APInt &First = Range.first, &Last = Range.second;
  unsigned Best = InitialCost;
  if (First.ule(Last)) {
    for (APInt V = First;; ++V) {
      unsigned Cost = getCostWithBase(V, Hooks);
      if (Cost < Best) {
        ChosenBase = V;
        Best = Cost;
      }
      if (V == Last)
        break;
    }
  }
  return Best < InitialCost;
}
