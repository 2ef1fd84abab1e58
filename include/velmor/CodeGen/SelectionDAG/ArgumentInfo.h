//===- ArgumentInfo.h - Where incoming arguments live -----------*- C++ -*-===//
//
// The record that a target's argument lowering keeps for each piece of an
// incoming argument, and the two tables of those records that the debug
// values of instruction selection read to describe an argument's place.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_SELECTIONDAG_ARGUMENTINFO_H
#define VELMOR_CODEGEN_SELECTIONDAG_ARGUMENTINFO_H

#include "llvm/ADT/ArrayRef.h"
#include "llvm/ADT/SmallVector.h"

#include <cstdint>
#include <map>

namespace llvm {
class Argument;
} // namespace llvm

namespace velmor {

/// One piece of an incoming argument: in a register, or at an offset
/// within a frame object.
class ArgumentInfo {
public:
  enum KindTy { Register = 0, FrameIndex = 1 };

  static ArgumentInfo getRegister(unsigned Reg) {
    return ArgumentInfo(Register, int(Reg), 0);
  }
  static ArgumentInfo getFrameIndex(int Index, int64_t Offset) {
    return ArgumentInfo(FrameIndex, Index, Offset);
  }

  KindTy getKind() const { return Kind; }
  /// The register of a piece in a register.
  unsigned getReg() const;
  /// The frame object of a piece in memory.
  int getIndex() const;
  /// The offset within the frame object of a piece in memory.
  int64_t getOffset() const;

private:
  ArgumentInfo(KindTy Kind, int Index, int64_t Offset)
      : Kind(Kind), Index(Index), Offset(Offset) {}

  KindTy Kind;
  int Index;
  int64_t Offset;
};

/// The places of a function's incoming arguments, as its lowering records
/// them: every piece of an argument in order, and the frame object that
/// holds the argument (its home).
class ArgumentInfoTable {
public:
  /// Appends \p Info to the pieces of \p Arg and keeps it as the argument's
  /// home unless one was recorded before.
  void record(const llvm::Argument *Arg, ArgumentInfo Info);
  /// Appends \p Info to the pieces of \p Arg only: a piece in a register is
  /// never the argument's home.
  void recordPiece(const llvm::Argument *Arg, ArgumentInfo Info);
  /// The pieces of \p Arg in the order recorded; none when not recorded.
  llvm::ArrayRef<ArgumentInfo> getPieces(const llvm::Argument *Arg) const;
  /// The first piece recorded for \p Arg by record(), or null.
  const ArgumentInfo *getFirst(const llvm::Argument *Arg) const;
  void clear();

private:
  std::map<const llvm::Argument *, llvm::SmallVector<ArgumentInfo, 4>> Pieces;
  std::map<const llvm::Argument *, ArgumentInfo> First;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_SELECTIONDAG_ARGUMENTINFO_H
