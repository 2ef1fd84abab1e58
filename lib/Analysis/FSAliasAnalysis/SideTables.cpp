//===- SideTables.cpp - Referencing functions, address-taken statics ------===//
//
// The side tables of the model: which functions reference each global
// value, which internal globals have their address taken, and which pointer
// values may reach a load or store carrying the type-changed mark.
//
//===----------------------------------------------------------------------===//

#include "velmor/Analysis/AliasAnalysisPragmaEvaluator.h"
#include "velmor/Analysis/FSAliasAnalysis/Model.h"
#include "velmor/Analysis/FSAliasAnalysis/Options.h"
#include "velmor/Analysis/FSAliasAnalysis/Trace.h"
#include "velmor/IR/IRQueries.h"
#include "velmor/IR/InstructionFlags.h"

#include "llvm/ADT/BitVector.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalAlias.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Module.h"

using namespace llvm;

namespace velmor {
namespace fsaa {

//===----------------------------------------------------------------------===//
// Referencing functions
//===----------------------------------------------------------------------===//

// Row G of the reference matrix has bit j set when G is referenced by the
// value of index j (a function, or a global variable through its
// initialiser) or, bit 0, from outside every function. The closure lets
// every row take in the rows of the values it is referenced by: a global
// used by f counts as used by f's callers, transitively. It is computed by a
// worklist over the rows that changed, which reaches the same fixed point as
// repeated full passes.
void Model::gatherRefFuncs(const Module &M) {
  if (!ReduceGlobal)
    return;
  std::vector<const GlobalValue *> Values{nullptr};
  DenseMap<const Value *, unsigned> Index;
  for (const GlobalVariable &GV : M.globals()) {
    if (isLLVMMetadata(GV) && !GatherRefFuncsForMetadataGlobalVariable)
      continue;
    Index[&GV] = Values.size();
    Values.push_back(&GV);
  }
  for (const Function &F : M) {
    Index[&F] = Values.size();
    Values.push_back(&F);
  }
  unsigned C = Values.size();
  std::vector<BitVector> Rows(C, BitVector(C));

  for (unsigned G = 1; G != C; ++G) {
    for (const Use &U : Values[G]->uses()) {
      const User *User = U.getUser();
      while (User->hasOneUse() &&
             (isa<ConstantArray>(User) || isa<ConstantStruct>(User) ||
              (isa<ConstantExpr>(User) &&
               (cast<ConstantExpr>(User)->getOpcode() ==
                    Instruction::GetElementPtr ||
                cast<ConstantExpr>(User)->getOpcode() ==
                    Instruction::BitCast))))
        User = *User->user_begin();
      if (const auto *I = dyn_cast<Instruction>(User)) {
        if (isDebugCall(*I))
          continue;
        auto It = Index.find(I->getFunction());
        Rows[G].set(It == Index.end() ? 0 : It->second);
      } else if (const auto *GV = dyn_cast<GlobalVariable>(User)) {
        if (isLLVMMetadata(*GV))
          continue;
        auto It = Index.find(GV);
        Rows[G].set(It == Index.end() ? 0 : It->second);
      } else {
        Rows[G].set(0);
      }
    }
  }

  // Users[j]: the rows that hold bit j and so take in row j.
  std::vector<std::vector<unsigned>> Users(C);
  for (unsigned R = 0; R != C; ++R)
    for (unsigned J : Rows[R].set_bits())
      Users[J].push_back(R);
  std::vector<unsigned> Work;
  for (unsigned J = 0; J != C; ++J)
    Work.push_back(J);
  while (!Work.empty()) {
    unsigned J = Work.back();
    Work.pop_back();
    for (size_t K = 0; K < Users[J].size(); ++K) {
      unsigned R = Users[J][K];
      BitVector Added = Rows[J];
      Added.reset(Rows[R]);
      if (Added.none())
        continue;
      Rows[R] |= Added;
      for (unsigned B : Added.set_bits())
        Users[B].push_back(R);
      Work.push_back(R);
    }
  }

  // Every indexed value gets an entry, so that a missing entry means a value
  // the gathering never saw.
  for (unsigned G = 1; G != C; ++G) {
    RefFuncs &Entry = ref_func_for_global_value[Values[G]];
    if (Rows[G].test(0)) {
      Entry.InGlobal = true;
      Entry.Funcs.clear();
      continue;
    }
    if (Entry.InGlobal)
      continue;
    for (unsigned J : Rows[G].set_bits())
      if (const auto *F = dyn_cast<Function>(Values[J]))
        Entry.Funcs.insert(F);
  }
}

// A global that the gathering never saw (made later, or replaced since)
// counts as referenced everywhere.
bool Model::isRefedInFunc(const Value *G, const Function *F) const {
  if (!ReduceGlobal)
    return true;
  const RefFuncs *Entry = ref_func_for_global_value.find(G);
  if (!Entry || Entry->InGlobal)
    return true;
  return Entry->Funcs.count(F);
}

//===----------------------------------------------------------------------===//
// Address-taken statics
//===----------------------------------------------------------------------===//

void Model::addAddressTakenStaticVar(const Value *V) {
  BaseKind K;
  if (const auto *GV = dyn_cast<GlobalVariable>(V)) {
    if (GV->getLinkage() != GlobalValue::InternalLinkage)
      return;
    K = stv;
  } else if (const auto *F = dyn_cast<Function>(V)) {
    if (F->getLinkage() != GlobalValue::InternalLinkage)
      return;
    K = stf;
  } else {
    if (const auto *GA = dyn_cast<GlobalAlias>(V))
      gatherAddressTakenStaticVarInConstant(GA->getAliasee());
    return;
  }
  if (isRefedInFunc(V, function)) {
    ID<Loc> L = locationOf(K, V);
    address_taken_static_set.insert(L);
    if (traces(0))
      hLog.line("add static var: " + Value_show(V) + " " +
                    std::to_string(L.id),
                0);
  }
  if (GatherAddressTakenOnce && address_taken_pending)
    address_taken_static_values[V] = 1;
}

void Model::gatherAddressTakenStaticVarInConstant1(
    const Value *V, SmallPtrSetImpl<const Value *> &Visited) {
  if (!Visited.insert(V).second)
    return;
  addAddressTakenStaticVar(V);
  if (const auto *C = dyn_cast<Constant>(V))
    for (const Value *Op : C->operands())
      gatherAddressTakenStaticVarInConstant1(Op, Visited);
}

void Model::gatherAddressTakenStaticVarInConstant(const Value *V) {
  SmallPtrSet<const Value *, 16> Visited;
  gatherAddressTakenStaticVarInConstant1(V, Visited);
}

void Model::gatherAddressTakenInfoForModule(const Module &M) {
  hLog.begin("gatherAddressTakenInfoForModule:", 0);
  for (const GlobalVariable &GV : M.globals()) {
    if (isLLVMMetadata(GV))
      continue;
    if (GV.hasInitializer())
      gatherAddressTakenStaticVarInConstant(GV.getInitializer());
    if (AliasAnalysisPragmaEvaluator::isPragmaAddressSpecified(&GV))
      addAddressTakenStaticVar(&GV);
  }
  hLog.end(0);
}

void Model::gatherAddressTakenInfoForFunction(const Function &G) {
  if (G.isDeclaration())
    return;
  for (const BasicBlock &BB : G)
    for (const Instruction &I : BB)
      if (!isDebugCall(I))
        gatherAddressTakenStaticVarInInst(I);
}

void Model::gatherAddressTakenStaticVarInInst(const Instruction &I) {
  for (const Use &Op : I.operands()) {
    unsigned K = Op.getOperandNo();
    if (isa<LoadInst>(I) && K == 0)
      continue;
    if (isa<StoreInst>(I) && K == 1)
      continue;
    if (isa<GetElementPtrInst>(I) && K == 0 && isSafeGEP(I))
      continue;
    gatherAddressTakenStaticVarInConstant(Op.get());
  }
}

bool Model::isSafeGEP(const Instruction &I) {
  auto Cached = gep_used_only_for_memory_access_map.find(&I);
  if (Cached != gep_used_only_for_memory_access_map.end())
    return Cached->second;
  gep_used_only_for_memory_access_map[&I] = true;
  bool Safe = true;
  for (const Use &U : I.uses()) {
    const auto *User = dyn_cast<Instruction>(U.getUser());
    if (!User || isDebugCall(*User))
      continue;
    // The first operand of the user that is this GEP decides.
    unsigned K = 0;
    while (User->getOperand(K) != &I)
      ++K;
    if ((isa<LoadInst>(User) && K == 0) || (isa<StoreInst>(User) && K == 1) ||
        (isa<GetElementPtrInst>(User) && K == 0 && isSafeGEP(*User)))
      continue;
    Safe = false;
    break;
  }
  gep_used_only_for_memory_access_map[&I] = Safe;
  return Safe;
}

//===----------------------------------------------------------------------===//
// Type-changed values
//===----------------------------------------------------------------------===//

bool Model::hasTypeChangedLoadStore(const Function &F) const {
  switch (GatherTypeChanged) {
  case 1:
    return false;
  case 2:
    return true;
  case 0:
    for (const BasicBlock &BB : F)
      for (const Instruction &I : BB)
        if ((isa<LoadInst>(I) || isa<StoreInst>(I)) && isTypeChanged(I))
          return true;
    return false;
  default:
    H_ASSERT(false, 3245);
  }
}

void Model::gatherTypeChangedValue() {
  if (!has_type_changed_load_store)
    return;
  const Function &F = *function;
  std::vector<const Value *> Keys;
  auto Add = [&](const Value *V) {
    if (!type_changed_value_map.count(V)) {
      type_changed_value_map[V] = true;
      Keys.push_back(V);
    }
  };
  for (const Argument &A : F.args())
    if (A.getType()->isPointerTy())
      Add(&A);
  for (const BasicBlock &BB : F)
    for (const Instruction &I : BB) {
      if (isDebugCall(I))
        continue;
      if (I.getType()->isPointerTy())
        Add(&I);
      for (const Value *Op : I.operands())
        if (Op->getType()->isPointerTy())
          Add(Op);
    }
  // Starting from all true, flags only fall; the iteration ends at the
  // largest solution whatever the visiting order.
  bool Changed = true;
  while (Changed) {
    Changed = false;
    for (const Value *V : Keys) {
      bool &Flag = type_changed_value_map[V];
      bool New = mayReachTypeChangedLoadStore(V);
      if (New != Flag) {
        Flag = New;
        Changed = true;
      }
    }
  }
}

bool Model::mayReachTypeChangedLoadStore(const Value *V) const {
  for (const Use &U : V->uses()) {
    const auto *User = dyn_cast<Instruction>(U.getUser());
    if (!User) {
      if (const auto *GV = dyn_cast<GlobalVariable>(U.getUser()))
        if (isLLVMMetadata(*GV))
          continue;
      return true;
    }
    if (isDebugCall(*User) || User->getFunction() != function)
      continue;
    if (isa<LoadInst>(User)) {
      if (isTypeChanged(*User))
        return true;
      continue;
    }
    if (isa<StoreInst>(User)) {
      if (isTypeChanged(*User) || U.getOperandNo() == 0)
        return true;
      continue;
    }
    const bool *Flag = type_changed_value_map.find(User);
    if (!Flag)
      return true;
    if (isa<PHINode>(User) ||
        (isa<SelectInst>(User) && U.getOperandNo() != 0) ||
        (isa<GetElementPtrInst>(User) && U.getOperandNo() == 0)) {
      if (*Flag)
        return true;
      continue;
    }
    return true;
  }
  return false;
}

bool Model::isTypeChangedValue(const Value *V) const {
  const bool *Flag = type_changed_value_map.find(V);
  return !Flag || *Flag;
}

} // namespace fsaa
} // namespace velmor
