//===- ValueEnumerator.cpp - Numbering for the bitcode dialect ------------===//

#include "ValueEnumerator.h"

#include "velmor/IR/StructAlignment.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DebugInfoMetadata.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/InlineAsm.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Metadata.h"
#include "llvm/IR/Module.h"
#include "llvm/IR/ValueSymbolTable.h"
#include "llvm/Support/Debug.h"
#include "llvm/Support/raw_ostream.h"
#include <algorithm>

using namespace llvm;

namespace velmor {

/// Moves the entries that pass \p Pred to the front with a two-ended swap:
/// the front cursor skips passing entries, the back cursor skips failing ones
/// from the end, and the two found entries are exchanged until the cursors
/// meet. The order inside each group is not kept; the number assignment
/// depends on this exact scheme.
template <typename Iter, typename Predicate>
static void swapPartition(Iter First, Iter Last, Predicate Pred) {
  while (true) {
    while (true) {
      if (First == Last)
        return;
      if (!Pred(*First))
        break;
      ++First;
    }
    do {
      --Last;
      if (First == Last)
        return;
    } while (!Pred(*Last));
    std::iter_swap(First, Last);
    ++First;
  }
}

ValueEnumerator::ValueEnumerator(const Module *M) : KindMap(*M) {
  for (const GlobalVariable &GV : M->globals())
    EnumerateValue(&GV);
  for (const GlobalVariable *GV : getPragmaGlobalList(*M))
    EnumerateValue(GV);
  for (const Function &F : *M) {
    if (!isWrittenFunction(F))
      continue;
    EnumerateValue(&F);
    EnumerateParamAttrs(F.getAttributes());
  }
  for (const GlobalAlias &GA : M->aliases())
    EnumerateValue(&GA);

  unsigned FirstConstant = Values.size();

  for (const GlobalVariable &GV : M->globals())
    if (GV.hasInitializer())
      EnumerateValue(GV.getInitializer());
  for (const GlobalVariable *GV : getPragmaGlobalList(*M))
    if (GV->hasInitializer())
      EnumerateValue(GV->getInitializer());
  for (const GlobalAlias &GA : M->aliases())
    EnumerateValue(GA.getAliasee());

  EnumerateTypeSymbolTable(M);
  EnumerateValueSymbolTable(M);
  EnumerateNamedMetadata(M);

  for (const Function &F : *M)
    if (isWrittenFunction(F))
      EnumerateFunctionForModule(F);

  OptimizeConstants(FirstConstant, Values.size());
  OptimizeTypes();
}

void ValueEnumerator::EnumerateFunctionForModule(const Function &F) {
  for (const Argument &A : F.args())
    EnumerateType(A.getType());
  SmallVector<const Value *, 8> Ops;
  SmallVector<std::pair<unsigned, MDNode *>, 4> Attachments;
  for (const BasicBlock &BB : F)
    for (const Instruction &I : BB) {
      DialectInstKind Kind = classifyInstruction(I);
      if (Kind == DialectInstKind::MemoryOnly)
        continue;
      Ops.clear();
      getDialectOperands(&I, Ops);
      for (const Value *Op : Ops)
        EnumerateOperandType(Op);
      EnumerateType(I.getType());
      if (const auto *CB = dyn_cast<CallBase>(&I))
        if (Kind == DialectInstKind::Ordinary)
          EnumerateParamAttrs(CB->getAttributes());
      Attachments.clear();
      KindMap.getWrittenAttachments(I, Attachments);
      for (const auto &KindMD : Attachments)
        EnumerateMetadata(KindMD.second);
      EnumerateDebugLoc(I);
    }
}

void ValueEnumerator::EnumerateDebugLoc(const Instruction &I) {
  const DILocation *Loc = I.getDebugLoc().get();
  if (!Loc)
    return;
  const Metadata *Scope = Loc->getRawScope();
  if (!Scope)
    VELMOR_INTERNAL_ERROR("Expected valid scope");
  EnumerateMetadata(Scope);
  if (const Metadata *InlinedAt = Loc->getRawInlinedAt())
    EnumerateMetadata(InlinedAt);
}

//===----------------------------------------------------------------------===//
// Lookups
//===----------------------------------------------------------------------===//

unsigned ValueEnumerator::getTypeID(const Type *T) const {
  auto It = TypeMap.find(T);
  if (It == TypeMap.end() || It->second == 0)
    VELMOR_INTERNAL_ERROR("Type not in ValueEnumerator!");
  return It->second - 1;
}

unsigned ValueEnumerator::getValueID(const Value *V) const {
  auto It = ValueMap.find(V);
  if (It == ValueMap.end() || It->second == 0)
    VELMOR_INTERNAL_ERROR("Value not in slotcalculator!");
  return It->second - 1;
}

unsigned ValueEnumerator::getParamAttrID(const AttributeList &AL) const {
  DialectAttributeList Slots = encodeAttributeList(AL);
  if (Slots.empty())
    return 0;
  auto It = AttributeMap.find(Slots);
  if (It == AttributeMap.end())
    VELMOR_INTERNAL_ERROR("ParamAttr not in ValueEnumerator!");
  return It->second;
}

unsigned ValueEnumerator::getMetadataID(const Metadata *MD) const {
  auto It = MDValueMap.find(MD);
  if (It == MDValueMap.end() || It->second == 0)
    VELMOR_INTERNAL_ERROR("Metadata not in slotcalculator!");
  return It->second - 1;
}

void ValueEnumerator::setInstructionID(const Instruction *I) {
  InstructionMap[I] = InstructionCount++;
}

unsigned ValueEnumerator::getInstructionID(const Instruction *I) const {
  auto It = InstructionMap.find(I);
  if (It == InstructionMap.end())
    VELMOR_INTERNAL_ERROR("Instruction is not mapped!");
  return It->second;
}

//===----------------------------------------------------------------------===//
// Enumeration steps
//===----------------------------------------------------------------------===//

void ValueEnumerator::EnumerateType(const Type *T) {
  auto It = TypeMap.find(T);
  if (It != TypeMap.end() && It->second != 0) {
    ++Types[It->second - 1].second;
    return;
  }
  // The type is recorded before its contained types, so a structure that
  // points back to itself does not recurse forever.
  Types.emplace_back(T, 1);
  TypeMap[T] = Types.size();

  if (const auto *PT = dyn_cast<PointerType>(T)) {
    EnumerateType(getPointeeType(PT));
    return;
  }
  if (const auto *ST = dyn_cast<StructType>(T))
    if (const AlignedStructInfo *Info = getAlignedStructInfo(ST)) {
      for (const Type *Field : Info->Fields)
        EnumerateType(Field);
      return;
    }
  for (const Type *Sub : T->subtypes())
    EnumerateType(Sub);
}

void ValueEnumerator::EnumerateValue(const Value *V) {
  if (V->getType()->isVoidTy())
    VELMOR_INTERNAL_ERROR("Can't insert void values!");

  auto It = ValueMap.find(V);
  if (It != ValueMap.end() && It->second != 0) {
    ++Values[It->second - 1].second;
    return;
  }
  ValueMap[V] = 0;
  EnumerateType(V->getType());

  if (const auto *C = dyn_cast<Constant>(V)) {
    const auto *CDA = dyn_cast<ConstantDataArray>(C);
    if (!isa<GlobalValue>(C) && !(CDA && CDA->isString())) {
      // Constants follow their operands.
      SmallVector<const Value *, 8> Ops;
      getDialectOperands(C, Ops);
      for (const Value *Op : Ops)
        EnumerateValue(Op);
    }
  }
  Values.emplace_back(V, 1);
  ValueMap[V] = Values.size();
}

void ValueEnumerator::EnumerateOperandType(const Value *V) {
  EnumerateType(V->getType());
  const auto *C = dyn_cast<Constant>(V);
  if (!C || ValueMap.count(C))
    return;
  SmallVector<const Value *, 8> Ops;
  getDialectOperands(C, Ops);
  for (const Value *Op : Ops)
    EnumerateOperandType(Op);
}

void ValueEnumerator::EnumerateParamAttrs(const AttributeList &AL) {
  DialectAttributeList Slots = encodeAttributeList(AL);
  if (Slots.empty())
    return;
  auto Inserted = AttributeMap.try_emplace(Slots, 0);
  if (!Inserted.second)
    return;
  AttributeLists.push_back(std::move(Slots));
  Inserted.first->second = AttributeLists.size();
}

/// True for the metadata the dialect can carry: strings, wrapped constants,
/// tuples (uniqued, distinct or forward declarations) and locations.
static bool isDialectMetadata(const Metadata *MD) {
  return isa<MDString>(MD) || isa<ConstantAsMetadata>(MD) ||
         isa<MDTuple>(MD) || isa<DILocation>(MD);
}

void ValueEnumerator::EnumerateMetadata(const Metadata *MD) {
  if (!isDialectMetadata(MD))
    VELMOR_INTERNAL_ERROR("Invalid metadata kind");
  // A placeholder entry stops cycles between nodes.
  if (!MDValueMap.try_emplace(MD, 0).second)
    return;

  if (const auto *N = dyn_cast<MDNode>(MD))
    EnumerateMDNodeOperands(N);
  else if (const auto *VAM = dyn_cast<ConstantAsMetadata>(MD))
    EnumerateValue(VAM->getValue());

  if (isa<MDString>(MD))
    HasMDString = true;
  else if (isa<DILocation>(MD))
    HasMDLocation = true;

  MDs.push_back(MD);
  MDValueMap[MD] = MDs.size();
}

void ValueEnumerator::EnumerateMDNodeOperands(const MDNode *N) {
  for (const MDOperand &Op : N->operands())
    if (const Metadata *MD = Op.get())
      EnumerateMetadata(MD);
}

void ValueEnumerator::EnumerateNamedMDNode(const NamedMDNode *NMD) {
  for (const MDNode *N : NMD->operands())
    EnumerateMetadata(N);
}

void ValueEnumerator::EnumerateNamedMetadata(const Module *M) {
  for (const NamedMDNode &NMD : M->named_metadata())
    EnumerateNamedMDNode(&NMD);
}

void ValueEnumerator::EnumerateTypeSymbolTable(const Module *M) {
  for (const StructType *ST : getNamedTypes(*M))
    EnumerateType(ST);
}

void ValueEnumerator::EnumerateValueSymbolTable(const Module *M) {
  // Only use counts rise: every named global value is numbered already.
  // Pragma-list globals are detached from the symbol table but belong to
  // it in the dialect.
  auto Count = [this](const Value *V) {
    if (V->hasName() && ValueMap.lookup(V))
      EnumerateValue(V);
  };
  for (const auto &Entry : M->getValueSymbolTable())
    Count(Entry.getValue());
  for (const GlobalVariable *GV : getPragmaGlobalList(*M))
    Count(GV);
}

//===----------------------------------------------------------------------===//
// Orderings
//===----------------------------------------------------------------------===//

void ValueEnumerator::OptimizeConstants(unsigned CstStart, unsigned CstEnd) {
  if (CstStart == CstEnd || CstStart + 1 == CstEnd)
    return;

  auto CstSortPredicate = [this](const std::pair<const Value *, unsigned> &A,
                                 const std::pair<const Value *, unsigned> &B) {
    if (A.first->getType() != B.first->getType())
      return getTypeID(A.first->getType()) < getTypeID(B.first->getType());
    return A.second > B.second;
  };
  std::stable_sort(Values.begin() + CstStart, Values.begin() + CstEnd,
                   CstSortPredicate);
  // Integer constants go first, so that the small type-number fields of the
  // abbreviations cover the most frequent values.
  swapPartition(Values.begin() + CstStart, Values.begin() + CstEnd,
                [](const std::pair<const Value *, unsigned> &Entry) {
                  return Entry.first->getType()->isIntegerTy();
                });

  for (; CstStart != CstEnd; ++CstStart)
    ValueMap[Values[CstStart].first] = CstStart + 1;
}

void ValueEnumerator::OptimizeTypes() {
  std::stable_sort(Types.begin(), Types.end(),
                   [](const std::pair<const Type *, unsigned> &A,
                      const std::pair<const Type *, unsigned> &B) {
                     return A.second > B.second;
                   });
  swapPartition(Types.begin(), Types.end(),
                [](const std::pair<const Type *, unsigned> &Entry) {
                  return isDialectSingleValueType(Entry.first);
                });
  for (unsigned I = 0, E = Types.size(); I != E; ++I)
    TypeMap[Types[I].first] = I + 1;
}

//===----------------------------------------------------------------------===//
// Function state
//===----------------------------------------------------------------------===//

void ValueEnumerator::incorporateFunction(const Function &F) {
  InstructionCount = 0;
  NumModuleValues = Values.size();
  NumModuleMDs = MDs.size();

  for (const Argument &A : F.args())
    EnumerateValue(&A);

  FirstFuncConstantID = Values.size();

  SmallVector<const Value *, 8> Ops;
  for (const BasicBlock &BB : F) {
    for (const Instruction &I : BB) {
      Ops.clear();
      getDialectOperands(&I, Ops);
      for (const Value *Op : Ops)
        if ((isa<Constant>(Op) && !isa<GlobalValue>(Op)) ||
            isa<InlineAsm>(Op))
          EnumerateValue(Op);
    }
    BasicBlocks.push_back(&BB);
    ValueMap[&BB] = BasicBlocks.size();
  }

  if (!F.empty())
    OptimizeConstants(FirstFuncConstantID, Values.size());

  EnumerateParamAttrs(F.getAttributes());

  FirstInstID = Values.size();

  for (const BasicBlock &BB : F)
    for (const Instruction &I : BB)
      if (!I.getType()->isVoidTy() &&
          classifyInstruction(I) != DialectInstKind::MemoryOnly)
        EnumerateValue(&I);
}

void ValueEnumerator::purgeFunction() {
  for (unsigned I = NumModuleValues, E = Values.size(); I != E; ++I)
    ValueMap.erase(Values[I].first);
  if (MDs.size() != NumModuleMDs)
    VELMOR_INTERNAL_ERROR("function-local metadataは未サポート");
  for (const BasicBlock *BB : BasicBlocks)
    ValueMap.erase(BB);
  Values.resize(NumModuleValues);
  BasicBlocks.clear();
}

int ValueEnumerator::PurgeAggregateValues() {
  if (Values.empty() || isDialectSingleValueType(Values.back().first->getType()))
    return -1;
  // The purged values also leave the value map: LLVM 14 instructions may use
  // aggregate constants, and such a use must number the constant again in
  // the function instead of reusing a number that no longer exists.
  while (!Values.empty() &&
         !isDialectSingleValueType(Values.back().first->getType())) {
    ValueMap.erase(Values.back().first);
    Values.pop_back();
  }
  return Values.size();
}

//===----------------------------------------------------------------------===//
// Debug dump
//===----------------------------------------------------------------------===//

void ValueEnumerator::dump() const {
  raw_ostream &OS = dbgs();

  OS << "Map Name: Default\n"
     << "Size: " << ValueMap.size() << "\n";
  for (const auto &Entry : ValueMap) {
    const Value *V = Entry.first;
    if (V->hasName())
      OS << "Value: " << V->getName();
    else
      OS << "Value: [null]\n";
    V->print(OS);
    OS << " Uses(" << V->getNumUses() << "):";
    bool First = true;
    for (const User *U : V->users()) {
      if (!First)
        OS << ",";
      First = false;
      if (U->hasName())
        OS << " " << U->getName();
      else
        OS << " [null]";
    }
    OS << "\n\n";
  }
  OS << "\n";

  OS << "Map Name: MetaData\n"
     << "Size: " << MDValueMap.size() << "\n";
  for (const auto &Entry : MDValueMap) {
    OS << "Metadata: slot = " << Entry.second << "\n";
    const auto *N = dyn_cast<MDNode>(Entry.first);
    if (N && N->isTemporary())
      OS << "<MDNodeFwdDecl>\n";
    else
      Entry.first->print(OS);
    OS << "\n";
  }
  OS << "\n";
}

} // namespace velmor
