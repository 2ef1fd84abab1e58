//===- VektISelLoweringFloat.cpp - Vekt floating-point conversions --------===//
//
// Lowering of the floating-point conversions and comparisons that need more
// than one Vekt instruction: unsigned conversions between i32 and f32 on the
// first instruction-set version, single-precision copy-sign, and
// comparisons of floating-point values that live in integer registers and
// are compared by runtime routines.
//
//===----------------------------------------------------------------------===//

#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektExpansionBlocks.h"
#include "VektISelLowering.h"
#include "VektSubtarget.h"
#include "velmor/CodeGen/SelectionDAG/DAGCombinerChanges.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/CodeGen/SelectionDAG.h"
#include "llvm/CodeGen/TargetOpcodes.h"

using namespace llvm;
using namespace velmor;

// An unsigned i32 whose sign bit is known to be clear converts as a signed
// one, which is a single instruction. Any other conversion is kept for the
// selector (returning the node itself; an empty value would make the
// legaliser expand it generically).
SDValue VektTargetLowering::LowerUINT_TO_FP(SDValue Op,
                                            SelectionDAG &DAG) const {
  SDValue Src = Op.getOperand(0);
  if (Op.getValueType() == MVT::f32 && DAG.SignBitIsZero(Src))
    return DAG.getNode(ISD::SINT_TO_FP, SDLoc(Op), MVT::f32, Src);
  return Op;
}

/// The general register that holds the single-precision or bfloat16 value
/// \p V, as an i32 (a bfloat16 pattern is its low half), or back from it
/// when \p VT is the floating-point type.
static SDValue reinterpretWord(SelectionDAG &DAG, const SDLoc &DL, EVT VT,
                               SDValue V) {
  if (VT == MVT::bf16 || V.getValueType() == MVT::bf16)
    return SDValue(
        DAG.getMachineNode(TargetOpcode::COPY_TO_REGCLASS, DL, VT, V,
                           DAG.getTargetConstant(velmor::Vekt::GPRegsRegClassID,
                                                 DL, MVT::i32)),
        0);
  return DAG.getNode(ISD::BITCAST, DL, VT, V);
}

// The sign is read as an integer: compared with zero, its LT condition sets
// the sign bit of the magnitude and otherwise clears it. A sign source of
// another type (the combiner folds a rounding or widening of it into the
// copy-sign) is moved to the top of a word first: the high word of a
// double, the bfloat16 pattern shifted up by 16.
SDValue VektTargetLowering::LowerFCOPYSIGN(SDValue Op,
                                           SelectionDAG &DAG) const {
  EVT VT = Op.getValueType();
  if (VT != MVT::f32 && VT != MVT::bf16)
    VELMOR_INTERNAL_ERROR(" Not supported yet.");
  SDLoc DL(Op);
  SDValue Sign = Op.getOperand(1);
  unsigned SignBit = VT.getSizeInBits() - 1;
  SDValue Magnitude = reinterpretWord(DAG, DL, MVT::i32, Op.getOperand(0));
  // A constant sign (the absolute value is expanded into a copy-sign of
  // +0.0) only sets or clears the bit.
  if (auto *C = dyn_cast<ConstantFPSDNode>(Sign)) {
    uint32_t Mask = uint32_t(1) << SignBit;
    SDValue Result =
        C->isNegative()
            ? DAG.getNode(ISD::OR, DL, MVT::i32, Magnitude,
                          DAG.getConstant(Mask, DL, MVT::i32))
            : DAG.getNode(ISD::AND, DL, MVT::i32, Magnitude,
                          DAG.getConstant(~Mask, DL, MVT::i32));
    return reinterpretWord(DAG, DL, VT, Result);
  }
  EVT SignVT = Sign.getValueType();
  SDValue SignBits;
  if (SignVT == MVT::f32)
    SignBits = reinterpretWord(DAG, DL, MVT::i32, Sign);
  else if (SignVT == MVT::f64)
    SignBits = DAG.getNode(VektISD::DGETHI, DL, MVT::i32, Sign);
  else if (SignVT == MVT::bf16)
    SignBits = DAG.getNode(ISD::SHL, DL, MVT::i32,
                           reinterpretWord(DAG, DL, MVT::i32, Sign),
                           DAG.getConstant(16, DL, MVT::i32));
  else
    VELMOR_INTERNAL_ERROR(" Not supported yet.");
  SDValue Flags = DAG.getNode(VektISD::CMP, DL, MVT::i32, SignBits,
                              DAG.getConstant(0, DL, MVT::i32));
  SDValue Result =
      DAG.getNode(VektISD::BMCnd, DL, MVT::i32,
                  DAG.getTargetConstant(SignBit, DL, MVT::i32), Magnitude,
                  DAG.getTargetConstant(Vekt::COND_LT, DL, MVT::i32), Flags);
  return reinterpretWord(DAG, DL, VT, Result);
}

SDValue VektTargetLowering::PerformDAGCombine(SDNode *N,
                                              DAGCombinerInfo &DCI) const {
  if (SDValue Bfloat16 = combineBfloat16Arithmetic(N, DCI))
    return Bfloat16;
  if (N->getOpcode() == ISD::BRCOND)
    return combineConstantBranch(N, DCI);
  if (N->getOpcode() == ISD::SETCC)
    return combineSoftFloatSETCC(N, DCI.DAG);
  if (N->getOpcode() == ISD::INTRINSIC_VOID)
    return combineStrcpyIntrinsic(N, DCI);
  if (SDValue Conversion = combineBfloat16Conversion(N, DCI))
    return Conversion;
  if (N->getOpcode() == ISD::INTRINSIC_WO_CHAIN ||
      N->getOpcode() == ISD::INTRINSIC_W_CHAIN) {
    if (SDValue MinMax = combineMinMaxAbsIntrinsic(N, DCI))
      return MinMax;
    return combineCombineBlockerIntrinsic(N, DCI);
  }
  if (N->getOpcode() == ISD::FPOWI)
    return combinePowerToInteger(N, DCI.DAG);
  if (N->getOpcode() == ISD::FMINIMUM || N->getOpcode() == ISD::FMAXIMUM)
    return combineFloatMinimumMaximum(N, DCI);
  if (N->getOpcode() == ISD::FCANONICALIZE)
    return combineSoftFloatCanonicalize(N, DCI);
  if (N->getOpcode() == VektISD::DGETLO || N->getOpcode() == VektISD::DGETHI)
    return combineDoubleWord(N, DCI.DAG);
  if (N->getOpcode() == VektISD::STRNCMP_A ||
      N->getOpcode() == VektISD::SMOVU_A || N->getOpcode() == VektISD::SMOVU_N)
    return combineZeroCountFlag(N, DCI.DAG);
  return SDValue();
}

// IEEE minimum and maximum: NaN when either operand is NaN, otherwise the
// smaller (larger) operand, with -0 below +0. Vekt has no instruction or
// routine for them and LLVM expands neither, so they are built from
// comparisons and selects before type legalisation, which also serves the
// types without a register class.
SDValue
VektTargetLowering::combineFloatMinimumMaximum(SDNode *N,
                                               DAGCombinerInfo &DCI) const {
  EVT VT = N->getValueType(0);
  if (!DCI.isBeforeLegalize() || (VT != MVT::f32 && VT != MVT::f64))
    return SDValue();
  SelectionDAG &DAG = DCI.DAG;
  SDLoc DL(N);
  SDValue A = N->getOperand(0), B = N->getOperand(1);
  bool IsMinimum = N->getOpcode() == ISD::FMINIMUM;
  EVT IntVT = VT.changeTypeToInteger();
  EVT CCVT = getSetCCResultType(DAG.getDataLayout(), *DAG.getContext(), VT);
  SDValue Pick = DAG.getSelect(
      DL, VT,
      DAG.getSetCC(DL, CCVT, A, B, IsMinimum ? ISD::SETOLT : ISD::SETOGT), A,
      B);
  // Equal operands differ at most in the sign of a zero: the OR of the two
  // patterns is -0 if either is, the AND is +0 if either is.
  SDValue Bits = DAG.getNode(IsMinimum ? ISD::OR : ISD::AND, DL, IntVT,
                             DAG.getBitcast(IntVT, A), DAG.getBitcast(IntVT, B));
  Pick = DAG.getSelect(DL, VT, DAG.getSetCC(DL, CCVT, A, B, ISD::SETOEQ),
                       DAG.getBitcast(VT, Bits), Pick);
  SDValue NaN =
      DAG.getConstantFP(APFloat::getQNaN(DAG.EVTToAPFloatSemantics(VT)), DL, VT);
  return DAG.getSelect(DL, VT, DAG.getSetCC(DL, CCVT, A, B, ISD::SETUO), NaN,
                       Pick);
}

// The canonical form of a value computed by the runtime routines: they
// neither flush denormals nor keep signalling NaNs apart, so only a NaN
// changes, to the quiet NaN. LLVM's soft-float legaliser has no rule for the
// node, so it is replaced before type legalisation.
SDValue
VektTargetLowering::combineSoftFloatCanonicalize(SDNode *N,
                                                 DAGCombinerInfo &DCI) const {
  EVT VT = N->getValueType(0);
  if (!DCI.isBeforeLegalize() || isTypeLegal(VT) ||
      (VT != MVT::f32 && VT != MVT::f64))
    return SDValue();
  SelectionDAG &DAG = DCI.DAG;
  SDLoc DL(N);
  SDValue X = N->getOperand(0);
  EVT CCVT = getSetCCResultType(DAG.getDataLayout(), *DAG.getContext(), VT);
  SDValue NaN =
      DAG.getConstantFP(APFloat::getQNaN(DAG.EVTToAPFloatSemantics(VT)), DL, VT);
  return DAG.getSelect(DL, VT, DAG.getSetCC(DL, CCVT, X, X, ISD::SETUO), NaN,
                       X);
}

// Comparison of values that have no register class, by the runtime
// routines. Each answers one condition of (left, right), true when its result
// is not 0: ordered equal, unordered or not equal, ordered greater (or
// equal), unordered, and unordered or less (or equal). Ordered less (or
// equal) swaps the operands into ordered greater (or equal), which the type
// legaliser then calls; the unordered conditions and ordered-not-equal, which
// the legaliser would answer by inverted or paired calls of other routines,
// call their own routines here. The other conditions are the legaliser's.
SDValue VektTargetLowering::combineSoftFloatSETCC(SDNode *N,
                                                  SelectionDAG &DAG) const {
  SDValue Op(N, 0);
  EVT FloatVT = N->getOperand(0).getValueType();
  EVT ScalarVT = FloatVT.getScalarType();
  if ((ScalarVT != MVT::f32 && ScalarVT != MVT::f64) || isTypeLegal(ScalarVT) ||
      isTypeLegal(FloatVT))
    return SDValue();
  // A vector is compared element by element, each element by its routine.
  if (FloatVT.isVector())
    return DAG.UnrollVectorOp(N);
  SDLoc DL(Op);
  EVT CmpVT = Op.getValueType();
  SDValue L = Op.getOperand(0), R = Op.getOperand(1);
  ISD::CondCode CC = cast<CondCodeSDNode>(Op.getOperand(2))->get();
  bool IsSingle = FloatVT == MVT::f32;
  auto IsNotZero = [&](SDValue Answer) {
    return DAG.getSetCC(DL, CmpVT, Answer, DAG.getConstant(0, DL, MVT::i32),
                        ISD::SETNE);
  };
  auto Ask = [&](const char *Name) {
    return IsNotZero(
        callSoftFloatCompare(DAG, DL, DAG.getEntryNode(), Name, L, R).first);
  };
  switch (CC) {
  case ISD::SETOLT:
  case ISD::SETLT:
    return DAG.getSetCC(DL, CmpVT, R, L, ISD::SETOGT);
  case ISD::SETOLE:
  case ISD::SETLE:
    return DAG.getSetCC(DL, CmpVT, R, L, ISD::SETOGE);
  case ISD::SETUGT:
    std::swap(L, R);
    LLVM_FALLTHROUGH;
  case ISD::SETULT:
    return Ask(IsSingle ? "_COM_CMPLTf" : "_COM_CMPLTd");
  case ISD::SETUGE:
    std::swap(L, R);
    LLVM_FALLTHROUGH;
  case ISD::SETULE:
    return Ask(IsSingle ? "_COM_CMPLEf" : "_COM_CMPLEd");
  case ISD::SETONE: {
    // Ordered (the unordered test answers 0), and unordered or not equal.
    std::pair<SDValue, SDValue> Unordered = callSoftFloatCompare(
        DAG, DL, DAG.getEntryNode(),
        getLibcallName(IsSingle ? RTLIB::UO_F32 : RTLIB::UO_F64), L, R);
    std::pair<SDValue, SDValue> NotEqual = callSoftFloatCompare(
        DAG, DL, Unordered.second,
        getLibcallName(IsSingle ? RTLIB::UNE_F32 : RTLIB::UNE_F64), L, R);
    SDValue Ordered =
        DAG.getSetCC(DL, CmpVT, Unordered.first,
                     DAG.getConstant(0, DL, MVT::i32), ISD::SETEQ);
    return DAG.getNode(ISD::AND, DL, CmpVT, Ordered, IsNotZero(NotEqual.first));
  }
  default:
    return SDValue();
  }
}

// The operands are passed as the integers of their width, as the type
// legaliser passes them to the other runtime routines.
std::pair<SDValue, SDValue>
VektTargetLowering::callSoftFloatCompare(SelectionDAG &DAG, const SDLoc &DL,
                                         SDValue Chain, const char *Name,
                                         SDValue L, SDValue R) const {
  LLVMContext &Context = *DAG.getContext();
  EVT IntVT = L.getValueType().changeTypeToInteger();
  ArgListTy Args;
  for (SDValue V : {L, R}) {
    ArgListEntry Arg;
    Arg.Node = DAG.getBitcast(IntVT, V);
    Arg.Ty = IntVT.getTypeForEVT(Context);
    Args.push_back(Arg);
  }
  CallLoweringInfo CLI(DAG);
  CLI.setDebugLoc(DL).setChain(Chain).setLibCallee(
      getLibcallCallingConv(RTLIB::UO_F32), Type::getInt32Ty(Context),
      DAG.getExternalSymbol(Name, getPointerTy(DAG.getDataLayout())),
      std::move(Args));
  return LowerCallTo(CLI);
}

// Unsigned i32 to f32 without the native instruction: a value below 2^31
// converts directly; a larger one is halved, with its lowest bit folded back
// in so that rounding sees it, converted, and doubled.
MachineBasicBlock *VektTargetLowering::EmitUTOF(MachineInstr &MI,
                                                MachineBasicBlock *BB) const {
  const TargetInstrInfo &TII = *Subtarget.getInstrInfo();
  const DebugLoc &DL = MI.getDebugLoc();
  Register Dst = MI.getOperand(0).getReg();
  Register Src = MI.getOperand(1).getReg();
  MachineFunction *MF = BB->getParent();
  MachineRegisterInfo &MRI = MF->getRegInfo();
  SmallVector<MachineBasicBlock *, 8> Blocks = createExpansionBlocks(MI, 2);
  MachineBasicBlock *HighMBB = Blocks[0], *LowMBB = Blocks[1],
                    *JoinMBB = Blocks[2];

  const TargetRegisterClass *RC = &Vekt::GPRegsRegClass;
  Register Half = MRI.createVirtualRegister(RC);
  Register Odd = MRI.createVirtualRegister(RC);
  Register Folded = MRI.createVirtualRegister(RC);
  Register Converted = MRI.createVirtualRegister(RC);
  Register Doubled = MRI.createVirtualRegister(RC);
  Register Direct = MRI.createVirtualRegister(RC);

  BuildMI(BB, DL, TII.get(Vekt::BTST_I5_R)).addImm(31).addReg(Src);
  BuildMI(BB, DL, TII.get(Vekt::BEQ_Lbl)).addMBB(LowMBB);
  BB->addSuccessor(LowMBB);
  BB->addSuccessor(HighMBB);

  BuildMI(HighMBB, DL, TII.get(Vekt::SHLR_I5_R_R), Half).addImm(1).addReg(Src);
  BuildMI(HighMBB, DL, TII.get(Vekt::AND_U4_R), Odd).addImm(1).addReg(Src);
  BuildMI(HighMBB, DL, TII.get(Vekt::OR_R_R), Folded)
      .addReg(Half)
      .addReg(Odd);
  BuildMI(HighMBB, DL, TII.get(Vekt::ITOF_R_R), Converted).addReg(Folded);
  BuildMI(HighMBB, DL, TII.get(Vekt::FADD_R_R), Doubled)
      .addReg(Converted)
      .addReg(Converted);
  BuildMI(HighMBB, DL, TII.get(Vekt::BRA_Lbl)).addMBB(JoinMBB);
  HighMBB->addSuccessor(JoinMBB);

  BuildMI(LowMBB, DL, TII.get(Vekt::ITOF_R_R), Direct).addReg(Src);
  LowMBB->addSuccessor(JoinMBB);

  BuildMI(*JoinMBB, JoinMBB->begin(), DL, TII.get(TargetOpcode::PHI), Dst)
      .addReg(Doubled)
      .addMBB(HighMBB)
      .addReg(Direct)
      .addMBB(LowMBB);
  MI.eraseFromParent();
  return JoinMBB;
}

// f32 to unsigned i32 without the native instruction: a value of 2^31 or
// more is moved down by 2^32 so that its signed conversion has the bit
// pattern of the unsigned result.
MachineBasicBlock *VektTargetLowering::EmitFTOU(MachineInstr &MI,
                                                MachineBasicBlock *BB) const {
  // Single-precision bit patterns of 2^31 and -2^32.
  const int64_t TwoTo31 = 0x4F000000;
  const int64_t MinusTwoTo32 = 0xCF800000;
  const TargetInstrInfo &TII = *Subtarget.getInstrInfo();
  const DebugLoc &DL = MI.getDebugLoc();
  Register Dst = MI.getOperand(0).getReg();
  Register Src = MI.getOperand(1).getReg();
  MachineFunction *MF = BB->getParent();
  MachineRegisterInfo &MRI = MF->getRegInfo();
  SmallVector<MachineBasicBlock *, 8> Blocks = createExpansionBlocks(MI, 1);
  MachineBasicBlock *AdjustMBB = Blocks[0], *JoinMBB = Blocks[1];

  BuildMI(BB, DL, TII.get(Vekt::FCMP_I32_R)).addImm(TwoTo31).addReg(Src);
  BuildMI(BB, DL, TII.get(Vekt::BLT_Lbl)).addMBB(JoinMBB);
  BB->addSuccessor(JoinMBB);
  BB->addSuccessor(AdjustMBB);

  const TargetRegisterClass *RC = &Vekt::GPRegsRegClass;
  Register Adjusted = MRI.createVirtualRegister(RC);
  BuildMI(AdjustMBB, DL, TII.get(Vekt::FADD_I32_R), Adjusted)
      .addImm(MinusTwoTo32)
      .addReg(Src);
  AdjustMBB->addSuccessor(JoinMBB);

  Register Merged = MRI.createVirtualRegister(RC);
  MachineBasicBlock::iterator Front = JoinMBB->begin();
  BuildMI(*JoinMBB, Front, DL, TII.get(TargetOpcode::PHI), Merged)
      .addReg(Src)
      .addMBB(BB)
      .addReg(Adjusted)
      .addMBB(AdjustMBB);
  BuildMI(*JoinMBB, Front, DL, TII.get(Vekt::FTOI_R_R), Dst).addReg(Merged);
  MI.eraseFromParent();
  return JoinMBB;
}
