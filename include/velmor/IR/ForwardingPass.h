//===- ForwardingPass.h - A pass wrapped around another pass ----*- C++ -*-===//
//
// A legacy pass that owns another pass of the same kind and hands the pass
// manager's calls on to it. The wrapper does its own work around the inner
// pass's run; everything else (name, analyses, initialisation) is the inner
// pass's.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_IR_FORWARDINGPASS_H
#define VELMOR_IR_FORWARDINGPASS_H

#include "llvm/Pass.h"

#include <memory>

namespace velmor {

template <typename PassT> class ForwardingPass : public PassT {
protected:
  std::unique_ptr<PassT> Inner;

  ForwardingPass(char &ID, PassT *Inner) : PassT(ID), Inner(Inner) {}

  /// Gives the inner pass this pass's resolver, so that it finds the
  /// analyses the pass manager scheduled for the wrapper.
  void shareResolver() {
    if (Inner->getResolver() != this->getResolver())
      Inner->setResolver(this->getResolver());
  }

public:
  ~ForwardingPass() override {
    // The resolver belongs to this pass and is freed by its destructor.
    Inner->setResolver(nullptr);
  }

  llvm::StringRef getPassName() const override {
    return Inner->getPassName();
  }
  void getAnalysisUsage(llvm::AnalysisUsage &AU) const override {
    Inner->getAnalysisUsage(AU);
  }
  void releaseMemory() override { Inner->releaseMemory(); }
  bool doInitialization(llvm::Module &M) override {
    return Inner->doInitialization(M);
  }
  bool doFinalization(llvm::Module &M) override {
    return Inner->doFinalization(M);
  }
};

} // namespace velmor

#endif // VELMOR_IR_FORWARDINGPASS_H
