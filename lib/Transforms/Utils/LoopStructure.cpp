//===- LoopStructure.cpp - A loop described by its exit test --------------===//

#include "velmor/Transforms/Utils/LoopStructure.h"
#include "velmor/IR/LoopFlagProvider.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/Analysis/LoopInfo.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Instructions.h"
#include "llvm/Support/raw_ostream.h"

using namespace llvm;
using namespace velmor;

/// After a pattern matched, every member it fills must be set.
static void postConditionTestFindAndSetIV(const LoopStructure &S) {
  if (!S.IV)
    VELMOR_INTERNAL_ERROR("not found IV");
  if (!S.IVType)
    VELMOR_INTERNAL_ERROR("not found IVType");
  if (!S.IncrementInst)
    VELMOR_INTERNAL_ERROR("not found IncrementInst");
  if (!S.BaseValue)
    VELMOR_INTERNAL_ERROR("not found BaseValue");
  if (!S.StrideValue)
    VELMOR_INTERNAL_ERROR("not found StrideValue");
  if (!S.ExitValue)
    VELMOR_INTERNAL_ERROR("not found ExitValue");
}

bool LoopStructure::matchIV(Loop *L, Instruction *I, BinaryOperator *&Inc,
                            Value *&Start) {
  auto *PN = dyn_cast<PHINode>(I);
  if (!PN || PN->getParent() != L->getHeader() ||
      PN->getNumIncomingValues() != 2)
    return false;
  for (unsigned Idx = 0; Idx != 2; ++Idx) {
    auto *Op = dyn_cast<BinaryOperator>(PN->getIncomingValue(Idx));
    if (!Op || (Op->getOperand(0) != PN && Op->getOperand(1) != PN))
      continue;
    Inc = Op;
    Start = PN->getIncomingValue(1 - Idx);
    return true;
  }
  return false;
}

bool LoopStructure::matchAddOrSubCI(Instruction *V, Instruction *&X,
                                    ConstantInt *&C) {
  while (true) {
    unsigned Opc = V->getOpcode();
    if (Opc == Instruction::Add || Opc == Instruction::Sub) {
      auto *CI = dyn_cast<ConstantInt>(V->getOperand(1));
      if (!CI)
        return false;
      C = CI;
      auto *Op = dyn_cast<Instruction>(V->getOperand(0));
      if (!Op)
        return false;
      X = Op;
      return true;
    }
    auto *Cast = dyn_cast<CastInst>(V);
    if (!Cast)
      return false;
    auto *Op = dyn_cast<Instruction>(Cast->getOperand(0));
    if (!Op)
      return false;
    V = Op;
  }
}

bool LoopStructure::findAndSetIV(Loop *L, Instruction *I, Value *Bound) {
  BinaryOperator *Inc = nullptr;
  Value *Start = nullptr;
  Instruction *X = nullptr;
  ConstantInt *C = nullptr;
  if (matchIV(L, I, Inc, Start)) {
    IV = cast<PHINode>(I);
    IncrementInst = Inc;
    BaseValue = Start;
    StrideValue =
        Inc->getOperand(0) != IV ? Inc->getOperand(0) : Inc->getOperand(1);
  } else if (matchAddOrSubCI(I, X, C) && matchIV(L, X, Inc, Start)) {
    IV = cast<PHINode>(X);
    IncrementInst = Inc;
    BaseValue = Start;
    StrideValue = C;
    predicateIncrementedIV = true;
  } else {
    Instruction *Y = nullptr, *Z = nullptr;
    ConstantInt *C1 = nullptr, *C2 = nullptr;
    if (!matchAddOrSubCI(I, Y, C1) || !matchAddOrSubCI(Y, Z, C2) ||
        !matchIV(L, Z, Inc, Start))
      return false;
    auto *StartC = dyn_cast<ConstantInt>(Start);
    if (!StartC || !StartC->isZero())
      return false;
    IV = cast<PHINode>(Z);
    IncrementInst = Inc;
    DerivedStartInst = I;
    BaseValue = C1;
    StrideValue = C2;
    predicateIncrementedIV = true;
  }
  IVType = IV->getType();
  ExitValue = Bound;
  postConditionTestFindAndSetIV(*this);
  return true;
}

CmpInst::Predicate LoopStructure::analysisCanonicalPredicate() const {
  CmpInst::Predicate P = ConditionInst->getPredicate();
  if (ExitValue == ConditionInst->getOperand(0))
    P = CmpInst::getSwappedPredicate(P);
  if (isLoopExitIfTrue())
    P = CmpInst::getInversePredicate(P);
  return P;
}

bool LoopStructure::analysisIV(BranchInst *BI) {
  if (!BI->isConditional())
    VELMOR_INTERNAL_ERROR("unconditional branch\n");
  ExitBranch = BI;
  ConditionInst = dyn_cast<ICmpInst>(BI->getCondition());
  if (!ConditionInst)
    return false;
  Value *LHS = ConditionInst->getOperand(0);
  Value *RHS = ConditionInst->getOperand(1);
  auto InLoop = [&](Value *V) {
    auto *I = dyn_cast<Instruction>(V);
    return I && L->contains(I->getParent()) ? I : nullptr;
  };
  Instruction *I = InLoop(LHS);
  if (!I || !findAndSetIV(L, I, RHS)) {
    I = InLoop(RHS);
    if (!I || !findAndSetIV(L, I, LHS))
      return false;
  }
  if (IV->getParent() != L->getHeader())
    return false;
  Predicate = analysisCanonicalPredicate();
  if (!isa<ConstantInt>(StrideValue))
    return false;
  if (IncrementInst->getOpcode() == Instruction::Sub)
    StrideValue = ConstantExpr::getNeg(cast<ConstantInt>(StrideValue));
  else if (IncrementInst->getOpcode() != Instruction::Add)
    return false;
  return isValid();
}

bool LoopStructure::isValid() const {
  if (!ConditionInst)
    VELMOR_INTERNAL_ERROR("  not found Cond\n");
  if (!ExitBranch)
    VELMOR_INTERNAL_ERROR("  not found ExitBranch\n");
  if (Predicate == CmpInst::BAD_ICMP_PREDICATE)
    VELMOR_INTERNAL_ERROR("  not found Predicate\n");
  if (!IV)
    VELMOR_INTERNAL_ERROR("  not found IV\n");
  if (!IVType)
    VELMOR_INTERNAL_ERROR("  not found IVType\n");
  if (!IncrementInst)
    VELMOR_INTERNAL_ERROR("  not found IncrementInst\n");
  if (!BaseValue)
    VELMOR_INTERNAL_ERROR("  not found Base\n");
  if (!ExitValue)
    VELMOR_INTERNAL_ERROR("  not found ExitValue\n");
  if (!StrideValue)
    VELMOR_INTERNAL_ERROR("  not found Stride\n");
  return true;
}

bool LoopStructure::isLoopExitIfTrue() const {
  if (!ExitBranch || !ExitBranch->isConditional())
    VELMOR_INTERNAL_ERROR("isUnconditional branch\n");
  return !L->contains(ExitBranch->getSuccessor(0));
}

bool LoopStructure::isPreTest() const {
  BasicBlock *Header = L->getHeader();
  BasicBlock *Latch = L->getLoopLatch();
  // A loop with several latches is valid IR; it has no test at the top in
  // the sense used here.
  if (!Latch)
    return false;
  if (Latch != Header)
    return ExitBranch->getParent() == Header;
  if (ExitBranch->getParent() != Header)
    VELMOR_INTERNAL_ERROR("header is not exiting block\n");
  return false;
}

bool LoopStructure::isSingleType() const {
  return IVType == IncrementInst->getType() &&
         IVType == BaseValue->getType() && IVType == StrideValue->getType() &&
         IVType == ExitValue->getType();
}

bool LoopStructure::isSimpleLoop() const {
  return isa<ConstantInt>(BaseValue) && isa<ConstantInt>(StrideValue) &&
         isa<ConstantInt>(ExitValue);
}

bool LoopStructure::isSingleExitingLoop() {
  SmallVector<BasicBlock *, 4> Exiting;
  L->getExitingBlocks(Exiting);
  return Exiting.size() == 1;
}

bool LoopStructure::isLoopUnrollingBody() {
  const LoopFlagProvider *F = getLoopFlags(*L->getHeader());
  return F && F->hasLoopUnrollingBody();
}

bool LoopStructure::isLoopUnrollingRemainder() {
  const LoopFlagProvider *F = getLoopFlags(*L->getHeader());
  return F && F->hasLoopUnrollingRemainder();
}

bool LoopStructure::isLoopRotation() {
  const LoopFlagProvider *F = getLoopFlags(*L->getHeader());
  return F && F->hasLoopRotation();
}

void LoopStructure::swapSucc() {
  if (!ExitBranch || !ExitBranch->isConditional())
    VELMOR_INTERNAL_ERROR("isUnconditional branch\n");
  ExitBranch->swapSuccessors();
}

void LoopStructure::transCanonicalLoopForm() {
  isValid();
  if (isLoopExitIfTrue())
    swapSucc();
  ConditionInst->setPredicate(Predicate);
  ConditionInst->setOperand(0, predicateIncrementedIV
                                   ? static_cast<Value *>(IncrementInst)
                                   : static_cast<Value *>(IV));
  ConditionInst->setOperand(1, ExitValue);
}

const char *velmor::getPredicateName(CmpInst::Predicate P) {
  switch (P) {
  case CmpInst::ICMP_EQ:
    return "EQ";
  case CmpInst::ICMP_NE:
    return "NE";
  case CmpInst::ICMP_UGT:
    return "UGT";
  case CmpInst::ICMP_UGE:
    return "UGE";
  case CmpInst::ICMP_ULT:
    return "ULT";
  case CmpInst::ICMP_ULE:
    return "ULE";
  case CmpInst::ICMP_SGT:
    return "SGT";
  case CmpInst::ICMP_SGE:
    return "SGE";
  case CmpInst::ICMP_SLT:
    return "SLT";
  case CmpInst::ICMP_SLE:
    return "SLE";
  default:
    VELMOR_INTERNAL_ERROR("unknown Predicate\n");
  }
}

/// An instruction ends its own line; other values and types do not.
static void printMember(raw_ostream &OS, const char *Label, const Value *V) {
  OS << Label;
  if (!V) {
    OS << "null\n";
    return;
  }
  V->print(OS);
  if (isa<Instruction>(V))
    OS << '\n';
}

void LoopStructure::dump() const {
  raw_ostream &OS = errs();
  printMember(OS, "  IV  :", IV);
  OS << "  IVTy:";
  if (IVType)
    IVType->print(OS);
  printMember(OS, "  IncrementInst   :", IncrementInst);
  if (DerivedStartInst)
    printMember(OS, "  DerivedStartInst:", DerivedStartInst);
  printMember(OS, "  BaseValue  :", BaseValue);
  printMember(OS, "  StrideValue:", StrideValue);
  printMember(OS, "  ExitValue  :", ExitValue);
  printMember(OS, "  ConditionInst:", ConditionInst);
  OS << "  Predicate    :" << getPredicateName(Predicate) << '\n';
  printMember(OS, "  BranchInst   :", ExitBranch);
  OS << "  predicateIncrementedIV:" << predicateIncrementedIV << '\n';
  OS << "  isPreTest    :" << isPreTest() << '\n';
  OS << "  isSimpleLoop :" << isSimpleLoop() << '\n';
}

void velmor::dumpLoop(Loop *L) {
  LoopStructure S(L);
  SmallVector<BasicBlock *, 4> Exiting;
  L->getExitingBlocks(Exiting);
  if (!Exiting.empty()) {
    auto *BI = dyn_cast<BranchInst>(Exiting.front()->getTerminator());
    if (BI && BI->isConditional() && S.analysisIV(BI))
      S.dump();
  }
  for (BasicBlock *BB : L->blocks())
    BB->print(errs());
}
