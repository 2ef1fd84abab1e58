//===- VektRegisterInfo.h - The Vekt register information -------*- C++ -*-===//

#ifndef VELMOR_TARGET_VEKT_VEKTREGISTERINFO_H
#define VELMOR_TARGET_VEKT_VEKTREGISTERINFO_H

#include "llvm/ADT/BitVector.h"
#include "llvm/ADT/ArrayRef.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/CodeGen/TargetRegisterInfo.h"
#include "velmor/Target/VelmorRegisterHooks.h"

#include <utility>

#define GET_REGINFO_HEADER
#include "VektGenRegisterInfo.inc"

namespace velmor {

struct VektFrameIndexResolutionInfo;
class VektSubtarget;

class VektRegisterInfo : public llvm::VektGenRegisterInfo,
                         public VelmorRegisterHooks {
public:
  /// A range (first, last) of register suffixes.
  using RegRange = std::pair<unsigned, unsigned>;
  using RegRangeList = llvm::SmallVector<RegRange, 4>;

private:
  const VektSubtarget &Subtarget;
  /// The general-register allocation orders by (fast interrupt, restricted
  /// registers, frame pointer), zero-terminated.
  llvm::MCPhysReg AllocOrders[2][2][2][16];
  /// The save list of normal functions.
  llvm::MCPhysReg CalleeSaved[71];
  /// The save lists of register-bank handlers by Angu-status save.
  llvm::MCPhysReg CalleeSavedNotInContext[2][71];
  /// The save lists of interrupt handlers by (fast interrupt, accumulator
  /// save, Angu-status save).
  llvm::MCPhysReg CalleeSavedInInterrupt[2][2][2][71];

  void buildCalleeSavedLists();
  void buildAllocationOrders();
  void checkBaseRegisters() const;

public:
  explicit VektRegisterInfo(const VektSubtarget &ST);

  /// The save list of \p MF: none for OS handlers, reset entries and naked
  /// functions; the handler lists for interrupt handlers.
  const llvm::MCPhysReg *
  getCalleeSavedRegs(const llvm::MachineFunction *MF) const override;
  llvm::BitVector getReservedRegs(const llvm::MachineFunction &MF) const override;

  /// \name Precomputed orders and save lists.
  /// @{
  const llvm::MCPhysReg *getAllocatableRegs(bool Fast, bool Restricted,
                                            bool FP) const {
    return AllocOrders[Fast][Restricted][FP];
  }
  const llvm::MCPhysReg *getCalleeSavedRegsNotInContext(bool Angu) const {
    return CalleeSavedNotInContext[Angu];
  }
  const llvm::MCPhysReg *getCalleeSavedRegsInInterruptHandler(bool Fast,
                                                              bool Acc,
                                                              bool Angu) const {
    return CalleeSavedInInterrupt[Fast][Acc][Angu];
  }
  /// The alternative order of the general-register class for \p MF: 1 for
  /// the base order, 1 + n for a fast-interrupt handler with n dedicated
  /// registers.
  static unsigned getGPRegsAltOrder(const llvm::MachineFunction &MF);
  /// The general-register allocation order of \p MF, without terminator.
  llvm::ArrayRef<llvm::MCPhysReg>
  getAllocationOrder(const llvm::MachineFunction &MF) const;
  /// @}

  /// A general register free for temporary use in \p MF: the first of its
  /// allocation order that is neither in \p Used nor pristine; 0 if none.
  unsigned getSpillableRegister(const llvm::MachineFunction &MF,
                                llvm::BitVector Used) const;
  /// The scratch register of the frame code: R14 outside interrupt
  /// handlers, else a register the handler saves anyway.
  unsigned getRegForStackProtectorOrVCRAccess(const llvm::MachineFunction &MF) const;
  /// \p N consecutive general registers of MF's allocation order.
  llvm::SmallVector<unsigned, 3>
  getTemporaryRegistersForSaveOrRestore(const llvm::MachineFunction &MF,
                                        unsigned N) const;

  /// One new general virtual register to hold a base address.
  llvm::SmallVector<unsigned, 1>
  getVirtualRegsForBaseAddresses(llvm::MachineRegisterInfo &RegInfo) const override;

  /// Marks callee-saved registers as saved in \p SavedRegs when the
  /// function's frame accesses may need more temporaries than are free.
  void allocateTemporaryRegistersForFrameIndexElimination(
      llvm::MachineFunction &MF, llvm::BitVector &SavedRegs) const;

  /// The vector registers and aligned vector register groups (pairs, quads,
  /// octads) that save MF's saved vector registers, ascending; each group is
  /// the largest complete aligned group at its first register.
  llvm::SmallVector<unsigned, 8>
  getSavedVPRegRanges(const llvm::MachineFunction &MF) const;
  /// Saves the groups of getSavedVPRegRanges before \p I, each below the
  /// stack pointer it lowers by the group's size.
  void emitSpillVPRegs(llvm::MachineBasicBlock &MBB,
                       llvm::MachineBasicBlock::iterator I) const;
  /// Restores the groups before \p I, the last group first.
  void emitRestoreVPRegs(llvm::MachineBasicBlock &MBB,
                         llvm::MachineBasicBlock::iterator I) const;
  /// The whole-register store (\p Store) or load of \p Size bytes of
  /// vector registers through a general register.
  static unsigned getVMOVROpcode(unsigned Size, bool Store);

  /// The ranges of consecutive saved registers of class \p RC (GPRegs or
  /// DPRegs), ascending.
  static RegRangeList getSavedRegRanges(const llvm::MachineFunction &MF,
                                        const llvm::TargetRegisterClass &RC);
  /// Appends the general registers from \p First to \p Last.
  static void getRegRangeList(llvm::SmallVectorImpl<unsigned> &List,
                              unsigned First, unsigned Last);
  bool requiresRegisterScavenging(const llvm::MachineFunction &) const override {
    return true;
  }
  /// The prologue never realigns the stack, whatever the function's
  /// attributes ask for.
  bool canRealignStack(const llvm::MachineFunction &) const override {
    return false;
  }
  /// The flags are carried across other flag setters in a general
  /// register.
  const llvm::TargetRegisterClass *
  getCrossCopyRegClass(const llvm::TargetRegisterClass *RC) const override;
  void eliminateFrameIndex(llvm::MachineBasicBlock::iterator MI, int SPAdj,
                           unsigned FIOperandNum,
                           llvm::RegScavenger *RS) const override;
  /// The offset of frame object \p FI from the stack pointer after the
  /// prologue.
  static int64_t stackObjectOffset(int FI, const llvm::MachineFunction &MF);
  llvm::Register getFrameRegister(const llvm::MachineFunction &MF) const override;

  /// The stack pointer R0.
  unsigned getStackPointer() const override;
  /// The return-address register of the call-frame information, R16.
  unsigned getRARegister() const;
  /// The condition flags register.
  unsigned getFlagsRegister() const override;

  /// The DWARF number of \p Reg in flavour 0 (debug information) or 1
  /// (call-frame information).
  int getDwarfRegNumFull(unsigned Reg, unsigned Flavour) const;
  int getDwarfRegNumOfCallFrameInfo(unsigned Reg, bool IsEH) const override {
    return getDwarfRegNumFull(Reg, 1);
  }

  /// {R0, A1} and the registers that the options dedicate to position-
  /// independent data and to base addresses: never allocated, but fully
  /// modelled in the code.
  llvm::BitVector getReservedAndFullyModeledRegs() const;
  bool isReservedAndFullyModeled(unsigned Reg) const {
    return getReservedAndFullyModeledRegs().test(Reg);
  }
  bool isReservedAndFullyModeled(unsigned Reg,
                                 const llvm::MachineFunction &) const override {
    return isReservedAndFullyModeled(Reg);
  }
  /// The registers reserved in every function.
  llvm::BitVector getReservedRegsForAllFunction() const;
  /// The registers that -vekt-fint_register gives to fast interrupts.
  llvm::BitVector getFastInterruptionRegs() const;
  /// R8-R13, the registers that can serve as base or fast-interrupt
  /// registers.
  llvm::BitVector getBaseFastInterruptionRegisters() const;
  /// R6-R13.
  llvm::BitVector getRegsSavedInInterruptHandler() const;
  /// The base register of position-independent data: the highest general
  /// register the fast interrupts leave free.
  unsigned getPIDRegister() const;

  /// The number n of Rn, DRn or VPn (of the first member of a vector group).
  static unsigned reg2Suffix(unsigned Reg);
  static unsigned suffix2GPReg(unsigned N);
  static unsigned suffix2DPReg(unsigned N);
  static unsigned suffix2VPReg(unsigned N);
  static bool isVPRegRegisterClass(const llvm::TargetRegisterClass *RC);

private:
  void eliminateOneFrameIndex(llvm::MachineInstr &MI, llvm::RegScavenger *RS,
                              const VektFrameIndexResolutionInfo &Info,
                              unsigned FIOperandNum) const;
  void eliminateTwoFrameIndicies(llvm::MachineInstr &MI,
                                 llvm::RegScavenger *RS,
                                 const VektFrameIndexResolutionInfo &Info) const;
  llvm::BitVector regSet(std::initializer_list<unsigned> Regs) const;
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTREGISTERINFO_H
