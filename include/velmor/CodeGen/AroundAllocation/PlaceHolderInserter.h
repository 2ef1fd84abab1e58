//===- PlaceHolderInserter.h - Base of place-holder inserters ---*- C++ -*-===//
//
// A PLACE_HOLDER produces no code and only keeps an instruction position in
// a block for a later pass. A place-holder inserter visits the blocks of a
// function in layout order and lets its subclass put place-holders where it
// needs them; the place-holder remover deletes them all.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_AROUNDALLOCATION_PLACEHOLDERINSERTER_H
#define VELMOR_CODEGEN_AROUNDALLOCATION_PLACEHOLDERINSERTER_H

#include "llvm/CodeGen/MachineBasicBlock.h"
#include "llvm/CodeGen/MachineFunctionPass.h"

namespace llvm {
class TargetInstrInfo;
} // namespace llvm

namespace velmor {

class PlaceHolderInserter : public llvm::MachineFunctionPass {
public:
  explicit PlaceHolderInserter(char &ID) : llvm::MachineFunctionPass(ID) {}

  /// Runs the block hook on every block; true when one reported a change.
  bool runOnMachineFunction(llvm::MachineFunction &MF) override;

  /// Puts the place-holders of \p MBB; true when it changed the block.
  virtual bool runOnMachineBasicBlock(llvm::MachineBasicBlock &MBB) = 0;

protected:
  /// Inserts one place-holder right before \p Pos (the end appends it).
  void insertAt(llvm::MachineBasicBlock &MBB,
                llvm::MachineBasicBlock::iterator Pos);

private:
  unsigned PlaceHolderOpcode = 0;
};

/// The PLACE_HOLDER opcode of the target's instruction table; a table
/// without one is an internal error.
unsigned getPlaceHolderOpcode(const llvm::TargetInstrInfo &TII);

} // namespace velmor

#endif // VELMOR_CODEGEN_AROUNDALLOCATION_PLACEHOLDERINSERTER_H
