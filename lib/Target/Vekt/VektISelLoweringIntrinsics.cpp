//===- VektISelLoweringIntrinsics.cpp - Vekt intrinsic lowering -----------===//
//
// Lowering of the Vekt intrinsics that are more than one instruction or
// that map onto generic operations: the interrupt priority level, read and
// written through the processor status word where the MVTIPL instruction
// cannot be used, the signed minimum and maximum, the exchange of two memory
// words, the extended multiplies and RMPA with their fixed registers, and
// the 64-bit accumulator split into words; and the expansions of the change
// to user mode and of the accumulator moves. Every other intrinsic node is
// left to the instruction selector.
//
//===----------------------------------------------------------------------===//

#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektExpansionBlocks.h"
#include "VektISelLowering.h"
#include "VektSubtarget.h"
#include "velmor/CodeGen/SelectionDAG/SelectionDAGAdditions.h"
#include "velmor/IR/Intrinsics.h"
#include "velmor/IR/VelmorTargetIntrinsicInfo.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/MachineMemOperand.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/CodeGen/SelectionDAG.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Intrinsics.h"
#include "llvm/Support/KnownBits.h"

using namespace llvm;
using namespace velmor;

/// The catalogue identifier of the intrinsic node \p N, not_intrinsic for
/// LLVM's own intrinsics.
static velmor::Intrinsic::ID catalogueID(SDValue N, unsigned IDOperand) {
  auto *C = dyn_cast<ConstantSDNode>(N.getOperand(IDOperand));
  if (!C || C->getZExtValue() <= llvm::Intrinsic::num_intrinsics)
    return velmor::Intrinsic::not_intrinsic;
  uint64_t ID = C->getZExtValue() - llvm::Intrinsic::num_intrinsics;
  return ID < velmor::Intrinsic::num_intrinsics
             ? velmor::Intrinsic::ID(ID)
             : velmor::Intrinsic::not_intrinsic;
}

/// The DAG identifier operand of the catalogue intrinsic \p ID.
static SDValue intrinsicID(SelectionDAG &DAG, const SDLoc &DL,
                           velmor::Intrinsic::ID ID) {
  return DAG.getTargetConstant(llvm::Intrinsic::num_intrinsics + ID, DL,
                               MVT::i32);
}

/// \p Op unchanged, or no node when it still has a 64-bit operand that no
/// lowering here splits: the type legaliser then reports it.
static SDValue unchangedUnlessWide(SDValue Op) {
  for (const SDValue &Operand : Op->op_values())
    if (Operand.getValueType() == MVT::i64)
      return SDValue();
  return Op;
}

unsigned VektTargetLowering::ComputeNumSignBitsForTargetNode(
    SDValue Op, const APInt &DemandedElts, const SelectionDAG &DAG,
    unsigned Depth) const {
  if (Op.getOpcode() == ISD::INTRINSIC_W_CHAIN && Op.getResNo() == 0) {
    velmor::Intrinsic::ID ID = catalogueID(Op, 1);
    if (ID == velmor::Intrinsic::vekt_macw1 ||
        ID == velmor::Intrinsic::vekt_macw2)
      return 17;
  }
  switch (Op.getOpcode()) {
  case VektISD::SCCnd:
    // A condition set is 0 or 1.
    return 31;
  case VektISD::SELECT:
    return std::min(DAG.ComputeNumSignBits(Op.getOperand(0), Depth + 1),
                    DAG.ComputeNumSignBits(Op.getOperand(1), Depth + 1));
  default:
    return 1;
  }
}

void VektTargetLowering::computeKnownBitsForTargetNode(
    const SDValue Op, KnownBits &Known, const APInt &DemandedElts,
    const SelectionDAG &DAG, unsigned Depth) const {
  Known.resetAll();
  switch (Op.getOpcode()) {
  case VektISD::SCCnd:
    Known.Zero.setBitsFrom(1);
    return;
  case VektISD::SELECT:
    Known = KnownBits::commonBits(
        DAG.computeKnownBits(Op.getOperand(0), Depth + 1),
        DAG.computeKnownBits(Op.getOperand(1), Depth + 1));
    return;
  case VektISD::BMCnd: {
    // Bit n of the source is the one the instruction sets or clears.
    uint64_t Bit = cast<ConstantSDNode>(Op.getOperand(0))->getZExtValue();
    if (!isUInt<5>(Bit))
      VELMOR_INTERNAL_ERROR("Should be uimm5");
    Known = DAG.computeKnownBits(Op.getOperand(1), Depth + 1);
    if (Bit < Known.getBitWidth()) {
      Known.Zero.clearBit(Bit);
      Known.One.clearBit(Bit);
    }
    return;
  }
  default:
    return;
  }
}

// The string copy is expanded while the types are still the IR's: the
// expansion may load and store halfwords. The node does not know the IR
// pointers, so the expansion gets no alias information.
SDValue
VektTargetLowering::combineStrcpyIntrinsic(SDNode *N,
                                           DAGCombinerInfo &DCI) const {
  if (!DCI.isBeforeLegalize() ||
      catalogueID(SDValue(N, 0), 1) != velmor::Intrinsic::strcpy)
    return SDValue();
  return getStrcpy(DCI.DAG, N->getOperand(0), SDLoc(N), N->getOperand(2),
                   N->getOperand(3), nullptr, 0, nullptr, 0);
}

// A blocked value is hidden from the combines from the first on, under the
// wrapper that immediate bases use as well.
SDValue
VektTargetLowering::combineCombineBlockerIntrinsic(SDNode *N,
                                                   DAGCombinerInfo &DCI) const {
  // Declared without attributes, the intrinsic has a chain to pass on.
  bool HasChain = N->getOpcode() == ISD::INTRINSIC_W_CHAIN;
  switch (catalogueID(SDValue(N, 0), HasChain)) {
  case velmor::Intrinsic::velmor_combine_blocker_i8:
  case velmor::Intrinsic::velmor_combine_blocker_i16:
  case velmor::Intrinsic::velmor_combine_blocker_i32:
    break;
  default:
    return SDValue();
  }
  SDValue Blocked = getCombineBlocker(DCI.DAG, getImmediateWrapperOpcode(),
                                      N->getOperand(HasChain + 1));
  if (!HasChain)
    return Blocked;
  return DCI.CombineTo(N, Blocked, N->getOperand(0));
}

/// LLVM's node for the catalogue's minimum, maximum or absolute value
/// \p ID, or 0 when \p ID is none of them.
static unsigned getMinMaxAbsOpcode(velmor::Intrinsic::ID ID) {
  switch (ID) {
  case velmor::Intrinsic::velmor_abs_i8:
  case velmor::Intrinsic::velmor_abs_i16:
  case velmor::Intrinsic::velmor_abs_i32:
    return ISD::ABS;
  case velmor::Intrinsic::velmor_smax_i8:
  case velmor::Intrinsic::velmor_smax_i16:
  case velmor::Intrinsic::velmor_smax_i32:
    return ISD::SMAX;
  case velmor::Intrinsic::velmor_smin_i8:
  case velmor::Intrinsic::velmor_smin_i16:
  case velmor::Intrinsic::velmor_smin_i32:
    return ISD::SMIN;
  case velmor::Intrinsic::velmor_umax_i8:
  case velmor::Intrinsic::velmor_umax_i16:
  case velmor::Intrinsic::velmor_umax_i32:
    return ISD::UMAX;
  case velmor::Intrinsic::velmor_umin_i8:
  case velmor::Intrinsic::velmor_umin_i16:
  case velmor::Intrinsic::velmor_umin_i32:
    return ISD::UMIN;
  default:
    return 0;
  }
}

// The byte and word forms cannot stay intrinsics through type legalisation;
// as LLVM's own nodes they are extended by LLVM and selected as MAX, MIN and
// the absolute value like the longword forms.
SDValue
VektTargetLowering::combineMinMaxAbsIntrinsic(SDNode *N,
                                              DAGCombinerInfo &DCI) const {
  bool HasChain = N->getOpcode() == ISD::INTRINSIC_W_CHAIN;
  unsigned Opcode = getMinMaxAbsOpcode(catalogueID(SDValue(N, 0), HasChain));
  if (!Opcode)
    return SDValue();
  unsigned NumArgs = Opcode == ISD::ABS ? 1 : 2;
  if (N->getNumOperands() != HasChain + 1 + NumArgs)
    VELMOR_INTERNAL_ERROR("Illegal num operands");
  SmallVector<SDValue, 2> Args(N->op_begin() + HasChain + 1, N->op_end());
  SDValue Result =
      DCI.DAG.getNode(Opcode, SDLoc(N), N->getValueType(0), Args);
  if (!HasChain)
    return Result;
  return DCI.CombineTo(N, Result, N->getOperand(0));
}

/// The byte address of a call of the bit operation \p ID on a byte in
/// memory (\p Invert includes the bit inversion), or null.
static Value *bitOperationAddress(velmor::Intrinsic::ID ID,
                                  const CallInst &Call, bool Invert) {
  if (ID != velmor::Intrinsic::vekt_bset &&
      ID != velmor::Intrinsic::vekt_bclr &&
      !(Invert && ID == velmor::Intrinsic::vekt_bnot))
    return nullptr;
  if (Call.arg_size() != 2 || !Call.getArgOperand(0)->getType()->isPointerTy())
    return nullptr;
  return Call.getArgOperand(0);
}

bool VektTargetLowering::getTgtMemIntrinsicInfo(unsigned IntrinsicID,
                                                const CallInst &Call,
                                                Value *&Ptr, Type *&Ty) const {
  Value *Address = bitOperationAddress(velmor::Intrinsic::ID(IntrinsicID), Call,
                                       /*Invert=*/false);
  if (!Address)
    return false;
  Ptr = Address;
  Ty = Type::getInt8Ty(Call.getContext());
  return true;
}

// The node, and the instruction selected for it, name the byte that they
// read and write instead of counting as an access of unknown memory; the
// memory operand is also how the fixed-address base selection finds the
// address operand of a set or clear.
bool VektTargetLowering::getTgtMemIntrinsic(IntrinsicInfo &Info,
                                            const CallInst &Call,
                                            MachineFunction &MF,
                                            unsigned IID) const {
  Value *Address =
      bitOperationAddress(VelmorTargetIntrinsicInfo::fromTargetID(IID), Call,
                          /*Invert=*/true);
  if (!Address)
    return false;
  Info.opc = ISD::INTRINSIC_VOID;
  Info.memVT = MVT::i8;
  Info.ptrVal = Address;
  Info.offset = 0;
  Info.size = 1;
  Info.align = Align(1);
  Info.flags = MachineMemOperand::MOLoad | MachineMemOperand::MOStore;
  return true;
}

SDValue VektTargetLowering::LowerINTRINSIC_VOID(SDValue Op,
                                                SelectionDAG &DAG) const {
  switch (catalogueID(Op, 1)) {
  case velmor::Intrinsic::vekt_int_exception: {
    if (Op.getNumOperands() != 3)
      VELMOR_INTERNAL_ERROR("Illegal num operands");
    auto *C = dyn_cast<ConstantSDNode>(Op.getOperand(2));
    if (!C || C->getZExtValue() > 255)
      VelmorOutputErrorMessage("", 0, E44802, "", "");
    return Op;
  }
  case velmor::Intrinsic::vekt_set_ipl:
    return LowerSetInterruptionPriorityLevel(Op, DAG);
  case velmor::Intrinsic::strcat:
    return avoidsCrossBoundaryPrefetch() ? LowerIntrinsicVektSTRCAT(Op, DAG)
                                         : LowerIntrinsicSTRCAT(Op, DAG);
  case velmor::Intrinsic::strncat_i32:
    return LowerIntrinsicSTRNCAT(Op, DAG);
  case velmor::Intrinsic::strncpy_i32:
    return LowerIntrinsicSTRNCPY(Op, DAG);
  case velmor::Intrinsic::vekt_xchg:
    return lowerExchange(Op, DAG);
  case velmor::Intrinsic::vekt_set_acc:
    return lowerSetAccumulator(Op, DAG);
  default:
    return unchangedUnlessWide(Op);
  }
}

SDValue VektTargetLowering::LowerINTRINSIC_W_CHAIN(SDValue Op,
                                                   SelectionDAG &DAG) const {
  if (Op.getNumOperands() < 2)
    VELMOR_INTERNAL_ERROR("Invalid child # of SDNode!");
  switch (catalogueID(Op, 1)) {
  case velmor::Intrinsic::vekt_get_ipl:
    return LowerGetInterruptPriorityLevel(Op, DAG);
  case velmor::Intrinsic::strlen:
    return avoidsCrossBoundaryPrefetch() ? LowerIntrinsicVektSTRLEN(Op, DAG)
                                         : LowerIntrinsicSTRLEN(Op, DAG);
  case velmor::Intrinsic::vekt_strlen:
    return LowerIntrinsicVektSTRLEN(Op, DAG);
  case velmor::Intrinsic::memchr_i32:
    return avoidsCrossBoundaryPrefetch() ? LowerIntrinsicVektMEMCHR(Op, DAG)
                                         : LowerIntrinsicMEMCHR(Op, DAG);
  case velmor::Intrinsic::strcmp:
    return LowerIntrinsicSTRXCMP(
        Op, DAG.getConstant(0xFFFFFFFF, SDLoc(Op), MVT::i32), DAG);
  case velmor::Intrinsic::strncmp_i32:
    return LowerIntrinsicSTRXCMP(Op, Op.getOperand(4), DAG);
  case velmor::Intrinsic::memcmp_i32:
    return LowerIntrinsicMEMCMP(Op, DAG);
  case velmor::Intrinsic::vekt_max:
  case velmor::Intrinsic::vekt_min: {
    // Declared without being free of side effects: the chain passes through.
    SDValue MinMax = lowerMinMax(Op, DAG, 2);
    return DAG.getMergeValues({MinMax, Op.getOperand(0)}, SDLoc(Op));
  }
  default:
    return unchangedUnlessWide(Op);
  }
}

SDValue VektTargetLowering::LowerINTRINSIC_WO_CHAIN(SDValue Op,
                                                    SelectionDAG &DAG) const {
  if (Op.getNumOperands() < 1)
    VELMOR_INTERNAL_ERROR("Invalid child # of SDNode!");
  switch (catalogueID(Op, 0)) {
  case velmor::Intrinsic::vekt_max:
  case velmor::Intrinsic::vekt_min:
    return lowerMinMax(Op, DAG, 1);
  default:
    return unchangedUnlessWide(Op);
  }
}

void VektTargetLowering::ReplaceIntrinsicResults(
    SDNode *N, SmallVectorImpl<SDValue> &Results, SelectionDAG &DAG) const {
  bool HasChain = N->getOpcode() == ISD::INTRINSIC_W_CHAIN;
  if (!HasChain && N->getOpcode() != ISD::INTRINSIC_WO_CHAIN)
    return;
  SDValue Op(N, 0);
  SDLoc DL(N);
  switch (catalogueID(Op, HasChain)) {
  case velmor::Intrinsic::vekt_emul:
  case velmor::Intrinsic::vekt_emulu:
    lowerExtendedMultiply(N, HasChain ? 2 : 1, Results, DAG);
    return;
  case velmor::Intrinsic::vekt_get_acc: {
    if (!HasChain)
      return;
    SDValue Words = DAG.getNode(ISD::INTRINSIC_W_CHAIN, DL,
                                DAG.getVTList(MVT::i32, MVT::i32, MVT::Other),
                                N->getOperand(0), N->getOperand(1));
    Results.push_back(
        DAG.getNode(ISD::BUILD_PAIR, DL, MVT::i64, Words, Words.getValue(1)));
    Results.push_back(Words.getValue(2));
    return;
  }
  case velmor::Intrinsic::vekt_rmpab:
  case velmor::Intrinsic::vekt_rmpaw:
  case velmor::Intrinsic::vekt_rmpal: {
    if (!HasChain)
      return;
    velmor::Intrinsic::ID ID = catalogueID(Op, 1);
    unsigned Opc = ID == velmor::Intrinsic::vekt_rmpab   ? VektISD::RMPAB
                   : ID == velmor::Intrinsic::vekt_rmpaw ? VektISD::RMPAW
                                                         : VektISD::RMPAL;
    SDValue Sum = LowerIntrinsicRMPAX(Op, DAG, Opc);
    Results.push_back(
        DAG.getNode(ISD::BUILD_PAIR, DL, MVT::i64, Sum, Sum.getValue(1)));
    Results.push_back(Sum.getValue(2));
    return;
  }
  default:
    return;
  }
}

// EMUL and EMULU multiply R4 by their operand into R5:R4. A constant factor
// becomes the instruction's immediate.
void VektTargetLowering::lowerExtendedMultiply(
    SDNode *N, unsigned ArgBase, SmallVectorImpl<SDValue> &Results,
    SelectionDAG &DAG) const {
  if (N->getNumOperands() != ArgBase + 2)
    VELMOR_INTERNAL_ERROR("Illegal num operands");
  SDLoc DL(N);
  bool HasChain = ArgBase == 2;
  SDValue Chain = HasChain ? N->getOperand(0) : DAG.getEntryNode();
  SDValue A = N->getOperand(ArgBase), B = N->getOperand(ArgBase + 1);
  if (isa<ConstantSDNode>(A))
    std::swap(A, B);
  unsigned Opc =
      catalogueID(SDValue(N, 0), ArgBase - 1) == velmor::Intrinsic::vekt_emul
          ? VektISD::EMUL
          : VektISD::EMULU;
  SDValue InR4 = DAG.getCopyToReg(Chain, DL, Vekt::R4, A, SDValue());
  SDValue Mul = DAG.getNode(Opc, DL, DAG.getVTList(MVT::Other, MVT::Glue), InR4,
                            B, InR4.getValue(1));
  SDValue Hi = DAG.getCopyFromReg(Mul, DL, Vekt::R5, MVT::i32, Mul.getValue(1));
  SDValue Lo = DAG.getCopyFromReg(Hi.getValue(1), DL, Vekt::R4, MVT::i32,
                                  Hi.getValue(2));
  Results.push_back(DAG.getNode(ISD::BUILD_PAIR, DL, MVT::i64, Lo, Hi));
  if (HasChain)
    Results.push_back(Lo.getValue(1));
}

// RMPA adds the products of the elements of the arrays at R1 and R2, R3 of
// them, to the 96-bit sum in R6:R5:R4; the 64-bit initial value is
// sign-extended into R6.
SDValue VektTargetLowering::LowerIntrinsicRMPAX(SDValue Op, SelectionDAG &DAG,
                                                unsigned Opc) const {
  if (Op.getNumOperands() != 6)
    VELMOR_INTERNAL_ERROR("Illegal num operands");
  SDLoc DL(Op);
  SDValue Init = Op.getOperand(2);
  SDValue Lo = DAG.getNode(ISD::EXTRACT_ELEMENT, DL, MVT::i32, Init,
                           DAG.getIntPtrConstant(0, DL));
  SDValue Hi = DAG.getNode(ISD::EXTRACT_ELEMENT, DL, MVT::i32, Init,
                           DAG.getIntPtrConstant(1, DL));
  EVT ShiftTy = getShiftAmountTy(MVT::i32, DAG.getDataLayout());
  SDValue Top =
      DAG.getNode(ISD::SRA, DL, MVT::i32, Hi, DAG.getConstant(31, DL, ShiftTy));
  const std::pair<unsigned, SDValue> Setup[] = {{Vekt::R1, Op.getOperand(4)},
                                                {Vekt::R2, Op.getOperand(5)},
                                                {Vekt::R3, Op.getOperand(3)},
                                                {Vekt::R4, Lo},
                                                {Vekt::R5, Hi},
                                                {Vekt::R6, Top}};
  SDValue Chain = Op.getOperand(0), Glue;
  for (const auto &RegValue : Setup) {
    Chain = DAG.getCopyToReg(Chain, DL, RegValue.first, RegValue.second, Glue);
    Glue = Chain.getValue(1);
  }
  return DAG.getNode(Opc, DL, DAG.getVTList(MVT::i32, MVT::i32, MVT::Other),
                     Chain, Glue);
}

// The first word is read, swapped atomically with the second, and the old
// second word is stored in place of the first.
SDValue VektTargetLowering::lowerExchange(SDValue Op, SelectionDAG &DAG) const {
  if (Op.getNumOperands() != 4)
    VELMOR_INTERNAL_ERROR("Illegal num operands");
  SDLoc DL(Op);
  SDValue A = Op.getOperand(2), B = Op.getOperand(3);
  SDValue First =
      DAG.getLoad(MVT::i32, DL, Op.getOperand(0), A, MachinePointerInfo());
  MachineFunction &MF = DAG.getMachineFunction();
  MachineMemOperand *MMO = MF.getMachineMemOperand(
      MachinePointerInfo(),
      MachineMemOperand::MOLoad | MachineMemOperand::MOStore, 4, Align(4),
      AAMDNodes(), nullptr, SyncScope::System,
      AtomicOrdering::SequentiallyConsistent);
  SDValue Second = DAG.getAtomic(ISD::ATOMIC_SWAP, DL, MVT::i32,
                                 First.getValue(1), B, First, MMO);
  return DAG.getStore(Second.getValue(1), DL, Second, A, MachinePointerInfo());
}

// The selector takes the accumulator write with the value as two words.
SDValue VektTargetLowering::lowerSetAccumulator(SDValue Op,
                                                SelectionDAG &DAG) const {
  // Already split.
  if (Op.getNumOperands() == 4)
    return Op;
  if (Op.getNumOperands() != 3)
    VELMOR_INTERNAL_ERROR("Illegal num operands");
  SDValue Value = Op.getOperand(2);
  SDLoc DL(Op);
  SDValue Lo = DAG.getNode(ISD::EXTRACT_ELEMENT, DL, MVT::i32, Value,
                           DAG.getIntPtrConstant(0, DL));
  SDValue Hi = DAG.getNode(ISD::EXTRACT_ELEMENT, DL, MVT::i32, Value,
                           DAG.getIntPtrConstant(1, DL));
  return DAG.getNode(ISD::INTRINSIC_VOID, DL, MVT::Other, Op.getOperand(0),
                     Op.getOperand(1), Lo, Hi);
}

SDValue VektTargetLowering::lowerMinMax(SDValue Op, SelectionDAG &DAG,
                                        unsigned ArgBase) const {
  if (Op.getNumOperands() != ArgBase + 2)
    VELMOR_INTERNAL_ERROR("Illegal num operands");
  unsigned Opc = catalogueID(Op, ArgBase - 1) == velmor::Intrinsic::vekt_max
                     ? ISD::SMAX
                     : ISD::SMIN;
  return DAG.getNode(Opc, SDLoc(Op), MVT::i32, Op.getOperand(ArgBase),
                     Op.getOperand(ArgBase + 1));
}

// MVTIPL sets levels 0 to 15. A device with the vektq patch has only the
// levels 0 to 7, held in PSW bits 24 to 26, and a variable level is always
// written through the PSW: the level's low bits replace the PSW's IPL field.
SDValue
VektTargetLowering::LowerSetInterruptionPriorityLevel(SDValue Op,
                                                      SelectionDAG &DAG) const {
  if (Op.getNumOperands() != 3)
    VELMOR_INTERNAL_ERROR("Illegal num operands");
  bool Patched = Subtarget.getPatch() == VektSubtarget::PatchVektQ;
  SDValue Level = Op.getOperand(2);
  if (auto *C = dyn_cast<ConstantSDNode>(Level)) {
    if (C->getZExtValue() > (Patched ? 7u : 15u))
      VelmorOutputErrorMessage("", 0, E44802, "", "");
    if (!Patched)
      return Op;
  }

  SDLoc DL(Op);
  SDValue PSW = DAG.getNode(
      ISD::INTRINSIC_W_CHAIN, DL, DAG.getVTList(MVT::i32, MVT::Other),
      Op.getOperand(0), intrinsicID(DAG, DL, velmor::Intrinsic::vekt_get_psw));
  EVT ShiftTy = getShiftAmountTy(MVT::i32, DAG.getDataLayout());
  unsigned Left = Patched ? 29 : 28;
  SDValue Field = DAG.getNode(ISD::SRL, DL, MVT::i32,
                              DAG.getNode(ISD::SHL, DL, MVT::i32, Level,
                                          DAG.getConstant(Left, DL, ShiftTy)),
                              DAG.getConstant(Left - 24, DL, ShiftTy));
  SDValue Kept = DAG.getNode(
      ISD::AND, DL, MVT::i32, PSW,
      DAG.getConstant(Patched ? 0xf8ffffff : 0xf0ffffff, DL, MVT::i32));
  SDValue New = DAG.getNode(ISD::OR, DL, MVT::i32, Field, Kept);
  return DAG.getNode(ISD::INTRINSIC_VOID, DL, MVT::Other, PSW.getValue(1),
                     intrinsicID(DAG, DL, velmor::Intrinsic::vekt_set_psw),
                     New);
}

// The level is PSW bits 24 to 27 (24 to 26 with the vektq patch): the byte
// reversal brings them to the low byte.
SDValue
VektTargetLowering::LowerGetInterruptPriorityLevel(SDValue Op,
                                                   SelectionDAG &DAG) const {
  SDLoc DL(Op);
  bool Patched = Subtarget.getPatch() == VektSubtarget::PatchVektQ;
  SDValue PSW = DAG.getNode(
      ISD::INTRINSIC_W_CHAIN, DL, DAG.getVTList(MVT::i32, MVT::Other),
      Op.getOperand(0), intrinsicID(DAG, DL, velmor::Intrinsic::vekt_get_psw));
  SDValue Reversed =
      DAG.getNode(ISD::INTRINSIC_WO_CHAIN, DL, MVT::i32,
                  intrinsicID(DAG, DL, velmor::Intrinsic::vekt_revl), PSW);
  SDValue Level = DAG.getNode(ISD::AND, DL, MVT::i32, Reversed,
                              DAG.getConstant(Patched ? 7 : 15, DL, MVT::i32));
  return DAG.getMergeValues({Level, PSW.getValue(1)}, DL);
}

// The change to user mode: unless PSW's mode bit (bit 20) is already set,
// push PSW with the bit set and pop it into PSW, which switches the stack
// pointer, branching to the continuation.
MachineBasicBlock *
VektTargetLowering::EmitCHG_PMUSR(MachineInstr &MI,
                                  MachineBasicBlock *BB) const {
  const TargetInstrInfo &TII = *Subtarget.getInstrInfo();
  MachineFunction *MF = BB->getParent();
  MachineRegisterInfo &MRI = MF->getRegInfo();
  const DebugLoc &DL = MI.getDebugLoc();
  // The continuation takes the rest of the block and its successors.
  SmallVector<MachineBasicBlock *, 8> Blocks = createExpansionBlocks(MI, 1);
  MachineBasicBlock *Switch = Blocks[0], *Cont = Blocks[1];
  BB->addSuccessor(Cont);
  BB->addSuccessor(Switch);
  Switch->addSuccessor(Cont);

  Register PSW = MRI.createVirtualRegister(&Vekt::GPRegsRegClass);
  BuildMI(BB, DL, TII.get(Vekt::MVFC_PSW_R), PSW);
  BuildMI(BB, DL, TII.get(Vekt::BTST_I5_R)).addImm(20).addReg(PSW);
  BuildMI(BB, DL, TII.get(Vekt::BNE_Lbl)).addMBB(Cont);

  Register User = MRI.createVirtualRegister(&Vekt::GPRegsRegClass);
  BuildMI(Switch, DL, TII.get(Vekt::OR_S24_R), User)
      .addImm(0x100000)
      .addReg(PSW);
  BuildMI(Switch, DL, TII.get(Vekt::PUSH_L_R)).addReg(User);
  Register Scratch = MRI.createVirtualRegister(&Vekt::GPRegsRegClass);
  BuildMI(Switch, DL, TII.get(Vekt::POPC_PSW_with_PM_and_BRA_Lbl), Scratch)
      .addMBB(Cont);

  MI.eraseFromParent();
  return Cont;
}

// The accumulator is written as its low word, then its high word.
MachineBasicBlock *VektTargetLowering::EmitMVTAC(MachineInstr &MI,
                                                 MachineBasicBlock *BB) const {
  const TargetInstrInfo &TII = *Subtarget.getInstrInfo();
  const DebugLoc &DL = MI.getDebugLoc();
  BuildMI(*BB, MI, DL, TII.get(TargetOpcode::IMPLICIT_DEF), Vekt::A0);
  BuildMI(*BB, MI, DL, TII.get(Vekt::MVTACLO_R))
      .addReg(MI.getOperand(0).getReg());
  BuildMI(*BB, MI, DL, TII.get(Vekt::MVTACHI_R))
      .addReg(MI.getOperand(1).getReg());
  MI.eraseFromParent();
  return BB;
}

// The accumulator is read as its bits 63 to 32 and 47 to 16: the low word
// holds bits 31 to 16 in its upper half and zeros below.
MachineBasicBlock *VektTargetLowering::EmitMVFAC(MachineInstr &MI,
                                                 MachineBasicBlock *BB) const {
  const TargetInstrInfo &TII = *Subtarget.getInstrInfo();
  MachineRegisterInfo &MRI = BB->getParent()->getRegInfo();
  const DebugLoc &DL = MI.getDebugLoc();
  Register Middle = MRI.createVirtualRegister(&Vekt::GPRegsRegClass);
  BuildMI(*BB, MI, DL, TII.get(TargetOpcode::IMPLICIT_DEF), Vekt::A0);
  BuildMI(*BB, MI, DL, TII.get(Vekt::MVFACMI_R), Middle);
  BuildMI(*BB, MI, DL, TII.get(Vekt::SHLL_I5_R), MI.getOperand(0).getReg())
      .addImm(16)
      .addReg(Middle);
  BuildMI(*BB, MI, DL, TII.get(Vekt::MVFACHI_R), MI.getOperand(1).getReg());
  MI.eraseFromParent();
  return BB;
}
