//===- InstCombineOptions.cpp - Options of the instruction combiner -------===//
//
// All options of the combiner are defined here. Some are read by rule sets
// that live in other passes' shares of the combiner or are accepted only so
// that command lines naming them keep working.
//
//===----------------------------------------------------------------------===//

#include "InstCombineOptions.h"

using namespace llvm;

namespace velmor {

static cl::opt<bool> Predump("predump-instcombine", cl::Hidden,
                             cl::desc("Dump before instruction combining"));

static cl::opt<bool> Postdump("postdump-instcombine", cl::Hidden,
                              cl::desc("Dump after instruction combining"));

static cl::opt<bool> InstCombineConstCopy(
    "instcombine-const-copy", cl::Hidden,
    cl::desc("Enable instcombine in const copy optimization"));

cl::opt<ApproxdivOptType> InstCombineApproxdiv(
    "instcombine-approxdiv", cl::Hidden, cl::init(ApproxdivNone),
    cl::desc("Enable instcombine in approxdiv optimization"),
    cl::values(clEnumValN(ApproxdivNone, "none", "No Approxdiv optimization"),
               clEnumValN(ApproxdivConstOnly, "const_only",
                          "Only the constant type is approxdiv"),
               clEnumValN(ApproxdivAll, "all", "All Type is approxdiv")));

cl::opt<bool> InstCombineDisableUndefOpt(
    "instcombine-disable-undef-optimize", cl::Hidden,
    cl::desc("Disable undef optimization not executed"));

cl::opt<bool>
    InstCombineEnableOpt("instcombine-enable-optimize", cl::Hidden,
                         cl::desc("Enable optimization not executed in VELMOR"));

cl::opt<bool>
    InstCombineDisableNSWOpt("instcombine-disable-nsw-optimize", cl::Hidden,
                             cl::init(true),
                             cl::desc("Disable nsw optimization not executed"));

cl::opt<unsigned>
    InstCombineMaxIteration("instcombine-max-iteration", cl::Hidden,
                            cl::init(1000),
                            cl::desc("Iteration limit of instruction combining"));

cl::opt<bool> InstCombineEnableMulByFloatZero(
    "instcombine-enable-mulbyfloatzero", cl::Hidden,
    cl::desc("Enable simplification mul by float zero"));

static cl::opt<bool> InstCombineEnableOmitIntToFloat(
    "instcombine-enable-omit-int-to-float", cl::Hidden,
    cl::desc("Enable omit cast int to float"));

static cl::opt<bool>
    InstCombineEnableBitOptimize("instcombine-enable-bitopt", cl::Hidden,
                                 cl::desc("Instcombine enable bit inst optimize"));

cl::opt<bool>
    InstCombineDisableMulByLShr("instcombine-disable-mulbylshr", cl::Hidden,
                                cl::desc("Disable instcombine mul by lshr value"));

cl::opt<bool> InstCombineMulByLShrInvalidatesCondition(
    "instcombine-mulbylshr-invalidates-condition", cl::Hidden,
    cl::desc("Instcombine mul by lshr without condition of const"));

cl::opt<bool>
    InstCombineDisableSumOfLShr("instcombine-disable-sumoflshr", cl::Hidden,
                                cl::desc("Disable instcombine sum of lshr value"));

cl::opt<unsigned> InstCombineSumOfLShrMaxRecursiveCount(
    "instcombine-sumoflshr-max-recursive-count", cl::Hidden, cl::init(64),
    cl::desc(""));

static cl::opt<bool> InstCombineEnableEvaluateUDivURemInDifferentType(
    "instcombine-enable-evaluate-udiv-urem-in-different-type", cl::Hidden,
    cl::desc("Enable to evaluate udiv/urem in different types"));

cl::opt<bool> InstCombineDisableTransSDivToUDiv(
    "instcombine-disable-trans-sdiv-to-udiv", cl::Hidden,
    cl::desc("Disable to trans sdiv to udiv"));

static cl::opt<bool>
    InstCombineDisableSimplifyMem("instcombine-disable-simplify-mem", cl::Hidden,
                                  cl::desc("Disable simplify mem instructions"));

cl::opt<bool> InstcombineEnableTruncateBitWidthOfSwitch(
    "instcombine-enable-truncate-bit-width-of-switch", cl::Hidden,
    cl::desc("Enable to truncate bits width of switch"));

cl::opt<bool> InstcombineEnableTruncateBitWidthOfSwitchForSigned(
    "instcombine-enable-truncate-bit-width-of-switch-for-signed", cl::Hidden,
    cl::desc("Enable to truncate bits width of switch for signed"));

static cl::opt<bool> InstCombineDisableTruncOptimizeInICmp(
    "instcombine-disable-trunc-optimize-in-icmp", cl::Hidden,
    cl::desc("Disable TruncInst optimization in ICmp Instruction"));

cl::opt<bool> InstCombineDisableShrinkConstantOfDecrement(
    "instcombine-disable-shrink-constant-of-decrement", cl::Hidden,
    cl::desc("Disable shrink constant of decrement"));

static cl::opt<bool>
    InstCombineDisableTransZExtToAnd("instcombine-disable-trans-zext-to-and",
                                     cl::Hidden,
                                     cl::desc("Disable to trans zext to and"));

static cl::opt<bool> InstCombineDisableExtOptimizeForAndOrXor(
    "instcombine-disable-ext-optimize-for-and-or-xor", cl::Hidden,
    cl::desc("Disable ZExt/SExt optimization for And/Or/Xor"));

cl::opt<bool> InstCombineEnableTruncOptimizeForAndOrXor(
    "instcombine-enable-trunc-optimize-for-and-or-xor", cl::Hidden,
    cl::desc("Enable TruncInst optimization for And/Or/Xor"));

cl::opt<bool> InstCombineEnableSelectToIntrinsic(
    "instcombine-enable-select-to-intrinsic", cl::Hidden,
    cl::desc("Enable to gen intrinsic(max/min/abs)"));

static cl::opt<bool>
    InstcombineDisableCombineGepInLoop("instcombine-disable-combine-gep-in-loop",
                                       cl::Hidden,
                                       cl::desc("Disable combine gep in loop"));

static cl::opt<bool>
    InstcombineEnableCovertTypeOfPhi("instcombine-enable-convert-type-of-phi",
                                     cl::Hidden, cl::init(true),
                                     cl::desc("Enable convert type of phi"));

} // namespace velmor
