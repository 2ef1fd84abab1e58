//===- MallocInst.cpp - The dialect's heap allocation in memory -----------===//

#include "velmor/IR/MallocInst.h"
#include "velmor/Bitcode/DialectMap.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/Module.h"
#include "llvm/Support/MathExtras.h"

using namespace llvm;
using namespace velmor;

Type *MallocInst::getAllocatedType() const {
  return getType()->getPointerElementType();
}

bool MallocInst::isArrayAllocation() const {
  const auto *C = dyn_cast<ConstantInt>(getArraySize());
  return !C || !C->isOne();
}

unsigned MallocInst::getAlignment() const {
  MaybeAlign A = getRetAlign();
  return A ? unsigned(A->value()) : 0u;
}

void MallocInst::setAlignment(unsigned Bytes) {
  if (Bytes && !isPowerOf2_32(Bytes))
    VELMOR_INTERNAL_ERROR("Alignment is not a power of 2");
  removeRetAttr(Attribute::Alignment);
  if (Bytes)
    addRetAttr(Attribute::getWithAlignment(getContext(), Align(Bytes)));
}

MallocInst *MallocInst::Create(Type *AllocatedType, Value *ArraySize,
                               unsigned Alignment, const Twine &Name,
                               Instruction *InsertBefore) {
  LLVMContext &Ctx = AllocatedType->getContext();
  if (!ArraySize->getType()->isIntegerTy(32))
    VELMOR_INTERNAL_ERROR("The element count of malloc must be i32");
  FunctionType *FTy = FunctionType::get(AllocatedType->getPointerTo(),
                                        {Type::getInt32Ty(Ctx)}, false);
  Module *M = InsertBefore->getModule();
  Function *Helper = nullptr;
  for (Function &F : *M) {
    if (dialect::isMallocFunction(&F) && F.getFunctionType() == FTy) {
      Helper = &F;
      break;
    }
  }
  if (!Helper)
    Helper = Function::Create(FTy, GlobalValue::ExternalLinkage,
                              dialect::MallocFunctionName, M);
  auto *CI = CallInst::Create(FTy, Helper, {ArraySize}, Name, InsertBefore);
  auto *MI = cast<MallocInst>(CI);
  MI->setAlignment(Alignment);
  return MI;
}

bool MallocInst::classof(const Value *V) {
  const auto *CI = dyn_cast<CallInst>(V);
  return CI && dialect::isMallocFunction(CI->getCalledFunction());
}
