//===- InstructionCommoningSolver.cpp - Merging identical cheap instructions =//
//
// Each iteration walks the registered one-operand and two-operand
// instructions, takes their current representatives (replacements are
// followed through the value map) and replaces the identical instructions
// of the same function that a representative dominates. Only the survivors
// and the singletons go on to the next iteration. Nothing is erased while
// iterating: instructions that may have died are collected and, for run(),
// deleted at the end.
//
//===----------------------------------------------------------------------===//

#include "velmor/Transforms/Utils/InstructionCommoningSolver.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Transforms/Utils/CommonUtils.h"

#include "llvm/IR/Dominators.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Transforms/Utils/Local.h"

using namespace llvm;
using namespace velmor;

static cl::opt<bool> DisableInstructionCommoning(
    "disable-instruction-commoning-solver", cl::init(false), cl::Hidden,
    cl::desc("Disable the instruction commoning solver"));

bool InstructionCommoningSolver::isAllowableInstruction(unsigned Opcode) {
  switch (Opcode) {
  case Instruction::Add:
  case Instruction::Sub:
  case Instruction::Mul:
  case Instruction::And:
  case Instruction::Or:
  case Instruction::Xor:
    return true;
  default:
    return Instruction::isCast(Opcode) &&
           Opcode != Instruction::AddrSpaceCast;
  }
}

void InstructionCommoningSolver::add(Value *V, bool Force) {
  if (DisableInstructionCommoning)
    return;
  auto *I = dyn_cast<Instruction>(V);
  if (!I)
    return;
  if (!isAllowableInstruction(I->getOpcode()))
    VELMOR_INTERNAL_ERROR("NOT SUPPERTED");
  switch (I->getNumOperands()) {
  case 0:
    VELMOR_INTERNAL_ERROR("getOperand() out of range!");
  case 1: {
    bool New = UnaryKeys.insert({I->getOpcode(), I->getOperand(0)}).second;
    if (New || Force)
      UnaryList.push_back(I);
    return;
  }
  case 2: {
    bool New = BinaryKeys
                   .insert({I->getOpcode(), I->getOperand(0),
                            I->getOperand(1)})
                   .second;
    if (New || Force)
      BinaryList.push_back(I);
    return;
  }
  default:
    VELMOR_INTERNAL_ERROR("NOT SUPPORTED");
  }
}

bool InstructionCommoningSolver::run() {
  ValueMapTy LocalMap(64);
  DeadSetTy LocalDead;
  bool Result = run(LocalDead, LocalMap);
  tryDCE(LocalDead, PassName);
  return Result;
}

bool InstructionCommoningSolver::run(DeadSetTy &Dead, ValueMapTy &M) {
  if (DisableInstructionCommoning)
    return false;
  PossiblyDead = &Dead;
  Map = &M;
  return runAttached();
}

bool InstructionCommoningSolver::run(unsigned OpcodeFilter, DeadSetTy &Dead,
                                     ValueMapTy &M) {
  Filter = OpcodeFilter;
  return run(Dead, M);
}

bool InstructionCommoningSolver::runAttached() {
  if (!Map || !PossiblyDead)
    VELMOR_INTERNAL_ERROR("logical error");
  Changed = false;
  while (doCommoning())
    Changed = true;
  UnaryKeys.clear();
  BinaryKeys.clear();
  UnaryList.clear();
  BinaryList.clear();
  Map = nullptr;
  PossiblyDead = nullptr;
  return Changed;
}

bool InstructionCommoningSolver::doCommoning() {
  UnaryKeys.clear();
  BinaryKeys.clear();
  bool Result = CommoningUnoEntry();
  Result |= CommoningBinEntry();
  return Result;
}

Instruction *InstructionCommoningSolver::getInsertPointForPtrToInt(Value *V,
                                                                   Function *F) {
  auto *I = dyn_cast<Instruction>(V);
  if (!I) {
    for (Instruction &J : F->getEntryBlock())
      if (!isa<AllocaInst>(J))
        return &J;
    return nullptr;
  }
  Instruction *Next = I->getNextNode();
  while (Next && isa<AllocaInst>(Next))
    Next = Next->getNextNode();
  if (!Next || isa<PHINode>(Next))
    return I->getParent()->getFirstNonPHI();
  return Next;
}

void InstructionCommoningSolver::updateValueMap(Instruction *I, Value *V) {
  if (Map)
    (*Map)[I] = V;
}

Instruction *InstructionCommoningSolver::getLatestInstFromValueMap(
    Instruction *I) {
  if (!Map)
    VELMOR_INTERNAL_ERROR("logical error");
  auto It = Map->find(I);
  if (It == Map->end() || !It->second) {
    (*Map)[I] = I;
    return I;
  }
  Value *To = It->second;
  if (To == I)
    return I;
  auto *M = dyn_cast<Instruction>(To);
  if (!M)
    return nullptr;
  Instruction *Latest = getLatestInstFromValueMap(M);
  if (Latest)
    (*Map)[I] = Latest;
  return Latest;
}

void InstructionCommoningSolver::addToPossiblyDeadInsts(Instruction *I) {
  if (!PossiblyDead)
    VELMOR_INTERNAL_ERROR("logical error");
  if (isInstructionTriviallyDead(I)) {
    SmallVector<Instruction *, 4> Ops;
    for (Use &Op : I->operands()) {
      if (auto *OpI = dyn_cast<Instruction>(Op.get()))
        Ops.push_back(OpI);
      Op.set(UndefValue::get(Op->getType()));
    }
    for (Instruction *OpI : Ops)
      addToPossiblyDeadInsts(OpI);
  }
  PossiblyDead->insert(I);
}

/// Block dominance where two blocks outside the tree dominate each other
/// and a block outside it is unrelated to any block inside.
static bool blockDominates(DominatorTree &DT, BasicBlock *A, BasicBlock *B) {
  DomTreeNode *NA = DT.getNode(A);
  DomTreeNode *NB = DT.getNode(B);
  if (!NA || !NB)
    return !NA && !NB;
  return DT.dominates(NA, NB);
}

bool InstructionCommoningSolver::dominates(Instruction *A, Instruction *B) {
  if (A->getFunction() != B->getFunction())
    return false;
  if (A->getParent() != B->getParent())
    return blockDominates(DT, A->getParent(), B->getParent());
  if (isa<PHINode>(A) && isa<PHINode>(B))
    return false;
  return A->comesBefore(B);
}

void InstructionCommoningSolver::getSameInsts(
    Instruction *I, SmallVectorImpl<Instruction *> &Same) {
  // A global or constant operand has users in other functions; those lie
  // outside the dominator tree and are never gathered.
  Function *F = I->getFunction();
  for (User *U : I->getOperand(0)->users()) {
    auto *J = dyn_cast<Instruction>(U);
    if (J && J != I && J->getFunction() == F && J->isIdenticalTo(I) &&
        !llvm::is_contained(Same, J))
      Same.push_back(J);
  }
}

bool InstructionCommoningSolver::CommoningInstruction(
    Value *R, SmallVectorImpl<Instruction *> &Cands, bool Force) {
  if (!Force && Cands.size() == 1) {
    Cands.clear();
    return false;
  }
  auto *RI = dyn_cast<Instruction>(R);
  bool Result = false;
  SmallVector<Instruction *, 8> Kept;
  for (Instruction *I : Cands) {
    if (I == R)
      continue;
    if (RI && !dominates(RI, I)) {
      Kept.push_back(I);
      continue;
    }
    I->replaceAllUsesWith(R);
    updateValueMap(I, R);
    if (isInstructionTriviallyDead(I))
      addToPossiblyDeadInsts(I);
    Result = true;
  }
  Cands.assign(Kept.begin(), Kept.end());
  return Result;
}

bool InstructionCommoningSolver::CommoningInstructionAsPossible(
    SmallVectorImpl<Instruction *> &Cands,
    SmallVectorImpl<Instruction *> &Survivors) {
  if (Cands.empty())
    return false;
  Instruction *Best = Cands.front();
  for (Instruction *I : llvm::drop_begin(Cands))
    if (dominates(I, Best))
      Best = I;
  bool Result = CommoningInstruction(Best, Cands, false);
  Survivors.push_back(Best);
  return Result;
}

Instruction *InstructionCommoningSolver::getLiveCandidate(Instruction *Entry) {
  Instruction *L = getLatestInstFromValueMap(Entry);
  if (!L || (Filter && L->getOpcode() != Filter))
    return nullptr;
  if (isInstructionTriviallyDead(L)) {
    addToPossiblyDeadInsts(L);
    return nullptr;
  }
  return L;
}

bool InstructionCommoningSolver::CommoningUnoEntry() {
  bool Result = false;
  std::vector<Instruction *> Next;
  for (Instruction *Entry : UnaryList) {
    Instruction *L = getLiveCandidate(Entry);
    if (!L)
      continue;
    if (!UnaryKeys.insert({L->getOpcode(), L->getOperand(0)}).second)
      continue;
    SmallVector<Instruction *, 8> Cands{L};
    getSameInsts(L, Cands);

    Value *Repl = nullptr;
    bool Created = false;
    if (auto *PTI = dyn_cast<PtrToIntInst>(L)) {
      Value *P = PTI->getPointerOperand();
      Value *Base = P;
      while (auto *I = dyn_cast<Instruction>(Base)) {
        if (auto *BC = dyn_cast<BitCastInst>(I)) {
          auto *PtrTy = dyn_cast<PointerType>(BC->getType());
          if (!PtrTy || PtrTy->getAddressSpace() == 1)
            break;
          addToPossiblyDeadInsts(BC);
          Base = BC->getOperand(0);
          continue;
        }
        if (auto *ITP = dyn_cast<IntToPtrInst>(I)) {
          // Only an integer of the ptrtoint's own type can stand in.
          if (ITP->getOperand(0)->getType() == L->getType()) {
            addToPossiblyDeadInsts(ITP);
            Repl = ITP->getOperand(0);
          }
        }
        break;
      }
      if (!Repl && isa<IntToPtrInst>(Base))
        continue;
      if (!Repl) {
        if (Base->getType()->getPointerAddressSpace() == 1)
          continue;
        if (Base == P) {
          // L already casts the base: keep the dominating copy.
          SmallVector<Instruction *, 4> Survivors;
          while (!Cands.empty())
            Result |= CommoningInstructionAsPossible(Cands, Survivors);
          Next.push_back(Survivors.front());
          continue;
        }
        Repl = new PtrToIntInst(
            Base, L->getType(), Base->getName() + ".com",
            getInsertPointForPtrToInt(Base, L->getFunction()));
        Created = true;
      }
      Result |= CommoningInstruction(Repl, Cands, true);
    } else {
      if (Cands.size() == 1) {
        Next.push_back(L);
        continue;
      }
      SmallVector<Instruction *, 4> Survivors;
      while (!Cands.empty())
        Result |= CommoningInstructionAsPossible(Cands, Survivors);
      Repl = Survivors.front();
    }
    if (auto *RI = dyn_cast<Instruction>(Repl)) {
      UnaryKeys.insert({RI->getOpcode(), RI->getOperand(0)});
      if (Created || isa<Instruction>(RI->getOperand(0)))
        Next.push_back(RI);
    }
  }
  UnaryList = std::move(Next);
  return Result;
}

bool InstructionCommoningSolver::CommoningBinEntry() {
  bool Result = false;
  std::vector<Instruction *> Next;
  for (Instruction *Entry : BinaryList) {
    Instruction *L = getLiveCandidate(Entry);
    if (!L)
      continue;
    if (!BinaryKeys.insert({L->getOpcode(), L->getOperand(0), L->getOperand(1)})
             .second)
      continue;
    SmallVector<Instruction *, 8> Cands{L};
    getSameInsts(L, Cands);
    SmallVector<Instruction *, 4> Survivors;
    while (!Cands.empty())
      Result |= CommoningInstructionAsPossible(Cands, Survivors);
    Instruction *S = Survivors.front();
    BinaryKeys.insert({S->getOpcode(), S->getOperand(0), S->getOperand(1)});
    Next.push_back(S);
  }
  BinaryList = std::move(Next);
  return Result;
}
