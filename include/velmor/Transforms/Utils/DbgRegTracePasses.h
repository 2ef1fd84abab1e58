//===- DbgRegTracePasses.h - Passes that keep the debug-value trace -*- C++ -*-===//
//
// Building the trace of each function from its debug markers, verifying it
// against dominance, discarding it, and carrying it over to cloned code.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TRANSFORMS_UTILS_DBGREGTRACEPASSES_H
#define VELMOR_TRANSFORMS_UTILS_DBGREGTRACEPASSES_H

#include "llvm/ADT/DenseMap.h"
#include "llvm/Transforms/Utils/ValueMapper.h"

namespace llvm {
class Function;
class FunctionPass;
class Value;
} // namespace llvm

namespace velmor {

/// When set, the trace is not verified.
extern bool DisableDbgRegVerify;

llvm::FunctionPass *createInitDbgRegTracePass();
llvm::FunctionPass *createVerifyDbgRegTracePass();
llvm::FunctionPass *createClearDbgRegTracePass();

/// Runs \p Promote, a pass of LLVM's that promotes stack slots to registers
/// (mem2reg, SROA), so that each stop point a traced slot held its variables
/// at goes to the value the slot holds there, as a promotion of our own would
/// hand it over. The returned pass owns \p Promote.
llvm::FunctionPass *wrapPromotionWithTrace(llvm::FunctionPass *Promote);

/// Records every clone in \p ValueMap as a holder of the variables that its
/// original holds at the cloned stop points. \p NewFunc is the function that
/// received the clones, or null when they lie in \p OldFunc itself.
void CloneDbgValuesFromValueMap(
    const llvm::DenseMap<const llvm::Value *, llvm::Value *> &ValueMap,
    const llvm::Function *OldFunc, llvm::Function *NewFunc);
void CloneDbgValuesFromValueMap(const llvm::ValueToValueMapTy &ValueMap,
                                const llvm::Function *OldFunc,
                                llvm::Function *NewFunc);

} // namespace velmor

#endif // VELMOR_TRANSFORMS_UTILS_DBGREGTRACEPASSES_H
