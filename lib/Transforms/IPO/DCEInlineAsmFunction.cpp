//===- DCEInlineAsmFunction.cpp - Empty inline-assembly placeholder bodies ===//
//
// The output of a function that carries the inlineasm attribute comes from
// its inline_asm pragma; its IR body is only a placeholder. This pass empties
// that body down to a return of undefined values, so that nothing the
// placeholder computes or refers to keeps calls and globals alive for later
// passes. Functions, declarations and calls of these functions stay as they
// are.
//
//===----------------------------------------------------------------------===//

#include "velmor/IR/MultipleReturnValues.h"
#include "velmor/IR/ParamAttr.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Transforms/IPO.h"

#include "llvm/ADT/SmallVector.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Module.h"
#include "llvm/Pass.h"

using namespace llvm;
using namespace velmor;

namespace {

class DCEInlineAsmFunction : public ModulePass {
public:
  static char ID;
  DCEInlineAsmFunction() : ModulePass(ID) {}

  bool runOnModule(Module &M) override;

private:
  bool emptyBody(Function &F);
};

} // namespace

char DCEInlineAsmFunction::ID = 0;

static RegisterPass<DCEInlineAsmFunction>
    LLVMRegistration("dce-inline-asm-function",
                     "Dead Code Elimination Inline ASM Function", false, false);
static RegisterVelmorPass
    Registration("dce-inline-asm-function",
                 "Dead Code Elimination Inline ASM Function",
                 velmor::callDefaultCtor<DCEInlineAsmFunction>);

ModulePass *velmor::createDCEInlineAsmFunction() {
  return new DCEInlineAsmFunction();
}

bool DCEInlineAsmFunction::emptyBody(Function &F) {
  if (F.size() != 1)
    VELMOR_INTERNAL_ERROR("Not function size is one");
  BasicBlock &BB = F.front();
  auto *Ret = dyn_cast_or_null<ReturnInst>(BB.getTerminator());
  if (!Ret)
    VELMOR_INTERNAL_ERROR(
        "termination of a inline_asmFunction is not RetInstruction");

  // A return of several values keeps that form, with undefined values.
  SmallVector<Value *, 4> Vals;
  bool Multiple = isMultipleValueReturn(*Ret);
  if (Multiple)
    getReturnValues(*Ret, Vals);
  else
    Vals.append(Ret->op_begin(), Ret->op_end());
  bool Changed = !Vals.empty();
  for (Value *&V : Vals)
    V = UndefValue::get(V->getType());

  SmallVector<Instruction *, 16> Dead;
  for (Instruction &I : BB) {
    if (isa<ReturnInst>(I))
      break;
    Dead.push_back(&I);
  }
  if (Multiple)
    Ret->eraseFromParent();
  else
    for (Use &Op : Ret->operands())
      Op.set(UndefValue::get(Op->getType()));
  // Last first, so that users go before what they use; a value used by a
  // use that is no instruction of the block (metadata) sees undef.
  for (Instruction *I : llvm::reverse(Dead)) {
    I->replaceAllUsesWith(UndefValue::get(I->getType()));
    I->eraseFromParent();
  }
  if (Multiple)
    createMultipleValueReturn(Vals, &BB);
  return Changed || !Dead.empty();
}

bool DCEInlineAsmFunction::runOnModule(Module &M) {
  SmallVector<Function *, 8> Work;
  for (Function &F : M)
    if (hasFunctionAttr(F, ParamAttr::InlineAsm))
      Work.push_back(&F);

  bool Changed = false;
  for (Function *F : Work)
    if (!F->isDeclaration())
      Changed |= emptyBody(*F);
  return Changed;
}
