//===- VektISelLoweringFloat.cpp - Vekt floating-point conversions --------===//
//
// Lowering of the floating-point conversions and comparisons that need more
// than one Vekt instruction: unsigned conversions between i32 and f32 on the
// first instruction-set version, and comparisons of floating-point values
// that live in integer registers and are compared by runtime routines.
//
//===----------------------------------------------------------------------===//

#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektExpansionBlocks.h"
#include "VektISelLowering.h"
#include "VektSubtarget.h"
#include "velmor/CodeGen/SelectionDAG/DAGCombinerChanges.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/CodeGen/SelectionDAG.h"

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

SDValue VektTargetLowering::PerformDAGCombine(SDNode *N,
                                              DAGCombinerInfo &DCI) const {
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
  if (N->getOpcode() == VektISD::DGETLO || N->getOpcode() == VektISD::DGETHI)
    return combineDoubleWord(N, DCI.DAG);
  if (N->getOpcode() == VektISD::STRNCMP_A ||
      N->getOpcode() == VektISD::SMOVU_A || N->getOpcode() == VektISD::SMOVU_N)
    return combineZeroCountFlag(N, DCI.DAG);
  return SDValue();
}

// Comparison of values that have no register class: the runtime routines
// only answer equal, not equal, greater, greater or equal and unordered, so
// the other conditions are rewritten to those with the operands swapped
// before the type legaliser picks the routine.
SDValue VektTargetLowering::combineSoftFloatSETCC(SDNode *N,
                                                  SelectionDAG &DAG) const {
  SDValue Op(N, 0);
  EVT FloatVT = N->getOperand(0).getValueType();
  if (!FloatVT.isFloatingPoint() || isTypeLegal(FloatVT))
    return SDValue();
  SDLoc DL(Op);
  SDValue L = Op.getOperand(0), R = Op.getOperand(1);
  ISD::CondCode CC = cast<CondCodeSDNode>(Op.getOperand(2))->get();
  switch (CC) {
  case ISD::SETOLT:
  case ISD::SETLT:
    CC = ISD::SETOGT;
    std::swap(L, R);
    break;
  case ISD::SETOLE:
  case ISD::SETLE:
    CC = ISD::SETOGE;
    std::swap(L, R);
    break;
  // Unordered or greater (or equal) of (a, b) is unordered or less (or
  // equal) of (b, a), which the softening computes as an inverted ordered
  // greater (or equal).
  case ISD::SETUGE:
    CC = ISD::SETULE;
    std::swap(L, R);
    break;
  case ISD::SETUGT:
    CC = ISD::SETULT;
    std::swap(L, R);
    break;
  case ISD::SETONE: {
    // Greater in either order. The two tests are added, not ored: an or of
    // the two compares would be folded back into this one.
    EVT CmpVT = Op.getValueType();
    auto Greater = [&](SDValue X, SDValue Y) {
      return DAG.getZExtOrTrunc(DAG.getSetCC(DL, CmpVT, X, Y, ISD::SETOGT),
                                DL, MVT::i32);
    };
    SDValue Sum = DAG.getNode(ISD::ADD, DL, MVT::i32, Greater(L, R),
                              Greater(R, L));
    return DAG.getZExtOrTrunc(Sum, DL, CmpVT);
  }
  default:
    return SDValue();
  }
  return DAG.getSetCC(DL, Op.getValueType(), L, R, CC);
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
