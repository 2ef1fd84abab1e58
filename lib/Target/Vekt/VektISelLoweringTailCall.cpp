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
#include "VektPragmaDirective.h"
#include "VektUtils.h"
#include "velmor/Target/TargetMachineSettings.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/SelectionDAG.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"

using namespace llvm;
using namespace velmor;

/// Whether something in \p Caller needs its frame to outlive a call: a stack
/// object whose address a callee may hold, a call of a function that may
/// return twice into the frame, or an indirect call, which may be one.
static bool needsFrameAfterCalls(const Function &Caller) {
  for (const BasicBlock &BB : Caller)
    for (const Instruction &I : BB) {
      if (isa<AllocaInst>(I))
        return true;
      const auto *Call = dyn_cast<CallBase>(&I);
      if (!Call)
        continue;
      const auto *Callee =
          dyn_cast<Function>(Call->getCalledOperand()->stripPointerCasts());
      if (!Callee || isTailCallHazard(*Callee))
        return true;
    }
  return false;
}

bool VektTargetLowering::isEligibleForTailCall(const CallLoweringInfo &CLI,
                                               unsigned AreaSize) const {
  if (!performTailCallOpt() || !CLI.IsTailCall || AreaSize != 0)
    return false;
  auto *G = dyn_cast<GlobalAddressSDNode>(CLI.Callee);
  if (!G)
    return false;
  const auto *Callee = dyn_cast<Function>(G->getGlobal());
  const Function &Caller = CLI.DAG.getMachineFunction().getFunction();
  if (!Callee || Callee->getCallingConv() != Caller.getCallingConv() ||
      Callee->hasLinkOnceLinkage() || Callee->hasWeakLinkage() ||
      Callee->hasExternalWeakLinkage())
    return false;
  // Interrupt handlers and tasks end in their own return instructions;
  // inline-assembly and OS-service callees are not reached by a branch.
  VektPragmaDirectiveBase Pragmas;
  if (Pragmas.hasTailCallHazardDirective(Caller) ||
      Pragmas.hasTailCallHazardPragmaDirectiveForCallee(*Callee))
    return false;
  return !needsFrameAfterCalls(Caller);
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
