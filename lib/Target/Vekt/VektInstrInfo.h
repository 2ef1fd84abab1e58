//===- VektInstrInfo.h - The Vekt instruction information -------*- C++ -*-===//

#ifndef VELMOR_TARGET_VEKT_VEKTINSTRINFO_H
#define VELMOR_TARGET_VEKT_VEKTINSTRINFO_H

#include "VektRegisterInfo.h"

#include "llvm/ADT/DenseMap.h"
#include "llvm/CodeGen/TargetInstrInfo.h"

#define GET_INSTRINFO_HEADER
#include "VektGenInstrInfo.inc"

namespace velmor {

class VektSubtarget;

namespace Vekt {
/// The condition of a conditional branch, carried in a branch condition as
/// one immediate operand.
enum CondCode {
  COND_GEU = 0,
  COND_EQ,
  COND_GTU,
  COND_PZ,
  COND_GE,
  COND_GT,
  COND_O,
  COND_LTU,
  COND_NE,
  COND_LEU,
  COND_N,
  COND_LE,
  COND_LT,
  COND_NO,
  COND_NONE
};
} // namespace Vekt

/// How the frame-index operand of one memory form is resolved once the frame
/// is laid out: the forms with a 16-bit, an 8-bit and no displacement (0 when
/// the form does not exist) and the displacement scale.
struct VektFrameIndexResolutionInfo {
  unsigned Opcode16 = 0;
  unsigned Opcode8 = 0;
  unsigned Opcode0 = 0;
  unsigned Shift = 0;

  /// The form for displacement \p D: the smallest field that holds it, or 0.
  unsigned opcode(int64_t D) const;
  bool isCombinable(int64_t D) const { return opcode(D) != 0; }
};

class VektInstrInfo : public llvm::VektGenInstrInfo {
  VektRegisterInfo RI;
  const VektSubtarget &Subtarget;
  llvm::DenseMap<unsigned, VektFrameIndexResolutionInfo> FrameIndexResolution;

  void buildFrameIndexResolutionTable();

public:
  explicit VektInstrInfo(const VektSubtarget &ST);

  const VektRegisterInfo &getRegisterInfo() const { return RI; }

  /// The resolution of the frame-index operand of \p Opcode, or null when the
  /// opcode has none.
  const VektFrameIndexResolutionInfo *
  getFrameIndexResolutionInfo(unsigned Opcode) const;

  /// The condition an opcode tests, COND_NONE for most.
  static Vekt::CondCode getCondition(unsigned Opcode);
  static Vekt::CondCode reverseConditionCode(Vekt::CondCode CC);
  /// The generic, unsized branch on \p CC.
  static unsigned getBranchOpcode(Vekt::CondCode CC);

  bool analyzeBranch(llvm::MachineBasicBlock &MBB,
                     llvm::MachineBasicBlock *&TBB,
                     llvm::MachineBasicBlock *&FBB,
                     llvm::SmallVectorImpl<llvm::MachineOperand> &Cond,
                     bool AllowModify) const override;
  unsigned insertBranch(llvm::MachineBasicBlock &MBB,
                        llvm::MachineBasicBlock *TBB,
                        llvm::MachineBasicBlock *FBB,
                        llvm::ArrayRef<llvm::MachineOperand> Cond,
                        const llvm::DebugLoc &DL,
                        int *BytesAdded) const override;
  unsigned removeBranch(llvm::MachineBasicBlock &MBB,
                        int *BytesRemoved) const override;
  bool reverseBranchCondition(
      llvm::SmallVectorImpl<llvm::MachineOperand> &Cond) const override;

  void copyPhysReg(llvm::MachineBasicBlock &MBB,
                   llvm::MachineBasicBlock::iterator I,
                   const llvm::DebugLoc &DL, llvm::MCRegister DestReg,
                   llvm::MCRegister SrcReg, bool KillSrc) const override;
  void storeRegToStackSlot(llvm::MachineBasicBlock &MBB,
                           llvm::MachineBasicBlock::iterator I,
                           llvm::Register SrcReg, bool IsKill, int FrameIndex,
                           const llvm::TargetRegisterClass *RC,
                           const llvm::TargetRegisterInfo *TRI) const override;
  void loadRegFromStackSlot(llvm::MachineBasicBlock &MBB,
                            llvm::MachineBasicBlock::iterator I,
                            llvm::Register DestReg, int FrameIndex,
                            const llvm::TargetRegisterClass *RC,
                            const llvm::TargetRegisterInfo *TRI) const override;
  unsigned isLoadFromStackSlot(const llvm::MachineInstr &MI,
                               int &FrameIndex) const override;
  unsigned isStoreToStackSlot(const llvm::MachineInstr &MI,
                              int &FrameIndex) const override;
  unsigned getInstSizeInBytes(const llvm::MachineInstr &MI) const override;

  /// Builds Dst = Base + Imm before \p I with the shortest add (a move when
  /// Imm is 0, nothing when also Dst is Base); FLAGS is marked dead.
  void buildAddImmRegInstr(llvm::MachineBasicBlock &MBB,
                           llvm::MachineBasicBlock::iterator I,
                           const llvm::DebugLoc &DL, int64_t Imm,
                           unsigned Base, unsigned Dst, bool IsDead) const;

  /// True when \p MI moves the stack pointer; \p Growth is the number of
  /// bytes by which it grows the stack (negative when it releases stack).
  bool isStackManipulator(const llvm::MachineInstr &MI, long &Growth) const;
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTINSTRINFO_H
