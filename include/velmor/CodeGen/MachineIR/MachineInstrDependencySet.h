//===- MachineInstrDependencySet.h - May an instruction cross? --*- C++ -*-===//
//
// Answers, for passes that move machine instructions inside a block,
// whether an instruction may be moved across a recorded group of other
// instructions: register reads and writes (with aliases and the kill and
// dead flags), memory accesses (memory operands, pseudo source values,
// frame objects, alias analysis), calls, terminators, inline assembly,
// instructions that must keep their place and instructions that release
// stack memory.
//
// Typical use: record the group (one instruction or a range of a block),
// ask noneDependsOn for the candidate, clear, and start again. The register
// sets are sized once; clear resets only the bits that were set, so one set
// can serve every window of a pass.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_MACHINEIR_MACHINEINSTRDEPENDENCYSET_H
#define VELMOR_CODEGEN_MACHINEIR_MACHINEINSTRDEPENDENCYSET_H

#include "velmor/CodeGen/MachineIR/DenseRegisterIndex.h"

#include "llvm/ADT/BitVector.h"
#include "llvm/CodeGen/MachineBasicBlock.h"
#include "llvm/CodeGen/MachineMemOperand.h"

#include <vector>

namespace llvm {
class AAResults;
class MachineFrameInfo;
class MachineFunction;
class MachineInstr;
class TargetInstrInfo;
class TargetRegisterInfo;
} // namespace llvm

namespace velmor {

class VelmorInstrHooks;
class VelmorRegisterHooks;

class MachineInstrDependencySet {
public:
  /// A set for the instructions of \p MF. \p AA (may be null) answers for
  /// IR values of memory operands. With \p MRI (\p MF's register
  /// information) every physical register and every virtual register \p MF
  /// has now gets a bit; without it only the physical registers do, which
  /// is enough after allocation.
  MachineInstrDependencySet(const llvm::MachineFunction &MF,
                            llvm::AAResults *AA,
                            const llvm::MachineRegisterInfo *MRI);

  /// Back to the empty state; the sets keep their size.
  void clear();

  /// Records \p MI; a terminator is a barrier.
  void recordDependency(const llvm::MachineInstr *MI);
  /// Records [First, Last) of one block; with \p TerminatorsAllowed a
  /// terminator is no barrier. Debug values are passed over.
  void recordDependency(llvm::MachineBasicBlock::const_iterator First,
                        llvm::MachineBasicBlock::const_iterator Last,
                        bool TerminatorsAllowed);

  /// Whether \p MI may be moved across every recorded instruction. With
  /// \p IgnoreDefs, \p MI's register writes are not examined.
  bool noneDependsOn(const llvm::MachineInstr *MI, bool IgnoreDefs) const;
  /// The memory part of noneDependsOn.
  bool noneDependsOnMemoryAccessBy(const llvm::MachineInstr *MI) const;
  /// Whether the access \p M conflicts with none of the recorded ones;
  /// \p MFI is the frame of \p M's function.
  bool noneDependsOnMemoryOperands(const llvm::MachineMemOperand &M,
                                   const llvm::MachineFrameInfo *MFI) const;

  /// Whether a recorded instruction reads \p Reg, as produced before the
  /// recorded group.
  bool readsRegister(llvm::Register Reg) const { return test(ReadRegs, Reg); }

  /// Whether \p MI counts as a memory access: it has memory operands, may
  /// load or store (inline assembly's declared effects included), is a call
  /// or releases stack memory.
  bool accessMemory(const llvm::MachineInstr *MI) const;
  /// Whether \p MI shrinks the stack: the released memory may be
  /// overwritten at any time, so \p MI counts as a store to unknown memory.
  bool releaseStack(const llvm::MachineInstr *MI) const;
  /// A volatile access of unknown size to unknown memory, a load when
  /// \p IsLoad and a store otherwise, for instructions without memory
  /// operands.
  llvm::MachineMemOperand getDummyMachineMemOperand(bool IsLoad) const;

private:
  /// Bits over dense register indexes that remember which bits were set, so
  /// that clearing costs what was recorded.
  class RegisterBits {
    llvm::BitVector Bits;
    std::vector<unsigned> Touched;

  public:
    explicit RegisterBits(unsigned Size) : Bits(Size) {}
    bool test(unsigned Index) const;
    void set(unsigned Index);
    void reset(unsigned Index);
    void clear();
    /// Sets every bit of \p Other here.
    void unite(const RegisterBits &Other);
  };

  void recordDependency(const llvm::MachineInstr *MI, bool TerminatorsAllowed,
                        RegisterBits &Killed);
  /// Sets \p Reg and, for a physical register, its aliases in \p Bits.
  void recordRegisterAccess(llvm::Register Reg, RegisterBits &Bits) const;
  /// Removes from \p Killed the super-registers of \p Reg, narrowest first,
  /// up to the first that still has a part in \p Killed.
  void resetSuperRegisters(RegisterBits &Killed, llvm::Register Reg) const;
  /// The dense index of \p Reg, checked against the size of the sets.
  unsigned indexOf(llvm::Register Reg) const;
  bool test(const RegisterBits &Bits, llvm::Register Reg) const;
  /// Whether \p MI, taken as having no memory operands, stores to unknown
  /// memory: it may store, is a call or releases stack memory.
  bool storesWithoutOperands(const llvm::MachineInstr &MI) const;
  /// Calls, inline assembly, and instructions that must keep their place.
  bool isBarrier(const llvm::MachineInstr &MI) const;
  /// A PHI or a place-holder: no set may see one.
  static void checkMovable(const llvm::MachineInstr &MI);
  bool conflicts(const llvm::MachineMemOperand &M,
                 const llvm::MachineMemOperand &R,
                 const llvm::MachineFrameInfo *MFI) const;
  bool isConstantMemory(const llvm::MachineMemOperand &MMO,
                        const llvm::MachineFrameInfo *MFI) const;

  llvm::AAResults *AA;
  bool Empty = true;
  /// The recorded accesses: memory operands live as long as their
  /// function, the dummies as long as the program.
  llvm::SmallVector<const llvm::MachineMemOperand *, 16> MemoryAccesses;
  /// Registers written inside the group whose value does not leave it.
  RegisterBits LocalDefs;
  /// Registers read inside the group and produced before it.
  RegisterBits ReadRegs;
  /// Registers written inside the group whose value may be read after it.
  RegisterBits OutgoingDefs;
  /// The kill set of a range being recorded.
  RegisterBits Killed;
  bool Barrier = false;
  const llvm::TargetInstrInfo *TII;
  const llvm::TargetRegisterInfo *TRI;
  const VelmorInstrHooks *Hooks;
  const VelmorRegisterHooks *RegisterHooks;
  DenseRegisterIndex Index;
  /// The aliases of physical register R: Aliases[AliasBegin[R],
  /// AliasBegin[R + 1]).
  std::vector<unsigned> AliasBegin;
  std::vector<llvm::MCPhysReg> Aliases;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_MACHINEIR_MACHINEINSTRDEPENDENCYSET_H
