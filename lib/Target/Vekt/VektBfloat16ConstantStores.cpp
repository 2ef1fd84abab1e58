//===- VektBfloat16ConstantStores.cpp - Stores of bfloat16 constants ------===//
//
// A store of a bfloat16 constant becomes a store of the constant's 16-bit
// pattern through the same address, with the same alignment, volatility,
// ordering and metadata.
// The selection DAG then never holds a bfloat16 constant as a stored value.
//
//===----------------------------------------------------------------------===//

#include "VektBfloat16ConstantStores.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/IRBuilder.h"
#include "llvm/IR/Instructions.h"
#include "llvm/Pass.h"

using namespace llvm;

namespace {

class VektBfloat16ConstantStores : public FunctionPass {
public:
  static char ID;
  VektBfloat16ConstantStores() : FunctionPass(ID) {}

  StringRef getPassName() const override {
    return "Vekt bfloat16 constant stores";
  }

  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.setPreservesCFG();
  }

  bool runOnFunction(Function &F) override;
};

} // namespace

char VektBfloat16ConstantStores::ID = 0;

bool VektBfloat16ConstantStores::runOnFunction(Function &F) {
  SmallVector<StoreInst *, 4> Stores;
  for (BasicBlock &BB : F)
    for (Instruction &I : BB)
      if (auto *SI = dyn_cast<StoreInst>(&I))
        if (SI->getValueOperand()->getType()->isBFloatTy() &&
            isa<ConstantFP>(SI->getValueOperand()))
          Stores.push_back(SI);
  for (StoreInst *SI : Stores) {
    IRBuilder<> Builder(SI);
    auto *CFP = cast<ConstantFP>(SI->getValueOperand());
    Type *PatternTy = Builder.getInt16Ty();
    Value *Address = Builder.CreateBitCast(
        SI->getPointerOperand(),
        PatternTy->getPointerTo(SI->getPointerAddressSpace()));
    StoreInst *Pattern = Builder.CreateAlignedStore(
        ConstantInt::get(PatternTy, CFP->getValueAPF().bitcastToAPInt()),
        Address, SI->getAlign(), SI->isVolatile());
    Pattern->setAtomic(SI->getOrdering(), SI->getSyncScopeID());
    Pattern->copyMetadata(*SI);
    SI->eraseFromParent();
  }
  return !Stores.empty();
}

FunctionPass *velmor::createVektBfloat16ConstantStoresPass() {
  return new VektBfloat16ConstantStores();
}
