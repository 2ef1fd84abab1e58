//===- VektISelLoweringBfloat16.cpp - Vekt bfloat16 conversions -----------===//
//
// The 16-bit brain floating-point format on Vekt. A bfloat16 value lives in
// the low half of a general register; loads, stores, selects, constants and
// bit casts of it are the same operations on its 16-bit pattern, and the
// register changes its value type by a copy within the register class.
//
// A bfloat16 pattern is the upper half of the single-precision pattern of the
// same value, so widening is a left shift by 16 bits, and conversions to
// double or to an integer go through the exact single-precision value.
// Narrowing rounds and is the runtime routine _COM_CONVfbf, which takes the
// single-precision value and returns the pattern in the low half of the
// result word. No routine narrows a double or an integer directly: those go
// through single precision, corrected so that the second rounding gives the
// correctly rounded result.
//
// Arithmetic and comparisons are those of single precision: the operands are
// widened exactly and the result is rounded once. Single precision carries
// more than twice the bfloat16 precision plus two bits, so a sum,
// difference, product, quotient or square root rounded first to single
// precision and then to bfloat16 is the correctly rounded bfloat16 result.
// A fused multiply-add is computed in double precision and rounded to odd
// first. Negation and absolute value only flip or clear bit 15 of the
// pattern.
//
// Both the conversion intrinsics and IR conversions of the bfloat type are
// rewritten before the types are legalised: the generic legaliser has
// neither a node nor a runtime routine for them.
//
//===----------------------------------------------------------------------===//

#include "VektISelLowering.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "velmor/IR/Intrinsics.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/STLExtras.h"
#include "llvm/CodeGen/SelectionDAG.h"
#include "llvm/CodeGen/TargetOpcodes.h"
#include "llvm/IR/Type.h"

using namespace llvm;
using namespace velmor;

/// \p V, held in a general register, as a value of type \p VT: a copy
/// within the register class.
static SDValue copyAsType(SelectionDAG &DAG, const SDLoc &DL, EVT VT,
                          SDValue V) {
  // A value that was copied from the other type is that value.
  if (V.isMachineOpcode() &&
      V.getMachineOpcode() == TargetOpcode::COPY_TO_REGCLASS &&
      V.getOperand(0).getValueType() == VT)
    return V.getOperand(0);
  return SDValue(
      DAG.getMachineNode(
          TargetOpcode::COPY_TO_REGCLASS, DL, VT, V,
          DAG.getTargetConstant(velmor::Vekt::GPRegsRegClassID, DL, MVT::i32)),
      0);
}

/// The word whose low half is the pattern of the bfloat16 value \p V.
static SDValue getBfloat16Bits(SelectionDAG &DAG, const SDLoc &DL,
                               SDValue V) {
  return copyAsType(DAG, DL, MVT::i32, V);
}

/// The bfloat16 value whose pattern is the low half of \p Word.
static SDValue getBfloat16FromBits(SelectionDAG &DAG, const SDLoc &DL,
                                   SDValue Word) {
  return copyAsType(DAG, DL, MVT::bf16, Word);
}

/// The operations on bfloat16 values that are computed in single precision.
/// Those without a correctly rounded single-precision result (the library
/// functions) give the single-precision result rounded once; those whose
/// result is one of the operands or an integer lose nothing in the rounding.
static constexpr ISD::NodeType WidenedOperations[] = {
    ISD::FADD,   ISD::FSUB,       ISD::FMUL,    ISD::FDIV,   ISD::FREM,
    ISD::FSQRT,  ISD::FPOW,       ISD::FPOWI,   ISD::FSIN,   ISD::FCOS,
    ISD::FEXP,   ISD::FEXP2,      ISD::FLOG,    ISD::FLOG2,  ISD::FLOG10,
    ISD::FFLOOR, ISD::FCEIL,      ISD::FTRUNC,  ISD::FRINT,  ISD::FNEARBYINT,
    ISD::FROUND, ISD::FROUNDEVEN, ISD::FMINNUM, ISD::FMAXNUM,
    ISD::FMINIMUM, ISD::FMAXIMUM};

void VektTargetLowering::setBfloat16Actions() {
  addRegisterClass(MVT::bf16, &velmor::Vekt::GPRegsRegClass);
  for (unsigned Op : {ISD::LOAD, ISD::STORE, ISD::SELECT, ISD::ConstantFP})
    setOperationAction(Op, MVT::bf16, Custom);
  setOperationAction(ISD::SELECT_CC, MVT::bf16, Expand);
  // Comparisons are widened by the combine; a branch on one must not be
  // fused into a BR_CC of bfloat16 operands before that.
  setOperationAction(ISD::BR_CC, MVT::bf16, Expand);
  for (unsigned Op : {ISD::FNEG, ISD::FABS})
    setOperationAction(Op, MVT::bf16, Custom);
  for (ISD::NodeType Op : WidenedOperations)
    setTargetDAGCombine(Op);
  setTargetDAGCombine(ISD::FMA);
  // i16 is promoted, so a bit cast between i16 and bfloat16 reaches the
  // type legaliser as a custom node of its i16 side.
  setOperationAction(ISD::BITCAST, MVT::i16, Custom);
  setTargetDAGCombine(ISD::SINT_TO_FP);
  setTargetDAGCombine(ISD::UINT_TO_FP);
}

MVT VektTargetLowering::getRegisterTypeForCallingConv(LLVMContext &Context,
                                                      CallingConv::ID CC,
                                                      EVT VT) const {
  if (VT == MVT::bf16)
    return MVT::i32;
  return TargetLowering::getRegisterTypeForCallingConv(Context, CC, VT);
}

SDValue VektTargetLowering::LowerBfloat16Operation(SDValue Op,
                                                   SelectionDAG &DAG) const {
  SDLoc DL(Op);
  switch (Op.getOpcode()) {
  case ISD::LOAD: {
    auto *Load = cast<LoadSDNode>(Op);
    if (Load->getMemoryVT() != MVT::bf16 || !Load->isUnindexed())
      return SDValue();
    SDValue Word =
        DAG.getExtLoad(ISD::EXTLOAD, DL, MVT::i32, Load->getChain(),
                       Load->getBasePtr(), MVT::i16, Load->getMemOperand());
    return DAG.getMergeValues(
        {getBfloat16FromBits(DAG, DL, Word), Word.getValue(1)}, DL);
  }
  case ISD::STORE: {
    auto *Store = cast<StoreSDNode>(Op);
    if (Store->getMemoryVT() != MVT::bf16 || !Store->isUnindexed())
      return SDValue();
    return DAG.getTruncStore(
        Store->getChain(), DL, getBfloat16Bits(DAG, DL, Store->getValue()),
        Store->getBasePtr(), MVT::i16, Store->getMemOperand());
  }
  case ISD::SELECT:
    if (Op.getValueType() != MVT::bf16)
      return SDValue();
    return getBfloat16FromBits(
        DAG, DL,
        DAG.getSelect(DL, MVT::i32, Op.getOperand(0),
                      getBfloat16Bits(DAG, DL, Op.getOperand(1)),
                      getBfloat16Bits(DAG, DL, Op.getOperand(2))));
  case ISD::ConstantFP: {
    if (Op.getValueType() != MVT::bf16)
      return SDValue();
    APInt Bits = cast<ConstantFPSDNode>(Op)->getValueAPF().bitcastToAPInt();
    return getBfloat16FromBits(
        DAG, DL, DAG.getConstant(Bits.getZExtValue(), DL, MVT::i32));
  }
  case ISD::FNEG:
  case ISD::FABS: {
    if (Op.getValueType() != MVT::bf16)
      return SDValue();
    SDValue Word = getBfloat16Bits(DAG, DL, Op.getOperand(0));
    SDValue Result = Op.getOpcode() == ISD::FNEG
                         ? DAG.getNode(ISD::XOR, DL, MVT::i32, Word,
                                       DAG.getConstant(0x8000, DL, MVT::i32))
                         : DAG.getNode(ISD::AND, DL, MVT::i32, Word,
                                       DAG.getConstant(0x7FFF, DL, MVT::i32));
    return getBfloat16FromBits(DAG, DL, Result);
  }
  case ISD::BITCAST:
    if (Op.getValueType() != MVT::bf16 ||
        Op.getOperand(0).getValueType() != MVT::i16)
      return SDValue();
    return getBfloat16FromBits(
        DAG, DL, DAG.getNode(ISD::ANY_EXTEND, DL, MVT::i32, Op.getOperand(0)));
  default:
    return SDValue();
  }
}

void VektTargetLowering::ReplaceBfloat16Results(
    SDNode *N, SmallVectorImpl<SDValue> &Results, SelectionDAG &DAG) const {
  SDValue Src = N->getOperand(0);
  if (Src.getValueType() != MVT::bf16)
    return;
  SDLoc DL(N);
  Results.push_back(DAG.getNode(ISD::TRUNCATE, DL, MVT::i16,
                                getBfloat16Bits(DAG, DL, Src)));
}

// The product of two bfloat16 values is exact in double precision, and so is
// the rounding error of its sum with the addend (Knuth's two-sum). An
// inexact finite sum is then made odd by one unit of its last place towards
// that error: rounded to odd, with far more than the bfloat16 precision plus
// two bits, it rounds once more to the correctly rounded fused result.
static SDValue getBfloat16FusedMultiplyAdd(SelectionDAG &DAG, const SDLoc &DL,
                                           SDValue A, SDValue B, SDValue C) {
  auto Widen = [&](SDValue V) {
    return DAG.getNode(ISD::FP_EXTEND, DL, MVT::f64, V);
  };
  auto Double = [&](unsigned Opcode, SDValue X, SDValue Y) {
    return DAG.getNode(Opcode, DL, MVT::f64, X, Y);
  };
  SDValue Product = Double(ISD::FMUL, Widen(A), Widen(B));
  SDValue Addend = Widen(C);
  SDValue Sum = Double(ISD::FADD, Product, Addend);
  SDValue AddendPart = Double(ISD::FSUB, Sum, Product);
  SDValue ProductPart = Double(ISD::FSUB, Sum, AddendPart);
  SDValue Error = Double(ISD::FADD, Double(ISD::FSUB, Product, ProductPart),
                         Double(ISD::FSUB, Addend, AddendPart));

  SDValue SumBits = DAG.getNode(ISD::BITCAST, DL, MVT::i64, Sum);
  SDValue ErrorBits = DAG.getNode(ISD::BITCAST, DL, MVT::i64, Error);
  auto Constant = [&](uint64_t V) { return DAG.getConstant(V, DL, MVT::i64); };
  SDValue Zero = Constant(0);
  // A zero error of either sign leaves the sum as it is.
  SDValue Inexact = DAG.getSetCC(
      DL, MVT::i1, DAG.getNode(ISD::SHL, DL, MVT::i64, ErrorBits, Constant(1)),
      Zero, ISD::SETNE);
  SDValue Exponent = DAG.getNode(ISD::AND, DL, MVT::i64, SumBits,
                                 Constant(0x7FF0000000000000));
  SDValue Finite = DAG.getSetCC(DL, MVT::i1, Exponent,
                                Constant(0x7FF0000000000000), ISD::SETNE);
  SDValue Even = DAG.getSetCC(
      DL, MVT::i1, DAG.getNode(ISD::AND, DL, MVT::i64, SumBits, Constant(1)),
      Zero, ISD::SETEQ);
  SDValue Adjust =
      DAG.getNode(ISD::AND, DL, MVT::i1, Inexact,
                  DAG.getNode(ISD::AND, DL, MVT::i1, Finite, Even));
  // One unit towards a larger magnitude when the error has the sign of the
  // sum, towards a smaller one otherwise: 1 | (sign of their xor).
  SDValue Towards = DAG.getNode(
      ISD::OR, DL, MVT::i64,
      DAG.getNode(ISD::SRA, DL, MVT::i64,
                  DAG.getNode(ISD::XOR, DL, MVT::i64, ErrorBits, SumBits),
                  DAG.getConstant(63, DL, MVT::i32)),
      Constant(1));
  SDValue Odd = DAG.getNode(ISD::ADD, DL, MVT::i64, SumBits,
                            DAG.getSelect(DL, MVT::i64, Adjust, Towards, Zero));
  return DAG.getNode(ISD::FP_ROUND, DL, MVT::bf16,
                     DAG.getNode(ISD::BITCAST, DL, MVT::f64, Odd),
                     DAG.getIntPtrConstant(0, DL));
}

// Runs before the types are legalised: without the FPU the single-precision
// nodes made here still become runtime calls. The widening and the rounding
// are conversion nodes, rewritten in turn by combineBfloat16Conversion; a
// constant operand is widened at once.
SDValue
VektTargetLowering::combineBfloat16Arithmetic(SDNode *N,
                                              DAGCombinerInfo &DCI) const {
  if (!DCI.isBeforeLegalize())
    return SDValue();
  SelectionDAG &DAG = DCI.DAG;
  SDLoc DL(N);
  auto Widen = [&](SDValue V) {
    if (V.getValueType() != MVT::bf16)
      return V;
    return DAG.getNode(ISD::FP_EXTEND, DL, MVT::f32, V);
  };
  if (N->getOpcode() == ISD::SETCC) {
    if (N->getOperand(0).getValueType() != MVT::bf16)
      return SDValue();
    return DAG.getNode(ISD::SETCC, DL, N->getValueType(0),
                       Widen(N->getOperand(0)), Widen(N->getOperand(1)),
                       N->getOperand(2));
  }
  if (N->getOpcode() == ISD::FMA && N->getValueType(0) == MVT::bf16)
    return getBfloat16FusedMultiplyAdd(DAG, DL, N->getOperand(0),
                                       N->getOperand(1), N->getOperand(2));
  if (N->getValueType(0) != MVT::bf16 ||
      !is_contained(WidenedOperations, N->getOpcode()))
    return SDValue();
  SmallVector<SDValue, 2> Operands;
  for (SDValue Operand : N->op_values())
    Operands.push_back(Widen(Operand));
  SDValue Single =
      DAG.getNode(N->getOpcode(), DL, MVT::f32, Operands, N->getFlags());
  return DAG.getNode(ISD::FP_ROUND, DL, MVT::bf16, Single,
                     DAG.getIntPtrConstant(0, DL));
}

/// The catalogue identifier of the intrinsic node \p N, not_intrinsic for
/// any other node.
static velmor::Intrinsic::ID bfloat16IntrinsicID(const SDNode *N) {
  unsigned IDOperand;
  if (N->getOpcode() == ISD::INTRINSIC_WO_CHAIN)
    IDOperand = 0;
  else if (N->getOpcode() == ISD::INTRINSIC_W_CHAIN)
    IDOperand = 1;
  else
    return velmor::Intrinsic::not_intrinsic;
  auto *C = dyn_cast<ConstantSDNode>(N->getOperand(IDOperand));
  if (!C || C->getZExtValue() <= llvm::Intrinsic::num_intrinsics)
    return velmor::Intrinsic::not_intrinsic;
  uint64_t ID = C->getZExtValue() - llvm::Intrinsic::num_intrinsics;
  if (ID != velmor::Intrinsic::convert_from_bf16 &&
      ID != velmor::Intrinsic::convert_to_bf16)
    return velmor::Intrinsic::not_intrinsic;
  return velmor::Intrinsic::ID(ID);
}

SDValue VektTargetLowering::getBfloat16ToFloat(SelectionDAG &DAG,
                                               const SDLoc &DL,
                                               SDValue Bits) const {
  SDValue Word = DAG.getAnyExtOrTrunc(Bits, DL, MVT::i32);
  SDValue Shifted = DAG.getNode(ISD::SHL, DL, MVT::i32, Word,
                                DAG.getConstant(16, DL, MVT::i32));
  return DAG.getNode(ISD::BITCAST, DL, MVT::f32, Shifted);
}

std::pair<SDValue, SDValue>
VektTargetLowering::getFloatToBfloat16(SelectionDAG &DAG, const SDLoc &DL,
                                       SDValue Chain, SDValue Value) const {
  LLVMContext &Context = *DAG.getContext();
  ArgListTy Args;
  ArgListEntry Arg;
  Arg.Node = Value;
  Arg.Ty = Type::getFloatTy(Context);
  Args.push_back(Arg);
  CallLoweringInfo CLI(DAG);
  CLI.setDebugLoc(DL).setChain(Chain).setLibCallee(
      CallingConv::C, Type::getInt32Ty(Context),
      DAG.getExternalSymbol("_COM_CONVfbf", getPointerTy(DAG.getDataLayout())),
      std::move(Args));
  return LowerCallTo(CLI);
}

// The single-precision value y nearest to Src decides the bfloat16 rounding
// of Src except when y lies exactly halfway between two bfloat16 values (its
// low 16 bits are 0x8000): Src itself may lie on either side of that point,
// or on it. Then y moves by one unit of its last place towards Src, so that
// rounding y to nearest, ties to even, rounds Src correctly. A midpoint is
// exact in the source type, so converting it back compares exactly; any
// other y is replaced by zero before that conversion, which then cannot
// overflow.
SDValue VektTargetLowering::getFloatForBfloat16Rounding(SelectionDAG &DAG,
                                                        const SDLoc &DL,
                                                        unsigned Opcode,
                                                        SDValue Src) const {
  EVT SrcVT = Src.getValueType();
  SDValue Single =
      Opcode == ISD::FP_ROUND
          ? DAG.getNode(ISD::FP_ROUND, DL, MVT::f32, Src,
                        DAG.getIntPtrConstant(0, DL))
          : DAG.getNode(Opcode, DL, MVT::f32, Src);
  SDValue Word = DAG.getNode(ISD::BITCAST, DL, MVT::i32, Single);
  SDValue Zero = DAG.getConstant(0, DL, MVT::i32);
  // All ones at a midpoint, else zero. Masks rather than selects keep each
  // comparison to a single use.
  SDValue LowHalf = DAG.getNode(ISD::AND, DL, MVT::i32, Word,
                                DAG.getConstant(0xFFFF, DL, MVT::i32));
  SDValue Midpoint = DAG.getSetCC(DL, MVT::i32, LowHalf,
                                  DAG.getConstant(0x8000, DL, MVT::i32),
                                  ISD::SETEQ);
  SDValue MidpointMask = DAG.getNode(ISD::SUB, DL, MVT::i32, Zero, Midpoint);
  SDValue Probe = DAG.getNode(
      ISD::BITCAST, DL, MVT::f32,
      DAG.getNode(ISD::AND, DL, MVT::i32, Word, MidpointMask));
  SDValue Back;
  ISD::CondCode Greater;
  if (Opcode == ISD::FP_ROUND) {
    Back = DAG.getNode(ISD::FP_EXTEND, DL, SrcVT, Probe);
    Greater = ISD::SETOGT;
  } else {
    bool Signed = Opcode == ISD::SINT_TO_FP;
    Back = DAG.getNode(Signed ? ISD::FP_TO_SINT : ISD::FP_TO_UINT, DL, SrcVT,
                       Probe);
    Greater = Signed ? ISD::SETGT : ISD::SETUGT;
  }
  EVT CmpVT = getSetCCResultType(DAG.getDataLayout(), *DAG.getContext(), SrcVT);
  // Only "greater" is asked: it has a runtime routine for every type.
  SDValue Above = DAG.getSetCC(DL, CmpVT, Src, Back, Greater);
  SDValue Below = DAG.getSetCC(DL, CmpVT, Back, Src, Greater);
  // The pattern of a negative value grows with its magnitude: one unit
  // towards a larger magnitude is 1 | sign, where sign is 0 or -1.
  SDValue Larger = DAG.getNode(
      ISD::OR, DL, MVT::i32,
      DAG.getNode(ISD::SRA, DL, MVT::i32, Word,
                  DAG.getConstant(31, DL, MVT::i32)),
      DAG.getConstant(1, DL, MVT::i32));
  SDValue Smaller = DAG.getNode(ISD::SUB, DL, MVT::i32, Zero, Larger);
  SDValue Step = DAG.getSelect(
      DL, MVT::i32, Above, Larger,
      DAG.getSelect(DL, MVT::i32, Below, Smaller, Zero));
  SDValue Corrected =
      DAG.getNode(ISD::ADD, DL, MVT::i32, Word,
                  DAG.getNode(ISD::AND, DL, MVT::i32, Step, MidpointMask));
  return DAG.getNode(ISD::BITCAST, DL, MVT::f32, Corrected);
}

SDValue VektTargetLowering::combineBfloat16Conversion(
    SDNode *N, DAGCombinerInfo &DCI) const {
  SelectionDAG &DAG = DCI.DAG;
  SDLoc DL(N);
  switch (N->getOpcode()) {
  case ISD::FP_EXTEND: {
    SDValue Src = N->getOperand(0);
    if (Src.getValueType() != MVT::bf16)
      return SDValue();
    SDValue Single = getBfloat16ToFloat(DAG, DL, getBfloat16Bits(DAG, DL, Src));
    EVT VT = N->getValueType(0);
    return VT == MVT::f32 ? Single
                          : DAG.getNode(ISD::FP_EXTEND, DL, VT, Single);
  }
  case ISD::FP_TO_SINT:
  case ISD::FP_TO_UINT: {
    // Widening is exact, so the integer is that of the single value.
    SDValue Src = N->getOperand(0);
    if (Src.getValueType() != MVT::bf16)
      return SDValue();
    SDValue Single = getBfloat16ToFloat(DAG, DL, getBfloat16Bits(DAG, DL, Src));
    return DAG.getNode(N->getOpcode(), DL, N->getValueType(0), Single);
  }
  case ISD::SINT_TO_FP:
  case ISD::UINT_TO_FP: {
    SDValue Src = N->getOperand(0);
    if (N->getValueType(0) != MVT::bf16)
      return SDValue();
    // An integer of at most 24 bits is exact in single precision.
    SDValue Single =
        Src.getValueSizeInBits() <= 24
            ? DAG.getNode(N->getOpcode(), DL, MVT::f32, Src)
            : getFloatForBfloat16Rounding(DAG, DL, N->getOpcode(), Src);
    SDValue Word =
        getFloatToBfloat16(DAG, DL, DAG.getEntryNode(), Single).first;
    return getBfloat16FromBits(DAG, DL, Word);
  }
  case ISD::FP_ROUND: {
    SDValue Src = N->getOperand(0);
    if (N->getValueType(0) != MVT::bf16)
      return SDValue();
    SDValue Single;
    if (Src.getValueType() == MVT::f32)
      Single = Src;
    else if (Src.getValueType() == MVT::f64)
      Single = getFloatForBfloat16Rounding(DAG, DL, ISD::FP_ROUND, Src);
    else
      return SDValue();
    SDValue Word =
        getFloatToBfloat16(DAG, DL, DAG.getEntryNode(), Single).first;
    return getBfloat16FromBits(DAG, DL, Word);
  }
  default:
    break;
  }

  velmor::Intrinsic::ID ID = bfloat16IntrinsicID(N);
  if (ID == velmor::Intrinsic::not_intrinsic)
    return SDValue();
  // Declared without attributes, the intrinsic has a chain to pass on.
  bool HasChain = N->getOpcode() == ISD::INTRINSIC_W_CHAIN;
  SDValue Chain = HasChain ? N->getOperand(0) : DAG.getEntryNode();
  if (N->getNumOperands() != (HasChain ? 3u : 2u))
    VELMOR_INTERNAL_ERROR("Illegal num operands");
  SDValue Arg = N->getOperand(HasChain ? 2 : 1);
  // The pattern may be held in any integer of 16 to 32 bits; a declaration
  // of other types has no meaning here, and the type legaliser has nothing
  // to convert it with.
  EVT ArgVT = Arg.getValueType(), ResultVT = N->getValueType(0);
  bool FromBfloat16 = ID == velmor::Intrinsic::convert_from_bf16;
  EVT BitsVT = FromBfloat16 ? ArgVT : ResultVT;
  EVT FloatVT = FromBfloat16 ? ResultVT : ArgVT;
  if (FloatVT != MVT::f32 || !BitsVT.isScalarInteger() ||
      BitsVT.getSizeInBits() < 16 || BitsVT.getSizeInBits() > 32)
    VELMOR_INTERNAL_ERROR("Illegal bfloat16 conversion type");
  if (FromBfloat16) {
    SDValue Single = getBfloat16ToFloat(DAG, DL, Arg);
    return HasChain ? DCI.CombineTo(N, Single, Chain) : Single;
  }
  std::pair<SDValue, SDValue> Bits = getFloatToBfloat16(DAG, DL, Chain, Arg);
  SDValue Result = DAG.getZExtOrTrunc(
      DAG.getNode(ISD::TRUNCATE, DL, MVT::i16, Bits.first), DL, ResultVT);
  return HasChain ? DCI.CombineTo(N, Result, Bits.second) : Result;
}
