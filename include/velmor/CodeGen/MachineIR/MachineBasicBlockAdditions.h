//===- MachineBasicBlockAdditions.h - Block queries and edits ---*- C++ -*-===//
//
// The system's additions to machine basic blocks: a size without pseudo
// instructions, the walk to the next non-empty block, the block's name,
// physical-register live-out tests (reserved registers included), live-in
// lists from sets of live registers, debug locations for inserted
// instructions under the debug-value carrier model, deleting debug values
// of a register, and splitting a block's entry for some of its
// predecessors.
//
// Where LLVM 14's MachineBasicBlock has a member of the same name with
// another meaning (getName, findDebugLoc), shared code calls these.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_MACHINEIR_MACHINEBASICBLOCKADDITIONS_H
#define VELMOR_CODEGEN_MACHINEIR_MACHINEBASICBLOCKADDITIONS_H

#include "llvm/ADT/BitVector.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/CodeGen/MachineBasicBlock.h"
#include "llvm/IR/DebugLoc.h"

#include <string>

namespace velmor {

/// The number of instructions of \p MBB that are neither debug values,
/// IMPLICIT_DEFs nor place-holders; with \p UpToFirstTerminator only those
/// before the first terminator.
unsigned effectiveSize(const llvm::MachineBasicBlock &MBB,
                       bool UpToFirstTerminator);

/// \p MBB when it holds an instruction, else the first later block in
/// layout order that does; null when there is none.
const llvm::MachineBasicBlock *
skipEmptyBlocks(const llvm::MachineBasicBlock &MBB);

/// The name of \p MBB's IR block; empty when it has none.
std::string getName(const llvm::MachineBasicBlock &MBB);

/// Whether physical register \p Reg is live on exit from \p MBB. An
/// unreserved register follows the live-ins and the kill and dead flags of
/// the block; a reserved one must be fully modelled by the target and is
/// live out when a use of it is reached in the successors before a
/// definition.
bool isLiveOut(const llvm::MachineBasicBlock &MBB, unsigned Reg);

/// The registers of \p Live that belong in a live-in list of \p MBB: not
/// pristine, not reserved, and without a live super-register.
llvm::BitVector computeLiveIns(const llvm::MachineBasicBlock &MBB,
                               const llvm::BitVector &Live);

/// Fills the empty live-in list of \p MBB from computeLiveIns, in ascending
/// register order.
void setLiveIns(llvm::MachineBasicBlock &MBB, const llvm::BitVector &Live);

/// The debug location for an instruction inserted before \p Pos: that of
/// the real instruction at \p Pos, else that of a real instruction just
/// before it (the new one goes before the debug values that instruction
/// does not carry), else none. Inserting between two debug values is an
/// internal error.
llvm::DebugLoc findDebugLoc(llvm::MachineBasicBlock &MBB,
                            llvm::MachineBasicBlock::iterator Pos);

/// Deletes the debug values in [\p First, \p Last) that read \p Reg or a
/// register overlapping it.
void eraseDebugValuesReferencing(llvm::MachineBasicBlock &MBB, unsigned Reg,
                                 llvm::MachineBasicBlock::iterator First,
                                 llvm::MachineBasicBlock::iterator Last);

/// Moves the edges from the blocks of \p Preds (at least one, fewer than
/// all predecessors) onto a new empty block placed directly before \p MBB
/// that falls through into it, and fixes \p MBB's PHIs. Returns the new
/// block, or null, changing nothing, when the layout predecessor is not in
/// \p Preds and may fall through into \p MBB.
llvm::MachineBasicBlock *
splitEntryFor(llvm::MachineBasicBlock &MBB,
              const llvm::SmallPtrSetImpl<llvm::MachineBasicBlock *> &Preds);

} // namespace velmor

#endif // VELMOR_CODEGEN_MACHINEIR_MACHINEBASICBLOCKADDITIONS_H
