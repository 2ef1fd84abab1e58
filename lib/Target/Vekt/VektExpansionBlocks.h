//===- VektExpansionBlocks.h - Blocks of late pseudo expansions -*- C++ -*-===//
//
// What the block-building expansions before emission share: the pseudo's
// block M is followed by the expansion's new blocks in creation order and
// then by the block F that takes the instructions behind the pseudo and M's
// successors. The pseudo is rewritten in place, so that the walk over the
// function continues behind it; live-in lists are recomputed at the end.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTEXPANSIONBLOCKS_H
#define VELMOR_TARGET_VEKT_VEKTEXPANSIONBLOCKS_H

#include "llvm/ADT/ArrayRef.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/CodeGen/MachineInstr.h"

namespace llvm {
class MachineBasicBlock;
class TargetInstrInfo;
} // namespace llvm

namespace velmor {

/// \p NumNew new blocks directly after the block of \p MI, then the block F
/// that receives everything behind \p MI and the block's successors. Returns
/// the new blocks followed by F.
llvm::SmallVector<llvm::MachineBasicBlock *, 8>
createExpansionBlocks(llvm::MachineInstr &MI, unsigned NumNew);

/// Turns \p MI into an instruction of \p Opcode without operands and memory
/// operands; the caller appends the new operands.
void rewriteInPlace(llvm::MachineInstr &MI, const llvm::TargetInstrInfo &TII,
                    unsigned Opcode);

/// Whether \p MI reads \p Reg; with \p Kill or \p Undef set, whether that
/// use is killed or undef.
bool usesRegister(const llvm::MachineInstr &MI, llvm::Register Reg);
bool isKilledUse(const llvm::MachineInstr &MI, llvm::Register Reg);
bool isUndefUse(const llvm::MachineInstr &MI, llvm::Register Reg);
/// Whether \p MI defines \p Reg without anything reading it afterwards.
bool isDeadDef(const llvm::MachineInstr &MI, llvm::Register Reg);

/// The use of \p Reg by \p MI marked killed (\p Kill) or undef.
void addKillOrUndef(bool Kill, llvm::Register Reg, llvm::MachineInstr &MI);
/// The use or definition of \p Reg by \p MI; an internal error when \p MI
/// has none.
llvm::MachineOperand &regOperand(llvm::MachineInstr &MI, llvm::Register Reg,
                                 bool Def);

/// Recomputes the live-in lists of \p Blocks, in order from the last to
/// the first, from their successors.
void recomputeLiveIns(llvm::ArrayRef<llvm::MachineBasicBlock *> Blocks);

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTEXPANSIONBLOCKS_H
