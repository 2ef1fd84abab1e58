//===- VektRegisterInfo.h - The Vekt register information -------*- C++ -*-===//

#ifndef VELMOR_TARGET_VEKT_VEKTREGISTERINFO_H
#define VELMOR_TARGET_VEKT_VEKTREGISTERINFO_H

#include "llvm/ADT/BitVector.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/CodeGen/TargetRegisterInfo.h"

#define GET_REGINFO_HEADER
#include "VektGenRegisterInfo.inc"

namespace velmor {

class VektSubtarget;

class VektRegisterInfo : public llvm::VektGenRegisterInfo {
  const VektSubtarget &Subtarget;
  /// The save list of normal functions, zero-terminated.
  llvm::SmallVector<llvm::MCPhysReg, 71> CalleeSaved;

public:
  explicit VektRegisterInfo(const VektSubtarget &ST);

  const llvm::MCPhysReg *
  getCalleeSavedRegs(const llvm::MachineFunction *MF) const override;
  llvm::BitVector getReservedRegs(const llvm::MachineFunction &MF) const override;
  bool requiresRegisterScavenging(const llvm::MachineFunction &) const override {
    return true;
  }
  void eliminateFrameIndex(llvm::MachineBasicBlock::iterator MI, int SPAdj,
                           unsigned FIOperandNum,
                           llvm::RegScavenger *RS) const override;
  llvm::Register getFrameRegister(const llvm::MachineFunction &MF) const override;

  /// The stack pointer R0.
  unsigned getStackPointer() const;
  /// The return-address register of the call-frame information, R16.
  unsigned getRARegister() const;
  /// The condition flags register.
  unsigned getFlagsRegister() const;

  /// The DWARF number of \p Reg in flavour 0 (debug information) or 1
  /// (call-frame information).
  int getDwarfRegNumFull(unsigned Reg, unsigned Flavour) const;
  int getDwarfRegNumOfCallFrameInfo(unsigned Reg) const {
    return getDwarfRegNumFull(Reg, 1);
  }

  /// {R0, A1} and the registers that the options dedicate to position-
  /// independent data and to base addresses: never allocated, but fully
  /// modelled in the code.
  llvm::BitVector getReservedAndFullyModeledRegs() const;
  bool isReservedAndFullyModeled(unsigned Reg) const {
    return getReservedAndFullyModeledRegs().test(Reg);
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
  llvm::BitVector regSet(std::initializer_list<unsigned> Regs) const;
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTREGISTERINFO_H
