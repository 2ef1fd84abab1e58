//===- VektISelLoweringDouble.cpp - Vekt 64-bit FPU and pair lowering -----===//
//
// Lowering for the double-precision unit (-vekt-use-64bit-fpu): compares of
// doubles, bit casts between f64 and i64 and the words of a double; and the
// expansion of the 64-bit integer compare on register pairs.
//
//===----------------------------------------------------------------------===//

#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektISelLowering.h"
#include "VektSubtarget.h"
#include "velmor/Quorvane/ImmediateRange.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/CodeGen/SelectionDAG.h"

using namespace llvm;
using namespace velmor;

// Each comparison of doubles is one or two compares whose result MVFDR moves
// into the flags: EQ reads that the compare held, NE that it did not.
SDValue VektTargetLowering::LowerSETCC64(SDValue Op, SelectionDAG &DAG) const {
  SDLoc DL(Op);
  SDValue L = Op.getOperand(0), R = Op.getOperand(1);
  ISD::CondCode CC = cast<CondCodeSDNode>(Op.getOperand(2))->get();
  auto CCConst = [&](Vekt::CondCode K) {
    return DAG.getTargetConstant(K, DL, MVT::i32);
  };
  auto Compare = [&](unsigned Opc, SDValue A, SDValue B) {
    return DAG.getNode(VektISD::MVFDR, DL, MVT::i32,
                       DAG.getNode(Opc, DL, MVT::i32, A, B));
  };
  unsigned Opc;
  bool Swap = false, Holds = true;
  switch (CC) {
  case ISD::SETOEQ: case ISD::SETEQ: Opc = VektISD::DCMPEQ; break;
  case ISD::SETOGT: case ISD::SETGT: Opc = VektISD::DCMPLT; Swap = true; break;
  case ISD::SETOGE: Opc = VektISD::DCMPLE; Swap = true; break;
  case ISD::SETOLT: case ISD::SETLT: Opc = VektISD::DCMPLT; break;
  case ISD::SETOLE: Opc = VektISD::DCMPLE; break;
  case ISD::SETO: Opc = VektISD::DCMPUN; Holds = false; break;
  case ISD::SETUO: Opc = VektISD::DCMPUN; break;
  case ISD::SETUGT: Opc = VektISD::DCMPLE; Holds = false; break;
  case ISD::SETUGE: case ISD::SETGE:
    Opc = VektISD::DCMPLT; Holds = false; break;
  case ISD::SETULT: Opc = VektISD::DCMPLE; Swap = true; Holds = false; break;
  case ISD::SETULE: case ISD::SETLE:
    Opc = VektISD::DCMPLT; Swap = true; Holds = false; break;
  case ISD::SETUNE: case ISD::SETNE:
    Opc = VektISD::DCMPEQ; Holds = false; break;
  case ISD::SETONE:
  case ISD::SETUEQ: {
    // Equal gives 0 (not equal and ordered) or 1 (equal or unordered);
    // otherwise the order test decides.
    bool Ordered = CC == ISD::SETONE;
    SDValue OrderTest = DAG.getNode(
        VektISD::SCCnd, DL, MVT::i32,
        CCConst(Ordered ? Vekt::COND_NE : Vekt::COND_EQ),
        Compare(VektISD::DCMPUN, L, R));
    return DAG.getNode(VektISD::SELECT, DL, MVT::i32,
                       DAG.getConstant(Ordered ? 0 : 1, DL, MVT::i32),
                       OrderTest, CCConst(Vekt::COND_EQ),
                       Compare(VektISD::DCMPEQ, L, R));
  }
  default:
    VELMOR_INTERNAL_ERROR("Illegal floating point SetCC!");
  }
  if (Swap)
    std::swap(L, R);
  return DAG.getNode(VektISD::SCCnd, DL, MVT::i32,
                     CCConst(Holds ? Vekt::COND_EQ : Vekt::COND_NE),
                     Compare(Opc, L, R));
}

// f64 from i64: a double from the two words, a zero low word made explicit
// so that the high word alone loads the register. Casts between i64 and
// other types (vectors the legaliser splits) keep the generic expansion.
SDValue VektTargetLowering::LowerBIT_CONVERT(SDValue Op,
                                             SelectionDAG &DAG) const {
  SDLoc DL(Op);
  SDValue Src = Op.getOperand(0);
  if (Op.getValueType() != MVT::f64 || Src.getValueType() != MVT::i64)
    return SDValue();
  SDValue Lo, Hi;
  if (Src.getOpcode() == ISD::BUILD_PAIR) {
    Lo = Src.getOperand(0);
    Hi = Src.getOperand(1);
  } else {
    Lo = DAG.getNode(ISD::EXTRACT_ELEMENT, DL, MVT::i32, Src,
                     DAG.getIntPtrConstant(0, DL));
    Hi = DAG.getNode(ISD::EXTRACT_ELEMENT, DL, MVT::i32, Src,
                     DAG.getIntPtrConstant(1, DL));
  }
  if (DAG.MaskedValueIsZero(Lo, APInt::getAllOnes(32)))
    Lo = DAG.getConstant(0, DL, MVT::i32);
  return DAG.getNode(VektISD::DSET, DL, MVT::f64, Lo, Hi);
}

// No routine raises a value in integer registers (a double without the
// 64-bit FPU, a float without the FPU) to an integer power, and softening
// knows no other way: it becomes pow of the exponent converted to the same
// type, which softens into the pow routine.
SDValue VektTargetLowering::combinePowerToInteger(SDNode *N,
                                                  SelectionDAG &DAG) const {
  EVT VT = N->getValueType(0);
  if (isTypeLegal(VT))
    return SDValue();
  SDLoc DL(N);
  SDValue Exponent = DAG.getNode(ISD::SINT_TO_FP, DL, VT, N->getOperand(1));
  return DAG.getNode(ISD::FPOW, DL, VT, N->getOperand(0), Exponent);
}

// i64 from f64: the pair of the low and the high word. Other nodes get
// the generic expansion.
void VektTargetLowering::ReplaceNodeResults(SDNode *N,
                                            SmallVectorImpl<SDValue> &Results,
                                            SelectionDAG &DAG) const {
  if (N->getOpcode() == ISD::INTRINSIC_W_CHAIN ||
      N->getOpcode() == ISD::INTRINSIC_WO_CHAIN)
    return ReplaceIntrinsicResults(N, Results, DAG);
  if (N->getOpcode() == ISD::BITCAST && N->getValueType(0) == MVT::i16)
    return ReplaceBfloat16Results(N, Results, DAG);
  if (N->getOpcode() != ISD::BITCAST || N->getValueType(0) != MVT::i64 ||
      N->getOperand(0).getValueType() != MVT::f64)
    return;
  SDLoc DL(N);
  SDValue Src = N->getOperand(0);
  Results.push_back(DAG.getNode(
      ISD::BUILD_PAIR, DL, MVT::i64,
      DAG.getNode(VektISD::DGETLO, DL, MVT::i32, Src),
      DAG.getNode(VektISD::DGETHI, DL, MVT::i32, Src)));
}

SDValue VektTargetLowering::combineDoubleWord(SDNode *N,
                                              SelectionDAG &DAG) const {
  SDLoc DL(N);
  bool High = N->getOpcode() == VektISD::DGETHI;
  SDValue Src = N->getOperand(0);
  SDValue Word;
  if (Src.getOpcode() == VektISD::DSET) {
    Word = Src.getOperand(High ? 1 : 0);
  } else if (auto *C = dyn_cast<ConstantFPSDNode>(Src)) {
    uint64_t Bits = C->getValueAPF().bitcastToAPInt().getZExtValue();
    Word = DAG.getConstant(uint32_t(High ? Bits >> 32 : Bits), DL, MVT::i32);
  } else {
    return SDValue();
  }
  return DAG.getBitcast(N->getValueType(0), Word);
}

// CMPDW (right low, right high, left low, left high) becomes a compare of
// the low words and a subtraction with borrow of the high words, whose flags
// are those of the 64-bit subtraction left - right.
MachineBasicBlock *VektTargetLowering::EmitCMPDW(MachineInstr &MI,
                                                 MachineBasicBlock *BB) const {
  const TargetInstrInfo &TII = *Subtarget.getInstrInfo();
  MachineRegisterInfo &MRI = BB->getParent()->getRegInfo();
  const DebugLoc &DL = MI.getDebugLoc();
  MachineOperand &RightLo = MI.getOperand(0);
  Register RightHi = MI.getOperand(1).getReg();
  Register LeftHi = MI.getOperand(3).getReg();

  unsigned Opc = Vekt::CMP_R_R;
  if (RightLo.isImm()) {
    int64_t V = int32_t(RightLo.getImm());
    RightLo.setImm(V);
    Opc = Quorvane::uimmN(uint64_t(V), 4, 0)    ? Vekt::CMP_U4_R
          : Quorvane::uimmN(uint64_t(V), 8, 0)  ? Vekt::CMP_U8_R
          : Quorvane::simmN(V, 8, 0)            ? Vekt::CMP_S8_R
          : Quorvane::simmN(V, 16, 0)           ? Vekt::CMP_S16_R
          : Quorvane::simmN(V, 24, 0)           ? Vekt::CMP_S24_R
                                                : Vekt::CMP_I32_R;
  }
  MI.setDesc(TII.get(Opc));
  MI.RemoveOperand(3);
  MI.RemoveOperand(1);

  Register Diff = MRI.createVirtualRegister(&Vekt::GPRegsRegClass);
  BuildMI(*BB, std::next(MI.getIterator()), DL, TII.get(Vekt::SBB_R_R), Diff)
      .addReg(RightHi)
      .addReg(LeftHi);
  return BB;
}
