//===- SpillRestoreSlot.h - Spill and restore slots of blocks ---*- C++ -*-===//
//
// The spill/restore slot inserter gives every block with a predecessor a
// place-holder at its entry, after its PHIs, and every block with a
// successor that does not end in a branch one at its exit: positions the
// register allocator can spill and restore at. The remover deletes every
// place-holder of a function once allocation is done.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_AROUNDALLOCATION_SPILLRESTORESLOT_H
#define VELMOR_CODEGEN_AROUNDALLOCATION_SPILLRESTORESLOT_H

namespace llvm {
class FunctionPass;
class TargetMachine;
} // namespace llvm

namespace velmor {

llvm::FunctionPass *
createSpillRestoreSlotInserterPass(const llvm::TargetMachine &TM);

/// The place-holder remover; the two factories give the same pass.
llvm::FunctionPass *createPlaceHolderRemoverPass();
llvm::FunctionPass *createSpillRestoreSlotRemoverPass();

} // namespace velmor

#endif // VELMOR_CODEGEN_AROUNDALLOCATION_SPILLRESTORESLOT_H
