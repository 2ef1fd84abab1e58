//===- PragmaRootedPass.h - Pragma references as roots ----------*- C++ -*-===//
//
// Pragma information refers to module symbols from the pragma-global list,
// which no pass sees: the name strings of directives, the failure routine of
// a stack protector, data that a directive names. A pass that deletes what
// nothing reaches runs wrapped, so that these symbols count as reached.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_IR_PRAGMAROOTEDPASS_H
#define VELMOR_IR_PRAGMAROOTEDPASS_H

namespace llvm {
class ModulePass;
} // namespace llvm

namespace velmor {

/// Wraps \p Inner, which then runs while every module symbol that the
/// initialisers of the pragma-global list refer to is held by a root: a
/// temporary global of appending linkage that lists them. The wrapper takes
/// the inner pass's name and analysis usage; \p Inner may use module
/// analyses only, and must leave globals of appending linkage alone.
llvm::ModulePass *createPragmaRootedPass(llvm::ModulePass *Inner);

} // namespace velmor

#endif // VELMOR_IR_PRAGMAROOTEDPASS_H
