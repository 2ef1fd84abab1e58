//===- InstructionCombining.cpp - The combiner's pass, work list, driver --===//
//
// Each iteration seeds the work list with the reachable instructions (erasing
// dead ones and folding constant ones on the way, calls of the family
// intrinsics included), empties the unreachable blocks and then drains the
// work list from its end: dead instructions go, constant ones are folded,
// an instruction used once in a successor that only its block reaches is
// sunk there, and every other one is handed to the rule set of its opcode.
// Iterations repeat while one changes something, up to
// -instcombine-max-iteration + 1 of them.
//
//===----------------------------------------------------------------------===//

#include "InstCombiner.h"
#include "InstCombineOptions.h"

#include "velmor/IR/Intrinsics.h"
#include "velmor/IR/IRQueries.h"
#include "velmor/IR/ParamAttr.h"
#include "velmor/PassTable/PassTable.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Support/FPConstantFolder.h"
#include "velmor/Transforms/InstructionCombining.h"
#include "velmor/Transforms/Utils/IntrinsicVelmor.h"

#include "llvm/ADT/Hashing.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/Statistic.h"
#include "llvm/Analysis/ConstantFolding.h"
#include "llvm/Analysis/LoopInfo.h"
#include "llvm/Analysis/ValueTracking.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/KnownBits.h"
#include "llvm/IR/CFG.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/DataLayout.h"
#include "llvm/IR/Module.h"
#include "llvm/IR/PatternMatch.h"
#include "llvm/Transforms/Utils.h"
#include "llvm/Transforms/Utils/Local.h"

using namespace llvm;
using namespace llvm::PatternMatch;
using namespace velmor;

#define DEBUG_TYPE "instcombine"

STATISTIC(NumCombined, "Number of insts combined");
STATISTIC(NumConstProp, "Number of constant folds");
STATISTIC(NumDeadInst, "Number of dead inst eliminated");
STATISTIC(NumSunkInst, "Number of instructions sunk");

#ifdef VELMOR_CHECK_COMBINER_CHANGES
static const bool CheckChangesDefault = true;
#else
static const bool CheckChangesDefault = false;
#endif

/// Rules that claim a change without making one, or rules that undo each
/// other, keep the work list from ever emptying. This check, on in the
/// sanitizer build and in the combiner's tests, stops at the first such
/// rule instead of letting the visit budget hide it.
static cl::opt<bool> CheckChanges(
    "instcombine-check-changes", cl::Hidden, cl::init(CheckChangesDefault),
    cl::desc("Stop when a combining rule reports a change it did not make "
             "or combining does not reach a fixed point"));

char InstCombiner::ID = 0;

static RegisterVelmorPass Registration("instcombine",
                                       "Combine redundant instructions",
                                       velmor::callDefaultCtor<InstCombiner>);

InstCombiner::InstCombiner(bool AllowSelectToIntrinsic)
    : FunctionPass(ID), WorkListMap(64),
      AllowSelectToIntrinsic(AllowSelectToIntrinsic) {}

FunctionPass *velmor::createInstructionCombiningPass(bool AllowSelectToIntrinsic) {
  return new InstCombiner(AllowSelectToIntrinsic);
}

void InstCombiner::getAnalysisUsage(AnalysisUsage &AU) const {
  AU.addPreservedID(LCSSAID);
  AU.setPreservesCFG();
}

//===----------------------------------------------------------------------===//
// Work list
//===----------------------------------------------------------------------===//

void InstCombiner::AddToWorkList(Instruction *I) {
  if (WorkListMap.insert({I, unsigned(WorkList.size())}).second)
    WorkList.push_back(I);
}

void InstCombiner::RemoveFromWorkList(Instruction *I) {
  auto It = WorkListMap.find(I);
  if (It == WorkListMap.end())
    return;
  WorkList[It->second] = nullptr;
  WorkListMap.erase(It);
}

Instruction *InstCombiner::popWorkList() {
  while (!WorkList.empty()) {
    Instruction *I = WorkList.back();
    WorkList.pop_back();
    if (!I)
      continue;
    WorkListMap.erase(I);
    return I;
  }
  return nullptr;
}

void InstCombiner::AddUsesToWorkList(Instruction &I) {
  for (Value *Op : I.operands())
    if (auto *OpI = dyn_cast<Instruction>(Op))
      AddToWorkList(OpI);
}

Value *InstCombiner::AddSoonDeadInstToWorklist(Instruction &I, unsigned OpNo) {
  Value *R = I.getOperand(OpNo);
  for (Use &Op : I.operands())
    if (auto *OpI = dyn_cast<Instruction>(Op.get())) {
      AddToWorkList(OpI);
      Op.set(UndefValue::get(OpI->getType()));
    }
  return R;
}

void InstCombiner::AddUsersToWorkList(Value &V) {
  for (User *U : V.users())
    AddToWorkList(cast<Instruction>(U));
}

Instruction *InstCombiner::InsertNewInstBefore(Instruction *New,
                                               Instruction &Old) {
  if (New->getParent())
    VELMOR_INTERNAL_ERROR("New instruction already inserted into a basic block!");
  New->insertBefore(&Old);
  AddToWorkList(New);
  return New;
}

Value *InstCombiner::InsertCastBefore(Instruction::CastOps Op, Value *V,
                                      Type *Ty, Instruction &Pos) {
  if (V->getType() == Ty)
    return V;
  if (auto *C = dyn_cast<Constant>(V))
    return ConstantExpr::getCast(Op, C, Ty);
  return InsertNewInstBefore(CastInst::Create(Op, V, Ty, V->getName()), Pos);
}

Instruction *InstCombiner::ReplaceInstUsesWith(Instruction &I, Value *V) {
  AddUsersToWorkList(I);
  if (V == &I)
    V = UndefValue::get(I.getType());
  I.replaceAllUsesWith(V);
  return &I;
}

Instruction *InstCombiner::EraseInstFromFunction(Instruction &I) {
  if (!I.use_empty())
    VELMOR_INTERNAL_ERROR("Cannot erase instruction that is used!");
  AddUsesToWorkList(I);
  RemoveFromWorkList(&I);
  I.eraseFromParent();
  return nullptr;
}

//===----------------------------------------------------------------------===//
// Shared queries
//===----------------------------------------------------------------------===//

bool InstCombiner::MaskedValueIsZero(Value *V, const APInt &Mask) const {
  return llvm::MaskedValueIsZero(V, Mask, *TD);
}

APInt InstCombiner::unsignedMax(Value *V) const {
  KnownBits Known = computeKnownBits(V, *TD);
  return ~Known.Zero;
}

/// The rank by which operands of a commutative operator are ordered: the
/// higher-ranked operand goes first, so constants end up second and a
/// negation or an argument after another instruction. Undef 0, other
/// constants 1, other values that are no argument or instruction 2,
/// arguments and negations (0 - X, -X, ~X) 3, other instructions 4.
static unsigned getComplexity(Value *V) {
  if (isa<Instruction>(V))
    return match(V, m_Neg(m_Value())) || match(V, m_FNeg(m_Value())) ||
                   match(V, m_Not(m_Value()))
               ? 3
               : 4;
  if (isa<Argument>(V))
    return 3;
  if (isa<UndefValue>(V))
    return 0;
  return isa<Constant>(V) ? 1 : 2;
}

bool InstCombiner::SimplifyCommutative(BinaryOperator &I) {
  bool Changed = false;
  if (getComplexity(I.getOperand(0)) < getComplexity(I.getOperand(1)))
    Changed = !I.swapOperands();
  if (!I.isAssociative())
    return Changed;
  // (X op C1) op C2 is X op (C2 op C1); (X op C1) op (Y op C2) is
  // (X op Y) op (C1 op C2). The sums differ from the old partial ones, so
  // the wrap flags go.
  Instruction::BinaryOps Opc = I.getOpcode();
  auto *Op = dyn_cast<BinaryOperator>(I.getOperand(0));
  if (!Op || Op->getOpcode() != Opc || !isa<Constant>(Op->getOperand(1)))
    return Changed;
  auto *C1 = cast<Constant>(Op->getOperand(1));
  if (auto *C2 = dyn_cast<Constant>(I.getOperand(1))) {
    I.setOperand(0, Op->getOperand(0));
    I.setOperand(1, ConstantExpr::get(Opc, C2, C1));
    I.dropPoisonGeneratingFlags();
    return true;
  }
  auto *Op1 = dyn_cast<BinaryOperator>(I.getOperand(1));
  if (!Op1 || Op1->getOpcode() != Opc || !isa<Constant>(Op1->getOperand(1)) ||
      !Op->hasOneUse() || !Op1->hasOneUse())
    return Changed;
  auto *C2 = cast<Constant>(Op1->getOperand(1));
  Instruction *Inner = InsertNewInstBefore(
      BinaryOperator::Create(Opc, Op->getOperand(0), Op1->getOperand(0),
                             Op1->getName()),
      I);
  I.setOperand(0, Inner);
  I.setOperand(1, ConstantExpr::get(Opc, C1, C2));
  I.dropPoisonGeneratingFlags();
  return true;
}

//===----------------------------------------------------------------------===//
// Driver
//===----------------------------------------------------------------------===//

/// The successors of \p TI that can be taken: the one a constant condition
/// selects (a switch's default always counts), else all.
static void takenSuccessors(Instruction *TI,
                            SmallVectorImpl<BasicBlock *> &Succs) {
  if (auto *BI = dyn_cast<BranchInst>(TI)) {
    if (BI->isConditional())
      if (auto *C = dyn_cast<ConstantInt>(BI->getCondition())) {
        Succs.push_back(BI->getSuccessor(C->isZero() ? 1 : 0));
        return;
      }
  } else if (auto *SI = dyn_cast<SwitchInst>(TI)) {
    if (auto *C = dyn_cast<ConstantInt>(SI->getCondition())) {
      for (auto Case : SI->cases())
        if (Case.getCaseValue() == C) {
          Succs.push_back(Case.getCaseSuccessor());
          break;
        }
      Succs.push_back(SI->getDefaultDest());
      return;
    }
  }
  for (BasicBlock *S : successors(TI->getParent()))
    Succs.push_back(S);
}

/// LLVM's constant folding, except for loads: a load from a constant global
/// keeps reading memory unless the load rules replace it.
static Constant *constantFold(Instruction *I, const DataLayout &DL) {
  if (isa<LoadInst>(I))
    return nullptr;
  if (Constant *C = foldFPInstruction(*I))
    return C;
  return ConstantFoldInstruction(I, DL);
}

static bool isStopPoint(const Instruction *I) {
  return getCalledIntrinsicID(I) == velmor::Intrinsic::dbg_stoppoint;
}

bool InstCombiner::addReachableCodeToWorkList(
    BasicBlock *Entry, SmallPtrSetImpl<BasicBlock *> &Visited) {
  bool Changed = false;
  SmallVector<BasicBlock *, 32> Stack{Entry};
  while (!Stack.empty()) {
    BasicBlock *BB = Stack.pop_back_val();
    if (!Visited.insert(BB).second)
      continue;
    Instruction *LastStopPoint = nullptr;
    for (Instruction &Inst : make_early_inc_range(*BB)) {
      if (isInstructionTriviallyDead(&Inst)) {
        ++NumDeadInst;
        Inst.eraseFromParent();
        Changed = true;
        continue;
      }
      Constant *C = constantFold(&Inst, *TD);
      // The family intrinsics have no side effect, though their
      // declarations don't say so: a folded call goes.
      bool FamilyCall = false;
      if (!C) {
        C = ConstantFoldVelmorIntrinsic(&Inst);
        FamilyCall = C;
      }
      if (C) {
        ++NumConstProp;
        Inst.replaceAllUsesWith(C);
        if (FamilyCall || isInstructionTriviallyDead(&Inst))
          Inst.eraseFromParent();
        Changed = true;
        continue;
      }
      // Of two adjacent stop points only the later one counts.
      if (isStopPoint(&Inst) && LastStopPoint) {
        RemoveFromWorkList(LastStopPoint);
        LastStopPoint->eraseFromParent();
        Changed = true;
      }
      LastStopPoint = isStopPoint(&Inst) ? &Inst : nullptr;
      AddToWorkList(&Inst);
    }
    SmallVector<BasicBlock *, 4> Succs;
    takenSuccessors(BB->getTerminator(), Succs);
    for (BasicBlock *S : reverse(Succs))
      Stack.push_back(S);
  }
  return Changed;
}

bool InstCombiner::tryToSinkInstruction(Instruction *I, BasicBlock *Dest) {
  if (!I->hasOneUse())
    VELMOR_INTERNAL_ERROR("Invariants didn't hold!");
  if (isa<PHINode>(I) || I->mayWriteToMemory() || I->mayThrow() ||
      I->isTerminator() || I->isEHPad() || I->getType()->isTokenTy())
    return false;
  if (auto *CB = dyn_cast<CallBase>(I))
    if (CB->isConvergent() || CB->cannotDuplicate())
      return false;
  if (auto *AI = dyn_cast<AllocaInst>(I))
    if (AI->getParent()->isEntryBlock())
      return false;
  if (I->mayReadFromMemory())
    for (auto It = I->getIterator(), E = I->getParent()->end(); It != E; ++It)
      if (It->mayWriteToMemory())
        return false;
  BasicBlock::iterator InsertPos = Dest->getFirstInsertionPt();
  if (InsertPos == Dest->end())
    return false;
  // The nearest stop point before I goes along, so that the sunk
  // instruction keeps its source position.
  for (Instruction *P = I->getPrevNode(); P; P = P->getPrevNode())
    if (isStopPoint(P)) {
      P->clone()->insertBefore(&*InsertPos);
      break;
    }
  I->moveBefore(&*InsertPos);
  ++NumSunkInst;
  return true;
}

/// A fingerprint of everything in \p F that a combining rule may change:
/// the instructions, their order, opcodes, flags, predicates and operands.
static hash_code fingerprint(const Function &F) {
  hash_code H = hash_value(F.size());
  for (const BasicBlock &BB : F)
    for (const Instruction &I : BB) {
      H = hash_combine(H, &I, I.getOpcode(), I.getRawSubclassOptionalData(),
                       I.getType());
      if (auto *Cmp = dyn_cast<CmpInst>(&I))
        H = hash_combine(H, Cmp->getPredicate());
      for (const Value *Op : I.operands())
        H = hash_combine(H, Op);
    }
  return H;
}

void InstCombiner::applyResult(Instruction *I, Instruction *Result) {
  ++NumCombined;
  if (Result != I) {
    AddUsersToWorkList(*I);
    I->replaceAllUsesWith(Result);
    AddToWorkList(Result);
    AddUsersToWorkList(*Result);
    Result->takeName(I);
    BasicBlock::iterator InsertPos = I->getIterator();
    if (!isa<PHINode>(Result))
      while (isa<PHINode>(*InsertPos))
        ++InsertPos;
    Result->insertBefore(&*InsertPos);
    AddUsesToWorkList(*I);
    RemoveFromWorkList(I);
    I->eraseFromParent();
    return;
  }
  if (isInstructionTriviallyDead(I)) {
    AddUsesToWorkList(*I);
    RemoveFromWorkList(I);
    I->eraseFromParent();
    return;
  }
  AddToWorkList(I);
  AddUsersToWorkList(*I);
}

bool InstCombiner::DoOneIteration(Function &F, unsigned Iteration) {
  if (Iteration > InstCombineMaxIteration)
    return false;
  TD = &F.getParent()->getDataLayout();

  SmallPtrSet<BasicBlock *, 32> Visited;
  bool Changed = addReachableCodeToWorkList(&F.getEntryBlock(), Visited);

  // Unreachable blocks keep only their terminators.
  for (BasicBlock &BB : F) {
    if (Visited.count(&BB))
      continue;
    while (&BB.front() != BB.getTerminator()) {
      Instruction *Last = BB.getTerminator()->getPrevNode();
      // Exception pads and tokens must stay while their block exists.
      while (Last && (Last->isEHPad() || Last->getType()->isTokenTy()))
        Last = Last->getPrevNode();
      if (!Last)
        break;
      if (!Last->use_empty())
        Last->replaceAllUsesWith(UndefValue::get(Last->getType()));
      if (!isDbgMarkerCall(Last)) {
        ++NumDeadInst;
        Changed = true;
      }
      Last->eraseFromParent();
    }
  }

  // Every rule makes the function simpler, so a few visits per instruction
  // suffice. Rules that undo each other would loop for ever; the budget stops
  // combining the function instead, leaving it valid.
  uint64_t Budget = 1024 + 64 * uint64_t(WorkList.size());
  while (Instruction *I = popWorkList()) {
    if (Budget-- == 0) {
      if (CheckChanges)
        VELMOR_INTERNAL_ERROR("Combining does not reach a fixed point");
      VisitBudgetExhausted = true;
      WorkListMap.clear();
      WorkList.clear();
      return true;
    }
    if (isInstructionTriviallyDead(I)) {
      if (I->getNumOperands() < 4)
        AddUsesToWorkList(*I);
      ++NumDeadInst;
      RemoveFromWorkList(I);
      I->eraseFromParent();
      Changed = true;
      continue;
    }
    if (Constant *C = constantFold(I, *TD)) {
      AddUsesToWorkList(*I);
      ReplaceInstUsesWith(*I, C);
      ++NumConstProp;
      RemoveFromWorkList(I);
      I->eraseFromParent();
      Changed = true;
      continue;
    }
    if (I->hasOneUse()) {
      auto *UserInst = cast<Instruction>(*I->user_begin());
      BasicBlock *Dest = UserInst->getParent();
      if (!isa<PHINode>(UserInst) && Dest != I->getParent() &&
          Dest->getUniquePredecessor() == I->getParent() &&
          tryToSinkInstruction(I, Dest)) {
        Changed = true;
        AddUsesToWorkList(*I);
      }
    }
    hash_code Before = CheckChanges ? fingerprint(F) : hash_code(0);
    if (Instruction *Result = visit(*I)) {
      if (CheckChanges && Result == I && fingerprint(F) == Before)
        VELMOR_INTERNAL_ERROR("Combining rule reported a change it did not "
                              "make");
      applyResult(I, Result);
      Changed = true;
    }
  }

  if (!WorkListMap.empty())
    VELMOR_INTERNAL_ERROR("Worklist empty, but map not?");
  WorkListMap.clear();
  WorkList.clear();
  return Changed;
}

bool InstCombiner::runOnFunction(Function &F) {
  if (hasFunctionAttr(F, ParamAttr::InlineAsm))
    return false;
  if (auto *LIWP = getAnalysisIfAvailable<LoopInfoWrapperPass>())
    LI = &LIWP->getLoopInfo();
  else
    LI = nullptr;
  MustPreserveLCSSA = mustPreserveAnalysisID(LCSSAID);
  VisitBudgetExhausted = false;
  bool Changed = false;
  for (unsigned Iteration = 0; DoOneIteration(F, Iteration); ++Iteration) {
    Changed = true;
    if (VisitBudgetExhausted)
      break;
  }
  return Changed;
}

//===----------------------------------------------------------------------===//
// Switch rules
//===----------------------------------------------------------------------===//

/// Switches \p SI on \p X, the unextended condition, when every case value
/// passes \p Fits.
template <typename FitsT>
static bool narrowSwitch(SwitchInst &SI, Value *X, FitsT Fits) {
  for (auto Case : SI.cases())
    if (!Fits(Case.getCaseValue()))
      return false;
  auto *NarrowTy = cast<IntegerType>(X->getType());
  SI.setCondition(X);
  for (auto Case : SI.cases())
    Case.setValue(ConstantInt::get(
        NarrowTy->getContext(),
        Case.getCaseValue()->getValue().trunc(NarrowTy->getBitWidth())));
  return true;
}

Instruction *InstCombiner::visitSwitchInst(SwitchInst &SI) {
  Value *Cond = SI.getCondition();
  auto *Ext = dyn_cast<CastInst>(Cond);
  if (Ext && Ext->hasOneUse() && !Ext->getSrcTy()->isIntegerTy(1) &&
      Ext->getSrcTy()->isIntegerTy()) {
    unsigned S = Ext->getSrcTy()->getIntegerBitWidth();
    unsigned D = Ext->getDestTy()->getIntegerBitWidth();
    Value *X = Ext->getOperand(0);
    if (isa<ZExtInst>(Ext) && InstcombineEnableTruncateBitWidthOfSwitch &&
        narrowSwitch(SI, X, [&](ConstantInt *V) {
          return V->getValue().countLeadingZeros() >= D - S;
        })) {
      AddToWorkList(Ext);
      return &SI;
    }
    if (isa<SExtInst>(Ext) &&
        InstcombineEnableTruncateBitWidthOfSwitchForSigned &&
        narrowSwitch(SI, X, [&](ConstantInt *V) {
          return V->getValue().getNumSignBits() >= D - S + 1;
        })) {
      AddToWorkList(Ext);
      return &SI;
    }
  }
  if (!InstCombineEnableOpt)
    return nullptr;
  auto *Add = dyn_cast<BinaryOperator>(Cond);
  if (!Add || Add->getOpcode() != Instruction::Add)
    return nullptr;
  auto *K = dyn_cast<ConstantInt>(Add->getOperand(1));
  if (!K)
    return nullptr;
  for (auto Case : SI.cases())
    Case.setValue(ConstantInt::get(K->getContext(),
                                   Case.getCaseValue()->getValue() -
                                       K->getValue()));
  SI.setCondition(Add->getOperand(0));
  AddToWorkList(Add);
  return &SI;
}
