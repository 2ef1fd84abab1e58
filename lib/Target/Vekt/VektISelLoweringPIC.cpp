//===- VektISelLoweringPIC.cpp - Vekt position-independent code -----------===//
//
// Under the position-independent relocation model nothing in the code may
// hold an absolute code address. A branch with a displacement is relative
// to the program counter already; what is left are the calls without a
// distance limit and the addresses of functions. Both measure the symbol
// from an instruction label of the function: a call loads the distance
// from the label on its BSR.L, and a function address adds the distance to
// the program counter read at the label.
//
//===----------------------------------------------------------------------===//

#include "VektISelLowering.h"
#include "VektMachineFunctionInfo.h"
#include "VektUtils.h"
#include "velmor/Target/TargetMachineSettings.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/SelectionDAG.h"
#include "llvm/Target/TargetMachine.h"

using namespace llvm;
using namespace velmor;

/// A new instruction label of the function being selected, as the label
/// operand of a node.
static SDValue getNewInstrLabel(SelectionDAG &DAG, const SDLoc &DL) {
  auto *FuncInfo = DAG.getMachineFunction().getInfo<VektMachineFunctionInfo>();
  return DAG.getTargetConstant(FuncInfo->allocateInstrLabels(1), DL,
                               MVT::i32);
}

bool VektTargetLowering::isPICCall(SDValue Callee,
                                   const TargetMachine &TM) {
  return TM.getRelocationModel() == Reloc::PIC_ &&
         Vekt::getMaxBranchOffset() == MaxBranchOffsetInBits::Unlimited &&
         (Callee.getOpcode() == ISD::TargetGlobalAddress ||
          Callee.getOpcode() == ISD::TargetExternalSymbol);
}

SDValue VektTargetLowering::getAbsoluteAddressInPIC(SelectionDAG &DAG,
                                                    const GlobalValue &GV,
                                                    const SDLoc &DL) {
  SDValue Label = getNewInstrLabel(DAG, DL);
  SDValue PC = DAG.getNode(VektISD::LOAD_PC, DL, MVT::i32, Label);
  return DAG.getNode(VektISD::ABSOLUTE_ADDR_IN_PIC, DL, MVT::i32,
                     DAG.getTargetGlobalAddress(&GV, DL, MVT::i32, 0), Label,
                     PC);
}

SDValue VektTargetLowering::LowerCallNode(SmallVectorImpl<SDValue> &Ops,
                                          const SDLoc &DL,
                                          SelectionDAG &DAG) const {
  SDVTList VTs = DAG.getVTList(MVT::Other, MVT::Glue);
  if (!isPICCall(Ops[1], getTargetMachine()))
    return DAG.getNode(VektISD::CALL, DL, VTs, Ops);
  // The callee relative to the label on the call: BSR.L adds it to the
  // program counter there.
  SDValue Label = getNewInstrLabel(DAG, DL);
  Ops[1] =
      DAG.getNode(VektISD::RELATIVE_ADDR_IN_PIC, DL, MVT::i32, Ops[1], Label);
  Ops.insert(Ops.begin() + 2, Label);
  return DAG.getNode(VektISD::CALL_PIC, DL, VTs, Ops);
}
