//===- AliasAnalysisPragmaEvaluator.cpp - Globals placed by pragma --------===//

#include "velmor/Analysis/AliasAnalysisPragmaEvaluator.h"

#include "velmor/IR/PragmaDirectiveBase.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Module.h"
#include "llvm/Support/CommandLine.h"

using namespace llvm;
using namespace velmor;

static cl::opt<bool> DisableAAEvalPragmaAddress(
    "disable-aa-eval-pragma-address", cl::Hidden, cl::ZeroOrMore,
    cl::desc("Disable #pragma address evaluation at AliasAnalysis"));

static const char *const Source = "lib/Analysis/AliasAnalysisPragmaEvaluator";

AliasAnalysisPragmaEvaluator::PragmaAddressMap
    *AliasAnalysisPragmaEvaluator::PragmaAddressInfo = nullptr;

void AliasAnalysisPragmaEvaluator::collectPragmaAddressInfo(
    const Module *M, PragmaAddressMap *Map) {
  if (!M)
    InternalLogicalError("不正な仮引数", Source, 59);
  if (!Map)
    InternalLogicalError("不正な仮引数", Source, 60);
  PragmaDirectiveBase Pragmas;
  for (const GlobalVariable &GV : M->globals())
    (*Map)[&GV] = Pragmas.hasAddressDirective(GV);
}

bool AliasAnalysisPragmaEvaluator::isPragmaAddressSpecified(
    const GlobalVariable *GV) {
  if (!GV)
    InternalLogicalError("不正な仮引数", Source, 87);
  if (DisableAAEvalPragmaAddress)
    return false;
  if (!PragmaAddressInfo) {
    // Kept until the program ends, like the option values it depends on.
    PragmaAddressInfo = new PragmaAddressMap();
    collectPragmaAddressInfo(GV->getParent(), PragmaAddressInfo);
  }
  const bool *Placed = PragmaAddressInfo->find(GV);
  return !Placed || *Placed;
}
