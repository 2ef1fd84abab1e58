//===- VektDoubleWordComparison.cpp - 64-bit compares on word pairs -------===//

#include "VektDoubleWordComparison.h"
#include "VektISelLowering.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/SelectionDAG.h"

using namespace llvm;
using namespace velmor;

unsigned VektDoubleWordComparison::adjustOperandsForEqualityComparison(
    SDValue &Left, SDValue &Right) {
  unsigned Opc = Left.getOpcode();
  if (Opc == ISD::Constant || Opc == ISD::TargetConstant)
    std::swap(Left, Right);
  return ISD::SUB;
}

SDValue VektDoubleWordComparison::getFlags(SDValue L, SDValue R,
                                           Vekt::CondCode &CC,
                                           const SDLoc &DL,
                                           SelectionDAG &DAG) {
  auto Word = [&](SDValue V, unsigned Index) {
    return DAG.getNode(ISD::EXTRACT_ELEMENT, DL, MVT::i32, V,
                       DAG.getIntPtrConstant(Index, DL));
  };
  SDValue LLo = Word(L, 0), LHi = Word(L, 1);
  SDValue RLo = Word(R, 0), RHi = Word(R, 1);
  switch (CC) {
  case Vekt::COND_GEU:
  case Vekt::COND_GE:
  case Vekt::COND_LTU:
  case Vekt::COND_LT:
    return DAG.getNode(VektISD::CMPDW, DL, MVT::i32, LLo, LHi, RLo, RHi);
  case Vekt::COND_GTU:
  case Vekt::COND_GT:
  case Vekt::COND_LEU:
  case Vekt::COND_LE:
    // a > b is b < a; a <= b is b >= a.
    CC = CC == Vekt::COND_GTU  ? Vekt::COND_LTU
         : CC == Vekt::COND_GT ? Vekt::COND_LT
         : CC == Vekt::COND_LEU ? Vekt::COND_GEU
                                : Vekt::COND_GE;
    return DAG.getNode(VektISD::CMPDW, DL, MVT::i32, RLo, RHi, LLo, LHi);
  case Vekt::COND_EQ:
  case Vekt::COND_NE: {
    // All ones in both words: one AND of the words tells.
    if (auto *C = dyn_cast<ConstantSDNode>(R))
      if (C->isAllOnes())
        return DAG.getNode(VektISD::CMP, DL, MVT::i32,
                           DAG.getNode(ISD::AND, DL, MVT::i32, LLo, LHi), RLo);
    unsigned Opc = adjustOperandsForEqualityComparison(LLo, RLo);
    adjustOperandsForEqualityComparison(LHi, RHi);
    SDValue Diff = DAG.getNode(ISD::OR, DL, MVT::i32,
                               DAG.getNode(Opc, DL, MVT::i32, LLo, RLo),
                               DAG.getNode(Opc, DL, MVT::i32, LHi, RHi));
    return DAG.getNode(VektISD::CMP, DL, MVT::i32, Diff,
                       DAG.getConstant(0, DL, MVT::i32));
  }
  default:
    VELMOR_INTERNAL_ERROR("not supposed");
  }
}
