//===- VektISelLoweringBfloat16.cpp - Vekt bfloat16 conversions -----------===//
//
// Conversions between single precision and the 16-bit brain floating-point
// format. A bfloat16 pattern is the upper half of the single-precision
// pattern of the same value, so widening is a left shift by 16 bits.
// Narrowing rounds and is the runtime routine _COM_CONVfbf, which takes the
// single-precision value and returns the pattern in the low half of the
// result word.
//
// Both the conversion intrinsics and IR conversions of the bfloat type are
// rewritten before the types are legalised: the generic legaliser has
// neither a node nor a runtime routine for them.
//
//===----------------------------------------------------------------------===//

#include "VektISelLowering.h"
#include "velmor/IR/Intrinsics.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/SelectionDAG.h"
#include "llvm/IR/Type.h"

using namespace llvm;
using namespace velmor;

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
  std::pair<SDValue, SDValue> Call = LowerCallTo(CLI);
  return {DAG.getNode(ISD::TRUNCATE, DL, MVT::i16, Call.first), Call.second};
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
    SDValue Bits = DAG.getNode(ISD::BITCAST, DL, MVT::i16, Src);
    SDValue Single = getBfloat16ToFloat(DAG, DL, Bits);
    EVT VT = N->getValueType(0);
    return VT == MVT::f32 ? Single : DAG.getNode(ISD::FP_EXTEND, DL, VT, Single);
  }
  case ISD::FP_TO_SINT:
  case ISD::FP_TO_UINT: {
    // Widening is exact, so the integer is that of the single value.
    SDValue Src = N->getOperand(0);
    if (Src.getValueType() != MVT::bf16)
      return SDValue();
    SDValue Bits = DAG.getNode(ISD::BITCAST, DL, MVT::i16, Src);
    return DAG.getNode(N->getOpcode(), DL, N->getValueType(0),
                       getBfloat16ToFloat(DAG, DL, Bits));
  }
  case ISD::FP_ROUND: {
    // Only single precision has a routine; narrowing a double in two
    // rounding steps could round a tie the wrong way.
    SDValue Single = N->getOperand(0);
    if (N->getValueType(0) != MVT::bf16 || Single.getValueType() != MVT::f32)
      return SDValue();
    SDValue Bits = getFloatToBfloat16(DAG, DL, DAG.getEntryNode(), Single).first;
    return DAG.getNode(ISD::BITCAST, DL, MVT::bf16, Bits);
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
  SDValue Result = DAG.getZExtOrTrunc(Bits.first, DL, ResultVT);
  return HasChain ? DCI.CombineTo(N, Result, Bits.second) : Result;
}
