//===- LinkWeakDefinitions.cpp - Settle same-named weak copies ------------===//
//
// Before symbols are linked, every same-named pair of which one copy is
// weak, link-once or external-weak is settled: one copy survives with its
// pragma information, the other becomes an external-weak declaration whose
// pragma-information globals are deleted. Ordinary linking then joins the
// declaration to the survivor.
//
//===----------------------------------------------------------------------===//

#include "LinkPragma.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Module.h"
#include "llvm/IR/ValueHandle.h"

using namespace llvm;
using namespace velmor;

#define LINK_ERROR(Text)                                                       \
  InternalLogicalError((Text), "lib/Linker/LinkModules", __LINE__)

namespace {

/// The linkage classes the settling rules speak of.
enum class LinkClass { LinkOnce, Weak, ExternalWeak, External, Other };

LinkClass classify(const GlobalValue &GV) {
  if (GV.hasLinkOnceLinkage())
    return LinkClass::LinkOnce;
  if (GV.hasWeakLinkage() || GV.hasCommonLinkage())
    return LinkClass::Weak;
  if (GV.hasExternalWeakLinkage())
    return LinkClass::ExternalWeak;
  if (GV.hasExternalLinkage() && !GV.hasDLLImportStorageClass() &&
      !GV.hasDLLExportStorageClass())
    return LinkClass::External;
  return LinkClass::Other;
}

/// One module side of the settling: the module and its pragma list.
struct Side {
  Module &M;
  PragmaGVList &List;
};

void stripToWeakDeclarationWithoutPragma(Side S, GlobalValue &G) {
  for (GlobalVariable *P : S.List) {
    if (!P->hasInitializer())
      LINK_ERROR("Not Supposed.");
    auto *Init = dyn_cast<ConstantStruct>(P->getInitializer());
    auto *NameRef = Init && Init->getNumOperands() > 2
                        ? dyn_cast<ConstantExpr>(Init->getOperand(1))
                        : nullptr;
    auto *SymbolRef =
        NameRef ? dyn_cast<ConstantExpr>(Init->getOperand(2)) : nullptr;
    if (!NameRef || NameRef->getNumOperands() != 3 || !SymbolRef ||
        SymbolRef->getNumOperands() != 1)
      LINK_ERROR("Illegal pragma information variable format.");
    if (SymbolRef->getOperand(0) == &G) {
      P->dropAllReferences();
      P->eraseFromParent();
    }
  }
  S.List.clear();
  collectPragmaInfoVariable(S.M, S.List);

  if (auto *GV = dyn_cast<GlobalVariable>(&G)) {
    if (GV->hasInitializer())
      GV->setInitializer(nullptr);
  } else if (auto *F = dyn_cast<Function>(&G)) {
    F->deleteBody();
  } else {
    LINK_ERROR("Not Supposed.");
  }
  G.setLinkage(GlobalValue::ExternalWeakLinkage);
  if (auto *GO = dyn_cast<GlobalObject>(&G))
    GO->setComdat(nullptr);
}

/// Gives the globals of one kind of a module and finds one by name.
/// Stripping deletes pragma globals, which may be of the kind being
/// walked, so the walks hold their globals through value handles.
using GlobalList = std::vector<WeakVH>;

struct GlobalVariableAccessor {
  static GlobalList globals(Module &M) {
    GlobalList Result;
    for (GlobalVariable &GV : M.globals())
      Result.emplace_back(&GV);
    return Result;
  }
  static GlobalValue *lookup(Module &M, StringRef Name) {
    GlobalVariable *GV = M.getGlobalVariable(Name, /*AllowInternal=*/false);
    return GV;
  }
};

struct FunctionAccessor {
  static GlobalList globals(Module &M) {
    GlobalList Result;
    for (Function &F : M)
      Result.emplace_back(&F);
    return Result;
  }
  // An internal (static) function is private to its module: it never meets
  // a same-named function of another module, as in C.
  static GlobalValue *lookup(Module &M, StringRef Name) {
    Function *F = M.getFunction(Name);
    return F && !F->hasLocalLinkage() ? F : nullptr;
  }
};

void checkWeakDefinition(const GlobalValue &G) {
  if (!G.hasName() || G.isDeclaration())
    LINK_ERROR("Not Supposed");
}

void checkWeakDeclaration(const GlobalValue &G) {
  if (!G.hasName() || !G.isDeclaration())
    LINK_ERROR("Not Supposed");
}

template <typename Accessor> void prepareWeak(Side D, Side S) {
  for (WeakVH &Handle : Accessor::globals(D.M)) {
    auto *DG = cast_or_null<GlobalValue>(Handle);
    if (!DG)
      continue;
    LinkClass DC = classify(*DG);
    if (DC == LinkClass::LinkOnce || DC == LinkClass::Weak) {
      checkWeakDefinition(*DG);
      GlobalValue *SG = Accessor::lookup(S.M, DG->getName());
      if (!SG)
        continue;
      switch (classify(*SG)) {
      case LinkClass::LinkOnce:
      case LinkClass::ExternalWeak:
        stripToWeakDeclarationWithoutPragma(S, *SG);
        break;
      case LinkClass::Weak:
        if (DC == LinkClass::LinkOnce)
          stripToWeakDeclarationWithoutPragma(D, *DG);
        else
          stripToWeakDeclarationWithoutPragma(S, *SG);
        break;
      case LinkClass::External:
        if (SG->isDeclaration())
          stripToWeakDeclarationWithoutPragma(S, *SG);
        else
          stripToWeakDeclarationWithoutPragma(D, *DG);
        break;
      case LinkClass::Other:
        LINK_ERROR("Not supported yet.");
      }
    } else if (DC == LinkClass::ExternalWeak) {
      checkWeakDeclaration(*DG);
      GlobalValue *SG = Accessor::lookup(S.M, DG->getName());
      if (!SG)
        continue;
      if (classify(*SG) == LinkClass::ExternalWeak)
        stripToWeakDeclarationWithoutPragma(S, *SG);
      else
        stripToWeakDeclarationWithoutPragma(D, *DG);
    }
  }

  for (WeakVH &Handle : Accessor::globals(S.M)) {
    auto *SG = cast_or_null<GlobalValue>(Handle);
    if (!SG)
      continue;
    LinkClass SC = classify(*SG);
    if (SC == LinkClass::LinkOnce || SC == LinkClass::Weak) {
      checkWeakDefinition(*SG);
      GlobalValue *DG = Accessor::lookup(D.M, SG->getName());
      if (DG && classify(*DG) == LinkClass::External) {
        if (DG->isDeclaration())
          stripToWeakDeclarationWithoutPragma(D, *DG);
        else
          stripToWeakDeclarationWithoutPragma(S, *SG);
      }
    } else if (SC == LinkClass::ExternalWeak) {
      checkWeakDeclaration(*SG);
      GlobalValue *DG = Accessor::lookup(D.M, SG->getName());
      if (DG && classify(*DG) == LinkClass::External)
        stripToWeakDeclarationWithoutPragma(S, *SG);
    }
  }
}

} // namespace

void velmor::PrepareWeakGlobalValues(Module &Dest, Module &Src,
                                     PragmaGVList &DestList,
                                     PragmaGVList &SrcList) {
  Side D{Dest, DestList}, S{Src, SrcList};
  prepareWeak<GlobalVariableAccessor>(D, S);
  prepareWeak<FunctionAccessor>(D, S);
}
