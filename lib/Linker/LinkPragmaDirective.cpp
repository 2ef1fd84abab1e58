//===- LinkPragmaDirective.cpp - Compare directives of linked symbols -----===//
//
// Same-named symbols of two linked modules must agree on the presence of the
// directives "address" (variables), "oscall" and "osparameter" (functions);
// their parameters are not compared.
//
//===----------------------------------------------------------------------===//

#include "LinkPragma.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Module.h"

using namespace llvm;
using namespace velmor;

#define PRAGMA_ERROR(Text)                                                     \
  InternalLogicalError((Text), "lib/Linker/LinkPragmaDirective", __LINE__)

bool velmor::isPragmaForFunction(const GlobalVariable &GV) {
  return GV.getName().startswith("velmor.pragma.function");
}

bool velmor::isPragmaForVariable(const GlobalVariable &GV) {
  return GV.getName().startswith("velmor.pragma.variable");
}

void velmor::collectPragmaInfoVariable(Module &M, PragmaGVList &List) {
  for (GlobalVariable &GV : M.globals())
    if (GV.hasInternalLinkage() &&
        (isPragmaForFunction(GV) || isPragmaForVariable(GV)))
      List.push_back(&GV);
}

// Compares the whole character array, every element included, with Name.
static bool arrayTextEquals(const Constant *Init, StringRef Name) {
  auto *Ty = dyn_cast<ArrayType>(Init->getType());
  if (!Ty || Ty->getNumElements() != Name.size() || Name.empty())
    return false;
  for (unsigned I = 0, E = Name.size(); I != E; ++I) {
    auto *C = dyn_cast_or_null<ConstantInt>(Init->getAggregateElement(I));
    if (!C || char(C->getZExtValue()) != Name[I])
      return false;
  }
  return true;
}

GlobalVariable *velmor::getVariableForPragmaInfo(const GlobalValue &GV,
                                                 StringRef Name,
                                                 const PragmaGVList &List) {
  for (GlobalVariable *P : List) {
    if (!P->hasInitializer())
      continue;
    auto *Init = dyn_cast<ConstantStruct>(P->getInitializer());
    auto *NameRef = Init && Init->getNumOperands() > 1
                        ? dyn_cast<ConstantExpr>(Init->getOperand(1))
                        : nullptr;
    if (!NameRef || NameRef->getNumOperands() != 3)
      PRAGMA_ERROR("Illegal pragma information variable format.");
    auto *NameGV = dyn_cast<GlobalVariable>(NameRef->getOperand(0));
    if (!NameGV)
      PRAGMA_ERROR("");
    const Constant *Text =
        NameGV->hasInitializer() ? NameGV->getInitializer() : nullptr;
    if (!Text || !(isa<ConstantDataArray>(Text) || isa<ConstantArray>(Text) ||
                   isa<ConstantAggregateZero>(Text)))
      PRAGMA_ERROR("Initializer is null!");
    if (!arrayTextEquals(Text, Name))
      continue;
    auto *SymbolRef = Init->getNumOperands() > 2
                          ? dyn_cast<ConstantExpr>(Init->getOperand(2))
                          : nullptr;
    if (!SymbolRef || SymbolRef->getNumOperands() != 1)
      PRAGMA_ERROR("Illegal pragma information variable format.");
    if (SymbolRef->getOperand(0) == &GV)
      return P;
  }
  return nullptr;
}

static void reportDifference(const GlobalValue &S) {
  VelmorOutputErrorMessage("", 0, E30810, S.getName().str(), "");
}

void velmor::samePragmaDirectiveForVariable(const GlobalVariable &D,
                                            const GlobalVariable &S,
                                            PragmaGVList DestList,
                                            PragmaGVList SrcList) {
  if (D.isDeclaration() && S.isDeclaration())
    return;
  bool InDest = getVariableForPragmaInfo(D, "address", DestList);
  bool InSrc = getVariableForPragmaInfo(S, "address", SrcList);
  if (InDest != InSrc)
    reportDifference(S);
}

void velmor::samePragmaDirectiveForFunction(const Function &D,
                                            const Function &S,
                                            const PragmaGVList &DestList,
                                            const PragmaGVList &SrcList) {
  if (D.isDeclaration() && S.isDeclaration())
    return;
  for (StringRef Directive : {"oscall", "osparameter"}) {
    bool InSrc = getVariableForPragmaInfo(S, Directive, SrcList);
    bool InDest = getVariableForPragmaInfo(D, Directive, DestList);
    if (InDest != InSrc)
      reportDifference(S);
  }
}
