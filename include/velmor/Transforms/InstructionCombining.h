//===- InstructionCombining.h - The instruction combiner --------*- C++ -*-===//

#ifndef VELMOR_TRANSFORMS_INSTRUCTIONCOMBINING_H
#define VELMOR_TRANSFORMS_INSTRUCTIONCOMBINING_H

namespace llvm {
class FunctionPass;
} // namespace llvm

namespace velmor {

/// The instruction combiner ("instcombine"). With \p AllowSelectToIntrinsic
/// and -instcombine-enable-select-to-intrinsic, selects may become the
/// family's maximum, minimum and absolute-value intrinsics.
llvm::FunctionPass *createInstructionCombiningPass(bool AllowSelectToIntrinsic);

} // namespace velmor

#endif // VELMOR_TRANSFORMS_INSTRUCTIONCOMBINING_H
