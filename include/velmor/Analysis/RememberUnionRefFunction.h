//===- RememberUnionRefFunction.h - Marking union-free functions -*- C++ -*-===//
//
// Marks with nounionref every function in whose body no value may refer to
// a union. IR has no union type, so every pointer to a structure counts as a
// possible union reference. The alias analysis's type test reads the mark.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_ANALYSIS_REMEMBERUNIONREFFUNCTION_H
#define VELMOR_ANALYSIS_REMEMBERUNIONREFFUNCTION_H

namespace llvm {
class FunctionPass;
} // namespace llvm

namespace velmor {

llvm::FunctionPass *createRememberUnionRefFunctionPass();

} // namespace velmor

#endif // VELMOR_ANALYSIS_REMEMBERUNIONREFFUNCTION_H
