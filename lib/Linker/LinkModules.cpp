//===- LinkModules.cpp - Pragma-aware module linking ----------------------===//
//
// Links one source module into the destination: same-named weak copies are
// settled first, then variables, functions and aliases are linked with the
// toolchain's diagnostics for duplicate definitions, differing types, const
// qualifiers and pragma directives, and finally initializers and bodies are
// moved over. Every condition a plain linker would return as an error text
// is an internal error here.
//
//===----------------------------------------------------------------------===//

#include "LinkPragma.h"
#include "velmor/IR/ModuleExtension.h"
#include "velmor/IR/ValueSymbolTable.h"
#include "velmor/Linker/Linker.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalAlias.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Module.h"
#include "llvm/Support/Path.h"
#include "llvm/Transforms/Utils/ValueMapper.h"

#include <map>
#include <utility>

using namespace llvm;
using namespace velmor;

#define LINK_ERROR(Text)                                                       \
  InternalLogicalError((Text), "lib/Linker/LinkModules", __LINE__)

namespace {

/// A toolchain information global of a module; only the first input's
/// survive a link. Section-address globals are linked like any variable.
bool isSpecialVELMORGlobal(const GlobalVariable &GV) {
  return GV.getName().startswith(".info");
}

bool isSectionAddressGlobal(const GlobalVariable &GV) {
  StringRef Prefix = ".info_section_address_operator.";
  return GV.getName().startswith(Prefix) && GV.getName().size() > Prefix.size();
}

bool isSkippedInformationGlobal(const GlobalVariable &GV) {
  return isSpecialVELMORGlobal(GV) && !isSectionAddressGlobal(GV);
}

bool isLLVMMetadata(const GlobalVariable &GV) {
  return GV.getSection() == "llvm.metadata";
}

bool isWeakish(const GlobalValue &GV) {
  return GV.hasWeakLinkage() || GV.hasLinkOnceLinkage() ||
         GV.hasExternalWeakLinkage() || GV.hasCommonLinkage();
}

bool isWeakForLinker(const GlobalValue &GV) {
  return GV.hasWeakLinkage() || GV.hasLinkOnceLinkage() ||
         GV.hasCommonLinkage() || GV.hasExternalWeakLinkage();
}

/// Compares two types member by member. Returns true when they cannot be
/// made equal; InStructure records whether the difference lies inside a
/// structure. An array of zero elements matches an array of any length.
class TypeComparison {
public:
  bool differ(Type *D, Type *S, bool &Marker) {
    return compare(D, S, /*Inside=*/false, Marker);
  }

private:
  std::vector<std::pair<Type *, Type *>> Pairs;

  static bool isOpaque(Type *T) {
    auto *ST = dyn_cast<StructType>(T);
    return ST && ST->isOpaque();
  }

  bool compare(Type *D, Type *S, bool Inside, bool &Marker) {
    if (D == S || isOpaque(D) || isOpaque(S))
      return false;
    if (D->getTypeID() != S->getTypeID())
      return true;
    switch (D->getTypeID()) {
    case Type::IntegerTyID:
      if (D->getIntegerBitWidth() == S->getIntegerBitWidth())
        return false;
      Marker |= Inside;
      return true;
    case Type::FunctionTyID: {
      auto *DF = cast<FunctionType>(D), *SF = cast<FunctionType>(S);
      if (DF->isVarArg() != SF->isVarArg() ||
          DF->getNumContainedTypes() != SF->getNumContainedTypes()) {
        Marker |= Inside;
        return true;
      }
      for (unsigned I = 0, E = DF->getNumContainedTypes(); I != E; ++I)
        if (compare(DF->getContainedType(I), SF->getContainedType(I), Inside,
                    Marker))
          return true;
      return false;
    }
    case Type::StructTyID: {
      auto *DS = cast<StructType>(D), *SS = cast<StructType>(S);
      if (DS->getNumElements() != SS->getNumElements()) {
        Marker = true;
        return true;
      }
      for (unsigned I = 0, E = DS->getNumElements(); I != E; ++I)
        if (compare(DS->getElementType(I), SS->getElementType(I), true, Marker))
          return true;
      return false;
    }
    case Type::ArrayTyID: {
      auto *DA = cast<ArrayType>(D), *SA = cast<ArrayType>(S);
      if (DA->getNumElements() && SA->getNumElements() &&
          DA->getNumElements() != SA->getNumElements())
        return true;
      return compare(DA->getElementType(), SA->getElementType(), Inside,
                     Marker);
    }
    case Type::FixedVectorTyID:
    case Type::ScalableVectorTyID: {
      // Vectors of another shape cannot be made equal: a type difference,
      // reported as such.
      auto *DV = cast<VectorType>(D), *SV = cast<VectorType>(S);
      if (DV->getElementCount() != SV->getElementCount())
        return true;
      return compare(DV->getElementType(), SV->getElementType(), Inside,
                     Marker);
    }
    case Type::PointerTyID: {
      auto *DP = cast<PointerType>(D), *SP = cast<PointerType>(S);
      if (DP->getAddressSpace() != SP->getAddressSpace())
        return true;
      for (const auto &P : Pairs)
        if (P.first == D) {
          if (P.second == S)
            return false;
          Marker |= Inside;
          return true;
        }
      Pairs.emplace_back(D, S);
      return compare(DP->getPointerElementType(), SP->getPointerElementType(),
                     Inside, Marker);
    }
    default:
      // Floating-point, label, metadata and other leaf kinds: equal kinds
      // with different identities do not exist.
      LINK_ERROR("Unexpected type!");
    }
  }
};

/// Reports source globals that no decision mapped into the destination.
class UnmappedGlobalCheck : public ValueMaterializer {
public:
  explicit UnmappedGlobalCheck(const Module &Src) : Src(Src) {}
  Value *materialize(Value *V) override {
    if (auto *GV = dyn_cast<GlobalValue>(V))
      if (GV->getParent() == &Src)
        LINK_ERROR("Couldn't remap value!");
    return nullptr;
  }

private:
  const Module &Src;
};

/// The work of one call of Linker::LinkModules.
class ModuleLinker {
public:
  ModuleLinker(Module &Dest, Module &Src, PragmaGVList &DestList,
               PragmaGVList &SrcList)
      : Dest(Dest), Src(Src), DestPragmaGVList(DestList),
        SrcPragmaGVList(SrcList), Materializer(Src) {}

  void run();

private:
  Module &Dest;
  Module &Src;
  PragmaGVList &DestPragmaGVList;
  PragmaGVList &SrcPragmaGVList;
  ValueToValueMapTy ValueMap;
  std::multimap<std::string, GlobalVariable *> AppendingVars;
  UnmappedGlobalCheck Materializer;

  Constant *remap(Constant *C) {
    return MapValue(C, ValueMap, RF_None, nullptr, &Materializer);
  }

  void giveWantedName(GlobalValue &GV, StringRef Wanted);
  void forceRenaming(GlobalValue &GV, StringRef Name);
  void copyGVAttributes(GlobalValue &D, const GlobalValue &S);
  void getLinkageResult(GlobalValue *D, const GlobalValue &S,
                        GlobalValue::LinkageTypes &LT, bool &LinkFromSrc);

  void linkModuleProperties();
  void linkGlobals();
  void linkFunctionProtos();
  void linkAliases();
  void linkGlobalInits();
  void linkFunctionBodies();
  void linkFunctionBody(Function &D, Function &S);
  void linkAppendingVars();
  void linkNamedMetadata();
  void resolveAliases();
};

// A new global whose wanted name was taken gets the toolchain's unique
// form of it (the name followed by the module's next renaming number).
void ModuleLinker::giveWantedName(GlobalValue &GV, StringRef Wanted) {
  if (GV.getName() != Wanted)
    setUniqueName(&GV, Wanted);
}

void ModuleLinker::forceRenaming(GlobalValue &GV, StringRef Name) {
  if (GV.getName() == Name)
    LINK_ERROR("Can't force rename to self");
  if (GlobalValue *Holder = Dest.getNamedValue(Name)) {
    if (!Holder->hasLocalLinkage())
      VelmorOutputErrorMessage("", 0, E30320, Holder->getName().str(), "");
    Holder->setName("");
    GV.setName(Name);
    setUniqueName(Holder, Name);
  }
  GV.setName(Name);
  if (GV.getName() != Name)
    LINK_ERROR("ForceRenaming didn't work");
}

void ModuleLinker::copyGVAttributes(GlobalValue &D, const GlobalValue &S) {
  auto *DO = dyn_cast<GlobalObject>(&D);
  auto *SO = dyn_cast<GlobalObject>(&S);
  if (DO && SO) {
    MaybeAlign DA = DO->getAlign(), SA = SO->getAlign();
    if (SA && (!DA || *SA > *DA))
      DO->setAlignment(SA);
    DO->setSection(SO->getSection());
  }
  D.setVisibility(S.getVisibility());
  if (auto *DF = dyn_cast<Function>(&D)) {
    const auto &SF = cast<Function>(S);
    DF->setCallingConv(SF.getCallingConv());
    DF->setAttributes(SF.getAttributes());
    if (SF.hasGC())
      DF->setGC(SF.getGC());
    else
      DF->clearGC();
  } else if (auto *DV = dyn_cast<GlobalVariable>(&D)) {
    DV->setThreadLocalMode(cast<GlobalVariable>(S).getThreadLocalMode());
  }
}

// The classic linkage rules for a pair of same-named globals: whether the
// source's copy is linked in, and the resulting linkage.
void ModuleLinker::getLinkageResult(GlobalValue *D, const GlobalValue &S,
                                    GlobalValue::LinkageTypes &LT,
                                    bool &LinkFromSrc) {
  if (!D) {
    LinkFromSrc = true;
    LT = S.getLinkage();
  } else if (S.isDeclaration()) {
    if (S.hasDLLImportStorageClass()) {
      LinkFromSrc = D->isDeclaration();
      LT = LinkFromSrc ? S.getLinkage() : D->getLinkage();
    } else if (D->hasExternalWeakLinkage()) {
      LinkFromSrc = true;
      LT = S.getLinkage();
    } else {
      LinkFromSrc = false;
      LT = D->getLinkage();
    }
  } else if (D->isDeclaration() && !D->hasDLLImportStorageClass()) {
    LinkFromSrc = true;
    LT = S.getLinkage();
  } else if (S.hasAppendingLinkage() || D->hasAppendingLinkage()) {
    if (S.getLinkage() != D->getLinkage())
      LINK_ERROR("can only link appending global with another appending "
                 "global!");
    LinkFromSrc = true;
    LT = S.getLinkage();
  } else if (isWeakForLinker(S)) {
    LinkFromSrc = D->hasExternalWeakLinkage() ||
                  (D->hasLinkOnceLinkage() &&
                   (S.hasWeakLinkage() || S.hasCommonLinkage()));
    LT = LinkFromSrc ? S.getLinkage() : D->getLinkage();
  } else if (isWeakForLinker(*D)) {
    LinkFromSrc = !S.hasExternalWeakLinkage();
    LT = LinkFromSrc ? GlobalValue::ExternalLinkage : D->getLinkage();
  } else {
    if (!(D->hasExternalLinkage() || D->hasExternalWeakLinkage()) ||
        !(S.hasExternalLinkage() || S.hasExternalWeakLinkage()))
      LINK_ERROR("Unexpected linkage type!");
    VelmorOutputErrorMessage("", 0, E30320, S.getName().str(), "");
  }
  if (D && S.getVisibility() != D->getVisibility() && !S.isDeclaration() &&
      !D->isDeclaration())
    LINK_ERROR("symbols have different visibilities!");
}

void ModuleLinker::linkModuleProperties() {
  if (Dest.getDataLayoutStr().empty())
    Dest.setDataLayout(Src.getDataLayout());
  if (Dest.getTargetTriple().empty())
    Dest.setTargetTriple(Src.getTargetTriple());
  if (!Src.getModuleInlineAsm().empty()) {
    if (Dest.getModuleInlineAsm().empty())
      Dest.setModuleInlineAsm(Src.getModuleInlineAsm());
    else
      Dest.setModuleInlineAsm(Dest.getModuleInlineAsm() + "\n" +
                              Src.getModuleInlineAsm());
  }
  if (const ModuleExtension *SrcExt = ModuleExtension::lookup(Src)) {
    ModuleExtension &DestExt = ModuleExtension::get(Dest);
    for (const std::string &Lib : SrcExt->getLibraries())
      if (!is_contained(DestExt.getLibraries(), Lib))
        DestExt.addLibrary(Lib);
  }
}

// A module linked in no longer needs to be found as a library.
static void removeLinkedLibrary(Module &Dest, const Module &Src) {
  StringRef Id = Src.getModuleIdentifier();
  if (Id.empty())
    return;
  if (ModuleExtension *DestExt = ModuleExtension::lookup(Dest))
    DestExt->removeLibrary(sys::path::stem(Id));
}

static bool hasSettledLinkage(GlobalValue::LinkageTypes LT) {
  return LT == GlobalValue::ExternalLinkage ||
         GlobalValue::isLinkOnceLinkage(LT) || GlobalValue::isWeakLinkage(LT) ||
         GlobalValue::isCommonLinkage(LT) ||
         LT == GlobalValue::ExternalWeakLinkage;
}

void ModuleLinker::linkGlobals() {
  for (GlobalVariable &SGV : Src.globals()) {
    if (isSkippedInformationGlobal(SGV))
      continue;
    GlobalVariable *DGV = nullptr;
    if (SGV.hasName() && !SGV.hasLocalLinkage()) {
      DGV = Dest.getGlobalVariable(SGV.getName(), /*AllowInternal=*/false);
      if (DGV) {
        if (!isLLVMMetadata(SGV)) {
          bool InStructure = false;
          if (DGV->getValueType() != SGV.getValueType() &&
              TypeComparison().differ(DGV->getValueType(), SGV.getValueType(),
                                      InStructure))
            VelmorOutputErrorMessage("", 0, InStructure ? E30811 : E30800,
                                     SGV.getName().str(), "");
          if (DGV->isConstant() != SGV.isConstant())
            VelmorOutputErrorMessage("", 0, E30809, SGV.getName().str(), "");
          if (!isWeakish(*DGV) && !isWeakish(SGV))
            samePragmaDirectiveForVariable(*DGV, SGV, DestPragmaGVList,
                                           SrcPragmaGVList);
        }
      } else if (Dest.getNamedAlias(SGV.getName())) {
        LINK_ERROR("Alias is not supported.");
      }
    }

    GlobalValue::LinkageTypes LT;
    bool LinkFromSrc;
    getLinkageResult(DGV, SGV, LT, LinkFromSrc);

    if (!DGV) {
      auto *NewDGV =
          new GlobalVariable(Dest, SGV.getValueType(), SGV.isConstant(),
                             SGV.getLinkage(), nullptr, SGV.getName(), nullptr,
                             SGV.getThreadLocalMode(), SGV.getAddressSpace());
      copyGVAttributes(*NewDGV, SGV);
      if (NewDGV->getName() != SGV.getName()) {
        if (NewDGV->hasLocalLinkage())
          giveWantedName(*NewDGV, SGV.getName());
        else
          forceRenaming(*NewDGV, SGV.getName());
      }
      ValueMap[&SGV] = NewDGV;
      if (SGV.hasAppendingLinkage())
        AppendingVars.emplace(SGV.getName().str(), NewDGV);
      if (isPragmaForVariable(SGV) || isPragmaForFunction(SGV))
        DestPragmaGVList.push_back(NewDGV);
      continue;
    }

    if (DGV->hasAppendingLinkage()) {
      auto *NewDGV = new GlobalVariable(
          Dest, SGV.getValueType(), SGV.isConstant(), SGV.getLinkage(), nullptr,
          SGV.getName(), nullptr, SGV.getThreadLocalMode(),
          SGV.getAddressSpace());
      giveWantedName(*NewDGV, SGV.getName());
      copyGVAttributes(*NewDGV, SGV);
      ValueMap[&SGV] = NewDGV;
      AppendingVars.emplace(SGV.getName().str(), NewDGV);
      continue;
    }

    GlobalVariable *Kept;
    if (LinkFromSrc) {
      bool Accepted = (DGV->hasExternalLinkage() && DGV->isDeclaration() &&
                       SGV.hasExternalLinkage() && !SGV.isDeclaration()) ||
                      DGV->hasExternalWeakLinkage();
      if (!Accepted)
        LINK_ERROR("Failed to merge global variables.");
      auto *NewDGV =
          new GlobalVariable(Dest, SGV.getValueType(), SGV.isConstant(), LT,
                             nullptr, SGV.getName(), nullptr,
                             SGV.getThreadLocalMode(), SGV.getAddressSpace());
      copyGVAttributes(*NewDGV, SGV);
      DGV->replaceAllUsesWith(ConstantExpr::getBitCast(NewDGV, DGV->getType()));
      if (!DGV->use_empty() || NewDGV->getName() == SGV.getName() ||
          NewDGV->hasLocalLinkage())
        LINK_ERROR("Failed to merge global variables.");
      DGV->eraseFromParent();
      forceRenaming(*NewDGV, SGV.getName());
      Kept = NewDGV;
    } else {
      bool Accepted = SGV.hasExternalWeakLinkage() ||
                      (DGV->hasExternalLinkage() && SGV.hasExternalLinkage() &&
                       SGV.isDeclaration());
      if (!Accepted)
        LINK_ERROR("Failed to merge global variables.");
      Kept = DGV;
    }
    if (!hasSettledLinkage(LT))
      LINK_ERROR("Failed to set new linkage.");
    Kept->setLinkage(LT);
    ValueMap[&SGV] = ConstantExpr::getBitCast(Kept, SGV.getType());
  }
}

void ModuleLinker::linkFunctionProtos() {
  for (Function &SF : Src) {
    if (!SF.hasName() || SF.hasLocalLinkage()) {
      auto *NewDF = Function::Create(SF.getFunctionType(), SF.getLinkage(),
                                     SF.getAddressSpace(), SF.getName(), &Dest);
      copyGVAttributes(*NewDF, SF);
      if (SF.hasName())
        giveWantedName(*NewDF, SF.getName());
      ValueMap[&SF] = NewDF;
      continue;
    }
    Function *DF = Dest.getFunction(SF.getName());
    if (DF) {
      // Differing function types give no message of their own: two
      // definitions are a duplicate below, anything else links with a cast.
      samePragmaDirectiveForFunction(*DF, SF, DestPragmaGVList,
                                     SrcPragmaGVList);
      if (DF->hasLocalLinkage())
        DF = nullptr;
    } else if (GlobalValue *Other = Dest.getNamedValue(SF.getName())) {
      if (isa<GlobalAlias>(Other))
        LINK_ERROR("Function-Alias Collision");
    }

    if (!DF) {
      auto *NewDF = Function::Create(SF.getFunctionType(), SF.getLinkage(),
                                     SF.getAddressSpace(), SF.getName(), &Dest);
      copyGVAttributes(*NewDF, SF);
      if (NewDF->getName() != SF.getName())
        forceRenaming(*NewDF, SF.getName());
      ValueMap[&SF] = NewDF;
      continue;
    }

    if (DF->getType() != SF.getType() && !DF->isDeclaration() &&
        !SF.isDeclaration())
      VelmorOutputErrorMessage("", 0, E30320, DF->getName().str(), "");

    GlobalValue::LinkageTypes LT;
    bool LinkFromSrc;
    getLinkageResult(DF, SF, LT, LinkFromSrc);
    if (DF->isDeclaration())
      DF->setVisibility(SF.getVisibility());

    if (LinkFromSrc && DF->getType() == SF.getType() && DF->isDeclaration()) {
      // The declaration becomes the definition: it takes every attribute
      // of the source's definition.
      DF->setLinkage(SF.getLinkage());
      copyGVAttributes(*DF, SF);
      ValueMap[&SF] = DF;
      continue;
    }
    if (LinkFromSrc) {
      auto *NewDF = Function::Create(SF.getFunctionType(), LT,
                                     SF.getAddressSpace(), SF.getName(), &Dest);
      copyGVAttributes(*NewDF, SF);
      DF->replaceAllUsesWith(ConstantExpr::getBitCast(NewDF, DF->getType()));
      DF->eraseFromParent();
      if (NewDF->getName() != SF.getName())
        forceRenaming(*NewDF, SF.getName());
      ValueMap[&SF] = NewDF;
      continue;
    }
    DF->setLinkage(LT);
    ValueMap[&SF] = ConstantExpr::getBitCast(DF, SF.getType());
  }
}

void ModuleLinker::linkAliases() {
  for (GlobalAlias &SGA : Src.aliases()) {
    if (SGA.hasName() && !SGA.hasLocalLinkage() &&
        Dest.getNamedValue(SGA.getName()))
      LINK_ERROR("Alias Collision");
    auto *NewGA = GlobalAlias::create(SGA.getValueType(), SGA.getAddressSpace(),
                                      SGA.getLinkage(), SGA.getName(),
                                      remap(SGA.getAliasee()), &Dest);
    NewGA->setVisibility(SGA.getVisibility());
    if (SGA.hasName())
      giveWantedName(*NewGA, SGA.getName());
    ValueMap[&SGA] = NewGA;
  }
}

void ModuleLinker::linkGlobalInits() {
  for (GlobalVariable &SGV : Src.globals()) {
    if (isSkippedInformationGlobal(SGV) || !SGV.hasInitializer())
      continue;
    Constant *Init = remap(SGV.getInitializer());
    auto *DGV = cast<GlobalVariable>(
        cast<Constant>(ValueMap[&SGV])->stripPointerCasts());
    if (!DGV->hasInitializer()) {
      if (Init->getType() != DGV->getValueType())
        LINK_ERROR("Initializer of another type");
      DGV->setInitializer(Init);
      continue;
    }
    if (SGV.hasExternalLinkage()) {
      if (DGV->getInitializer() != Init)
        LINK_ERROR("Global Variable Collision on global variable");
    } else if (!isWeakForLinker(SGV) && !isWeakForLinker(*DGV) &&
               !SGV.hasAppendingLinkage()) {
      LINK_ERROR("Global Variable Collision on global variable");
    }
  }
}

// Moves the body of S into the declaration D: the blocks change owner and
// every operand is remapped into the destination.
void ModuleLinker::linkFunctionBody(Function &D, Function &S) {
  auto DestArg = D.arg_begin();
  for (Argument &SA : S.args()) {
    DestArg->takeName(&SA);
    ValueMap[&SA] = &*DestArg++;
  }
  D.getBasicBlockList().splice(D.end(), S.getBasicBlockList());
  for (BasicBlock &BB : D)
    for (Instruction &I : BB)
      RemapInstruction(&I, ValueMap, RF_IgnoreMissingLocals, nullptr,
                       &Materializer);
  SmallVector<std::pair<unsigned, MDNode *>, 4> MDs;
  S.getAllMetadata(MDs);
  for (const auto &MD : MDs)
    D.setMetadata(MD.first, MapMetadata(MD.second, ValueMap, RF_None, nullptr,
                                        &Materializer));
  for (Argument &SA : S.args())
    ValueMap.erase(&SA);
}

void ModuleLinker::linkFunctionBodies() {
  for (Function &SF : Src) {
    if (SF.isDeclaration())
      continue;
    auto *DF =
        dyn_cast<Function>(cast<Constant>(ValueMap[&SF])->stripPointerCasts());
    if (!DF)
      LINK_ERROR("cast<Ty>() argument of incompatible type!");
    if (DF->isDeclaration())
      linkFunctionBody(*DF, SF);
  }
}

void ModuleLinker::linkAppendingVars() {
  for (GlobalVariable &GV : Dest.globals())
    if (GV.hasAppendingLinkage() && !AppendingVars.count(GV.getName().str()))
      AppendingVars.emplace(GV.getName().str(), &GV);
  auto It = AppendingVars.begin();
  while (It != AppendingVars.end()) {
    auto Range = AppendingVars.equal_range(It->first);
    std::vector<GlobalVariable *> Vars;
    for (auto I = Range.first; I != Range.second; ++I)
      Vars.push_back(I->second);
    It = Range.second;
    if (Vars.size() < 2)
      continue;
    GlobalVariable *First = Vars.front();
    auto *FirstTy = cast<ArrayType>(First->getValueType());
    std::vector<Constant *> Elements;
    for (GlobalVariable *GV : Vars) {
      auto *Ty = cast<ArrayType>(GV->getValueType());
      if (Ty->getElementType() != FirstTy->getElementType())
        LINK_ERROR("Appending variables with different element types!");
      if (GV->isConstant() != First->isConstant())
        LINK_ERROR("Appending variables linked with different const'ness!");
      if (GV->getAlign() != First->getAlign())
        LINK_ERROR("Appending variables with different alignment need to be "
                   "linked!");
      if (GV->getVisibility() != First->getVisibility())
        LINK_ERROR("Appending variables with different visibility need to be "
                   "linked!");
      if (GV->getSection() != First->getSection())
        LINK_ERROR("Appending variables with different section name need to "
                   "be linked!");
      if (GV->hasInitializer())
        for (unsigned I = 0, E = Ty->getNumElements(); I != E; ++I)
          Elements.push_back(GV->getInitializer()->getAggregateElement(I));
    }
    auto *NewTy = ArrayType::get(FirstTy->getElementType(), Elements.size());
    auto *NewGV = new GlobalVariable(
        Dest, NewTy, First->isConstant(), First->getLinkage(),
        ConstantArray::get(NewTy, Elements), "", nullptr,
        First->getThreadLocalMode(), First->getAddressSpace());
    NewGV->setAlignment(First->getAlign());
    NewGV->setSection(First->getSection());
    NewGV->setVisibility(First->getVisibility());
    std::string Name = First->getName().str();
    for (GlobalVariable *GV : Vars) {
      GV->replaceAllUsesWith(ConstantExpr::getBitCast(NewGV, GV->getType()));
      GV->eraseFromParent();
    }
    NewGV->setName(Name);
  }
}

void ModuleLinker::linkNamedMetadata() {
  for (NamedMDNode &SNMD : Src.named_metadata()) {
    NamedMDNode *DNMD = Dest.getOrInsertNamedMetadata(SNMD.getName());
    bool IsFlags = SNMD.getName() == "llvm.module.flags";
    for (MDNode *Op : SNMD.operands()) {
      // A module flag already present keeps the destination's value.
      if (IsFlags && Op->getNumOperands() > 1) {
        auto *Key = dyn_cast<MDString>(Op->getOperand(1));
        if (Key && Dest.getModuleFlag(Key->getString()))
          continue;
      }
      DNMD->addOperand(
          MapMetadata(Op, ValueMap, RF_None, nullptr, &Materializer));
    }
  }
}

void ModuleLinker::resolveAliases() {
  for (GlobalAlias &GA : Dest.aliases()) {
    const GlobalObject *Base = GA.getAliaseeObject();
    if (Base && !Base->isDeclaration() && !GA.use_empty())
      GA.replaceAllUsesWith(GA.getAliasee());
  }
}

void ModuleLinker::run() {
  linkModuleProperties();
  SrcPragmaGVList.clear();
  collectPragmaInfoVariable(Src, SrcPragmaGVList);
  PrepareWeakGlobalValues(Dest, Src, DestPragmaGVList, SrcPragmaGVList);
  linkGlobals();
  linkFunctionProtos();
  linkAliases();
  linkGlobalInits();
  linkFunctionBodies();
  linkAppendingVars();
  linkNamedMetadata();
  resolveAliases();
  removeLinkedLibrary(Dest, Src);
}

} // namespace

bool velmor::Linker::LinkModules(Module &Src, std::string *ErrMsg) {
  if (&Src == &Dest)
    LINK_ERROR("Invalid Source Module");
  if (!TopModuleCollected) {
    collectPragmaInfoVariable(Dest, DestPragmaGVList);
    TopModuleCollected = true;
  }
  ModuleLinker(Dest, Src, DestPragmaGVList, SrcPragmaGVList).run();
  return false;
}
