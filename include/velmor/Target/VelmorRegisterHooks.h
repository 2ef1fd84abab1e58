//===- VelmorRegisterHooks.h - The system's register hooks ------*- C++ -*-===//
//
// What the system's allocators, base-address selection and frame-offset
// computations ask a target about its registers beyond LLVM's
// TargetRegisterInfo, and the services that describe callee-saved registers
// by their smallest parts. Every target's register information implements
// this interface next to its generated base and hands itself over, so that
// the services can read LLVM's register tables.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VELMORREGISTERHOOKS_H
#define VELMOR_TARGET_VELMORREGISTERHOOKS_H

#include "llvm/ADT/BitVector.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/Support/MachineValueType.h"

#include <cstdint>
#include <map>
#include <set>

namespace llvm {
class LiveInterval;
class LiveIntervals;
class MachineFunction;
class MachineRegisterInfo;
class TargetRegisterClass;
class TargetRegisterInfo;
class VirtRegMap;
} // namespace llvm

namespace velmor {

class VelmorRegisterHooks {
  const llvm::TargetRegisterInfo &TRI;

public:
  explicit VelmorRegisterHooks(const llvm::TargetRegisterInfo &TRI)
      : TRI(TRI) {}
  virtual ~VelmorRegisterHooks();

  /// New virtual registers to hold base addresses; none by default.
  virtual llvm::SmallVector<unsigned, 1>
  getVirtualRegsForBaseAddresses(llvm::MachineRegisterInfo &RegInfo) const {
    return {};
  }
  virtual unsigned getFlagsRegister() const;
  /// The register number used in call-frame information.
  virtual int getDwarfRegNumOfCallFrameInfo(unsigned Reg, bool IsEH) const;
  virtual unsigned getStackPointer() const;
  /// \p Adjustment plus the offset of stack object \p FI from the stack
  /// pointer at function entry.
  virtual int64_t
  getOffsetFromStackPointerAtMachineFunctionEntry(const llvm::MachineFunction &MF,
                                                  int FI,
                                                  int64_t Adjustment) const;
  /// The registers and classes the Calico allocator never colours.
  virtual void getCalicoSystemRegisters(
      std::set<unsigned> &Regs,
      std::set<const llvm::TargetRegisterClass *> &Classes) const;
  virtual bool isImmutable(unsigned Reg) const { return false; }
  /// Never allocated, but every write and read is in the code.
  virtual bool isReservedAndFullyModeled(unsigned Reg,
                                         const llvm::MachineFunction &MF) const {
    return false;
  }
  virtual void setPreference(const llvm::MachineFunction &MF,
                             llvm::LiveIntervals *LIS) const {}
  virtual void updatePreference(const llvm::MachineFunction &MF,
                                const llvm::VirtRegMap &VRM,
                                llvm::LiveInterval *LI) const {}

  /// The callee-saved registers of \p MF broken down into their parts
  /// without sub-registers.
  llvm::BitVector getAtomicCalleeSavedRegs(const llvm::MachineFunction &MF) const;
  /// For every register of every class's allocation order, its parts that
  /// are atomic callee-saved registers. The first class listing a register
  /// decides its entry.
  std::map<unsigned, llvm::BitVector>
  getReg2CalleeSavedPartMap(const llvm::MachineFunction &MF) const;
  /// The class the system uses for physical register \p Reg: among the
  /// classes holding it (with value type \p VT unless that is
  /// INVALID_SIMPLE_VALUE_TYPE), the one whose super-classes come first.
  const llvm::TargetRegisterClass *getPhysicalRegisterRegClass(
      unsigned Reg, llvm::MVT::SimpleValueType VT =
                        llvm::MVT::INVALID_SIMPLE_VALUE_TYPE) const;
};

} // namespace velmor

#endif // VELMOR_TARGET_VELMORREGISTERHOOKS_H
