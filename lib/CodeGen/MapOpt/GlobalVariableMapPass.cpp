//===- GlobalVariableMapPass.cpp - The address map as a pass --------------===//

#include "velmor/CodeGen/MapOpt/GlobalVariableMapPass.h"
#include "velmor/PassTable/PassTable.h"

using namespace llvm;
using namespace velmor;

char GlobalVariableMapPass::ID = 0;

void GlobalVariableMapPass::getAnalysisUsage(AnalysisUsage &AU) const {
  MachineModulePass::getAnalysisUsage(AU);
  AU.setPreservesAll();
}

bool GlobalVariableMapPass::runOnMachineModule(MachineModule &MM) {
  Map = GlobalVariableMap::create(MM.getTarget(), MM);
  if (Map)
    Map->analyzeGlobalVariableAddress();
  return false;
}

static RegisterVelmorPass X("global-variable-map",
                            "Analyze GlobalVariable Address in Module",
                            velmor::callDefaultCtor<GlobalVariableMapPass>);
