//===- VektISelLoweringTailCall.cpp - Vekt tail calls ---------------------===//
//
// A call in tail position whose arguments all travel in registers may leave
// the caller through a branch to the callee once the epilogue has released
// the caller's frame; the callee then returns straight to the caller's
// caller.
//
//===----------------------------------------------------------------------===//

#include "VektISelLowering.h"
#include "VektMachineFunctionInfo.h"
#include "VektUtils.h"
#include "velmor/IR/ParamAttr.h"
#include "velmor/Target/TargetMachineSettings.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/SelectionDAG.h"
#include "llvm/IR/Function.h"

using namespace llvm;
using namespace velmor;

bool VektTargetLowering::isEligibleForTailCall(const CallLoweringInfo &CLI,
                                               unsigned AreaSize) const {
  // The tail-call flag setter has judged the caller and the call: the call
  // carries its flag only in a function with the no-tail-call-hazard mark.
  // Arguments on the stack would outlive the frame that holds them.
  if (!performTailCallOpt() || !CLI.IsTailCall || AreaSize != 0 ||
      !isa<GlobalAddressSDNode>(CLI.Callee))
    return false;
  const Function &Caller = CLI.DAG.getMachineFunction().getFunction();
  return hasFunctionAttr(Caller, ParamAttr::NoTailCallHazard);
}

SDValue VektTargetLowering::LowerTailCallJump(ArrayRef<SDValue> Ops,
                                              const SDLoc &DL,
                                              SelectionDAG &DAG) const {
  // Without a distance limit, position-independent code branches through
  // the callee's distance from a label on the branch.
  if (isPICCall(Ops[1], getTargetMachine())) {
    auto *FuncInfo =
        DAG.getMachineFunction().getInfo<VektMachineFunctionInfo>();
    SmallVector<SDValue, 8> PICOps(Ops.begin(), Ops.end());
    PICOps.insert(PICOps.begin() + 2,
                  DAG.getTargetConstant(FuncInfo->allocateInstrLabels(1), DL,
                                        MVT::i32));
    return DAG.getNode(VektISD::TC_RETURN_PIC, DL, MVT::Other, PICOps);
  }
  unsigned Opc;
  switch (Vekt::getMaxBranchOffset()) {
  case MaxBranchOffsetInBits::Within16Bits:
    Opc = VektISD::TC_RETURN_W;
    break;
  case MaxBranchOffsetInBits::Unlimited:
    Opc = VektISD::TC_RETURN_L;
    break;
  default:
    Opc = VektISD::TC_RETURN;
    break;
  }
  return DAG.getNode(Opc, DL, MVT::Other, Ops);
}
