//===- VektISelLoweringIntrinsics.cpp - Vekt intrinsic lowering -----------===//
//
// Lowering of the Vekt intrinsics that are more than one instruction or
// that map onto generic operations: the interrupt priority level, read and
// written through the processor status word where the MVTIPL instruction
// cannot be used, and the signed minimum and maximum; and the expansion of
// the change to user mode. Every other intrinsic node is left to the
// instruction selector.
//
//===----------------------------------------------------------------------===//

#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektISelLowering.h"
#include "VektSubtarget.h"
#include "velmor/IR/Intrinsics.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/CodeGen/SelectionDAG.h"
#include "llvm/CodeGen/TargetInstrInfo.h"
#include "llvm/IR/Intrinsics.h"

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
  default:
    return Op;
  }
}

SDValue VektTargetLowering::LowerINTRINSIC_W_CHAIN(SDValue Op,
                                                   SelectionDAG &DAG) const {
  if (Op.getNumOperands() < 2)
    VELMOR_INTERNAL_ERROR("Invalid child # of SDNode!");
  switch (catalogueID(Op, 1)) {
  case velmor::Intrinsic::vekt_get_ipl:
    return LowerGetInterruptPriorityLevel(Op, DAG);
  case velmor::Intrinsic::vekt_max:
  case velmor::Intrinsic::vekt_min: {
    // Declared without being free of side effects: the chain passes through.
    SDValue MinMax = lowerMinMax(Op, DAG, 2);
    return DAG.getMergeValues({MinMax, Op.getOperand(0)}, SDLoc(Op));
  }
  default:
    return Op;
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
    return Op;
  }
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
  const BasicBlock *LLVMBB = BB->getBasicBlock();

  MachineBasicBlock *Switch = MF->CreateMachineBasicBlock(LLVMBB);
  MachineBasicBlock *Cont = MF->CreateMachineBasicBlock(LLVMBB);
  MachineFunction::iterator Pos = std::next(BB->getIterator());
  MF->insert(Pos, Switch);
  MF->insert(Pos, Cont);
  // The continuation takes the rest of the block and its successors.
  Cont->splice(Cont->begin(), BB, std::next(MI.getIterator()), BB->end());
  Cont->transferSuccessorsAndUpdatePHIs(BB);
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
  BuildMI(Switch, DL, TII.get(Vekt::POPC_PSW_with_PM_and_BRA_Lbl)).addMBB(Cont);

  MI.eraseFromParent();
  return Cont;
}
