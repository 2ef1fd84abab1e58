//===- VektFrameLowering.h - The Vekt stack frame ---------------*- C++ -*-===//
//
// The Vekt stack grows down, is 4-byte aligned and its local area starts 4
// bytes below the stack pointer at entry (the return address). Saved
// registers are pushed by the prologue as ranges and popped by the
// epilogue, which folds the return into RTSD where it can and turns the
// returns of interrupt handlers and OS tasks into their own forms.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTFRAMELOWERING_H
#define VELMOR_TARGET_VEKT_VEKTFRAMELOWERING_H

#include "llvm/CodeGen/TargetFrameLowering.h"

namespace llvm {
/// The generated register tables refer to the Vekt frame lowering under this
/// name; the Vekt frame lowering derives from it so that their cast holds.
class VektFrameLowering : public TargetFrameLowering {
public:
  using TargetFrameLowering::TargetFrameLowering;
};
} // namespace llvm

namespace velmor {

class VektFrameLowering : public llvm::VektFrameLowering {
public:
  VektFrameLowering();

  /// True when frame-pointer elimination is disabled (-disable-fp-elim) or
  /// the frame has variable-sized objects.
  bool hasFP(const llvm::MachineFunction &MF) const override;
  bool hasReservedCallFrame(const llvm::MachineFunction &) const override {
    return false;
  }
  /// Call-frame pseudos are lowered even in a frame without stack objects,
  /// so frame-index resolution runs whenever a call adjusts the stack.
  bool needsFrameIndexResolution(
      const llvm::MachineFunction &MF) const override;

  /// Marks the frame pointer and the temporaries that frame-index
  /// elimination and the special-register saves need.
  void determineCalleeSaves(llvm::MachineFunction &MF,
                            llvm::BitVector &SavedRegs,
                            llvm::RegScavenger *RS) const override;
  /// The prologue saves the registers; this only records them as live-ins.
  bool spillCalleeSavedRegisters(llvm::MachineBasicBlock &MBB,
                                 llvm::MachineBasicBlock::iterator MI,
                                 llvm::ArrayRef<llvm::CalleeSavedInfo> CSI,
                                 const llvm::TargetRegisterInfo *TRI)
      const override;
  bool restoreCalleeSavedRegisters(
      llvm::MachineBasicBlock &MBB, llvm::MachineBasicBlock::iterator MI,
      llvm::MutableArrayRef<llvm::CalleeSavedInfo> CSI,
      const llvm::TargetRegisterInfo *TRI) const override;

  void emitPrologue(llvm::MachineFunction &MF,
                    llvm::MachineBasicBlock &MBB) const override;
  void emitEpilogue(llvm::MachineFunction &MF,
                    llvm::MachineBasicBlock &MBB) const override;
  llvm::MachineBasicBlock::iterator
  eliminateCallFramePseudoInstr(llvm::MachineFunction &MF,
                                llvm::MachineBasicBlock &MBB,
                                llvm::MachineBasicBlock::iterator I)
      const override;
  /// The bytes the prologue pushes beyond the frame's stack size: the
  /// Angu status area exceeds the 4-byte slot the frame records for DTSRX
  /// by 8 bytes, or by 4 at optimisation level 3, where the status
  /// address is not saved. The stack pointer alone carries the excess.
  static uint64_t
  getPushedBytesBeyondStackSize(const llvm::MachineFunction &MF);
  /// Frame objects are addressed from the frame register after the
  /// prologue.
  llvm::StackOffset getFrameIndexReference(const llvm::MachineFunction &MF,
                                           int FI,
                                           llvm::Register &FrameReg)
      const override;
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTFRAMELOWERING_H
