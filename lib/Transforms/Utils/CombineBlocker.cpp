//===- CombineBlocker.cpp - Hide a constant from instruction combining ----===//

#include "velmor/Transforms/Utils/CombineBlocker.h"
#include "velmor/IR/Intrinsics.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/STLExtras.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Module.h"

using namespace llvm;
using namespace velmor;

CallInst *velmor::insertCombineBlocker(ConstantInt *C, Instruction *I,
                                       Instruction *InsertBefore) {
  BasicBlock *BB = I->getParent();
  if (!BB)
    VELMOR_INTERNAL_ERROR("not in any BasicBlock");
  Function *F = BB->getParent();
  if (!F)
    VELMOR_INTERNAL_ERROR("not in any Function");
  Module *M = F->getParent();
  if (!M)
    VELMOR_INTERNAL_ERROR("not in any Module");
  if (!is_contained(I->operands(), C))
    VELMOR_INTERNAL_ERROR("I does not use C");
  if (InsertBefore && InsertBefore->getParent() != BB)
    VELMOR_INTERNAL_ERROR("I and InsertBefore must be in the same BB");

  velmor::Intrinsic::ID ID;
  switch (C->getBitWidth()) {
  case 8:
    ID = velmor::Intrinsic::velmor_combine_blocker_i8;
    break;
  case 16:
    ID = velmor::Intrinsic::velmor_combine_blocker_i16;
    break;
  case 32:
    ID = velmor::Intrinsic::velmor_combine_blocker_i32;
    break;
  default:
    VELMOR_INTERNAL_ERROR("size must be 8, 16 or 32");
  }
  Function *Decl = velmor::Intrinsic::getDeclaration(M, ID);
  CallInst *Blocker = CallInst::Create(Decl->getFunctionType(), Decl, {C},
                                       "combine_blocker", InsertBefore);
  I->replaceUsesOfWith(C, Blocker);
  return Blocker;
}
