//===- LiveIntervalAdjustment.h - Keeping liveness right --------*- C++ -*-===//
//
// Passes that change code after register allocation (or while spilling)
// keep the liveness of a physical register as the machine code records it
// (kill flags on readers, dead flags on definitions, block live-in lists)
// with these helpers, instead of recomputing it for the whole function.
// They touch only the instructions and blocks between the changed reader
// and the nearest definition or kill on every path. The caller sets the
// flags of the changed instruction's own operands.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_MACHINEIR_LIVEINTERVALADJUSTMENT_H
#define VELMOR_CODEGEN_MACHINEIR_LIVEINTERVALADJUSTMENT_H

#include <map>
#include <vector>

namespace llvm {
class MachineInstr;
} // namespace llvm

namespace velmor {

/// \p MI, the last reader of physical register \p Reg on its paths, is
/// about to stop reading it: the live range of \p Reg ends at the previous
/// reader (which gets the kill flag) or at its definition (which becomes
/// dead), in \p MI's block and in predecessors that only fed \p Reg to it.
/// Debug values reading \p Reg in between are deleted. A reserved \p Reg is
/// an internal error.
void shortenLiveInterval(llvm::MachineInstr *MI, unsigned Reg);

/// \p MI newly reads physical register \p Reg: the kill or dead flag that
/// ended the range on each path reaching \p MI is cleared, and the blocks
/// on the way get \p Reg as a live-in (kept unique and sorted). A reserved
/// \p Reg is an internal error.
void extendLiveInterval(llvm::MachineInstr *MI, unsigned Reg);

/// The DBG_VALUEs recorded at instruction indexes of [\p Start, \p End) in
/// \p DbgValues follow the rewrite of \p OldReg to \p NewReg in their
/// location operands; their entries are then removed from the map.
void rewriteDbgValuesInRange(
    unsigned Start, unsigned End, unsigned OldReg, unsigned NewReg,
    std::map<unsigned, std::vector<llvm::MachineInstr *>> &DbgValues);

} // namespace velmor

#endif // VELMOR_CODEGEN_MACHINEIR_LIVEINTERVALADJUSTMENT_H
