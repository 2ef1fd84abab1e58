//===- IPO.h - Create functions of the interprocedural passes ---*- C++ -*-===//
//
// The optimiser's own interprocedural passes, created by the pipelines and
// reachable by registration name through the pass table.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TRANSFORMS_IPO_H
#define VELMOR_TRANSFORMS_IPO_H

#include "llvm/ADT/StringRef.h"

namespace llvm {
class ModulePass;
} // namespace llvm

namespace velmor {

/// Rewrites functions and calls of the C convention into the register-sized
/// pieces of the selected family's convention ("adjust-cc").
llvm::ModulePass *createAdjustCallingConv();

/// The family whose preset "adjust-cc" uses when "-adjust-cc-march" is not
/// given: the name of the target chosen with -march ("vekt", "kesh",
/// "orbo"); any other name selects no family.
void setAdjustCallingConvDefaultFamily(llvm::StringRef MArch);

/// Empties the placeholder bodies of inline-assembly functions
/// ("dce-inline-asm-function").
llvm::ModulePass *createDCEInlineAsmFunction();

/// Creates the debug trace of every function with declarations and records
/// its parameters ("init-dbg-param-trace").
llvm::ModulePass *createInitDbgParamTrace();

/// A module pass that changes and preserves nothing: a barrier between
/// groups of function passes ("dummy_module").
llvm::ModulePass *createDummyModulePass();

} // namespace velmor

#endif // VELMOR_TRANSFORMS_IPO_H
