//===- VektImmediateLoadInstSelectorPass.h - Moves off a base --*- C++ -*-===//
//
// With a register holding a fixed base address, a 32-bit immediate move
// close to that address becomes a shorter add of a small displacement to
// the base register.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTIMMEDIATELOADINSTSELECTORPASS_H
#define VELMOR_TARGET_VEKT_VEKTIMMEDIATELOADINSTSELECTORPASS_H

namespace llvm {
class FunctionPass;
class TargetMachine;
} // namespace llvm

namespace velmor {

/// \p BaseRegister holds \p BaseAddressValue wherever the pass rewrites.
llvm::FunctionPass *
createVektImmediateLoadInstSelectorPass(const llvm::TargetMachine &TM,
                                        unsigned BaseAddressValue,
                                        unsigned BaseRegister);

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTIMMEDIATELOADINSTSELECTORPASS_H
