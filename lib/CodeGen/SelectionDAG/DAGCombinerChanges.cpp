//===- DAGCombinerChanges.cpp - Shared DAG combines of the targets --------===//
//
// A conditional branch on a constant is resolved while the DAG is combined,
// so that no compare of two constants reaches the selector; the division
// gate lets a size-minded user keep divisions by constants as divisions.
//
//===----------------------------------------------------------------------===//

#include "velmor/CodeGen/SelectionDAG/DAGCombinerChanges.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/SelectionDAG.h"
#include "llvm/Support/CommandLine.h"

using namespace llvm;

static cl::opt<bool> EnableDivByConstExpansion(
    "enable-size-increasing-divbyconst-expansion", cl::Hidden,
    cl::desc("Expand div-by-const even if it increases code size"),
    cl::init(true));

bool velmor::isDivByConstExpansionEnabled() {
  return EnableDivByConstExpansion;
}

SDValue
velmor::combineConstantBranch(SDNode *N,
                              TargetLowering::DAGCombinerInfo &DCI) {
  if (N->getOpcode() != ISD::BRCOND)
    return SDValue();
  auto *Cond = dyn_cast<ConstantSDNode>(N->getOperand(1));
  if (!Cond)
    return SDValue();
  if (Cond->isZero())
    return N->getOperand(0);
  return CombineToUnconditionalBranch(N, N->getOperand(2), DCI);
}

SDValue
velmor::CombineToUnconditionalBranch(SDNode *N, SDValue Dest,
                                     TargetLowering::DAGCombinerInfo &DCI) {
  if (N->getOpcode() != ISD::BRCOND && N->getOpcode() != ISD::BR_CC)
    VELMOR_INTERNAL_ERROR("引数 N に予期せぬノードが指定された。");
  SDNode *FallThrough = nullptr;
  for (SDNode *User : N->uses()) {
    if (User->getOpcode() == ISD::HANDLENODE)
      continue;
    if (User->getOpcode() != ISD::BR)
      VELMOR_INTERNAL_ERROR("条件分岐の使用者に予期せぬノードがある。");
    if (!FallThrough)
      FallThrough = User;
  }
  SelectionDAG &DAG = DCI.DAG;
  SDValue Br =
      DAG.getNode(ISD::BR, SDLoc(N), MVT::Other, N->getOperand(0), Dest);
  if (FallThrough) {
    for (const SDValue &Op : FallThrough->op_values())
      DCI.AddToWorklist(Op.getNode());
    DCI.CombineTo(FallThrough, Br);
  }
  for (const SDValue &Op : N->op_values())
    DCI.AddToWorklist(Op.getNode());
  return Br;
}
