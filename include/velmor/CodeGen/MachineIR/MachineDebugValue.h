//===- MachineDebugValue.h - DBG_VALUE operands -----------------*- C++ -*-===//
//
// A debug value of the system is LLVM 14's TargetOpcode::DBG_VALUE with the
// system's operand list: operand 0 is the address of the variable's debug
// descriptor global, then come pairs of a location (a register, an
// immediate or a frame index) and an immediate byte offset. Register
// locations are uses flagged debug, so LLVM 14's liveness, two-address and
// allocation code pass over them. A DECLARE has the same operands.
//
// LLVM 14's getDebugVariable, getDebugExpression, getDebugOffset and
// getDebugOperand assume another layout; our code reads debug values only
// through these accessors and makes them only through buildDBG_VALUE.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_MACHINEIR_MACHINEDEBUGVALUE_H
#define VELMOR_CODEGEN_MACHINEIR_MACHINEDEBUGVALUE_H

#include "llvm/ADT/ArrayRef.h"
#include "llvm/CodeGen/MachineBasicBlock.h"
#include "llvm/CodeGen/MachineOperand.h"
#include "llvm/CodeGen/Register.h"

#include <cstdint>

namespace llvm {
class DebugLoc;
class GlobalVariable;
} // namespace llvm

namespace velmor {

/// One piece of a variable's location: where it is and the byte offset
/// from there.
struct DebugValuePiece {
  llvm::MachineOperand Location;
  int64_t Offset;

  static DebugValuePiece reg(llvm::Register Reg, int64_t Offset = 0);
  static DebugValuePiece imm(int64_t Value, int64_t Offset = 0);
  static DebugValuePiece frameIndex(int FI, int64_t Offset = 0);
};

/// Builds a DBG_VALUE of the variable described by \p Descriptor before
/// \p I in \p MBB. \p Pieces must not be empty, and each location must be a
/// register, an immediate or a frame index (internal errors otherwise).
llvm::MachineInstr &buildDBG_VALUE(llvm::MachineBasicBlock &MBB,
                                   llvm::MachineBasicBlock::iterator I,
                                   const llvm::DebugLoc &DL,
                                   const llvm::GlobalVariable &Descriptor,
                                   llvm::ArrayRef<DebugValuePiece> Pieces);

/// An indirect location: the value lies in memory at the register plus the
/// piece's offset. The mark is a target flag of the register operand.
void setDebugIndirect(llvm::MachineOperand &Location);
bool isDebugIndirect(const llvm::MachineOperand &Location);

/// The descriptor global of a DBG_VALUE or DECLARE, or null when operand 0
/// is not the address of a global variable.
const llvm::GlobalVariable *
getDebugValueDescriptor(const llvm::MachineInstr &MI);

/// The number of whole location pieces of a DBG_VALUE or DECLARE.
unsigned getNumDebugValuePieces(const llvm::MachineInstr &MI);

/// The location operand of piece \p Piece.
llvm::MachineOperand &getDebugValueLocation(llvm::MachineInstr &MI,
                                            unsigned Piece);
const llvm::MachineOperand &getDebugValueLocation(const llvm::MachineInstr &MI,
                                                  unsigned Piece);

/// The offset of piece \p Piece.
int64_t getDebugValueOffset(const llvm::MachineInstr &MI, unsigned Piece);

} // namespace velmor

#endif // VELMOR_CODEGEN_MACHINEIR_MACHINEDEBUGVALUE_H
