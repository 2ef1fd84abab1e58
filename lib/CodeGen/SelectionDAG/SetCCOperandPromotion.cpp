//===- SetCCOperandPromotion.cpp - Extension of compared operands ---------===//
//
// Signed comparisons always take sign-extended operands and equality of
// operands that are sign-extended already takes them as they are; the
// choice made here is the one left between the two extensions.
//
//===----------------------------------------------------------------------===//

#include "velmor/CodeGen/SelectionDAG/SetCCOperandPromotion.h"

#include "llvm/Support/CommandLine.h"

using namespace llvm;

static cl::opt<bool>
    PreferZeroExtendForSetCCOperands("prefer-zero-extend-for-setcc-operands",
                                     cl::Hidden, cl::init(false));

bool velmor::isSignExtensionPreferredForSetCCOperands(
    bool TargetPrefersSignExtension) {
  return TargetPrefersSignExtension && !PreferZeroExtendForSetCCOperands;
}
