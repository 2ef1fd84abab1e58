//===- SetCCOperandPromotion.h - Extension of compared operands -*- C++ -*-===//
//
// Operands of an unsigned or equality comparison that are promoted to a
// wider type are zero-extended unless the target prefers sign extension,
// as it does when its loads and moves sign-extend for free. The type
// legaliser asks isSExtCheaperThanZExt; a target with that preference
// answers it through this file, so that the user can still ask for zero
// extension.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_SELECTIONDAG_SETCCOPERANDPROMOTION_H
#define VELMOR_CODEGEN_SELECTIONDAG_SETCCOPERANDPROMOTION_H

namespace velmor {

/// Whether promoted operands of unsigned and equality comparisons are
/// sign-extended on a target that does (\p TargetPrefersSignExtension) or
/// does not prefer it: only with the preference and without
/// "prefer-zero-extend-for-setcc-operands".
bool isSignExtensionPreferredForSetCCOperands(bool TargetPrefersSignExtension);

} // namespace velmor

#endif // VELMOR_CODEGEN_SELECTIONDAG_SETCCOPERANDPROMOTION_H
