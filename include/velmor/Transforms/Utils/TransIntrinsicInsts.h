//===- TransIntrinsicInsts.h - Base of intrinsic-replacing passes -*- C++ -*-===//
//
// A function pass that replaces intrinsic calls by ordinary instructions.
// The subclass decides which calls it handles and builds the replacement;
// the base substitutes it, erases the calls and deletes the intrinsic
// declarations that lost their last use.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TRANSFORMS_UTILS_TRANSINTRINSICINSTS_H
#define VELMOR_TRANSFORMS_UTILS_TRANSINTRINSICINSTS_H

#include "llvm/Pass.h"

namespace llvm {
class CallInst;
class Value;
} // namespace llvm

namespace velmor {

class TransIntrinsicInsts : public llvm::FunctionPass {
public:
  explicit TransIntrinsicInsts(char &ID) : llvm::FunctionPass(ID) {}

  /// The control-flow graph is preserved; nothing is required.
  void getAnalysisUsage(llvm::AnalysisUsage &AU) const override;

  /// Offers every intrinsic call of \p F to getTransformedInstructions and
  /// replaces those it answers. True when one was replaced.
  bool runOnFunction(llvm::Function &F) override;

  /// The value that replaces \p II's result, or null to keep \p II. The
  /// instructions computing it go before \p II, which must stay in place.
  /// \p II calls an intrinsic of the catalogue or one of LLVM's own; the
  /// dialect's spelling of a name LLVM claims ("velmor.llvm.*") is not an
  /// LLVM intrinsic call, so the call comes as a plain call.
  virtual llvm::Value *getTransformedInstructions(llvm::CallInst *II) = 0;
};

} // namespace velmor

#endif // VELMOR_TRANSFORMS_UTILS_TRANSINTRINSICINSTS_H
