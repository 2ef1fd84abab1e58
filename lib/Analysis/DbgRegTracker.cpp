//===- DbgRegTracker.cpp - Per-function debug-value trace -----------------===//

#include "velmor/Analysis/DbgRegTracker.h"
#include "velmor/Analysis/BCRevRegTracker.h"
#include "velmor/Analysis/DbgInfoIntrinsics.h"
#include "velmor/Analysis/DebugDescriptor.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/STLExtras.h"
#include "llvm/Analysis/LoopInfo.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Dominators.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/ValueMap.h"
#include "llvm/Support/CommandLine.h"

#include <memory>

using namespace llvm;

namespace velmor {

bool EnableDRTAddingUndefReg = false;

} // namespace velmor

using namespace velmor;

static cl::opt<bool, true>
    EnableDRTAddingUndefRegOpt("enable-dbg-reg-tracker-adding-undef-reg",
                               cl::Hidden,
                               cl::desc("Enable adding Undef as Register"),
                               cl::location(EnableDRTAddingUndefReg));

//===----------------------------------------------------------------------===//
// Registry
//===----------------------------------------------------------------------===//

namespace {

// A function replaced by another (for example one with fewer arguments)
// does not hand its trace over: the trace names the old function's values.
struct TrackerMapConfig : ValueMapConfig<const Function *> {
  enum { FollowRAUW = false };
};

using TrackerMap = ValueMap<const Function *, std::unique_ptr<DbgRegTracker>,
                            TrackerMapConfig>;

// Never destroyed: traces of functions that outlive static destruction must
// not touch freed values from a destructor running at exit.
TrackerMap &getTrackerMap() {
  static TrackerMap *Map = new TrackerMap();
  return *Map;
}

} // namespace

DbgRegTracker *DbgRegTracker::getDbgRegTracker(const Function *F) {
  if (!F)
    return nullptr;
  TrackerMap &Map = getTrackerMap();
  auto It = Map.find(F);
  return It == Map.end() ? nullptr : It->second.get();
}

DbgRegTracker *DbgRegTracker::createDbgRegTracker(Function *F) {
  TrackerMap &Map = getTrackerMap();
  auto Result = Map.insert({F, std::make_unique<DbgRegTracker>()});
  // A function keeps the trace it already has.
  return Result.first->second.get();
}

void DbgRegTracker::eraseDbgRegTracker(Function *F) {
  getTrackerMap().erase(F);
}

void DbgRegTracker::moveDbgRegTracker(Function *From, Function *To) {
  TrackerMap &Map = getTrackerMap();
  auto It = Map.find(From);
  if (It == Map.end())
    return;
  std::unique_ptr<DbgRegTracker> Trace = std::move(It->second);
  Map.erase(It);
  Map[To] = std::move(Trace);
}

//===----------------------------------------------------------------------===//
// Value handles
//===----------------------------------------------------------------------===//

void DbgRegTracker::DbgRegCallbackVH::deleted() {
  Value *V = getValPtr();
  if (!V)
    VELMOR_INTERNAL_ERROR("logical error");
  TraceMapTy &Trace = Owner->TraceMap;
  auto It = Trace.find(static_cast<const Value *>(V));
  if (It == Trace.end())
    VELMOR_INTERNAL_ERROR("logical error");
  Trace.erase(It); // Destroys this handle.
}

void DbgRegTracker::DbgRegCallbackVH::allUsesReplacedWith(Value *New) {
  Value *Old = getValPtr();
  if (!Old || New == Old)
    VELMOR_INTERNAL_ERROR("logical error");
  DbgRegTracker *DRT = Owner;
  TraceMapTy &Trace = DRT->TraceMap;
  auto OldIt = Trace.find(static_cast<const Value *>(Old));
  if (OldIt == Trace.end())
    VELMOR_INTERNAL_ERROR("logical error");

  if (New && !(isa<UndefValue>(New) && !EnableDRTAddingUndefReg)) {
    auto NewIt = Trace.find(static_cast<const Value *>(New));
    if (NewIt == Trace.end()) {
      Trace.emplace(DbgRegCallbackVH(New, DRT), OldIt->second);
    } else {
      for (const auto &Entry : OldIt->second)
        NewIt->second[Entry.first] |= Entry.second;
    }
    if (Trace.find(static_cast<const Value *>(New)) == Trace.end())
      VELMOR_INTERNAL_ERROR("logical error");
  }
  Trace.erase(OldIt); // Destroys this handle.
}

//===----------------------------------------------------------------------===//
// Declarations
//===----------------------------------------------------------------------===//

bool DbgRegTracker::moveToEntryBlock(DbgDeclareInst *D) {
  if (!D->getParent())
    VELMOR_INTERNAL_ERROR("DbgDeclareInst is removed");
  BasicBlock &Entry = D->getFunction()->getEntryBlock();
  auto It = Entry.begin();
  while (It != Entry.end() && isa<AllocaInst>(*It))
    ++It;
  if (It == Entry.end())
    D->moveBefore(Entry, Entry.end());
  else if (&*It != D)
    D->moveBefore(&*It);
  return true;
}

void DbgRegTracker::unlinkLocalVariable(DbgDeclareInst *D) {
  Value *Address = D->getAddress();
  if (isa<ConstantPointerNull>(Address))
    return;
  auto *BC = dyn_cast<BitCastInst>(Address);
  if (!BC)
    VELMOR_INTERNAL_ERROR("DbgDeclareInst don't linked with BitCast");
  D->setArgOperand(0,
                   ConstantPointerNull::get(cast<PointerType>(BC->getType())));
  if (!BC->use_empty())
    VELMOR_INTERNAL_ERROR("BitCast Use is not empty");
  BC->eraseFromParent();
}

//===----------------------------------------------------------------------===//
// Recording
//===----------------------------------------------------------------------===//

DbgRegTracker::VarMap &DbgRegTracker::getOrCreateEntry(Value *V) {
  auto It = TraceMap.find(static_cast<const Value *>(V));
  if (It == TraceMap.end())
    It = TraceMap.emplace(DbgRegCallbackVH(V, this), VarMap()).first;
  return It->second;
}

GlobalVariable *DbgRegTracker::getVarOrError(unsigned VarNum) const {
  GlobalVariable *Var =
      VNmgr.existDbgVarInfo(VarNum) ? VNmgr.getDbgVarInfo(VarNum) : nullptr;
  if (!Var)
    VELMOR_INTERNAL_ERROR("DbgVar is not GlobalVariable");
  return Var;
}

void DbgRegTracker::add(Value *V, GlobalVariable *Var, DbgStopPointInst *DSP) {
  if (!V)
    VELMOR_INTERNAL_ERROR("Precondition Error:V is null");
  if (!Var)
    VELMOR_INTERNAL_ERROR("Precondition Error:DVI is null");
  if (isa<UndefValue>(V) && !EnableDRTAddingUndefReg)
    return;
  unsigned VarNum = VNmgr.getOrInsertDbgVarInfoNumber(Var);
  unsigned DSPNum = DSP ? VNmgr.getOrInsertDbgStopPointNumber(DSP) : AllRange;
  getOrCreateEntry(V)[VarNum].set(DSPNum);
}

void DbgRegTracker::add(DbgDeclareInst *D) {
  Value *Address = D->getAddress();
  if (isa<ConstantPointerNull>(Address))
    return;
  auto *BC = dyn_cast<BitCastInst>(Address);
  if (!BC)
    VELMOR_INTERNAL_ERROR("DbgDeclareInst Addresses is not BitCastInst");
  Value *Storage = BC->getOperand(0);
  if (!isa<AllocaInst>(Storage) && !isa<Argument>(Storage))
    VELMOR_INTERNAL_ERROR("DbgDeclareInstオペランド形式不正");
  auto *Var = dyn_cast<GlobalVariable>(D->getVariable());
  if (!Var)
    VELMOR_INTERNAL_ERROR("DbgDeclareInst call method is not GlobalVariable");
  add(Storage, Var, nullptr);
}

void DbgRegTracker::addParam(Argument *A, unsigned VarNum) {
  ParamMap.emplace(A, VarNum);
}

void DbgRegTracker::addParam(Argument *A, GlobalVariable *Var) {
  addParam(A, VNmgr.getOrInsertDbgVarInfoNumber(Var));
}

void DbgRegTracker::addParam(DbgDeclareInst *D) {
  Value *Address = D->getAddress();
  if (isa<ConstantPointerNull>(Address))
    return;
  auto *Var = dyn_cast<GlobalVariable>(D->getVariable());
  if (!Var || !isVariableDescriptor(Var))
    return;
  unsigned Tag = getDescriptorTag(Var);
  if (Tag != TagArgVariable && Tag != TagReturnVariable)
    return;
  auto *BC = dyn_cast<BitCastInst>(Address);
  if (!BC)
    VELMOR_INTERNAL_ERROR("DbgDeclareInst Addresses is not BitCastInst");
  Value *Storage = BC->getOperand(0);
  if (auto *A = dyn_cast<Argument>(Storage)) {
    addParam(A, Var);
    return;
  }
  if (!isa<AllocaInst>(Storage))
    return;

  // A parameter spilled to its stack slot in the entry block: the slot must
  // receive exactly one argument there, directly or through a cast.
  SmallVector<Argument *, 2> Stored;
  for (Instruction &I : D->getFunction()->getEntryBlock()) {
    auto *SI = dyn_cast<StoreInst>(&I);
    if (!SI || SI->getPointerOperand() != Storage)
      continue;
    Value *Stored0 = SI->getValueOperand();
    if (auto *Cast = dyn_cast<CastInst>(Stored0))
      Stored0 = Cast->getOperand(0);
    auto *A = dyn_cast<Argument>(Stored0);
    if (A && !is_contained(Stored, A))
      Stored.push_back(A);
  }
  if (Stored.size() == 1)
    addParam(Stored.front(), Var);
}

void DbgRegTracker::updateParam(Argument *Old,
                                SmallVectorImpl<Argument *> &New) {
  auto It = ParamMap.find(Old);
  if (It == ParamMap.end())
    return;
  unsigned VarNum = It->second;
  ParamMap.erase(It);
  for (Argument *A : New)
    addParam(A, VarNum);
}

void DbgRegTracker::remove(Value *V) {
  auto It = TraceMap.find(static_cast<const Value *>(V));
  if (It != TraceMap.end())
    TraceMap.erase(It);
}

bool DbgRegTracker::contains(const Value *V) const {
  return TraceMap.find(V) != TraceMap.end();
}

bool DbgRegTracker::containsParam(const Argument *A) const {
  return ParamMap.count(const_cast<Argument *>(A));
}

const DbgRegTracker::VarMap *DbgRegTracker::lookup(const Value *V) const {
  auto It = TraceMap.find(V);
  return It == TraceMap.end() ? nullptr : &It->second;
}

void DbgRegTracker::clear() {
  TraceMap.clear();
  ParamMap.clear();
}

void DbgRegTracker::dump() const { dumpParams(); }

void DbgRegTracker::dumpParams() const {
  for (const auto &Entry : ParamMap)
    if (!Entry.first)
      VELMOR_INTERNAL_ERROR("Broken ParamTrack");
}

//===----------------------------------------------------------------------===//
// Numbering
//===----------------------------------------------------------------------===//

unsigned DbgRegTracker::addManagedDbgStopPoint(DbgStopPointInst *DSP) {
  return VNmgr.getOrInsertDbgStopPointNumber(DSP);
}

unsigned DbgRegTracker::addManagedDbgVarInfo(GlobalVariable *Var) {
  return VNmgr.getOrInsertDbgVarInfoNumber(Var);
}

bool DbgRegTracker::existDbgStopPoint(const DbgStopPointInst *DSP) const {
  if (!DSP)
    VELMOR_INTERNAL_ERROR("DSP is null");
  return VNmgr.existDbgStopPoint(DSP);
}

bool DbgRegTracker::existDbgVarInfo(const GlobalValue *GV) const {
  if (!GV)
    VELMOR_INTERNAL_ERROR("GV is null");
  return VNmgr.existDbgVarInfo(GV);
}

//===----------------------------------------------------------------------===//
// Updates
//===----------------------------------------------------------------------===//

static bool isOnlyAllRange(const DbgRegTracker::DSPSet &S) {
  return S.count() == 1 && S.test(DbgRegTracker::AllRange);
}

void DbgRegTracker::expandAllRangeValues(DSPSet &S) const {
  setAllRangeDSP(S, *this);
}

void DbgRegTracker::setAllRangeDSP(DSPSet &S, const DbgRegTracker &DRT) const {
  if (!isOnlyAllRange(S))
    return;
  S.clear();
  DRT.VNmgr.getDbgStopPointNumbers(S);
}

void DbgRegTracker::update(Value *Old, Value *New, DbgStopPointInst *DSP) {
  // Handing a value's trace to itself would drop it below.
  if (Old == New)
    return;
  auto OldIt = TraceMap.find(static_cast<const Value *>(Old));
  if (OldIt == TraceMap.end())
    return;
  unsigned DSPNum = DSP ? VNmgr.getOrInsertDbgStopPointNumber(DSP) : AllRange;
  VarMap &Inner = OldIt->second;
  if (Inner.empty()) {
    if (!DSP)
      TraceMap.erase(OldIt);
    return;
  }

  SmallVector<unsigned, 8> Remembered;
  for (auto &Entry : Inner) {
    unsigned VarNum = Entry.first;
    DSPSet &S = Entry.second;
    if (!VNmgr.existDbgVarInfo(VarNum))
      continue;
    if (DSP) {
      if (S.test(AllRange) && S.count() != 1)
        VELMOR_INTERNAL_ERROR("Why num of all ranged DSP is not equal to one?");
      expandAllRangeValues(S);
      S.reset(DSPNum);
      Remembered.push_back(VarNum);
    } else if (S.test(AllRange)) {
      if (S.count() != 1)
        VELMOR_INTERNAL_ERROR("cannot expand local DSP to global range");
      S.reset(AllRange);
      Remembered.push_back(VarNum);
    } else {
      GlobalVariable *Var = getVarOrError(VarNum);
      for (unsigned Num : S)
        if (VNmgr.existDbgStopPoint(Num))
          add(New, Var, VNmgr.getDbgStopPoint(Num));
      S.clear();
    }
  }
  for (unsigned VarNum : Remembered)
    add(New, getVarOrError(VarNum), DSP);
  if (!DSP)
    TraceMap.erase(OldIt);
}

void DbgRegTracker::updateCollected(
    Value *Old, Value *New, function_ref<bool(DbgStopPointInst *)> Select) {
  auto OldIt = TraceMap.find(static_cast<const Value *>(Old));
  if (OldIt == TraceMap.end())
    return;
  SmallVector<DbgStopPointInst *, 8> Collected;
  SmallPtrSet<DbgStopPointInst *, 8> Seen;
  for (const auto &Entry : OldIt->second)
    for (unsigned Num : Entry.second)
      if (Num != AllRange && VNmgr.existDbgStopPoint(Num)) {
        DbgStopPointInst *P = VNmgr.getDbgStopPoint(Num);
        if (Select(P) && Seen.insert(P).second)
          Collected.push_back(P);
      }
  for (DbgStopPointInst *P : Collected)
    update(Old, New, P);
}

void DbgRegTracker::updateAll(Value *Old, Value *New,
                              SmallPtrSetImpl<BasicBlock *> &Kept) {
  updateCollected(Old, New, [&](DbgStopPointInst *P) {
    return !Kept.count(P->getParent());
  });
}

void DbgRegTracker::updateBasicBlock(Value *Old, Value *New, BasicBlock *BB,
                                     bool AfterNew) {
  auto *NewI = dyn_cast<Instruction>(New);
  if (AfterNew && (!NewI || NewI->getParent() != BB))
    return;
  updateCollected(Old, New, [&](DbgStopPointInst *P) {
    if (P->getParent() != BB)
      return false;
    return !AfterNew || NewI->comesBefore(P);
  });
}

void DbgRegTracker::updateInsideLoop(Value *Old, Value *New, Loop *L,
                                     SmallPtrSetImpl<BasicBlock *> &Skip) {
  updateCollected(Old, New, [&](DbgStopPointInst *P) {
    BasicBlock *BB = P->getParent();
    return !Skip.count(BB) && L->contains(BB);
  });
}

void DbgRegTracker::updateOutsideLoop(Value *Old, Value *New, Loop *L) {
  updateCollected(Old, New, [&](DbgStopPointInst *P) {
    return !L->contains(P->getParent());
  });
}

//===----------------------------------------------------------------------===//
// Cloning
//===----------------------------------------------------------------------===//

static DbgRegTracker::CloneMap toCloneMap(const ValueToValueMapTy &VMap) {
  DbgRegTracker::CloneMap Map;
  // LLVM's cloning utilities leave a null image for a copy they deleted
  // again; such a copy has nothing to receive.
  for (const auto &Entry : VMap)
    if (Value *Copy = Entry.second)
      Map[Entry.first] = Copy;
  return Map;
}

static Value *mapOrSelf(const DbgRegTracker::CloneMap &VMap, Value *V) {
  auto It = VMap.find(V);
  return It == VMap.end() ? V : It->second;
}

static DbgStopPointInst *castToStopPoint(Value *V) {
  auto *P = dyn_cast_or_null<DbgStopPointInst>(V);
  if (!P)
    VELMOR_INTERNAL_ERROR("cast<Ty>() argument of incompatible type!");
  return P;
}

void DbgRegTracker::clone(const CloneMap &VMap, const BCRevRegTracker &Rev) {
  SmallVector<std::pair<const DbgStopPointInst *, DbgStopPointInst *>, 8>
      Copies;
  for (const auto &Entry : VMap) {
    if (!isa<DbgStopPointInst>(Entry.first))
      continue;
    DbgStopPointInst *Copy = castToStopPoint(Entry.second);
    Copies.push_back({cast<DbgStopPointInst>(Entry.first), Copy});
    VNmgr.getOrInsertDbgStopPointNumber(Copy);
  }
  for (const auto &Pair : Copies) {
    const BCRevRegTracker::BindingList *Bindings =
        Rev.getValueAtStoppoint(Pair.first);
    if (!Bindings)
      continue;
    for (const auto &B : *Bindings)
      if (B.second)
        add(mapOrSelf(VMap, B.second), B.first, Pair.second);
  }
}

void DbgRegTracker::clone(const ValueToValueMapTy &VMap,
                          const BCRevRegTracker &Rev) {
  clone(toCloneMap(VMap), Rev);
}

void DbgRegTracker::cloneFromOtherDRT(const CloneMap &VMap,
                                      DbgRegTracker &Other) {
  for (const auto &Entry : VMap)
    if (auto *P = dyn_cast_or_null<DbgStopPointInst>(Entry.second))
      VNmgr.getOrInsertDbgStopPointNumber(P);
  cloneFromOtherDRT(VMap, Other.TraceMap, Other);
}

void DbgRegTracker::cloneFromOtherDRT(const ValueToValueMapTy &VMap,
                                      DbgRegTracker &Other) {
  cloneFromOtherDRT(toCloneMap(VMap), Other);
}

void DbgRegTracker::cloneFromOtherDRT(const CloneMap &VMap, TraceMapTy &Trace,
                                      DbgRegTracker &Other) {
  if (!Other.VNmgr.hasDbgVarInfo())
    return;
  // Snapshot the holders: when both traces are one (a function cloned into
  // itself), adding entries must not disturb the walk.
  SmallVector<Value *, 16> Holders;
  for (const auto &Entry : Trace)
    Holders.push_back(Entry.first);
  for (Value *V : Holders) {
    auto It = Trace.find(static_cast<const Value *>(V));
    if (It != Trace.end())
      cloneFromOtherDRT(VMap, V, It->second, Other);
  }
}

void DbgRegTracker::cloneFromOtherDRT(const CloneMap &VMap, Value *V,
                                      VarMap &Inner, DbgRegTracker &Other) {
  for (auto &Entry : Inner) {
    if (!Other.VNmgr.existDbgVarInfo(Entry.first))
      continue;
    cloneFromOtherDRT(VMap, V, Other.VNmgr.getDbgVarInfo(Entry.first),
                      Entry.second, Other);
  }
}

void DbgRegTracker::cloneFromOtherDRT(const CloneMap &VMap, Value *V,
                                      GlobalVariable *Var, DSPSet &S,
                                      DbgRegTracker &Other) {
  Other.setAllRangeDSP(S, Other);
  const DSPSet Numbers = S; // S may grow below when both traces are one.
  for (unsigned Num : Numbers) {
    if (!Other.VNmgr.existDbgStopPoint(Num))
      continue;
    DbgStopPointInst *P = Other.VNmgr.getDbgStopPoint(Num);
    auto PIt = VMap.find(P);
    if (PIt == VMap.end())
      continue;
    Value *Copy = PIt->second;
    Value *Holder = mapOrSelf(VMap, V);
    if (!Copy || !Holder)
      VELMOR_INTERNAL_ERROR("logical error");
    add(Holder, Var, castToStopPoint(Copy));
  }
}

//===----------------------------------------------------------------------===//
// Verification
//===----------------------------------------------------------------------===//

void DbgRegTracker::resetInvalidStoppoint(Value *V, DSPSet &S,
                                          DominatorTree *DT) const {
  auto *I = dyn_cast<Instruction>(V);
  if (!I)
    return;
  SmallVector<unsigned, 8> Invalid;
  for (unsigned Num : S) {
    if (Num == AllRange)
      VELMOR_INTERNAL_ERROR("UsedAllRange展開漏れ検出");
    if (!VNmgr.existDbgStopPoint(Num)) {
      Invalid.push_back(Num);
      continue;
    }
    DbgStopPointInst *P = VNmgr.getDbgStopPoint(Num);
    BasicBlock *PBB = P->getParent();
    bool Valid;
    if (!PBB || !I->getParent())
      Valid = false;
    else if (PBB == I->getParent())
      Valid = I->comesBefore(P);
    else
      Valid = DT->dominates(I->getParent(), PBB);
    if (!Valid)
      Invalid.push_back(Num);
  }
  for (unsigned Num : Invalid)
    S.reset(Num);
}

void DbgRegTracker::verify(DominatorTree *DT) {
  if (!DT)
    VELMOR_INTERNAL_ERROR("invalid parameter");
  for (auto &Entry : TraceMap) {
    Value *V = Entry.first;
    VarMap &Inner = Entry.second;
    SmallVector<unsigned, 8> Dropped;
    for (auto &VarEntry : Inner) {
      if (!VNmgr.existDbgVarInfo(VarEntry.first)) {
        Dropped.push_back(VarEntry.first);
        continue;
      }
      expandAllRangeValues(VarEntry.second);
      resetInvalidStoppoint(V, VarEntry.second, DT);
      if (VarEntry.second.empty())
        Dropped.push_back(VarEntry.first);
    }
    for (unsigned VarNum : Dropped)
      Inner.erase(VarNum);
  }
}

//===----------------------------------------------------------------------===//
// Reverse view
//===----------------------------------------------------------------------===//

void DbgRegTracker::getBCRevRegTracker(BCRevRegTracker &Rev,
                                       Function *F) const {
  if (F)
    for (Argument &A : F->args()) {
      auto It = ParamMap.find(&A);
      if (It != ParamMap.end() && VNmgr.existDbgVarInfo(It->second))
        Rev.pushParams(&A, VNmgr.getDbgVarInfo(It->second));
    }
  for (const auto &Entry : TraceMap)
    getRevRegData(Entry.first, Entry.second, Rev);
}

void DbgRegTracker::getRevRegData(Value *V, const VarMap &Inner,
                                  BCRevRegTracker &Rev) const {
  for (const auto &Entry : Inner)
    if (VNmgr.existDbgVarInfo(Entry.first))
      getRevRegData(V, VNmgr.getDbgVarInfo(Entry.first), Entry.second, Rev);
}

void DbgRegTracker::getRevRegData(Value *V, GlobalVariable *Var,
                                  const DSPSet &S,
                                  BCRevRegTracker &Rev) const {
  for (unsigned Num : S) {
    if (Num == AllRange)
      Rev.push(Var, V, nullptr);
    else if (VNmgr.existDbgStopPoint(Num))
      Rev.push(Var, V, VNmgr.getDbgStopPoint(Num));
  }
}
