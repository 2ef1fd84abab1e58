//===- TailCallFlagSetter.cpp - Mark the calls that may become tail calls -===//
//
// Just before instruction selection under -tailcallopt: a function free of
// tail-call hazards (no stack slot, no indirect call, no call the target
// names hazardous, no hazard pragma) that makes at least one call gets the
// no-tail-call-hazard mark, and in each block ending in a return, the call
// right before the return gets the tail flag when caller and callee agree
// in calling convention and returned value. Instruction selection forms
// tail calls from exactly these flags. Tail markers that arrive with the
// input (front ends at -O1 and above, LLVM's tail-call elimination) are
// cleared first: they answer another question.
//
//===----------------------------------------------------------------------===//

#include "velmor/IR/IRQueries.h"
#include "velmor/IR/Intrinsics.h"
#include "velmor/IR/ParamAttr.h"
#include "velmor/IR/PragmaDirectiveBase.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Target/VelmorInstrHooks.h"
#include "velmor/Target/VelmorTargetMachine.h"
#include "velmor/Transforms/Scalar.h"

#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"
#include "llvm/Pass.h"

using namespace llvm;
using namespace velmor;

static const char *const SourcePath = "lib/Transforms/Scalar/TailCallFlagSetter";

namespace {

class TailCallFlagSetter : public FunctionPass {
public:
  static char ID;
  explicit TailCallFlagSetter(const VelmorTargetMachine &TM)
      : FunctionPass(ID), TM(TM), PDB(TM.getPragmaDirectiveBase()) {}

  /// Named for the pass listings; the pass has no registration.
  StringRef getPassName() const override { return "Tail-call flag setter"; }
  bool runOnFunction(Function &F) override;

private:
  bool isHazardFree(Function &F) const;
  void flagCallBeforeReturn(Function &F, BasicBlock &B) const;

  const VelmorTargetMachine &TM;
  const PragmaDirectiveBase *PDB;
};

} // namespace

char TailCallFlagSetter::ID = 0;

FunctionPass *velmor::createTailCallFlagSetterPass(const VelmorTargetMachine *TM) {
  if (!TM)
    InternalLogicalError("TargetMachineオブジェクトが取得できない", SourcePath,
                         __LINE__);
  return new TailCallFlagSetter(*TM);
}

/// The function a call names, through a cast of it.
static Function *getCallee(const CallInst &C) {
  return dyn_cast<Function>(C.getCalledOperand()->stripPointerCasts());
}

/// Clears the input's tail markers and scans for calls and hazards: true
/// when \p F makes a call and has none.
bool TailCallFlagSetter::isHazardFree(Function &F) const {
  const VelmorInstrHooks &Hooks = TM.getInstrHooks(F);
  bool SeenCall = false, SeenHazard = false;
  for (BasicBlock &B : F)
    for (Instruction &I : B) {
      if (isa<AllocaInst>(I)) {
        SeenHazard = true;
        continue;
      }
      auto *C = dyn_cast<CallInst>(&I);
      if (!C)
        continue;
      if (C->getTailCallKind() == CallInst::TCK_Tail)
        C->setTailCallKind(CallInst::TCK_None);
      SeenCall = true;
      Function *Callee = getCallee(*C);
      if (!Callee || Hooks.isTailCallHazard(*Callee))
        SeenHazard = true;
    }
  return SeenCall && !SeenHazard;
}

void TailCallFlagSetter::flagCallBeforeReturn(Function &F,
                                              BasicBlock &B) const {
  auto *R = dyn_cast<ReturnInst>(&B.back());
  if (!R || R == &B.front())
    return;
  Instruction *Prev = R->getPrevNode();
  while (isDbgMarkerCall(Prev) && Prev != &B.front())
    Prev = Prev->getPrevNode();
  auto *C = dyn_cast<CallInst>(Prev);
  if (!C || isDbgMarkerCall(C))
    return;
  Function *G = getCallee(*C);
  if (!G || G->hasLinkOnceLinkage() || G->hasWeakLinkage() ||
      G->hasExternalWeakLinkage() || G->isIntrinsic() ||
      getIntrinsicID(*G, /*Quiet=*/true) != velmor::Intrinsic::not_intrinsic)
    return;
  if (!PDB)
    InternalLogicalError("PDB is a null", SourcePath, __LINE__);
  if (PDB->hasTailCallHazardPragmaDirectiveForCallee(*G) ||
      F.getCallingConv() != G->getCallingConv())
    return;
  if (!F.getReturnType()->isVoidTy() && !isa<UndefValue>(R->getOperand(0))) {
    AttributeList FA = F.getAttributes(), GA = G->getAttributes();
    if (F.getReturnType() != G->getReturnType() || R->getOperand(0) != C ||
        FA.hasRetAttr(Attribute::ZExt) != GA.hasRetAttr(Attribute::ZExt))
      return;
    if (FA.hasRetAttr(Attribute::SExt) != GA.hasRetAttr(Attribute::SExt))
      InternalLogicalError("Not Supposed", SourcePath, __LINE__);
  }
  C->setTailCall();
}

bool TailCallFlagSetter::runOnFunction(Function &F) {
  if (F.empty() || hasFunctionAttr(F, ParamAttr::InlineAsm) ||
      !isHazardFree(F))
    return false;
  if (!PDB)
    InternalLogicalError("PDB is a null", SourcePath, __LINE__);
  if (PDB->hasTailCallHazardDirective(F))
    return false;
  setHasNoTailCallHazard(F, true);
  for (BasicBlock &B : F)
    flagCallBeforeReturn(F, B);
  // Marks and flags only: nothing that another pass has computed changes.
  return false;
}
