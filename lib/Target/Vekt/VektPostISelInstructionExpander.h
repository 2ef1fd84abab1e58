//===- VektPostISelInstructionExpander.h - Double moves --------*- C++ -*-===//
//
// Right after selection, a double-precision register that is only taken
// apart into its two words is replaced by two general registers; one that
// is really needed is assembled by the word-insertion instructions.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTPOSTISELINSTRUCTIONEXPANDER_H
#define VELMOR_TARGET_VEKT_VEKTPOSTISELINSTRUCTIONEXPANDER_H

namespace llvm {
class FunctionPass;
class TargetMachine;
} // namespace llvm

namespace velmor {

llvm::FunctionPass *
createVektPostISelInstructionExpanderPass(const llvm::TargetMachine &TM);

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTPOSTISELINSTRUCTIONEXPANDER_H
