//===- VektSelectionDAGInfo.cpp - Vekt block-memory lowering --------------===//

#include "VektSelectionDAGInfo.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektISelLowering.h"
#include "VektSectionInfo.h"
#include "velmor/CodeGen/SelectionDAG/MemoryIntrinsicLength.h"

#include "llvm/CodeGen/SelectionDAG.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/GlobalVariable.h"

using namespace llvm;
using namespace velmor;

/// Copies \p First, \p Second and \p Third (those present) into R1, R2 and
/// R3 in this order as one glued chain; returns the chain and sets \p Glue.
static SDValue copyToStringRegisters(SelectionDAG &DAG, const SDLoc &DL,
                                     SDValue Chain, SDValue First,
                                     SDValue Second, SDValue Third,
                                     SDValue &Glue) {
  Glue = SDValue();
  const std::pair<unsigned, SDValue> Copies[] = {{velmor::Vekt::R1, First},
                                                 {velmor::Vekt::R2, Second},
                                                 {velmor::Vekt::R3, Third}};
  for (const auto &Copy : Copies) {
    if (!Copy.second.getNode())
      continue;
    Chain = DAG.getCopyToReg(Chain, DL, Copy.first, Copy.second, Glue);
    Glue = Chain.getValue(1);
  }
  return Chain;
}

SDValue VektSelectionDAGInfo::EmitTargetCodeForMemcpy(
    SelectionDAG &DAG, const SDLoc &DL, SDValue Chain, SDValue Dst, SDValue Src,
    SDValue Size, Align, bool, bool, MachinePointerInfo,
    MachinePointerInfo) const {
  Size = legalizeToPointerAccessibleLength(DAG, Size);
  SDValue Glue;
  Chain = copyToStringRegisters(DAG, DL, Chain, Dst, Src, Size, Glue);
  return DAG.getNode(VektISD::SMOVF, DL, MVT::Other, Chain, Glue);
}

SDValue VektSelectionDAGInfo::EmitTargetCodeForMemset(
    SelectionDAG &DAG, const SDLoc &DL, SDValue Chain, SDValue Dst,
    SDValue Value, SDValue Size, Align, bool, MachinePointerInfo) const {
  SDValue Byte = DAG.getAnyExtOrTrunc(Value, SDLoc(Value), MVT::i32);
  Size = legalizeToPointerAccessibleLength(DAG, Size);
  SDValue Glue;
  Chain = copyToStringRegisters(DAG, DL, Chain, Dst, Byte, Size, Glue);
  return DAG.getNode(VektISD::SSTR_B, DL, MVT::Other, Chain, Glue);
}

SDValue VektSelectionDAGInfo::EmitTargetCodeForMemmove(
    SelectionDAG &DAG, const SDLoc &DL, SDValue Chain, SDValue Dst, SDValue Src,
    SDValue Size, Align, bool, MachinePointerInfo, MachinePointerInfo) const {
  Size = legalizeToPointerAccessibleLength(DAG, Size);
  SDValue Flags = DAG.getNode(VektISD::CMP, DL, MVT::i32, Dst, Src);
  return DAG.getNode(VektISD::MEMMOVE, DL, MVT::Other, Chain, Dst, Src, Size,
                     Flags);
}

/// The string that \p Src addresses up to its terminating zero, when \p Src
/// is a global of the literal section holding a constant string; otherwise
/// false.
static bool getLiteralString(SDValue Src, std::string &Str) {
  auto *GA = dyn_cast<GlobalAddressSDNode>(Src);
  if (!GA || GA->getOffset() < 0)
    return false;
  auto *GV = dyn_cast<GlobalVariable>(GA->getGlobal());
  if (!GV || !GV->isConstant() || !GV->hasDefinitiveInitializer() ||
      !VektSectionInfo(false).isLiteralSymbol(*GV))
    return false;
  const Constant *Init = GV->getInitializer();
  uint64_t Offset = GA->getOffset();
  // An all-zero byte array (the empty string) has no data of its own.
  if (isa<ConstantAggregateZero>(Init)) {
    auto *ATy = dyn_cast<ArrayType>(Init->getType());
    if (!ATy || !ATy->getElementType()->isIntegerTy(8) ||
        Offset >= ATy->getNumElements())
      return false;
    Str.clear();
    return true;
  }
  auto *Data = dyn_cast<ConstantDataSequential>(Init);
  if (!Data || !Data->isString())
    return false;
  StringRef Bytes = Data->getAsString();
  if (Offset >= Bytes.size())
    return false;
  Bytes = Bytes.drop_front(Offset);
  size_t End = Bytes.find('\0');
  // Without a terminator inside the object the copy would run beyond it.
  if (End == StringRef::npos)
    return false;
  Str = Bytes.take_front(End).str();
  return true;
}

std::pair<SDValue, SDValue> VektSelectionDAGInfo::EmitTargetCodeForStrcpy(
    SelectionDAG &DAG, const SDLoc &DL, SDValue Chain, SDValue Dst, SDValue Src,
    MachinePointerInfo DstPtrInfo, MachinePointerInfo SrcPtrInfo,
    bool IsStpcpy) const {
  if (IsStpcpy)
    return {SDValue(), SDValue()};
  std::string Str;
  uint64_t Count = 0xFFFFFFFF;
  if (getLiteralString(Src, Str)) {
    Count = Str.size() + 1;
  } else if (VektTargetLowering::avoidsCrossBoundaryPrefetch()) {
    SDValue Glue;
    Chain = copyToStringRegisters(DAG, DL, Chain, Dst, Src, SDValue(), Glue);
    return {Dst, DAG.getNode(VektISD::SMOVU_0, DL, MVT::Other, Chain, Glue)};
  }
  if (Count == 1 || Count == 2 || Count == 4) {
    MVT VT = Count == 1 ? MVT::i8 : Count == 2 ? MVT::i16 : MVT::i32;
    SDValue Load = DAG.getLoad(VT, DL, Chain, Src, SrcPtrInfo, Align(1));
    SDValue Store =
        DAG.getStore(Load.getValue(1), DL, Load, Dst, DstPtrInfo, Align(1));
    return {Dst, Store};
  }
  SDValue Glue;
  Chain = copyToStringRegisters(DAG, DL, Chain, Dst, Src,
                                DAG.getConstant(Count, DL, MVT::i32), Glue);
  return {Dst, DAG.getNode(VektISD::SMOVU, DL, MVT::Other, Chain, Glue)};
}
