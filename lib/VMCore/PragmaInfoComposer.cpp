//===- PragmaInfoComposer.cpp - Compose a module's pragma information -----===//
//
// Registers the module's carriers in its pragma information store and
// detaches them from their symbols. Changes nothing when the store already
// holds entries or the module has none.
//
//===----------------------------------------------------------------------===//

#include "velmor/IR/ModuleExtension.h"
#include "velmor/IR/PragmaInfoManager.h"
#include "velmor/IR/PragmaInfoPasses.h"
#include "velmor/PassTable/PassTable.h"
#include "llvm/IR/Module.h"
#include "llvm/Pass.h"

using namespace llvm;
using namespace velmor;

namespace {

class PragmaInfoComposer final : public ModulePass {
public:
  static char ID;
  PragmaInfoComposer() : ModulePass(ID) {}

  StringRef getPassName() const override {
    return "Compose PragmaInfo into inner format";
  }

  bool runOnModule(Module &M) override {
    return getOrCreatePragmaInfoManager(M)->unchainObjectFromPragmaInfo(&M);
  }
};

} // end anonymous namespace

char PragmaInfoComposer::ID = 0;

static RegisterVelmorPass X("pragma-info-composer",
                            "Compose PragmaInfo into inner format",
                            velmor::callDefaultCtor<PragmaInfoComposer>);

ModulePass *velmor::createPragmaInfoComposerPass() {
  return new PragmaInfoComposer();
}
