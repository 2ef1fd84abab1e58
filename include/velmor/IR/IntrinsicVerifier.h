//===- IntrinsicVerifier.h - Declarations against the catalogue -*- C++ -*-===//
//
// Checks that every function of a module named like a catalogue intrinsic is
// declared with the catalogue's type, overload name and attributes. It runs
// beside LLVM's verifier, which checks LLVM 14's own intrinsics.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_IR_INTRINSICVERIFIER_H
#define VELMOR_IR_INTRINSICVERIFIER_H

namespace llvm {
class Function;
class Module;
class raw_ostream;
} // namespace llvm

namespace velmor {

/// How much of a declaration is compared with the catalogue.
enum class IntrinsicCheck {
  /// Type, overload name and function attributes. A name beginning with
  /// "llvm." that is in neither catalogue is an internal error, as for every
  /// caller that asks for an identifier.
  Full,
  /// Type and overload name of the intrinsics the catalogue knows, which
  /// code generation relies on; other names and the attributes are left as
  /// they are.
  Prototype
};

/// Checks \p F if it is a catalogue intrinsic. Returns true when it is
/// broken; the report, followed by the function, goes to \p OS when given.
bool verifyIntrinsicDeclaration(const llvm::Function &F,
                                llvm::raw_ostream *OS = nullptr,
                                IntrinsicCheck What = IntrinsicCheck::Full);

/// Checks every function of \p M; true when any is broken.
bool verifyIntrinsicDeclarations(const llvm::Module &M,
                                 llvm::raw_ostream *OS = nullptr,
                                 IntrinsicCheck What = IntrinsicCheck::Full);

} // namespace velmor

#endif // VELMOR_IR_INTRINSICVERIFIER_H
