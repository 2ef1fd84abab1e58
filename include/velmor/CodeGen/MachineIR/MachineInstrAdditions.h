//===- MachineInstrAdditions.h - Instruction queries ------------*- C++ -*-===//
//
// The system's queries and edits of machine instructions beyond LLVM's:
// the shared pseudo instructions, the debug-value carrier model, printing a
// debug value, merging memory references and inserting an explicit operand.
//
// Carrier model: a run of DBG_VALUEs stands directly before the real
// instruction that carries it, in the same block and with the same debug
// location. A pass that moves an instruction moves its carried run (from
// carryingDBG_VALUEs_begin up to it) along; removeFromParent(MI, true) keeps
// the model by itself. A DECLARE is neither carried nor a carrier.
//
// Where LLVM 14's MachineInstr has a member of the same name with another
// meaning (isDebugValue, isDebugLabel, removeFromParent), shared code calls
// these.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_MACHINEIR_MACHINEINSTRADDITIONS_H
#define VELMOR_CODEGEN_MACHINEIR_MACHINEINSTRADDITIONS_H

#include "llvm/MC/MCInstrDesc.h"

namespace llvm {
class MachineFunction;
class MachineInstr;
class MachineOperand;
class raw_ostream;
class TargetInstrInfo;
class TargetRegisterInfo;
} // namespace llvm

namespace velmor {

/// The shared pseudo instructions (VelmorPseudoInstrs.td). Their kind sits
/// in the top four bits of the descriptor's target flags.
enum class VelmorPseudo : unsigned {
  None = 0,
  Label = 1,
  Declare = 2,
  PlaceHolder = 3,
  Invalidated = 4
};

/// The shared pseudo \p Desc describes, or VelmorPseudo::None.
inline VelmorPseudo getVelmorPseudo(const llvm::MCInstrDesc &Desc) {
  return static_cast<VelmorPseudo>(Desc.TSFlags >> 60);
}

/// The opcode of the shared pseudo \p Kind in \p TII's table; an internal
/// error when the table lacks it.
unsigned getVelmorPseudoOpcode(const llvm::TargetInstrInfo &TII,
                               VelmorPseudo Kind);

/// True for DBG_VALUE and DECLARE.
bool isDebugValue(const llvm::MachineInstr &MI);
/// True for a DBG_VALUE only (the carrier model's debug values).
bool isDBG_VALUE(const llvm::MachineInstr &MI);
bool isDeclare(const llvm::MachineInstr &MI);
bool isPlaceHolder(const llvm::MachineInstr &MI);
bool isInvalidated(const llvm::MachineInstr &MI);
/// A LABEL whose operand 1 is the immediate 0.
bool isDebugLabel(const llvm::MachineInstr &MI);

/// The real instruction that carries \p MI: \p MI itself when it is not a
/// debug value, else the first instruction after it that is not a
/// DBG_VALUE. A DECLARE, a run whose debug locations differ, and a run
/// reaching the block end are internal errors.
llvm::MachineInstr &getDBG_VALUEsCarrier(llvm::MachineInstr &MI);
const llvm::MachineInstr &getDBG_VALUEsCarrier(const llvm::MachineInstr &MI);

/// Whether the instruction just before \p MI in its block is a DBG_VALUE
/// (which must share \p MI's debug location). \p MI must not be a debug
/// value.
bool carriesDBG_VALUEs(const llvm::MachineInstr &MI);

/// The first DBG_VALUE of the unbroken run directly before \p MI, or \p MI
/// itself; [result, MI) is the carried run.
llvm::MachineInstr &carryingDBG_VALUEs_begin(llvm::MachineInstr &MI);
const llvm::MachineInstr &
carryingDBG_VALUEs_begin(const llvm::MachineInstr &MI);

/// Unlinks \p MI from its block and returns it. With \p KeepCarrierRule
/// set, the DBG_VALUEs \p MI carries pass to the next instruction when
/// that one has the same debug location, and are deleted otherwise.
llvm::MachineInstr *removeFromParent(llvm::MachineInstr &MI,
                                     bool KeepCarrierRule);

/// Writes ";\t(name)(global) <- [loc+off]..." for a DBG_VALUE or DECLARE,
/// without a line end; locations print as LLVM prints operands, registers
/// named by \p TRI when given. Malformed operands are internal errors.
void printDebugValue(const llvm::MachineInstr &MI, llvm::raw_ostream &OS,
                     const llvm::TargetRegisterInfo *TRI);

/// Whether \p MI may touch memory without saying how (a load, store or call
/// without memory operands) or through a volatile reference.
bool hasVolatileMemoryRef(const llvm::MachineInstr &MI);

/// Merges the memory references of \p Other into \p MI's, for folding the
/// two into \p MI. An empty list means any memory: it stays empty in \p MI
/// and clears \p MI's list when \p Other's is empty. Equal references are
/// kept once; a list of more than 256 becomes empty.
void mergeMemRefsWith(llvm::MachineInstr &MI, const llvm::MachineInstr &Other);

/// Removes the operand at \p Index of \p MI; the ties of the operands after
/// it move down with them (LLVM's removal leaves them pointing one too far).
void removeOperandKeepingTies(llvm::MachineInstr &MI, unsigned Index);

/// Inserts the explicit operand \p Op at \p Index of \p MI (created in
/// \p MF), shifting the later operands; register use lists and operand ties
/// follow. \p Op must not be an implicit register, \p Index must not exceed
/// the operand count nor follow an implicit register operand.
void insertExplicitOperandAt(llvm::MachineFunction &MF, llvm::MachineInstr &MI,
                             unsigned Index, const llvm::MachineOperand &Op);

} // namespace velmor

#endif // VELMOR_CODEGEN_MACHINEIR_MACHINEINSTRADDITIONS_H
