//===- BitTestSelection.cpp - Bit tests and tests for compares ------------===//
//
// Only comparisons with the constant zero of a value with no other use are
// rewritten: the flags of a bit test or a test equal those of such a
// comparison in the consumers' eyes, and the AND disappears with it.
//
//===----------------------------------------------------------------------===//

#include "velmor/CodeGen/SelectionDAG/BitTestSelection.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/SelectionDAG.h"

using namespace llvm;
using namespace velmor;

FlagsUsage::~FlagsUsage() = default;

BitTestSelection::~BitTestSelection() = default;

SDValue BitTestSelection::SelectBitTestOrTest(SDValue Cmp,
                                              const FlagsUsage &Usage,
                                              unsigned BitTestOpcode,
                                              unsigned TestOpcode) {
  SDValue L = Cmp.getOperand(0);
  if (!isNullConstant(Cmp.getOperand(1)) || !L.hasOneUse())
    return Cmp;
  SDLoc DL(Cmp);
  EVT VT = Cmp.getValueType();
  if (L.getOpcode() == ISD::AND) {
    SDValue A, B, New;
    if (Usage.satisfiesConditionToMakeBitTest() &&
        SelectBitTestOperands(L, A, B))
      New = DAG.getNode(BitTestOpcode, DL, VT, B, A);
    else if (Usage.satisfiesConditionToMakeTest() &&
             SelectTestOperands(L, A, B))
      New = DAG.getNode(TestOpcode, DL, VT, A, B);
    else
      return Cmp;
    DAG.ReplaceAllUsesOfValueWith(Cmp, New);
    return New;
  }
  if (L.getOpcode() == ISD::SIGN_EXTEND_INREG &&
      Usage.satisfiesConditionToMakeSignBitTest() && Cmp->hasOneUse()) {
    EVT From = cast<VTSDNode>(L.getOperand(1))->getVT();
    SDValue BitTest =
        DAG.getNode(BitTestOpcode, DL, VT,
                    DAG.getConstant(From.getSizeInBits() - 1, DL, MVT::i32),
                    L.getOperand(0));
    SDNode *User = *Cmp->use_begin();
    SDValue NewUser = getBtstUserForCmpSExtInReg0User(User, BitTest);
    DAG.ReplaceAllUsesWith(User, NewUser.getNode());
    return BitTest;
  }
  return Cmp;
}

bool BitTestSelection::SelectBitTestOperands(SDValue And, SDValue &Value,
                                             SDValue &Bit) {
  if (And.getOpcode() != ISD::AND)
    VELMOR_INTERNAL_ERROR("ISD::AND expected.");
  SDValue A = And.getOperand(0), B = And.getOperand(1);
  if (SelectBitTestOperandsHelper(B, A, Value, Bit))
    return true;
  return SelectBitTestOperandsHelper(A, B, Value, Bit);
}

bool BitTestSelection::SelectBitTestOperandsHelper(SDValue Mask, SDValue Side,
                                                   SDValue &Value,
                                                   SDValue &Bit) {
  if (!isOneBitMask(Mask, Bit))
    return false;
  Value = Side;
  if (isNullConstant(Bit) && Side.getOpcode() == ISD::SRL &&
      Side.hasOneUse()) {
    Bit = Side.getOperand(1);
    Value = Side.getOperand(0);
  }
  return true;
}

bool BitTestSelection::isOneBitMask(SDValue V, SDValue &Bit) {
  if (auto *C = dyn_cast<ConstantSDNode>(V)) {
    if (!C->getAPIntValue().isPowerOf2())
      return false;
    Bit = DAG.getConstant(C->getAPIntValue().logBase2(), SDLoc(V),
                          V.getValueType());
    return true;
  }
  if (V.getOpcode() == ISD::SHL && isOneConstant(V.getOperand(0))) {
    Bit = V.getOperand(1);
    return true;
  }
  return false;
}

bool BitTestSelection::SelectTestOperands(SDValue And, SDValue &First,
                                          SDValue &Second) {
  if (And.getOpcode() != ISD::AND)
    VELMOR_INTERNAL_ERROR("ISD::AND expected.");
  return false;
}

SDValue BitTestSelection::getBtstUserForCmpSExtInReg0User(SDNode *User,
                                                          SDValue BitTest) {
  VELMOR_INTERNAL_ERROR("Not suppoorted yet.");
}
