//===- VektBaseAddressSelectionPass.h - Globals off one base ----*- C++ -*-===//

#ifndef VELMOR_TARGET_VEKT_VEKTBASEADDRESSSELECTIONPASS_H
#define VELMOR_TARGET_VEKT_VEKTBASEADDRESSSELECTIONPASS_H

namespace llvm {
class FunctionPass;
class TargetMachine;
} // namespace llvm

namespace velmor {

/// Addresses the global variables of each function from one base register
/// when -map or -smap fixes their distances.
llvm::FunctionPass *createVektBaseAddressSelectionPass(llvm::TargetMachine &TM);

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTBASEADDRESSSELECTIONPASS_H
