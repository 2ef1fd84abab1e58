//===- MachineFrameAdditions.h - Frame estimate and protection -*- C++ -*-===//
//
// An estimate of a function's local stack area made before frame layout,
// for targets that decide early whether frame offsets will fit their short
// displacement forms.
//
// A function whose "stack_protector" directive applies gets a guard word in
// its frame: the prologue stores the directive's guard value there and every
// epilogue checks it before returning. LLVM 14's frame information has no
// flag of its own for this; a frame is protected exactly when it records a
// stack-protector object, which frame layout then places directly below the
// callee-saved slots, ahead of every other local object.
//
// A stack object may be preallocated: a pass before frame layout fixed its
// offset from the stack pointer after the prologue (its preassigned
// offset), and frame layout places it there. LLVM 14 records these as its
// pre-allocated local-frame objects, with the preassigned offset as their
// local offset.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_MACHINEIR_MACHINEFRAMEADDITIONS_H
#define VELMOR_CODEGEN_MACHINEIR_MACHINEFRAMEADDITIONS_H

#include "llvm/Support/Alignment.h"

#include <cstdint>

namespace llvm {
class Function;
class MachineFrameInfo;
class MachineFunction;
} // namespace llvm

namespace velmor {

/// The size of \p MF's local area: its ordinary stack objects, live ones
/// other than the stack-protector object, each placed at its alignment, in
/// frame-index order, rounded up to the stack alignment. Fixed objects do
/// not count. A target with a reserved call frame, and a frame whose
/// callee-saved slots already exist, are internal errors.
int64_t estimateLocalAreaSize(const llvm::MachineFunction &MF);

/// Whether \p F's "stack_protector" directive protects it: always without
/// the directive's size-limited flag; with it, only when an alloca of F's
/// entry block allocates a type of more than 8 bytes (its store size rounded
/// up to its ABI alignment; the element count does not count).
bool isProtectedByStackProtectorDirective(const llvm::Function &F);

/// Sets the stack-protector flag of \p MF's frame from the function's
/// directive: a protected function gets a guard object of \p GuardSize
/// bytes and \p GuardAlign alignment, recorded as the frame's
/// stack-protector object. Returns whether the function is protected. The
/// flag is set once per function; a frame that already has a
/// stack-protector object is an internal error.
bool setHasStackProtector(llvm::MachineFunction &MF, uint64_t GuardSize,
                          llvm::Align GuardAlign);

/// Whether \p MFI belongs to a protected function.
bool hasStackProtector(const llvm::MachineFrameInfo &MFI);

/// Whether the object \p FI has a preassigned offset. An index outside the
/// object table and a dead object are internal errors.
bool isPreallocatedObjectIndex(const llvm::MachineFrameInfo &MFI, int FI);
/// The preassigned offset of the object \p FI; an object that has none is
/// an internal error, as for isPreallocatedObjectIndex.
int64_t getPreassignedObjectOffset(const llvm::MachineFrameInfo &MFI, int FI);

} // namespace velmor

#endif // VELMOR_CODEGEN_MACHINEIR_MACHINEFRAMEADDITIONS_H
