//===- VektInstrInfo.h - The Vekt instruction information -------*- C++ -*-===//

#ifndef VELMOR_TARGET_VEKT_VEKTINSTRINFO_H
#define VELMOR_TARGET_VEKT_VEKTINSTRINFO_H

#include "VektRegisterInfo.h"
#include "velmor/Target/VelmorInstrHooks.h"

#include "llvm/ADT/APInt.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/CodeGen/TargetInstrInfo.h"

#include <cstdint>
#include <utility>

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
  /// The frame-index operand; its displacement is the operand before it.
  unsigned FIOperand = 0;
  unsigned Shift = 0;

  /// The form for displacement \p D: the smallest field that holds it, or 0.
  unsigned opcode(int64_t D) const;
  bool isCombinable(int64_t D) const { return opcode(D) != 0; }
};

class VektInstrInfo : public llvm::VektGenInstrInfo,
                      public VelmorInstrHooks {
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
  /// Splits the double-precision pseudos once registers are assigned: a
  /// double constant into its word loads, a double from two words into the
  /// two word moves, a combined compare into the compare and MVFDR.
  bool expandPostRAPseudo(llvm::MachineInstr &MI) const override;

  /// Builds Dst = Base + Imm before \p I with the shortest add (a move when
  /// Imm is 0, nothing when also Dst is Base); FLAGS is marked dead when
  /// \p FlagsAreDead.
  void buildAddImmRegInstr(llvm::MachineBasicBlock &MBB,
                           llvm::MachineBasicBlock::iterator I,
                           const llvm::DebugLoc &DL, int64_t Imm,
                           unsigned Base, unsigned Dst, bool IsDead,
                           bool FlagsAreDead = true) const;

  /// \name Sizes and costs asked by the size-aware optimisations.
  /// A cost is a pair (code size in bytes, execution cycles).
  /// @{
  unsigned getMoveInstrSize() const override;
  /// The size of loading \p Value into a register.
  unsigned getMoveImmInstrSize(const llvm::APInt &Value) const override;
  /// The size of adding \p Value to one register into another.
  unsigned get3AddrAddImmSize(const llvm::APInt &Value) const override;
  /// The size of a load or store of \p Width bytes at register + \p Offset;
  /// the offset must be valid (isValidIndirectRefOffset).
  unsigned getRelativeLoadStoreInstrSize(const llvm::APInt &Offset,
                                         unsigned Width) const override;
  bool isValidIndirectRefOffset(const llvm::APInt &Offset,
                                unsigned Width) const override;
  /// Every immediate address is its own base with offset 0.
  bool getReferenceBaseAndOffset(const llvm::APInt &Address,
                                 llvm::APInt &Base,
                                 llvm::APInt &Offset) const override;
  std::pair<llvm::APInt, llvm::APInt>
  getOptimalBaseAddressLookupRange(const llvm::APInt &A, const llvm::APInt &B,
                                   const llvm::APInt &C) const override;
  /// Tail merging skips common tails smaller than this.
  unsigned getTailMergeThresholdForSize() const override;

  void getCostOfBranchInst(bool Flag, CostPair &Cost) const override;
  void getCostOfJumpTable(const llvm::Function &F,
                                  unsigned long Entries, CostPair &Cost) const override;
  void getCostOfSwitchInst(const llvm::Function &F,
                                   CostPair &Cost) const override;
  void getCostOfCmpImmRegInst(long Value, bool IsSigned,
                                      const llvm::Type *Ty,
                                      CostPair &Cost) const override;
  void getCostOfAddImmRegInst(long Value, const llvm::Type *Ty,
                                      CostPair &Cost) const override;
  /// The cost of testing a value against the case range [Low, High].
  void getCostOfCompareInst(long Low, long High, const llvm::Type *Ty,
                                    CostPair &Cost) const override;
  /// @}

  /// Machine LICM hoists only instructions whose implicit operands are
  /// modelled well enough.
  bool areImplicitOperandsAvailableInLICM(const llvm::MCInstrDesc &Desc) const override;
  /// Branch folding hoists only moves that can become conditional stores.
  bool isAppropriateToHoistInBranchFolding(const llvm::MachineInstr &MI) const override;
  /// A call of \p Callee must not become a tail call.
  bool isTailCallHazard(const llvm::Function &Callee) const override;
  /// Bit 2 of the target flags (WritesProcessorState in the description).
  bool writesProcessorState(const llvm::MCInstrDesc &Desc) const override {
    return Desc.TSFlags & (1u << 2);
  }

  /// \name Instruction rewriting.
  /// @{
  /// True when \p MI is a memory move with a 5-bit-displacement form whose
  /// operands fit it; \p ShortOpcode receives that form and \p VirtualRegs
  /// the virtual registers that must then lie in R0-R7.
  bool isShortFormAvailable(const llvm::MachineInstr &MI,
                            unsigned *ShortOpcode,
                            llvm::SmallVectorImpl<unsigned> *VirtualRegs) const;
  /// The conditional-store forms of a move (store if zero, store if not
  /// zero); false when \p Opcode has none.
  bool getSelectRewriteForms(unsigned Opcode, unsigned &IfZero,
                             unsigned &IfNotZero) const;
  bool isRewritableToSelectInst(const llvm::MachineInstr &MI,
                                llvm::ArrayRef<llvm::MachineOperand> Cond) const override;
  /// Turns the move \p MI into the conditional store on \p Cond.
  void rewriteToSelectInst(llvm::MachineInstr &MI,
                           llvm::ArrayRef<llvm::MachineOperand> Cond) const override;
  bool isFcmpAndMoveFromFpuStatusWord(const llvm::MachineInstr &MI) const override;
  /// Splits a combined double-precision compare into the compare and
  /// MVFDR.
  void separateFcmpAndMoveFromFpuStatusWord(llvm::MachineInstr &MI) const override;
  /// MOV_L_R_R, the general-register move, besides COPY.
  llvm::Optional<llvm::DestSourcePair>
  isCopyInstrImpl(const llvm::MachineInstr &MI) const override;
  llvm::MachineInstr *convertToThreeAddress(llvm::MachineInstr &MI,
                                            llvm::LiveVariables *LV,
                                            llvm::LiveIntervals *LIS)
      const override;
  /// ADD_U4_R with dead flags: the immediate and the register.
  bool isAddImm(const llvm::MachineInstr &MI, long &Imm, unsigned &Reg) const override;
  /// A register-indirect load with a post-increment form, appended to
  /// \p Forms.
  bool isSimpleLoadForPostIndexedLoad(
      const llvm::MachineInstr &MI,
      llvm::SmallVectorImpl<PostIndexedLoadInfo> &Forms, unsigned &AddrReg,
      unsigned &DestReg) const override;
  /// Replaces \p Load and the increment \p Add of its address by the
  /// post-increment load \p NewOpcode before \p InsertPt.
  void convertToPostIndexedLoad(llvm::MachineInstr &Load,
                                llvm::MachineInstr &Add,
                                llvm::MachineBasicBlock::iterator InsertPt,
                                unsigned NewOpcode) const override;
  /// @}

  /// \name Extension and comparison-with-zero queries.
  /// @{
  bool isExtendInReg(const llvm::MachineInstr &MI, unsigned &DestReg,
                     unsigned &SrcReg, unsigned &FromType,
                     bool &IsSigned) const override;
  bool hasExtendInReg(const llvm::MachineInstr &MI, unsigned &SrcReg,
                      unsigned &FromType, bool &IsSigned) const override;
  /// Whether the value defined by \p MO is already extended from \p Type.
  bool isExtended(const llvm::MachineOperand &MO, unsigned Type,
                  bool Signed) const override;
  /// Whether the instruction reading \p MO uses only its low \p Type bits.
  bool usesLowerBitsOnly(const llvm::MachineOperand &MO, unsigned Type) const override;
  /// Whether the low bits of the result of the instruction reading \p MO
  /// do not depend on the high bits of \p MO.
  bool higherInputBitDoesNotAffectLowerOutputBit(
      const llvm::MachineOperand &MO) const override;
  /// Removes the extension \p MI (or turns a bit-field zero extension into
  /// a shift); false when it has to stay.
  bool eraseExtendInReg(llvm::MachineInstr &MI) const override;
  /// Whether \p MI needs a temporary register of \p RC while colouring.
  bool UseTemporaryRegister(const llvm::TargetRegisterClass *RC,
                            const llvm::MachineInstr &MI) const override;
  bool isComparisonWithZero(const llvm::MachineInstr &MI, unsigned &Reg) const override;
  /// The flags \p MI sets can stand for a comparison of its result with
  /// zero.
  bool substitutesForComparisonWithZero(const llvm::MachineInstr &MI) const override;
  /// \p FlagsUser reads only the zero and sign flags.
  bool acceptsSubstitutionForComparisonWithZero(
      const llvm::MachineInstr &FlagsUser) const override;
  /// A copy that also sets the flags as a comparison with zero would.
  llvm::MachineInstr *insertSubstituteForCopyAndComparisonWithZero(
      llvm::MachineBasicBlock &MBB, llvm::MachineBasicBlock::iterator I,
      unsigned DestReg, unsigned SrcReg) const override;
  /// @}

  /// True when \p MI moves the stack pointer; \p Growth is the number of
  /// bytes by which it grows the stack (negative when it releases stack).
  bool isStackManipulator(const llvm::MachineInstr &MI, long &Growth) const override;
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTINSTRINFO_H
