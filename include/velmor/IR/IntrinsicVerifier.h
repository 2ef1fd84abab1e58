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

/// Checks \p F if it is a catalogue intrinsic. Returns true when it is
/// broken; the report, followed by the function, goes to \p OS when given.
/// A name beginning with "llvm." that is in neither catalogue is an internal
/// error, as for every caller that asks for an identifier.
bool verifyIntrinsicDeclaration(const llvm::Function &F,
                                llvm::raw_ostream *OS = nullptr);

/// Checks every function of \p M; true when any is broken.
bool verifyIntrinsicDeclarations(const llvm::Module &M,
                                 llvm::raw_ostream *OS = nullptr);

} // namespace velmor

#endif // VELMOR_IR_INTRINSICVERIFIER_H
