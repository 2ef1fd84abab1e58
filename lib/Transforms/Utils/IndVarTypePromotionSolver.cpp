//===- IndVarTypePromotionSolver.cpp - Widening narrow loop counters ------===//
//
// analyze picks the narrow induction variables that count 0, 1, 2, ... and
// the extensions and comparisons at which the values computed from them
// leave the loop's integer arithmetic ("boundary uses"). A trial widening,
// removed again at once, confirms with scalar evolution that each wide value
// evolves as the extension of its narrow twin. transform then builds the
// overflow checks, duplicates the loop nest behind a run-time check when one
// is left, widens, rewrites the boundary uses, truncates for every other use
// and turns the exit test into an equality test against the exit value.
//
//===----------------------------------------------------------------------===//

#include "velmor/Transforms/Utils/IndVarTypePromotionSolver.h"
#include "velmor/Analysis/DbgInfoIntrinsics.h"
#include "velmor/Analysis/IRLoopRecords.h"
#include "velmor/Analysis/ScalarEvolutionAdditions.h"
#include "velmor/IR/LoopFlagProvider.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Transforms/Utils/CloneLoop.h"
#include "velmor/Transforms/Utils/DbgRegTracePasses.h"
#include "velmor/Transforms/Utils/IVUtils.h"
#include "velmor/Transforms/Utils/IterationCountEvaluator.h"
#include "velmor/Transforms/Utils/LoopUtils.h"

#include "llvm/ADT/SetVector.h"
#include "llvm/ADT/Statistic.h"
#include "llvm/Analysis/DominanceFrontier.h"
#include "llvm/Analysis/LoopInfo.h"
#include "llvm/Analysis/ScalarEvolution.h"
#include "llvm/Analysis/ScalarEvolutionExpressions.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Dominators.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Module.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Transforms/Utils/BasicBlockUtils.h"
#include "llvm/Transforms/Utils/Cloning.h"
#include "llvm/Transforms/Utils/Local.h"
#include "llvm/Transforms/Utils/ScalarEvolutionExpander.h"

using namespace llvm;
using namespace velmor;

#define DEBUG_TYPE "indvars-promotion"

STATISTIC(NumPromotedLoopIndVars,
          "Number of loop induction variables type promoted");

static cl::opt<bool> EnableAllIndVarsPromotion(
    "enable-indvars-promotion-all", cl::init(false), cl::Hidden,
    cl::desc("Run the type promotion of all induction variables"));
static cl::opt<bool> DisableLoopDuplication(
    "disable-indvars-promotion-loop-duplication", cl::init(false), cl::Hidden,
    cl::desc("Do not run the type promotion of induction variables when loop "
             "duplication is necessary"));
static cl::opt<bool> EnableComplexCR(
    "enable-indvars-promotion-complex-cr", cl::init(false), cl::Hidden,
    cl::desc("Enable to the induction variable of complex CR"));
static cl::opt<unsigned> LoopDuplicationInstsMax(
    "indvars-promotion-loop-duplication-insts-max", cl::init(200), cl::Hidden,
    cl::desc("The maximum factor of instructions for loop duplication by the "
             "type promotion of induction variable"));
static cl::opt<unsigned> LoopDuplicationSubLoopsMax(
    "indvars-promotion-loop-duplication-subloops-max", cl::init(1), cl::Hidden,
    cl::desc("The maximum factor of sub loops for loop duplication by the "
             "type promotion of induction variable"));
static cl::opt<bool> EnableSCEVIterationCount(
    "enable-indvars-promotion-loop-iteration-count-using-scev", cl::init(true),
    cl::Hidden, cl::desc("The evalutate loop iteration count useing the scev."));

static const char *const Suffix = "ivtp";
/// Set when a boundary use of the variable being widened was rewritten.
static bool isPromoted = false;

IndVarTypePromotionSolver::IndVarTypePromotionSolver(LPPassManager *LPM,
                                                     Pass *P)
    : LPM(LPM), P(P) {
  if (P) {
    if (auto *W = P->getAnalysisIfAvailable<LoopInfoWrapperPass>())
      LI = &W->getLoopInfo();
    if (auto *W = P->getAnalysisIfAvailable<ScalarEvolutionWrapperPass>())
      SE = &W->getSE();
    if (auto *R = P->getAnalysisIfAvailable<IRLoopRecords>())
      Records = &R->getRecords();
  }
  if (!LI || !SE)
    VELMOR_INTERNAL_ERROR("Invalid usage");
}

void IndVarTypePromotionSolver::checkUsage(Loop *L, LPPassManager *PM,
                                           Pass *Caller) {
  if (!L || !Caller || PM != LPM || Caller != P)
    VELMOR_INTERNAL_ERROR("Invalid usage");
}

Value *IndVarTypePromotionSolver::twin(Value *V) const {
  auto It = ValueMap.find(V);
  return It == ValueMap.end() ? nullptr : It->second;
}

static bool isZeroOrSignExt(const Value *V) {
  return isa<ZExtInst>(V) || isa<SExtInst>(V);
}

static bool isConstantSCEV(const SCEV *S, int64_t Value) {
  const auto *C = dyn_cast<SCEVConstant>(S);
  return C && C->getAPInt().getMinSignedBits() <= 64 &&
         C->getAPInt().getSExtValue() == Value;
}

/// Adds one to a saturating 32-bit count; false once it is saturated.
static bool addSaturating(uint32_t &Count, uint64_t N) {
  uint64_t Sum = uint64_t(Count) + N;
  Count = Sum >= UINT32_MAX ? UINT32_MAX : uint32_t(Sum);
  return Count != UINT32_MAX;
}

/// The dominator tree of \p P, or a fresh one of \p F in \p Local.
static DominatorTree &getDomTree(Pass *P, Function &F,
                                 std::unique_ptr<DominatorTree> &Local) {
  if (auto *W = P->getAnalysisIfAvailable<DominatorTreeWrapperPass>())
    return W->getDomTree();
  Local = std::make_unique<DominatorTree>(F);
  return *Local;
}

static bool hasSuccessorOutside(BasicBlock *BB, Loop *L) {
  return llvm::any_of(successors(BB),
                      [&](BasicBlock *S) { return !L->contains(S); });
}

//===----------------------------------------------------------------------===//
// The processed-loop set
//===----------------------------------------------------------------------===//

bool IndVarTypePromotionSolver::isProcessed(Loop *L) {
  return Records && Records->isProcessedIndVarPromotion(L);
}

void IndVarTypePromotionSolver::markProcessed(Loop *L) {
  if (Records)
    Records->addProcessedIndVarPromotionLoop(L);
}

//===----------------------------------------------------------------------===//
// Analysis
//===----------------------------------------------------------------------===//

bool IndVarTypePromotionSolver::analyze(Loop *L, IVTypePromotionInfo &Info,
                                        LPPassManager *PM, Pass *Caller) {
  checkUsage(L, PM, Caller);
  if (isProcessed(L))
    return false;
  // A loop without a preheader or a single latch has no entry values to
  // read in its header PHI nodes.
  if (!L->getLoopPreheader() || !L->getLoopLatch())
    return false;
  Function &F = *L->getHeader()->getParent();
  std::unique_ptr<DominatorTree> LocalDT;
  if (!L->isLCSSAForm(getDomTree(P, F, LocalDT)))
    return false;
  const LoopFlagProvider *Flags = getLoopFlags(*L->getHeader());
  bool Result =
      Flags && Flags->hasLoopPredicateBeforeIndVarSimplify() &&
      analyzeLoop(L, Info);
  if (Info.IterationCount && Info.CanonicalIV && Info.ExitCond &&
      Info.UpperBound && Info.NumInsts)
    analyzeIndVar(L, Info);
  return Result;
}

bool IndVarTypePromotionSolver::analyzeLoop(Loop *L,
                                            IVTypePromotionInfo &Info) {
  Info.CanonicalIV = L->getCanonicalInductionVariable();
  auto *IVTy = Info.CanonicalIV
                   ? dyn_cast<IntegerType>(Info.CanonicalIV->getType())
                   : nullptr;
  if (!IVTy || IVTy->getBitWidth() >= 32)
    return false;

  BranchInst *B = getLoopExitingBrInst(L, false);
  if (!B)
    return false;
  Info.ExitCond = dyn_cast<ICmpInst>(B->getCondition());
  if (!Info.ExitCond)
    return false;
  if (L->isLoopInvariant(Info.ExitCond->getOperand(1)))
    Info.UpperBound = Info.ExitCond->getOperand(1);
  else if (L->isLoopInvariant(Info.ExitCond->getOperand(0)))
    Info.UpperBound = Info.ExitCond->getOperand(0);
  else
    VELMOR_INTERNAL_ERROR("logical error!");

  IterationCountEvaluator Evaluator(L, Info.ExitCond, B, false, LI, SE);
  if (!Evaluator.evaluateIterationCount(EnableSCEVIterationCount, false)) {
    Evaluator.clean();
    return false;
  }
  Info.IterationCount = Evaluator.getIterationCount();
  Info.Precondition = Evaluator.getPrecondition();
  if (!Info.IterationCount ||
      Info.IterationCount->getType() != Info.CanonicalIV->getType()) {
    Evaluator.clean();
    Info.IterationCount = nullptr;
    Info.Precondition = nullptr;
    return false;
  }
  if (auto *I = dyn_cast<Instruction>(Info.IterationCount))
    DeadCandidates.insert(I);
  if (auto *I = dyn_cast_or_null<Instruction>(Info.Precondition))
    DeadCandidates.insert(I);

  Info.NumInsts = 0;
  for (BasicBlock *BB : L->blocks()) {
    uint64_t N = 0;
    for (Instruction &I : *BB)
      if (!isa<DbgInfoIntrinsic>(I))
        ++N;
    if (!addSaturating(Info.NumInsts, N))
      break;
  }
  Info.NumSubLoops = 0;
  SmallVector<Loop *, 8> Work(L->begin(), L->end());
  while (!Work.empty()) {
    Loop *Sub = Work.pop_back_val();
    if (!addSaturating(Info.NumSubLoops, 1))
      break;
    Work.append(Sub->begin(), Sub->end());
  }
  return true;
}

void IndVarTypePromotionSolver::analyzeIndVar(Loop *L,
                                              IVTypePromotionInfo &Info) {
  SmallVector<PHINode *, 8> Candidates;
  if (EnableAllIndVarsPromotion)
    for (PHINode &PN : L->getHeader()->phis())
      Candidates.push_back(&PN);
  else
    Candidates.push_back(Info.CanonicalIV);

  BasicBlock *Preheader = L->getLoopPreheader();
  BasicBlock *Latch = L->getLoopLatch();
  const LoopFlagProvider *Flags = getLoopFlags(*L->getHeader());
  for (PHINode *PN : Candidates) {
    if (PN != Info.CanonicalIV &&
        PN->getType() != Info.CanonicalIV->getType())
      continue;
    auto *Init = dyn_cast<ConstantInt>(PN->getIncomingValueForBlock(Preheader));
    if (!Init || !Init->isZero())
      continue;
    auto *Inc = dyn_cast<BinaryOperator>(PN->getIncomingValueForBlock(Latch));
    if (!Inc || Inc->getOpcode() != Instruction::Add)
      continue;
    Value *Other = Inc->getOperand(0) == PN   ? Inc->getOperand(1)
                   : Inc->getOperand(1) == PN ? Inc->getOperand(0)
                                              : nullptr;
    auto *One = dyn_cast_or_null<ConstantInt>(Other);
    if (!One || !One->isOne())
      continue;

    IVInfo V;
    V.PHI = PN;
    if (Flags && Flags->hasLoopSignedPredicateBeforeIndVarSimplify())
      V.Signedness = Signed;
    else if (Flags && Flags->hasLoopUnsignedPredicateBeforeIndVarSimplify())
      V.Signedness = Unsigned;
    else
      VELMOR_INTERNAL_ERROR("Not supposed.");
    VisitedSet Visited;
    addIVUserInfo(L, PN, V, Visited);
    analyzeSignedness(L, V);
    if (V.Users.empty() || V.Signedness == NoSign)
      continue;
    Info.IVs[PN] = V;
    Info.PromotionOrder.push_back(PN);
  }
}

bool IndVarTypePromotionSolver::addIVUserInfo(Loop *L, Instruction *I,
                                              IVInfo &Info,
                                              VisitedSet &Visited) {
  if (!I->getType()->isIntegerTy())
    return false;
  if (!Visited.insert(I).second)
    return true;
  const SCEV *S = getSCEV(*SE, I);
  if (isa<SCEVCouldNotCompute>(S))
    return false;
  const SCEV *Start = SE->getZero(S->getType());
  const SCEV *Stride = Start;
  if (!getSCEVStartAndStride(S, L, Start, Stride, SE))
    return false;

  SmallPtrSet<User *, 8> Seen;
  for (User *UV : I->users()) {
    auto *U = dyn_cast<Instruction>(UV);
    if (!U || !Seen.insert(U).second)
      continue;
    if (isa<PHINode>(U) && Visited.count(U))
      continue;
    // LLVM's scalar evolution folds an extension of a recurrence that does
    // not wrap into a wider recurrence; the extension is still a boundary
    // use, so only values of the variable's type are followed.
    if (LI->getLoopFor(U->getParent()) == L &&
        U->getType() == Info.PHI->getType() &&
        addIVUserInfo(L, U, Info, Visited))
      continue;
    if (!isAvailableCR(Start, Stride, Info.PHI, L) ||
        !isAvailableUsers(I, U, Info.PHI, L))
      continue;
    Sign S = getSignOfValue(U);
    if (Info.Signedness != NoSign && S != NoSign && Info.Signedness != S)
      continue;
    if (Info.Signedness == NoSign)
      Info.Signedness = S;
    Info.Users.push_back({I, U, Start, Stride});
  }
  return isExpandable(*SE, S) && isExpandable(*SE, Start) &&
         isExpandable(*SE, Stride);
}

bool IndVarTypePromotionSolver::isAvailableCR(const SCEV *Start,
                                              const SCEV *Stride, PHINode *PN,
                                              Loop *L) {
  return Start->getType() == PN->getType() &&
         Stride->getType() == PN->getType() && isa<SCEVConstant>(Stride) &&
         isExpandable(*SE, Start) && isExpandable(*SE, Stride) &&
         SE->isLoopInvariant(Start, L) &&
         (EnableComplexCR || isa<SCEVConstant>(Start) ||
          isa<SCEVUnknown>(Start));
}

bool IndVarTypePromotionSolver::isAvailableUsers(Instruction *I,
                                                 Instruction *User,
                                                 PHINode *PN, Loop *L) {
  if (I->getType() != PN->getType())
    return false;
  if (isZeroOrSignExt(User))
    return User->getType()->isIntegerTy(32);
  if (auto *Cmp = dyn_cast<ICmpInst>(User))
    return LI->getLoopFor(Cmp->getParent()) == L &&
           L->isLoopInvariant(Cmp->getOperand(0)) !=
               L->isLoopInvariant(Cmp->getOperand(1));
  return false;
}

Sign IndVarTypePromotionSolver::getSignOfValue(Value *V) {
  if (isa_and_nonnull<SExtInst>(V))
    return Signed;
  if (isa_and_nonnull<ZExtInst>(V))
    return Unsigned;
  if (auto *Cmp = dyn_cast_or_null<ICmpInst>(V)) {
    if (Cmp->isSigned())
      return Signed;
    return Cmp->isEquality() ? NoSign : Unsigned;
  }
  return NoSign;
}

/// The value of the constant \p S extended to 64 bits.
static int64_t extendedValue(const SCEV *S, Sign Sgn) {
  const APInt &V = cast<SCEVConstant>(S)->getAPInt();
  return Sgn == Signed ? V.getSExtValue() : int64_t(V.getZExtValue());
}

void IndVarTypePromotionSolver::analyzeSignedness(Loop *L, IVInfo &Info) {
  if (!ReplacedInsts.empty())
    VELMOR_INTERNAL_ERROR("Not supposed.");
  ValueMap.clear();
  createIntTypeIndVar(L, Info.PHI);
  VisitedSet Visited;
  for (IVUserInfo &U : Info.Users)
    createIntTypeInstruction(L, U.IVInst, &Info, Visited);

  for (IVUserInfo &U : Info.Users) {
    Value *W = twin(U.IVInst);
    if (!W) {
      Info.Signedness = NoSign;
      break;
    }
    const SCEV *WS = getSCEV(*SE, W);
    const SCEV *Start = SE->getZero(WS->getType());
    const SCEV *Stride = Start;
    if (!getSCEVStartAndStride(WS, L, Start, Stride, SE) ||
        !isa<SCEVConstant>(Stride) ||
        extendedValue(Stride, Info.Signedness) !=
            extendedValue(U.Stride, Info.Signedness)) {
      Info.Signedness = NoSign;
      break;
    }
    bool StartsAgree;
    if (isa<SCEVConstant>(Start) && isa<SCEVConstant>(U.Start))
      StartsAgree = extendedValue(Start, Info.Signedness) ==
                    extendedValue(U.Start, Info.Signedness);
    else if (Info.Signedness == Signed)
      StartsAgree = isa<SCEVSignExtendExpr>(Start) &&
                    cast<SCEVCastExpr>(Start)->getOperand() == U.Start;
    else
      StartsAgree = isa<SCEVZeroExtendExpr>(Start) &&
                    cast<SCEVCastExpr>(Start)->getOperand() == U.Start;
    if (!StartsAgree) {
      Info.Signedness = NoSign;
      break;
    }
  }

  // Remove the trial code again.
  ReplacedInsts.clear();
  SmallSetVector<Instruction *, 16> Trial;
  for (auto &Entry : ValueMap)
    if (auto *I = dyn_cast<Instruction>(Entry.second))
      Trial.insert(I);
  for (Instruction *I : Trial) {
    forgetValue(*SE, I);
    DeadCandidates.erase(I);
  }
  auto *WidePN = dyn_cast_or_null<PHINode>(twin(Info.PHI));
  if (!WidePN || WidePN->getNumIncomingValues() != 2)
    VELMOR_INTERNAL_ERROR("Not supposed.");
  for (unsigned K = 0; K != 2; ++K)
    if (L->contains(WidePN->getIncomingBlock(K))) {
      WidePN->removeIncomingValue(K, true);
      break;
    }
  SmallVector<Instruction *, 16> Left(Trial.begin(), Trial.end());
  while (!Left.empty()) {
    auto It = llvm::find_if(Left, [](Instruction *I) { return I->use_empty(); });
    if (It == Left.end())
      VELMOR_INTERNAL_ERROR("Not supposed.");
    (*It)->eraseFromParent();
    Left.erase(It);
  }
}

//===----------------------------------------------------------------------===//
// Widening
//===----------------------------------------------------------------------===//

void IndVarTypePromotionSolver::createIntTypeIndVar(Loop *L, PHINode *PN) {
  const SCEV *S = getSCEV(*SE, PN);
  const SCEV *Start = SE->getZero(S->getType());
  const SCEV *Stride = Start;
  if (!getSCEVStartAndStride(S, L, Start, Stride, SE) ||
      !isConstantSCEV(Start, 0) || !isConstantSCEV(Stride, 1))
    VELMOR_INTERNAL_ERROR("Invalid indvar");
  Type *I32 = Type::getInt32Ty(PN->getContext());
  const SCEV *Start32 = SE->getSignExtendExpr(Start, I32);
  const SCEV *Stride32 = SE->getSignExtendExpr(Stride, I32);
  BasicBlock *Latch = L->getLoopLatch();
  auto *Inc = cast<Instruction>(PN->getIncomingValueForBlock(Latch));
  SCEVExpander Rewriter(*SE, PN->getModule()->getDataLayout(), Suffix);
  PHINode *NewPN =
      InsertAffinePhi(Start32, Stride32, Inc, L, Rewriter, Suffix);
  ValueMap[PN] = NewPN;
  ValueMap[Inc] = NewPN->getIncomingValueForBlock(Latch);
  ReplacedInsts.push_back(PN);
  ReplacedInsts.push_back(Inc);
  DeadCandidates.insert(PN);
  DeadCandidates.insert(Inc);
}

void IndVarTypePromotionSolver::createIntTypeInstruction(Loop *L,
                                                         Instruction *I,
                                                         IVInfo *Info,
                                                         VisitedSet &Visited) {
  if (cast<IntegerType>(I->getType())->getBitWidth() >= 32)
    VELMOR_INTERNAL_ERROR("Invalid usage");
  if (Visited.insert(I).second && !twin(I) && isa<BinaryOperator>(I))
    createIntTypeBinaryOperator(L, I, Info, Visited);
}

void IndVarTypePromotionSolver::createIntTypeBinaryOperator(
    Loop *L, Instruction *I, IVInfo *Info, VisitedSet &Visited) {
  if (I->getType() != Info->PHI->getType())
    VELMOR_INTERNAL_ERROR("Invalid usage");
  for (Value *Op : I->operands()) {
    if (twin(Op))
      continue;
    if (L->isLoopInvariant(Op))
      createIntTypeLoopInvariant(L, Op, Info);
    else
      createIntTypeInstruction(L, cast<Instruction>(Op), Info, Visited);
  }
  Value *A = twin(I->getOperand(0));
  Value *B = twin(I->getOperand(1));
  if (!A || !B)
    return;
  // The wide operation carries no wrap flags: the narrow one's do not hold
  // for 32 bits.
  auto *W = BinaryOperator::Create(cast<BinaryOperator>(I)->getOpcode(), A, B,
                                   I->getName() + "." + Suffix, I);
  ValueMap[I] = W;
  ReplacedInsts.push_back(I);
  DeadCandidates.insert(I);
}

void IndVarTypePromotionSolver::createIntTypeLoopInvariant(Loop *L, Value *V,
                                                           IVInfo *Info) {
  if (!L->isLoopInvariant(V) || V->getType() != Info->PHI->getType())
    VELMOR_INTERNAL_ERROR("Invalid usage");
  if (twin(V))
    return;
  if (Info->Signedness == NoSign)
    VELMOR_INTERNAL_ERROR("Not supposed.");
  Instruction *InsertPt;
  if (isa<Argument>(V) || isa<ConstantInt>(V)) {
    InsertPt = L->getLoopPreheader()->getTerminator();
  } else if (auto *I = dyn_cast<Instruction>(V)) {
    if (I->isTerminator())
      return;
    InsertPt = isa<PHINode>(I) ? I->getParent()->getFirstNonPHI()
                               : I->getNextNode();
  } else {
    return;
  }
  castValueToInt(Info->Signedness == Unsigned ? Instruction::ZExt
                                              : Instruction::SExt,
                 V, InsertPt);
}

Value *IndVarTypePromotionSolver::castValueToInt(Instruction::CastOps Op,
                                                 Value *V,
                                                 Instruction *InsertPt) {
  if (Value *W = twin(V))
    return W;
  Type *I32 = Type::getInt32Ty(V->getContext());
  Value *W;
  if (auto *C = dyn_cast<Constant>(V)) {
    W = ConstantExpr::getCast(Op, C, I32);
  } else {
    auto *Cast =
        CastInst::Create(Op, V, I32, V->getName() + "." + Suffix, InsertPt);
    DeadCandidates.insert(Cast);
    W = Cast;
  }
  ValueMap[V] = W;
  return W;
}

//===----------------------------------------------------------------------===//
// Overflow check and loop duplication
//===----------------------------------------------------------------------===//

Value *IndVarTypePromotionSolver::createOverflowCheckValue(
    Value *IterationCount, Sign S, Value *Start, Value *Stride,
    Instruction *InsertPt) {
  LLVMContext &Ctx = InsertPt->getContext();
  Type *I32 = Type::getInt32Ty(Ctx);
  Value *TC = castValueToInt(Instruction::ZExt, IterationCount, InsertPt);
  Instruction::CastOps Ext =
      S == Signed ? Instruction::SExt : Instruction::ZExt;
  Value *SV = castValueToInt(Ext, Start, InsertPt);
  auto *D = dyn_cast<ConstantInt>(castValueToInt(Ext, Stride, InsertPt));
  if (!D)
    VELMOR_INTERNAL_ERROR("Not supposed.");
  bool Negative = D->getValue().isNegative();
  uint64_t AbsD =
      Negative ? (-D->getValue()).getZExtValue() : D->getZExtValue();
  auto *TCC = dyn_cast<ConstantInt>(TC);
  auto *SC = dyn_cast<ConstantInt>(SV);

  Value *Span;
  if (TCC && (SC || AbsD == 1))
    Span = ConstantInt::get(I32, (TCC->getZExtValue() * AbsD) & UINT32_MAX);
  else if (AbsD == 1)
    Span = TC;
  else
    Span = BinaryOperator::CreateMul(TC, ConstantInt::get(I32, AbsD),
                                     Twine("disp.") + Suffix, InsertPt);

  auto *NarrowTy = dyn_cast<IntegerType>(Start->getType());
  if (!NarrowTy ||
      (NarrowTy->getBitWidth() != 8 && NarrowTy->getBitWidth() != 16))
    VELMOR_INTERNAL_ERROR("Not supposed.");
  unsigned Bits = NarrowTy->getBitWidth();
  Value *Room;
  if (Negative) {
    int64_t Low = S == Signed ? APInt::getSignedMinValue(Bits).getSExtValue()
                              : 0;
    if (Low == 0)
      Room = SV;
    else if (SC)
      Room = ConstantInt::get(I32, SC->getSExtValue() - Low);
    else
      Room = BinaryOperator::CreateSub(SV, ConstantInt::get(I32, Low),
                                       Twine("budget.") + Suffix, InsertPt);
  } else {
    uint64_t High = S == Signed ? APInt::getSignedMaxValue(Bits).getZExtValue()
                                : APInt::getMaxValue(Bits).getZExtValue();
    if (SC)
      Room = ConstantInt::get(I32, (High - SC->getSExtValue()) & UINT32_MAX);
    else
      Room = BinaryOperator::CreateSub(ConstantInt::get(I32, High), SV,
                                       Twine("budget.") + Suffix, InsertPt);
  }

  auto *SpanC = dyn_cast<ConstantInt>(Span);
  auto *RoomC = dyn_cast<ConstantInt>(Room);
  if (SpanC && RoomC)
    return ConstantInt::getBool(Ctx,
                                SpanC->getZExtValue() <= RoomC->getZExtValue());
  auto *Cmp = new ICmpInst(InsertPt, ICmpInst::ICMP_ULE, Span, Room,
                           Twine("overflowcheck.") + Suffix);
  DeadCandidates.insert(Cmp);
  return Cmp;
}

Instruction *
IndVarTypePromotionSolver::getOverflowCheckInst(Loop *L,
                                                IVTypePromotionInfo &Info) {
  using PairSet = std::map<Value *, SmallPtrSet<Value *, 4>>;
  Instruction *InsertPt = L->getLoopPreheader()->getTerminator();
  SCEVExpander Expander(*SE, InsertPt->getModule()->getDataLayout(), Suffix);
  PairSet Handled, GivenUp;
  SmallPtrSet<PHINode *, 8> NoUsers, AlwaysWraps;
  SmallVector<Instruction *, 16> Checks;

  for (PHINode *PN : Info.PromotionOrder) {
    auto Found = Info.IVs.find(PN);
    if (Found == Info.IVs.end())
      VELMOR_INTERNAL_ERROR("論理エラー");
    IVInfo &V = Found->second;
    if (V.PHI != PN)
      VELMOR_INTERNAL_ERROR("Invalid ivInfo");
    Handled.clear();
    GivenUp.clear();
    if (V.Users.empty()) {
      NoUsers.insert(PN);
      continue;
    }
    for (IVUserInfo &U : V.Users) {
      if (!isAvailableCR(U.Start, U.Stride, PN, L))
        VELMOR_INTERNAL_ERROR("Invalid CR");
      Value *StartV =
          Expander.expandCodeFor(U.Start, U.Start->getType(), InsertPt);
      Value *StrideV =
          Expander.expandCodeFor(U.Stride, U.Stride->getType(), InsertPt);
      Type *Ty = PN->getType();
      if (!Info.IterationCount || Info.IterationCount->getType() != Ty ||
          StartV->getType() != Ty || StrideV->getType() != Ty)
        VELMOR_INTERNAL_ERROR("Invalid value type");
      if (!Handled[StartV].insert(StrideV).second)
        continue;
      auto *StartC = dyn_cast<ConstantInt>(StartV);
      auto *StrideC = dyn_cast<ConstantInt>(StrideV);
      if (StartC && StartC->isZero() && StrideC && StrideC->isOne() &&
          V.Signedness == Unsigned)
        continue;
      if (U.UserInst == Info.ExitCond ||
          (isZeroOrSignExt(U.UserInst) &&
           (Info.ExitCond->getOperand(0) == U.UserInst ||
            Info.ExitCond->getOperand(1) == U.UserInst)))
        continue;

      auto GiveUp = [&] {
        U.IVInst = nullptr;
        U.UserInst = nullptr;
        GivenUp[StartV].insert(StrideV);
        Handled[StartV].erase(StrideV);
      };
      auto GivenUpIt = GivenUp.find(StartV);
      if (GivenUpIt != GivenUp.end() && GivenUpIt->second.count(StrideV)) {
        if (!DisableLoopDuplication)
          VELMOR_INTERNAL_ERROR("logical error!");
        GiveUp();
        continue;
      }
      Value *C = createOverflowCheckValue(Info.IterationCount, V.Signedness,
                                          StartV, StrideV, InsertPt);
      if (auto *CC = dyn_cast<ConstantInt>(C)) {
        if (CC->isOne())
          continue;
        AlwaysWraps.insert(PN);
        break;
      }
      if (DisableLoopDuplication)
        GiveUp();
      else
        Checks.push_back(cast<Instruction>(C));
    }
    llvm::erase_if(V.Users, [](const IVUserInfo &U) {
      return !U.IVInst || !U.UserInst ||
             isa<SCEVCouldNotCompute>(U.Start) ||
             isa<SCEVCouldNotCompute>(U.Stride);
    });
    if (V.Users.empty())
      NoUsers.insert(PN);
  }
  Info.PromotionOrder.clear();
  for (PHINode *PN : NoUsers)
    Info.IVs.erase(PN);
  for (PHINode *PN : AlwaysWraps)
    Info.IVs.erase(PN);

  Value *Result = Info.Precondition;
  for (Instruction *C : Checks)
    Result = Result ? BinaryOperator::CreateAnd(
                          Result, C, Twine("overflowcheck.") + Suffix, InsertPt)
                    : C;
  auto *ResultI = cast_or_null<Instruction>(Result);
  if (ResultI)
    DeadCandidates.insert(ResultI);
  return ResultI;
}

Loop *IndVarTypePromotionSolver::duplicateLoop(Loop *L,
                                               IVTypePromotionInfo *Info,
                                               Instruction *Check) {
  if (DisableLoopDuplication || Info->NumInsts > LoopDuplicationInstsMax ||
      Info->NumSubLoops > LoopDuplicationSubLoopsMax)
    return nullptr;
  if (!Check)
    VELMOR_INTERNAL_ERROR("Invalid usage");
  SmallVector<BasicBlock *, 8> Exits;
  L->getUniqueExitBlocks(Exits);

  DominatorTree *DT = nullptr;
  DominanceFrontier *DF = nullptr;
  if (auto *W = P->getAnalysisIfAvailable<DominatorTreeWrapperPass>())
    DT = &W->getDomTree();
  if (auto *W = P->getAnalysisIfAvailable<DominanceFrontierWrapperPass>())
    DF = &W->getDominanceFrontier();

  BasicBlock *OldPreheader = L->getLoopPreheader();
  Function *F = OldPreheader->getParent();
  BasicBlock *NP = SplitBlock(OldPreheader, OldPreheader->getTerminator(), DT,
                              LI, nullptr, OldPreheader->getName());
  ValueToValueMapTy VMap;
  std::string CopySuffix = std::string(".") + Suffix;
  Loop *Clone = CloneNestLoop(L, LPM, LI, VMap, P, CopySuffix.c_str(), nullptr);
  BasicBlock *CP = CloneBasicBlock(NP, VMap, CopySuffix, F);
  VMap[NP] = CP;
  CloneDbgValuesFromValueMap(VMap, F, nullptr);
  CP->moveBefore(NP);
  if (Loop *Parent = L->getParentLoop())
    Parent->addBasicBlockToLoop(CP, *LI);

  remapInstOperands(cast<BasicBlock>(VMap[L->getHeader()]), VMap);
  remapInstOperands(CP, VMap);
  updateDuplicatedLoopExit(Exits, VMap);

  // The check lies in the old preheader, which now chooses between the two
  // copies.
  OldPreheader->getTerminator()->eraseFromParent();
  BranchInst::Create(NP, CP, Check, OldPreheader);

  // The old preheader now dominates the copy's preheader, which dominates
  // the copy's header. A block after the loop that a block of the loop
  // dominated is now reached through either copy, so the old preheader
  // becomes its immediate dominator; every other block keeps its own.
  if (DT) {
    DT->addNewBlock(CP, OldPreheader);
    DT->changeImmediateDominator(cast<BasicBlock>(VMap[L->getHeader()]), CP);
    SmallVector<BasicBlock *, 8> After;
    for (BasicBlock *BB : L->blocks())
      for (DomTreeNode *Child : DT->getNode(BB)->children())
        if (!L->contains(Child->getBlock()))
          After.push_back(Child->getBlock());
    for (BasicBlock *BB : After)
      DT->changeImmediateDominator(BB, OldPreheader);
  }
  if (DF && DT) {
    DF->releaseMemory();
    DF->analyze(*DT);
  }
  return Clone;
}

void IndVarTypePromotionSolver::remapInstOperands(BasicBlock *BB,
                                                  ValueToValueMapTy &Map) {
  for (Instruction &I : *BB) {
    for (Use &Op : I.operands()) {
      auto It = Map.find(Op.get());
      if (It != Map.end())
        Op.set(It->second);
    }
    if (auto *PN = dyn_cast<PHINode>(&I))
      for (unsigned K = 0, E = PN->getNumIncomingValues(); K != E; ++K) {
        auto It = Map.find(PN->getIncomingBlock(K));
        if (It != Map.end())
          PN->setIncomingBlock(K, cast<BasicBlock>(It->second));
      }
  }
}

void IndVarTypePromotionSolver::updateDuplicatedLoopExit(
    const SmallVectorImpl<BasicBlock *> &Exits, ValueToValueMapTy &Map) {
  for (BasicBlock *Exit : Exits)
    for (PHINode &PN : Exit->phis()) {
      SmallVector<std::pair<Value *, BasicBlock *>, 4> Incoming;
      for (unsigned K = 0, E = PN.getNumIncomingValues(); K != E; ++K)
        Incoming.emplace_back(PN.getIncomingValue(K), PN.getIncomingBlock(K));
      for (auto &[X, B] : Incoming) {
        auto BlockIt = Map.find(B);
        if (BlockIt == Map.end())
          continue;
        auto ValueIt = Map.find(X);
        Value *XCopy =
            ValueIt == Map.end() ? X : static_cast<Value *>(ValueIt->second);
        PN.addIncoming(XCopy, cast<BasicBlock>(BlockIt->second));
      }
    }
}

//===----------------------------------------------------------------------===//
// Transformation
//===----------------------------------------------------------------------===//

bool IndVarTypePromotionSolver::transform(Loop *L, IVTypePromotionInfo &Info,
                                          LPPassManager *PM, Pass *Caller) {
  checkUsage(L, PM, Caller);
  if (!ReplacedInsts.empty())
    VELMOR_INTERNAL_ERROR("List is not empty");
  ValueMap.clear();

  bool Result = false;
  Instruction *Check = getOverflowCheckInst(L, Info);
  if (!Info.IVs.empty()) {
    Loop *Clone = nullptr;
    bool Refused = false;
    if (Check) {
      Clone = duplicateLoop(L, &Info, Check);
      Refused = !Clone;
    }
    if (!Refused) {
      rewriteSmallIntegerType(L, &Info);
      SE->forgetLoop(L);
      rewriteLoopUpperBoundIfNecessary(L, &Info);
      markProcessed(L);
      if (Clone)
        markProcessed(Clone);
      Result = true;
    }
  }
  eliminateDeadCode();
  Function &F = *L->getHeader()->getParent();
  std::unique_ptr<DominatorTree> LocalDT;
  if (!L->isLCSSAForm(getDomTree(P, F, LocalDT)))
    VELMOR_INTERNAL_ERROR("Loop is not lcssa form");
  return Result;
}

void IndVarTypePromotionSolver::rewriteSmallIntegerType(
    Loop *L, IVTypePromotionInfo *Info) {
  SmallSetVector<PHINode *, 8> Todo;
  for (PHINode &PN : L->getHeader()->phis())
    if (Info->IVs.count(&PN))
      Todo.insert(&PN);
  if (Todo.empty())
    VELMOR_INTERNAL_ERROR("There is no indvar that can be processed");
  VisitedSet Visited;
  for (PHINode *PN : Todo) {
    isPromoted = false;
    ValueMap.clear();
    IVInfo &V = Info->IVs[PN];
    if (V.Users.empty())
      VELMOR_INTERNAL_ERROR("Unavailable indvar");
    if (V.Signedness == NoSign)
      VELMOR_INTERNAL_ERROR("Not supposed.");
    if (!isExpandable(*SE, getSCEV(*SE, PN)))
      continue;
    createIntTypeIndVar(L, PN);
    if (!twin(PN))
      continue;
    for (IVUserInfo &U : V.Users)
      createIntTypeInstruction(L, U.IVInst, &V, Visited);
    updateUserOfIntTypeInstruction(L, &V);
    if (isPromoted)
      ++NumPromotedLoopIndVars;
  }
}

void IndVarTypePromotionSolver::updateUserOfIntTypeInstruction(Loop *L,
                                                               IVInfo *V) {
  for (IVUserInfo &U : V->Users) {
    Value *W = twin(U.IVInst);
    if (!W)
      continue;
    if (!isAvailableUsers(U.IVInst, U.UserInst, V->PHI, L))
      VELMOR_INTERNAL_ERROR("Unsupported userOfIVUser");
    if (isZeroOrSignExt(U.UserInst)) {
      DeadCandidates.insert(U.UserInst);
      U.UserInst->replaceAllUsesWith(W);
      isPromoted = true;
      continue;
    }
    auto *Cmp = cast<ICmpInst>(U.UserInst);
    for (Value *Op : Cmp->operands())
      if (L->isLoopInvariant(Op))
        createIntTypeLoopInvariant(L, Op, V);
    Value *A = twin(Cmp->getOperand(0));
    Value *B = twin(Cmp->getOperand(1));
    if (!A || !B)
      VELMOR_INTERNAL_ERROR("Not supposed.");
    Cmp->setOperand(0, A);
    Cmp->setOperand(1, B);
    isPromoted = true;
  }
  replaceOriginalInstWithTruncInst();
}

void IndVarTypePromotionSolver::replaceOriginalInstWithTruncInst() {
  for (Instruction *O : ReplacedInsts) {
    Value *W = twin(O);
    Instruction *InsertPt =
        isa<PHINode>(O) ? O->getParent()->getFirstNonPHI() : O;
    auto *Tr = new TruncInst(W, O->getType(), W->getName() + ".tr", InsertPt);
    O->replaceAllUsesWith(Tr);
  }
  ReplacedInsts.clear();
}

void IndVarTypePromotionSolver::rewriteLoopUpperBoundIfNecessary(
    Loop *L, IVTypePromotionInfo *Info) {
  if (!twin(Info->CanonicalIV))
    return;
  ICmpInst *Cmp = Info->ExitCond;
  unsigned BoundIdx;
  if (L->isLoopInvariant(Cmp->getOperand(1)))
    BoundIdx = 1;
  else if (L->isLoopInvariant(Cmp->getOperand(0)))
    BoundIdx = 0;
  else
    VELMOR_INTERNAL_ERROR("Upper bound value is not invariant");
  Value *X = Cmp->getOperand(1 - BoundIdx);
  if (isa<SCEVCouldNotCompute>(getIterationCount(*SE, L)))
    return;
  const SCEV *E = SE->getSCEVAtScope(getSCEV(*SE, X), L->getParentLoop());
  if (isa<SCEVCouldNotCompute>(E) || !SE->isLoopInvariant(E, L) ||
      !isExpandable(*SE, E))
    return;
  Instruction *InsertPt = L->getLoopPreheader()->getTerminator();
  SCEVExpander Expander(*SE, InsertPt->getModule()->getDataLayout(), Suffix);
  Cmp->setOperand(BoundIdx,
                  Expander.expandCodeFor(E, X->getType(), InsertPt));
  BranchInst *B = getLoopExitingBrInst(L, false);
  if (!B || B->getCondition() != Cmp)
    for (User *U : Cmp->users())
      if (auto *Br = dyn_cast<BranchInst>(U))
        if (L->contains(Br) && hasSuccessorOutside(Br->getParent(), L))
          B = Br;
  if (!B)
    VELMOR_INTERNAL_ERROR("Upper bound value is not invariant");
  Cmp->setPredicate(L->contains(B->getSuccessor(0)) ? ICmpInst::ICMP_NE
                                                    : ICmpInst::ICMP_EQ);
}

void IndVarTypePromotionSolver::eliminateDeadCode() {
  eraseDeadCandidates(DeadCandidates, *SE);
}

void IndVarTypePromotionSolver::finalize() {
  LPM = nullptr;
  P = nullptr;
  LI = nullptr;
  SE = nullptr;
  Records = nullptr;
  ValueMap.clear();
  ReplacedInsts.clear();
  DeadCandidates.clear();
}

//===----------------------------------------------------------------------===//
// Exit-structure queries
//===----------------------------------------------------------------------===//

bool IndVarTypePromotionSolver::isContainedCanonicalIV(Value *V, Loop *L) {
  if (!V || !L)
    VELMOR_INTERNAL_ERROR("Invalid usage");
  SmallVector<Value *, 8> Work{V};
  SmallPtrSet<Value *, 16> Seen;
  PHINode *Canonical = L->getCanonicalInductionVariable();
  while (!Work.empty()) {
    auto *I = dyn_cast<Instruction>(Work.pop_back_val());
    if (!I || !Seen.insert(I).second)
      continue;
    if (isa<PHINode>(I)) {
      if (I == Canonical)
        return true;
      continue;
    }
    if (L->isLoopInvariant(I))
      continue;
    Work.append(I->op_begin(), I->op_end());
  }
  return false;
}

ICmpInst *IndVarTypePromotionSolver::getLoopExitCond(Loop *L,
                                                     BasicBlock *Exiting) {
  auto *Br = dyn_cast_or_null<BranchInst>(Exiting ? Exiting->getTerminator()
                                                  : nullptr);
  auto *Cmp = Br && Br->isConditional()
                  ? dyn_cast<ICmpInst>(Br->getCondition())
                  : nullptr;
  if (!Cmp)
    VELMOR_INTERNAL_ERROR("Invalid usage");
  Value *Op;
  if (L->isLoopInvariant(Cmp->getOperand(0)))
    Op = Cmp->getOperand(1);
  else if (L->isLoopInvariant(Cmp->getOperand(1)))
    Op = Cmp->getOperand(0);
  else
    return nullptr;
  return isa<Instruction>(Op) && isContainedCanonicalIV(Op, L) ? Cmp
                                                               : nullptr;
}

/// Whether \p BB ends in a conditional branch on an integer comparison.
static BranchInst *getICmpBranch(BasicBlock *BB) {
  auto *Br = dyn_cast_or_null<BranchInst>(BB ? BB->getTerminator() : nullptr);
  return Br && Br->isConditional() && isa<ICmpInst>(Br->getCondition())
             ? Br
             : nullptr;
}

BasicBlock *IndVarTypePromotionSolver::getRotatedLoopExitingBB(Loop *L) {
  BasicBlock *Latch = L->getLoopLatch();
  BranchInst *Br = getICmpBranch(Latch);
  if (!Br || !hasSuccessorOutside(Latch, L))
    return nullptr;
  BasicBlock *Header = L->getHeader();
  return Br->getSuccessor(0) == Header || Br->getSuccessor(1) == Header
             ? Latch
             : nullptr;
}

BasicBlock *IndVarTypePromotionSolver::getPreTestLoopExitingBB(Loop *L) {
  BasicBlock *Header = L->getHeader();
  BranchInst *Br = getICmpBranch(Header);
  if (Header == L->getLoopLatch() || !Br || !hasSuccessorOutside(Header, L))
    return nullptr;
  return L->contains(Br->getSuccessor(0)) || L->contains(Br->getSuccessor(1))
             ? Header
             : nullptr;
}

void IndVarTypePromotionSolver::setLoopExitBlocks(
    Loop *L, SmallVectorImpl<BasicBlock *> &Exits) {
  Exits.clear();
  L->getUniqueExitBlocks(Exits);
}
