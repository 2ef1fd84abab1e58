//===- BitcodeWriterPass.cpp - Module pass writing the bitcode dialect ----===//

#include "velmor/Bitcode/ReaderWriter.h"

#include "llvm/IR/Module.h"
#include "llvm/Pass.h"

using namespace llvm;

namespace {

/// Writes its module to a stream; the module is not changed.
class WriteBitcodePass : public ModulePass {
public:
  static char ID;

  explicit WriteBitcodePass(raw_ostream &Out) : ModulePass(ID), Out(Out) {}

  StringRef getPassName() const override { return "Bitcode Writer"; }

  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.setPreservesAll();
  }

  bool runOnModule(Module &M) override {
    velmor::WriteBitcodeToFile(M, Out);
    return false;
  }

private:
  raw_ostream &Out;
};

char WriteBitcodePass::ID = 0;

} // namespace

ModulePass *velmor::CreateBitcodeWriterPass(raw_ostream &Out) {
  return new WriteBitcodePass(Out);
}
