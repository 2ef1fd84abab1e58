//===- InstCombineOptions.h - Options of the instruction combiner -*- C++ -*-=//
//
// The command-line options shared by the combiner's visitor files.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TRANSFORMS_INSTCOMBINE_INSTCOMBINEOPTIONS_H
#define VELMOR_TRANSFORMS_INSTCOMBINE_INSTCOMBINEOPTIONS_H

#include "llvm/Support/CommandLine.h"

namespace velmor {

/// Which floating-point divisions may become multiplications by reciprocals.
enum ApproxdivOptType { ApproxdivNone, ApproxdivConstOnly, ApproxdivAll };

extern llvm::cl::opt<bool> InstCombineEnableOpt;
extern llvm::cl::opt<bool> InstCombineDisableUndefOpt;
extern llvm::cl::opt<bool> InstCombineDisableNSWOpt;
extern llvm::cl::opt<unsigned> InstCombineMaxIteration;
extern llvm::cl::opt<ApproxdivOptType> InstCombineApproxdiv;
extern llvm::cl::opt<bool> InstCombineEnableMulByFloatZero;
extern llvm::cl::opt<bool> InstCombineDisableMulByLShr;
extern llvm::cl::opt<bool> InstCombineMulByLShrInvalidatesCondition;
extern llvm::cl::opt<bool> InstCombineDisableSumOfLShr;
extern llvm::cl::opt<unsigned> InstCombineSumOfLShrMaxRecursiveCount;
extern llvm::cl::opt<bool> InstCombineDisableTransSDivToUDiv;
extern llvm::cl::opt<bool> InstcombineEnableTruncateBitWidthOfSwitch;
extern llvm::cl::opt<bool> InstcombineEnableTruncateBitWidthOfSwitchForSigned;
extern llvm::cl::opt<bool> InstCombineDisableShrinkConstantOfDecrement;
extern llvm::cl::opt<bool> InstCombineEnableTruncOptimizeForAndOrXor;
extern llvm::cl::opt<bool> InstCombineEnableSelectToIntrinsic;

} // namespace velmor

#endif // VELMOR_TRANSFORMS_INSTCOMBINE_INSTCOMBINEOPTIONS_H
