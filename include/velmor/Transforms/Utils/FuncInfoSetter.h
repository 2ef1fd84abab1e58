//===- FuncInfoSetter.h - Loop depths of functions for inlining --*- C++ -*-===//
//
// A function pass that records each function's deepest loop nesting (0
// without loops) in the function-information holder. Functions optimised
// for size are skipped.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TRANSFORMS_UTILS_FUNCINFOSETTER_H
#define VELMOR_TRANSFORMS_UTILS_FUNCINFOSETTER_H

namespace llvm {
class FunctionPass;
} // namespace llvm

namespace velmor {

llvm::FunctionPass *createFuncInfoSetterPass();

} // namespace velmor

#endif // VELMOR_TRANSFORMS_UTILS_FUNCINFOSETTER_H
