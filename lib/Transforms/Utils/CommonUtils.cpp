//===- CommonUtils.cpp - Helpers shared by the optimiser's passes ---------===//

#include "velmor/Transforms/Utils/CommonUtils.h"

#include "velmor/IR/PragmaDirectiveBase.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/Analysis/ScalarEvolution.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Instructions.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Transforms/Utils/Local.h"

using namespace llvm;
using namespace velmor;

static cl::opt<bool> DisableDeleteStaticFunc(
    "disable-delete-static-func", cl::Hidden,
    cl::desc("Disable the deletes of the unused static function"));

static cl::opt<TransformsDetailDumpTy> TransformsDetailDump(
    "transforms-detail-dump", cl::Hidden, cl::init(TDD_None),
    cl::desc("Output detail dump for Transforms"),
    cl::values(clEnumValN(TDD_None, "None", "nooutput detail dump"),
               clEnumValN(TDD_Input, "Input", "output input IR"),
               clEnumValN(TDD_Analysis, "Analysis",
                          "output analysis detail dump"),
               clEnumValN(TDD_Transform, "Transform",
                          "output transform detail dump"),
               clEnumValN(TDD_Both, "Both",
                          "output analysis and transform detail dump")));

// The directives are read from the module's pragma information, which the
// base class answers for every target.
bool velmor::isEntryFunction(const Function &F) {
  return PragmaDirectiveBase().hasEntryDirective(F);
}

bool velmor::isAlmhandlerFunction(const Function &F) {
  return PragmaDirectiveBase().hasAlmhandlerDirective(F);
}

bool velmor::isCychandlerFunction(const Function &F) {
  return PragmaDirectiveBase().hasCychandlerDirective(F);
}

bool velmor::isTaskFunction(const Function &F) {
  return PragmaDirectiveBase().hasTaskDirective(F);
}

bool velmor::isTaskExceptionFunction(const Function &F) {
  return PragmaDirectiveBase().hasTaskExceptionDirective(F);
}

bool velmor::isErasableFunction(const Function &F) {
  if (DisableDeleteStaticFunc)
    return false;
  // Such functions are reached from outside the program's calls.
  PragmaDirectiveBase PDB;
  return !PDB.hasInterruptDirective(F) && !PDB.hasEntryDirective(F) &&
         !PDB.hasAlmhandlerDirective(F) && !PDB.hasCychandlerDirective(F) &&
         !PDB.hasTaskDirective(F) && !PDB.hasTaskExceptionDirective(F) &&
         !PDB.hasInterruptBrkDirective(F) &&
         !PDB.hasRtosInterruptDirective(F) && !PDB.hasRtosTaskDirective(F);
}

bool velmor::isTransformsDetailDumpMode(TransformsDetailDumpTy T) {
  unsigned Mode = static_cast<unsigned char>(TransformsDetailDump.getValue());
  switch (T) {
  case TDD_None:
    return Mode == 0;
  case TDD_Input:
  case TDD_Analysis:
  case TDD_Transform:
    return Mode & T;
  case TDD_Both:
    return Mode & TDD_Both;
  }
  return Mode != 0;
}

bool velmor::tryDCE(SmallPtrSetImpl<Instruction *> &Set, StringRef) {
  bool Changed = false;
  bool Deleted;
  do {
    Deleted = false;
    SmallPtrSet<Instruction *, 8> Live;
    // Only candidates without users are erased, so no other candidate
    // loses an operand it still refers to.
    for (Instruction *I : Set) {
      if (isInstructionTriviallyDead(I)) {
        I->eraseFromParent();
        Deleted = true;
      } else {
        Live.insert(I);
      }
    }
    Set.clear();
    Set.insert(Live.begin(), Live.end());
    Changed |= Deleted;
  } while (Deleted);
  Set.clear();
  return Changed;
}

void velmor::deleteSCEVCash(Value *V, std::set<Value *> &Visited,
                            ScalarEvolution &SE) {
  SmallVector<Value *, 16> Work{V};
  while (!Work.empty()) {
    Value *Cur = Work.pop_back_val();
    if (!Visited.insert(Cur).second)
      continue;
    SE.forgetValue(Cur);
    for (User *U : Cur->users())
      Work.push_back(U);
  }
}

/// The constant global that \p C points to the start of: a GEP constant
/// expression with only zero indices on a constant global definition.
static GlobalVariable *getPointedConstantGlobal(Constant *C) {
  auto *CE = dyn_cast<ConstantExpr>(C);
  if (!CE || CE->getOpcode() != Instruction::GetElementPtr)
    return nullptr;
  for (unsigned I = 1, E = CE->getNumOperands(); I != E; ++I) {
    auto *Idx = dyn_cast<ConstantInt>(CE->getOperand(I));
    if (!Idx || !Idx->isZero())
      return nullptr;
  }
  auto *GV = dyn_cast<GlobalVariable>(CE->getOperand(0));
  if (!GV || !GV->isConstant() || GV->isDeclaration())
    return nullptr;
  return GV;
}

bool velmor::foldLoadFromConstantGlobalArray(
    Value *V, SmallVectorImpl<GlobalVariable *> &Globals) {
  if (!Globals.empty())
    VELMOR_INTERNAL_ERROR("Not supposed");
  auto *LI = dyn_cast<LoadInst>(V);
  if (!LI || LI->isVolatile())
    return false;
  auto *GEP = dyn_cast<GetElementPtrInst>(LI->getPointerOperand());
  if (!GEP || GEP->getNumIndices() != 2)
    return false;
  auto *First = dyn_cast<ConstantInt>(GEP->getOperand(1));
  if (!First || !First->isZero())
    return false;
  auto *Table = dyn_cast<GlobalVariable>(GEP->getPointerOperand());
  if (!Table || !Table->isConstant() || !Table->hasInitializer())
    return false;
  Constant *Init = Table->getInitializer();
  if (!Init->getType()->isArrayTy())
    return false;
  // Zero-filled and data arrays hold no pointers to globals.
  if (!isa<ConstantArray>(Init))
    return false;
  for (Value *Elt : cast<ConstantArray>(Init)->operands()) {
    GlobalVariable *GV = getPointedConstantGlobal(cast<Constant>(Elt));
    if (!GV)
      return false;
    Globals.push_back(GV);
  }
  return !Globals.empty();
}
