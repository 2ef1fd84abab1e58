//===- BaseCommoningSolver.cpp - One integer base for nearby addresses ----===//
//
// evaluate visits the getelementptr instructions in dominator-tree preorder,
// so that every record's first member (its origin) is met before the
// members it dominates. refine moves base points down to the lowest member
// and splits records whose members lie further apart than the upper limit
// allows. transform emits, for every record worth it, the integer base
// address before the record's insertion point and every member as an
// inttoptr of that base plus its displacement; the instruction-commoning
// solver then merges the identical casts and sums so made.
//
//===----------------------------------------------------------------------===//

#include "velmor/Transforms/Utils/BaseCommoningSolver.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Transforms/Utils/InstructionUtils.h"

#include "llvm/ADT/DepthFirstIterator.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/DataLayout.h"
#include "llvm/IR/Dominators.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/ValueHandle.h"
#include "llvm/Pass.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Transforms/Utils/Local.h"

#include <algorithm>

using namespace llvm;
using namespace velmor;

static cl::opt<int> OffsetLowerLimit(
    "base-commoning-solver-offset-lower-limit", cl::init(0), cl::Hidden,
    cl::desc("number threshold of offset lower limit for BaseCommoning"));
static cl::opt<int> OffsetUpperLimit(
    "base-commoning-solver-offset-upper-limit", cl::init(15), cl::Hidden,
    cl::desc("Number of derived offset upper limit for optimaizeBaseAddress"));
static cl::opt<bool>
    DisableEmptyKey("disable-base-commoning-solver-emptykey", cl::init(false),
                    cl::Hidden, cl::desc("EmptyKey do not BaseCommoning"));
static cl::opt<bool> CombineGEPInstruction(
    "enable-base-commoning-solver-combine-gep-instruction", cl::init(false),
    cl::Hidden, cl::desc("Combine a plurality of GEPInstructions"));
static cl::opt<bool> TrivialTransform(
    "enable-base-commoning-solver-trivial-trans", cl::init(false), cl::Hidden,
    cl::desc("Enable to permit transform trivially "));

BaseCommoningSolver::BaseCommoningSolver(Function &F, DominatorTree &DT,
                                         const DataLayout &DL, bool Commoning)
    : F(F), DT(DT), DL(DL), Commoner(DT, "base-commoning"),
      Commoning(Commoning) {}

void BaseCommoningSolver::getAnalysisUsage(AnalysisUsage &AU) const {
  AU.setPreservesCFG();
  AU.addRequired<DominatorTreeWrapperPass>();
}

int BaseCommoningSolver::getLowerIdxForDisp() { return OffsetLowerLimit; }
int BaseCommoningSolver::getUpperIdxForDisp() { return OffsetUpperLimit; }

/// The type that \p T yields for index \p Idx; null when \p T indexes
/// nothing.
static Type *indexedType(Type *T, Value *Idx) {
  if (auto *PT = dyn_cast<PointerType>(T))
    return PT->getPointerElementType();
  if (auto *AT = dyn_cast<ArrayType>(T))
    return AT->getElementType();
  if (auto *VT = dyn_cast<FixedVectorType>(T))
    return VT->getElementType();
  if (auto *ST = dyn_cast<StructType>(T)) {
    auto *C = dyn_cast<ConstantInt>(Idx);
    return C ? ST->getTypeAtIndex(unsigned(C->getZExtValue())) : nullptr;
  }
  return nullptr;
}

unsigned BaseCommoningSolver::blockNumber(const BasicBlock *BB) {
  return BlockNumbers[BB];
}

//===----------------------------------------------------------------------===//
// Candidates, keys and records
//===----------------------------------------------------------------------===//

void BaseCommoningSolver::evaluate() {
  std::vector<GetElementPtrInst *> List;
  getTargetInsts(List);
  if (CombineGEPInstruction)
    VELMOR_INTERNAL_ERROR("NOT IMPLEMENTED");
  evaluateTargetInsts(List);
}

void BaseCommoningSolver::evaluateTargetInsts(
    ArrayRef<GetElementPtrInst *> List) {
  for (GetElementPtrInst *GEP : List) {
    ++NumEvaluated;
    evaluateTargetInst(GEP);
  }
}

void BaseCommoningSolver::getTargetInsts(
    std::vector<GetElementPtrInst *> &List) {
  unsigned N = 0;
  for (Argument &A : F.args())
    ArgNumbers.emplace(&A, ++N);
  for (DomTreeNode *Node : depth_first(DT.getRootNode())) {
    BlockNumbers.emplace(Node->getBlock(), BlockCounter++);
    createGEPListBB(Node->getBlock(), List);
  }
}

void BaseCommoningSolver::createGEPListBB(
    BasicBlock *BB, std::vector<GetElementPtrInst *> &List) {
  unsigned PtrBits = DL.getPointerSizeInBits();
  for (Instruction &I : *BB) {
    auto *GEP = dyn_cast<GetElementPtrInst>(&I);
    // A getelementptr without indices has nothing to share.
    if (!GEP || GEP->getNumIndices() == 0 ||
        !GEP->getPointerOperandType()->isPointerTy() ||
        isStructMemberOtherThanArray(GEP) || IsUniformLoad(GEP))
      continue;
    bool Fits = llvm::all_of(GEP->indices(), [&](Value *Idx) {
      auto *Ty = dyn_cast<IntegerType>(Idx->getType());
      return Ty && Ty->getBitWidth() == PtrBits && Ty->getBitWidth() != 64;
    });
    if (Fits)
      List.push_back(GEP);
  }
}

bool BaseCommoningSolver::isStructMemberOtherThanArray(GetElementPtrInst *GEP) {
  Type *T = GEP->getPointerOperandType();
  unsigned N = GEP->getNumIndices();
  for (unsigned K = 0; T && K + 1 < N; ++K)
    T = indexedType(T, GEP->getOperand(K + 1));
  return T && T->isStructTy();
}

/// Appends the leaves of the tree of adds rooted at \p V, left to right.
static void getTargetLeafs(Value *V, SmallVectorImpl<Value *> &Leaves) {
  auto *Add = dyn_cast<BinaryOperator>(V);
  if (!Add || Add->getOpcode() != Instruction::Add)
    return;
  for (Value *Op : Add->operands()) {
    auto *OpAdd = dyn_cast<BinaryOperator>(Op);
    if (OpAdd && OpAdd->getOpcode() == Instruction::Add)
      getTargetLeafs(OpAdd, Leaves);
    else
      Leaves.push_back(Op);
  }
}

void BaseCommoningSolver::sortElements(MutableArrayRef<OffsetKeyElement> Es) {
  auto Before = [&](const OffsetKeyElement &EA, const OffsetKeyElement &EB) {
    Value *A = EA.V, *B = EB.V;
    if (A == B)
      return false;
    auto ArgNumber = [&](Value *V) -> unsigned {
      auto *Arg = dyn_cast<Argument>(V);
      if (!Arg)
        return 0;
      auto It = ArgNumbers.find(Arg);
      return It == ArgNumbers.end() ? 0 : It->second;
    };
    unsigned NA = ArgNumber(A), NB = ArgNumber(B);
    if (NB)
      return NA && NA < NB;
    if (NA)
      return true;
    auto *IA = dyn_cast<Instruction>(A);
    auto *IB = dyn_cast<Instruction>(B);
    if (IA && IB) {
      unsigned BA = blockNumber(IA->getParent());
      unsigned BB = blockNumber(IB->getParent());
      if (BA != BB)
        return BA < BB;
      return DT.dominates(IA, IB);
    }
    return IA != nullptr;
  };
  std::stable_sort(Es.begin(), Es.end(), Before);
}

void BaseCommoningSolver::calculateOffsetInfo(GetElementPtrInst *GEP,
                                              OffsetKey &Key, int64_t &Offset,
                                              int64_t &Extra) {
  Key.clear();
  Offset = 0;
  Extra = 0;
  Type *T = GEP->getPointerOperandType();
  for (Value *Idx : GEP->indices()) {
    Type *E = indexedType(T, Idx);
    if (!E)
      VELMOR_INTERNAL_ERROR("Not SequentialType GEPInstruction");
    int64_t Stride =
        E->isSized() ? int64_t(DL.getTypeAllocSize(E).getKnownMinSize()) : 0;
    if (auto *ST = dyn_cast<StructType>(T)) {
      Offset += int64_t(DL.getStructLayout(ST)->getElementOffset(
          unsigned(cast<ConstantInt>(Idx)->getZExtValue())));
    } else if (auto *C = dyn_cast<ConstantInt>(Idx)) {
      Offset += Stride * C->getSExtValue();
    } else if (isa<BinaryOperator>(Idx) &&
               cast<BinaryOperator>(Idx)->getOpcode() == Instruction::Add) {
      SmallVector<Value *, 4> Leaves;
      getTargetLeafs(Idx, Leaves);
      SmallVector<OffsetKeyElement, 4> Elements;
      for (Value *Leaf : Leaves) {
        if (auto *C = dyn_cast<ConstantInt>(Leaf))
          Offset += Stride * C->getSExtValue();
        else
          Elements.push_back({Stride, Leaf});
      }
      if (Elements.size() > 1)
        sortElements(Elements);
      Key.append(Elements.begin(), Elements.end());
    } else {
      Key.push_back({Stride, Idx});
    }
    T = E;
  }
}

bool BaseCommoningSolver::keysEqual(const OffsetKey &A,
                                    const OffsetKey &B) const {
  if (A.size() != B.size())
    return false;
  for (unsigned K = 0, E = A.size(); K != E; ++K) {
    if (A[K].Stride != B[K].Stride)
      return false;
    Value *VA = A[K].V, *VB = B[K].V;
    if (VA == VB)
      continue;
    auto *CA = dyn_cast<CastInst>(VA);
    auto *CB = dyn_cast<CastInst>(VB);
    if (!CA || !CB || !CA->isIdenticalTo(CB))
      return false;
  }
  return true;
}

const OffsetKey *BaseCommoningSolver::findRegisteredOffsetKey(
    const OffsetKey &Key) {
  for (const std::unique_ptr<OffsetKey> &K : Keys)
    if (keysEqual(*K, Key))
      return K.get();
  return nullptr;
}

bool BaseCommoningSolver::isArrayOrSameStructMember(GetElementPtrInst *Origin,
                                                    GetElementPtrInst *GEP) {
  if (!Origin)
    VELMOR_INTERNAL_ERROR("logical error");
  if (Origin->getNumOperands() != GEP->getNumOperands())
    return false;
  unsigned N = GEP->getNumIndices();
  if (N <= 1)
    return true;
  Type *TO = Origin->getPointerOperandType();
  Type *TG = GEP->getPointerOperandType();
  for (unsigned K = 0; K + 1 < N; ++K) {
    Value *IO = Origin->getOperand(K + 1), *IG = GEP->getOperand(K + 1);
    if (TO->isStructTy()) {
      auto *CO = dyn_cast<ConstantInt>(IO);
      auto *CG = dyn_cast<ConstantInt>(IG);
      if (!TG->isStructTy() || !CO || !CG ||
          CO->getZExtValue() != CG->getZExtValue())
        return false;
    } else if (TG->isStructTy()) {
      return false;
    }
    TO = indexedType(TO, IO);
    TG = indexedType(TG, IG);
    if (!TO || !TG)
      return false;
  }
  return true;
}

BaseOffsetInfo *BaseCommoningSolver::createOffsetInfo(Value *Base,
                                                      GetElementPtrInst *GEP,
                                                      int64_t BaseOffset,
                                                      int64_t DerivedOffset,
                                                      const OffsetKey *Key) {
  if (!GEP)
    VELMOR_INTERNAL_ERROR("logical error");
  auto R = std::make_unique<BaseOffsetInfo>();
  R->Base = Base;
  R->Origin = GEP;
  R->BaseOffset = BaseOffset;
  R->Derived.push_back({GEP, DerivedOffset});
  R->InsertPt = GEP;
  BaseOffsetInfo *Result = R.get();
  Records.emplace(Key, std::move(R));
  ++NumRecords;
  return Result;
}

void BaseCommoningSolver::evaluateTargetInst(GetElementPtrInst *GEP) {
  Value *Base = GEP->getPointerOperand();
  OffsetKey K;
  int64_t C, Extra;
  calculateOffsetInfo(GEP, K, C, Extra);
  if (DisableEmptyKey && K.empty())
    return;
  const OffsetKey *Found = findRegisteredOffsetKey(K);
  if (!Found) {
    Keys.push_front(std::make_unique<OffsetKey>(K));
    ++NumKeys;
    createOffsetInfo(Base, GEP, C, 0, Keys.front().get());
    return;
  }
  auto Range = Records.equal_range(Found);
  if (Range.first == Range.second)
    VELMOR_INTERNAL_ERROR("internal data structure mismatch");
  BaseOffsetInfo *SameOrigin = nullptr, *SameDominate = nullptr;
  for (auto It = Range.first; It != Range.second; ++It) {
    BaseOffsetInfo &R = *It->second;
    bool SameBase = R.Base == Base;
    bool Dominated = DT.dominates(R.Origin, GEP);
    if (SameBase && Dominated && isArrayOrSameStructMember(R.Origin, GEP)) {
      int64_t Offset = C - R.BaseOffset;
      R.Derived.push_back({GEP, Offset});
      updateOffsetRange(R, Offset);
      return;
    }
    if (SameBase && Dominated && !SameOrigin)
      SameOrigin = &R;
    if (Dominated && !SameDominate)
      SameDominate = &R;
  }
  BaseOffsetInfo *P = SameOrigin ? SameOrigin : SameDominate;
  if (!P) {
    createOffsetInfo(Base, GEP, C, 0, Found);
    return;
  }
  BaseOffsetInfo *R =
      createOffsetInfo(Base, GEP, P->BaseOffset, C - P->BaseOffset, Found);
  updateOffsetRange(*R, C - P->BaseOffset);
}

//===----------------------------------------------------------------------===//
// Refinement
//===----------------------------------------------------------------------===//

void BaseCommoningSolver::updateOffsetRange(BaseOffsetInfo &R, int64_t Offset) {
  R.HighestOffset = std::max(R.HighestOffset, Offset);
  R.LowestOffset = std::min(R.LowestOffset, Offset);
}

void BaseCommoningSolver::updateDerivedOffset(BaseOffsetInfo &R,
                                              int64_t Delta) {
  for (DerivedOffsetInfo &D : R.Derived) {
    D.Offset += Delta;
    updateOffsetRange(R, D.Offset);
  }
}

uint64_t BaseCommoningSolver::getTypeSize(const BaseOffsetInfo &R) {
  if (!R.Origin->getNumIndices())
    return 0;
  Type *T = R.Origin->getResultElementType();
  return T->isSized() ? DL.getTypeAllocSize(T).getKnownMinSize() : 0;
}

int64_t BaseCommoningSolver::getOffsetValue(const BaseOffsetInfo &R,
                                            GetElementPtrInst *GEP) {
  OffsetKey K;
  int64_t C, Extra;
  calculateOffsetInfo(GEP, K, C, Extra);
  return C - R.BaseOffset;
}

void BaseCommoningSolver::refineBaseOffsetByLowerLimit(BaseOffsetInfo &R) {
  int64_t D = R.LowestOffset < 0 ? -R.LowestOffset : R.LowestOffset;
  R.BaseOffset -= D;
  R.HighestOffset = R.LowestOffset = 0;
  updateDerivedOffset(R, D);
}

void BaseCommoningSolver::refineBaseAddressByUpperLimit(const OffsetKey *Key,
                                                        BaseOffsetInfo &R) {
  std::vector<DerivedOffsetInfo> Sorted = R.Derived;
  std::stable_sort(Sorted.begin(), Sorted.end(),
                   [&](const DerivedOffsetInfo &A, const DerivedOffsetInfo &B) {
                     if (A.Offset != B.Offset)
                       return A.Offset < B.Offset;
                     if (A.I == B.I)
                       return false;
                     bool AB = DT.dominates(A.I, B.I);
                     bool BA = DT.dominates(B.I, A.I);
                     if (AB != BA)
                       return AB;
                     unsigned NA = blockNumber(A.I->getParent());
                     unsigned NB = blockNumber(B.I->getParent());
                     if (NA == NB)
                       VELMOR_INTERNAL_ERROR("logical error");
                     return NA < NB;
                   });
  int64_t Span = int64_t(getTypeSize(R)) * OffsetUpperLimit;
  std::map<GetElementPtrInst *, GetElementPtrInst *> Leader;
  std::map<GetElementPtrInst *, BaseOffsetInfo *> NewRecord;
  GetElementPtrInst *Current = Sorted.front().I;
  int64_t Limit = Span;
  for (const DerivedOffsetInfo &D : Sorted) {
    if (D.Offset > Limit) {
      Current = D.I;
      Limit = D.Offset + Span;
    }
    Leader[D.I] = Current;
  }
  for (const DerivedOffsetInfo &D : Sorted) {
    OffsetKey K;
    int64_t C, Extra;
    calculateOffsetInfo(D.I, K, C, Extra);
    GetElementPtrInst *L = Leader[D.I];
    auto It = NewRecord.find(L);
    if (It == NewRecord.end()) {
      BaseOffsetInfo *NR =
          createOffsetInfo(D.I->getPointerOperand(), D.I, C, 0, Key);
      NR->InsertPt = R.Origin;
      NewRecord[L] = NR;
      continue;
    }
    BaseOffsetInfo &NR = *It->second;
    NR.Derived.push_back({D.I, C - NR.BaseOffset});
    updateOffsetRange(NR, C - NR.BaseOffset);
    if (!DT.dominates(NR.Origin, D.I))
      NR.OriginDominatesAll = false;
  }
}

void BaseCommoningSolver::refine() {
  std::vector<std::pair<const OffsetKey *, BaseOffsetInfo *>> Snapshot;
  for (auto &Entry : Records)
    Snapshot.emplace_back(Entry.first, Entry.second.get());
  int64_t Lower = OffsetLowerLimit;
  for (size_t K = 0, E = Snapshot.size(); K != E; ++K) {
    BaseOffsetInfo &R = *Snapshot[K].second;
    if (Lower > R.LowestOffset)
      refineBaseOffsetByLowerLimit(R);
    if (OffsetLowerLimit >= OffsetUpperLimit) {
      for (size_t Later = K + 1; Later != E; ++Later)
        if (Snapshot[Later].second->LowestOffset < Lower)
          refineBaseOffsetByLowerLimit(*Snapshot[Later].second);
      return;
    }
    refineBaseAddressByUpperLimit(Snapshot[K].first, R);
    auto Range = Records.equal_range(Snapshot[K].first);
    for (auto It = Range.first; It != Range.second; ++It)
      if (It->second.get() == &R) {
        Records.erase(It);
        --NumRecords;
        break;
      }
  }
}

//===----------------------------------------------------------------------===//
// Transformation
//===----------------------------------------------------------------------===//

bool BaseCommoningSolver::isSingleUseBaseAddress(const OffsetKey *Key,
                                                 const BaseOffsetInfo &R) {
  return R.Derived.size() == 1 && Records.count(Key) == 1;
}

void BaseCommoningSolver::addToCommoner(Value *V) {
  if (Commoning)
    Commoner.add(V, false);
}

void BaseCommoningSolver::transform() {
  std::vector<std::pair<const OffsetKey *, BaseOffsetInfo *>> Output;
  for (auto It = Records.begin(); It != Records.end();) {
    if (TrivialTransform || !isSingleUseBaseAddress(It->first, *It->second)) {
      Output.emplace_back(It->first, It->second.get());
      ++It;
      continue;
    }
    It = Records.erase(It);
    --NumRecords;
  }
  if (Output.empty())
    return;
  std::stable_sort(
      Output.begin(), Output.end(), [&](const auto &A, const auto &B) {
        GetElementPtrInst *OA = A.second->Origin, *OB = B.second->Origin;
        if (OA == OB)
          VELMOR_INTERNAL_ERROR("logical error");
        unsigned NA = blockNumber(OA->getParent());
        unsigned NB = blockNumber(OB->getParent());
        if (NA == NB)
          return DT.dominates(OA, OB);
        bool AB = DT.dominates(OA->getParent(), OB->getParent());
        bool BA = DT.dominates(OB->getParent(), OA->getParent());
        if (AB != BA)
          return AB;
        return NA < NB;
      });
  for (auto It = Output.rbegin(); It != Output.rend(); ++It)
    outputBaseAddress(It->first, *It->second);
  ReplacementMap.clear();
  Commoner.run();
  SmallVector<WeakTrackingVH, 16> Replaced(ReplacedSet.begin(),
                                           ReplacedSet.end());
  for (WeakTrackingVH &V : Replaced)
    if (auto *I = dyn_cast_or_null<Instruction>(V))
      if (isInstructionTriviallyDead(I))
        RecursivelyDeleteTriviallyDeadInstructions(I);
  ReplacedSet.clear();
}

void BaseCommoningSolver::outputBaseAddress(const OffsetKey *Key,
                                            BaseOffsetInfo &R) {
  GetElementPtrInst *I = R.OriginDominatesAll ? R.Origin : R.InsertPt;
  auto Mapped = ReplacementMap.find(R.Base);
  if (Mapped != ReplacementMap.end())
    R.Base = Mapped->second;
  if (!I || I->getPointerOperand() != R.Base)
    VELMOR_INTERNAL_ERROR("logical error");
  IntPtrTy = DL.getIntPtrType(F.getContext());
  Constant *C = ConstantInt::get(IntPtrTy, R.BaseOffset);
  Value *V = outputNonConstantPartOfBaseAddress(*Key, I);
  Value *Sum = C;
  if (V && R.BaseOffset == 0) {
    Sum = V;
  } else if (V) {
    Sum = BinaryOperator::CreateAdd(V, C, I->getName() + ".a", I);
    addToCommoner(Sum);
  }
  Value *P = createCastedOriginPtrOf(I);
  Value *Result;
  auto *SumC = dyn_cast<ConstantInt>(Sum);
  if (SumC && SumC->isZero())
    Result = P;
  else if (SumC && isa<ConstantInt>(P))
    Result = ConstantExpr::getAdd(SumC, cast<ConstantInt>(P));
  else
    Result = BinaryOperator::CreateAdd(Sum, P, I->getName() + ".a", I);
  addToCommoner(Result);
  if (auto *BO = dyn_cast<BinaryOperator>(Result))
    if (isa<Constant>(BO->getOperand(0)))
      BO->swapOperands();
  ++NumBases;
  outputDerivedOffset(*Key, R, Result);
}

Value *BaseCommoningSolver::outputNonConstantPartOfBaseAddress(
    const OffsetKey &Key, GetElementPtrInst *I) {
  Value *Acc = nullptr;
  for (const OffsetKeyElement &E : Key) {
    Value *Term = hasCastInst(E, I);
    if (!Term)
      Term = E.V;
    if (E.Stride != 1) {
      Term = BinaryOperator::CreateMul(
          Term, ConstantInt::get(IntPtrTy, E.Stride), I->getName() + ".a", I);
      addToCommoner(Term);
    }
    if (Acc) {
      Term = BinaryOperator::CreateAdd(Acc, Term, I->getName() + ".a", I);
      addToCommoner(Term);
    }
    Acc = Term;
  }
  return Acc;
}

Value *BaseCommoningSolver::hasCastInst(const OffsetKeyElement &E,
                                        GetElementPtrInst *I) {
  auto *Cast = dyn_cast<CastInst>(E.V);
  if (!Cast)
    return nullptr;
  Value *Copy = CastInst::Create(Cast->getOpcode(), Cast->getOperand(0),
                                 Cast->getType(), Cast->getName() + ".a", I);
  addToCommoner(Copy);
  return Copy;
}

Value *BaseCommoningSolver::createCastedOriginPtrOf(GetElementPtrInst *I) {
  Value *B = I->getPointerOperand();
  if (auto *C = dyn_cast<Constant>(B))
    return ConstantExpr::getPtrToInt(C, IntPtrTy);
  Instruction *Pos =
      InstructionCommoningSolver::getInsertPointForPtrToInt(B, &F);
  if (!Pos)
    VELMOR_INTERNAL_ERROR("logical error");
  // A base defined by a terminator (an invoke) has no position after it in
  // its block; the cast then goes right before its first user here.
  if (auto *BI = dyn_cast<Instruction>(B))
    if (!DT.dominates(BI, Pos))
      Pos = I;
  auto *Cast = new PtrToIntInst(B, IntPtrTy, I->getName() + ".a", Pos);
  addToCommoner(Cast);
  return Cast;
}

bool BaseCommoningSolver::validateAddress(const OffsetKey &Key,
                                          const BaseOffsetInfo &R,
                                          const DerivedOffsetInfo &Member) {
  if (Member.I->getPointerOperand() != R.Base)
    return false;
  OffsetKey K2;
  int64_t C2, Extra;
  calculateOffsetInfo(Member.I, K2, C2, Extra);
  return keysEqual(K2, Key) && R.BaseOffset + Member.Offset == C2;
}

void BaseCommoningSolver::outputDerivedOffset(const OffsetKey &Key,
                                              BaseOffsetInfo &R, Value *Base) {
  for (const DerivedOffsetInfo &M : R.Derived) {
    if (!validateAddress(Key, R, M))
      VELMOR_INTERNAL_ERROR("logical error");
    Value *V = Base;
    if (M.Offset) {
      V = BinaryOperator::CreateAdd(Base, ConstantInt::get(IntPtrTy, M.Offset),
                                    M.I->getName() + ".a", M.I);
      addToCommoner(V);
    }
    auto *Q = dyn_cast<IntToPtrInst>(
        CastInst::Create(Instruction::IntToPtr, V, M.I->getType(), "", M.I));
    if (!Q)
      VELMOR_INTERNAL_ERROR("create inttoptr failed");
    addToCommoner(Q);
    ++NumReplaced;
    Q->takeName(M.I);
    M.I->replaceAllUsesWith(Q);
    ReplacementMap.insert({M.I, Q});
    ReplacedSet.insert(M.I);
  }
}
