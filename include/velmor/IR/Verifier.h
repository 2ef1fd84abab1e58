//===- Verifier.h - The module verifier of both programs --------*- C++ -*-===//
//
// LLVM 14's verifier does the checks (its findings on debug information are
// tolerated: the dialect's location form is not LLVM's). On top of it come
// the three failure actions with a quiet report, and under -opt-reject-i64
// the refusal of integers wider than 32 bits.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_IR_VERIFIER_H
#define VELMOR_IR_VERIFIER_H

namespace llvm {
class FunctionPass;
class Module;
class raw_ostream;
} // namespace llvm

namespace velmor {

/// What a verifier does with a broken module.
enum VerifierFailureAction {
  /// Ends the run with an internal error.
  AbortProcessAction,
  /// Goes on; the module counts as not broken.
  PrintMessageAction,
  /// Reports the module as broken to the caller.
  ReturnStatusAction
};

/// Verifies \p M. Under -opt-reject-i64 the first instruction whose result
/// or operand is an integer wider than 32 bits ends the run with an internal
/// error. The report (LLVM's findings, then "Broken module found, "
/// and the action's text) goes to \p Err only under -print-bitcode-if-broken,
/// and never under ReturnStatusAction. Returns true when \p M is broken and
/// the action is ReturnStatusAction.
bool verifyModule(const llvm::Module &M,
                  VerifierFailureAction Action = AbortProcessAction,
                  llvm::raw_ostream *Err = nullptr);

/// The pass "verify" (Module Verifier).
llvm::FunctionPass *
createVerifierPass(VerifierFailureAction Action = AbortProcessAction);

/// The pass "preverify" (Preliminary module verification): every block ends
/// in a terminator.
llvm::FunctionPass *createPreVerifierPass();

} // namespace velmor

#endif // VELMOR_IR_VERIFIER_H
