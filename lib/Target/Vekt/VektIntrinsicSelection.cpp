//===- VektIntrinsicSelection.cpp - Selection of the Vekt intrinsics ------===//
//
// Selects the calls of the Vekt scalar intrinsics: the processor-control
// intrinsics without result, the bit operations on a byte in memory, the
// accumulator moves, the control-register reads and the chainless scalar
// operations; and the fixed-register nodes that the lowering makes of the
// extended multiplies, RMPA and the exchange. Each maps to one Vekt
// instruction; the rotates, the bit operations and the extended multiplies
// choose between immediate, register and address forms.
//
//===----------------------------------------------------------------------===//

#include "VektIntrinsicSelection.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektISelLowering.h"
#include "velmor/IR/Intrinsics.h"

#include "llvm/ADT/StringSwitch.h"
#include "llvm/CodeGen/SelectionDAG.h"
#include "llvm/IR/Intrinsics.h"
#include "llvm/Support/KnownBits.h"

using namespace llvm;

namespace velmor {

/// The catalogue name of the intrinsic that the DAG identifier \p DAGID
/// denotes, or an empty name for LLVM's own intrinsics.
static std::string catalogueName(uint64_t DAGID) {
  if (DAGID <= llvm::Intrinsic::num_intrinsics)
    return std::string();
  uint64_t ID = DAGID - llvm::Intrinsic::num_intrinsics;
  if (ID >= Intrinsic::num_intrinsics)
    return std::string();
  return Intrinsic::getName(Intrinsic::ID(ID));
}

/// The displacement of 8 (or 16) unsigned bits and the base register of
/// the byte address \p Addr when it is a register plus a constant.
static bool selectRegisterRelative(SelectionDAG &DAG, SDValue Addr,
                                   unsigned Bits, SDValue &Disp,
                                   SDValue &Base) {
  if (Addr.getOpcode() != ISD::ADD)
    return false;
  auto *C = dyn_cast<ConstantSDNode>(Addr.getOperand(1));
  if (!C)
    return false;
  uint32_t Offset = uint32_t(C->getZExtValue());
  if (!isUIntN(Bits, Offset))
    return false;
  Disp = DAG.getTargetConstant(Offset, SDLoc(Addr), MVT::i32);
  Base = Addr.getOperand(0);
  return true;
}

/// The forms of one bit operation on a byte in memory.
struct BitOperationForms {
  unsigned ImmMd8r, ImmMd16r, RegMd8r, RegMd16r, ImmMr, RegMr;
};

/// Set, clear or invert the bit (operand 3) of the byte at operand 2. A
/// constant bit number of 0 to 7 is an immediate; any other is a register.
/// The instruction takes over the memory operand of the byte.
static SDNode *selectBitOperation(SelectionDAG &DAG, SDNode *N,
                                  const BitOperationForms &Forms) {
  if (N->getNumOperands() != 4)
    return nullptr;
  SDLoc DL(N);
  SDValue Chain = N->getOperand(0);
  SDValue Addr = N->getOperand(2), Bit = N->getOperand(3);
  if (Addr.getValueType() != MVT::i32)
    return nullptr;
  // A target constant is never an immediate bit number.
  SDValue Imm;
  if (Bit.getOpcode() == ISD::Constant) {
    uint64_t Number = cast<ConstantSDNode>(Bit)->getZExtValue();
    if (Number <= 7)
      Imm = DAG.getTargetConstant(Number, DL, MVT::i32);
  }
  SDValue BitOp = Imm ? Imm : Bit;
  SDValue Disp, Base;
  MachineSDNode *MN;
  if (selectRegisterRelative(DAG, Addr, 8, Disp, Base))
    MN = DAG.getMachineNode(Imm ? Forms.ImmMd8r : Forms.RegMd8r, DL, MVT::Other,
                            {BitOp, Disp, Base, Chain});
  else if (selectRegisterRelative(DAG, Addr, 16, Disp, Base))
    MN = DAG.getMachineNode(Imm ? Forms.ImmMd16r : Forms.RegMd16r, DL,
                            MVT::Other, {BitOp, Disp, Base, Chain});
  else
    MN = DAG.getMachineNode(Imm ? Forms.ImmMr : Forms.RegMr, DL, MVT::Other,
                            {BitOp, Addr, Chain});
  if (auto *Mem = dyn_cast<MemSDNode>(N))
    DAG.setNodeMemRefs(MN, {Mem->getMemOperand()});
  return MN;
}

static SDNode *selectVoid(SelectionDAG &DAG, SDNode *N, StringRef Name) {
  SDLoc DL(N);
  SDValue Chain = N->getOperand(0);
  unsigned Opc = StringSwitch<unsigned>(Name)
                     .Case("llvm.vekt.brk", Vekt::BRK)
                     .Case("llvm.vekt.nop", Vekt::NOP)
                     .Case("llvm.vekt.wait", Vekt::WAIT)
                     .Case("llvm.vekt.clrpsw_i", Vekt::CLRPSW_I)
                     .Case("llvm.vekt.setpsw_i", Vekt::SETPSW_I)
                     .Case("llvm.vekt.chg_pmusr", Vekt::CHG_PMUSR)
                     .Default(0);
  if (Opc)
    return DAG.getMachineNode(Opc, DL, MVT::Other, Chain);

  static const BitOperationForms Set = {
      Vekt::BSET_I3_Md8rB, Vekt::BSET_I3_Md16rB, Vekt::BSET_R_Md8rB,
      Vekt::BSET_R_Md16rB, Vekt::BSET_I3_MrB,    Vekt::BSET_R_MrB};
  static const BitOperationForms Clear = {
      Vekt::BCLR_I3_Md8rB, Vekt::BCLR_I3_Md16rB, Vekt::BCLR_R_Md8rB,
      Vekt::BCLR_R_Md16rB, Vekt::BCLR_I3_MrB,    Vekt::BCLR_R_MrB};
  static const BitOperationForms Invert = {
      Vekt::BNOT_I3_Md8rB, Vekt::BNOT_I3_Md16rB, Vekt::BNOT_R_Md8rB,
      Vekt::BNOT_R_Md16rB, Vekt::BNOT_I3_MrB,    Vekt::BNOT_R_MrB};
  if (Name == "llvm.vekt.bset")
    return selectBitOperation(DAG, N, Set);
  if (Name == "llvm.vekt.bclr")
    return selectBitOperation(DAG, N, Clear);
  if (Name == "llvm.vekt.bnot")
    return selectBitOperation(DAG, N, Invert);

  // The whole accumulator from its low and high word.
  if (Name == "llvm.vekt.set_acc")
    return N->getNumOperands() == 4
               ? DAG.getMachineNode(Vekt::MVTAC_R_R, DL, MVT::Other,
                                    {N->getOperand(2), N->getOperand(3), Chain})
               : nullptr;

  if (N->getNumOperands() != 3)
    return nullptr;

  // A no-operation that carries the label named by a global.
  if (Name == "llvm.vekt.nop_with_label") {
    SDValue Label = N->getOperand(2);
    if (Label.getOpcode() != VektISD::WRAPPER ||
        Label.getOperand(0).getOpcode() != ISD::TargetGlobalAddress)
      return nullptr;
    return DAG.getMachineNode(Vekt::NOP_Lbl, DL, MVT::Other,
                              Label.getOperand(0), Chain);
  }
  SDValue Arg = N->getOperand(2);

  // Immediate forms: the argument must be a constant in range (the lowering
  // has reported any other).
  Opc = StringSwitch<unsigned>(Name)
            .Case("llvm.vekt.int_exception", Vekt::INT_I8)
            .Case("llvm.vekt.set_ipl", Vekt::MVTIPL_I4)
            .Default(0);
  if (Opc) {
    auto *C = dyn_cast<ConstantSDNode>(Arg);
    if (!C || C->getZExtValue() > (Opc == Vekt::INT_I8 ? 255u : 15u))
      return nullptr;
    SDValue Imm = DAG.getTargetConstant(C->getZExtValue(), DL, MVT::i32);
    return DAG.getMachineNode(Opc, DL, MVT::Other, Imm, Chain);
  }

  // Writes of control registers from a general register.
  Opc = StringSwitch<unsigned>(Name)
            .Case("llvm.vekt.set_psw", Vekt::MVTC_R_PSW)
            .Case("llvm.vekt.set_bpsw", Vekt::MVTC_R_BPSW)
            .Case("llvm.vekt.set_fpsw", Vekt::MVTC_R_FPSW)
            .Case("llvm.vekt.set_isp", Vekt::MVTC_R_ISP)
            .Case("llvm.vekt.set_usp", Vekt::MVTC_R_USP)
            .Case("llvm.vekt.set_intb", Vekt::MVTC_R_INTB)
            .Case("llvm.vekt.set_extb", Vekt::MVTC_R_EXTB)
            .Case("llvm.vekt.set_bpc", Vekt::MVTC_R_BPC)
            .Case("llvm.vekt.set_fintv", Vekt::MVTC_R_FINTV)
            .Case("llvm.vekt.set_dpsw", Vekt::MVTDC_R_DPSW)
            .Case("llvm.vekt.set_decnt", Vekt::MVTDC_R_DECNT)
            .Default(0);
  if (Opc && Arg.getValueType() == MVT::i32)
    return DAG.getMachineNode(Opc, DL, MVT::Other, Arg, Chain);
  return nullptr;
}

/// The reads of control registers.
static SDNode *selectRead(SelectionDAG &DAG, SDNode *N, StringRef Name) {
  // The accumulator as its low and high word.
  if (Name == "llvm.vekt.get_acc")
    return N->getNumValues() == 3
               ? DAG.getMachineNode(Vekt::MVFAC_R_R, SDLoc(N), MVT::i32,
                                    MVT::i32, MVT::Other, N->getOperand(0))
               : nullptr;
  unsigned Opc = StringSwitch<unsigned>(Name)
                     .Case("llvm.vekt.get_bpc", Vekt::MVFC_BPC_R)
                     .Case("llvm.vekt.get_bpsw", Vekt::MVFC_BPSW_R)
                     .Case("llvm.vekt.get_extb", Vekt::MVFC_EXTB_R)
                     .Case("llvm.vekt.get_fintv", Vekt::MVFC_FINTV_R)
                     .Case("llvm.vekt.get_fpsw", Vekt::MVFC_FPSW_R)
                     .Case("llvm.vekt.get_intb", Vekt::MVFC_INTB_R)
                     .Case("llvm.vekt.get_isp", Vekt::MVFC_ISP_R)
                     .Case("llvm.vekt.get_psw", Vekt::MVFC_PSW_R)
                     .Case("llvm.vekt.get_usp", Vekt::MVFC_USP_R)
                     .Case("llvm.vekt.get_decnt", Vekt::MVFDC_DECNT_R)
                     .Case("llvm.vekt.get_depc", Vekt::MVFDC_DEPC_R)
                     .Case("llvm.vekt.get_dpsw", Vekt::MVFDC_DPSW_R)
                     .Default(0);
  if (!Opc || N->getValueType(0) != MVT::i32)
    return nullptr;
  return DAG.getMachineNode(Opc, SDLoc(N), MVT::i32, MVT::Other,
                            N->getOperand(0));
}

/// The chainless scalar operations. A call that LLVM did not know to be free
/// of side effects carries a chain, which then passes through unchanged.
static SDNode *selectOperation(SelectionDAG &DAG, SDNode *N, StringRef Name,
                               unsigned ArgBase) {
  SDLoc DL(N);
  unsigned NumArgs = N->getNumOperands() - ArgBase;
  if (N->getValueType(0) != MVT::i32 || NumArgs < 1)
    return nullptr;
  SDValue A = N->getOperand(ArgBase);
  unsigned Opc = StringSwitch<unsigned>(Name)
                     .Case("llvm.abs", Vekt::ABS_R)
                     .Case("llvm.vekt.revl", Vekt::REVL_R_R)
                     .Case("llvm.vekt.revw", Vekt::REVW_R_R)
                     .Case("llvm.vekt.rolc", Vekt::ROLC_R)
                     .Case("llvm.vekt.rorc", Vekt::RORC_R)
                     .Default(0);
  if (Opc)
    return DAG.getMachineNode(Opc, DL, MVT::i32, A);

  bool Left = Name == "llvm.vekt.rotl";
  if ((!Left && Name != "llvm.vekt.rotr") || NumArgs != 2)
    return nullptr;
  // The rotate amount comes before the rotated value.
  SDValue B = N->getOperand(ArgBase + 1);
  auto *C = dyn_cast<ConstantSDNode>(B);
  if (C && C->getZExtValue() <= 31)
    return DAG.getMachineNode(
        Left ? Vekt::ROTL_I5_R : Vekt::ROTR_I5_R, DL, MVT::i32,
        DAG.getTargetConstant(C->getZExtValue(), DL, MVT::i32), A);
  return DAG.getMachineNode(Left ? Vekt::ROTL_R_R : Vekt::ROTR_R_R, DL,
                            MVT::i32, B, A);
}

bool selectVektIntrinsic(SelectionDAG &DAG, SDNode *N) {
  bool HasChain = N->getOperand(0).getValueType() == MVT::Other;
  auto *IDNode = dyn_cast<ConstantSDNode>(N->getOperand(HasChain));
  if (!IDNode)
    return false;
  std::string Name = catalogueName(IDNode->getZExtValue());
  if (Name.empty())
    return false;

  if (HasChain && N->getOpcode() == ISD::INTRINSIC_W_CHAIN) {
    unsigned MacOpc = StringSwitch<unsigned>(Name)
                          .Case("llvm.vekt.macl", Vekt::MACL_R_R_R_R_R_R_R_R)
                          .Case("llvm.vekt.macw1", Vekt::MACW1_R_R_R_R_R_R_R_R)
                          .Case("llvm.vekt.macw2", Vekt::MACW2_R_R_R_R_R_R_R_R)
                          .Default(0);
    if (MacOpc) {
      selectArrayMultiplyAccumulate(DAG, N, MacOpc);
      return true;
    }
  }

  SDNode *MN = nullptr;
  if (N->getOpcode() == ISD::INTRINSIC_VOID)
    MN = selectVoid(DAG, N, Name);
  else if (HasChain)
    MN = selectRead(DAG, N, Name);
  if (MN) {
    DAG.ReplaceAllUsesWith(N, MN);
    DAG.RemoveDeadNode(N);
    return true;
  }
  if (N->getOpcode() == ISD::INTRINSIC_VOID)
    return false;

  MN = selectOperation(DAG, N, Name, HasChain ? 2 : 1);
  if (!MN)
    return false;
  DAG.ReplaceAllUsesOfValueWith(SDValue(N, 0), SDValue(MN, 0));
  if (HasChain)
    DAG.ReplaceAllUsesOfValueWith(SDValue(N, 1), N->getOperand(0));
  DAG.RemoveDeadNode(N);
  return true;
}

void selectRepeatMultiplyAccumulate(SelectionDAG &DAG, SDNode *N) {
  unsigned Opc = N->getOpcode() == VektISD::RMPAB   ? Vekt::RMPA_B
                 : N->getOpcode() == VektISD::RMPAW ? Vekt::RMPA_W
                                                    : Vekt::RMPA_L;
  // The values of the node are the instruction's implicit definitions in
  // their order R1, R2, R3, R4, R5; the sum's words are R4 and R5.
  SDVTList VTs = DAG.getVTList(
      {MVT::i32, MVT::i32, MVT::i32, MVT::i32, MVT::i32, MVT::Other});
  MachineSDNode *MN = DAG.getMachineNode(Opc, SDLoc(N), VTs,
                                         {N->getOperand(0), N->getOperand(1)});
  SDValue From[] = {SDValue(N, 0), SDValue(N, 1), SDValue(N, 2)};
  SDValue To[] = {SDValue(MN, 3), SDValue(MN, 4), SDValue(MN, 5)};
  DAG.ReplaceAllUsesOfValuesWith(From, To, 3);
  DAG.RemoveDeadNode(N);
}

void selectArrayMultiplyAccumulate(SelectionDAG &DAG, SDNode *N,
                                   unsigned Opcode) {
  SDLoc DL(N);
  // Operands: chain, identifier, first address, second address, count.
  SDValue Count = N->getOperand(4);
  KnownBits Known = DAG.computeKnownBits(Count);
  int64_t Parity = Known.Zero[0] ? 0 : Known.One[0] ? 1 : -1;
  // The result and the four scratch registers that the expansion uses.
  SDVTList VTs = DAG.getVTList(
      {MVT::i32, MVT::i32, MVT::i32, MVT::i32, MVT::i32, MVT::Other});
  MachineSDNode *MN = DAG.getMachineNode(
      Opcode, DL, VTs,
      {N->getOperand(2), N->getOperand(3), Count,
       DAG.getTargetConstant(Parity, DL, MVT::i32), N->getOperand(0)});
  SDValue From[] = {SDValue(N, 0), SDValue(N, 1)};
  SDValue To[] = {SDValue(MN, 0), SDValue(MN, 5)};
  DAG.ReplaceAllUsesOfValuesWith(From, To, 2);
  DAG.RemoveDeadNode(N);
}

bool selectAtomicSwap(SelectionDAG &DAG, SDNode *N) {
  auto *Swap = cast<AtomicSDNode>(N);
  if (Swap->getMemoryVT() != MVT::i32)
    return false;
  MachineSDNode *MN = DAG.getMachineNode(
      Vekt::XCHG_MrL_R, SDLoc(N), MVT::i32, MVT::Other,
      {Swap->getBasePtr(), Swap->getVal(), Swap->getChain()});
  DAG.setNodeMemRefs(MN, {Swap->getMemOperand()});
  DAG.ReplaceAllUsesWith(N, MN);
  DAG.RemoveDeadNode(N);
  return true;
}

} // namespace velmor
