//===- VektSelectionDAGInfo.h - Vekt block-memory lowering ------*- C++ -*-===//
//
// Block moves and fills, and copies of literal strings, with the Vekt string
// instructions. They work on R1 (destination), R2 (source or fill value) and
// R3 (count), which a glued chain of register copies sets up.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTSELECTIONDAGINFO_H
#define VELMOR_TARGET_VEKT_VEKTSELECTIONDAGINFO_H

#include "llvm/CodeGen/SelectionDAGTargetInfo.h"

namespace velmor {

class VektSelectionDAGInfo : public llvm::SelectionDAGTargetInfo {
public:
  /// R1 = destination, R2 = source, R3 = size, then a forward block move.
  llvm::SDValue EmitTargetCodeForMemcpy(
      llvm::SelectionDAG &DAG, const llvm::SDLoc &DL, llvm::SDValue Chain,
      llvm::SDValue Dst, llvm::SDValue Src, llvm::SDValue Size,
      llvm::Align Alignment, bool IsVolatile, bool AlwaysInline,
      llvm::MachinePointerInfo DstPtrInfo,
      llvm::MachinePointerInfo SrcPtrInfo) const override;

  /// R1 = destination, R2 = the byte value any-extended, R3 = size, then a
  /// byte string store.
  llvm::SDValue
  EmitTargetCodeForMemset(llvm::SelectionDAG &DAG, const llvm::SDLoc &DL,
                          llvm::SDValue Chain, llvm::SDValue Dst,
                          llvm::SDValue Value, llvm::SDValue Size,
                          llvm::Align Alignment, bool IsVolatile,
                          llvm::MachinePointerInfo DstPtrInfo) const override;

  /// A move that is safe for overlapping areas: R1-R3 are loaded, and the
  /// direction chosen, by the MEMMOVE pseudo's expansion.
  llvm::SDValue EmitTargetCodeForMemmove(
      llvm::SelectionDAG &DAG, const llvm::SDLoc &DL, llvm::SDValue Chain,
      llvm::SDValue Dst, llvm::SDValue Src, llvm::SDValue Size,
      llvm::Align Alignment, bool IsVolatile,
      llvm::MachinePointerInfo DstPtrInfo,
      llvm::MachinePointerInfo SrcPtrInfo) const override;

  /// strcpy from a string of the literal section: a 1, 2 or 4 byte string
  /// (terminator included) is one load and one store, any other length a
  /// string move bounded by that length. Any other source is a string move
  /// to the terminator: the form that avoids the prefetch across a boundary
  /// by default, else bounded only by the address space.
  std::pair<llvm::SDValue, llvm::SDValue> EmitTargetCodeForStrcpy(
      llvm::SelectionDAG &DAG, const llvm::SDLoc &DL, llvm::SDValue Chain,
      llvm::SDValue Dst, llvm::SDValue Src, llvm::MachinePointerInfo DstPtrInfo,
      llvm::MachinePointerInfo SrcPtrInfo, bool IsStpcpy) const override;
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTSELECTIONDAGINFO_H
