//===- TypeCompatibility.cpp - Pointee-type test of alias queries ---------===//

#include "velmor/Analysis/FSAliasAnalysis/TypeCompatibility.h"

#include "velmor/Analysis/FSAliasAnalysis/Model.h"
#include "velmor/Analysis/FSAliasAnalysis/Options.h"
#include "velmor/Analysis/FSAliasAnalysis/Trace.h"
#include "velmor/IR/IRQueries.h"
#include "velmor/IR/ParamAttr.h"

#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Instructions.h"

using namespace llvm;

namespace velmor {
namespace fsaa {

bool type_character(const Type *T) { return T->isIntegerTy(8); }

bool type_aggregate(const Type *T) {
  return T->isStructTy() || T->isArrayTy() || T->isVectorTy() ||
         T->isMetadataTy() || T->isBFloatTy();
}

bool tests_wrongly_for_union_members(unsigned Level) {
  return Level == 2 || Level == 3;
}

bool accessible_type(const Type *T1, const Type *T2) {
  if (type_character(T2) || type_aggregate(T2))
    return true;
  if (type_character(T1) || type_aggregate(T1))
    return true;
  switch (T1->getTypeID()) {
  case Type::FloatTyID:
    return T2->isFloatTy();
  case Type::DoubleTyID:
    return T2->isDoubleTy();
  case Type::IntegerTyID:
    return T2->isIntegerTy(T1->getIntegerBitWidth());
  case Type::PointerTyID:
    return T2->isPointerTy();
  default:
    return true;
  }
}

const Function *get_function(const Value *V) {
  if (const auto *I = dyn_cast<Instruction>(V))
    return I->getParent() ? I->getFunction() : nullptr;
  if (const auto *A = dyn_cast<Argument>(V))
    return A->getParent();
  return nullptr;
}

const Function *get_function(const Value *V1, const Value *V2) {
  const Function *F = get_function(V1);
  return F ? F : get_function(V2);
}

unsigned get_type_compatibility_test_level(Model &M, const Value *V1,
                                           const Value *V2) {
  int Level = UseType;
  const char *Reason = "no problem";
  if (Level != 0) {
    const Function *F = get_function(V1, V2);
    if (!F) {
      Level = 0;
      Reason = "can't get function";
    } else if (M.hasTypeChangedLoadStore(*F) &&
               !M.has_type_changed_load_store) {
      Level = 0;
      Reason = "wrong typechanged info";
    } else if (ConsiderUnionMembersAtUsingType &&
               tests_wrongly_for_union_members(Level) &&
               !hasFunctionAttr(*F, ParamAttr::NoUnionRef)) {
      Level = 1;
      Reason = "function may have union ref";
    }
  }
  if (traces(0))
    hLog.line("<test level of using type> = " + std::to_string(UseType) +
                  " --> " + std::to_string(Level) + " (" + Reason + ")",
              0);
  return Level < 0 ? 0 : Level;
}

static bool isGlobalOrFunction(const Value *V) {
  return isa<GlobalVariable>(V) || isa<Function>(V);
}

static bool pointeeTest(const Value *V1, const Value *V2) {
  const auto *P1 = dyn_cast<PointerType>(V1->getType());
  const auto *P2 = dyn_cast<PointerType>(V2->getType());
  if (!P1 || !P2 || P1->isOpaque() || P2->isOpaque())
    return true;
  return accessible_type(P1->getNonOpaquePointerElementType(),
                         P2->getNonOpaquePointerElementType());
}

static bool loadedFromGlobal(const Value *V) {
  SmallPtrSet<const Instruction *, 10> Visited;
  return global_load(V, Visited, 0) != nullptr;
}

static bool levelTest(const Value *V1, const Value *V2, unsigned Level) {
  switch (Level) {
  case 3:
    return pointeeTest(V1, V2);
  case 2:
    if (isGlobalOrFunction(V1))
      return pointeeTest(V1, V2);
    if (isGlobalOrFunction(V2))
      return levelTest(V2, V1, 2);
    return true;
  case 1:
    if (isGlobalOrFunction(V1) && loadedFromGlobal(V2))
      return pointeeTest(V1, V2);
    if (isGlobalOrFunction(V2))
      return loadedFromGlobal(V1) ? levelTest(V2, V1, 1) : true;
    return true;
  default:
    return true;
  }
}

bool type_compatibility_test_on_specified_level(Model &M, const Value *V1,
                                                const Value *V2,
                                                unsigned Level) {
  if (Level < 1 || Level > 3)
    return true;
  if (M.has_type_changed_load_store &&
      (M.isTypeChangedValue(V1) || M.isTypeChangedValue(V2))) {
    if (traces(0))
      hLog.line("typechanged", 0);
    return true;
  }
  bool Compatible = levelTest(V1, V2, Level);
  if (traces(0))
    hLog.line("compatible: " + std::to_string(Compatible), 0);
  return Compatible;
}

bool type_compatibility_test(Model &M, const Value *V1, const Value *V2) {
  return type_compatibility_test_on_specified_level(
      M, V1, V2, get_type_compatibility_test_level(M, V1, V2));
}

const Value *global_load(const Value *V,
                         SmallPtrSetImpl<const Instruction *> &Visited,
                         int Depth) {
  const auto *I = dyn_cast<Instruction>(V);
  if (!I)
    return nullptr;
  if (!isa<LoadInst>(I) && Visited.count(I))
    return nullptr;
  if (Depth > MaxRecursiveCount)
    return nullptr;
  Visited.insert(I);
  if (const auto *LI = dyn_cast<LoadInst>(I)) {
    const Value *Address = LI->getPointerOperand();
    return isGlobalOrFunction(Address) ? Address : nullptr;
  }
  if (isa<GetElementPtrInst>(I))
    return hasValidPointerOperand(I)
               ? global_load(I->getOperand(0), Visited, Depth + 1)
               : nullptr;
  if (const auto *PN = dyn_cast<PHINode>(I)) {
    const Value *Last = nullptr;
    for (const Value *In : PN->incoming_values()) {
      if (!global_load(In, Visited, Depth + 1))
        return nullptr;
      Last = In;
    }
    return Last;
  }
  if (const auto *SI = dyn_cast<SelectInst>(I)) {
    if (!global_load(SI->getTrueValue(), Visited, Depth + 1) ||
        !global_load(SI->getFalseValue(), Visited, Depth + 1))
      return nullptr;
    return SI->getFalseValue();
  }
  return nullptr;
}

} // namespace fsaa
} // namespace velmor
