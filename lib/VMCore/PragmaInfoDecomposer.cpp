//===- PragmaInfoDecomposer.cpp - Write pragma information back -----------===//
//
// Writes every symbol held by the module's pragma information store back
// into its carriers and empties the store.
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

class PragmaInfoDecomposer final : public ModulePass {
public:
  static char ID;
  PragmaInfoDecomposer() : ModulePass(ID) {}

  StringRef getPassName() const override {
    return "Decompose PragmaInfo into outer format";
  }

  bool runOnModule(Module &M) override {
    return getOrCreatePragmaInfoManager(M)->chainObjectToPragmaInfo(&M);
  }
};

} // end anonymous namespace

char PragmaInfoDecomposer::ID = 0;

static RegisterVelmorPass X("pragma-info-decomposer",
                            "Decompose PragmaInfo into outer format",
                            velmor::callDefaultCtor<PragmaInfoDecomposer>);

ModulePass *velmor::createPragmaInfoDecomposerPass() {
  return new PragmaInfoDecomposer();
}
