//===- VelmorInstrHooks.h - The system's instruction hooks ------*- C++ -*-===//
//
// The questions the system's own machine passes and instruction selection
// ask a target about its instructions, beyond what LLVM's TargetInstrInfo
// asks. Every target's instruction information implements this interface
// next to its generated base; shared code reaches it through the target
// machine (VelmorTargetMachine::getInstrHooks).
//
// The defaults are the answers of a target that lacks the feature. A
// default that raises an internal error marks a question the target must
// answer before any caller can reach it.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VELMORINSTRHOOKS_H
#define VELMOR_TARGET_VELMORINSTRHOOKS_H

#include "llvm/ADT/APInt.h"
#include "llvm/ADT/ArrayRef.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/CodeGen/MachineFunction.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace llvm {
class Function;
class LiveIntervals;
class LiveVariables;
class MachineFunction;
class MachineInstr;
class MachineOperand;
class MCInstrDesc;
class TargetRegisterClass;
class Type;
} // namespace llvm

namespace velmor {

/// A post-increment form of a load and its increment in bytes.
struct PostIndexedLoadInfo {
  unsigned Opcode;
  unsigned Increment;
};

class VelmorInstrHooks {
public:
  /// A cost: (code size in bytes, execution cycles). The caller sets both to
  /// 0 before each query; a cost query a target does not answer leaves the
  /// pair untouched, so it contributes nothing.
  using CostPair = std::pair<uint64_t, uint64_t>;

  virtual ~VelmorInstrHooks();

  /// \name Loop-invariant code motion, rematerialisation, extensions.
  /// @{
  /// True exactly when \p Desc lists neither implicit uses nor implicit
  /// definitions.
  virtual bool
  areImplicitOperandsAvailableInLICM(const llvm::MCInstrDesc &Desc) const;
  virtual unsigned spillSlotReferenceCycle() const { return 1; }
  virtual unsigned rematerializationPhase() const { return 1; }
  /// The instructions that recompute \p Reg defined by \p MI, or null.
  virtual std::vector<llvm::MachineInstr *> *
  rematerializableInstructionSequence(llvm::MachineInstr &MI, unsigned Reg,
                                      llvm::LiveIntervals *LIS) const {
    return nullptr;
  }
  /// Erases the redundant extension \p MI: its readers read its source.
  virtual bool eraseExtendInReg(llvm::MachineInstr &MI) const;
  /// isExtendInReg without its destination register.
  virtual bool hasExtendInReg(const llvm::MachineInstr &MI, unsigned &SrcReg,
                              unsigned &FromType, bool &IsSigned) const;
  /// By default true for the operands of a PHI and of a plain copy.
  virtual bool higherInputBitDoesNotAffectLowerOutputBit(
      const llvm::MachineOperand &MO) const;
  virtual bool
  isAppropriateToHoistInBranchFolding(const llvm::MachineInstr &MI) const {
    return false;
  }
  /// By default whether \p MO's owner is an extension of \p Signed
  /// signedness from a source part no wider than \p Type.
  virtual bool isExtended(const llvm::MachineOperand &MO, unsigned Type,
                          bool Signed) const;
  virtual bool isExtendInReg(const llvm::MachineInstr &MI, unsigned &DestReg,
                             unsigned &SrcReg, unsigned &FromType,
                             bool &IsSigned) const;
  virtual bool
  isFcmpAndMoveFromFpuStatusWord(const llvm::MachineInstr &MI) const;
  virtual bool
  isRewritableToSelectInst(const llvm::MachineInstr &MI,
                           llvm::ArrayRef<llvm::MachineOperand> Cond) const {
    return false;
  }
  virtual void
  rewriteToSelectInst(llvm::MachineInstr &MI,
                      llvm::ArrayRef<llvm::MachineOperand> Cond) const;
  virtual void separateFcmpAndMoveFromFpuStatusWord(llvm::MachineInstr &MI) const;
  /// By default whether \p MO's owner is an extension from a source part
  /// no wider than \p Type.
  virtual bool usesLowerBitsOnly(const llvm::MachineOperand &MO,
                                 unsigned Type) const;
  /// @}

  /// \name Sizes for choosing immediate addresses and base registers.
  /// @{
  virtual unsigned getMoveInstrSize() const;
  virtual unsigned get3AddrAddImmSize(const llvm::APInt &Value) const;
  virtual unsigned getAbsoluteLoadStoreInstrSize(const llvm::APInt &Address,
                                                 unsigned Width) const;
  virtual unsigned getMoveImmInstrSize(const llvm::APInt &Value) const;
  /// The lowest and the highest base address worth trying for an access
  /// group at \p Origin with offsets \p MinOffset to \p MaxOffset.
  virtual std::pair<llvm::APInt, llvm::APInt>
  getOptimalBaseAddressLookupRange(const llvm::APInt &Origin,
                                   const llvm::APInt &MinOffset,
                                   const llvm::APInt &MaxOffset) const;
  /// Whether \p Address is reached from a register the target keeps for a
  /// reference base; false by default (the address is not split).
  virtual bool getReferenceBaseAndOffset(const llvm::APInt &Address,
                                         llvm::APInt &Base,
                                         llvm::APInt &Offset) const {
    return false;
  }
  virtual unsigned getRelativeLoadStoreInstrSize(const llvm::APInt &Offset,
                                                 unsigned Width) const;
  virtual unsigned getTailMergeThresholdForSize() const;
  virtual bool isValidIndirectRefOffset(const llvm::APInt &Offset,
                                        unsigned Width) const;
  /// @}

  /// \name Stack slots, two-address preparation, post-indexed loads.
  /// @{
  /// The frame index an immediate store writes, or 0.
  virtual unsigned isStoreImmediateToStackSlot(const llvm::MachineInstr &MI,
                                               int &FrameIndex) const {
    return 0;
  }
  virtual void preprocessBeforeConversionToTwoAddress(
      unsigned &Reg, llvm::MachineFunction::iterator &MBBI,
      llvm::MachineBasicBlock::iterator &MI, llvm::LiveVariables *LV) const {}
  virtual bool isAddImm(const llvm::MachineInstr &MI, long &Imm,
                        unsigned &Reg) const {
    return false;
  }
  virtual bool isSimpleLoadForPostIndexedLoad(
      const llvm::MachineInstr &MI,
      llvm::SmallVectorImpl<PostIndexedLoadInfo> &Forms, unsigned &AddrReg,
      unsigned &DestReg) const {
    return false;
  }
  virtual void
  convertToPostIndexedLoad(llvm::MachineInstr &Load, llvm::MachineInstr &Add,
                           llvm::MachineBasicBlock::iterator InsertPt,
                           unsigned NewOpcode) const;
  /// @}

  /// \name Commuting, sizes and branch targets.
  /// @{
  /// Whether commuting operands 1 and 2 of \p MI moves its destination:
  /// true, with \p OpIdx 2, when operands 0 and 1 hold the same register.
  virtual bool CommuteChangesDestination(const llvm::MachineInstr &MI,
                                         unsigned &OpIdx) const;
  /// The sum of the instruction sizes of \p MBB.
  virtual unsigned
  GetBlockSizeInBytes(const llvm::MachineBasicBlock &MBB) const;
  /// The sum of the instruction sizes of \p MF, block sizes left aside.
  virtual unsigned GetFunctionSizeInBytes(const llvm::MachineFunction &MF) const;
  /// Points every block operand of \p MI naming \p Old at \p New.
  virtual void ReplaceUsesOfBlockWith(llvm::MachineInstr &MI,
                                      llvm::MachineBasicBlock *Old,
                                      llvm::MachineBasicBlock *New) const;
  /// @}

  /// \name Tail merging and block layout.
  /// @{
  virtual bool initializeTailMergeability() const { return true; }
  virtual void updateTailMergeability(const llvm::MachineInstr &MI,
                                      bool &Mergeable) const {}
  virtual bool BlockShouldFallThrough(const llvm::MachineBasicBlock &MBB) const {
    return false;
  }
  /// @}

  /// \name Allocation and comparisons with zero.
  /// @{
  virtual bool UseTemporaryRegister(const llvm::TargetRegisterClass *RC,
                                    const llvm::MachineInstr &MI) const {
    return false;
  }
  virtual bool acceptsSubstitutionForComparisonWithZero(
      const llvm::MachineInstr &FlagsUser) const {
    return false;
  }
  virtual llvm::MachineInstr *insertSubstituteForCopyAndComparisonWithZero(
      llvm::MachineBasicBlock &MBB, llvm::MachineBasicBlock::iterator I,
      unsigned DestReg, unsigned SrcReg) const;
  virtual bool isComparisonWithZero(const llvm::MachineInstr &MI,
                                    unsigned &Reg) const {
    return false;
  }
  virtual void modifyCalculationMIAfterSubstitutionForComparisonWithZero(
      llvm::MachineInstr &MI) const {}
  virtual bool
  substitutesForComparisonWithZero(const llvm::MachineInstr &MI) const;
  /// @}

  /// \name Costs of the switch expansions.
  /// @{
  virtual void getCostOfAddImmRegInst(long Value, const llvm::Type *Ty,
                                      CostPair &Cost) const {}
  virtual void getCostOfBranchInst(bool Flag, CostPair &Cost) const {}
  /// The branch of one if-then step; by default the plain branch.
  virtual void getCostOfBranchForSwitchByIfThen(unsigned Step, unsigned Steps,
                                                const llvm::Type *Ty,
                                                long Distance,
                                                CostPair &Cost) const;
  /// The branch of one subtraction step; by default the plain branch.
  virtual void getCostOfBranchForSwitchBySubtraction(unsigned Step,
                                                     unsigned Steps,
                                                     const llvm::Type *Ty,
                                                     long Distance,
                                                     CostPair &Cost) const;
  virtual void getCostOfCmpImmRegInst(long Value, bool IsSigned,
                                      const llvm::Type *Ty,
                                      CostPair &Cost) const {}
  virtual void getCostOfCompareInst(long Low, long High, const llvm::Type *Ty,
                                    CostPair &Cost) const {}
  virtual void getCostOfJumpTable(const llvm::Function &F,
                                  unsigned long Entries,
                                  CostPair &Cost) const {}
  virtual void getCostOfSubtractionInst(long Value, long Low, long High,
                                        const llvm::Type *Ty,
                                        CostPair &Cost) const {}
  virtual void getCostOfSwitchInst(const llvm::Function &F,
                                   CostPair &Cost) const {}
  virtual void getCostOfZextInst(const llvm::Type *Ty, CostPair &Cost) const {}
  /// @}

  /// \name Stack manipulation and tail calls.
  /// @{
  /// Whether \p MI moves the stack pointer, and by how much.
  virtual bool isStackManipulator(const llvm::MachineInstr &MI,
                                  long &Amount) const;
  /// A call of \p Callee must not become a tail call.
  virtual bool isTailCallHazard(const llvm::Function &Callee) const;
  /// @}

  /// Whether instructions of \p Desc write processor state (control and
  /// accumulator registers, interrupt masks and the like) and must keep
  /// their place: schedulers end their regions there.
  virtual bool writesProcessorState(const llvm::MCInstrDesc &Desc) const {
    return false;
  }
};

} // namespace velmor

#endif // VELMOR_TARGET_VELMORINSTRHOOKS_H
