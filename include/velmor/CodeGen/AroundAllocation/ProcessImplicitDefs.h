//===- ProcessImplicitDefs.h - Undefined values before liveness -*- C++ -*-===//
//
// Turns reads of IMPLICIT_DEF values into undef reads and copies of them
// into IMPLICIT_DEFs, and erases the IMPLICIT_DEFs nothing needs any more,
// so that live intervals are not built for undefined values.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_AROUNDALLOCATION_PROCESSIMPLICITDEFS_H
#define VELMOR_CODEGEN_AROUNDALLOCATION_PROCESSIMPLICITDEFS_H

namespace llvm {
class FunctionPass;
} // namespace llvm

namespace velmor {

/// The implicit-definition processing pass ("processimpdefs"). It runs after
/// live variables, PHI elimination and the two-address pass.
llvm::FunctionPass *createProcessImplicitDefsPass();

} // namespace velmor

#endif // VELMOR_CODEGEN_AROUNDALLOCATION_PROCESSIMPLICITDEFS_H
