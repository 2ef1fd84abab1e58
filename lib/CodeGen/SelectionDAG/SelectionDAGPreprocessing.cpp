//===- SelectionDAGPreprocessing.cpp - Shaping a DAG for selection --------===//
//
// The load of a single-bit read-modify-write is moved next to its store
// when a token factor separates them. Masks that a zero-extending move can
// implement: the bits that a right shift discards, or that an OR sets
// anyway, are added to an AND's mask when that makes the mask 0xFF or
// 0xFFFF. Single-precision constants are handed to the target as their bit
// patterns.
//
//===----------------------------------------------------------------------===//

#include "velmor/CodeGen/SelectionDAG/SelectionDAGPreprocessing.h"

#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/CodeGen/SelectionDAG.h"

using namespace llvm;

namespace {

/// Whether \p BitOp sets, clears or inverts one bit of the low byte with a
/// constant mask, on memory of type \p MemVT.
bool isSingleBitOperation(SDValue BitOp, EVT MemVT) {
  unsigned Opcode = BitOp.getOpcode();
  if (Opcode != ISD::AND && Opcode != ISD::OR && Opcode != ISD::XOR)
    return false;
  auto *C = dyn_cast<ConstantSDNode>(BitOp.getOperand(1));
  if (!C || C->getZExtValue() > 0xFF)
    return false;
  uint64_t Bits = Opcode == ISD::AND ? ~C->getAPIntValue().getZExtValue()
                                     : C->getZExtValue();
  if (countPopulation(Bits & 0xFF) != 1)
    return false;
  // Set, clear and invert exist for bytes only.
  return MemVT == MVT::i8;
}

bool isZeroExtensionMask(uint64_t Mask) {
  return Mask == 0xFF || Mask == 0xFFFF;
}

/// The shift amount of \p Shift when it is a constant below the width of
/// the shifted value and above zero.
bool getInRangeShift(SDValue Shift, uint64_t &Amount) {
  auto *C = dyn_cast<ConstantSDNode>(Shift.getOperand(1));
  if (!C)
    return false;
  Amount = C->getZExtValue();
  return Amount > 0 && Amount < Shift.getValueSizeInBits();
}

uint64_t lowBits(uint64_t Count) { return (uint64_t(1) << Count) - 1; }

/// or(xor(X, all ones), C) -> xor(and(X, ~C), all ones).
bool rewriteComplementOr(SelectionDAG &DAG, SDNode *N) {
  SDValue Xor = N->getOperand(0);
  auto *C = dyn_cast<ConstantSDNode>(N->getOperand(1));
  if (Xor.getOpcode() != ISD::XOR || !C || !Xor.hasOneUse())
    return false;
  auto *A = dyn_cast<ConstantSDNode>(Xor.getOperand(1));
  if (!A || !A->isAllOnes())
    return false;
  uint64_t Value = C->getZExtValue();
  if (Value != 0xFFFF0000 && Value != 0xFFFFFF00)
    return false;
  SDLoc DL(N);
  EVT VT = N->getValueType(0);
  SDValue And = DAG.getNode(ISD::AND, DL, VT, Xor.getOperand(0),
                            DAG.getConstant(~C->getAPIntValue(), DL, VT));
  SDValue New = DAG.getNode(ISD::XOR, DL, VT, And, Xor.getOperand(1));
  DAG.ReplaceAllUsesWith(SDValue(N, 0), New);
  return true;
}

/// srl(and(X, M), S) -> srl(and(X, M | (2^S - 1)), S).
bool rewriteMaskBeforeShift(SelectionDAG &DAG, SDNode *N) {
  SDValue And = N->getOperand(0);
  uint64_t Shift;
  if (And.getOpcode() != ISD::AND || !And.hasOneUse() ||
      !getInRangeShift(SDValue(N, 0), Shift))
    return false;
  auto *M = dyn_cast<ConstantSDNode>(And.getOperand(1));
  if (!M)
    return false;
  uint64_t Mask = M->getZExtValue();
  uint64_t Widened = Mask | lowBits(Shift);
  if (Widened == Mask || !isZeroExtensionMask(Widened))
    return false;
  SDLoc DL(And);
  EVT VT = And.getValueType();
  SDValue New = DAG.getNode(ISD::AND, DL, VT, And.getOperand(0),
                            DAG.getConstant(Widened, DL, VT));
  DAG.ReplaceAllUsesWith(And, New);
  return true;
}

/// and(srl(X, S), M) -> srl(and(X, (M << S) | (2^S - 1)), S).
bool rewriteMaskAfterShift(SelectionDAG &DAG, SDNode *N) {
  SDValue Srl = N->getOperand(0);
  uint64_t Shift;
  if (Srl.getOpcode() != ISD::SRL || !Srl.hasOneUse() ||
      !getInRangeShift(Srl, Shift))
    return false;
  auto *M = dyn_cast<ConstantSDNode>(N->getOperand(1));
  if (!M)
    return false;
  uint64_t Mask = M->getZExtValue();
  // A mask reaching past bit 63 - S cannot give 0xFF or 0xFFFF once shifted.
  if (Mask >> (64 - Shift))
    return false;
  uint64_t Moved = (Mask << Shift) | lowBits(Shift);
  if (!isZeroExtensionMask(Moved))
    return false;
  SDLoc DL(N);
  EVT VT = N->getValueType(0);
  SDValue And = DAG.getNode(ISD::AND, DL, VT, Srl.getOperand(0),
                            DAG.getConstant(Moved, DL, VT));
  SDValue New = DAG.getNode(ISD::SRL, DL, VT, And, Srl.getOperand(1));
  DAG.ReplaceAllUsesWith(SDValue(N, 0), New);
  return true;
}

bool rewriteForZeroExtension(SelectionDAG &DAG, SDNode *N) {
  switch (N->getOpcode()) {
  case ISD::OR:
    return rewriteComplementOr(DAG, N);
  case ISD::SRL:
    return rewriteMaskBeforeShift(DAG, N);
  case ISD::AND:
    return rewriteMaskAfterShift(DAG, N);
  default:
    return false;
  }
}

} // namespace

bool velmor::isMemoryBitOperation(SDValue Store, SDValue &Load,
                                  SDValue &BitOp) {
  auto *St = dyn_cast<StoreSDNode>(Store);
  if (!St || !St->isUnindexed())
    return false;
  SDValue Value = St->getValue();
  EVT MemVT = St->getMemoryVT();
  if (!Value.hasOneUse() || !isSingleBitOperation(Value, MemVT))
    return false;
  auto *Ld = dyn_cast<LoadSDNode>(Value.getOperand(0));
  if (!Ld || !Ld->isUnindexed() || Ld->isVolatile() || St->isVolatile() ||
      !Ld->hasNUsesOfValue(1, 0) || Ld->getBasePtr() != St->getBasePtr() ||
      Ld->getMemoryVT() != MemVT)
    return false;
  SDValue Chain = St->getChain();
  bool ChainFits = Chain.getNode() == Ld;
  if (!ChainFits && Chain.getOpcode() == ISD::TokenFactor &&
      Ld->hasNUsesOfValue(1, 1))
    for (const SDValue &Op : Chain->op_values())
      ChainFits |= Op.getNode() == Ld;
  if (!ChainFits)
    return false;
  Load = Value.getOperand(0);
  BitOp = Value;
  return true;
}

bool velmor::MoveBelowTokenFactor(SelectionDAG &DAG, SDNode *Load,
                                  SDNode *TokenFactor, SDNode *Store) {
  if (Load->getNumOperands() != 3 || Load->getNumValues() != 2 ||
      Load->getOperand(0).getValueType() != MVT::Other ||
      Load->getValueType(1) != MVT::Other || !Load->hasNUsesOfValue(1, 1) ||
      TokenFactor->getOpcode() != ISD::TokenFactor ||
      Store->getOperand(0).getNode() != TokenFactor)
    VELMOR_INTERNAL_ERROR("not supposed");
  SDValue LoadChain(Load, 1);
  SDValue InChain = Load->getOperand(0);
  SmallVector<SDValue, 8> Ops;
  SmallPtrSet<SDNode *, 8> Distinct;
  bool HoldsLoad = false;
  for (const SDValue &Op : TokenFactor->op_values()) {
    HoldsLoad |= Op == LoadChain;
    Ops.push_back(Op == LoadChain ? InChain : Op);
    Distinct.insert(Ops.back().getNode());
  }
  if (!HoldsLoad)
    VELMOR_INTERNAL_ERROR("not supposed");
  if (Distinct.size() == 1) {
    DAG.ReplaceAllUsesWith(SDValue(TokenFactor, 0), LoadChain);
    return true;
  }
  HandleSDNode Held{SDValue(TokenFactor, 0)};
  SmallVector<SDValue, 4> StoreOps(Store->op_begin(), Store->op_end());
  StoreOps[0] = LoadChain;
  DAG.UpdateNodeOperands(Store, StoreOps);
  SDNode *NewTokenFactor = DAG.UpdateNodeOperands(TokenFactor, Ops);
  DAG.UpdateNodeOperands(Load, SDValue(NewTokenFactor, 0),
                         Load->getOperand(1), Load->getOperand(2));
  return false;
}

void velmor::PreprocessForBitOperationSelection(SelectionDAG &DAG) {
  bool Changed = false;
  for (SDNode &N : DAG.allnodes()) {
    SDValue Load, BitOp;
    if (N.getOpcode() != ISD::STORE ||
        !isMemoryBitOperation(SDValue(&N, 0), Load, BitOp))
      continue;
    SDNode *Chain = N.getOperand(0).getNode();
    // The token factor must order nothing else: its other users would lose
    // their order after the load.
    if (Chain->getOpcode() == ISD::TokenFactor && Chain->hasOneUse())
      Changed |= MoveBelowTokenFactor(DAG, Load.getNode(), Chain, &N);
  }
  if (Changed)
    DAG.RemoveDeadNodes();
}

void velmor::PreprocessForZeroExtension(SelectionDAG &DAG) {
  // The root is held so that no rewrite can delete it; every rewrite
  // restarts the scan because it removes nodes from the list.
  HandleSDNode Root(DAG.getRoot());
  bool Changed = true;
  while (Changed) {
    Changed = false;
    for (SDNode &N : DAG.allnodes()) {
      if (rewriteForZeroExtension(DAG, &N)) {
        Changed = true;
        break;
      }
    }
    if (Changed)
      DAG.RemoveDeadNodes();
  }
  DAG.setRoot(Root.getValue());
}

void velmor::PreprocessForConstantFP32(SelectionDAG &DAG, unsigned Opcode) {
  HandleSDNode Root(DAG.getRoot());
  SmallVector<SDNode *, 8> Constants;
  for (SDNode &N : DAG.allnodes())
    if ((N.getOpcode() == ISD::ConstantFP ||
         N.getOpcode() == ISD::TargetConstantFP) &&
        N.getValueType(0) == MVT::f32)
      Constants.push_back(&N);
  for (SDNode *N : reverse(Constants)) {
    SDLoc DL(N);
    APInt Bits = cast<ConstantFPSDNode>(N)->getValueAPF().bitcastToAPInt();
    SDValue Wrapped = DAG.getNode(Opcode, DL, MVT::f32,
                                  DAG.getConstant(Bits, DL, MVT::i32));
    DAG.ReplaceAllUsesWith(SDValue(N, 0), Wrapped);
    if (N->use_empty())
      DAG.RemoveDeadNode(N);
  }
  DAG.setRoot(Root.getValue());
}
