//===- DummyModulePass.cpp - A barrier between groups of passes -----------===//
//
// The legacy pass manager runs consecutive function passes function by
// function in one group; a module pass ends the group. This pass does
// nothing and preserves nothing, so every pass in front of it has finished
// the whole module before any pass behind it starts, and every analysis is
// computed afresh behind it.
//
//===----------------------------------------------------------------------===//

#include "velmor/PassTable/PassTable.h"
#include "velmor/Transforms/IPO.h"

#include "llvm/Pass.h"

using namespace llvm;
using namespace velmor;

namespace {

class DummyModulePass : public ModulePass {
public:
  static char ID;
  DummyModulePass() : ModulePass(ID) {}

  bool runOnModule(Module &) override { return false; }
};

} // namespace

char DummyModulePass::ID = 0;

static RegisterPass<DummyModulePass>
    LLVMRegistration("dummy_module", "Dummy Module", false, false);
static RegisterVelmorPass Registration("dummy_module", "Dummy Module",
                                       velmor::callDefaultCtor<DummyModulePass>);

ModulePass *velmor::createDummyModulePass() { return new DummyModulePass(); }
