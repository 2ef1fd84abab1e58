//===- VektISelLowering.h - Vekt selection-DAG lowering ---------*- C++ -*-===//
//
// The Vekt target nodes and the lowering that tells the legaliser what the
// Vekt hardware executes directly, and turns arguments, calls, returns,
// comparisons, selects and conditional branches into Vekt target nodes.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTISELLOWERING_H
#define VELMOR_TARGET_VEKT_VEKTISELLOWERING_H

#include "VektInstrInfo.h"
#include "velmor/CodeGen/SelectionDAG/ArgumentInfoRecorder.h"
#include "velmor/CodeGen/SelectionDAG/ImmediateAddressLoweringHooks.h"
#include "velmor/CodeGen/SelectionDAG/SwitchLoweringHooks.h"

#include "llvm/CodeGen/ISDOpcodes.h"
#include "llvm/CodeGen/TargetLowering.h"

namespace llvm {
class Function;
class GlobalValue;
} // namespace llvm

namespace velmor {

class VektSubtarget;

namespace VektISD {
/// The Vekt target nodes. Every comparison yields a flags value of type i32
/// that the conditional nodes read together with a condition constant.
enum NodeType : unsigned {
  FIRST_NUMBER = llvm::ISD::BUILTIN_OP_END,
  BCnd,
  BFMOV,
  BFMOVZ,
  BMCnd,
  BR_JT,
  BTST,
  CALL,
  CALL_INLINE_ASM,
  CALL_W,
  CALL_PIC,
  CMP,
  CMPDW,
  ConstantFP,
  DCMPUN,
  DCMPEQ,
  DCMPLT,
  DCMPLE,
  DGETHI,
  DGETLO,
  DSET,
  DTOF,
  DTOI,
  DTOU,
  EMUL,
  EMULU,
  FCMP,
  MACLO,
  MEMCHR,
  MEMMOVE,
  MOV_JT,
  MULLO,
  MVFACMI,
  MVFDR,
  OSCALL,
  RET_FLAG,
  RMPAB,
  RMPAL,
  RMPAW,
  SCCnd,
  SCMPU,
  SELECT,
  SMOVF,
  SMOVU,
  SMOVU_0,
  SMOVU_A,
  SMOVU_N,
  SSTR_B,
  STNZ,
  STRNCMP,
  STRNCMP_A,
  SUNTIL_A,
  SUNTIL_B,
  SWMOV,
  TAILCALL,
  TAILCALL_PIC,
  TC_RETURN,
  TC_RETURN_W,
  TC_RETURN_L,
  TC_RETURN_PIC,
  TST,
  WRAPPER,
  /// The program counter at the instruction label numbered by the operand.
  LOAD_PC,
  /// The absolute address of a global in position-independent code: the
  /// global relative to an instruction label (operand 1), added to the
  /// LOAD_PC value of that label (operand 2).
  ABSOLUTE_ADDR_IN_PIC,
  /// A callee's address relative to the instruction label numbered by
  /// operand 1.
  RELATIVE_ADDR_IN_PIC,
  LAST_NUMBER = RELATIVE_ADDR_IN_PIC
};
} // namespace VektISD


class VektRegisterBasedRelativeAccessSelection;

class VektTargetLowering : public llvm::TargetLowering,
                           public SwitchLoweringHooks,
                           public ImmediateAddressLoweringHooks,
                           public ArgumentInfoRecorder {
  const VektSubtarget &Subtarget;
  /// The selector's relative-access selection while a selector runs.
  const VektRegisterBasedRelativeAccessSelection *RelativeAccess = nullptr;

public:
  VektTargetLowering(const llvm::TargetMachine &TM, const VektSubtarget &ST);

  const char *getTargetNodeName(unsigned Opcode) const override;

  /// Global addresses are lowered, and TOP_SYMBOL_BASED_ABSOLUTE_ADDRESS
  /// expanded, by \p S; null between selectors.
  void setRelativeAccessSelection(
      const VektRegisterBasedRelativeAccessSelection *S) {
    RelativeAccess = S;
  }

  llvm::EVT getSetCCResultType(const llvm::DataLayout &DL,
                               llvm::LLVMContext &Context,
                               llvm::EVT VT) const override {
    return llvm::MVT::i32;
  }

  bool isLegalAddressingMode(const llvm::DataLayout &DL,
                             const llvm::TargetLoweringBase::AddrMode &AM,
                             llvm::Type *Ty, unsigned AddrSpace,
                             llvm::Instruction *I = nullptr) const override;
  bool isZExtFree(llvm::SDValue Val, llvm::EVT VT2) const override;
  /// Single-precision and bfloat16 constants are 32-bit immediates;
  /// double-precision ones (64-bit FPU) are loaded word by word.
  bool isFPImmLegal(const llvm::APFloat &Imm, llvm::EVT VT,
                    bool ForCodeSize) const override {
    return VT == llvm::MVT::f32 || VT == llvm::MVT::f64 ||
           VT == llvm::MVT::bf16;
  }
  bool allowsMisalignedMemoryAccesses(
      llvm::EVT VT, unsigned AddrSpace, llvm::Align Alignment,
      llvm::MachineMemOperand::Flags Flags,
      bool *Fast) const override;

  /// A store \p N whose address is advanced by \p Op, an addition of the
  /// stored size, afterwards: the post-increment form.
  bool getPostIndexedAddressParts(llvm::SDNode *N, llvm::SDNode *Op,
                                  llvm::SDValue &Base, llvm::SDValue &Offset,
                                  llvm::ISD::MemIndexedMode &AM,
                                  llvm::SelectionDAG &DAG) const override;
  llvm::SDValue PerformDAGCombine(llvm::SDNode *N,
                                  DAGCombinerInfo &DCI) const override;
  /// Division by a constant stays a division unless its expansion into
  /// longer code is enabled.
  bool isIntDivCheap(llvm::EVT VT, llvm::AttributeList Attr) const override;
  llvm::SDValue LowerOperation(llvm::SDValue Op,
                               llvm::SelectionDAG &DAG) const override;
  /// The halfword results of the array multiply-accumulates are sign
  /// extended to the word; a condition set is 0 or 1; a select has the
  /// sign bits both its values have.
  unsigned ComputeNumSignBitsForTargetNode(llvm::SDValue Op,
                                           const llvm::APInt &DemandedElts,
                                           const llvm::SelectionDAG &DAG,
                                           unsigned Depth) const override;
  /// The bits known of a condition set, a select and a bit set/clear on a
  /// condition.
  void computeKnownBitsForTargetNode(const llvm::SDValue Op,
                                     llvm::KnownBits &Known,
                                     const llvm::APInt &DemandedElts,
                                     const llvm::SelectionDAG &DAG,
                                     unsigned Depth) const override;
  void ReplaceNodeResults(llvm::SDNode *N,
                          llvm::SmallVectorImpl<llvm::SDValue> &Results,
                          llvm::SelectionDAG &DAG) const override;
  /// A bfloat16 value crosses calls as the 16-bit pattern in the low half
  /// of a word, like an i16.
  llvm::MVT getRegisterTypeForCallingConv(llvm::LLVMContext &Context,
                                          llvm::CallingConv::ID CC,
                                          llvm::EVT VT) const override;

  llvm::SDValue
  LowerFormalArguments(llvm::SDValue Chain, llvm::CallingConv::ID CallConv,
                       bool IsVarArg,
                       const llvm::SmallVectorImpl<llvm::ISD::InputArg> &Ins,
                       const llvm::SDLoc &DL, llvm::SelectionDAG &DAG,
                       llvm::SmallVectorImpl<llvm::SDValue> &InVals)
      const override;
  llvm::SDValue
  LowerCall(llvm::TargetLowering::CallLoweringInfo &CLI,
            llvm::SmallVectorImpl<llvm::SDValue> &InVals) const override;
  llvm::SDValue
  LowerReturn(llvm::SDValue Chain, llvm::CallingConv::ID CallConv,
              bool IsVarArg,
              const llvm::SmallVectorImpl<llvm::ISD::OutputArg> &Outs,
              const llvm::SmallVectorImpl<llvm::SDValue> &OutVals,
              const llvm::SDLoc &DL, llvm::SelectionDAG &DAG) const override;
  bool CanLowerReturn(llvm::CallingConv::ID CallConv,
                      llvm::MachineFunction &MF, bool IsVarArg,
                      const llvm::SmallVectorImpl<llvm::ISD::OutputArg> &Outs,
                      llvm::LLVMContext &Context) const override;

  llvm::MachineBasicBlock *
  EmitInstrWithCustomInserter(llvm::MachineInstr &MI,
                              llvm::MachineBasicBlock *BB) const override;

  /// Option -vekt-avoid-cross-boundary-prefetch: the string functions use
  /// forms that keep the string instructions' prefetch inside the strings.
  static bool avoidsCrossBoundaryPrefetch();

  /// Whether the call of \p CLI, whose outgoing argument area has
  /// \p AreaSize bytes, may leave the caller through a jump to the callee
  /// (-tailcallopt, a call in tail position, no stack arguments, a known
  /// callee and a caller whose frame nothing needs after the call).
  bool isEligibleForTailCall(const CallLoweringInfo &CLI,
                             unsigned AreaSize) const;
  /// The jump of a tail call: \p Ops are the call's chain, callee, argument
  /// registers and glue. The branch form follows the -branch width.
  llvm::SDValue LowerTailCallJump(llvm::ArrayRef<llvm::SDValue> Ops,
                                  const llvm::SDLoc &DL,
                                  llvm::SelectionDAG &DAG) const;

  /// Whether a call of \p Callee goes through its distance from a label
  /// of the call: position-independent code without a limit on the branch
  /// distance, and a callee known by its symbol.
  static bool isPICCall(llvm::SDValue Callee, const llvm::TargetMachine &TM);
  /// The call node for \p Ops (chain, callee, argument registers, glue):
  /// CALL, or under isPICCall CALL_PIC with the callee relative to a new
  /// instruction label, which follows the callee in \p Ops.
  llvm::SDValue LowerCallNode(llvm::SmallVectorImpl<llvm::SDValue> &Ops,
                              const llvm::SDLoc &DL,
                              llvm::SelectionDAG &DAG) const;
  /// The absolute address of function \p GV in position-independent code:
  /// the program counter read at a new instruction label plus the
  /// function's distance from that label.
  static llvm::SDValue getAbsoluteAddressInPIC(llvm::SelectionDAG &DAG,
                                               const llvm::GlobalValue &GV,
                                               const llvm::SDLoc &DL);

  /// The address of the outgoing argument slot \p Offset bytes above the
  /// stack pointer.
  llvm::SDValue getCallFrameSlot(llvm::SDValue Chain, const llvm::SDLoc &DL,
                                 unsigned Offset,
                                 llvm::SelectionDAG &DAG) const;

  /// Whether the compare constant \p New is preferred to \p Old (both
  /// already extended to 64 bits): zero, then the shortest immediate form of
  /// the compare wins; a tie keeps \p Old.
  static bool preferSubstitutingSetCCOperand(int64_t Old, int64_t New);

  /// Turns any boolean condition \p Cond into a flags value, returned, and
  /// the Vekt condition that tests it, stored in \p CC.
  llvm::SDValue LowerCondition(llvm::SDValue Cond, Vekt::CondCode &CC,
                               llvm::SelectionDAG &DAG) const;

  /// Whether \p SI, whose case values span \p Range (largest minus
  /// smallest), is better a compare chain without consulting the cost
  /// model: one case, a range beyond 31 bits, or cases filling less than the
  /// -vekt-switch-expand-weight percentage of the range.
  bool isIfThenExpandPreferred(const llvm::SwitchInst &SI,
                               uint64_t Range) const override;
  /// Vekt can always branch through a table.
  bool isPossibleJumpTable(const llvm::SwitchInst &, uint64_t) const override {
    return true;
  }
  /// The alignment that the function's instalign pragma asks for.
  unsigned getSwitchCaseAlignment(const llvm::Function &F) const override;
  /// Only the whole range of a switch that switch lowering left as a table
  /// becomes a table.
  bool isSuitableForJumpTable(const llvm::SwitchInst *SI, uint64_t NumCases,
                              uint64_t Range, llvm::ProfileSummaryInfo *PSI,
                              llvm::BlockFrequencyInfo *BFI) const override;

  /// The base of a group of fixed addresses is moved into a register as an
  /// address is: under WRAPPER.
  unsigned getImmediateWrapperOpcode() const override {
    return VektISD::WRAPPER;
  }
  /// The bit set and clear of a byte in memory are accesses of that byte
  /// for the choice of fixed-address bases.
  bool getTgtMemIntrinsicInfo(unsigned IntrinsicID, const llvm::CallInst &Call,
                              llvm::Value *&Ptr,
                              llvm::Type *&Ty) const override;
  /// The bit operations on a byte in memory read and write that byte: their
  /// nodes carry its memory operand.
  bool getTgtMemIntrinsic(llvm::TargetLoweringBase::IntrinsicInfo &Info,
                          const llvm::CallInst &Call,
                          llvm::MachineFunction &MF,
                          unsigned IID) const override;

private:
  /// Replaces the generic runtime-library names by the Vekt routines.
  void setQuorvaneLibcallName();

  llvm::SDValue LowerGlobalAddress(llvm::SDValue Op,
                                   llvm::SelectionDAG &DAG) const;
  llvm::SDValue LowerExternalSymbol(llvm::SDValue Op,
                                    llvm::SelectionDAG &DAG) const;
  llvm::SDValue LowerSETCC(llvm::SDValue Op, llvm::SelectionDAG &DAG) const;
  llvm::SDValue LowerSETCC32(llvm::SDValue Op, llvm::SelectionDAG &DAG) const;
  llvm::SDValue LowerSETCC64(llvm::SDValue Op, llvm::SelectionDAG &DAG) const;
  llvm::SDValue LowerBIT_CONVERT(llvm::SDValue Op,
                                 llvm::SelectionDAG &DAG) const;
  /// The words of a double whose words are known: those of a double built
  /// from two words, or of a constant.
  llvm::SDValue combineDoubleWord(llvm::SDNode *N,
                                  llvm::SelectionDAG &DAG) const;
  llvm::SDValue combineSoftFloatSETCC(llvm::SDNode *N,
                                     llvm::SelectionDAG &DAG) const;
  /// Calls the comparison routine \p Name with \p L and \p R, values of a
  /// floating-point type without a register class, after \p Chain; returns
  /// the routine's i32 answer and the chain after the call.
  std::pair<llvm::SDValue, llvm::SDValue>
  callSoftFloatCompare(llvm::SelectionDAG &DAG, const llvm::SDLoc &DL,
                       llvm::SDValue Chain, const char *Name, llvm::SDValue L,
                       llvm::SDValue R) const;
  /// The combine blocker for a call of a combine-blocker intrinsic.
  llvm::SDValue combineCombineBlockerIntrinsic(llvm::SDNode *N,
                                               DAGCombinerInfo &DCI) const;
  /// The target's string copy for a call of the string-copy intrinsic.
  llvm::SDValue combineStrcpyIntrinsic(llvm::SDNode *N,
                                       DAGCombinerInfo &DCI) const;
  /// The single-precision value of the bfloat16 pattern in the low half of
  /// \p Bits.
  llvm::SDValue getBfloat16ToFloat(llvm::SelectionDAG &DAG,
                                   const llvm::SDLoc &DL,
                                   llvm::SDValue Bits) const;
  /// The word whose low half is the bfloat16 pattern of the single-precision
  /// \p Value, rounded by the runtime routine, and the chain after the call.
  std::pair<llvm::SDValue, llvm::SDValue>
  getFloatToBfloat16(llvm::SelectionDAG &DAG, const llvm::SDLoc &DL,
                     llvm::SDValue Chain, llvm::SDValue Value) const;
  /// The bfloat16 conversion intrinsics and the conversions of the bfloat
  /// type as shifts and runtime calls.
  llvm::SDValue combineBfloat16Conversion(llvm::SDNode *N,
                                          DAGCombinerInfo &DCI) const;
  /// Arithmetic, library functions and comparisons of bfloat16 values in
  /// single precision: the operands widened, the result rounded once. A
  /// fused multiply-add is computed in double precision.
  llvm::SDValue combineBfloat16Arithmetic(llvm::SDNode *N,
                                          DAGCombinerInfo &DCI) const;
  /// Marks the operations that keep a bfloat16 pattern in a general
  /// register for the lowering below.
  void setBfloat16Actions();
  /// Loads, stores, selects, constants, bit casts, negation and absolute
  /// value of bfloat16 as operations on its 16-bit pattern; null for other
  /// nodes.
  llvm::SDValue LowerBfloat16Operation(llvm::SDValue Op,
                                       llvm::SelectionDAG &DAG) const;
  /// The i16 result of a bit cast of a bfloat16 value.
  void ReplaceBfloat16Results(llvm::SDNode *N,
                              llvm::SmallVectorImpl<llvm::SDValue> &Results,
                              llvm::SelectionDAG &DAG) const;
  /// The single-precision value from which _COM_CONVfbf gives the correctly
  /// rounded bfloat16 value of \p Src, a double or an integer of more than
  /// 24 bits converted by \p Opcode (FP_ROUND, SINT_TO_FP, UINT_TO_FP).
  llvm::SDValue getFloatForBfloat16Rounding(llvm::SelectionDAG &DAG,
                                            const llvm::SDLoc &DL,
                                            unsigned Opcode,
                                            llvm::SDValue Src) const;
  /// An integer power of a type without registers as pow.
  /// The catalogue's minimum, maximum and absolute-value intrinsics as
  /// LLVM's own nodes.
  llvm::SDValue combineMinMaxAbsIntrinsic(llvm::SDNode *N,
                                          DAGCombinerInfo &DCI) const;
  /// IEEE minimum and maximum of f32 and f64, built from comparisons.
  llvm::SDValue combineFloatMinimumMaximum(llvm::SDNode *N,
                                           DAGCombinerInfo &DCI) const;
  /// fcanonicalize of a type the runtime routines compute.
  llvm::SDValue combineSoftFloatCanonicalize(llvm::SDNode *N,
                                             DAGCombinerInfo &DCI) const;
  llvm::SDValue combinePowerToInteger(llvm::SDNode *N,
                                      llvm::SelectionDAG &DAG) const;
  llvm::SDValue LowerUINT_TO_FP(llvm::SDValue Op,
                                llvm::SelectionDAG &DAG) const;
  /// Single-precision copy-sign: bit 31 of the magnitude set when the sign
  /// source is negative as an integer, cleared otherwise.
  llvm::SDValue LowerFCOPYSIGN(llvm::SDValue Op,
                               llvm::SelectionDAG &DAG) const;
  llvm::SDValue LowerSELECT(llvm::SDValue Op, llvm::SelectionDAG &DAG) const;
  llvm::SDValue LowerBRCOND(llvm::SDValue Op, llvm::SelectionDAG &DAG) const;
  llvm::SDValue LowerOR(llvm::SDValue Op, llvm::SelectionDAG &DAG) const;
  llvm::SDValue LowerVASTART(llvm::SDValue Op, llvm::SelectionDAG &DAG) const;
  llvm::SDValue LowerRETURNADDR(llvm::SDValue Op,
                                llvm::SelectionDAG &DAG) const;
  llvm::SDValue LowerFRAMEADDR(llvm::SDValue Op,
                               llvm::SelectionDAG &DAG) const;
  llvm::SDValue LowerBR_JT(llvm::SDValue Op, llvm::SelectionDAG &DAG) const;
  llvm::SDValue LowerINTRINSIC_VOID(llvm::SDValue Op,
                                   llvm::SelectionDAG &DAG) const;
  llvm::SDValue LowerINTRINSIC_W_CHAIN(llvm::SDValue Op,
                                       llvm::SelectionDAG &DAG) const;
  llvm::SDValue LowerINTRINSIC_WO_CHAIN(llvm::SDValue Op,
                                        llvm::SelectionDAG &DAG) const;
  llvm::SDValue LowerSetInterruptionPriorityLevel(
      llvm::SDValue Op, llvm::SelectionDAG &DAG) const;
  llvm::SDValue LowerGetInterruptPriorityLevel(llvm::SDValue Op,
                                               llvm::SelectionDAG &DAG) const;
  /// The signed maximum or minimum of the intrinsic \p Op whose arguments
  /// start at operand \p ArgBase.
  llvm::SDValue lowerMinMax(llvm::SDValue Op, llvm::SelectionDAG &DAG,
                            unsigned ArgBase) const;
  /// The intrinsics with a 64-bit result (the extended multiplies, the
  /// accumulator read, RMPA) yield their two words from 32-bit nodes; for
  /// any other intrinsic \p Results stays empty.
  void ReplaceIntrinsicResults(llvm::SDNode *N,
                               llvm::SmallVectorImpl<llvm::SDValue> &Results,
                               llvm::SelectionDAG &DAG) const;
  /// The exchange of the words at the two addresses of llvm.vekt.xchg.
  llvm::SDValue lowerExchange(llvm::SDValue Op, llvm::SelectionDAG &DAG) const;
  /// The accumulator write of llvm.vekt.set_acc with its 64-bit value split
  /// into the low and the high word.
  llvm::SDValue lowerSetAccumulator(llvm::SDValue Op,
                                    llvm::SelectionDAG &DAG) const;
  /// The 32 x 32 to 64-bit multiply of llvm.vekt.emul or llvm.vekt.emulu
  /// whose arguments start at operand \p ArgBase, through R4 and R5; the
  /// low and the high word go to \p Results, then the chain if \p N has
  /// one.
  void lowerExtendedMultiply(llvm::SDNode *N, unsigned ArgBase,
                             llvm::SmallVectorImpl<llvm::SDValue> &Results,
                             llvm::SelectionDAG &DAG) const;
  /// The RMPA node \p Opc of llvm.vekt.rmpab, rmpaw or rmpal with its
  /// registers set up; results the low and the high word of the sum, then
  /// the chain.
  llvm::SDValue LowerIntrinsicRMPAX(llvm::SDValue Op, llvm::SelectionDAG &DAG,
                                    unsigned Opc) const;

  llvm::MachineBasicBlock *
  EmitTOP_SYMBOL_BASED_ABSOLUTE_ADDRESS(llvm::MachineInstr &MI,
                                        llvm::MachineBasicBlock *BB) const;
  llvm::MachineBasicBlock *EmitSELECT(llvm::MachineInstr &MI,
                                      llvm::MachineBasicBlock *BB) const;
  llvm::MachineBasicBlock *EmitCMPDW(llvm::MachineInstr &MI,
                                     llvm::MachineBasicBlock *BB) const;
  llvm::MachineBasicBlock *EmitCHG_PMUSR(llvm::MachineInstr &MI,
                                         llvm::MachineBasicBlock *BB) const;
  llvm::MachineBasicBlock *EmitMVTAC(llvm::MachineInstr &MI,
                                     llvm::MachineBasicBlock *BB) const;
  llvm::MachineBasicBlock *EmitMVFAC(llvm::MachineInstr &MI,
                                     llvm::MachineBasicBlock *BB) const;
  llvm::MachineBasicBlock *EmitUTOF(llvm::MachineInstr &MI,
                                    llvm::MachineBasicBlock *BB) const;
  llvm::MachineBasicBlock *EmitFTOU(llvm::MachineInstr &MI,
                                    llvm::MachineBasicBlock *BB) const;
  llvm::MachineBasicBlock *
  EmitADJCALLSTACK_WITH_FLAGSDEF(llvm::MachineInstr &MI,
                                 llvm::MachineBasicBlock *BB) const;

  // String functions (VektISelLoweringString.cpp). The search nodes yield
  // the address one past the byte found, the remaining count and the flags.
  llvm::SDValue getSearchUntilByte(llvm::SDValue Op, llvm::SDValue Byte,
                                   llvm::SDValue Count, llvm::SDValue Flags,
                                   llvm::SelectionDAG &DAG) const;
  llvm::SDValue getSearchUntilZero(llvm::SDValue Op,
                                   llvm::SelectionDAG &DAG) const;
  llvm::SDValue getVektSearchUntilZero(llvm::SDValue Op,
                                       llvm::SelectionDAG &DAG) const;
  llvm::SDValue LowerIntrinsicSTRLEN(llvm::SDValue Op,
                                     llvm::SelectionDAG &DAG) const;
  llvm::SDValue LowerIntrinsicVektSTRLEN(llvm::SDValue Op,
                                         llvm::SelectionDAG &DAG) const;
  llvm::SDValue LowerIntrinsicVektMEMCHR(llvm::SDValue Op,
                                         llvm::SelectionDAG &DAG) const;
  llvm::SDValue LowerIntrinsicVektSTRCAT(llvm::SDValue Op,
                                         llvm::SelectionDAG &DAG) const;
  llvm::SDValue LowerIntrinsicSTRNCAT(llvm::SDValue Op,
                                      llvm::SelectionDAG &DAG) const;
  llvm::SDValue LowerIntrinsicMEMCHR(llvm::SDValue Op,
                                     llvm::SelectionDAG &DAG) const;
  llvm::SDValue LowerIntrinsicSTRCAT(llvm::SDValue Op,
                                     llvm::SelectionDAG &DAG) const;
  llvm::SDValue LowerIntrinsicSTRNCPY(llvm::SDValue Op,
                                      llvm::SelectionDAG &DAG) const;
  /// Clears the zero-count flag of STRNCMP_A, SMOVU_A or SMOVU_N when the
  /// count has a bit known to be one: the expansion skips its zero test.
  llvm::SDValue combineZeroCountFlag(llvm::SDNode *N,
                                     llvm::SelectionDAG &DAG) const;
  /// memcmp, a call of the C library's memcmp; a constant length 0 gives 0.
  llvm::SDValue LowerIntrinsicMEMCMP(llvm::SDValue Op,
                                     llvm::SelectionDAG &DAG) const;
  /// strcmp (\p Count all ones) and strncmp.
  llvm::SDValue LowerIntrinsicSTRXCMP(llvm::SDValue Op, llvm::SDValue Count,
                                      llvm::SelectionDAG &DAG) const;
  llvm::MachineBasicBlock *EmitMEMMOVE(llvm::MachineInstr &MI,
                                       llvm::MachineBasicBlock *BB) const;
  llvm::MachineBasicBlock *EmitSTRNCMP(llvm::MachineInstr &MI,
                                       llvm::MachineBasicBlock *BB) const;
  llvm::MachineBasicBlock *EmitSMOVU_N(llvm::MachineInstr &MI,
                                       llvm::MachineBasicBlock *BB) const;
  llvm::MachineBasicBlock *EmitSTRNCMP_A(llvm::MachineInstr &MI,
                                         llvm::MachineBasicBlock *BB) const;
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTISELLOWERING_H
