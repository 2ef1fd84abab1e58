//===- VirtRegMap.h - What allocation decided per register ------*- C++ -*-===//
//
// The record register allocation leaves for the rewriting of one machine
// function: per virtual register its physical register, its stack slot or
// rematerialisation id and the register it was split from; per spill slot
// the instructions that reference it.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_REGALLOC_VIRTREGMAP_H
#define VELMOR_CODEGEN_REGALLOC_VIRTREGMAP_H

#include "llvm/ADT/IndexedMap.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/CodeGen/TargetRegisterInfo.h"

namespace llvm {
class MachineFunction;
class MachineInstr;
class raw_ostream;
} // namespace llvm

namespace velmor {

class VirtRegMap {
public:
  enum {
    NO_PHYS_REG = 0,
    NO_STACK_SLOT = (1 << 30) - 1,
    MAX_STACK_SLOT = (1 << 18) - 1
  };

  explicit VirtRegMap(llvm::MachineFunction &MF);

  /// Extends the per-register maps to the function's virtual registers.
  void grow();

  unsigned getPhys(unsigned VirtReg) const;
  void assignVirt2Phys(unsigned VirtReg, unsigned PhysReg);
  void clearVirt(unsigned VirtReg);
  /// Whether operands of \p VirtReg become its physical register directly.
  bool isAssignedReg(unsigned VirtReg) const;

  int getStackSlot(unsigned VirtReg) const;
  /// Gives \p VirtReg a new spill slot of its class.
  int assignVirt2StackSlot(unsigned VirtReg);
  /// Gives \p VirtReg the existing slot \p SS.
  void assignVirt2StackSlot(unsigned VirtReg, int SS);

  int getReMatId(unsigned VirtReg) const;
  int assignVirtReMatId(unsigned VirtReg);
  void assignVirtReMatId(unsigned VirtReg, int Id);

  unsigned getSplitParent(unsigned VirtReg) const;
  void setSplitParent(unsigned VirtReg, unsigned Parent);

  /// Records that \p MI references the spill slot \p FI.
  void addSpillSlotUse(int FI, llvm::MachineInstr *MI);
  bool isSpillSlotReferenced(int FI) const;
  int getFirstSpillSlot() const { return LowSpillSlot; }
  int getLastSpillSlot() const { return HighSpillSlot; }
  /// Forgets \p MI before it is deleted.
  void RemoveMachineInstrFromMaps(llvm::MachineInstr *MI);

  void print(llvm::raw_ostream &OS) const;
  void dump() const;

private:
  int createSpillSlot(const llvm::TargetRegisterClass *RC);
  void checkVirtual(unsigned Reg) const;

  llvm::MachineFunction &MF;
  llvm::IndexedMap<unsigned, llvm::VirtReg2IndexFunctor> Virt2PhysMap;
  llvm::IndexedMap<int, llvm::VirtReg2IndexFunctor> Virt2StackSlotMap;
  llvm::IndexedMap<int, llvm::VirtReg2IndexFunctor> Virt2ReMatIdMap;
  llvm::IndexedMap<unsigned, llvm::VirtReg2IndexFunctor> Virt2SplitMap;
  int ReMatId = MAX_STACK_SLOT + 1;
  int LowSpillSlot = NO_STACK_SLOT;
  int HighSpillSlot = NO_STACK_SLOT;
  llvm::SmallVector<llvm::SmallPtrSet<llvm::MachineInstr *, 4>, 8> SpillSlotToUsesMap;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_REGALLOC_VIRTREGMAP_H
